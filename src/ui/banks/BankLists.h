#pragma once
// The bank window's two lists: views over models that read the bank array and
// the librarian in place (nothing is copied). A heading click sorts the view
// only: names ignoring case with ties in store order, "No." by number. Rows
// drag out; nothing moves inside a list. Column 2 (the key) is hidden.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <functional>
#include <optional>
#include <vector>

// The bank list (PrGrid): the 128 programs of the bank shown, columns "No.",
// "Preset", "N" (key: the slot) and "Category".
class BankGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Refills from the current bank (Rodo_Bank_Module.Bank_DisplayAll).
  void displayAll();
  // The row whose key is slot shows its program again; nothing for other slots.
  void displayItem(int64_t slot);
  // The bank the rows show; -1 before the first refill.
  int64_t shownBank() const { return m_bank; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  int64_t m_bank = -1;
  int m_rows = 0;
};

// The library list (LbGrid): the programs of the category shown, columns
// "No." (position + 1, three digits at least), "Preset" and the hidden
// store position.
class LibraryModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Shows category cat as the store holds it now.
  void displayCat(int64_t cat);
  // Removes every row.
  void clear();
  int64_t shownCat() const { return m_cat; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  int64_t m_cat = -1;
  int m_rows = 0;
};

// Sorting of a list's view: column 0 by number, the others by text ignoring
// case; equal texts keep their store order.
class ListSortProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// A list of the bank window: 20-pixel rows, several rows selected at once,
// rows dragged out, no focus ring, "System" 12 px, column 2 hidden.
class BankListView : public QTreeView {
  Q_OBJECT

 public:
  BankListView(QAbstractItemModel* source, QWidget* parent);
  ListSortProxy* proxy() const { return m_proxy; }
  // The view rows the list shows as selected, ascending: a row counts when any
  // of its shown cells is selected. Every reading of the selection goes
  // through this, so that what is acted on is what the list shows.
  std::vector<int> selectedViewRows() const;
  bool isViewRowSelected(int viewRow) const;
  // The source rows of the selected rows, ascending.
  std::vector<int> selectedSourceRows() const;
  // The keys (column 2) of the selected rows in the order the list shows them.
  std::vector<int64_t> selectedKeys() const;
  // The key of the row shown at view row r; -1 outside the list.
  int64_t keyAt(int viewRow) const;
  // The text of a cell of the row shown at view row r.
  QString cellText(int viewRow, int column) const;
  // The view row showing key; -1 when none does.
  int viewRowOfKey(int64_t key) const;
  // The first selected row as shown (the lowest on screen); -1 without a selection.
  int firstSelectedViewRow() const;
  // Selects exactly the view rows given (tests and Select All use it too).
  void selectViewRows(const std::vector<int>& rows);

  // The drag source: asked with the key of the row the drag began on, answers
  // the drag text, or nothing to refuse the drag.
  std::function<std::optional<QString>(int64_t key)> dragRow;
  // A program drag of this run dropped on the list, with its text.
  std::function<void(const QString& text)> dropped;

  static constexpr int kRowHeight = 20;

 protected:
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  ListSortProxy* m_proxy;
};
