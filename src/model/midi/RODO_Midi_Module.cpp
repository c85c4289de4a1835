#include "model/midi/RODO_Midi_Module.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/ModelClock.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ParamSink.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/midi/ViewRefresh.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/transfer/AnswerLedger.h"
#include "model/transfer/ProgramPick.h"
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

// Loads a 149-byte dump into the edit buffer, tells the listeners once and
// redraws every open view whole.
void loadPanel(const std::string& msg, ParamOrigin origin) {
  if (msg.size() != Rodo_Sysex::kProgramSize) return;
  Rodo_UnPack_Module::UnPackRodo(msg);  // the name's halves included
  Module_New_Module::TellChanged(kWholeProgram, origin);
  ViewRefresh::Redraw(ViewRefresh::Cause::WholePanel, kWholeProgram);
}

void receiveInto(const std::string& msg, int64_t bank);

// The receive goes on to bank: it becomes current, is selected on the
// instrument, and its first program is asked for (by the receive window once
// the select is vouched for).
void changeCurBank(int64_t bank) {
  if (MidiHooks.recChangeCurBank) {
    MidiHooks.recChangeCurBank(bank);
    return;
  }
  SelectBank(bank);
  Midi_Duvedid_Module::Dump_Reqest(6, 0);
}

// An answer that the ledger matched to an earlier request than the one the
// receive or the pick under way awaits: the instrument is still answering the
// requests ahead of it, so its grace does not count; and when the awaited
// request for this slot is still unanswered behind the one matched, the
// answer may have been its own (the older request's lost on the way): it goes
// out again at once, with its bank select where it has one. A pick's goes
// after its select and program change, once the select is vouched for
// (ProgramPick).
void answeredAhead(int64_t slot, bool awaitedBehind) {
  if (A_____A.Transmit_ON) return;
  ReceiveRules& rules = A_____A.Receive_ON ? ReceiveRules::BankReceive() : ReceiveRules::Pick();
  ReceiveRules::Request again;
  if (!rules.Ahead(slot, awaitedBehind, again)) return;
  if (!A_____A.Receive_ON) {
    ProgramPick::Instance().AskAgain();
    return;
  }
  if (again.bank >= 0) {
    changeCurBank(again.bank);  // its program 0, after its select
    return;
  }
  Midi_Duvedid_Module::Dump_Reqest(6, again.program);
}

// An incoming bank program, matched to the request it answers (AnswerLedger):
// it names its slot but no bank. An answer a receive or pick that has ended
// still owed, a repeat of a program that came already, one the receive
// under way asked for in another of its banks, or one to a request whose
// bank select or which itself the MIDI server may have lost, is dropped: it
// would land in whatever bank is current now, or come from another. A pick's
// answer is filed in the bank it was asked for and shown, unless a bank
// transfer has begun meanwhile. An answer no request is waiting for is an
// ordinary program message.
void fileIncoming(const std::string& msg) {
  if (msg.size() != Rodo_Sysex::kBankProgramSize) return;  // refused by Bank_Receive
  const int64_t slot = static_cast<unsigned char>(msg[5]);
  // Asked of the server's account now, as the answer comes: a dropout told
  // since the select was vouched for, or since the request left, can have
  // taken either, and the answer may then come from the bank selected before.
  const bool receive = A_____A.Receive_ON;
  const bool inDoubt = MidiHooks.answerInDoubt && MidiHooks.answerInDoubt(receive);
  const AnswerLedger::Match m = AnswerLedger::Instance().Answer(
      slot, std::string_view(msg).substr(6, Rodo_Sysex::kDataSize), ModelClock::NowMs(), inDoubt);
  using Kind = AnswerLedger::Match::Kind;
  switch (m.kind) {
    case Kind::Ended:
    case Kind::Repeat:
      break;
    case Kind::InDoubt:
      // Dropped: the asker asks again, after its bank select.
      if (receive) {
        if (MidiHooks.recAnswerDropped) MidiHooks.recAnswerDropped(slot);
      } else if (!A_____A.Transmit_ON) {
        ProgramPick::Instance().AnswerDropped();
      }
      return;
    case Kind::Receive:
      if (A_____A.Receive_ON && m.bank == Rodo_Banks::Cur_PBN()) {
        Bank_Receive(msg);
        return;
      }
      break;
    case Kind::Pick:
      if (A_____A.Receive_ON || A_____A.Transmit_ON) break;
      ReceiveRules::Pick().Take(slot);
      Files_Hooks::ReplaceNoAnswer();
      receiveInto(msg, m.bank);
      return;
    case Kind::None:
      if (!A_____A.Receive_ON && !A_____A.Transmit_ON) ReceiveRules::Pick().Take(slot);
      Bank_Receive(msg);
      return;
  }
  answeredAhead(slot, m.awaitedBehind);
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

  // With redraw-all the edit buffer is decoded again from what was (or would
  // have been) sent, and every view is redrawn from it.
  if (redraw) {
    if (dump.empty()) dump = editBufferDump();
    Rodo_UnPack_Module::UnPackRodo(dump);
  }
  ViewRefresh::Redraw(redraw ? ViewRefresh::Cause::WholePanel : ViewRefresh::Cause::Edit, index);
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
        fileIncoming(msg);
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
  receiveInto(msg, Rodo_Banks::Cur_PBN());
}

namespace {

// Bank_Receive into bank, which outside a bulk receive need not be the
// current one (a pick's answer that comes after the user went to another
// bank): there it is filed, neither shown nor loaded.
void receiveInto(const std::string& msg, int64_t bank) {
  if (A_____A.Transmit_ON) return;
  if (msg.size() != Rodo_Sysex::kBankProgramSize) return;
  const int64_t slot = static_cast<unsigned char>(msg[5]);
  if (slot > 127) return;
  // In a bank receive only the awaited answer counts: a late or repeated one
  // (its request went out again) would store into the wrong bank or start a
  // second chain of requests.
  if (A_____A.Receive_ON && MidiHooks.recTakeAnswer && !MidiHooks.recTakeAnswer(slot)) return;

  const std::string stored = msg.substr(1, Rodo_Sysex::kProgramSize);
  auto prg = std::make_shared<Rodo_Program>();
  prg->setDataStr(stored);
  prg->Name = Rodo_UnPack_Module::GetPresetName(msg);
  Rodo_Banks::Put(bank, slot, prg);

  if (!A_____A.Receive_ON) {
    if (bank != Rodo_Banks::Cur_PBN()) return;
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
    return;
  }
  Rodo_Functions_Module::SaveX = true;
  status("User Preset Bank Received");
  // Back to the bank current at the start; nothing more is requested.
  SelectBank(startBank);
  call(MidiHooks.recClose);
}

}  // namespace

void TurnAutoPanel(int64_t on) {
  A_____A.AutoPanel = on;
  if (MidiHooks.expertAutoPanel) MidiHooks.expertAutoPanel(on != 0);
}

void SelectBank(int64_t bank) {
  Rodo_Banks::SetCurrentBank(bank);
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
