/*
 * Gives every slot of the seven user banks a fresh record, and switches the current bank, calling
 * the caption hook only when a different, valid user bank was chosen.
 */
#include "model/banks/Rodo_Banks.h"

#include "model/banks/Banks_Hooks.h"
#include "model/program/Rodo_Program.h"

Banks_Hooks_Set BanksHooks;

void Rodo_Banks::CreateUserRecords() {
  for (int64_t bank = 0; bank < kUserBanks; ++bank)
    for (Prog& slot : A_____A.RODO_PRG[static_cast<size_t>(bank)]) slot = std::make_shared<Rodo_Program>();
}

bool Rodo_Banks::Change_Current_Bank(int64_t bank) {
  if (bank == Cur_PBN() || bank < 0 || bank >= kUserBanks) return false;
  A_____A.Cur_PBN = bank;
  if (BanksHooks.UpdateCaptions) BanksHooks.UpdateCaptions();
  return true;
}
