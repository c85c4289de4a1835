/*
 * Holds the grid's selected slot and bank-select flag, passes display refreshes to the window
 * through the hooks, and reads the texts of grid cells from the bank array; reset puts both fields
 * back for a new run.
 */
#include "model/bankwindow/Rodo_Bank_Module.h"

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/Midi_Hooks.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace Rodo_Bank_Module {

int64_t Cur_InBank = 0;
bool BankSelectKnown = false;

void Bank_DisplayAll() {
  Files_Hooks::BankDisplayAll();
}

void Bank_DisplayItem(int64_t slot) {
  if (MidiHooks.bankDisplayItem) MidiHooks.bankDisplayItem(slot);
}

std::string RowName(int64_t bank, int64_t slot) {
  const Rodo_Program* p = Rodo_Banks::Slot(bank, slot).get();
  return p ? p->Name : std::string();
}

std::string RowCategory(int64_t bank, int64_t slot) {
  const Rodo_Program* p = Rodo_Banks::Slot(bank, slot).get();
  if (!p) return {};
  // The category comes from the program's data, and an index outside the label table gives an
  // empty cell.
  const int64_t c = Rodo_UnPack_Module::GetCategery(p->getDataStr());
  if (c < 0 || c >= static_cast<int64_t>(A_____A.CatLabel.size())) return {};
  return A_____A.CatLabel[static_cast<size_t>(c)];
}

void reset() {
  Cur_InBank = 0;
  BankSelectKnown = false;
}

}  // namespace Rodo_Bank_Module
