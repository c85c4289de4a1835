/*
 * Shows the generator's panel for excluding parameters. It holds a three-column list of every
 * parameter with its exclude mark, 22 group boxes, a row scroll bar and a reset button, all kept
 * in step with a GeneratParClass created on first show. Marks and boxes write into that object
 * through set_ParFilter and set_ButFilter, and user changes emit Changed. Marks set by code block
 * the list's signals, so they never come back as user edits. LoadPref works the other way: it
 * copies the object's state into the marks and boxes.
 */
#include "ui/generator/GenFilters_cont.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/generator/GenConstModule.h"
#include "ui/controls/ControlFonts.h"
#include "ui/generator/GenControls.h"
#include "ui/resources/Pictures.h"

namespace {

// Both the row height and the divisor that counts how many rows are visible.
constexpr int kRowHeight = 18;

// Dark cells, white text, black text on the selected row over the highlight,
// thin vertical lines between the columns, a drawn box for the exclude mark.
class FilterCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Paints the dark base, the highlight over it and a line on the cell's right edge. Column 1 gets
  // a 10 × 10 box centred in the cell, with a two-stroke tick when the item is Checked. Other
  // columns draw their text inset 3 pixels on the left and 2 on the right.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, QColor(0x21333D));
    if (selected) p->fillRect(r, QColor(0xB8CCD8));
    p->setPen(QColor(0x55656F));
    p->drawLine(r.topRight(), r.bottomRight());
    if (index.column() == 1) {
      const QRect box(r.center().x() - 5, r.center().y() - 5, 10, 10);
      p->setPen(selected ? Qt::black : QColor(0xC0C8CC));
      p->drawRect(box);
      if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
        p->setPen(QPen(QColor(selected ? 0x000000 : 0xFFB030), 2));
        p->drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
        p->drawLine(box.center().x(), box.bottom() - 2, box.right() - 1, box.top() + 2);
      }
    } else {
      p->setPen(selected ? Qt::black : Qt::white);
      p->setFont(option.font);
      p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
    }
    p->restore();
  }
  // The panel handles every click itself.
  bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override {
    // Returning false keeps the default check toggling out; PPGrid_CellClick toggles the mark
    // itself.
    return false;
  }
};

}  // namespace

// A null LED image draws nothing.
void GenFilterBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The lamps are 14 pixels; the boxes are 12.
  if (const QImage* led = Value ? _x_LED_Ch1::LED_Ch1() : _x_LED_Ch0::LED_Ch0())
    p.drawImage(QRect(0, 0, 12, 12), *led);
}

GenFilters_cont::GenFilters_cont(QWidget* parent) : QWidget(parent) {
  resize(385, 555);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);

  m_grid = new QTableWidget(this);
  m_grid->setObjectName("PPGrid");
  m_grid->setGeometry(160, 45, 194, 288);
  m_grid->setColumnCount(3);
  m_grid->setColumnWidth(0, 30);
  m_grid->setColumnWidth(1, 18);
  m_grid->setColumnWidth(2, 170);
  m_grid->horizontalHeader()->hide();
  m_grid->verticalHeader()->hide();
  m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Per-item scrolling makes the list's scroll-bar value a row number, which is what m_ls sends
  // and receives.
  m_grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  m_grid->setShowGrid(false);
  m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setFocusPolicy(Qt::NoFocus);
  m_grid->setItemDelegate(new FilterCellDelegate(m_grid));
  QFont listFont = QApplication::font();  // the system font, 12 pixels
  listFont.setPixelSize(12);
  m_grid->setFont(listFont);
  QPalette pal = m_grid->palette();
  pal.setColor(QPalette::Base, QColor(0x21333D));
  m_grid->setPalette(pal);
  m_grid->setStyleSheet("QTableWidget { border: 1px solid #0E171C; background: #21333D; }");

  m_ls = GenControls::makeScroll(this);
  m_ls->setObjectName("LS");
  m_ls->setGeometry(358, 45, 16, 100);

  m_reset = GenControls::makeButton(this);
  m_reset->setObjectName("ResetBut");
  m_reset->setGeometry(29, 457, 80, 15);

  // Box 0, box 100, then boxes 1-20: their tab order.
  for (int index : {0, 100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
    GenCheck* box = new GenFilterBox(this);
    box->setObjectName("EXCLF");
    // Box i sits at y 45 + 17i: box 0 at 45 and box 20 at 385. Box 100 sits below them at 418.
    box->setGeometry(2, index == 100 ? 418 : 45 + 17 * index, 146, 13);
    // Until Event_Open runs, box 100 has group 100 and every other box has group 1.
    box->GroupType = index == 100 ? 100 : 1;
    connect(box, &GenCheck::Clicked, this, [this, index] { EXCLF_Clicked(index); });
    // Each box shrinks to 12 pixels high when it opens, matching the 12-pixel LED.
    connect(box, &GenCheck::OpenMe, box, [box] { box->resize(box->width(), 12); });
    // m_boxes keeps the tab order, and EXCLF searches it by box index.
    m_boxes.emplace_back(index, box);
  }

  connect(m_grid, &QTableWidget::itemChanged, this, &GenFilters_cont::PPGrid_CellAction);
  connect(m_grid, &QTableWidget::cellClicked, this, &GenFilters_cont::PPGrid_CellClick);
  // The bar follows the list when the wheel scrolls it.
  connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { m_ls->SetPosition(v); });
  // The bar scrolls the list by rows.
  connect(m_ls, &GenScroll::Changed, this, [this] { scrollListTo(m_ls->Value); });
  connect(m_reset, &GenButton::Changed, this, &GenFilters_cont::ResetBut_Changed);
  // Styled as it opens, so its first face shows the caption.
  connect(m_reset, &GenButton::OpenMe, this, [this] { m_reset->SetMe("Reset All", 9999, 203); });
}

