#include "model/midi/RODO_Midi_Module.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/ModelClock.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ParamSink.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/transfer/ReceiveRules.h"

namespace RODO_Midi_Module {
namespace {

void call(const std::function<void()>& f) {
  if (f) f();
}
void call(const std::function<void(int64_t)>& f, int64_t v) {
  if (f) f(v);
}

int64_t channel() {
  return A_____A.Midi_CH & 0x0F;
}

std::string editBufferDump() {
  return Rodo_Sysex::PanelDump(A_____A.Dev_ID, Rodo_Pack_Module::PackRodo());
}

// The redraw lists, one function each. Every view whose flag is set redraws
// the whole edit buffer …
void redrawAll() {
  if (A_____A.EDIT_EX_ON) call(MidiHooks.expertDisplayRodo);
  if (A_____A.EDIT_B_ON) call(MidiHooks.bankSmallShowRodo);
  if (A_____A.EDIT_SM_ON) call(MidiHooks.smallPanelShowRodo);
  if (A_____A.EDIT_LG_ON) call(MidiHooks.classicDisplayRodo);
}

// … or the one control of an edit made in the editor (the Classic view's
// quick flag, off while a Classic control is sending, keeps it from redrawing
// the control that made the change) …
void redrawEditedControl(int64_t index) {
  call(MidiHooks.bankSmallDisplayControl, index);
  if (A_____A.EDIT_EX_ON) call(MidiHooks.expertDisplayControl, index);
  if (A_____A.EDIT_SW_ON) call(MidiHooks.smallPanelDisplayControl, index);
  if (A_____A.EDIT_QW_ON) call(MidiHooks.classicDisplayControl, index);
}

// … and the envelope graphs of the Classic view's advanced panel.
void redrawEnvelope(int64_t index) {
  if (!A_____A.EDIT_LG_ON || !MidiHooks.classicAdvPanelVisible || !MidiHooks.classicAdvPanelVisible()) return;
  using namespace Module_New_Module::Param;
  if (index >= kFilterAttack && index <= kFilterRelease) call(MidiHooks.classicDrawEnvF, index);
  if (index >= kVolumeAttack && index <= kVolumeRelease) call(MidiHooks.classicDrawEnvV, index);
}

// Loads a 149-byte dump into the edit buffer, tells the listeners once and
// redraws every open view.
void loadPanel(const std::string& msg, ParamOrigin origin) {
  if (msg.size() != Rodo_Sysex::kProgramSize) return;
  Rodo_UnPack_Module::UnPackRodo(msg);  // the name's halves included
  Module_New_Module::TellChanged(kWholeProgram, origin);
  redrawAll();
}

// Whether an incoming bank program goes on to be filed. A receive that ended
// a moment ago may still owe answers (each request that went out again can
// bring one more); such a late answer names its slot but no bank, so it would
// land in whatever bank is current now: it is dropped. Any other may be the
// answer a pick awaits.
bool fileIncoming(const std::string& msg) {
  if (msg.size() != Rodo_Sysex::kBankProgramSize) return true;  // refused by Bank_Receive
  const int64_t slot = static_cast<unsigned char>(msg[5]);
  if (ReceiveRules::BankReceive().LateAfterEnd(slot, ModelClock::NowMs())) return false;
  ReceiveRules::Pick().Take(slot);
  return true;
}

void changeCurBank(int64_t bank) {
  if (MidiHooks.recChangeCurBank)
    MidiHooks.recChangeCurBank(bank);
  else
    SelectBank(bank);
}

}  // namespace

void ChangeParam(int64_t index, float value, bool redraw) {
  using namespace Module_New_Module;
  if (index < 0 || index > Param::kLast) throw std::out_of_range("parameter index out of range");
  if (ParV[static_cast<size_t>(index)] == nullptr) throw std::logic_error("parameter table not built");

  // Truncated toward zero over the whole 64-bit range; NaN gives 0 and a value
  // beyond 64 bits is held at the end of the range.
  constexpr float k2p63 = 9223372036854775808.0f;
  const float f = std::isnan(value) ? 0.0f : value;
  const int64_t v = std::isnan(value)                       ? 0
                    : (value >= -k2p63 && value < k2p63) ? static_cast<int64_t>(value)
                    : value > 0                          ? INT64_MAX
                                                         : INT64_MIN;
  // Stored first (a name character in the name's home), so a dump sent below
  // carries it. The whole-panel call stores nothing: 128 is also the ninth name
  // character, which a stored 0 would cut.
  if (!(index == Param::kWholePanel && redraw)) StoreParam(index, v, ParamOrigin::Editor);

  // While the editor shows what the instrument sent (GONOT), nothing goes back.
  std::string dump;
  if (A_____A.GONOT) {
    // nothing is sent
  } else if (IsPair(index)) {
    int64_t cc = ZZZZA.KnobMapR[static_cast<size_t>(index)];
    if (cc >= 1 && cc <= 31) {
      Midi_Module::Send_CC(true, 0xB0 + channel(), cc, v / 512);
      Midi_Module::Send_CC(true, 0xB0 + channel(), cc + 32, (v / 4) % 128);
    }
  } else if (IsSwitch(index)) {
    if (static_cast<float>(v) == f) {
      int64_t b = SwitchByte(index, v);
      if (b >= 0) Midi_Module::Send_CC(true, 0xB0 + channel(), ParamDefinition(index).Controller, b);
    }
  } else {
    dump = editBufferDump();
    Midi_Module::Send_sysex(true, dump);
  }

  redrawEnvelope(index);
  if (redraw) {
    if (dump.empty()) dump = editBufferDump();
    Rodo_UnPack_Module::UnPackRodo(dump);
    redrawAll();
  } else {
    redrawEditedControl(index);
  }
}

void Send_Preset(const std::string& data) {
  std::string body = Rodo_Sysex::Data143(data);
  if (body.empty()) return;
  std::string msg = Rodo_Sysex::PanelDump(A_____A.Dev_ID, body);
  Midi_Module::Send_sysex(true, msg);
  Panel_Dump(msg);
}

void MidiExclRec(const std::string& msg) {
  try {
    GonotGuard guard;
    if (Midi_Module::VFO_MidiINOn && Midi_Module::VFO_SysexOn) Midi_Module::Echo_sysex(msg);
    if (msg.size() < 5 || static_cast<unsigned char>(msg[1]) != 0x04) return;
    switch (static_cast<unsigned char>(msg[4])) {
      case 0x02:
        if (Midi_Module::Win_MIDI_IO == 1) call(MidiHooks.setOnLine);
        loadPanel(msg, ParamOrigin::Instrument);
        break;
      case 0x03:
        if (fileIncoming(msg)) Bank_Receive(msg);
        break;
      default:
        break;
    }
  } catch (...) {
    // A message that cannot be handled is dropped; the next one is handled normally.
  }
}

void Panel_Dump(const std::string& msg) {
  loadPanel(msg, ParamOrigin::Program);
}

void Bank_Receive(const std::string& msg) {
  if (A_____A.Transmit_ON) return;
  if (msg.size() != Rodo_Sysex::kBankProgramSize) return;
  const int64_t slot = static_cast<unsigned char>(msg[5]);
  if (slot > 127) return;
  const int64_t bank = A_____A.Cur_PBN;
  if (bank < 0 || bank > 8) return;
  // In a bank receive only the awaited answer counts: a late or repeated one
  // (its request went out again) would store into the wrong bank or start a
  // second chain of requests.
  if (A_____A.Receive_ON && MidiHooks.recTakeAnswer && !MidiHooks.recTakeAnswer(slot)) return;

  const std::string stored = msg.substr(1, Rodo_Sysex::kProgramSize);
  auto prg = std::make_shared<Rodo_Program>();
  prg->setDataStr(stored);
  prg->Name = Rodo_UnPack_Module::GetPresetName(msg);
  A_____A.RODO_PRG[static_cast<size_t>(bank)][static_cast<size_t>(slot)] = prg;

  if (!A_____A.Receive_ON) {
    call(MidiHooks.bankDisplayItem, slot);
    loadPanel(stored, ParamOrigin::Instrument);
    return;
  }

  const int64_t startBank = MidiHooks.recNPBN ? MidiHooks.recNPBN() : bank;
  if (startBank == bank && MidiHooks.bankGridSetRow) {
    int64_t cat = Rodo_UnPack_Module::GetCategery(stored);
    std::string label = (cat >= 0 && cat < static_cast<int64_t>(A_____A.CatLabel.size()))
                            ? A_____A.CatLabel[static_cast<size_t>(cat)]
                            : std::string();
    MidiHooks.bankGridSetRow(slot, prg->Name, label);
  }
  call(MidiHooks.recSetProgress, slot + 1);

  auto status = [](const std::string& text) {
    if (MidiHooks.recSetStatus) MidiHooks.recSetStatus(text);
  };
  const int64_t type = A_____A.Receive_TYPE;
  if (type != 1 && type != 7) return;
  if (slot < 127) {
    status("Receiving User Bank " + newClassModule::Get_Bank_Name_sp(bank) + " Preset: " +
           newClassModule::ThreeDigits(slot + 1) + " " + prg->Name);
    if (MidiHooks.recFireReq) MidiHooks.recFireReq(6, slot + 1, 0);
    return;
  }
  if (type == 1) {
    status("User Preset Bank Received");
    call(MidiHooks.recClose);
    return;
  }
  if (bank < 6) {
    status("User Preset Bank Received");
    changeCurBank(bank + 1);
    Midi_Duvedid_Module::Dump_Reqest(6, 0);
    return;
  }
  Rodo_Functions_Module::SaveX = true;
  status("User Preset Bank Received");
  // Back to the bank current at the start; nothing more is requested.
  SelectBank(startBank);
  call(MidiHooks.recClose);
}

void TurnAutoPanel(int64_t on) {
  A_____A.AutoPanel = on;
  if (MidiHooks.expertAutoPanel) MidiHooks.expertAutoPanel(on != 0);
}

void SelectBank(int64_t bank) {
  A_____A.Cur_PBN = bank;
  Midi_Module::Send_CC(true, 0xB0 + channel(), 0, 0);
  Midi_Module::Send_CC(true, 0xB0 + channel(), 32, bank);
}

void InstallSeams() {
  ParamSink::install([](int64_t index, float value, bool redrawAll) { ChangeParam(index, value, redrawAll); });
  RodoProgramHooks.SendPreset = [](const std::string& data) { Send_Preset(data); };
  RodoProgramHooks.PanelDump = [](const std::string& data) { Panel_Dump(data); };
}

}  // namespace RODO_Midi_Module

void ZZZZA_Globals::Transmit_Preset(const std::shared_ptr<Rodo_Program>& program, int64_t slot) {
  if (!program || !program->OK() || slot < 0 || slot > 127) return;
  std::string body = Rodo_Sysex::Data143(program->getDataStr());
  if (body.empty()) return;
  std::string msg = Rodo_Sysex::BankProgram(A_____A.Dev_ID, slot, body);
  Midi_Module::Send_sysex(true, msg);
  RODO_Midi_Module::Bank_Receive(msg);
}

void ZZZZA_Globals::Display_Panel(const std::string& data) {
  std::string body = Rodo_Sysex::Data143(data);
  if (body.empty()) return;
  RODO_Midi_Module::Panel_Dump(Rodo_Sysex::PanelDump(A_____A.Dev_ID, body));
}
