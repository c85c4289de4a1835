/*
 * Builds and runs the window that breeds new presets from two parent banks. Lazy creation through
 * instance() runs the constructor, which lays out every widget in fixed pixel places, and then
 * Event_Open, which fills the parameter grid, the adjustment combo and both parent lists.
 * Selection handlers in the four GeneList views store a row in Model and, while Auto Audition is
 * checked, send that program. The breeding buttons and Change ask Model for children and show them
 * in Kids. The Top Offspring view shows a shared store that any window can grow. The exclusion
 * column and grid write Model's exclude flags.
 */
#include "ui/generator/Gene.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/RandomSource.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/controls/ControlFonts.h"
#include "ui/core/AppBase.h"
#include "ui/core/NoteKeys.h"
#include "ui/core/ProgramDrag.h"
#include "ui/generator/TopOffspringModel.h"
#include "ui/generator/MenuGen.h"
#include "ui/core/Latin1.h"


namespace {

// The single window behind instance(); only instance() creates it, and both release() and the
// destructor set it back to nullptr.
Gene* g_instance = nullptr;

// Row and header heights used to size the two lists that grow with their rows; kListCap is the
// tallest either may get.
constexpr int kRowHeight = 13;
constexpr int kHeaderHeight = 22;
constexpr int kListCap = 282;

// An empty family keeps the application font and changes only its size in pixels.
QFont PixelFont(int px, const QString& family = QString()) {
  QFont f = family.isEmpty() ? QApplication::font() : QFont(family);
  f.setPixelSize(px);
  return f;
}

// Uses Liberation Sans, which keeps Arial's metrics, so the fixed pixel layout fits.
QFont Arial(int px) { return PixelFont(px, "Liberation Sans"); }

// A header whose height is fixed, so the list's rows start at the same place
// whatever the style.
class FixedHeader : public QHeaderView {
 public:
  explicit FixedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  // The width still comes from the base header; only the height is pinned.
  QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), kHeaderHeight}; }
};

// Paints every cell of a list: the background colour, the highlight on the
// selected row with black text, otherwise the column's own text colour. The
// check boxes of the exclusion grid are drawn by the style.
class CellDelegate : public QStyledItemDelegate {
 public:
  // Column 0 and column 1 each get their own text colour; the parameter grid passes a row height
  // of 16 in place of the default 13.
  CellDelegate(QColor background, QColor column0, QColor column1, QObject* parent, int rowHeight = kRowHeight)
      : QStyledItemDelegate(parent), m_bg(background), m_c0(column0), m_c1(column1), m_height(rowHeight) {}

  // The cell background is filled first and the highlight laid over it, so a selected row shows
  // the palette's highlight on every column.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const bool selected = opt.state & QStyle::State_Selected;
    p->save();
    p->fillRect(opt.rect, m_bg);
    if (selected) p->fillRect(opt.rect, opt.palette.brush(QPalette::Active, QPalette::Highlight));
    // A check cell is drawn by the style with the selection flag, text and background removed, so
    // only the box appears over the colours painted above.
    if (opt.features & QStyleOptionViewItem::HasCheckIndicator) {
      QStyleOptionViewItem box(opt);
      box.state &= ~QStyle::State_Selected;
      box.text.clear();
      box.backgroundBrush = Qt::NoBrush;
      const QWidget* w = opt.widget;
      QStyle* style = w ? w->style() : QApplication::style();
      style->drawControl(QStyle::CE_ItemViewItem, &box, p, w);
    } else {
      // Selected rows use black text so they stay readable on the highlight.
      p->setPen(selected ? QColor(Qt::black) : (index.column() == 0 ? m_c0 : m_c1));
      p->setFont(opt.font);
      // The text is inset 3 pixels on the left and 2 on the right, and is not elided.
      p->drawText(opt.rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, opt.text);
    }
    p->restore();
  }

  // Every row gets the delegate's fixed height, whatever the font asks for.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
  }

 private:
  QColor m_bg, m_c0, m_c1;
  int m_height;
};

// Sorts "No." by the number its labels end with, the other columns by text.
class NumberProxy : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  // Comparing "No." as text would put "10" before "2"; NumberOf makes the order follow the number
  // instead.
  bool lessThan(const QModelIndex& l, const QModelIndex& r) const override {
    const QString a = l.data().toString(), b = r.data().toString();
    if (l.column() == 0) return GeneModel::NumberOf(a.toStdString()) < GeneModel::NumberOf(b.toStdString());
    return a < b;
  }
};

// The content area: paints the labels beside the check boxes and takes the
// keys that reach the window.
class GeneCanvas : public QWidget {
 public:
  // Strong focus lets the canvas take keys, which Event_Activate relies on when it gives it focus.
  explicit GeneCanvas(Gene* owner) : QWidget(owner), m_owner(owner) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  // Draws the captions beside the check boxes, which have no text of their own.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(Arial(11));
    p.setPen(Qt::black);
    // The captions run up to the Edit button and to the parameter list.
    ControlFonts::DrawLine(p, QPointF(336, 19), QStringLiteral("Auto Audition"), 430 - 336 - 4);
    // Row r's label sits at y 58 + 17 r, 11 pixels below its box at 47 + 17 r, and runs 92 pixels,
    // up to the parameter grid at x 619.
    const auto& rows = Gene::GroupRows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      ControlFonts::DrawLine(p, QPointF(523, 58 + 17 * r), rows[r].label, 619 - 523 - 4);
  }
  // All keys that reach the canvas go to the window's handler.
  void keyPressEvent(QKeyEvent* e) override { m_owner->Event_KeyDown(e); }

 private:
  Gene* m_owner;
};

