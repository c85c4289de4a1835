/*
 * Builds and runs the bank window, a single instance held in g_instance and made by instance() or
 * createUnopened(). The constructor lays out the menu and canvas, creates every control at fixed
 * coordinates, wires the menu handlers and subscribes to ModelBridge signals. Through those
 * signals the model modules refresh the lists, the category captions and the status line.
 * Event_Open, run once through Open, gives the controls their captions, sets up the list columns,
 * loads category names, the bank and the librarian, and starts the intro timer. Drags between the
 * lists, the library area and the category labels go through ProgramDrag and end in DropOnBank,
 * DropOnLibrary or DropOnCategory.
 */
#include "ui/banks/MBANK.h"

#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/Speech_Module.h"
#include "model/core/ZZZZA.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/transfer/Transfer_Rules.h"
#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/CatLabel.h"
#include "ui/banks/IntroCon.h"
#include "ui/core/ProgramDrag.h"
#include "ui/controls/ControlFonts.h"
#include "ui/core/AppBase.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/NoteKeys.h"
#include "ui/menus/MenuBank.h"
#include "ui/resources/ImageOps.h"
#include "ui/resources/Pictures.h"
#include "ui/core/Latin1.h"

namespace {

// Set by instance() or createUnopened(), and cleared by release() and by the destructor.
MBANK* g_instance = nullptr;

// Category 0's caption.
const QString kLibraryCaption = QStringLiteral("Library (Not Assigned)");

// The look of the window's push buttons.
constexpr int64_t kButtonStyle = 202;
// The face of the bank button whose bank the list shows.
constexpr uint32_t kLitButton = 0xF0A030;

void SetTextColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

// Bold defaults to false, so a call without it also clears boldness; DisplayCat passes true for
// the chosen category.
void SetPixelSize(QWidget* w, int px, bool bold = false) {
  QFont f = w->font();
  f.setPixelSize(px);
  f.setBold(bold);
  w->setFont(f);
}

// An item that opens another window: false while that window's hook is empty.
bool OpenBy(const std::function<void()>& show) {
  // An unset hook shows nothing and returns false, so the caller can tell the item did nothing.
  if (!show) return false;
  show();
  return true;
}

QTimer* NewTimer(QObject* parent, const char* name, int ms) {
  auto* t = new QTimer(parent);
  t->setObjectName(name);
  t->setInterval(ms);
  // Every timer made here is single-shot and must be started again for each use.
  t->setSingleShot(true);
  return t;
}

}  // namespace

MBANK* MBANK::instance() {
  // Creates the window on first use and opens it; Open's guard makes repeated calls cheap.
  if (!g_instance) g_instance = new MBANK();
  g_instance->Open();
  return g_instance;
}

MBANK* MBANK::createUnopened() {
  if (!g_instance) g_instance = new MBANK();
  return g_instance;
}

void MBANK::Open() {
  // m_opened makes Event_Open run once however many times instance() is called.
  if (m_opened) return;
  m_opened = true;
  Event_Open();
}

std::vector<int64_t> MBANK::Get_ProgramRange(const BankListView* list, int column) {
  std::vector<int64_t> out;
  // An empty vector comes back for a missing list, a missing model or an empty list.
  if (!list || !list->model() || list->model()->rowCount() == 0) return out;
  for (int row : list->selectedSourceRows()) {
    // A negative column returns the selected source rows themselves, which equal the keys.
    // Otherwise that column's text is parsed as a number; column 2, for example, gives each row's
    // slot.
    if (column < 0) {
      out.push_back(row);
    } else {
      const QAbstractItemModel* src = list->proxy()->sourceModel();
      out.push_back(static_cast<int64_t>(src->index(row, column).data().toString().toDouble()));
    }
  }
  return out;
}

bool MBANK::exists() {
  return g_instance != nullptr;
}

// Deleting also runs the destructor, which clears g_instance too; the assignment covers the case
// where it is already null.
void MBANK::release() {
  delete g_instance;
  g_instance = nullptr;
}

MBANK::MBANK() : QMainWindow(nullptr) {
  Layout();
  CreateControls();
  AddMenuHandlers();
  ConnectToBridge();
}

MBANK::~MBANK() {
  // Only the registered instance clears the pointer, so deleting some other MBANK leaves it alone.
  if (g_instance == this) g_instance = nullptr;
}

