/*
 * Main window for the Phantom program banks, with two tabs: the phantom tab (bank list pathList
 * and program grid LPrGrid) and the factory tab (FacList and FPrGrid), toggled by SwitchPhan. The
 * bank and program data live in Phantom_Module (PM). The window mirrors rows that ModelBridge
 * reports changed, and hands most commands straight to PM. instance() runs Event_Open once after
 * construction, which fills the fixed rows, reads the stored banks and selects bank 0. Mouse and
 * key input on the four tables passes through eventFilter: grid clicks go to the CellClick
 * handlers and context menus, and plain keys play notes. Closing only hides the window unless the
 * application is quitting; a real close writes the banks back.
 */
#include "ui/phantom/PhanSnd.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QValidator>

#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/UserDialogs.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "ui/core/AppBase.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/NoteKeys.h"
#include "ui/resources/ImageOps.h"
#include "ui/resources/Pictures.h"
#include "ui/resources/ResourceFiles.h"
#include "ui/menus/PhanBar.h"
#include "ui/core/Latin1.h"

namespace PM = Phantom_Module;

// Optional hook for the Edit button; PushButton1_Action calls it only when it is set, passing this
// window and the Edit_Clasic flag.
std::function<void(QWidget*, bool)> PhanSnd::showEditingView;

namespace {

// The one window; instance() creates it, and release() and the destructor clear it.
PhanSnd* g_instance = nullptr;

// Lists sit at y 50 and grids at y 155, inset 10 px at both sides. Each grid fills the remaining
// canvas height less 24 px.
constexpr int kLeft = 10, kListTop = 50, kGridTop = 155;
constexpr int kPathHeight = 93, kFacHeight = 106;

// Typed names are limited to Latin-1 by NameValidator, so each character maps to one byte here.
std::string toBytes(const QString& s) { return s.toLatin1().toStdString(); }

// The background of the content area: RGB 11, 11, 11 in the light appearance,
// the system's window colour in the dark one.
class PhanCanvas : public QWidget {
 public:
  explicit PhanCanvas(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // In the dark appearance nothing is painted, so the widget's default background shows through.
    if (ImageOps::IsDarkMode()) return;
    QPainter g(this);
    g.fillRect(rect(), QColor(11, 11, 11));
  }
};

// A program name typed in a cell: up to 24 printable Latin-1 characters.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Rejects anything longer than 24 characters or any character outside 32–126 and 160–255. "é"
  // (233) passes, while a tab (9) or "€" fails. An empty name is Acceptable.
  State validate(QString& input, int&) const override {
    if (input.size() > 24) return Invalid;
    for (QChar c : input) {
      const ushort u = c.unicode();
      if (!((u >= 32 && u <= 126) || (u >= 160 && u <= 255))) return Invalid;
    }
    return Acceptable;
  }
};

// Paints the cells of the four lists: fills, text colours, grid lines and the
// send picture; opens the name editor of the phantom grid.
class CellDelegate : public QStyledItemDelegate {
 public:
  // Selects the row fills, text colours and rule lines that paint() uses for each of the four
  // tables.
  enum Kind { BankList, PhantomGrid, FactoryList, FactoryGrid };
  CellDelegate(Kind kind, QObject* parent) : QStyledItemDelegate(parent), m_kind(kind) {}