// The children of the model as list rows: none before the first run, then
// 128 numbered "001" to "128" with their names.
class KidsModel : public QAbstractTableModel {
 public:
  // Holds a reference, so the GeneModel must outlive this list model; it is the window's own
  // Model.
  KidsModel(const GeneModel& model, QObject* parent) : QAbstractTableModel(parent), m_model(model) {}
  // Shows the children the model now holds.
  void refill() {
    // A full reset, since a new run replaces every child at once.
    beginResetModel();
    // The row count is either 0 or kKids, never a partial count.
    m_rows = m_model.HasKids() ? GeneModel::kKids : 0;
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
  QVariant data(const QModelIndex& index, int role) const override {
    // Row numbers come from the row index, not from the children, so the number column shows even
    // for a missing child, whose name is then left blank.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows) return {};
    if (index.column() == 0) return QString::fromStdString(GeneModel::Number(index.row()));
    const auto& kid = m_model.Kid(index.row());
    return kid ? Latin1(kid->Name) : QString();
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QString("No.") : QString("The Kids");
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
  }

 private:
  const GeneModel& m_model;
  int m_rows = 0;
};

// Cells can be selected and dragged but never edited.
QStandardItem* Cell(const QString& text) {
  auto* item = new QStandardItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
  return item;
}

// The leading whole number of a text as typed (0 when it begins with none).
int64_t LeadingNumber(const QString& text) {
  // Skips leading blanks and takes an optional sign and the digits that follow.
  static const QRegularExpression re(R"(^\s*([-+]?\d+))");
  const auto m = re.match(text);
  if (!m.hasMatch()) return 0;
  bool ok = false;
  const qlonglong v = m.captured(1).toLongLong(&ok);
  // A number too long for a 64-bit value is saturated by its sign; for example
  // "99999999999999999999" gives INT32_MAX and "-99999999999999999999" gives INT32_MIN.
  if (!ok) return m.captured(1).startsWith('-') ? INT32_MIN : INT32_MAX;
  // Otherwise clamped into int range; for example "  -7x" gives -7, and "abc" gives 0 from the
  // check above.
  return std::clamp<qlonglong>(v, INT32_MIN, INT32_MAX);
}

}  // namespace

// --- the lists

GeneList::GeneList(QWidget* parent) : QTreeView(parent) {
  // The fixed-height header makes every list's first row start 22 pixels down.
  setHeader(new FixedHeader(this));
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::Fixed);
  header()->setHighlightSections(false);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFrameShape(QFrame::NoFrame);
  setTextElideMode(Qt::ElideNone);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  setDragEnabled(false);
  setAcceptDrops(false);
}

// Counts in the view's model, which for these lists is the sorting proxy, so rows follow the
// sorted order.
int GeneList::rows() const { return model() ? model()->rowCount() : 0; }

QString GeneList::text(int r, int c) const {
  return model() ? model()->index(r, c).data().toString() : QString();
}

// Reads the number from the selected row's "No." text rather than from the row index, since
// sorting moves the rows; returns -1 when nothing is selected.
int64_t GeneList::selectedNumber() const {
  if (!selectionModel()) return -1;
  const auto sel = selectionModel()->selectedRows();
  if (sel.isEmpty()) return -1;
  return GeneModel::NumberOf(text(sel.first().row(), 0).toStdString());
}

// A linear search over the current sorted order for the row whose label has number n; -1 when none
// matches.
int GeneList::rowOfNumber(int64_t n) const {
  for (int r = 0; r < rows(); ++r) {
    if (GeneModel::NumberOf(text(r, 0).toStdString()) == n) return r;
  }
  return -1;
}

// The view's own drag is replaced: dragText prepares the payload and gives the label, and an empty
// label means no drag starts.
void GeneList::startDrag(Qt::DropActions) {
  const QModelIndex at = currentIndex();
  if (!at.isValid() || !dragText) return;
  // The number, not the row, is handed on, so a sorted view still drags the right program.
  const QString t = dragText(GeneModel::NumberOf(text(at.row(), 0).toStdString()));
  if (!t.isEmpty()) ProgramDrag::Start(this, t);
}

// A drag is accepted only if this list has a dropped callback and the data carries drag text;
// lists without one refuse every drop.
void GeneList::dragEnterEvent(QDragEnterEvent* e) {
  if (dropped && ProgramDrag::DragText(e->mimeData())) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->ignore();
  }
}

void GeneList::dragMoveEvent(QDragMoveEvent* e) {
  if (dropped && ProgramDrag::DragText(e->mimeData())) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->ignore();
  }
}

// The payload is checked again on drop, because a drop can arrive without a matching enter.
void GeneList::dropEvent(QDropEvent* e) {
  const auto t = ProgramDrag::DragText(e->mimeData());
  if (!dropped || !t) {
    e->ignore();
    return;
  }
  e->setDropAction(Qt::CopyAction);
  e->accept();
  dropped(*t);
}

// --- the instance

Gene& Gene::instance() {
  // Event_Open runs right after construction, so the grid and lists are filled before anyone gets
  // the window.
  if (!g_instance) {
    g_instance = new Gene();
    g_instance->Event_Open();
  }
  return *g_instance;
}

bool Gene::exists() { return g_instance != nullptr; }

// Deleting runs the destructor, which already clears the pointer; setting it here covers the case
// where no window exists.
void Gene::release() {
  delete g_instance;
  g_instance = nullptr;
}

// The store is synced and the list refitted before showing, so rows added elsewhere while the
// window was hidden appear at once.
void Gene::ShowMe() {
  Gene& w = instance();
  // Brings the shared Top Offspring store up to date before the list is sized to it.
  TopOffspringModel::instance().sync();
  w.fitTopList();
  w.show();
  w.raise();
  w.activateWindow();
}

void Gene::Show_generator() {
  // The editing views make way for the genetics window: hidden, not closed.
  if (A_____A.EDIT_MW_ON && BankWindowHooks.hideExpertView) BankWindowHooks.hideExpertView();
  // Each view is hidden only when its flag says it is on and the host provided the hook.
  if (A_____A.EDIT_LG_ON && BankWindowHooks.hideClassicView) BankWindowHooks.hideClassicView();
  ShowMe();
}