QSize MBANK::frameFor(int w, int h) const {
  // A menu bar drawn inside the window takes height from the client area and is added to it; a
  // native bar sits outside and adds nothing.
  const int bar = (menuBar() && !menuBar()->isNativeMenuBar()) ? menuBar()->sizeHint().height() : 0;
  return QSize(w, h + bar);
}

void MBANK::Layout() {
  setObjectName("MBANK");
  Bar = new MenuBank(this);
  setMenuBar(Bar);
  FileMenu = Bar->menu("FileMenu");
  // Linux has no application menu: "Quit" stays last in "&Bank".
  if (AppBase* app = AppBase::instance()) FileMenu->addAction(app->quitAction());
  mnuPaste = Bar->item("mnuPaste");
  mnuLPaste = Bar->item("mnuLPaste");
  EditingViewClassic = Bar->item("EditingViewClassic");
  EditingViewExpert = Bar->item("EditingViewExpert");
  mnuLUD = Bar->item("mnuLUD");
  mnuSUD = Bar->item("mnuSUD");
  mnuLFUB = Bar->item("mnuLFUB");
  mnuRC = Bar->item("mnuRC");
  mnuTR = Bar->item("mnuTR");
  for (QAction* a : Bar->actions()) {
    // Each top-level menu refreshes the hook-driven items just before it opens, so a hook set
    // after start-up enables its item.
    if (QMenu* m = a->menu()) connect(m, &QMenu::aboutToShow, this, &MBANK::UpdateHookItems);
  }

  setWindowTitle("Quentara");
  Canvas = new QWidget(this);
  Canvas->setObjectName("Canvas");
  setCentralWidget(Canvas);
  resize(frameFor(kWidth, kHeight));
  setMinimumSize(frameFor(kMinWidth, kMinHeight));
  setMaximumSize(32000, 32000);
  // Canvas takes its size now, before the window is first shown.
  if (layout()) layout()->activate();
}

void MBANK::CreateControls() {
  // The four creation steps run in order; the category rows are numbered 0 to 31 across the first
  // three.
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
}

int MBANK::CatRowTop(int row) {
  // Rows come in groups of four, 88 px apart, each row 20 px below the last, with 2 px more from
  // row 23 on. Row 5 gives 195 + 88 + 20 = 303; row 23 gives 195 + 440 + 60 + 2 = 697.
  return 195 + 88 * (row / 4) + 20 * (row % 4) + (row >= 23 ? 2 : 0);
}

