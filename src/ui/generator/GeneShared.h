#pragma once
// The two shared pieces the genetics window uses, in one place: the program
// drag data (a private type with this run's token, naming the drag by its text)
// and the one list model of the Top Offspring store (row r is entry r, column
// 0 its number "001" …, column 1 its name). The lists of the window reach them
// only through this header.

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QMimeData;
class QWidget;
class Rodo_Program;

namespace GeneShared {

// New drag data naming the drag by text; the caller owns it.
QMimeData* MakeDragData(const QString& text);
// The drag text of a program drag of this run; nothing for any other data.
std::optional<QString> DragText(const QMimeData* data);
// Starts a copy drag of text from source; returns when the drag ends.
void StartDrag(QWidget* source, const QString& text);

// The Top Offspring store as a list model, shared by every list that shows it.
class TopModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static TopModel& instance();
  // The store index behind a row (also through a sorting proxy).
  static constexpr int EntryRole = Qt::UserRole + 1;

  // Appends a copy of program (its data and Name, Cat 0) as a new entry; its
  // index, or -1 with nothing changed (not a program, or the store is full).
  int64_t append(const std::shared_ptr<Rodo_Program>& program);
  // Empties the store (its count) and the lists.
  void clear();
  // The program of entry row, or nullptr.
  std::shared_ptr<Rodo_Program> entry(int row) const;
  // Catches up with a store changed from outside.
  void sync();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  TopModel() = default;
  int m_rows = 0;
};

}  // namespace GeneShared