// Builds only the menu and the widgets; the lists stay empty until Event_Open, which instance()
// calls.
Gene::Gene() {
  setWindowTitle("Preset Genetics");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::CustomizeWindowHint);
  // The menu routes its items to the _..._Action methods of this window.
  Bar = new MenuGen(this);
  setMenuBar(Bar);
  Bar->AddMenuHandlers(this);
  Layout();
}

Gene::~Gene() {
  if (g_instance == this) g_instance = nullptr;
}

// One row per group box in screen order; box is the group index used for EXCL and Model, so screen
// row 0 ("Name") drives group 16.
const std::array<Gene::GroupRow, GeneModel::kGroups>& Gene::GroupRows() {
  static const std::array<GroupRow, GeneModel::kGroups> rows = {{
      {16, "Name"},          {0, "LFO"},           {1, "Mod. Wheel"},    {2, "Pedal / ON"},
      {3, "PGM Shaping"},    {4, "Filters"},       {5, "Filter Env."},   {6, "Volume Env."},
      {14, "Keyboard Mode"}, {15, "Trigger Mode"}, {20, "Osc Switches"}, {7, "Oscillator 1"},
      {8, "Oscilatior 2"},   {9, "Oscilatior 3"},  {10, "Mixer"},        {11, "Glide/Release"},
      {13, "Touch Surface"}, {12, "Pot Map 1"},    {17, "Pot Map 2"},    {18, "Pot Map 3"},
      {19, "Pot Map 4"},     {21, "Prst Pch Amt"},
  }};
  return rows;
}