void MBANK::_CreateControls0() {
  QWidget* c = Canvas;
  LCan = new QWidget(c);
  LCan->setObjectName("LCan");
  LCan->setGeometry(665, 246, 325, 397);
  LCan->setAttribute(Qt::WA_TranslucentBackground);
  LCan->setFocusPolicy(Qt::NoFocus);

  for (int i = 0; i < 7; ++i) {
    BankNoButton* b = BankControls::NewBankNo(c, i);
    b->setObjectName("BankNo");
    // Bank buttons are 50 px apart: A at x 10, G at x 310.
    b->setGeometry(10 + 50 * i, 50, 48, 18);
    // Each lambda captures its own button, so the handler knows which bank was pressed.
    connect(b, &VdrButControl::OpenMe, this, [this, b] { BankNo_OpenMe(b); });
    connect(b, &VdrButControl::Changed, this, [this, b] { BankNo_Changed(b); });
    BankNo[static_cast<size_t>(i)] = b;
  }

  BankCap = new QLabel("Banks:", c);
  BankCap->setObjectName("BankCap");
  BankCap->setGeometry(7, 30, 69, 15);
  SetPixelSize(BankCap, 13);
  SetTextColour(BankCap, Qt::white);
  BankCap->setAttribute(Qt::WA_TranslucentBackground);

  AutoBLD = BankControls::NewLedCheck(c);
  AutoBLD->setObjectName("AutoBLD");
  AutoBLD->setGeometry(154, 30, 130, 14);
  connect(AutoBLD, &LedCheckControl::OpenMe, this, &MBANK::AutoBLD_OpenMe);

  // Creates a push button, names and places it, and connects its OpenMe and Changed signals to the
  // given members.
  auto button = [this, c](VdrButControl*& b, const char* name, const QRect& r, void (MBANK::*open)(),
                          void (MBANK::*changed)()) {
    b = BankControls::NewVdrBut(c);
    b->setObjectName(name);
    b->setGeometry(r);
    connect(b, &VdrButControl::OpenMe, this, open);
    connect(b, &VdrButControl::Changed, this, changed);
  };
  button(But_Load, "But_Load", QRect(6, 6, 72, 18), &MBANK::But_Load_OpenMe, &MBANK::But_Load_Changed);
  But_Load->setToolTip("Load Duvedid Data");
  button(But_Save, "But_Save", QRect(80, 6, 72, 18), &MBANK::But_Save_OpenMe, &MBANK::But_Save_Changed);
  button(But_Trans, "But_Trans", QRect(226, 6, 72, 18), &MBANK::But_Trans_OpenMe, &MBANK::But_Trans_Changed);
  button(But_Recv, "But_Recv", QRect(154, 6, 72, 18), &MBANK::But_Recv_OpenMe, &MBANK::But_Recv_Changed);
  button(But_Edit, "But_Edit", QRect(345, 6, 47, 18), &MBANK::But_Edit_OpenMe, &MBANK::But_Edit_Changed);

  PrGridModel = new BankGridModel(this);
  PrGrid = new BankListView(PrGridModel, c);
  PrGrid->setObjectName("PrGrid");
  PrGrid->setGeometry(6, 78, 352, 544);
  // BankListView's constructor has already called setModel, so the selection model exists when
  // this connects.
  connect(PrGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MBANK::PrGrid_Change);
  connect(PrGrid, &QAbstractItemView::doubleClicked, this, &MBANK::PrGrid_DoubleClick);

  LbGridModel = new LibraryModel(this);
  LbGrid = new BankListView(LbGridModel, c);
  LbGrid->setObjectName("LbGrid");
  // Starts one row high; FitLibraryList sets its real height whenever a category is shown.
  LbGrid->setGeometry(665, 226, 328, 18);
  connect(LbGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MBANK::LbGrid_Change);
  connect(LbGrid, &QAbstractItemView::doubleClicked, this, &MBANK::LbGrid_DoubleClick);

  TimerReq = NewTimer(this, "TimerReq", 30);
  connect(TimerReq, &QTimer::timeout, this, &MBANK::TimerReq_Action);
  TimerAnswer = NewTimer(this, "TimerAnswer", 30);
  connect(TimerAnswer, &QTimer::timeout, this, &MBANK::TimerAnswer_Action);

  AutoLAA = BankControls::NewLedCheck(c);
  AutoLAA->setObjectName("AutoLAA");
  AutoLAA->setGeometry(1012, 200, 130, 16);
  connect(AutoLAA, &LedCheckControl::OpenMe, this, &MBANK::AutoLAA_OpenMe);

  SmallRodo = BankControls::NewSmallRodo(c);
  SmallRodo->setObjectName("SmallRodo");
  SmallRodo->setGeometry(662, 8, 570, 180);

  button(But_AddCur, "But_AddCur", QRect(662, 198, 96, 18), &MBANK::But_AddCur_OpenMe, &MBANK::But_AddCur_Changed);
  But_AddCur->setToolTip("Add Current Preset to Library");
  button(But_LibNew, "But_LibNew", QRect(770, 198, 72, 18), &MBANK::But_LibNew_OpenMe, &MBANK::But_LibNew_Changed);
  button(But_LibLoad, "But_LibLoad", QRect(844, 198, 72, 18), &MBANK::But_LibLoad_OpenMe,
         &MBANK::But_LibLoad_Changed);
  button(But_LibSave, "But_LibSave", QRect(918, 198, 72, 18), &MBANK::But_LibSave_OpenMe,
         &MBANK::But_LibSave_Changed);

  ArrowB_R = BankControls::NewArrowButton(c, 1);
  ArrowB_R->setObjectName("ArrowB_R");
  ArrowB_R->setGeometry(367, 87, 34, 140);
  connect(ArrowB_R, &ArrowButtonControl::Action, this, &MBANK::ArrowB_R_Action);
  // The filter passes the arrows' Enter events to their MouseEnter handlers.
  ArrowB_R->installEventFilter(this);
  ArrowB_L = BankControls::NewArrowButton(c, 0);
  ArrowB_L->setObjectName("ArrowB_L");
  ArrowB_L->setGeometry(367, 239, 34, 140);
  connect(ArrowB_L, &ArrowButtonControl::Action, this, &MBANK::ArrowB_L_Action);
  ArrowB_L->installEventFilter(this);

  // Rows 0 and 1 are made here and 2 to 31 in the next two steps, filling CatN and CatNu indices 0
  // to 31.
  CreateCategoryRow(0);
  CreateCategoryRow(1);
}

void MBANK::_CreateControls1() {
  for (int r = 2; r <= 16; ++r) CreateCategoryRow(r);
}

