/*
 * Runs one shared add-to-librarian dialog. AddToLib and AddToSnap create it on first use, refill
 * it from a fresh copy of the program and bring it forward. OK checks the chosen category, renames
 * and re-categorises the copy, files it and shows that category. After a successful OK, and after
 * Cancel, finish hides the dialog and schedules its deletion. Deletion clears the QPointer, so the
 * next call builds a new dialog.
 */
#include "ui/generator/AddToWin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/core/Module_New_Module.h"
#include "ui/controls/NameBlock.h"

namespace {

// Becomes null once deleteLater destroys the dialog, so instance() then returns nullptr.
QPointer<AddToWin> g_dialog;

std::string toBytes(const QString& s) {
  // One byte per character; the length comes from the array, so embedded zero bytes are kept.
  const QByteArray b = s.toLatin1();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

}  // namespace

AddToWin* AddToWin::instance() { return g_dialog; }

AddToWin* AddToWin::AddToLib(const std::shared_ptr<Rodo_Program>& program) {
  // A call while the dialog is open reuses it, and the refill replaces the earlier copy.
  if (!g_dialog) g_dialog = new AddToWin();
  g_dialog->fill(program, false);
  return g_dialog;
}

AddToWin* AddToWin::AddToSnap(const std::shared_ptr<Rodo_Program>& program) {
  if (!g_dialog) g_dialog = new AddToWin();
  g_dialog->fill(program, true);
  return g_dialog;
}

AddToWin::AddToWin(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) {
  setWindowTitle(QString());
  setFixedSize(291, 175);
  setModal(false);

  m_cancel = new QPushButton("Cancel", this);
  m_cancel->setObjectName("PushButton1");
  m_cancel->setGeometry(71, 133, 69, 22);
  m_cancel->setAutoDefault(false);
  m_ok = new QPushButton("OK", this);
  m_ok->setObjectName("PushButton2");
  m_ok->setGeometry(152, 133, 69, 22);
  m_ok->setAutoDefault(false);
  m_ok->setDefault(true);
  QFont buttons("Liberation Sans");
  buttons.setPixelSize(11);
  m_cancel->setFont(buttons);
  m_ok->setFont(buttons);

  m_heading = new QLabel("Add To Librarian:", this);
  m_heading->setObjectName("SText");
  m_heading->setGeometry(42, 8, 209, 20);
  QFont heading = m_heading->font();
  heading.setPixelSize(12);
  m_heading->setFont(heading);

  m_block = new NameBlock(true, this);
  m_block->move(71, 33);
  setTabOrder(m_block->half(0), m_block->half(1));
  setTabOrder(m_block->half(1), m_cancel);
  setTabOrder(m_cancel, m_ok);

  connect(m_cancel, &QPushButton::clicked, this, &AddToWin::PushButton1_Action);
  connect(m_ok, &QPushButton::clicked, this, &AddToWin::PushButton2_Action);
}

void AddToWin::fill(const std::shared_ptr<Rodo_Program>& program, bool snap) {
  // A fresh program each fill. A null program, or one without DATA, leaves this copy as it was
  // constructed.
  ATL = std::make_shared<Rodo_Program>();
  if (program && program->DATA) ATL->setDataStr(program->getDataStr());
  // Reset on every fill, so OK files into the librarian unless TypeX is changed afterwards.
  TypeX = 0;
  if (snap) m_heading->setText("Add Program Snap Shot:");
  // The full name is fitted to 24 bytes, which NameBlock splits into its two halves.
  m_block->Fill(Plv_FileM_Module::NameStr(ATL->Name, 24));
  ren_cat = ATL->OK() ? ATL->GetCategory() : 0;
  if (snap) {
    // the label keeps its text; the category applied is the program's
    const QString shown = m_block->categoryLabel()->text();
    m_block->SetCategory(ren_cat);
    m_block->categoryLabel()->setText(shown);
  } else {
    m_block->SetCategory(ren_cat);
  }
  Module_New_Module::CenterWithSize(this);
  raise();
  activateWindow();
  m_block->half(0)->setFocus();
}

std::string AddToWin::RenName() const {
  // Each half is fitted to 12 bytes, giving a 24-byte name.
  return Plv_FileM_Module::NameStr(toBytes(m_block->half(0)->text()), 12) +
         Plv_FileM_Module::NameStr(toBytes(m_block->half(1)->text()), 12);
}

void AddToWin::PushButton2_Action() {
  if (!ATL || !ATL->OK()) return;
  ren_cat = m_block->Category();
  // Only categories 0-31 are accepted. Any other value returns silently and leaves the dialog
  // open.
  if (ren_cat < 0 || ren_cat > 31) return;
  // A category counts as full once its LIB_SIZE reaches the length of LIB_RODO[0]. That one length
  // is the limit for every category.
  if (Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(ren_cat)] >=
      static_cast<int64_t>(Rodo_Lib_Module::LIB_RODO[0].size())) {
    UserDialogs::current().tell("Category " + A_____A.CatLabel[static_cast<size_t>(ren_cat)] + " is full!");
    return;
  }
  // Rename and category are applied before filing. If Libra_AddItem fails, the dialog stays open
  // with the copy already renamed.
  ATL->Rename(RenName());
  ATL->SetCategory(ren_cat);
  // A nonzero TypeX skips filing but still closes the dialog.
  if (TypeX == 0) {
    if (!Rodo_Lib_Module::Libra_AddItem(ATL, ren_cat)) return;
    Rodo_Lib_Module::Libra_DisplayCat(ren_cat);
  }
  finish();
}

void AddToWin::PushButton1_Action() { finish(); }

void AddToWin::finish() {
  // Closing releases the dialog and its copy; the next fill makes a new one.
  hide();
  deleteLater();
}
