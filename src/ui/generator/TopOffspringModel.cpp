/*
 * Keeps a Qt table model in step with the TopOffspring store. m_rows mirrors the store's count,
 * and each change made through append or clear is wrapped in Qt's insert or reset notifications so
 * that every attached view updates. sync compares the store count with m_rows and resets the model
 * when they differ; append calls it first so that its insert position matches the store. data
 * reads each row's number and name straight from the store, for rows below m_rows only.
 */
#include "ui/generator/TopOffspringModel.h"

#include <QColor>

#include "model/generator/TopOffspring.h"
#include "model/program/Rodo_Program.h"
#include "ui/core/ModelBridge.h"

TopOffspringModel& TopOffspringModel::instance() {
  // Created once on first call and never deleted, so every list can hold on to the same model for
  // the whole run.
  static TopOffspringModel* model = new TopOffspringModel;  // lives for the run
  return *model;
}

int64_t TopOffspringModel::append(const std::shared_ptr<Rodo_Program>& program) {
  sync();
  const int64_t at = TopOffspring::Count();
  // The null, not-OK and full-store cases return -1 before any notification is sent. Otherwise the
  // new row is announced at the current count, so 5 entries put the new one at row 5.
  if (!program || !program->OK() || at >= TopOffspring::kCapacity) return -1;
  beginInsertRows({}, static_cast<int>(at), static_cast<int>(at));
  const int64_t index = TopOffspring::Append(program);
  // Re-read from the store after Append rather than incremented, so m_rows always equals the
  // store's own count.
  m_rows = static_cast<int>(TopOffspring::Count());
  endInsertRows();
  return index;
}

void TopOffspringModel::clear() {
  beginResetModel();
  TopOffspring::Clear();
  m_rows = 0;
  endResetModel();
}

std::shared_ptr<Rodo_Program> TopOffspringModel::entry(int row) const {
  if (row < 0 || row >= m_rows) return nullptr;
  return TopOffspring::Entry(row);
}

void TopOffspringModel::sync() {
  const int count = static_cast<int>(TopOffspring::Count());
  // Nothing is signalled when the counts agree. Any other difference, growth or shrink, resets the
  // whole model instead of guessing which rows changed.
  if (count == m_rows) return;
  beginResetModel();
  m_rows = count;
  endResetModel();
}

int TopOffspringModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int TopOffspringModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TopOffspringModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_rows) return {};
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole:
      if (index.column() == 0) return QString::fromStdString(TopOffspring::Number(row));
      if (const auto p = TopOffspring::Entry(row)) return ModelBridge::shownText(p->Name);
      return QString();
    case Qt::ForegroundRole:
      // Column 0 (the number) and column 1 (the name) get fixed, distinct colours on a black
      // background.
      return index.column() == 0 ? QColor(0x0A, 0xD2, 0xF5) : QColor(0xEE, 0xC0, 0x35);
    case Qt::BackgroundRole:
      return QColor(Qt::black);
    case EntryRole:
      return row;
    default:
      return {};
  }
}

QVariant TopOffspringModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == 0) return QStringLiteral("No.");
  if (section == 1) return QStringLiteral("Top Offspring");
  return {};
}

Qt::ItemFlags TopOffspringModel::flags(const QModelIndex& index) const {
  // The invalid root index still accepts drops, so an item can be dropped below the last row.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
