/*
 * Backs the bank window's two lists. BankGridModel reads the 128 slots of the current bank, and
 * LibraryModel reads the programs of one librarian category. Both answer data() straight from the
 * model modules each time a cell is drawn. Each BankListView wraps its source in a ListSortProxy,
 * so a heading click reorders only the view while source row r keeps key r. The selection helpers
 * turn the view's selection into view rows, source rows or keys, and all of them go through
 * selectedViewRows. Drags out go through the dragRow callback and ProgramDrag, and drops are
 * handed to the dropped callback.
 */
#include "ui/banks/BankLists.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <algorithm>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/core/ProgramDrag.h"
#include "ui/resources/ImageOps.h"
#include "ui/core/Latin1.h"

namespace {

// The rows' height and colours: in the light appearance amber numbers, white
// names and blue categories on black, and black text on the selection; in the
// dark appearance the list's own background with amber numbers and blue
// categories.
class RowHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Keeps the style's width but gives every row kRowHeight, which setUniformRowHeights and
  // MBANK::FitLibraryList both rely on when they count rows times this height.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(BankListView::kRowHeight);
    return s;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(o, index);
    // Column 0 is the number in both lists and column 3 the category in the bank list; the library
    // list has no column 3, so there only the number turns amber.
    static const QColor kAmber(0xB5, 0x8B, 0x0F), kBlue(0x60, 0x98, 0xD7);
    const int col = index.column();
    QColor c;
    // In the dark appearance only columns 0 and 3 are recoloured; for the others c stays invalid
    // and the style's palette is left alone.
    if (ImageOps::IsDarkMode()) {
      if (col == 0) c = kAmber;
      if (col == 3) c = kBlue;
    } else if (o->state & QStyle::State_Selected) {
      c = Qt::black;
    } else {
      c = col == 0 ? kAmber : col == 3 ? kBlue : QColor(Qt::white);
      // Unselected rows get a black background, matching the black viewport base the view's
      // constructor sets for the light appearance.
      o->backgroundBrush = QBrush(Qt::black);
    }
    // Text and HighlightedText both take the colour so it holds whether or not the row is
    // selected.
    if (c.isValid()) {
      o->palette.setColor(QPalette::Text, c);
      o->palette.setColor(QPalette::HighlightedText, c);
    }
  }
};

}  // namespace

// --- bank list

void BankGridModel::displayAll() {
  // A full reset, because every row can change when the current bank does; the count is fixed at
  // 128, one per slot, so source row r always shows slot r.
  beginResetModel();
  m_bank = Rodo_Banks::Cur_PBN();
  m_rows = 128;
  endResetModel();
}

void BankGridModel::displayItem(int64_t slot) {
  // Slots outside 0..m_rows-1 are ignored; before the first displayAll m_rows is 0, so every slot
  // is ignored.
  if (slot < 0 || slot >= m_rows) return;
  const int row = static_cast<int>(slot);  // the key of row r is r
  // Only columns 1 to 3 (name, key, category) are signalled as changed; the number in column 0 is
  // not redrawn.
  emit dataChanged(index(row, 1), index(row, 3));
}

int BankGridModel::rowCount(const QModelIndex& parent) const {
  // A flat table: any valid parent has no children, which also keeps the tree view from offering
  // expansion.
  return parent.isValid() ? 0 : m_rows;
}

int BankGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 4;
}

QVariant BankGridModel::data(const QModelIndex& index, int role) const {
  // Only the display role is answered; colours and heights come from the delegate and the style.
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  const int64_t slot = index.row();
  switch (index.column()) {
    case 0: return Latin1(newClassModule::SlotLabel(m_bank, slot));
    case 1: return Latin1(Rodo_Bank_Module::RowName(m_bank, slot));
    // The key column holds the slot as decimal text; keyAt and MBANK::Get_ProgramRange recover it
    // by parsing that text.
    case 2: return QString::number(slot);
    case 3: return Latin1(Rodo_Bank_Module::RowCategory(m_bank, slot));
    default: return {};
  }
}

QVariant BankGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const char* const kHeads[] = {"No.", "Preset", "N", "Category"};
  // The range check keeps section inside kHeads' four entries.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3) return {};
  return QString::fromLatin1(kHeads[section]);
}

Qt::ItemFlags BankGridModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the list as a whole and accepts drops; rows can be dragged and
  // selected but are neither drop targets nor editable.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