  // In the light appearance, cells are filled first: the lists use a flat fill, and the grids
  // alternate, with even rows 0x35 grey and odd rows 0x24. The text colour is then chosen, the
  // cell is drawn, and the send picture and rule lines go on top.
  void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool dark = ImageOps::IsDarkMode();
    const int row = index.row(), column = index.column();
    const bool grid = m_kind == PhantomGrid || m_kind == FactoryGrid;
    if (!dark) {
      QColor fill;
      if (m_kind == BankList) fill = QColor(36, 36, 36);
      else if (m_kind == FactoryList) fill = QColor(0x24, 0x24, 0x24);
      else fill = row % 2 == 0 ? QColor(0x35, 0x35, 0x35) : QColor(0x24, 0x24, 0x24);
      g->fillRect(option.rect, fill);
    }
    QStyleOptionViewItem opt(option);
    QColor text;
    bool setText = false;
    // Grid text colours in order of precedence: black for a selected or current row (light
    // appearance only); otherwise gold in column 0, blue in column 2, and white in column 1 (light
    // only). Column 3 keeps the style's colour.
    if (grid) {
      const bool selected = option.state & QStyle::State_Selected;
      const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
      const bool current = view && view->currentIndex().row() == row;
      if (!dark && (selected || current)) {
        text = Qt::black, setText = true;
      } else if (column == 0) {
        text = QColor(0xEE, 0xC1, 0x39), setText = true;
      } else if (column == 2) {
        text = QColor(0x60, 0x98, 0xD7), setText = true;
      } else if (column == 1 && !dark) {
        text = Qt::white, setText = true;
      }
    } else if (!dark) {
      text = Qt::white, setText = true;
    }
    const bool selected = option.state & QStyle::State_Selected;
    // Black text is drawn by hand. The highlight is filled only when the row is selected, so a
    // current but unselected row keeps its row fill with black text on it.
    if (grid && !dark && text == QColor(Qt::black) && setText) {
      // Selected or current rows of the grids: the highlight with black text.
      if (selected) g->fillRect(option.rect, option.palette.color(QPalette::Highlight));
      g->save();
      g->setFont(option.font);
      g->setPen(Qt::black);
      g->drawText(option.rect.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                  index.data(Qt::DisplayRole).toString());
      g->restore();
    } else {
      if (setText) {
        opt.palette.setColor(QPalette::Text, text);
        // The tints stay off the system's highlight, where they could not be read.
        if (!dark) opt.palette.setColor(QPalette::HighlightedText, text);
      }
      QStyledItemDelegate::paint(g, opt, index);
    }
    // Every cell in column 3, the "Send" column, gets the send picture 2 px in from its top-left
    // corner, whether or not the row holds a program.
    if (grid && column == 3) {
      if (const QImage* pic = _x_SendPh_up::SendPh_up())
        g->drawImage(option.rect.topLeft() + QPoint(2, 2), *pic);
    }
    // Lists get a solid rule under each row and the phantom grid a dotted line at each cell's
    // right edge. The factory grid gets no lines.
    if (m_kind == BankList || m_kind == FactoryList) {
      g->setPen(QPen(dark ? option.palette.color(QPalette::Mid) : QColor(0x48, 0x48, 0x48), 1, Qt::SolidLine));
      g->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    } else if (m_kind == PhantomGrid) {
      g->setPen(QPen(QColor(0x70, 0x70, 0x70), 1, Qt::DotLine));
      g->drawLine(option.rect.topRight(), option.rect.bottomRight());
    }
  }

  // No editor is made unless the base delegate produces a line edit. Every edit renames the slot
  // in PM immediately, using the row captured when the editor opened, so a rename needs no commit
  // step.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    auto* edit = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (!edit) return nullptr;
    edit->setValidator(new NameValidator(edit));
    edit->setMaxLength(24);
    const int row = index.row();
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [row](const QString& text) { PM::RenameInPlace(row, toBytes(text)); });
    return edit;
  }

 private:
  Kind m_kind;
};

// Builds a table with fixed row heights, whole-row selection, no sorting, no edit triggers and no
// horizontal scrolling. Only the grids pass multi, which lets several rows be chosen for copying.
QTableWidget* makeList(QWidget* parent, const QStringList& headings, int rowHeight, QFont font, bool multi) {
  auto* t = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  t->setHorizontalHeaderLabels(headings);
  t->setSortingEnabled(false);
  t->horizontalHeader()->setSectionsClickable(false);
  t->horizontalHeader()->setSectionsMovable(false);
  t->horizontalHeader()->setHighlightSections(false);
  t->verticalHeader()->hide();
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->verticalHeader()->setDefaultSectionSize(rowHeight);
  t->verticalHeader()->setMinimumSectionSize(rowHeight);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  t->setShowGrid(false);
  t->setWordWrap(false);
  t->setTextElideMode(Qt::ElideNone);
  t->setDragEnabled(false);
  t->setAcceptDrops(false);
  t->setFont(font);
  return t;
}

// The stretch column takes the remaining width, so its entry in widths is never read (callers pass
// 0); every other column is fixed.
void setWidths(QTableWidget* t, const std::vector<int>& widths, int stretch) {
  auto* h = t->horizontalHeader();
  for (int i = 0; i < static_cast<int>(widths.size()); ++i) {
    h->setSectionResizeMode(i, i == stretch ? QHeaderView::Stretch : QHeaderView::Fixed);
    if (i != stretch) h->resizeSection(i, widths[i]);
  }
}

