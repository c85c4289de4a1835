#include "model/midi/Midi_Duvedid_Module.h"

#include <cstdio>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ModelClock.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/transfer/AnswerLedger.h"

namespace Midi_Duvedid_Module {

int64_t PreCnt = 99;
std::array<bool, 257> notes_key{};
std::array<int64_t, 257> notes_sent = [] {
  std::array<int64_t, 257> a{};
  a.fill(-1);
  return a;
}();

namespace {

// The channel each held key's note went out on: its note-off goes there too.
std::array<int64_t, 257> channelSent{};

void flashIn() {
  if (MidiHooks.flashIn) MidiHooks.flashIn();
}

int64_t at(const std::string& b, size_t i) {
  return i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
}

// Hands the collected message over and closes the buffer, so that it is never
// handed over twice.
void handOver(std::string msg) {
  Midi_Module::MidiMes.clear();
  Midi_Module::MidiMesOpen = false;
  RODO_Midi_Module::MidiExclRec(msg);
}

void append(const std::string& block) {
  Midi_Module::MidiMes += block;
  if (Midi_Module::MidiMes.size() > kMaxSysex) {
    Midi_Module::MidiMes.clear();
    Midi_Module::MidiMesOpen = false;
  }
}

void controlChange(const std::string& b) {
  const int64_t s = at(b, 0);
  if (Midi_Module::VFO_MidiINOn && Midi_Module::VFO_CCOn) Midi_Module::Echo_CC(s, at(b, 1), at(b, 2));
  const int64_t c = at(b, 1);
  const int64_t v = at(b, 2);
  const int64_t previous = PreCnt;
  PreCnt = c;
  if (c == 32) {
    if (previous == 0) {
      // The instrument went to another bank: it answers from there now.
      Midi_Module::NoteInstrumentBank(v);
      Rodo_Edit_Module::QueuePair(Rodo_Edit_Module::kBankChangeKey, v, false);
    }
  } else if ((c >= 3 && c <= 31) || (c >= 35 && c <= 63) || c == 65 || (c >= 67 && c <= 89)) {
    Rodo_Edit_Module::ActiveSensing(c, v);
  }
}

void handle(const std::string& b) {
  const int64_t s = at(b, 0);
  const bool last7 = static_cast<unsigned char>(b.back()) == 0xF7;
  if (s >= 0x80 && s <= 0x9F) {
    if (Midi_Module::VFO_MidiINOn && Midi_Module::VFO_NoteOn) Midi_Module::Echo_CC(s, at(b, 1), at(b, 2));
  } else if (s >= 0xB0 && s <= 0xBF) {
    controlChange(b);
  } else if (s >= 0xC0 && s <= 0xCF) {
    if (Midi_Module::VFO_MidiINOn && Midi_Module::VFO_CCOn) Midi_Module::Echo_CC(s, at(b, 1), at(b, 2));
    Rodo_Edit_Module::QueuePair(Rodo_Edit_Module::kProgramChangeKey, at(b, 1), false);
  } else if (s == 0xF0) {
    Midi_Module::MidiMes = b;
    Midi_Module::MidiMesOpen = true;
    if (last7) handOver(Midi_Module::MidiMes);
  } else if (s == 0xF7 || s < 0x80) {
    if (!Midi_Module::MidiMesOpen) return;  // a stray piece with no message open
    append(b);
    if (!Midi_Module::MidiMesOpen) return;
    if (last7) {
      handOver(Midi_Module::MidiMes);
    }
    // A continuation without F7 waits for the rest. (Completing one that looked
    // like a dump's body by its size spoilt dumps whose F7 was still to come:
    // with the F0 before it, no such piece ever made a whole dump.)
    return;
  }
  if (s >= 0x80 && s <= 0xF0) flashIn();
}

const std::array<int64_t, 12> kKeyCodes = {6, 1, 7, 2, 8, 9, 5, 11, 4, 45, 38, 46};
const std::string kLetters = "zsxdcvgbhnjm";

std::string whole(int64_t v) {
  return std::to_string(v);
}

void show(const std::string& text) {
  if (MidiHooks.showStatus) MidiHooks.showStatus(text);
}

std::string octaveText() {
  double o = static_cast<double>(A_____A.octave) / 12.0 - 2.0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", o);
  return std::string("Octave ") + buf;
}

}  // namespace

void SysexFilter(const std::string& block) {
  if (block.empty()) return;
  try {
    handle(block);
  } catch (...) {
    // The block during which an error arose is dropped; the next one is handled normally.
  }
}

void Dump_Reqest(int64_t type, int64_t n) {
  std::string msg;
  if (type == 5) msg = Rodo_Sysex::PanelRequest(A_____A.Dev_ID);
  if (type == 6) msg = Rodo_Sysex::ProgramRequest(A_____A.Dev_ID, n);
  Midi_Module::Send_sysex(true, msg);
  if (type != 6) return;
  // Noted under the bank the instrument will answer from, which need not be
  // the bank shown now; before any bank select, the bank shown.
  const int64_t bank = Midi_Module::InstrumentBank() >= 0 ? Midi_Module::InstrumentBank() : Rodo_Banks::Cur_PBN();
  AnswerLedger::Instance().Asked(A_____A.Receive_ON ? AnswerLedger::Asker::Receive : AnswerLedger::Asker::Pick, bank, n,
                                 ModelClock::NowMs());
}

int64_t getKeyCode(int64_t semitone) {
  if (semitone < 0 || semitone > 11) return 100;
  return kKeyCodes[static_cast<size_t>(semitone)];
}

int64_t getKeyNumb(int64_t keyCode) {
  for (size_t i = 0; i < kKeyCodes.size(); ++i)
    if (kKeyCodes[i] == keyCode) return static_cast<int64_t>(i);
  return 100;
}

void PlayNoteON(const std::string& key) {
  if (key.empty()) return;
  const char c = key[0];
  if (c == ' ') {
    Midi_Module::Set_Silence();
    return;
  }
  size_t pos = kLetters.find(c);
  if (pos != std::string::npos) {
    Trigger_Note_ON(static_cast<int64_t>(pos));
    return;
  }
  switch (c) {
    case 'i':
      if (A_____A.MidiVolume < 122) A_____A.MidiVolume += 5;
      show("Note Velocity: " + whole(A_____A.MidiVolume));
      break;
    case 'u':
      if (A_____A.MidiVolume > 4) A_____A.MidiVolume -= 5;
      show("Note Velocity: " + whole(A_____A.MidiVolume));
      break;
    case 'p':
      if (A_____A.octave < 115) A_____A.octave += 12;
      show(octaveText());
      break;
    case 'o':
      if (A_____A.octave > 0) A_____A.octave -= 12;
      show(octaveText());
      break;
    default:
      break;
  }
}

void Trigger_Note_ON(int64_t semitone) {
  const int64_t k = getKeyCode(semitone);
  if (k < 0 || k >= static_cast<int64_t>(notes_key.size())) return;
  if (notes_key[static_cast<size_t>(k)]) return;
  notes_key[static_cast<size_t>(k)] = true;
  const int64_t note = semitone + A_____A.octave;
  const int64_t ch = A_____A.Midi_CH & 0x0F;
  if (note >= 0 && note <= 127) {
    Midi_Module::Send_CC(true, 0x90 + ch, note, A_____A.MidiVolume);
    notes_sent[static_cast<size_t>(k)] = note;
    channelSent[static_cast<size_t>(k)] = ch;
  } else {
    notes_sent[static_cast<size_t>(k)] = -1;  // outside the MIDI range: nothing sounds
  }
  std::string name;
  if (note >= 0 && note < static_cast<int64_t>(A_____A.KeyListCol.size()))
    name = A_____A.KeyListCol[static_cast<size_t>(note)];
  A_____A.StatusStr = "Play Chn: " + whole(ch + 1) + " Key: " + name + " Vel: " + whole(A_____A.MidiVolume);
  if (MidiHooks.startNoteTimer) MidiHooks.startNoteTimer();
}

void Trigger_Note_OFF(int64_t keyCode) {
  if (keyCode < 0 || keyCode >= static_cast<int64_t>(notes_key.size())) return;
  const size_t k = static_cast<size_t>(keyCode);
  const bool held = notes_key[k];
  notes_key[k] = false;
  if (getKeyNumb(keyCode) > 11 || !held) return;
  const int64_t note = notes_sent[k];
  notes_sent[k] = -1;
  if (note >= 0 && note <= 127) Midi_Module::Send_CC(true, 0x80 + channelSent[k], note, A_____A.MidiVolume);
}

bool TimerNote_Action() {
  bool any = false;
  for (int64_t k = 0; k <= 50; ++k) {
    if (MidiHooks.isKeyDown && MidiHooks.isKeyDown(k))
      any = true;
    else if (notes_key[static_cast<size_t>(k)])
      Trigger_Note_OFF(k);
  }
  if (!any && MidiHooks.stopNoteTimer) MidiHooks.stopNoteTimer();
  return any;
}

void reset() {
  PreCnt = 99;
  notes_key.fill(false);
  notes_sent.fill(-1);
  channelSent.fill(0);
}

}  // namespace Midi_Duvedid_Module