void MBANK::_CreateControls2() {
  for (int r = 17; r <= 31; ++r) CreateCategoryRow(r);
}

void MBANK::CreateCategoryRow(int row) {
  auto* n = new CatLabel(row, Canvas);
  n->setObjectName("CatN");
  n->setText("-");
  // Row 0's name sits at y 194, one pixel above CatRowTop(0), which is 195.
  n->setGeometry(427, row == 0 ? 194 : CatRowTop(row), 155, 15);
  SetPixelSize(n, 13);
  SetTextColour(n, Qt::white);
  n->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  n->setAttribute(Qt::WA_TranslucentBackground);
  // The press position is dropped; only the label's Index matters to the handler.
  connect(n, &CatLabel::MouseDown, this, [this](CatLabel* l, int, int) { CatN_MouseDown(l); });
  connect(n, &CatLabel::MouseExit, this, &MBANK::CatN_MouseExit);
  connect(n, &CatLabel::MouseEnter, this, &MBANK::CatN_MouseEnter);
  CatN[static_cast<size_t>(row)] = n;

  auto* u = new CatLabel(row, Canvas);
  u->setObjectName("CatNu");
  u->setText("-");
  u->setGeometry(584, CatRowTop(row), 34, 15);
  SetPixelSize(u, 11);
  SetTextColour(u, Qt::white);
  u->setAlignment(Qt::AlignCenter);
  u->setAttribute(Qt::WA_TranslucentBackground);
  connect(u, &CatLabel::MouseDown, this, [this](CatLabel* l, int, int) { CatNu_MouseDown(l); });
  CatNu[static_cast<size_t>(row)] = u;
}

void MBANK::_CreateControls3() {
  QWidget* c = Canvas;
  CatArr = new QLabel(c);
  CatArr->setObjectName("CatArr");
  // The arrow image is optional; without it the label stays empty but is still moved by
  // DisplayCat.
  if (const QImage* pic = _x_libarr::libarr()) CatArr->setPixmap(QPixmap::fromImage(*pic));
  CatArr->setGeometry(408, 195, 12, 12);
  CatArr->setAttribute(Qt::WA_TranslucentBackground);

  EditCat = new QLineEdit(c);
  EditCat->setObjectName("EditCat");
  // The category editor starts hidden and above the canvas at y -56.
  EditCat->setGeometry(851, -56, 80, 22);
  SetPixelSize(EditCat, 12);
  QPalette ep = EditCat->palette();
  ep.setColor(QPalette::Text, Qt::black);
  ep.setColor(QPalette::Base, Qt::white);
  EditCat->setPalette(ep);
  EditCat->setAttribute(Qt::WA_MacShowFocusRect, false);
  EditCat->hide();
  // eventFilter also calls EditCat_LostFocus on FocusOut, so the handler can run for both events
  // of one edit.
  connect(EditCat, &QLineEdit::editingFinished, this, &MBANK::EditCat_LostFocus);
  connect(EditCat, &QLineEdit::textEdited, this, &MBANK::EditCat_KeyDown);

  SSCommand1 = new QToolButton(c);
  SSCommand1->setObjectName("SSCommand1");
  if (const QImage* pic = _x_ArrowRedLeft::ArrowRedLeft()) {
    SSCommand1->setIcon(QIcon(QPixmap::fromImage(*pic)));
    SSCommand1->setIconSize(pic->size());
  }
  SSCommand1->setText(" ");
  SSCommand1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  SSCommand1->setGeometry(622, 202, 30, 14);
  SetPixelSize(SSCommand1, 12);
  SSCommand1->setFocusPolicy(Qt::NoFocus);
  connect(SSCommand1, &QToolButton::clicked, this, &MBANK::SSCommand1_Action);

  Stat = new QLabel("-", c);
  Stat->setObjectName("Stat");
  Stat->setGeometry(10, 620, 348, 15);
  SetPixelSize(Stat, 10);
  SetTextColour(Stat, QColor(0xFF, 0xB7, 0xB7));
  Stat->setAttribute(Qt::WA_TranslucentBackground);

  PArMIDITimer = NewTimer(this, "PArMIDITimer", 20);
  connect(PArMIDITimer, &QTimer::timeout, this, &MBANK::PArMIDITimer_Action);
  SpeakTmr = NewTimer(this, "SpeakTmr", 10);
  connect(SpeakTmr, &QTimer::timeout, this, &MBANK::SpeakTmr_Action);
  TimerIntr = NewTimer(this, "TimerIntr", 200);
  connect(TimerIntr, &QTimer::timeout, this, &MBANK::TimerIntr_Action);

  IntroPanel = new IntroCon(c);
  // The intro panel sits off the canvas until ShowIntro gives it the canvas's size.
  IntroPanel->setGeometry(-55, -34, 33, 52);
}

