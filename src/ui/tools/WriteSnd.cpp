/*
 * Runs the single Write Panel window, which stores one program under a new name and category in a
 * chosen user bank row. WriteEdits and WriteProgram drop a stale closed instance, get or create
 * the window, fill the NameBlock from the program, then show and raise it. The bank buttons fill
 * the list with 128 rows through Set_Bank. OK with a selected row closes the window and hands the
 * program, bank, row, name and category to WritePanelRules::Write. The list and buttons follow the
 * window height through ResizeMe.
 */
#include "ui/tools/WriteSnd.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/program/Rodo_Program.h"
#include "model/tools/WritePanelRules.h"
#include "ui/core/Module_New_Module.h"
#include "ui/resources/ImageOps.h"
#include "ui/tools/SingleInstance.h"
#include "ui/core/Latin1.h"

QPointer<WriteSnd> WriteSnd::s_instance;

namespace {

// Shared by the constructor and ResizeMe, so the list always starts 62 pixels down and holds whole
// 20-pixel rows.
constexpr int kListTop = 62;
constexpr int kRowHeight = 20;

QFont pixelFont(const QFont& base, int size) {
  QFont f = base;
  f.setPixelSize(size);
  return f;
}

}  // namespace

WriteSnd::WriteSnd(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Write Panel"));
  setMinimumSize(363, 163);
  setMaximumSize(432, 700);
  resize(432, 337);

  m_list = new QListWidget(this);
  m_list->setGeometry(15, kListTop, 229, 255);
  m_list->setFont(pixelFont(font(), 12));
  m_list->setUniformItemSizes(true);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  m_ok = new QPushButton(QStringLiteral("OK"), this);
  m_ok->setGeometry(330, 285, 75, 21);
  m_ok->setDefault(true);
  m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
  m_cancel->setGeometry(330, 253, 75, 21);
  m_cancel->setAutoDefault(false);

  auto* dest = new QLabel(QStringLiteral("Destination:"), this);
  dest->setGeometry(15, 9, 145, 13);
  dest->setFont(pixelFont(font(), 12));
  auto* bankLab = new QLabel(QStringLiteral("USER BANK:"), this);
  bankLab->setGeometry(15, 34, 75, 13);
  bankLab->setFont(pixelFont(font(), 12));
  // Black on the grey fill; in dark mode, where nothing is filled, the system's text colour.
  if (!ImageOps::IsDarkMode())
    for (QLabel* l : {dest, bankLab}) l->setStyleSheet(QStringLiteral("color: black;"));

  // Seven bank buttons, A to G, each 42 pixels apart. For example, G (i = 6) sits at x = 92 + 252
  // = 344.
  for (int i = 0; i < 7; ++i) {
    auto* b = new QPushButton(QString(QChar('A' + i)), this);
    b->setGeometry(92 + 42 * i, 28, 40, 22);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { Set_Bank(i); });
    m_bankNo[static_cast<size_t>(i)] = b;
  }

  m_block = new NameBlock(true, this);
  m_block->move(265, 70);

  connect(m_ok, &QPushButton::clicked, this, [this] { write(); });
  connect(m_cancel, &QPushButton::clicked, this, [this] { close(); });

  // The current bank may be beyond the seven buttons, since Set_Bank accepts 0-8.
  Set_Bank(Rodo_Banks::Cur_PBN());
  ResizeMe();
}

WriteSnd* WriteSnd::instance() { return s_instance.data(); }

WriteSnd* WriteSnd::obtain(QWidget* parent) {
  if (!s_instance) s_instance = new WriteSnd(parent);
  return s_instance.data();
}

void WriteSnd::Set_Bank(int64_t bank) {
  // A bank outside 0-8 falls back to 0.
  if (bank < 0 || bank > 8) bank = 0;
  m_list->clear();
  m_bank = bank;
  for (int64_t i = 0; i < 128; ++i) {
    const std::string row = WritePanelRules::RowText(bank, i);
    auto* item = new QListWidgetItem(Latin1(row));
    item->setSizeHint(QSize(0, kRowHeight));
    m_list->addItem(item);
  }
  // No row is current or selected after a refill, so OK does nothing until the user picks a row.
  m_list->setCurrentRow(-1);
  m_list->clearSelection();
}

void WriteSnd::fill(std::shared_ptr<Rodo_Program> program) {
  m_atl = std::move(program);
  m_block->Fill(m_atl->Name);
  m_block->SetCategory(m_atl->GetCategory());
}

WriteSnd* WriteSnd::WriteEdits(QWidget* parent) {
  ToolsWindow::DropClosed(s_instance);
  const bool fresh = !s_instance;
  WriteSnd* w = obtain(parent);
  w->fill(WritePanelRules::EditBufferProgram());
  // A new window is centred only when it has no parent. A reused window keeps its position.
  if (fresh && !parent) Module_New_Module::CenterWithSize(w);
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

WriteSnd* WriteSnd::WriteProgram(const std::shared_ptr<Rodo_Program>& program) {
  if (!program || !program->OK()) return nullptr;
  ToolsWindow::DropClosed(s_instance);
  const bool fresh = !s_instance;
  WriteSnd* w = obtain(nullptr);
  // The window holds its own copy made from the data string, so later changes to the caller's
  // program do not reach it.
  auto copy = std::make_shared<Rodo_Program>();
  copy->setDataStr(program->getDataStr());
  // Called before fill, which reads the copy's Name.
  copy->GetPresetName();
  w->fill(copy);
  if (fresh) Module_New_Module::CenterWithSize(w);
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

WriteSnd* WriteSnd::WritePars() { return WriteEdits(nullptr); }

void WriteSnd::ResizeMe() {
  // For example, at the initial height of 337: (337 - 62 - 20) / 20 = 12 rows, so the list is 240
  // high. OK's top is then 62 + 240 - 21 = 281 and Cancel's is 249.
  const int rows = (height() - kListTop - 20) / kRowHeight;
  // Clamped at zero, so a very short window gives an empty list rather than a negative height.
  const int listHeight = kRowHeight * std::max(rows, 0);
  m_list->setGeometry(m_list->x(), kListTop, m_list->width(), listHeight);
  const int okTop = kListTop + listHeight - m_ok->height();
  m_ok->move(m_ok->x(), okTop);
  m_cancel->move(m_cancel->x(), okTop - 32);
}

void WriteSnd::write() {
  const int row = m_list->currentRow();
  // The list's row number is the program slot 0-127 in m_bank.
  if (row < 0 || m_list->selectedItems().isEmpty() || !m_atl) return;
  const auto program = m_atl;
  const std::string name = m_block->JoinedName();
  const int64_t category = m_block->Category();
  const int64_t bank = m_bank;
  // The program, name, category and bank are copied before close(), so Write runs with the window
  // already closed and reads none of its widgets.
  close();
  WritePanelRules::Write(program, bank, row, name, category);
}

void WriteSnd::paintEvent(QPaintEvent*) {
  if (ImageOps::IsDarkMode()) return;
  QPainter p(this);
  p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
}

void WriteSnd::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The list and buttons are laid out again after every resize.
  ResizeMe();
}

void WriteSnd::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;  // Escape does not cancel
  QDialog::keyPressEvent(event);
}

void WriteSnd::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Activation gives the focus to the window itself, so that no control holds it; after the
  // show has given it to the default button or the first control.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QTimer::singleShot(0, this, [this] {
      // Deferred until after Qt has moved the focus on activation. Activation is checked again
      // because it may have been lost meanwhile.
      if (isActiveWindow()) setFocus(Qt::ActiveWindowFocusReason);
    });
}
