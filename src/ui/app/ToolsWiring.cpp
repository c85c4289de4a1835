#include "ui/app/ToolsWiring.h"


#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/tools/RenWin.h"
#include "ui/tools/WriteSnd.h"
#include "ui/tools/uBank.h"
#include "ui/views/classic/ClassicView_Hooks.h"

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

void Install() {
  BankWindow_Hooks_Set& bank = BankWindowHooks;
  bank.showSingleParameterAdjustment = [] {
    SPA::ShowMe(MBANK::instance(), [] { return MBANK::exists() ? SelectedRows(MBANK::instance()->PrGrid) : std::vector<SPA::Row>{}; });
  };
  bank.showRename = [](const std::string& tag, const std::string& name, int64_t index, QWidget* parent,
                       const std::function<void(const std::string&, int64_t)>& apply) {
    RenWin::ShowMe(tag, name, index, parent, apply);
  };

  ClassicView_Hooks_Set& classic = ClassicViewHooks;
  classic.writeEdits = [](QWidget* window) { WriteSnd::WriteEdits(window); };
  classic.showBankSelect = [] { uBank::showBankSelect(); };
}

}  // namespace ToolsWiring
