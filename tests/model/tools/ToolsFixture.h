#pragma once
// A clean editor state for the tool rules: the parameter table, its ranges and
// label texts, the controller maps and a recording MIDI output.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Midi_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "support/MidiState.h"
#include "support/RecordingOut.h"

namespace toolstest {

using zidtest::RecordingOut;
using zidtest::hex;

class ToolsTest : public ::testing::Test {
 protected:
  RecordingOut out;

  void SetUp() override {
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    A_____A.BITRES = 1;
    Midi_Module::SetOutput(&out);
  }
  void TearDown() override {
    Midi_Module::SetOutput(nullptr);
    Rodo_Banks::Clear();
  }

  static int64_t par(int64_t i) { return Module_New_Module::ParV[static_cast<size_t>(i)]->xValue(); }
  static void setPar(int64_t i, int64_t v) { Module_New_Module::StoreParam(i, v, ParamOrigin::Program, false); }
  static int64_t lo(int64_t i) { return static_cast<int64_t>(A_____A.SlidMin[static_cast<size_t>(i)]); }
  static int64_t hi(int64_t i) { return static_cast<int64_t>(A_____A.SlidMax[static_cast<size_t>(i)]); }

  static std::array<int64_t, 112> tableValues() {
    std::array<int64_t, 112> v{};
    for (size_t i = 0; i < 112; ++i) v[i] = par(static_cast<int64_t>(i));
    return v;
  }

  static std::array<int64_t, 24> nameCodes(const std::string& text) {
    std::array<int64_t, 24> n{};
    for (size_t i = 0; i < 24; ++i) n[i] = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    return n;
  }

  // A whole program data string from values, a name and a category.
  static std::string program(const std::array<int64_t, 112>& values, const std::string& name, int64_t category) {
    return Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, nameCodes(name), category));
  }

  // Files a program in bank/slot.
  static void file(int64_t bank, int64_t slot, const std::string& data) {
    auto p = std::make_shared<Rodo_Program>();
    p->setDataStr(data);
    Rodo_Banks::Put(bank, slot, p);
  }

  // Loads a program into the edit buffer, as a call-up does.
  static void callUp(const std::string& data) { Rodo_UnPack_Module::UnPackRodo(data); }

  std::vector<std::string> sentHex() const {
    std::vector<std::string> r;
    for (const auto& s : out.sent) r.push_back(hex(s));
    return r;
  }
};

}  // namespace toolstest
