/*
 * Builds and reads the program drag data and serves the Top Offspring store as a list model. A
 * drag carries this run's random token, a newline and the text, and DragText returns the text only
 * when the token matches, so drags from another process are refused. TopModel reads and writes the
 * global A_____A.TopKids and TopKidsCount directly and keeps its own row count in m_rows, which
 * sync brings back in line after outside changes.
 */
#include "ui/generator/GeneShared.h"

#include <QDrag>
#include <QMimeData>
#include <QRandomGenerator>
#include <QWidget>
#include <algorithm>

#include "model/core/A_____A.h"
#include "model/generator/GeneModel.h"
#include "model/program/Rodo_Program.h"

namespace GeneShared {

namespace {

constexpr const char* kMimeType = "application/x-zidedav-program-drag";

const QString& RunToken() {
  // The token is made on the first call from a random 64-bit number in hex, and every later drag
  // of this process reuses it.
  static const QString token = QString::number(QRandomGenerator::global()->generate64(), 16);
  return token;
}

QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QMimeData* MakeDragData(const QString& text) {
  auto* data = new QMimeData;
  data->setData(kMimeType, (RunToken() + "\n" + text).toUtf8());
  return data;
}

std::optional<QString> DragText(const QMimeData* data) {
  if (!data || !data->hasFormat(kMimeType)) return std::nullopt;
  const QString payload = QString::fromUtf8(data->data(kMimeType));
  // Only the first newline splits the token from the text, so the text may itself hold newlines.
  const qsizetype cut = payload.indexOf('\n');
  if (cut < 0 || payload.left(cut) != RunToken()) return std::nullopt;
  return payload.mid(cut + 1);
}

void StartDrag(QWidget* source, const QString& text) {
  auto* drag = new QDrag(source);
  drag->setMimeData(MakeDragData(text));
  // QDrag takes ownership of the mime data, and exec blocks until the drop or the cancel.
  drag->exec(Qt::CopyAction);
}

TopModel& TopModel::instance() {
  static TopModel* model = new TopModel();
  return *model;
}

int64_t TopModel::append(const std::shared_ptr<Rodo_Program>& program) {
  // sync runs first so the insert notification starts from the store's real count.
  sync();
  if (!program || !program->OK()) return -1;
  const int64_t n = std::clamp<int64_t>(A_____A.TopKidsCount, 0, static_cast<int64_t>(A_____A.TopKids.size()));
  // For example, with 3 entries the copy goes to index 3, the count becomes 4 and 3 is returned. A
  // count equal to the store's size means the store is full.
  if (n >= static_cast<int64_t>(A_____A.TopKids.size())) return -1;
  auto copy = std::make_shared<Rodo_Program>();
  copy->setDataStr(program->getDataStr());
  copy->Name = program->Name;
  beginInsertRows({}, static_cast<int>(n), static_cast<int>(n));
  A_____A.TopKids[static_cast<size_t>(n)] = std::move(copy);
  A_____A.TopKidsCount = n + 1;
  m_rows = static_cast<int>(n + 1);
  endInsertRows();
  return n;
}

void TopModel::clear() {
  beginResetModel();
  // Only the count is reset. The old entries stay in TopKids, but entry no longer reaches them.
  A_____A.TopKidsCount = 0;
  m_rows = 0;
  endResetModel();
}

std::shared_ptr<Rodo_Program> TopModel::entry(int row) const {
  if (row < 0 || row >= m_rows || row >= A_____A.TopKidsCount) return nullptr;
  return A_____A.TopKids[static_cast<size_t>(row)];
}

void TopModel::sync() {
  const int n = static_cast<int>(std::clamp<int64_t>(A_____A.TopKidsCount, 0, 20001));
  if (n == m_rows) return;
  beginResetModel();
  m_rows = n;
  endResetModel();
}

int TopModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }
int TopModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TopModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_rows) return {};
  // The row of this model is the store index, and a sorting proxy still hands it back unchanged.
  if (role == EntryRole) return index.row();
  if (role != Qt::DisplayRole) return {};
  if (index.column() == 0) return QString::fromStdString(GeneModel::Number(index.row()));
  const auto p = entry(index.row());
  return p ? Latin1(p->Name) : QString();
}

QVariant TopModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? QString("No.") : QString("Top Offspring");
}

Qt::ItemFlags TopModel::flags(const QModelIndex& index) const {
  // The root index accepts drops, so the list takes a drop below its last row.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

}  // namespace GeneShared