void MBANK::AddMenuHandlers() {
  Bar->AddMenuHandlers(this);
}

void MBANK::UpdateHookItems() {
  // Each listed item is enabled exactly when its hook is set.
  const auto& h = BankWindowHooks;
  const std::pair<const char*, bool> items[] = {
      {"BankPhantomPresetBanks", bool(h.showPhantomBanks)},
      {"BankSingleParameterAdjustment", bool(h.showSingleParameterAdjustment)},
      {"mnuMS", bool(h.showMidiSetup)},
      {"OptionsVPiano", bool(h.showVPiano)},
      {"OptionsXYPad", bool(h.showXYPad)},
      {"SoundGeneratorsPresetGeneticsnew", bool(h.showGeneratorGenetics)},
      {"SoundGeneratorsPresetGenetics", bool(h.showOldGenetics)},
      {"SoundGeneratorsPresetMorpher", bool(h.showGeneratorMorpher)},
      {"SoundGeneratorsnanoM", bool(h.showNanoM)},
      {"FileAbout", bool(h.showAbout)},
      {"HelpRodoDuvedidOSUpdate34", bool(h.showOSUpdate)},
      {"mnuUOS", bool(h.showUpdateFromFile)},
      {"mnuPatcgView", bool(h.showPresetListViewer)},
  };
  for (const auto& [name, on] : items) {
    // Names that the menu bar does not have are skipped.
    if (QAction* a = Bar->item(name)) a->setEnabled(on);
  }
}

void MBANK::ConnectToBridge() {
  // The model's calls reach this window through the bridge; Qt cuts them when
  // the window is destroyed.
  ModelBridge& bridge = ModelBridge::instance();
  // Status texts from the model pass through shownText before they reach the label.
  connect(&bridge, &ModelBridge::setStatus, this,
          [this](const std::string& text) { Stat->setText(ModelBridge::shownText(text)); });
  // The MIDI server stopped or runs again: said once in the status line.
  connect(&bridge, &ModelBridge::midiServer, this,
          [this](bool, const std::string& text) { Stat->setText(ModelBridge::shownText(text)); });
  connect(&bridge, &ModelBridge::showBankWindow, this, [this] {
    show();
    raise();
    activateWindow();
  });
  connect(&bridge, &ModelBridge::displayCat, this, [this](qint64 cat) { DisplayCat(cat); });
  connect(&bridge, &ModelBridge::setCountCaption, this, [this](qint64 cat, const std::string& caption) {
    // Counts for categories outside 0..31 are ignored.
    if (cat >= 0 && cat < 32) CatNu[static_cast<size_t>(cat)]->setText(Latin1(caption));
  });
  connect(&bridge, &ModelBridge::clearLibraryList, this, [this] {
    // After clearing, the current category is shown again from the store.
    LbGridModel->clear();
    DisplayCat(A_____A.Cur_Cat);
  });
  connect(&bridge, &ModelBridge::bankDisplayAll, this, [this] {
    PrGridModel->displayAll();
    // The button of the bank the list shows is lit.
    for (BankNoButton* b : BankNo) b->SetValue(b->Index == PrGridModel->shownBank(), kLitButton, 0x000000);
  });
  connect(&bridge, &ModelBridge::updateCaptions, this, &MBANK::Update_Captions);
  connect(&bridge, &ModelBridge::enablePaste, this, [this] {
    mnuPaste->setEnabled(true);
    mnuLPaste->setEnabled(true);
  });
  connect(&bridge, &ModelBridge::startParMidiTimer, this, [this] { PArMIDITimer->start(); });
  connect(&bridge, &ModelBridge::bankDisplayItem, this, [this](qint64 slot) { PrGridModel->displayItem(slot); });
  // The name and category strings are not used: the row reads both from the bank itself when
  // redrawn.
  connect(&bridge, &ModelBridge::bankGridSetRow, this,
          [this](qint64 row, const std::string&, const std::string&) { PrGridModel->displayItem(row); });

  // The lists as drag sources and drop targets.
  PrGrid->dragRow = [this](int64_t) -> std::optional<QString> {
    // PrGrid's callback ignores the clicked key and passes every selected key in view order; a
    // refusal from the model cancels the drag.
    if (!BankWindowModel::DragBankRows(PrGrid->selectedKeys())) return std::nullopt;
    PrGrid_DragRow();
    // The drag text names the source, and the DropOn handlers receive that text.
    return QStringLiteral("Bank Preset");
  };
  LbGrid->dragRow = [this](int64_t item) -> std::optional<QString> {
    // LbGrid's callback passes the key of the current row only.
    if (!BankWindowModel::DragLibraryRow(item)) return std::nullopt;
    LbGrid_DragRow();
    return QStringLiteral("Lib Panel");
  };
  PrGrid->dropped = [this](const QString& text) { DropOnBank(text); };
  LbGrid->dropped = [this](const QString& text) { DropOnLibrary(text); };
  // The filter gives the canvas its painting and the library area and name labels their drops.
  LCan->installEventFilter(this);
  Canvas->installEventFilter(this);
  SSCommand1->installEventFilter(this);
  EditCat->installEventFilter(this);
  // Only the name labels are filtered; the count labels take no drops.
  for (CatLabel* l : CatN) l->installEventFilter(this);
}

