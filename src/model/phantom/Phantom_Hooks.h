#pragma once
// What the phantom-bank store asks of its window. The store keeps the texts of
// the window's two lists itself (Phantom_Module::BankRows, GridRows) and tells
// the window which rows changed; an empty hook does nothing, so the store runs
// without a window (tests install recorders).

#include <cstdint>
#include <functional>
#include <string>

struct Phantom_Hooks_Set {
  // The bank list's row of bank (0-99) has new "File" and "Path" texts.
  std::function<void(int64_t bank)> bankRowChanged;
  // The program grid's row of slot (0-127) has new "Program" and "Category" texts.
  std::function<void(int64_t slot)> gridRowChanged;
  // Puts the bank list's selection on the row of bank without choosing it again.
  std::function<void(int64_t bank)> selectBankRow;
  // Hides (false) and shows (true) the program grid around a long refill.
  std::function<void(bool visible)> setGridVisible;
  // Shows the transmit window for A_____A.Receive_TYPE (a phantom bank dump).
  std::function<void()> showTransmit;

  // Shows the rename dialog for the current phantom program (tag "MPHAN") with
  // its trimmed name, modally; its OK calls Phantom_Module::RenamePanel.
  std::function<void(const std::string& name)> showRename;

  void reset() { *this = Phantom_Hooks_Set{}; }
};

extern Phantom_Hooks_Set PhantomHooks;
