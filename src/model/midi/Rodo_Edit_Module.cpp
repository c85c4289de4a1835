#include "model/midi/Rodo_Edit_Module.h"

#include <algorithm>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/midi/Midi_Hooks.h"

namespace Rodo_Edit_Module {

std::shared_ptr<ColClass> PRMC;
std::shared_ptr<ColClass> PRMCR;

namespace {

enum class Formula { Three, Seven, OneMinus, Plain };

struct SwitchRow {
  int64_t parameter;
  Formula formula;
  bool spoken;
};

// Controllers 65 and 67-89.
bool switchRow(int64_t c, SwitchRow& row) {
  if (c == 65) {
    row = {68, Formula::OneMinus, true};
    return true;
  }
  if (c < 67 || c > 89) return false;
  row.parameter = c - 21;
  row.spoken = true;
  switch (c) {
    case 67:
    case 70:
    case 73:
      row.formula = Formula::Three;
      row.spoken = false;
      break;
    case 68:
    case 69:
    case 71:
    case 72:
    case 74:
    case 75:
    case 76:
      row.formula = Formula::Seven;
      break;
    case 79:
    case 80:
    case 89:
      row.formula = Formula::Plain;
      break;
    default:
      row.formula = Formula::OneMinus;
      break;
  }
  return true;
}

int64_t apply(Formula f, int64_t v) {
  double x = static_cast<double>(v);
  double r = 0;
  switch (f) {
    case Formula::Three:
      r = 3.0 - x / 32.0;
      break;
    case Formula::Seven:
      r = 7.0 - x / 19.0;
      break;
    case Formula::OneMinus:
      r = 1.0 - x / 127.0;
      break;
    case Formula::Plain:
      r = x / 127.0;
      break;
  }
  return static_cast<int64_t>(r);  // toward zero
}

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
    if (A_____A.KnobAct <= 0) return;
    VdrVirClass* p = entry(A_____A.KnobAct);
    if (p == nullptr) return;
    int64_t v = holdToRange(*p, (value + A_____A.KnobMSB * 128) * 4);
    p->xValue = v;
    QueuePair(A_____A.KnobAct, v, true);
    return;
  }
  SwitchRow row{};
  if (!switchRow(controller, row)) return;
  VdrVirClass* p = entry(row.parameter);
  if (p == nullptr) return;
  // A controller value is 0-127; the formulas keep a switch's positions for those.
  p->xValue = apply(row.formula, std::clamp<int64_t>(value, 0, 127));
  if (row.spoken && MidiHooks.parTalk) MidiHooks.parTalk(row.parameter);
  if (A_____A.EDIT_B_ON && MidiHooks.bankSmallDisplayControl) MidiHooks.bankSmallDisplayControl(row.parameter);
  if (A_____A.EDIT_SM_ON && MidiHooks.smallPanelDisplayControl) MidiHooks.smallPanelDisplayControl(row.parameter);
  if (A_____A.EDIT_LG_ON && MidiHooks.classicDisplayControl) MidiHooks.classicDisplayControl(row.parameter);
  if (A_____A.EDIT_EX_ON && MidiHooks.expertDisplayControl) MidiHooks.expertDisplayControl(row.parameter);
}

void reset() {
  PRMC.reset();
  PRMCR.reset();
}

}  // namespace Rodo_Edit_Module
