#pragma once
// Clean shared state for tests that drive the MIDI layer: the globals and the
// parameter table as start-up builds them, the instrument's message header, the
// MIDI modules and hooks reset, an empty edit queue, and nothing awaited of
// the instrument's program answers.

#include <string>

#include "model/core/A_____A.h"
#include "model/core/ModelClock.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/transfer/AnswerLedger.h"
#include "model/transfer/ProgramPick.h"
#include "model/transfer/ReceiveRules.h"

namespace zidtest {

inline void resetMidiState() {
  A_____A.reset();
  Module_New_Module::reset();
  Module_New_Module::ConstructParams();
  ZZZZA.KnobMapping();
  A_____A.QHEAD = std::string("\xF0\x04\x01", 3);
  Midi_Module::reset();
  Midi_Duvedid_Module::reset();
  MidiHooks.reset();
  Rodo_Edit_Module::CreateQueue();
  // No late answers owed by an earlier test's receive, no pick awaiting.
  ModelClock::Set(nullptr);
  ReceiveRules::BankReceive().Begin(ModelClock::NowMs());
  ProgramPick::Instance() = ProgramPick();
  ReceiveRules::Pick().Begin(ModelClock::NowMs());
  AnswerLedger::Instance().Reset();
}

}  // namespace zidtest