// --- library list

void LibraryModel::displayCat(int64_t cat) {
  beginResetModel();
  m_cat = cat;
  // A category outside 0..31 shows no rows, though m_cat still takes the value. For cat 5 with
  // LIB_SIZE[5] equal to 12, the list shows 12 rows.
  m_rows = (cat >= 0 && cat < 32) ? static_cast<int>(Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(cat)]) : 0;
  endResetModel();
}

void LibraryModel::clear() {
  beginResetModel();
  // Only the rows go; m_cat keeps the category last shown.
  m_rows = 0;
  endResetModel();
}

int LibraryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_rows;
}

int LibraryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 3;
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
  // A negative m_cat (none shown yet) yields empty cells even if rows exist.
  if (!index.isValid() || role != Qt::DisplayRole || m_cat < 0) return {};
  const int j = index.row();
  switch (index.column()) {
    // Positions are counted from one here, so row 0 shows ThreeDigits(1).
    case 0: return Latin1(newClassModule::ThreeDigits(j + 1));
    case 1: {
      // Reads the entry in place from LIB_RODO; an empty entry shows an empty name.
      const auto& p = Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(m_cat)][static_cast<size_t>(j)];
      return p ? Latin1(p->Name) : QString();
    }
    // The hidden key is the store position counted from zero, the same as the source row.
    case 2: return QString::number(j);
    default: return {};
  }
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const char* const kHeads[] = {"No.", "Preset", ""};
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 2) return {};
  return QString::fromLatin1(kHeads[section]);
}

Qt::ItemFlags LibraryModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

// --- sorting

bool ListSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  // Text columns compare ignoring case, so "bass" and "Bass" tie and fall to store order. Column 0
  // is never compared as text: it goes by source row, which is number order in both lists, so slot
  // 3 sorts before slot 10.
  if (left.column() != 0) {
    const int c = QString::compare(left.data().toString(), right.data().toString(), Qt::CaseInsensitive);
    if (c != 0) return c < 0;
  }
  // "No." and equal names: store order.
  return left.row() < right.row();
}

// --- view

BankListView::BankListView(QAbstractItemModel* source, QWidget* parent) : QTreeView(parent) {
  // The view always sits over its own proxy; every row index the view hands out is a proxy row
  // that must be mapped to reach the source.
  m_proxy = new ListSortProxy(this);
  m_proxy->setSourceModel(source);
  // The proxy reorders only when sort() is called from a heading click, not by itself when source
  // rows change.
  m_proxy->setDynamicSortFilter(false);
  setModel(m_proxy);
  setItemDelegate(new RowHeightDelegate(this));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  // Safe to declare because the delegate gives every row the same height.
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Selection is by whole rows, several at once with Shift and Ctrl.
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  // A drop is a copy, so nothing is taken out of the list a drag came from.
  setDefaultDropAction(Qt::CopyAction);
  setDropIndicatorShown(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFrameShape(QFrame::StyledPanel);
  // The light appearance draws on black; the dark appearance keeps the platform's base colour.
  if (!ImageOps::IsDarkMode()) {
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, Qt::black);
    viewport()->setPalette(p);
    viewport()->setAutoFillBackground(true);
  }
  QFont f = font();
  f.setPixelSize(12);
  setFont(f);
  // Columns cannot be moved or resized by the user; MBANK sets their widths.
  header()->setSectionsMovable(false);
  header()->setSectionResizeMode(QHeaderView::Fixed);
  header()->setStretchLastSection(false);
  header()->setSectionsClickable(true);
  header()->setSortIndicatorShown(false);
  connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
    // Clicking the column already sorted ascending turns it descending; any other click, including
    // one on a new column, sorts ascending. For example, three clicks on Preset give ascending,
    // descending, ascending.
    const Qt::SortOrder order = (m_proxy->sortColumn() == section && m_proxy->sortOrder() == Qt::AscendingOrder)
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    m_proxy->sort(section, order);
    // The indicator stays hidden until the first sort, since the list starts in store order.
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(section, order);
  });
}