// Every widget is placed at fixed pixel coordinates on the canvas; the window's size limits below
// keep those places valid.
void Gene::Layout() {
  Canvas = new GeneCanvas(this);
  setCentralWidget(Canvas);
  Canvas->setMinimumSize(kMinWidth, kHeight);
  Canvas->setMaximumSize(kWidth, kHeight);

  // Generation bar
  static const char* methods[] = {"Mix", "Morph", "Mutate", "Random"};
  // Button i breeds with method i, in the order of the captions: 0 Mix, 1 Morph, 2 Mutate, 3
  // Random; x runs 8, 81, 154, 227.
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(methods[i], Canvas);
    b->setGeometry(8 + 73 * i, 5, 69, 18);
    b->setFont(Arial(11));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { GenR_Click(i); });
    GenQ[static_cast<size_t>(i)] = b;
  }
  // Auto Audition starts on, so choosing a program sends it until the user unchecks it.
  AutoA = new QCheckBox(Canvas);
  AutoA->setGeometry(316, 8, 15, 14);
  AutoA->setChecked(true);
  PushButton1 = new QPushButton("Edit", Canvas);
  PushButton1->setGeometry(430, 6, 60, 18);
  PushButton1->setFont(PixelFont(11));
  PushButton1->setDefault(true);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  // The range 0 to 128 matches the number of children one run makes.
  PBar = new QProgressBar(Canvas);
  PBar->setGeometry(527, 13, 203, 7);
  PBar->setRange(0, 128);
  PBar->setValue(0);
  PBar->setTextVisible(false);
  PBar->hide();
  // Clears every exclude mark and group box through ResetC_Click.
  GeneRT = new QPushButton("Reset", Canvas);
  GeneRT->setGeometry(771, 6, 60, 18);
  GeneRT->setFont(Arial(11));
  GeneRT->setAutoDefault(false);
  GeneRT->setToolTip("Reset Exclude Preset Parameters");
  connect(GeneRT, &QPushButton::clicked, this, [this] { ResetC_Click(); });

  // Selection line
  StatA = new QLabel("Selected:", Canvas);
  // The selection labels stay hidden until showSelection decides they may show.
  StatA->setGeometry(46, 27, 61, 18);
  StatA->setFont(PixelFont(11));
  StatA->hide();
  Stat = new QLabel("-", Canvas);
  Stat->setGeometry(109, 27, 170, 20);
  Stat->setFont(PixelFont(11));
  Stat->setStyleSheet("color: #000080;");
  Stat->hide();
  Label1 = new QLabel("Exclude Preset Parameters:", Canvas);
  Label1->setGeometry(527, 29, 179, 13);
  Label1->setFont(PixelFont(12));

  // Parent lists
  static const char* heads[] = {"Mommy", "Daddy"};
  // Both parent lists use the same source model layout behind a NumberProxy and differ only in
  // header and position.
  for (int c = 0; c < 2; ++c) {
    auto* model = new QStandardItemModel(0, 2, this);
    model->setHorizontalHeaderLabels({c == 0 ? "No." : "No", heads[c]});
    auto* proxy = new NumberProxy(this);
    proxy->setSourceModel(model);
    auto* list = new GeneList(Canvas);
    list->setModel(proxy);
    list->setItemDelegate(new CellDelegate(Qt::black, QColor(0xB5, 0x8B, 0x0F), QColor(0x0A, 0xD2, 0xF5), list));
    list->setFont(PixelFont(11));
    // Mommy's list sits 3 pixels lower than Daddy's.
    list->setGeometry(c == 0 ? 8 : 262, c == 0 ? 47 : 44, 230, 174);
    // The column index tells the handler which parent, 0 or 1, was picked.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, c] { PrList_Change(c); });
    m_parents[static_cast<size_t>(c)] = model;
    PrList[static_cast<size_t>(c)] = list;
  }

  // Offspring
  auto* topProxy = new NumberProxy(this);
  // Top Offspring shows the shared store itself, so every window that adds to it updates this
  // view.
  topProxy->setSourceModel(&TopOffspringModel::instance());
  TopList = new GeneList(Canvas);
  TopList->setModel(topProxy);
  TopList->setItemDelegate(
      new CellDelegate(Qt::black, QColor(0x0A, 0xD2, 0xF5), QColor(0xEE, 0xC0, 0x35), TopList));
  TopList->setFont(PixelFont(11));
  // Starts as a bare header; fitTopList grows it with its rows.
  TopList->setGeometry(8, 226, 230, kHeaderHeight);
  TopList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TopList->setDragEnabled(true);
  TopList->setAcceptDrops(true);
  TopList->viewport()->setAcceptDrops(true);
  TopList->setDragDropMode(QAbstractItemView::DragDrop);
  // Top Offspring both gives drags and takes drops, through these two callbacks.
  TopList->dragText = [this](int64_t n) { return topDrag(n); };
  TopList->dropped = [this](const QString& t) { topDropped(t); };
  connect(TopList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TopList_Change(); });

  // The add-to-top button stays hidden until a run has produced children.
  BevelButton2 = new QToolButton(Canvas);
  BevelButton2->setText("<");
  // A tall, narrow button between the two lower lists.
  BevelButton2->setGeometry(241, 243, 18, 263);
  BevelButton2->setFont(PixelFont(12));
  BevelButton2->setFocusPolicy(Qt::NoFocus);
  BevelButton2->setToolTip("Add Selected Kid to Top Offspring");
  BevelButton2->hide();
  connect(BevelButton2, &QToolButton::clicked, this, [this] { BevelButton2_Action(); });

  // The kids model reads Model directly; showKids calls refill after every run.
  m_kids = new KidsModel(Model, this);
  auto* kidProxy = new NumberProxy(this);
  kidProxy->setSourceModel(m_kids);
  Kids = new GeneList(Canvas);
  Kids->setModel(kidProxy);
  Kids->setItemDelegate(new CellDelegate(Qt::black, QColor(0x0A, 0xD2, 0xF5), QColor(0xEE, 0xC0, 0x35), Kids));
  Kids->setFont(PixelFont(11));
  Kids->setGeometry(262, 226, 230, kHeaderHeight);
  Kids->setDragEnabled(true);
  Kids->setDragDropMode(QAbstractItemView::DragOnly);
  Kids->dragText = [this](int64_t n) { return kidDrag(n); };
  connect(Kids->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Kids_Change(); });

  // Same base colour and sorting for all four lists; a sort indicator of -1 keeps model order
  // until a header is clicked.
  for (GeneList* l : {PrList[0], PrList[1], TopList, Kids}) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Base, Qt::black);
    l->setPalette(pal);
    l->header()->setSortIndicator(-1, Qt::AscendingOrder);
    l->setSortingEnabled(true);
  }

  // Exclusion column
  const auto& rows = GroupRows();
  // Each box is stored under its group index, not its screen row, so EXCL[g] and EXCL_Action(g,
  // ...) agree.
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const int g = rows[r].box;
    auto* box = new QCheckBox(Canvas);
    // Box r sits at y 47 + 17 r, level with its painted label.
    box->setGeometry(503, 47 + 17 * r, 15, 14);
    box->setAccessibleName(rows[r].label);
    // toggled fires only on a real change, so setting a box to its present state does nothing.
    connect(box, &QCheckBox::toggled, this, [this, g](bool v) { EXCL_Action(g, v); });
    EXCL[static_cast<size_t>(g)] = box;
  }
  // Three columns: number, exclude check, caption; Event_Open fills the rows.
  m_grid = new QStandardItemModel(0, 3, this);
  m_grid->setHorizontalHeaderLabels({"No.", "E", "Parameter"});
  PPGrid = new QTreeView(Canvas);
  PPGrid->setHeader(new FixedHeader(PPGrid));
  PPGrid->header()->setSectionResizeMode(QHeaderView::Fixed);
  PPGrid->header()->setStretchLastSection(false);
  PPGrid->header()->setSectionsClickable(false);
  PPGrid->setModel(m_grid);
  PPGrid->setRootIsDecorated(false);
  PPGrid->setItemsExpandable(false);
  PPGrid->setUniformRowHeights(true);
  PPGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  PPGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  PPGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PPGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PPGrid->setFont(PixelFont(12));
  // Dark blue cells with white text and 16-pixel rows, unlike the other lists.
  PPGrid->setItemDelegate(new CellDelegate(QColor(0x12, 0x22, 0x3F), Qt::white, Qt::white, PPGrid, 16));
  {
    QPalette pal = PPGrid->palette();
    pal.setColor(QPalette::Base, QColor(0x12, 0x22, 0x3F));
    PPGrid->setPalette(pal);
  }
  // The grid's section widths of 30, 16 and 170 set in Event_Open total 216, inside its width of
  // 221, so no horizontal scroll is needed.
  PPGrid->setGeometry(619, 47, 221, 380);
  // Clicks on the number or caption toggle the row; clicks on the check column are left to the
  // style and come back through itemChanged.
  connect(PPGrid, &QTreeView::clicked, this, [this](const QModelIndex& i) { PPGrid_CellClick(i.row(), i.column()); });
  // Every check state change, whether made by a click or by code, reaches PPGrid_CellAction and
  // updates Model.
  connect(m_grid, &QStandardItemModel::itemChanged, this,
          [this](QStandardItem* item) { PPGrid_CellAction(item->row(), item->column()); });

  // Adjustment panel
  StaticText1 = new QLabel("Single Parameter Adjustment:", Canvas);
  StaticText1->setGeometry(528, 432, 180, 20);
  StaticText1->setFont(PixelFont(12));
  AdjBox = new QComboBox(Canvas);
  AdjBox->setGeometry(507, 458, 182, 20);
  AdjBox->setFont(PixelFont(12));
  // Shows 24 items at a time of the parameters and the 24 name characters that follow them.
  AdjBox->setMaxVisibleItems(24);
  connect(AdjBox, &QComboBox::currentIndexChanged, this, [this] { AdjBox_Change(); });
  AdjField = new QLineEdit(Canvas);
  AdjField->setGeometry(711, 458, 124, 22);
  AdjField->setFont(PixelFont(12));
  AdjField->setToolTip("Parameter Value");
  connect(AdjField, &QLineEdit::textEdited, this, [this](const QString& t) { AdjField_Edited(t); });
  connect(AdjField, &QLineEdit::editingFinished, this, [this] { AdjField_Done(); });
  // The slider's range is set per parameter by AdjBox_Change; 0 to 100 is only its start.
  AdjSlid = new QScrollBar(Qt::Horizontal, Canvas);
  AdjSlid->setGeometry(507, 490, 182, 16);
  AdjSlid->setRange(0, 100);
  AdjSlid->setSingleStep(1);
  // Page step 1 makes a click on the track move one value, like the arrows.
  AdjSlid->setPageStep(1);
  AdjSlid->setTracking(true);
  AdjSlid->setFocusPolicy(Qt::StrongFocus);
  // Each move rewrites the field unless typing is in progress, as guarded in ChangeOnePar.
  connect(AdjSlid, &QScrollBar::valueChanged, this, [this] { AdjSlid_ValueChanged(); });
  PushButton2 = new QPushButton("Change", Canvas);
  PushButton2->setGeometry(711, 486, 69, 18);
  PushButton2->setFont(Arial(11));
  PushButton2->setAutoDefault(false);
  PushButton2->setToolTip("Change selected parameter in Mommy's Bank");
  connect(PushButton2, &QPushButton::clicked, this, [this] { Adjust_Click(); });

  // Status line
  Stat2 = new QLabel("-", Canvas);
  Stat2->setGeometry(13, 509, 320, 13);
  Stat2->setFont(PixelFont(10));
  Stat2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  Stat2->setStyleSheet("color: #0000FF;");

  // The height is fixed at the canvas height plus the menu bar; only the width may vary between
  // kMinWidth and kWidth.
  const int bar = menuBar()->sizeHint().height();
  setMinimumSize(kMinWidth, kHeight + bar);
  setMaximumSize(kWidth, kHeight + bar);
  resize(kWidth, kHeight + bar);
}

