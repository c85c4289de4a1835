#pragma once
// What the "Bank Select" window (ui/tools/uBank) does apart from its widgets:
// a miniature picked makes its program the current one, a bank button makes
// its bank the current one, and the bank window follows (its list, its
// captions, the row it selects and calls up) through the hooks.

#include <cstdint>

namespace BankSelectRules {

// The miniature of program (0-127) of the current bank picked: it becomes the
// current program, and the bank window selects its row and calls it up
// (ToolsHooks.changeBankSelection). Any other program changes nothing.
void PickProgram(int64_t program);

// The button of user bank bank (0-6): the bank becomes the current one as the
// bank window's own button makes it (BankWindowModel::SelectBank: captions
// renamed, list refilled), and the bank window selects the current program
// in it and calls it up.
void ChooseBank(int64_t bank);

}  // namespace BankSelectRules
