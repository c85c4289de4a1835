#include "ui/app/ToolsWiring.h"

#include "ui/banks/BankLists.h"

namespace ToolsWiring {

namespace {

std::string latin1(const QString& text) {
  const QByteArray b = text.toLatin1();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

}  // namespace

std::vector<SPA::Row> SelectedRows(const BankListView* grid) {
  std::vector<SPA::Row> rows;
  if (!grid || !grid->model()) return rows;
  // The grid's own reading of its selection: the rows it shows as selected.
  for (int r : grid->selectedViewRows()) {
    SPA::Row row;
    row.number = latin1(grid->cellText(r, 0));
    row.name = latin1(grid->cellText(r, 1));
    row.slot = grid->keyAt(r);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace ToolsWiring