void Gene::Event_Open() {
  // Marks the genetics window as open for the rest of the program.
  Module_New_Module::Win_GENE = true;

  // One grid row per parameter, numbered from 0.
  m_grid->setRowCount(GeneModel::kGridRows);
  // Blocked so that filling the combo does not run AdjBox_Change for every added item; it runs
  // once below.
  AdjBox->blockSignals(true);
  for (int p = 0; p < GeneModel::kGridRows; ++p) {
    // Zero-padded to three digits; for example parameter 7 becomes "007".
    const QString no = QString::number(p).rightJustified(3, '0');
    const char* caption = Module_New_Module::ParamDefinition(p).Caption;
    const QString text = caption ? QString::fromLatin1(caption) : QString();
    auto* e = new QStandardItem();
    e->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    e->setCheckState(Qt::Unchecked);
    m_grid->setItem(p, 0, Cell(no));
    m_grid->setItem(p, 1, e);
    m_grid->setItem(p, 2, Cell(text));
    AdjBox->addItem(no + " " + text);
  }
  // Name characters follow the last parameter, so their combo index starts at kGridRows;
  // kFirstNameItem marks that start for the adjustment methods.
  for (int n = 1; n <= 24; ++n) AdjBox->addItem(QString("Name Character %1").arg(n));
  AdjBox->setCurrentIndex(0);
  AdjBox->blockSignals(false);
  // Widths are set after the rows exist; the header ignores resizes on sections it does not have
  // yet.
  PPGrid->header()->resizeSection(0, 30);
  PPGrid->header()->resizeSection(1, 16);
  PPGrid->header()->resizeSection(2, 170);
  // Sets the slider range and field text for item 0, since the blocked signals did not.
  AdjBox_Change();

  // 45 plus 170 pixels fits each list's 230-pixel width.
  for (GeneList* l : {PrList[0], PrList[1], TopList, Kids}) {
    l->header()->resizeSection(0, 45);
    l->header()->resizeSection(1, 170);
  }
  // Both parents start on bank 0.
  RefreshBankM(0);
  RefreshBankD(0);
  // Every add to the store, by any list, grows this list.
  TopOffspringModel::instance().sync();
  // Refits whenever rows are added to the store, by this window or any other.
  connect(&TopOffspringModel::instance(), &QAbstractItemModel::rowsInserted, this, [this] { fitTopList(); });
  fitTopList();
}

// --- parents

void Gene::RefreshBankM(int64_t bank) {
  // The bank is stored in Model before the rows are rebuilt, so breeding and refreshes use the
  // same bank.
  Model.GemBankM = bank;
  // Selection is cleared first so no stale row is auditioned while the rows change.
  PrList[0]->clearSelection();
  QStandardItemModel* m = m_parents[0];
  // Dropping all rows and re-adding 128 replaces every cell, leaving nothing from the previous
  // bank.
  m->setRowCount(0);
  m->setRowCount(128);
  for (int i = 0; i < 128; ++i) {
    // The slot lookup is clamped to banks 0 to 6; an empty slot shows a blank name.
    const auto& p = Rodo_Banks::Slot(std::clamp<int64_t>(bank, 0, 6), i);
    m->setItem(i, 0, Cell(QString::fromStdString(GeneModel::ParentLabel(bank, i))));
    m->setItem(i, 1, Cell(p ? Latin1(p->Name) : QString()));
  }
}

// The same rebuild as RefreshBankM for Daddy's list, storing into GemBankD.
void Gene::RefreshBankD(int64_t bank) {
  Model.GemBankD = bank;
  PrList[1]->clearSelection();
  QStandardItemModel* m = m_parents[1];
  m->setRowCount(0);
  m->setRowCount(128);
  for (int i = 0; i < 128; ++i) {
    const auto& p = Rodo_Banks::Slot(std::clamp<int64_t>(bank, 0, 6), i);
    m->setItem(i, 0, Cell(QString::fromStdString(GeneModel::ParentLabel(bank, i))));
    m->setItem(i, 1, Cell(p ? Latin1(p->Name) : QString()));
  }
}