void MBANK::DisplayCat(int64_t cat) {
  // Categories outside 0..31 are ignored.
  if (cat < 0 || cat > 31) return;
  for (CatLabel* l : CatN) {
    // Any label left bold loses it and has its name fitted again, since boldness changes the
    // text's width.
    if (l->font().bold()) {
      QFont f = l->font();
      f.setBold(false);
      l->setFont(f);
      ShowCatName(l->Index, l->text());
    }
  }
  SetPixelSize(CatN[static_cast<size_t>(cat)], 13, true);
  ShowCatName(cat, CatN[static_cast<size_t>(cat)]->text());
  // The list stays hidden while its rows and height change and is shown again at the end.
  LbGrid->hide();
  // The arrow follows the chosen label, 4 px below its top.
  CatArr->move(CatArr->x(), CatN[static_cast<size_t>(cat)]->y() + 4);
  LbGridModel->displayCat(cat);
  FitLibraryList();
  LbGrid->show();
}

void MBANK::ShowCatName(int64_t cat, const QString& name) {
  if (cat < 0 || cat > 31) return;
  // Category 0's caption is the window's own; the names are the user's to type.
  ControlFonts::FitLabel(CatN[static_cast<size_t>(cat)], name, 13,
                         name == kLibraryCaption ? ControlFonts::Owner::Editor : ControlFonts::Owner::User);
}

