/*
 * Supplies byte-string builders and a gtest fixture for MIDI tests. MidiTest::SetUp resets the
 * global editor, MIDI and function state, points Midi_Module's output at a RecordingOut, then
 * installs hooks that each append one text line to calls, so a test can check the order of view
 * updates next to the bytes in out.sent. TearDown detaches the output, resets the hooks, edit
 * module, parameter sink and clock, and empties every RODO_PRG bank slot, so nothing filed or
 * hooked by one test reaches the next. programData and panelDump build payloads that depend only
 * on the seed.
 */
#pragma once
// Shared set-up for the MIDI model tests: a clean editor state, the parameter
// table and controller maps, a recording output and recording view hooks.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/ModelClock.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ParamSink.h"
#include "model/core/ZZZZA.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "support/MidiState.h"
#include "support/RecordingOut.h"

namespace miditest {

// Each int is cut to its low 8 bits through unsigned char, so bytes({0xF0, 0x04}) is two chars and
// 0x1F0 would become 0xF0.
inline std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(static_cast<unsigned char>(b));
  return s;
}

using zidtest::hex;

struct RecordingOut : zidtest::RecordingOut {
  std::vector<std::string> echoes;  // the sent messages handed over as echoes
  std::vector<std::string> played;  // and as the controller keyboard's playing
  void SendEcho(const std::string& b) override {
    echoes.push_back(b);
    Send(b);
  }
  void SendKeyboard(const std::string& b) override {
    played.push_back(b);
    Send(b);
  }
};

// A program data string in panel form whose data bytes follow a fixed pattern.
inline std::string programData(int seed, char head0 = '\xF0') {
  // 149 bytes: five header bytes, 143 data bytes at indices 5 to 147, and F7 at 148.
  std::string s(149, '\0');
  s[0] = head0;
  s[1] = 0x04;
  s[2] = 0x01;
  s[3] = 0x00;
  s[4] = 0x02;
  // Masking with 0x7F keeps every data byte below 0x80. For seed 0, byte 5 is 35 (0x23); for seed
  // 1 it is 35 + 13 = 48 (0x30).
  for (int i = 5; i < 148; ++i) s[i] = static_cast<char>((i * 7 + seed * 13) & 0x7F);
  s[148] = '\xF7';
  return s;
}

// A panel dump from device dev carrying programData(seed).
inline std::string panelDump(int seed, int dev = 0) {
  // substr(5, 143) drops the five header bytes and the final F7, so PanelDump receives only the
  // data bytes.
  return Rodo_Sysex::PanelDump(dev, programData(seed).substr(5, 143));
}

class MidiTest : public ::testing::Test {
 protected:
  RecordingOut out;
  std::vector<std::string> calls;  // hook calls in order, e.g. "expertDisplayControl 17"

  // record() runs after the resets, so the recording hooks are in place for the whole test;
  // TearDown clears them again with MidiHooks.reset().
  void SetUp() override {
    ZZZZA.reset();
    zidtest::resetMidiState();
    Rodo_Functions_Module::reset();
    Midi_Module::SetOutput(&out);
    record();
  }

  void TearDown() override {
    Midi_Module::SetOutput(nullptr);
    MidiHooks.reset();
    Rodo_Edit_Module::reset();
    ParamSink::install(nullptr);
    ModelClock::Set(nullptr);
    // Drops every program pointer in each bank so that programs filed by a test do not survive it.
    for (auto& bank : A_____A.RODO_PRG) bank.fill(nullptr);
  }

  void note(const std::string& what) { calls.push_back(what); }
  // The value is joined with one space, e.g. note("expert", 17) stores "expert 17".
  void note(const std::string& what, int64_t v) { calls.push_back(what + " " + std::to_string(v)); }

  void record() {
    MidiHooks.flashIn = [this] { note("in"); };
    MidiHooks.flashOut = [this] { note("out"); };
    MidiHooks.flashKbd = [this] { note("kbd"); };
    MidiHooks.startParMidiTimer = [this] { note("timer"); };
    MidiHooks.bankSmallDisplayControl = [this](int64_t i) { note("bankSmall", i); };
    MidiHooks.bankSmallShowRodo = [this] { note("bankSmallShow"); };
    MidiHooks.bankDisplayItem = [this](int64_t i) { note("bankItem", i); };
    MidiHooks.expertDisplayRodo = [this] { note("expertShow"); };
    MidiHooks.expertDisplayControl = [this](int64_t i) { note("expert", i); };
    MidiHooks.smallPanelShowRodo = [this] { note("smallShow"); };
    MidiHooks.smallPanelDisplayControl = [this](int64_t i) { note("small", i); };
    MidiHooks.classicDisplayRodo = [this] { note("classicShow"); };
    MidiHooks.classicDisplayControl = [this](int64_t i) { note("classic", i); };
    MidiHooks.classicDrawEnvF = [this](int64_t i) { note("envF", i); };
    MidiHooks.classicDrawEnvV = [this](int64_t i) { note("envV", i); };
    MidiHooks.setOnLine = [this] { note("online"); };
    MidiHooks.parTalk = [this](int64_t i) { note("talk", i); };
    MidiHooks.showStatus = [this](const std::string& s) { calls.push_back("status " + s); };
  }

  // Only the calls whose text starts with prefix.
  std::vector<std::string> callsOf(const std::string& prefix) const {
    std::vector<std::string> r;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) r.push_back(c);
    return r;
  }

  std::vector<std::string> sentHex() const {
    std::vector<std::string> r;
    for (const auto& s : out.sent) r.push_back(hex(s));
    return r;
  }

  // ParV can hold null entries, so i must name a parameter that exists.
  static int64_t par(int i) { return Module_New_Module::ParV[static_cast<size_t>(i)]->xValue(); }
};

}  // namespace miditest
