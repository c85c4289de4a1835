#pragma once
// The children list and the top-offspring lists of the generator panel: a
// two-column list (45 and 170 pixels), no header, 16-pixel rows, no scroll
// bars of its own (a LscrollClass beside it scrolls it), one row selected at a
// time, no keyboard search. Rows may be dragged out as programs; a list that
// accepts drops takes program drags only. Keys other than the moving ones go
// up to the window.

#include <QTreeView>
#include <functional>

class OffspringList : public QTreeView {
  Q_OBJECT
 public:
  enum class Kind { Kids, Top };
  explicit OffspringList(Kind kind, QWidget* parent = nullptr);

  Kind kind() const { return m_kind; }
  // The selected row, or -1.
  int selectedRow() const;
  // Selects row (scrolling it into view), or clears the selection for -1.
  void selectRow(int row);

  // A press on a row is about to start a drag: the host fills A_____A.Drag_Prg
  // for the pressed row and returns the drag text, or "" for no drag.
  std::function<QString(int row)> DragRow;
  // A program drag dropped on the list, with its text.
  std::function<void(const QString& text)> DropObject;

  // Replaces how a drag is run (tests record it); nullptr: the program drag.
  using DragStarter = std::function<void(QWidget* source, const QString& text)>;
  static void setDragStarter(DragStarter starter);

  void keyboardSearch(const QString&) override {}
  // Also fixes the two columns at 45 and 170 pixels.
  void setModel(QAbstractItemModel* model) override;

 signals:
  // A mouse press in the list (before the selection follows it).
  void MouseDown();
  // The selection changed, by mouse or keys (row -1: none).
  void Change(int row);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  Kind m_kind;
  int m_pressRow = -1;
  QPoint m_pressPos;
};