// The name is always stored, but shown only while Auto Audition is checked.
void Gene::showSelection(const QString& name) {
  Stat->setText(name);
  // Follows the check box each time, so unchecking it hides the line at the next selection.
  const bool on = AutoA->isChecked();
  StatA->setVisible(on);
  Stat->setVisible(on);
}

// c is 0 for Mommy and 1 for Daddy, as bound in Layout.
void Gene::PrList_Change(int c) {
  // While GONOT is set, selection changes come from refreshes, not the user, and are ignored.
  if (A_____A.GONOT) return;
  GeneList* list = PrList[static_cast<size_t>(c)];
  const int64_t n = list->selectedNumber();
  // Ignores an empty selection (-1) and any number outside the 128 slots.
  if (n < 1 || n > 128) return;
  // Stores the zero-based slot; number 1 becomes row 0.
  Model.PRrow[static_cast<size_t>(c)] = n - 1;
  if (AutoA->isChecked()) {
    if (const auto p = Model.Parent(c)) p->SendEdit();
  }
  // The view row is looked up by number again, since sorting may put it anywhere.
  showSelection(list->text(list->rowOfNumber(n), 1));
}

// --- breeding

void Gene::GenR_Click(int method) {
  // NoData means the parent banks hold nothing to breed from; the message tells the user to
  // receive a bank first.
  if (Model.Breed(method, RandomSource::instance()) == GeneModel::Result::NoData) {
    UserDialogs::current().tell("No Data, Receive the bank first!");
    return;
  }
  showKids();
}

// Called after every successful run or adjustment; clears the selection so the old pick does not
// carry over to new children.
void Gene::showKids() {
  Kids->clearSelection();
  PBar->show();
  // The bar is set to its near-full value and hidden again within this call.
  PBar->setValue(GeneModel::kKids - 1);
  // m_kids was made as a KidsModel in Layout, so the cast is to its real type.
  static_cast<KidsModel*>(m_kids)->refill();
  PBar->hide();
  BevelButton2->show();
  // The children list jumps straight to the cap height, since a run always fills kKids rows.
  Kids->resize(Kids->width(), kListCap);
  Kids->setFocus();
}

// --- the children

void Gene::Kids_Change() {
  // Same GONOT guard as the parent lists.
  if (A_____A.GONOT) return;
  const int64_t n = Kids->selectedNumber();
  if (n < 1 || n > GeneModel::kKids) return;
  // Stored before the program is checked, so the add-to-top button uses the last row picked even
  // when it was not OK.
  Model.KDRow = n - 1;
  const auto& kid = Model.Kid(Model.KDRow);
  // Missing or not-OK children are neither sent nor named in the selection line.
  if (!kid || !kid->OK()) return;
  if (AutoA->isChecked()) kid->SendEdit();
  showSelection(Kids->text(Kids->rowOfNumber(n), 1));
}

// number is the one-based label number; the child index is one less.
QString Gene::kidDrag(int64_t number) {
  const auto& kid = Model.Kid(number - 1);
  if (!kid) return {};
  // Resets the drag count before DragProgram fills it for this drag.
  A_____A.Drag_Prg_COUNT = 0;
  // "The Kid" is one of the labels topDropped accepts, so a child can be dropped into Top
  // Offspring.
  return A_____A.DragProgram(kid) ? QString("The Kid") : QString();
}

// Closes the small panel first, then opens whichever full editor the Edit_Clasic setting chooses,
// if the host provided it.
void Gene::PushButton1_Action() {
  if (A_____A.EDIT_SM_ON && BankWindowHooks.closeSmallPanel) BankWindowHooks.closeSmallPanel();
  // Picks the hook by the setting, then calls it only if set.
  const auto& show = A_____A.Edit_Clasic ? BankWindowHooks.showClassicView : BankWindowHooks.showExpertView;
  if (show) show();
}

// Works only after a run; the bank is Mommy's, shown to the user as a letter, bank 2 as "C".
bool Gene::_FileReplaceDuvedidBankwithKids_Action() {
  if (!Model.HasKids()) return false;
  const int64_t bank = Model.GemBankM;
  Plv_Initial_Module::MqBOX("Send Modified Preset Bank " + std::string(1, static_cast<char>('A' + bank)) +
                            " to Duvedid?");
  // The box leaves its answer in OKselect; 1 and 2 both replace the bank, any other answer
  // cancels.
  const int64_t answer = A_____A.OKselect;
  if (answer != 1 && answer != 2) return false;
  Model.ReplaceBank(bank);
  Files_Hooks::BankDisplayAll();
  RefreshBankM(Model.GemBankM);
  RefreshBankD(Model.GemBankD);
  // Only answer 1 also sends the bank out with TRANSMITBANK.
  if (answer == 1) Rodo_Functions_Module::TRANSMITBANK(0, bank);
  // Returns false like every other menu handler in this window.
  return false;
}

// Closing from the menu only hides the window, as closeEvent does.
bool Gene::_FileClose_Action() {
  hide();
  return false;
}

// --- Top Offspring