// Cells are selectable but not editable; LPrGrid_DoubleClick adds the editable flag for one
// rename, and LPrGrid_CellLostFocus removes it.
QTableWidgetItem* cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// An empty family keeps the application font and changes only its pixel size.
QFont pixelFont(int px, const QString& family = QString()) {
  QFont f = family.isEmpty() ? QApplication::font() : QFont(family);
  f.setPixelSize(px);
  return f;
}

}  // namespace

// --- the instance

PhanSnd& PhanSnd::instance() {
  // Event_Open runs only when the window is first created, so its rows are filled once for each
  // window object.
  if (!g_instance) {
    g_instance = new PhanSnd();
    g_instance->Event_Open();
  }
  return *g_instance;
}

bool PhanSnd::exists() { return g_instance != nullptr; }

void PhanSnd::release() {
  delete g_instance;
  g_instance = nullptr;
}

// Creates the window if needed, then brings it to the front and gives it focus.
void PhanSnd::ShowMe() {
  PhanSnd& w = instance();
  w.show();
  w.raise();
  w.activateWindow();
}

PhanSnd::PhanSnd() {
  setWindowTitle("Phantom Program Banks");
  setWindowFlag(Qt::WindowFullscreenButtonHint, false);
  // The menu bar has to exist before Layout, because Layout's final resize adds the menu bar's
  // height.
  AddMenuHandlers();
  Layout();
  connectBridge();
}

PhanSnd::~PhanSnd() {
  if (g_instance == this) g_instance = nullptr;
}

void PhanSnd::Layout() {
  Canvas = new PhanCanvas(this);
  setCentralWidget(Canvas);

  // The tab and command buttons never take focus, so typed keys keep reaching the lists and
  // NoteKeys.
  auto bevel = [this](const QString& text, int x, int w) {
    auto* b = new QPushButton(text, Canvas);
    b->setFlat(true);
    b->setAutoDefault(false);
    b->setGeometry(x, 3, w, 20);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(
        "QPushButton { background: #3a3a3a; color: white; border: 1px solid #5a5a5a; border-radius: 2px;"
        " font-size: 11px; } QPushButton:pressed { background: #5a5a5a; }");
    return b;
  };
  Tab1 = bevel("Phantom Banks", 0, 108);
  Tab12 = bevel("Factory Banks", 112, 110);
  AddBT = bevel("Add Current Program", 276, 140);
  PushButton1 = new QPushButton("Edit", Canvas);
  PushButton1->setGeometry(436, 3, 63, 20);
  // The default button: keyPressEvent turns Return or Enter into a click on it.
  PushButton1->setDefault(true);
  PushButton1->setFocusPolicy(Qt::NoFocus);
  connect(Tab1, &QPushButton::clicked, this, [this] { Tab1_Action(); });
  connect(Tab12, &QPushButton::clicked, this, [this] { Tab12_Action(); });
  connect(AddBT, &QPushButton::clicked, this, [this] { AddBT_Action(); });
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

  Stat = new QLabel("-", Canvas);
  Stat->setGeometry(14, 29, 219, 16);
  Stat->setFont(pixelFont(11));
  Stat->setTextInteractionFlags(Qt::NoTextInteraction);
  Stat->setStyleSheet("color: white;");

  const QString helvetica = "Liberation Sans";
  pathList = makeList(Canvas, {"Bank", "File", "Path"}, 18, pixelFont(12), false);
  setWidths(pathList, {38, 160, 0}, 2);
  pathList->setFocusPolicy(Qt::ClickFocus);
  pathList->setAttribute(Qt::WA_MacShowFocusRect, false);
  pathList->setItemDelegate(new CellDelegate(CellDelegate::BankList, this));

  LPrGrid = makeList(Canvas, {"No.", "Program", "Category", "Send"}, 18, pixelFont(11, helvetica), true);
  setWidths(LPrGrid, {38, 160, 0, 55}, 2);
  LPrGrid->setItemDelegate(new CellDelegate(CellDelegate::PhantomGrid, this));

  FacList = makeList(Canvas, {" ", "Bank Name"}, 22, pixelFont(12), false);
  setWidths(FacList, {38, 0}, 1);
  FacList->setAttribute(Qt::WA_MacShowFocusRect, false);
  FacList->setItemDelegate(new CellDelegate(CellDelegate::FactoryList, this));

  FPrGrid = makeList(Canvas, {"No.", "Program", "Category", "Send"}, 22, pixelFont(11, helvetica), true);
  setWidths(FPrGrid, {38, 160, 0, 55}, 2);
  FPrGrid->setItemDelegate(new CellDelegate(CellDelegate::FactoryGrid, this));

  // Each pair of tables shares one place on the canvas; SwitchPhan decides which pair is shown.
  pathList->setGeometry(kLeft, kListTop, kWidth - 2 * kLeft, kPathHeight);
  LPrGrid->setGeometry(kLeft, kGridTop, kWidth - 2 * kLeft, kHeight - kGridTop - 24);
  FacList->setGeometry(kLeft, kListTop, kWidth - 2 * kLeft, kFacHeight);
  FPrGrid->setGeometry(kLeft, kGridTop, kWidth - 2 * kLeft, kHeight - kGridTop - 24);

  // Both the table and its viewport are filtered: key presses arrive at the table and mouse
  // presses at the viewport, and eventFilter tells them apart.
  for (QTableWidget* t : {pathList, LPrGrid, FacList, FPrGrid}) {
    t->viewport()->installEventFilter(this);
    t->installEventFilter(this);
  }
  connect(pathList, &QTableWidget::itemSelectionChanged, this, [this] { pathList_Change(); });
  connect(FacList, &QTableWidget::itemSelectionChanged, this, [this] { FacList_Change(); });
  // When the rename editor closes, the name cell loses its editable flag again.
  connect(LPrGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { LPrGrid_CellLostFocus(); });

  // Single-shot and restarted on each send, so the status line clears one second after the last
  // program was sent.
  TimerStat = new QTimer(this);
  TimerStat->setSingleShot(true);
  TimerStat->setInterval(1000);
  connect(TimerStat, &QTimer::timeout, this, [this] { TimerStat_Action(); });

  setMinimumSize(300, 120);
  Canvas->setMinimumSize(300, 120);
  // The menu bar's height is added so that the canvas itself gets kHeight.
  resize(kWidth, kHeight + (menuBar() ? menuBar()->sizeHint().height() : 0));
  Canvas->installEventFilter(this);
}

