#pragma once
// Fills, once at start-up, the hooks through which the bank window and the
// Classic view open the program tools: the rename dialog, the Single Parameter
// Adjustment window, the Write Panel and the Bank Select window.

#include <vector>

#include "ui/tools/SPA.h"

class BankListView;

namespace ToolsWiring {

// The rows selected in a bank grid, top to bottom as the view shows them
// (sorted or not): the number cell, the name cell and the slot of the key cell.
std::vector<SPA::Row> SelectedRows(const BankListView* grid);

void Install();

}  // namespace ToolsWiring