std::vector<int> BankListView::selectedViewRows() const {
  std::vector<int> rows;
  // Without a selection model the result is empty rather than failing.
  if (!selectionModel()) return rows;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    bool shown = false;
    // A range counts only when at least one of its columns is shown, so a selection lying only in
    // hidden column 2 selects no row.
    for (int c = range.left(); c <= range.right() && !shown; ++c) shown = !isColumnHidden(c);
    if (!shown) continue;
    for (int r = range.top(); r <= range.bottom(); ++r) rows.push_back(r);
  }
  // Ranges may overlap or cover the same row more than once; sorting and removing duplicates gives
  // each row once, in ascending order.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

bool BankListView::isViewRowSelected(int viewRow) const {
  // The selection is read afresh on each call, so the answer follows the latest selection.
  const std::vector<int> rows = selectedViewRows();
  return std::binary_search(rows.begin(), rows.end(), viewRow);
}

std::vector<int> BankListView::selectedSourceRows() const {
  std::vector<int> rows;
  // Each view row is mapped through column 0 to its source row, and the result is sorted so it is
  // in store order whatever the view's sort.
  for (int r : selectedViewRows()) rows.push_back(m_proxy->mapToSource(m_proxy->index(r, 0)).row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<int64_t> BankListView::selectedKeys() const {
  std::vector<int64_t> keys;
  // Keys follow the view's order, because selectedViewRows is ascending by view row.
  for (int r : selectedViewRows()) keys.push_back(keyAt(r));
  return keys;
}

int64_t BankListView::keyAt(int viewRow) const {
  if (viewRow < 0 || viewRow >= m_proxy->rowCount()) return -1;
  // Parses column 2's text through the proxy; text that is not a number parses as 0.
  return static_cast<int64_t>(m_proxy->index(viewRow, 2).data().toString().toDouble());
}

QString BankListView::cellText(int viewRow, int column) const {
  if (viewRow < 0 || viewRow >= m_proxy->rowCount()) return {};
  // Out-of-range rows give an empty string.
  return m_proxy->index(viewRow, column).data().toString();
}

int BankListView::viewRowOfKey(int64_t key) const {
  const QAbstractItemModel* src = m_proxy->sourceModel();
  // Both lists hold the row with key k at source row k.
  if (key < 0 || key >= src->rowCount()) return -1;
  // Maps source row key to where the proxy shows it, which differs from key once a heading has
  // been clicked.
  return m_proxy->mapFromSource(src->index(static_cast<int>(key), 0)).row();
}

int BankListView::firstSelectedViewRow() const {
  const std::vector<int> rows = selectedViewRows();
  // The lowest view row is the topmost on screen, because the rows come back ascending.
  return rows.empty() ? -1 : rows.front();
}

void BankListView::selectViewRows(const std::vector<int>& rows) {
  QItemSelection sel;
  for (int r : rows) {
    // Rows outside the list are skipped silently.
    if (r < 0 || r >= m_proxy->rowCount()) continue;
    // Each row is selected across all its columns, the hidden key column included.
    sel.select(m_proxy->index(r, 0), m_proxy->index(r, m_proxy->columnCount() - 1));
  }
  // ClearAndSelect replaces the old selection; an empty list therefore clears it.
  selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

void BankListView::startDrag(Qt::DropActions) {
  // Without a dragRow callback no drag starts.
  if (!dragRow) return;
  const QModelIndex at = currentIndex();
  // The key comes from the current index, the row last clicked; PrGrid's callback reads the whole
  // selection itself.
  const int64_t key = at.isValid() ? keyAt(at.row()) : -1;
  // An empty answer refuses the drag; otherwise ProgramDrag starts it with the returned text.
  if (const auto text = dragRow(key)) ProgramDrag::Start(this, *text);
}

void BankListView::dragEnterEvent(QDragEnterEvent* event) {
  // Only program drags are accepted, always as a copy; any other data is ignored, so no drop
  // cursor shows.
  if (ProgramDrag::Accepts(event->mimeData())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

// The check is repeated on each move because Qt asks again while the drag passes over the list.
void BankListView::dragMoveEvent(QDragMoveEvent* event) {
  if (ProgramDrag::Accepts(event->mimeData())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void BankListView::dropEvent(QDropEvent* event) {
  // DragText is empty for data that is not a program drag, and the drop is then refused.
  const auto text = ProgramDrag::DragText(event->mimeData());
  if (!text) {
    event->ignore();
    return;
  }
  // The drop is accepted before the callback runs, so the drag source sees a completed copy.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (dropped) dropped(*text);
}