void PhanSnd::connectBridge() {
  ModelBridge& b = ModelBridge::instance();
  // The model reports changed rows by index; showBankRow and showGridRow ignore indices outside
  // the tables.
  connect(&b, &ModelBridge::phantomBankRowChanged, this, [this](qint64 bank) { showBankRow(bank); });
  connect(&b, &ModelBridge::phantomGridRowChanged, this, [this](qint64 slot) { showGridRow(slot); });
  // Selecting a row can lead to pathList_Change, which switches the bank in PM unless
  // A_____A.GONOT is set.
  connect(&b, &ModelBridge::phantomSelectBankRow, this, [this](qint64 bank) {
    if (bank >= 0 && bank < pathList->rowCount()) pathList->selectRow(static_cast<int>(bank));
  });
  // Turns repainting of the program grid on or off; the grid's visibility is not changed.
  connect(&b, &ModelBridge::phantomSetGridVisible, this,
          [this](bool visible) { LPrGrid->setUpdatesEnabled(visible); });
}

void PhanSnd::Event_Open() {
  // -1 means no bank has been chosen yet, and is tested after the store is read.
  PM::mPhantomBank = -1;
  pathList->setRowCount(PM::kBanks);
  for (int r = 0; r < PM::kBanks; ++r) {
    pathList->setItem(r, 0, cell(Latin1(PM::BankLabel(r))));
    pathList->setItem(r, 1, cell(QString()));
    pathList->setItem(r, 2, cell(QString()));
  }
  LPrGrid->setRowCount(PM::kSlots);
  for (int r = 0; r < PM::kSlots; ++r) {
    LPrGrid->setItem(r, 0, cell(Latin1(PM::SlotLabel(r))));
    LPrGrid->setItem(r, 1, cell(QString()));
    LPrGrid->setItem(r, 2, cell(QString()));
    LPrGrid->setItem(r, 3, cell(QString()));
  }
  // Eight factory banks, named from the resource files. Their program grid stays empty until a
  // bank is selected in FacList_Change.
  FacList->setRowCount(8);
  for (int r = 0; r < 8; ++r) {
    FacList->setItem(r, 0, cell(QString()));
    FacList->setItem(r, 1, cell(ResourceFiles::factoryBankDisplayName(r)));
  }
  // Every factory slot holds a blank program from the start, so the lookups in the click and copy
  // handlers always find an object to test with OK().
  for (auto& p : FactP) p = std::make_shared<Rodo_Program>();
  // Rows the store already knows (a window made again in the same run).
  for (int b = 0; b < PM::kBanks; ++b) showBankRow(b);
  // The stored banks are read before a row is selected. If nothing has chosen a bank by then, bank
  // 0 is chosen directly.
  PM::ReadWritePHAN("R");
  pathList->selectRow(0);
  if (PM::mPhantomBank < 0) PM::ChangePhanBank(0);
  SwitchPhan(0);
  ResizeMe();
}

