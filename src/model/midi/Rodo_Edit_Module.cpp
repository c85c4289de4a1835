/*
 * Turns control changes from the instrument's panel into parameter values. ActiveSensing keeps a
 * knob's coarse half (controllers 3-31) in A_____A.KnobAct and KnobMSB. ActiveSenSort then either
 * completes that knob with its fine controller, stores it and queues it for the bank window's
 * timer, or converts a switch controller, stores it and redraws at once. CreateQueue must run
 * before QueuePair can add anything; PRMC and PRMCR share one queue until reset drops both.
 */
#include "model/midi/Rodo_Edit_Module.h"

#include <algorithm>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/ViewRefresh.h"

namespace Rodo_Edit_Module {

std::shared_ptr<ColClass> PRMC;
std::shared_ptr<ColClass> PRMCR;

namespace {

// A value from outside input, held to the parameter's range (the minimum wins
// when the two cross, as in VdrVirClass::setValue).
int64_t holdToRange(const VdrVirClass& p, int64_t v) {
  if (v > p.Max) v = p.Max;
  if (v < p.Min) v = p.Min;
  return v;
}

VdrVirClass* entry(int64_t index) {
  if (index < 0 || index > 199) return nullptr;
  return Module_New_Module::ParV[static_cast<size_t>(index)].get();
}

}  // namespace

void CreateQueue() {
  PRMC = std::make_shared<ColClass>();
  PRMCR = PRMC;
}

bool QueuePair(int64_t key, int64_t value, bool onlyWhenIdle) {
  if (!PRMCR || !PRMCR->Add(key, value)) return false;
  // A missing hook counts as a timer that is not running.
  bool running = MidiHooks.parMidiTimerRunning && MidiHooks.parMidiTimerRunning();
  if (onlyWhenIdle && running) return true;
  if (MidiHooks.startParMidiTimer) MidiHooks.startParMidiTimer();
  return true;
}

void ActiveSensing(int64_t controller, int64_t value) {
  if (controller >= 3 && controller <= 31) {
    A_____A.KnobAct = A_____A.KnobMap[static_cast<size_t>(controller)];
    A_____A.KnobMSB = value;
    return;
  }
  ActiveSenSort(controller, value);
}

void ActiveSenSort(int64_t controller, int64_t value) {
  if (controller >= 35 && controller <= 63) {
    // A fine value with no coarse value before it (KnobAct 0 or below) is dropped.
    if (A_____A.KnobAct <= 0) return;
    VdrVirClass* p = entry(A_____A.KnobAct);
    if (p == nullptr) return;
    // The two 7-bit halves make a 14-bit value scaled by 4. For example, MSB 2 and fine 5 give (5
    // + 256) * 4 = 1044, which is then held to the parameter's range. The largest is (127 + 127 *
    // 128) * 4 = 65532.
    const int64_t v = holdToRange(*p, (value + A_____A.KnobMSB * 128) * 4);
    Module_New_Module::StoreParam(A_____A.KnobAct, v, ParamOrigin::Instrument);
    // The value is already stored; the queue only tells the bank window's timer to redraw. With
    // onlyWhenIdle the timer is started only when it is not running.
    QueuePair(A_____A.KnobAct, v, true);
    return;
  }
  int64_t index = 0, stored = 0;
  // A controller value is 0-127; the conversions keep a switch's positions for those.
  if (!Module_New_Module::FromSwitchController(controller, std::clamp<int64_t>(value, 0, 127), index, stored)) return;
  if (entry(index) == nullptr) return;
  Module_New_Module::StoreParam(index, stored, ParamOrigin::Instrument);
  // Selector4 parameters are redrawn but not announced through parTalk.
  const bool spoken = Module_New_Module::ParamDefinition(index).Kind != Module_New_Module::ParamKind::Selector4;
  if (spoken && MidiHooks.parTalk) MidiHooks.parTalk(index);
  ViewRefresh::Redraw(ViewRefresh::Cause::ReceivedSwitch, index);
}

void reset() {
  // After reset, QueuePair returns false until CreateQueue runs again.
  PRMC.reset();
  PRMCR.reset();
}

}  // namespace Rodo_Edit_Module
