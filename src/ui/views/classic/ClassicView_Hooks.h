#pragma once
// What the Classic view alone asks of other windows; what it shares with the
// Expert view (the Write Panel, the small panel, ...) is in BankWindowHooks.
// Each may be left empty: the command that needs it then does nothing and its
// menu item is unavailable.

#include <functional>

struct ClassicView_Hooks_Set {
  // Opens the bank selection window.
  std::function<void()> showBankSelect;

  void reset() { *this = ClassicView_Hooks_Set{}; }
};

extern ClassicView_Hooks_Set ClassicViewHooks;
