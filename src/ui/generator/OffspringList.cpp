/*
 * Sets up a QTreeView as a fixed two-column program list drawn by a private delegate, and reports
 * selection changes as Change(row). Drags are started by the list itself: a left press records the
 * row and the point, and once the mouse has moved the platform's drag distance the host's DragRow
 * supplies the text, which a test hook or ProgramDrag then carries. Drops are taken only when
 * acceptDrops is on and the data is a program drag, and their text goes to DropObject. Keys other
 * than the navigation keys are ignored so they pass up to the window.
 */
#include "ui/generator/OffspringList.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ui/core/Additions_Module.h"
#include "ui/core/ProgramDrag.h"

namespace {

constexpr int kRowHeight = 16;

// This is a function-local static, so every list shares one hook, and it stays empty until
// setDragStarter fills it.
OffspringList::DragStarter& dragStarter() {
  static OffspringList::DragStarter starter;
  return starter;
}

// Cell background and text colours of the program lists, the text left in its cell.
class OffspringDelegate : public QStyledItemDelegate {
 public:
  OffspringDelegate(OffspringList* list) : QStyledItemDelegate(list), m_list(list) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    p->save();
    // The clip keeps the background and the text inside this cell.
    p->setClipRect(option.rect);
    Additions_Module::Lib_CellBack(*p, option.rect);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) p->fillRect(option.rect, option.palette.highlight());
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    // The selected row comes from the list rather than from option.state, so the helpers picked by
    // kind get the row, the selected row and the column before the model's DisplayRole text is
    // drawn.
    const int selectedRow = m_list->selectedRow();
    if (m_list->kind() == OffspringList::Kind::Kids)
      Additions_Module::Kid_CellText(*p, index.row(), selectedRow, index.column());
    else
      Additions_Module::Top_CellText(*p, index.row(), selectedRow, index.column());
    p->setFont(option.font);
    // The text is inset 3 pixels on the left and 2 on the right.
    p->drawText(option.rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                index.data(Qt::DisplayRole).toString());
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    // These widths match the fixed column widths that setModel sets.
    return {index.column() == 0 ? 45 : 170, kRowHeight};
  }

 private:
  OffspringList* m_list;
};

}  // namespace

void OffspringList::setDragStarter(DragStarter starter) { dragStarter() = std::move(starter); }

OffspringList::OffspringList(Kind kind, QWidget* parent) : QTreeView(parent), m_kind(kind) {
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setIndentation(0);
  setUniformRowHeights(true);
  setItemsExpandable(false);
  setAllColumnsShowFocus(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);  // drags start from mouseMoveEvent below
  setAcceptDrops(false);
  setItemDelegate(new OffspringDelegate(this));
  QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  f.setPixelSize(12);
  setFont(f);
  if (!Additions_Module::isDarkAppearance()) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    setPalette(pal);
  }
}

void OffspringList::setModel(QAbstractItemModel* model) {
  QTreeView::setModel(model);
  // This runs after QTreeView::setModel, which installs the new model's header sections and
  // selection model.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::Fixed);
  setColumnWidth(0, 45);
  setColumnWidth(1, 170);
  // The connection is made against the selection model in place now, and only if one exists.
  if (selectionModel())
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit Change(selectedRow()); });
}

int OffspringList::selectedRow() const {
  if (!selectionModel()) return -1;
  const QModelIndexList rows = selectionModel()->selectedRows();
  // Under single selection the first selected row is the only one.
  return rows.isEmpty() ? -1 : rows.first().row();
}

void OffspringList::selectRow(int row) {
  if (!selectionModel() || !model()) return;
  // Any row out of range, -1 included, clears the selection; if a row was selected,
  // selectionChanged then emits Change(-1).
  if (row < 0 || row >= model()->rowCount()) {
    selectionModel()->clearSelection();
    return;
  }
  const QModelIndex at = model()->index(row, 0);
  selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(at);
}

void OffspringList::mousePressEvent(QMouseEvent* e) {
  emit MouseDown();
  // Only a left press arms a drag. A press below the last row gets row -1 from an invalid index
  // and arms nothing.
  m_pressRow = e->button() == Qt::LeftButton ? indexAt(e->position().toPoint()).row() : -1;
  m_pressPos = e->position().toPoint();
  QTreeView::mousePressEvent(e);
}

void OffspringList::mouseMoveEvent(QMouseEvent* e) {
  if ((e->buttons() & Qt::LeftButton) && m_pressRow >= 0 &&
      (e->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
    const int row = m_pressRow;
    // The press is disarmed before the drag starts, so one press starts at most one drag; an empty
    // DragRow result also uses up the press.
    m_pressRow = -1;
    const QString text = DragRow ? DragRow(row) : QString();
    if (text.isEmpty()) return;
    if (dragStarter())
      dragStarter()(this, text);
    else
      ProgramDrag::Start(this, text);
    return;
  }
  // While a press is armed and below the threshold, moves are kept from QTreeView.
  if (m_pressRow < 0) QTreeView::mouseMoveEvent(e);
}

void OffspringList::mouseReleaseEvent(QMouseEvent* e) {
  // A release always disarms, so a later move with no press cannot start a drag.
  m_pressRow = -1;
  QTreeView::mouseReleaseEvent(e);
}

void OffspringList::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    // Only these navigation keys reach QTreeView, which moves the selection and so emits Change.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      QTreeView::keyPressEvent(e);
      return;
    default:
      e->ignore();  // the window plays it
  }
}

void OffspringList::dragEnterEvent(QDragEnterEvent* e) {
  // The constructor turns drops off, so a list takes drags only after a host switches acceptDrops
  // back on.
  if (acceptDrops() && ProgramDrag::Accepts(e->mimeData())) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->ignore();
  }
}

void OffspringList::dragMoveEvent(QDragMoveEvent* e) {
  if (acceptDrops() && ProgramDrag::Accepts(e->mimeData())) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->ignore();
  }
}

void OffspringList::dropEvent(QDropEvent* e) {
  const std::optional<QString> text = ProgramDrag::DragText(e->mimeData());
  // A drop is refused when drops are off or when ProgramDrag cannot read program text from the
  // data.
  if (!acceptDrops() || !text) {
    e->ignore();
    return;
  }
  e->setDropAction(Qt::CopyAction);
  e->accept();
  // An accepted drop with no DropObject set does nothing further.
  if (DropObject) DropObject(*text);
}
