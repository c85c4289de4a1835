#pragma once
// What the Classic view asks of other windows. Each may be left empty: the
// command that needs it then does nothing and its menu item is unavailable.

#include <functional>

class QWidget;

struct ClassicView_Hooks_Set {
  // Opens the write dialog for the edit buffer over window.
  std::function<void(QWidget* window)> writeEdits;
  // Opens the bank selection window.
  std::function<void()> showBankSelect;
  // Options "Show Rodo": the small panel window, created on first use.
  std::function<void()> showSmallPanel;

  void reset() { *this = ClassicView_Hooks_Set{}; }
};

extern ClassicView_Hooks_Set ClassicViewHooks;
