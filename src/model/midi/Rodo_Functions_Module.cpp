#include "model/midi/Rodo_Functions_Module.h"

#include "model/core/A_____A.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/tools/Tools_Hooks.h"

namespace Rodo_Functions_Module {

bool SaveX = false;

void RECEIVEALLFUN(int64_t k) {
  if (k != 0 && k != 99) return;
  A_____A.Receive_TYPE = k == 0 ? 1 : 7;
  if (MidiHooks.showReceiveWindow) MidiHooks.showReceiveWindow(false);
}

void TRANSMITBANK(int64_t k, int64_t bank) {
  if (k == 0 && bank >= 0 && bank <= 6 && bank != A_____A.Cur_PBN) {
    if (ToolsHooks.changeCurrentBank) {
      ToolsHooks.changeCurrentBank(bank);
    } else {
      A_____A.Cur_PBN = bank;
    }
  }
  if (k == 0) A_____A.Receive_TYPE = 1;
  if (k == 99) A_____A.Receive_TYPE = 7;
  if (MidiHooks.showTransmitWindow) MidiHooks.showTransmitWindow();
}

void TRANSMITBackUp(int64_t kind, const std::string& tag) {
  const bool edition = tag == "KBD" || tag == "RME";
  if (edition && MidiHooks.closeUpdateEdition) MidiHooks.closeUpdateEdition(tag);
  SaveX = false;
  if (kind == 0) A_____A.Receive_TYPE = 1;
  if (kind == 99) A_____A.Receive_TYPE = 7;
  if (MidiHooks.showReceiveWindow) MidiHooks.showReceiveWindow(true);
  // Only a complete receive of all seven banks is worth a backup file.
  if (SaveX) Plv_FileM_Module::Save_File_As(14, "");
  if (edition && MidiHooks.showUpdateEdition) MidiHooks.showUpdateEdition(tag);
}

void reset() {
  SaveX = false;
}

}  // namespace Rodo_Functions_Module
