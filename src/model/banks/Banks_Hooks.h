#pragma once
// What the banks' owner tells the windows. The start-up's installer fills it;
// an empty hook does nothing, so the banks run without a window (tests install
// recorders).

#include <functional>

struct Banks_Hooks_Set {
  // MBANK.Update_Captions: rewrites the bank window's texts that name the
  // current bank (Rodo_Banks::Change_Current_Bank has just changed it).
  std::function<void()> UpdateCaptions;

  void reset() { *this = Banks_Hooks_Set{}; }
};

extern Banks_Hooks_Set BanksHooks;
