/*
 * Lets the user choose update files and sends them raw. OSUPDATER repeats the open dialog, loads
 * each chosen file into A_____A.SYSEXSTR and shows the update window. That window's send calls
 * SendBigSysex, which cuts the string into slices for Midi_Module::Send_slice.
 */
#include "model/midi/Rodo_Updater_Module.h"

#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"

namespace Rodo_Updater_Module {

bool OpenUpdate(int64_t kind, const std::string& name) {
  Plv_FileM_Module::Set_FileDial(kind, name);
  const bool b = Plv_FileM_Module::Show_MeOpen(1);
  // The dialog result is also kept in A_____A.Bull.
  A_____A.Bull = b;
  return b;
}

void OSUPDATER() {
  for (int pass = 0; pass < 3; ++pass) {
    UserDialogs::current().tell(pass == 0 ? "Select BANK ... Sysex Update file" : "Select BANK  ... Sysex Update file");
    if (!OpenUpdate(15, "")) return;
    A_____A.SYSEXSTR = ZZZZA.Load_File(Plv_FileM_Module::FILEMANFileName);
    A_____A.Update_ON = 1;
    if (MidiHooks.showUpdateWindow) MidiHooks.showUpdateWindow();
  }
}

void SendBigSysex(size_t slice) {
  // A slice of 0 would never advance pos, so it falls back to 256.
  if (slice == 0) slice = kUpdateSlice;
  // The slices are cut from a local copy. For example, 600 bytes at 256 go out as 256, 256 and 88.
  const std::string data = A_____A.SYSEXSTR;
  for (size_t pos = 0; pos < data.size(); pos += slice) Midi_Module::Send_slice(data.substr(pos, slice));
}

}  // namespace Rodo_Updater_Module