void Gene::fitTopList() {
  // Height grows row by row until the cap; a MacX layout uses an 18-pixel header and 15-pixel
  // rows.
  const int n = TopList->rows();
  // For example 19 rows give 22 + 13 × 19 = 269, under the cap; 20 rows give 282, which reaches
  // it; with MacX, 17 rows give 273 and 18 give 288.
  const int h = ZZZZA.MacX ? 18 + 15 * n : kHeaderHeight + kRowHeight * n;
  // At or above the cap the height stops and the scroll bar shows; below it the bar is hidden
  // because every row fits.
  if (h >= kListCap) {
    TopList->resize(TopList->width(), kListCap);
    TopList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  } else {
    TopList->resize(TopList->width(), h);
    TopList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

// Appending inserts rows, which fires the rowsInserted connection made in Event_Open and refits
// the list.
void Gene::AddToTopOf(const std::shared_ptr<Rodo_Program>& program) {
  TopOffspringModel::instance().append(program);  // the list grows with the new row
}

void Gene::BevelButton2_Action() {
  // KDRow below 0 means no child has been picked since the window opened.
  if (Model.KDRow < 0) return;
  const auto& kid = Model.Kid(Model.KDRow);
  if (kid && kid->OK()) AddToTopOf(kid);
}

// Same guard as the other lists; the store entry is found by the row's number, not its view row.
void Gene::TopList_Change() {
  if (A_____A.GONOT) return;
  const int64_t n = TopList->selectedNumber();
  if (n < 1) return;
  // The label number is one-based and the store index zero-based.
  Model.TOrow = n - 1;
  const auto p = TopOffspringModel::instance().entry(static_cast<int>(Model.TOrow));
  if (!p || !p->OK()) return;
  if (AutoA->isChecked()) p->SendEdit();
  showSelection(TopList->text(TopList->rowOfNumber(n), 1));
}

// "Top Offspring" is not a label topDropped accepts, so dropping a Top Offspring row back onto
// this list adds nothing.
QString Gene::topDrag(int64_t number) {
  const auto p = TopOffspringModel::instance().entry(static_cast<int>(number - 1));
  if (!p) return {};
  A_____A.Drag_Prg_COUNT = 0;
  return A_____A.DragProgram(p) ? QString("Top Offspring") : QString();
}

// The drop payload only names the source; the programs themselves come from A_____A.Drag_Prg,
// which the drag filled.
void Gene::topDropped(const QString& text) {
  // Nothing is added when the first drag slot is empty.
  if (!A_____A.Drag_Prg[0]) return;
  // Only drags from a bank preset, a child or the library panel are copied in; any other label
  // just resets the count.
  if (text == "Bank Preset" || text == "The Kid" || text == "Lib Panel") {
    // The count is clamped into 0 and the slot array's size, so the loop never reads past
    // Drag_Prg.
    const int64_t n = std::clamp<int64_t>(A_____A.Drag_Prg_COUNT, 0, static_cast<int64_t>(A_____A.Drag_Prg.size()));
    auto& top = TopOffspringModel::instance();
    for (int64_t i = 0; i < n; ++i) {
      // Stops once the store holds as many entries as TopKids has room for; the remaining programs
      // are dropped.
      if (A_____A.TopKidsCount >= static_cast<int64_t>(A_____A.TopKids.size())) break;
      top.append(A_____A.Drag_Prg[static_cast<size_t>(i)]);
    }
  }
  // The count is reset for every drop, accepted or not, so the next drag starts at zero.
  A_____A.Drag_Prg_COUNT = 0;
}

// With an empty store the user is told there is nothing to save, and no file dialog opens.
void Gene::mnuST_Click() {
  if (A_____A.TopKidsCount <= 0) {
    UserDialogs::current().tell("Nothing to save!");
    return;
  }
  Plv_FileM_Module::Save_File_As(16, "");
}

// Clearing the store empties this list and every other view of it.
void Gene::mnuCT_Click() { TopOffspringModel::instance().clear(); }

void Gene::mnuPasteLib_Click() { ZZZZA.CopyFromTopToLib(); }

// These menu wrappers run the click handlers and, like every handler here, return false.
bool Gene::_mnuST_Action() {
  mnuST_Click();
  return false;
}
bool Gene::_mnuPasteLib_Action() {
  mnuPasteLib_Click();
  return false;
}
bool Gene::_mnuCT_Action() {
  mnuCT_Click();
  return false;
}
bool Gene::_FileRefreshParentBanks_Action() {
  RefreshBankM(Model.GemBankM);
  RefreshBankD(Model.GemBankD);
  return false;
}
// clang-format off
bool Gene::_MommyBankA_Action() { RefreshBankM(0); return false; }
// Each bank item loads one bank, 0 for A through 6 for G, into Mommy's or Daddy's list.
bool Gene::_MommyBankB_Action() { RefreshBankM(1); return false; }
bool Gene::_MommyBankC_Action() { RefreshBankM(2); return false; }
bool Gene::_MommyBankD_Action() { RefreshBankM(3); return false; }
bool Gene::_MommyBankE_Action() { RefreshBankM(4); return false; }
bool Gene::_MommyBankF_Action() { RefreshBankM(5); return false; }
bool Gene::_MommyBankG_Action() { RefreshBankM(6); return false; }
bool Gene::_DaddyBankA_Action() { RefreshBankD(0); return false; }
bool Gene::_DaddyBankB_Action() { RefreshBankD(1); return false; }
bool Gene::_DaddyBankC_Action() { RefreshBankD(2); return false; }
bool Gene::_DaddyBankD_Action() { RefreshBankD(3); return false; }
bool Gene::_DaddyBankE_Action() { RefreshBankD(4); return false; }
bool Gene::_DaddyBankF_Action() { RefreshBankD(5); return false; }
bool Gene::_DaddyBankG_Action() { RefreshBankD(6); return false; }
// clang-format on

// --- exclusion

bool Gene::rowChecked(int r) const {
  // A missing item counts as unchecked.
  QStandardItem* e = m_grid->item(r, 1);
  return e && e->checkState() == Qt::Checked;
}

// The group's state goes to Model first; the row checks below then update each member's flag
// through itemChanged.
void Gene::EXCL_Action(int g, bool v) {
  Model.SetGroup(g, v);
  // Each toggle, on or off, also puts the group's member listing on the clipboard, one member per
  // line.
  QGuiApplication::clipboard()->setText(QString::fromLatin1(GeneModel::GroupListing(g, "\n")));
  // Members outside the grid's range have no row and are skipped.
  for (int p : GeneModel::GroupMembers(g)) {
    if (p >= GeneModel::kGridRows) continue;
    // Setting a row that is already in that state emits no itemChanged, so its flag stays as it
    // was.
    m_grid->item(p, 1)->setCheckState(v ? Qt::Checked : Qt::Unchecked);
  }
}

// The check column is skipped because the style toggles it itself and PPGrid_CellAction records
// that; acting here too would toggle it back.
void Gene::PPGrid_CellClick(int row, int column) {
  if (row < 0 || row >= GeneModel::kGridRows || column == 1) return;
  // The row's flag is flipped from Model, not from the check state.
  const bool v = !Model.ExcFPar[static_cast<size_t>(row)];
  Model.ExcFPar[static_cast<size_t>(row)] = v;
  // This also emits itemChanged, so PPGrid_CellAction writes the same value again.
  m_grid->item(row, 1)->setCheckState(v ? Qt::Checked : Qt::Unchecked);
}

void Gene::PPGrid_CellAction(int row, int column) {
  if (row < 0 || row >= GeneModel::kGridRows || column != 1) return;
  // Keeps Model in step with whatever check state the row now shows.
  Model.ExcFPar[static_cast<size_t>(row)] = rowChecked(row);
}

// Model is cleared first; the unchecks below then re-clear each row's flag through itemChanged.
void Gene::ResetC_Click() {
  Model.ClearRows();
  // Every row is unchecked, including rows set one by one, not only those of checked groups.
  for (int r = 0; r < GeneModel::kGridRows; ++r) m_grid->item(r, 1)->setCheckState(Qt::Unchecked);
  // Each box that was checked emits toggled, running EXCL_Action(g, false), which also puts that
  // group's listing on the clipboard.
  for (int g = 0; g < GeneModel::kGroups; ++g) EXCL[static_cast<size_t>(g)]->setChecked(false);
}

// --- adjustment

void Gene::AdjBox_Change() {
  // -1 means the combo is empty, and then nothing is set.
  const int item = AdjBox->currentIndex();
  if (item < 0) return;
  // The range depends on the item and on the bit resolution, so the same parameter can span
  // different values.
  const GeneModel::Range r = GeneModel::AdjRange(item, A_____A.BITRES);
  // A hidden range leaves the slider out of view; the field then shows the text for the slider's
  // minimum.
  if (r.visible) {
    AdjSlid->setRange(static_cast<int>(r.min), static_cast<int>(r.max));
    AdjSlid->show();
  } else {
    AdjField->clear();
    AdjSlid->hide();
  }
  // Moving to the minimum fires valueChanged only if the value changes, so the call below makes
  // sure the field is written.
  AdjSlid->setValue(AdjSlid->minimum());
  ChangeOnePar(AdjSlid->minimum());
}

void Gene::ChangeOnePar(int64_t position) {
  // Set while the user types, so moving the slider from typed text does not overwrite what they
  // typed.
  if (m_keepField) return;
  AdjField->setText(QString::fromLatin1(GeneModel::AdjText(AdjBox->currentIndex(), position, A_____A.BITRES)));
}

// Every slider move, by hand or by setValue, passes through here.
void Gene::AdjSlid_ValueChanged() { ChangeOnePar(AdjSlid->value()); }

void Gene::AdjField_Edited(const QString& text) {
  if (AdjBox->currentIndex() >= GeneModel::kFirstNameItem) return;  // a name character keeps what is typed
  // The guard stays on only while setValue runs, blocking ChangeOnePar for that one call.
  m_keepField = true;
  // The slider clamps the number into its range; for example "42abc" sets 42, and "500" on a 0 to
  // 127 range sets 127.
  AdjSlid->setValue(static_cast<int>(LeadingNumber(text)));
  m_keepField = false;
}

void Gene::AdjField_Done() {
  if (AdjBox->currentIndex() >= GeneModel::kFirstNameItem) return;
  // On Enter or focus loss the field is rewritten with the text for the value the slider kept.
  ChangeOnePar(AdjSlid->value());
}

// Sends one value to Mommy's current preset; a name character item also passes the code of the
// field's first character.
void Gene::Adjust_Click() {
  const int item = AdjBox->currentIndex();
  std::optional<int64_t> code;
  const QString t = AdjField->text();
  // Only a first character with a code of 255 or lower is converted; otherwise no code is given.
  if (item >= GeneModel::kFirstNameItem && !t.isEmpty() && t[0].unicode() <= 255) {
    code = GeneModel::NameCode(std::string(1, static_cast<char>(t[0].unicode())));
  }
  // NoData means no preset is there to change; otherwise the result is shown as new children.
  if (Model.Adjust(item, AdjSlid->value(), code, A_____A.BITRES) == GeneModel::Result::NoData) {
    UserDialogs::current().tell("No Data, Dump the Preset first!");
    return;
  }
  showKids();
}

// --- window events

void Gene::Event_KeyDown(QKeyEvent* e) {
  // Return and Enter click Edit, except in the adjustment field, where they only finish the edit.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (focusWidget() != AdjField) PushButton1->click();
    return;
  }
  // Every other key plays as a note key, then the status line shows the resulting status text.
  NoteKeys::keyPress(e);
  Stat2->setText(Latin1(A_____A.StatusStr));
}

// Runs on every activation, giving keys to the canvas and closing the small panel if it is open.
void Gene::Event_Activate() {
  Canvas->setFocus();
  if (A_____A.EDIT_SM_ON && BankWindowHooks.closeSmallPanel) BankWindowHooks.closeSmallPanel();
}

// Activation is caught here and then passed on unchanged to the base class.
bool Gene::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Event_Activate();
  return QMainWindow::event(e);
}

// Outside of quitting the app, closing only hides the window, so its lists, marks and children
// stay for the next ShowMe.
void Gene::closeEvent(QCloseEvent* e) {
  // No AppBase instance counts as not quitting.
  const bool quitting = AppBase::instance() && AppBase::instance()->isQuitting();
  if (quitting) {
    e->accept();
    return;
  }
  // Ignoring the event keeps the window alive after it is hidden.
  hide();
  e->ignore();
}