GenFilters_cont::~GenFilters_cont() = default;

GenCheck* GenFilters_cont::EXCLF(int index) const {
  // Linear search; an unknown index returns nullptr.
  for (const auto& [i, box] : m_boxes)
    if (i == index) return box;
  return nullptr;
}

void GenFilters_cont::showEvent(QShowEvent* e) {
  // Event_Open runs before the base class shows the widget.
  Event_Open();
  QWidget::showEvent(e);
}

void GenFilters_cont::Event_Open() {
  // Only the first show initialises; later shows keep the object and the list as they are.
  if (m_opened) return;
  m_opened = true;
  // Before this line every handler returns early, because GEN_OBJ is null.
  GEN_OBJ = std::make_unique<GeneratParClass>();
  for (auto& [index, box] : m_boxes)
    if (index <= 20) box->GroupType = index;
  {
    // The rows are cleared without emitting itemChanged.
    QSignalBlocker block(m_grid);
    m_grid->setRowCount(0);
  }
  SetParGrid();
  emit OpenMe();
  sizeScrollToList();
}

void GenFilters_cont::sizeScrollToList() {
  const int64_t last = m_grid->rowCount() - 1;
  // The list's height is 288, so 288 / 18 = 16 rows are visible. With 101 rows, last is 100: the
  // bar shows and Max = 100 - 16 + 2 = 86. With 10 rows, last is 9 < 16, so the bar hides.
  const int64_t rows = m_grid->height() / kRowHeight;
  m_ls->setVisible(last >= rows);
  m_ls->Max = last - rows + 2;
  m_ls->resize(m_ls->width(), m_grid->height());
  m_ls->update();
}

void GenFilters_cont::scrollListTo(int64_t row) {
  sizeScrollToList();
  QScrollBar* bar = m_grid->verticalScrollBar();
  // If the Qt bar's range has not yet grown to the row, the layout runs first so that setValue is
  // not clamped.
  if (bar->maximum() < row) m_grid->doItemsLayout();
  bar->setValue(static_cast<int>(row));
}

void GenFilters_cont::SetParGrid() {
  QSignalBlocker block(m_grid);
  // Rows run from 0 to GenPar_Count inclusive.
  const int rows = static_cast<int>(GEN_OBJ->GenPar_Count) + 1;
  m_grid->setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    // The number is three digits with zero padding: row 7 shows "007".
    auto* number = new QTableWidgetItem(QString("%1").arg(r, 3, 10, QChar('0')));
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto* mark = new QTableWidgetItem();
    // Only the mark cell can be checked; number and name are plain.
    mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    mark->setCheckState(Qt::Unchecked);
    auto* name = new QTableWidgetItem(QString::fromStdString(GEN_OBJ->GenPar_Desc[static_cast<size_t>(r)]));
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m_grid->setItem(r, 0, number);
    m_grid->setItem(r, 1, mark);
    m_grid->setItem(r, 2, name);
  }
  GEN_OBJ->set_LayerFilter(0, true);
  GEN_OBJ->set_LayerFilter(1, true);
}

bool GenFilters_cont::Mark(int row) const {
  const QTableWidgetItem* item = m_grid->item(row, 1);
  // A missing item reads as unmarked.
  return item && item->checkState() == Qt::Checked;
}

