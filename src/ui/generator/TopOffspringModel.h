#pragma once
// The one list model of the top offspring (TopOffspring over A_____A.TopKids):
// row r is entry r, column 0 its number ("001" …), column 1 its name. Every
// Top Offspring list shows this model, so the generator panel and the genetics
// window number the same entries alike; windows add and clear through it so
// every list follows at once.

#include <QAbstractTableModel>
#include <cstdint>
#include <memory>

class Rodo_Program;

class TopOffspringModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The run's model, shared by every list.
  static TopOffspringModel& instance();

  // The entry index behind a row (also through a sorting proxy).
  static constexpr int EntryRole = Qt::UserRole + 1;

  // Appends a copy of program as a new entry and its row. The new entry's index,
  // or -1 with nothing changed (not a program, or the store is full).
  int64_t append(const std::shared_ptr<Rodo_Program>& program);
  // Empties the store (its count) and every list.
  void clear();
  // The program of row, or nullptr.
  std::shared_ptr<Rodo_Program> entry(int row) const;
  // Catches up with a store changed from outside the model (a load, a test).
  void sync();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  TopOffspringModel() = default;
  int m_rows = 0;
};