// --- the menu bar

void PhanSnd::AddMenuHandlers() {
  Bar = new PhanBar(this);
  setMenuBar(Bar);
  Bar->AddMenuHandlers(this);
}

// --- tabs and size

void PhanSnd::SwitchPhan(int64_t tab) {
  // Every table is hidden and put back at its home position, then only the chosen tab's tables are
  // shown, and the other tab's tables are moved far off-screen. TabNo, with 0 for the phantom tab,
  // decides what the menu actions do.
  TabNo = tab;
  pathList->hide();
  pathList->move(kLeft, kListTop);
  LPrGrid->hide();
  LPrGrid->move(kLeft, kGridTop);
  AddBT->hide();
  FacList->hide();
  FacList->move(kLeft, kListTop);
  FPrGrid->hide();
  FPrGrid->move(kLeft, kGridTop);
  if (tab == 0) {
    FacList->move(kLeft, -550);
    FPrGrid->move(-5000, 10);
    pathList->show();
    LPrGrid->show();
    AddBT->show();
  } else {
    LPrGrid->move(-10000, kGridTop);
    FacList->show();
    FPrGrid->show();
  }
}

// The grid height is canvas height − 155 − 24, clamped at 0. At the 120 px minimum this gives −59,
// which becomes 0, so neither grid is shown.
void PhanSnd::ResizeMe() {
  const int width = Canvas->width() - 2 * kLeft;
  const int gridHeight = std::max(0, Canvas->height() - kGridTop - 24);
  pathList->resize(width, kPathHeight);
  LPrGrid->resize(width, gridHeight);
  FPrGrid->resize(width, gridHeight);
  FacList->resize(width, kFacHeight);
  // A grid of no height is not shown at all.
  LPrGrid->setVisible(TabNo == 0 && gridHeight > 0);
  FPrGrid->setVisible(TabNo != 0 && gridHeight > 0);
}

void PhanSnd::Tab1_Action() { SwitchPhan(0); }
void PhanSnd::Tab12_Action() { SwitchPhan(1); }

// --- the bank list

void PhanSnd::chooseBankRow(int row) {
  // Out-of-range rows are ignored; a valid one is selected, which goes on to pathList_Change.
  if (row < 0 || row >= pathList->rowCount()) return;
  pathList->selectRow(row);
}

void PhanSnd::pathList_Change() {
  // While A_____A.GONOT is set, selection changes do not switch banks.
  if (A_____A.GONOT) return;
  const auto rows = pathList->selectionModel()->selectedRows();
  if (rows.isEmpty()) return;
  const QTableWidgetItem* first = pathList->item(rows.first().row(), 0);
  if (!first) return;
  // The bank number comes from the column-0 label minus its last character, taken as a number
  // minus one; a label such as "3." gives bank 2. Text that is not a number parses as 0, which
  // gives bank -1.
  const int64_t bank = first->text().chopped(1).toLongLong() - 1;
  PM::ChangePhanBank(bank);
}

void PhanSnd::showBankRow(int64_t bank) {
  if (bank < 0 || bank >= pathList->rowCount()) return;
  // Only the File and Path columns follow the model; the column-0 labels are set once in
  // Event_Open.
  const auto& row = PM::BankRows[bank];
  pathList->item(static_cast<int>(bank), 1)->setText(Latin1(row.File));
  pathList->item(static_cast<int>(bank), 2)->setText(Latin1(row.Path));
}

