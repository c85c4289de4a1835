/*
 * Applies a Bank Select pick to Rodo_Banks or BankWindowModel, then asks the bank window to follow
 * through ToolsHooks.changeBankSelection, which does nothing while unset.
 */
#include "model/tools/BankSelectRules.h"

#include "model/bankwindow/BankWindowModel.h"
#include "model/banks/Rodo_Banks.h"
#include "model/tools/Tools_Hooks.h"

namespace BankSelectRules {

namespace {

void selectInBankWindow(int64_t program) {
  if (ToolsHooks.changeBankSelection) ToolsHooks.changeBankSelection(program);
}

}  // namespace

void PickProgram(int64_t program) {
  // The bank window follows only when Rodo_Banks accepts the program.
  if (!Rodo_Banks::SetCurrentProgram(program)) return;
  selectInBankWindow(program);
}

void ChooseBank(int64_t bank) {
  BankWindowModel::SelectBank(bank);
  selectInBankWindow(Rodo_Banks::Cur_PRG());
}

}  // namespace BankSelectRules
