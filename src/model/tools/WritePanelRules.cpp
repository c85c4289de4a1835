/*
 * Supplies the Write Panel's list rows, a record holding the packed edit buffer, and the write
 * itself. Write brackets the program-write message with bank select and program change, then
 * updates the bank display, the current program and, through ToolsHooks, the bank window's grid
 * selection.
 */
#include "model/tools/WritePanelRules.h"


#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/tools/Tools_Hooks.h"

// Stays empty until the start-up installer fills it; each hook is checked before use.
Tools_Hooks_Set ToolsHooks;

namespace WritePanelRules {

namespace {

void selectSlot(int64_t bank, int64_t slot) {
  // The channel is masked to 0-15; for example, Midi_CH 17 gives n = 1, so control changes go out
  // with status 177.
  const int64_t n = A_____A.Midi_CH & 15;
  Midi_Module::Send_CC(true, 176 + n, 0, 0);
  Midi_Module::Send_CC(true, 176 + n, 32, bank);
  Midi_Module::Send_CC(true, 192 + n, slot, slot);
}

}  // namespace

std::string RowText(int64_t bank, int64_t slot) {
  std::string row = newClassModule::SlotLabel(bank, slot) + "  ";
  if (const auto& p = Rodo_Banks::Slot(bank, slot)) row += p->Name;
  return row;
}

std::shared_ptr<Rodo_Program> EditBufferProgram() {
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackRodo()));
  p->GetPresetName();
  return p;
}

bool Write(const std::shared_ptr<Rodo_Program>& program, int64_t bank, int64_t slot, const std::string& name,
           int64_t category) {
  // Bad arguments are rejected before anything is sent or the current bank changes.
  if (bank < 0 || bank > 6 || slot < 0 || slot > 127) return false;
  if (!program || !program->OK()) return false;

  Rodo_Banks::Change_Current_Bank(bank);
  selectSlot(bank, slot);

  std::shared_ptr<Rodo_Program> atl =
      Rodo_Pack_Module::RenamePreset(program, Plv_FileM_Module::NameStr(name, 24));
  atl->setDataStr(Rodo_UnPack_Module::SetCategory(atl->getDataStr(), category));
  ZZZZA.Transmit_Preset(atl, slot);

  selectSlot(bank, slot);
  Files_Hooks::BankDisplayAll();
  Rodo_Banks::SetCurrentProgram(slot);
  // Without a hook, the grid selection is left as it was.
  if (ToolsHooks.changeBankSelection) ToolsHooks.changeBankSelection(slot);
  return true;
}

}  // namespace WritePanelRules