void PhanSnd::showGridRow(int64_t slot) {
  if (slot < 0 || slot >= LPrGrid->rowCount()) return;
  // Only the Name and Category columns follow the model; the column-0 slot label never changes.
  const auto& row = PM::GridRows[slot];
  LPrGrid->item(static_cast<int>(slot), 1)->setText(Latin1(row.Name));
  LPrGrid->item(static_cast<int>(slot), 2)->setText(Latin1(row.Category));
}

void PhanSnd::TimerStat_Action() { Stat->setText(QString()); }

// --- the program grids

std::vector<int64_t> PhanSnd::selectedRows(QTableWidget* list) {
  // One entry per selected row, sorted ascending whatever the order of selection.
  std::vector<int64_t> rows;
  for (const QModelIndex& i : list->selectionModel()->selectedRows()) rows.push_back(i.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void PhanSnd::sendProgram(const std::shared_ptr<Rodo_Program>& p) {
  // A_____A.GONOT is held for the whole send. The status line shows the name and is cleared by
  // TimerStat one second later.
  GonotGuard guard;
  TimerStat->start();
  Stat->setText("Sent: " + Latin1(p->Name));
  p->SendEdit();
}

// The return value tells eventFilter whether to consume the press. A row without a name consumes
// it, so the press does nothing at all. PhantomProg is set before the context check, so the
// context menu acts on the clicked row. A normal click on a valid program opens the category
// chooser in column 2, sends the program in column 3, silences MIDI, and returns false so the row
// still gets selected.
bool PhanSnd::LPrGrid_CellClick(int row, int column, bool contextual) {
  if (A_____A.GONOT || row < 0 || row >= LPrGrid->rowCount()) return false;
  if (LPrGrid->item(row, 1)->text().isEmpty()) return true;
  PM::PhantomProg = row;
  if (contextual) return true;
  const auto p = PM::PHANP[PM::PhantomBank][row];
  if (!p || !p->OK()) return false;
  if (column == 2) {
    const int64_t c = PM::SetCategory();
    if (c >= 0) PM::CategoryChosen(c);
  } else if (column == 3) {
    sendProgram(p);
  }
  Midi_Module::Set_Silence();
  return false;
}

bool PhanSnd::FPrGrid_CellClick(int row, int column, bool contextual) {
  if (A_____A.GONOT || row < 0 || row >= FPrGrid->rowCount()) return false;
  if (FPrGrid->item(row, 1)->text().isEmpty()) return true;
  // The program number is read from the 1-based number in column 0, so row "5" gives FactProg 4.
  // Only 0 to 127 are used to index FactP.
  FactProg = FPrGrid->item(row, 0)->text().toLongLong() - 1;
  if (contextual) return true;
  if (FactProg < 0 || FactProg > 127) return false;
  const auto p = FactP[FactProg];
  if (!p || !p->OK()) return false;
  if (column == 3) sendProgram(p);
  Midi_Module::Set_Silence();
  return false;
}

// Only a row holding a valid program becomes editable. lastRow is remembered so the flag can be
// removed when the editor closes.
void PhanSnd::LPrGrid_DoubleClick() {
  const int r = LPrGrid->currentRow();
  if (r < 0) return;
  const auto& p = PM::PHANP[PM::PhantomBank][r];
  if (!p || !p->OK()) return;
  lastRow = r;
  QTableWidgetItem* item = LPrGrid->item(r, 1);
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  LPrGrid->editItem(item);
}

void PhanSnd::LPrGrid_CellLostFocus() {
  if (lastRow < 0 || lastRow >= LPrGrid->rowCount()) return;
  QTableWidgetItem* item = LPrGrid->item(static_cast<int>(lastRow), 1);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

// The factory menu has a single entry, which returns 1 when chosen. Its text uses FactProg
// zero-padded to three digits, so 7 gives "Copy 007 Name". The phantom menu's entries come from
// PM, and their ids 1 to 4 select the command.
void PhanSnd::showContextMenu(bool factory) {
  if (factory) {
    const auto& p = FactP[std::clamp<int64_t>(FactProg, 0, 127)];
    std::string text = "Copy";
    if (p && p->OK()) {
      std::string n = std::to_string(FactProg);
      while (n.size() < 3) n.insert(n.begin(), '0');
      text = "Copy " + n + " " + p->Name;
    }
    if (UserDialogs::current().popUpMenu({PopUpEntry(text, 1)}, -1, -1) == 1) mnufactcopy();
    return;
  }
  switch (UserDialogs::current().popUpMenu(PM::ContextMenu(), -1, -1)) {
    case 1: mnuCopy(); break;
    case 2: mnuPaste(); break;
    case 3: mnuRename(); break;
    case 4: mnuInit(); break;
    default: break;
  }
}

// --- the factory browser

void PhanSnd::FacList_Change() {
  // Parses the selected factory resource into 128 records of Rodo_Program::kDataSize bytes each;
  // record i starts at byte i × kDataSize. A record that runs past the end of the data keeps a
  // blank program. A program that fails OK() shows an empty name, so clicks on its row are
  // swallowed.
  if (A_____A.GONOT) return;
  const auto rows = FacList->selectionModel()->selectedRows();
  if (rows.isEmpty()) return;
  const int kind = rows.first().row();
  const std::string& bytes = ResourceFiles::factoryBank(kind);
  // Clearing to zero rows first drops the previous bank's items before the 128 new ones are set.
  FPrGrid->setRowCount(0);
  FPrGrid->setRowCount(128);
  for (int i = 0; i < 128; ++i) {
    auto p = std::make_shared<Rodo_Program>();
    const size_t at = static_cast<size_t>(i) * Rodo_Program::kDataSize;
    if (bytes.size() >= at + Rodo_Program::kDataSize) p->setDataStr(bytes.substr(at, Rodo_Program::kDataSize));
    FactP[i] = p;
    FPrGrid->setItem(i, 0, cell(QString::number(i + 1)));
    FPrGrid->setItem(i, 1, cell(p->OK() ? Latin1(p->GetPresetName()) : QString()));
    FPrGrid->setItem(i, 2, cell(p->OK() ? Latin1(p->Category()) : QString()));
    FPrGrid->setItem(i, 3, cell(QString()));
  }
}

// Goes ahead only when the current factory program is valid, then copies every selected row, in
// ascending order.
void PhanSnd::mnufactcopy() {
  const auto& p = FactP[std::clamp<int64_t>(FactProg, 0, 127)];
  if (!p || !p->OK()) return;
  PM::CopyToClipboard(FactP, selectedRows(FPrGrid));
}

// --- commands

void PhanSnd::mnuCopy() { PM::mnuCopy(selectedRows(LPrGrid)); }
void PhanSnd::mnuPaste() { PM::mnuPaste(); }
void PhanSnd::mnuRename() { PM::mnuRename(); }
void PhanSnd::mnuInit() { PM::mnuInit(); }
void PhanSnd::RenamePanel(const std::string& name, int64_t category) { PM::RenamePanel(name, category); }

// The phantom-only actions do nothing on the factory tab (TabNo > 0). Every action here returns
// true, except the top-offspring paste, which returns false after pasting on the phantom tab.
bool PhanSnd::_FileSaveAs_Action() {
  if (TabNo <= 0) PM::SaveAs();
  return true;
}
bool PhanSnd::_LoadFromGeneticsTopOffSpring_Action() {
  if (TabNo > 0) return true;
  PM::PasteTopOffspring();
  return false;
}
bool PhanSnd::_EditPaste_Action() {
  if (TabNo <= 0) mnuPaste();
  return true;
}
bool PhanSnd::_EditRename_Action() {
  if (TabNo <= 0) mnuRename();
  return true;
}
bool PhanSnd::_EditInsterInitialProgram_Action() {
  if (TabNo <= 0) PM::InstertInitialPrograms();
  return true;
}
bool PhanSnd::_EditClearBank_Action() {
  if (TabNo <= 0) PM::ClearPhantomBank(PM::PhantomBank);
  return true;
}
// Closing from the menu only hides the window; nothing is written.
bool PhanSnd::_FileClose_Action() {
  hide();
  return true;
}
bool PhanSnd::_EditCopyX_Action() {
  // Copy follows the tab: TabNo 0 copies from the phantom grid, 1 from the factory grid.
  if (TabNo == 0) mnuCopy();
  else if (TabNo == 1) mnufactcopy();
  return true;
}
bool PhanSnd::_FileLoadBankData_Action() {
  if (TabNo <= 0) PM::LoadBankData();
  return true;
}
bool PhanSnd::_MIDIDumpBanktoBank_Action(int index) {
  if (TabNo <= 0) PM::DumpPhantomBank(index, PM::PhantomBank);
  return true;
}
bool PhanSnd::_LoadFromProgramBank_Action(int index) {
  if (TabNo <= 0) PM::LoadFromBankToPhantom(index, PM::PhantomBank);
  return true;
}

void PhanSnd::AddBT_Action() { PM::AddCurrentProgram(); }

void PhanSnd::PushButton1_Action() {
  // The editing view opens only if the hook is set, but the dump request (5, 0) is sent in every
  // case.
  if (showEditingView) showEditingView(this, A_____A.Edit_Clasic);
  Midi_Duvedid_Module::Dump_Reqest(5, 0);
}

// --- life cycle and events

bool PhanSnd::Event_CancelClose(bool quitting) {
  // Returns true to keep the window alive, only hidden. Only while the application is quitting
  // does the close go on.
  if (quitting) return false;
  hide();
  return true;
}

// Only a real close writes the phantom banks back to the store.
void PhanSnd::Event_Close() { PM::ReadWritePHAN("W"); }

void PhanSnd::closeEvent(QCloseEvent* event) {
  // With no AppBase instance, the close counts as not quitting, so the window is only hidden.
  const bool quitting = AppBase::instance() && AppBase::instance()->isQuitting();
  if (Event_CancelClose(quitting)) {
    event->ignore();
    return;
  }
  Event_Close();
  event->accept();
}

void PhanSnd::keyPressEvent(QKeyEvent* event) {
  // Return or Enter presses Edit. Keys with Control, Alt or Meta go to QMainWindow so menu
  // shortcuts still work. Every other key is handed to NoteKeys to play a note and is then
  // accepted.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    PushButton1->click();
    return;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  NoteKeys::keyPress(event);
  event->accept();
}

bool PhanSnd::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets the canvas handle its resize as well.
  if (watched == Canvas && event->type() == QEvent::Resize) {
    ResizeMe();
    return false;
  }
  QTableWidget* list = nullptr;
  for (QTableWidget* t : {pathList, LPrGrid, FacList, FPrGrid})
    if (watched == t || watched == t->viewport()) list = t;
  if (!list) return QMainWindow::eventFilter(watched, event);

  // Typing does not search the lists: keys other than navigation or command keys are routed to
  // keyPressEvent, so they play notes. Return and Enter press Edit the same way.
  if (event->type() == QEvent::KeyPress && watched == list) {
    // No keyboard search in the lists: keys play notes, Return presses Edit.
    auto* key = static_cast<QKeyEvent*>(event);
    const bool navigation = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                            key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown ||
                            key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
    const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!navigation && !command) {
      keyPressEvent(key);
      return true;
    }
    return false;
  }
  // Mouse handling below applies only to the viewports of the two grids; the two lists keep Qt's
  // default behaviour.
  if (watched != list->viewport()) return false;
  if (list != LPrGrid && list != FPrGrid) return false;

  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = list->indexAt(mouse->position().toPoint());
    // On macOS Qt reports the Control key as Meta, so a Control-click counts as a context click
    // there.
    const bool contextual = mouse->button() == Qt::RightButton ||
                            (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::MetaModifier));
    // A press outside any cell goes to Qt unchanged.
    if (!index.isValid()) return false;
    const bool swallow = list == LPrGrid ? LPrGrid_CellClick(index.row(), index.column(), contextual)
                                         : FPrGrid_CellClick(index.row(), index.column(), contextual);
    // The menu opens only when the handler consumed the press and the row holds a program.
    if (contextual && swallow && !list->item(index.row(), 1)->text().isEmpty()) showContextMenu(list == FPrGrid);
    return swallow;
  }
  // A double-click on the phantom grid starts a rename and is consumed.
  if (event->type() == QEvent::MouseButtonDblClick && list == LPrGrid) {
    LPrGrid_DoubleClick();
    return true;
  }
  // Context-menu events are consumed, because the right press has already shown the menu.
  if (event->type() == QEvent::ContextMenu) return true;
  return false;
}
