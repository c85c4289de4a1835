#pragma once
// What the program tools are handed when the bank window opens them: the rows
// of a bank grid that the Single Parameter Adjustment window works on.

#include <vector>

#include "ui/tools/SPA.h"

class BankListView;

namespace ToolsWiring {

// The rows selected in a bank grid, top to bottom as the view shows them
// (sorted or not): the number cell, the name cell and the slot of the key cell.
std::vector<SPA::Row> SelectedRows(const BankListView* grid);

}  // namespace ToolsWiring
