/*
 * Runs the single rename dialog. ShowMe reuses or creates the instance, stores the tag, index and
 * apply function, and fills the NameBlock with the name and a category chosen by tag. OK then
 * hands the joined name and category to apply, or to the rename rule for the tag. The instance
 * deletes itself on close. A hidden one left over from an earlier close is dropped before reuse.
 */
#include "ui/tools/RenWin.h"

#include <QKeyEvent>
#include <QPainter>

#include "model/core/A_____A.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/tools/RenameRules.h"
#include "ui/resources/ImageOps.h"
#include "ui/tools/SingleInstance.h"

QPointer<RenWin> RenWin::s_instance;

namespace {

// Every button is 69 by 20 pixels with a 12-pixel font.
QPushButton* makeButton(QWidget* parent, const QString& text, int x, int y) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(x, y, 69, 20);
  QFont f = b->font();
  f.setPixelSize(12);
  b->setFont(f);
  return b;
}

}  // namespace

RenWin::RenWin(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Only a title and a close button; there is no minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(263, 108);
  m_block = new NameBlock(false, this);
  m_block->move(12, 8);
  m_cancel = makeButton(this, QStringLiteral("Cancel"), 174, 48);
  // Not auto-default, so Enter always reaches OK, even while Cancel has the focus.
  m_cancel->setAutoDefault(false);
  m_ok = makeButton(this, QStringLiteral("OK"), 174, 76);
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, [this] { accepted(); });
  connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
}

RenWin* RenWin::instance() { return s_instance.data(); }

RenWin* RenWin::ShowMe(const std::string& tag, const std::string& name, int64_t index, QWidget* parent,
                       Apply apply) {
  // A hidden instance still waiting for deferred deletion is dropped here, so a fresh dialog is
  // built instead.
  ToolsWindow::DropClosed(s_instance);
  if (!s_instance) {
    s_instance = new RenWin(parent);
    if (parent) s_instance->setWindowModality(Qt::WindowModal);
  }
  RenWin* w = s_instance.data();
  w->m_tag = tag;
  w->m_index = index;
  w->m_apply = std::move(apply);
  w->m_block->Fill(name);
  if (tag == "MBANKL") {
    // The low eight bits of Cur_Cat pick the label. For example, 260 & 255 = 4 shows CatLabel[4],
    // greyed out so it cannot be changed.
    w->m_block->ShowCategoryText(A_____A.CatLabel[static_cast<size_t>(A_____A.Cur_Cat & 255)]);
    w->m_block->SetCategoryEnabled(false);
  } else {
    int64_t category = 0;
    if (tag == "MBANKB") {
      category = RenameRules::BankProgramCategory(index);
    } else if (tag == "MPHAN") {
      const int64_t b = Phantom_Module::PhantomBank, p = Phantom_Module::PhantomProg;
      // PhantomBank and PhantomProg are checked against PHANP's bounds. When either is out of
      // range, or the program is missing or not OK, the category stays 0.
      if (b >= 0 && b < static_cast<int64_t>(Phantom_Module::PHANP.size()) && p >= 0 &&
          p < static_cast<int64_t>(Phantom_Module::PHANP[0].size())) {
        const auto& prog = Phantom_Module::PHANP[static_cast<size_t>(b)][static_cast<size_t>(p)];
        if (prog && prog->OK()) category = prog->GetCategory();
      }
    }
    // Tags other than MBANKB and MPHAN also reach here, with category 0 and the category control
    // enabled.
    w->m_block->SetCategory(category);
    w->m_block->SetCategoryEnabled(true);
  }
  if (w->isVisible()) {
    w->activateWindow();
  } else {
    // open() shows the dialog with the window modality set at creation; an already visible dialog
    // is only brought forward.
    w->open();
  }
  return w;
}

void RenWin::accepted() {
  const std::string name = m_block->JoinedName();
  const int64_t category = m_block->Category();
  // A given apply function takes priority over every tag. An MBANKL rename without apply changes
  // nothing, but the dialog still closes as accepted.
  if (m_apply) {
    m_apply(name, category);
  } else if (m_tag == "MBANKB") {
    RenameRules::RenameBankProgram(m_index, name, category);
  } else if (m_tag == "MPHAN") {
    Phantom_Module::RenamePanel(name, category);
  }
  accept();
}

void RenWin::paintEvent(QPaintEvent*) {
  // In dark mode the window is left unfilled, so the system background shows through.
  if (ImageOps::IsDarkMode()) return;
  QPainter p(this);
  p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
}

void RenWin::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;  // Escape does not cancel
  QDialog::keyPressEvent(event);
}
