/*
 * Sends note-on status 0x90 plus Midi_CH's low four bits; negative notes are dropped too.
 */
#include "model/midi/JOY.h"

#include "model/core/A_____A.h"
#include "model/midi/Midi_Module.h"

namespace JOY {

void FirePiano(int64_t note, int64_t velocity) {
  if (note > 127 || note < 0) return;
  Midi_Module::Send_CC(true, 0x90 + (A_____A.Midi_CH & 0x0F), note, velocity);
}

}  // namespace JOY
