#pragma once
// What the program tools ask of the bank window. The start-up's installer
// fills these, reaching the bank window when it exists; an empty hook falls
// back as each entry says.

#include <cstdint>
#include <functional>

struct Tools_Hooks_Set {
  // MBANK.Change_BankSelection for program `slot` of the current bank: selects the grid
  // row whose key holds that slot (the grid may be sorted) and calls the program up.
  // Empty: nothing.
  std::function<void(int64_t slot)> changeBankSelection;

  void reset() { *this = Tools_Hooks_Set{}; }
};

extern Tools_Hooks_Set ToolsHooks;
