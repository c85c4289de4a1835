#include "model/midi/Rodo_Functions_Module.h"

#include "model/core/A_____A.h"
#include "model/midi/Midi_Hooks.h"

namespace Rodo_Functions_Module {

bool SaveX = false;

void RECEIVEALLFUN(int64_t k) {
  if (k != 0 && k != 99) return;
  A_____A.Receive_TYPE = k == 0 ? 1 : 7;
  if (MidiHooks.showReceiveWindow) MidiHooks.showReceiveWindow(false);
}

void TRANSMITBANK(int64_t k) {
  if (k == 0) A_____A.Receive_TYPE = 1;
  if (k == 99) A_____A.Receive_TYPE = 7;
  if (MidiHooks.showTransmitWindow) MidiHooks.showTransmitWindow();
}

void reset() {
  SaveX = false;
}

}  // namespace Rodo_Functions_Module