void GenFilters_cont::setMark(int row, bool on) {
  if (QTableWidgetItem* item = m_grid->item(row, 1)) {
    // Blocking keeps PPGrid_CellAction from writing the filter again and emitting Changed.
    QSignalBlocker block(m_grid);
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
}

void GenFilters_cont::PPGrid_CellAction(QTableWidgetItem* item) {
  if (!item || !GEN_OBJ) return;
  const int row = item->row();
  // Changes are ignored while A_____A.GONOT is set, and so are changes outside the mark column.
  if (row < 0 || A_____A.GONOT || item->column() != 1) return;
  GEN_OBJ->set_ParFilter(row, item->checkState() == Qt::Checked);
  emit Changed();
}

void GenFilters_cont::PPGrid_CellClick(int row, int column) {
  if (row < 0 || !GEN_OBJ) return;
  if (column == 1) {
    // A click on the mark toggles it; the change is reported like the user's.
    if (QTableWidgetItem* item = m_grid->item(row, 1))
      item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return;
  }
  // A click elsewhere in the row flips the state stored in GEN_OBJ, sets the mark quietly and
  // emits Changed once.
  const bool excluded = !GEN_OBJ->Excluded(row);
  GEN_OBJ->set_ParFilter(row, excluded);
  setMark(row, excluded);
  emit Changed();
}

void GenFilters_cont::PPGrid_Click() {
  if (!GEN_OBJ) return;
  const int row = m_grid->currentRow();
  if (row < 0 || m_grid->selectedItems().isEmpty()) return;
  // Unlike a cell click, this flips only the filter; the mark is not updated and Changed is not
  // emitted.
  GEN_OBJ->set_ParFilter(row, !GEN_OBJ->Excluded(row));
}

void GenFilters_cont::EXCLF_Clicked(int index) {
  GenCheck* box = EXCLF(index);
  if (!box || !GEN_OBJ) return;
  // The box's group and its value at the moment of the click are used.
  ExcludeParameters(index, box->GroupType, box->Value);
  emit Changed();
}

void GenFilters_cont::ExcludeParameters(int boxIndex, int64_t group, bool flag) {
  // Every parameter in the group gets flag. Clearing a box therefore also clears exclusions set
  // one by one in that group. Box 100 covers the parameters of group 100.
  GEN_OBJ->set_ButFilter(boxIndex, flag);
  for (int64_t r = 0; r <= GEN_OBJ->GenPar_Count; ++r) {
    if (GEN_OBJ->GenPar_Group[static_cast<size_t>(r)] != group) continue;
    GEN_OBJ->set_ParFilter(r, flag);
    setMark(static_cast<int>(r), flag);
  }
}

void GenFilters_cont::ResetBut_Changed() {
  if (!GEN_OBJ) return;
  // Clears every row the list holds, each mark quietly.
  for (int r = 0; r < m_grid->rowCount(); ++r) {
    GEN_OBJ->set_ParFilter(r, false);
    setMark(r, false);
  }
  {
    // The boxes are cleared within a GonotGuard's scope, and Changed is emitted once after it
    // ends.
    GonotGuard guard;
    for (auto& [index, box] : m_boxes) {
      box->SetValue(false);
      GEN_OBJ->set_ButFilter(index, false);
    }
  }
  emit Changed();
}

void GenFilters_cont::LoadPref() {
  if (!GEN_OBJ) return;
  for (int64_t r = 0; r <= GEN_OBJ->GenPar_Count; ++r) setMark(static_cast<int>(r), GEN_OBJ->Excluded(r));
  // GF_BUTSET is indexed by box index, box 100 included.
  for (auto& [index, box] : m_boxes) box->SetValue(GEN_OBJ->GF_BUTSET[static_cast<size_t>(index)] != 0);
}

void GenFilters_cont::ResizeMe(int height) {
  // Heights under 10 are ignored. With the list at y 45, a height of 555 gives 555 - 45 - 20 = 490
  // for the list.
  if (height < 10) return;
  resize(width(), height);
  const int h = this->height() - m_grid->y() - 20;
  if (h < 10) return;
  m_grid->resize(m_grid->width(), h);
  sizeScrollToList();
}

void GenFilters_cont::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QColor(0xF7F7F7));
  p.setFont(GenControls::font(11, true));
  ControlFonts::DrawLine(p, QPointF(16, 20), QStringLiteral("Exclude Preset Parameters:"), width() - 16 - 4);
  p.setFont(GenControls::font(11));
  const QRect list = m_grid->geometry();
  // The list's headings, each up to the next.
  ControlFonts::DrawLine(p, QPointF(list.left() + 8, list.top() - 5), QStringLiteral("No."), 40 - 8 - 2);
  ControlFonts::DrawLine(p, QPointF(list.left() + 40, list.top() - 5), QStringLiteral("E"), 70 - 40 - 2);
  ControlFonts::DrawLine(p, QPointF(list.left() + 70, list.top() - 5), QStringLiteral("Parameters"), list.width() - 70);
  // Group names start 32 pixels right of box 1, or at 34 when there is no box 1.
  const int x = (EXCLF(1) ? EXCLF(1)->x() : 2) + 32;
  for (int j = 0; j <= 20; ++j) {
    const GenCheck* box = EXCLF(j);
    // Groups 0-99 name their row from GrpName; any other group leaves it blank. Before the first
    // show, boxes 0-20 all have group 1 and so show the same name.
    const int64_t g = box->GroupType;
    const std::string name = g >= 0 && g < 100 ? GenConstModule::GrpName[static_cast<size_t>(g)] : std::string();
    // The text baseline sits 11 pixels below the box's top, clipped 4 pixels short of the list.
    ControlFonts::DrawLine(p, QPointF(x, box->y() + 11), QString::fromStdString(name), list.left() - x - 4);
  }
  if (const GenCheck* box = EXCLF(100))
    ControlFonts::DrawLine(p, QPointF(x, box->y() + 11), QStringLiteral("PRESET NAME"), list.left() - x - 4);
}