void MBANK::FitLibraryList() {
  // Height is rows times 20 plus room for the header. With 10 rows and MacX false that is 223.
  // With the canvas 700 high and the list at y 226, the limit is 454, so 223 fits without a scroll
  // bar, while 30 rows (623) is cut to 454 with one.
  const int h = LbGridModel->rowCount() * BankListView::kRowHeight + (ZZZZA.MacX ? 18 : 23);
  const int limit = Canvas->height() - LbGrid->y() - 20;
  if (h < limit) {
    LbGrid->resize(LbGrid->width(), h);
    LbGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else {
    // The list keeps at least one row of height even when the canvas is very short.
    LbGrid->resize(LbGrid->width(), std::max(limit, BankListView::kRowHeight));
    LbGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
}

void MBANK::PaintCanvas() {
  // Called only from eventFilter on the canvas's Paint event.
  QPainter g(Canvas);
  // The dark appearance keeps the platform background, matching the autofill turned off in
  // Event_Open.
  if (!ImageOps::IsDarkMode()) g.fillRect(Canvas->rect(), QColor(0x28, 0x28, 0x28));
  if (const QImage* pic = _x_rodo3db::rodo3db()) g.drawImage(QPoint(20, Canvas->height() - 80), *pic);
  // A grey strip behind each name label, reaching 6 px to its left, where the category arrow sits.
  for (const CatLabel* l : CatN)
    g.fillRect(QRect(l->x() - 6, l->y(), l->width() + 6, l->height()), QColor(0x4F, 0x4F, 0x4F));
}

void MBANK::Event_Open() {
  // The controls open first: captions and looks.
  for (BankNoButton* b : BankNo) b->Open();
  AutoBLD->Open();
  for (VdrButControl* b : {But_Load, But_Save, But_Trans, But_Recv, But_Edit}) b->Open();
  PrGrid_Open();
  LbGrid_Open();
  LCan_Open();
  AutoLAA->Open();
  for (VdrButControl* b : {But_AddCur, But_LibNew, But_LibLoad, But_LibSave}) b->Open();
  SmallRodo->Open();
  for (CatLabel* l : CatN) CatN_Open(l);

  QPalette p = Canvas->palette();
  p.setColor(QPalette::Window, QColor(0x28, 0x28, 0x28));
  Canvas->setPalette(p);
  // The canvas fills its own background only in the light appearance.
  Canvas->setAutoFillBackground(!ImageOps::IsDarkMode());

  // Paste items stay disabled until the model sends enablePaste.
  mnuPaste->setEnabled(false);
  mnuLPaste->setEnabled(false);
  EditingViewClassic->setCheckable(true);
  EditingViewExpert->setCheckable(true);
  EditingViewClassic->setChecked(A_____A.Edit_Clasic);
  EditingViewExpert->setChecked(!A_____A.Edit_Clasic);
  UpdateHookItems();

  // Default names are set first, so every CatLabel entry read below has one.
  Plv_Initial_Module::SetDefaultCategoryNames();
  for (int i = 0; i < 32; ++i) ShowCatName(i, Latin1(A_____A.CatLabel[static_cast<size_t>(i)]));
  // Row 0's stored name is replaced by the window's own caption.
  ShowCatName(0, kLibraryCaption);
  Rodo_Bank_Module::Bank_DisplayAll();
  Rodo_Lib_Module::LoadLibrarian();
  ResizeMe();
  // The intro appears 200 ms after opening, at the canvas's size at that moment.
  TimerIntr->start();
}

void MBANK::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // ResizeMe runs after the base class has applied the new size.
  ResizeMe();
}

bool MBANK::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t == QEvent::Enter) {
    if (watched == ArrowB_R) ArrowB_R_MouseEnter();
    if (watched == ArrowB_L) ArrowB_L_MouseEnter();
    if (watched == SSCommand1) SSCommand1_MouseEnter();
  }
  // Losing focus ends the category edit as well as editingFinished does.
  if (t == QEvent::FocusOut && watched == EditCat) EditCat_LostFocus();
  if (t == QEvent::Paint && watched == Canvas) {
    PaintCanvas();
    // Returning true keeps the canvas's own paint handling from running after PaintCanvas.
    return true;
  }
  // The library drop area and the category labels take program drags of this run only.
  if (t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop) {
    auto* label = qobject_cast<CatLabel*>(watched);
    // Only the name labels are drop targets; count labels share the class but not the name.
    const bool target = watched == LCan || (label && label->objectName() == QLatin1String("CatN"));
    if (target) {
      auto* e = static_cast<QDropEvent*>(event);
      const auto text = ProgramDrag::DragText(e->mimeData());
      // A foreign drag is refused but still consumed, so no other handler offers it a drop.
      if (!text) {
        e->ignore();
        return true;
      }
      e->setDropAction(Qt::CopyAction);
      e->accept();
      // Enter and move only accept; the drop handler runs on Drop alone.
      if (t == QEvent::Drop) {
        if (watched == LCan) {
          DropOnLibrary(*text);
        } else {
          DropOnCategory(label->Index, *text);
        }
      }
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MBANK::closeEvent(QCloseEvent* event) {
  AppBase* app = AppBase::instance();
  // Closing goes ahead during a quit or without an application object; otherwise it is refused and
  // turned into a request to quit the whole application.
  if (!app || app->isQuitting()) {
    event->accept();
    return;
  }
  event->ignore();
  app->requestQuit();
}

// --- opening of the controls

void MBANK::BankNo_OpenMe(QWidget* control) {
  auto* b = static_cast<BankNoButton*>(control);
  // The caption is a letter from the button's index: 0 gives "A", 6 gives "G".
  b->SetMe(QString(QChar('A' + b->Index)), 0, kButtonStyle);
}

void MBANK::AutoBLD_OpenMe() {
  AutoBLD->Caption = "Use Loaded Data";
  AutoBLD->tSize = 10;
  AutoBLD->update();
}
void MBANK::But_Load_OpenMe() { But_Load->SetMe("LOAD", 0, kButtonStyle); }
void MBANK::But_Save_OpenMe() { But_Save->SetMe("SAVE", 0, kButtonStyle); }
void MBANK::But_Trans_OpenMe() { But_Trans->SetMe("TRANSMIT", 0, kButtonStyle); }
void MBANK::But_Recv_OpenMe() { But_Recv->SetMe("RECEIVE", 0, kButtonStyle); }
void MBANK::But_Edit_OpenMe() { But_Edit->SetMe("EDIT", 0, kButtonStyle); }
void MBANK::AutoLAA_OpenMe() {
  AutoLAA->Caption = "Auto Audition";
  AutoLAA->tSize = 10;
  AutoLAA->update();
}
void MBANK::But_AddCur_OpenMe() { But_AddCur->SetMe("ADD CURRENT", 0, kButtonStyle); }
void MBANK::But_LibNew_OpenMe() { But_LibNew->SetMe("NEW", 0, kButtonStyle); }
void MBANK::But_LibLoad_OpenMe() { But_LibLoad->SetMe("LOAD", 0, kButtonStyle); }
void MBANK::But_LibSave_OpenMe() { But_LibSave->SetMe("SAVE", 0, kButtonStyle); }

void MBANK::PrGrid_Open() {
  PrGrid->setAcceptDrops(true);
  PrGrid->viewport()->setAcceptDrops(true);
  // The number and the category take what their texts need ("G-128", the
  // category of a program without one), the name the rest of the list.
  const QFontMetrics fm(PrGrid->font());
  // The style's focus-frame margin plus one on each side, and 2 more; a margin of 2 gives 2 * 3 +
  // 2 = 8 px.
  const int margins = 2 * (PrGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, PrGrid) + 1) + 2;
  PrGrid->setColumnWidth(0, fm.horizontalAdvance("G-128") + margins);
  PrGrid->setColumnWidth(3, fm.horizontalAdvance("- Not Assigned -") + margins);
  // The name column takes whatever width the number and category leave.
  PrGrid->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  // The key column is hidden but still read by keyAt and Get_ProgramRange.
  PrGrid->setColumnHidden(2, true);
}

void MBANK::LbGrid_Open() {
  LbGrid->setAcceptDrops(true);
  LbGrid->viewport()->setAcceptDrops(true);
  // The number and name columns together take 340 px; the hidden key gets no width.
  const int widths[] = {70, 270, 0};
  for (int i = 0; i < 3; ++i) LbGrid->setColumnWidth(i, widths[i]);
  LbGrid->setColumnHidden(2, true);
}

void MBANK::CatN_Open(CatLabel* label) {
  label->setAcceptDrops(true);
}

void MBANK::LCan_Open() {
  LCan->setAcceptDrops(true);
}

void MBANK::TimerIntr_Action() {
  // The splash covers the canvas at its size when the timer fires.
  IntroPanel->ShowIntro(Canvas->width(), Canvas->height());
}

// --- items that open another window

bool MBANK::_BankPhantomPresetBanks_Action() { return OpenBy(BankWindowHooks.showPhantomBanks); }
bool MBANK::_BankSingleParameterAdjustment_Action() { return OpenBy(BankWindowHooks.showSingleParameterAdjustment); }
bool MBANK::_mnuMS_Action() { return OpenBy(BankWindowHooks.showMidiSetup); }
bool MBANK::_OptionsVPiano_Action() { return OpenBy(BankWindowHooks.showVPiano); }

bool MBANK::_OptionsSpeachEnable_Action() {
  // Toggles speech, then mirrors the resulting state in the menu's check mark.
  Speech_Module::SetSpeech(!Speech_Module::SpeachON);
  Bar->setChecked("OptionsSpeachEnable", Speech_Module::SpeachON);
  return true;
}

bool MBANK::_OptionsXYPad_Action() { return OpenBy(BankWindowHooks.showXYPad); }
bool MBANK::_SoundGeneratorsPresetGeneticsnew_Action() { return OpenBy(BankWindowHooks.showGeneratorGenetics); }
bool MBANK::_SoundGeneratorsPresetMorpher_Action() { return OpenBy(BankWindowHooks.showGeneratorMorpher); }
bool MBANK::_SoundGeneratorsPresetGenetics_Action() { return OpenBy(BankWindowHooks.showOldGenetics); }
bool MBANK::_SoundGeneratorsnanoM_Action() { return OpenBy(BankWindowHooks.showNanoM); }
bool MBANK::_FileAbout_Action() { return OpenBy(BankWindowHooks.showAbout); }
bool MBANK::_HelpRodoDuvedidOSUpdate34_Action() { return OpenBy(BankWindowHooks.showOSUpdate); }
bool MBANK::_mnuPatcgView_Action() { return OpenBy(BankWindowHooks.showPresetListViewer); }

bool MBANK::_mnuUOS_Action() { return OpenBy(BankWindowHooks.showUpdateFromFile); }
