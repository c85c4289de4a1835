/*
 * Works on copies of current-bank programs. RenamePreset builds a new record, SetCategory rewrites
 * that record's bytes, and ZZZZA.Transmit_Preset receives the copy with its slot, so the stored
 * record is not changed here.
 */
#include "model/tools/RenameRules.h"

#include "model/banks/Rodo_Banks.h"
#include "model/core/ZZZZA.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace RenameRules {

namespace {

std::shared_ptr<Rodo_Program> bankProgram(int64_t slot) {
  const auto& p = Rodo_Banks::CurrentBankSlot(slot);
  // A record that fails OK counts as absent, so both functions treat it as an empty slot.
  return p && p->OK() ? p : nullptr;
}

}  // namespace

int64_t BankProgramCategory(int64_t slot) {
  const auto p = bankProgram(slot);
  return p ? Rodo_UnPack_Module::GetCategery(p->getDataStr()) : 0;
}

bool RenameBankProgram(int64_t slot, const std::string& name, int64_t category) {
  const auto p = bankProgram(slot);
  if (!p) return false;
  // The name is fitted to 24 bytes here and again inside RenamePreset; fitting twice gives the
  // same text.
  auto renamed = Rodo_Pack_Module::RenamePreset(p, Plv_FileM_Module::NameStr(name, 24));
  renamed->setDataStr(Rodo_UnPack_Module::SetCategory(renamed->getDataStr(), category));
  ZZZZA.Transmit_Preset(renamed, slot);
  return true;
}

}  // namespace RenameRules
