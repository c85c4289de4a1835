// The program tools over real MIDI ports: a JACK server in dummy mode, a second
// JACK client playing an instrument that keeps what is written into it, and the
// editor's MIDI layer and Write Panel in this process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPointer>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ParamSink.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/tools/Rodo_CopyPar.h"
#include "model/tools/Tools_Hooks.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/RecordingOut.h"
#include "support/ScriptedDialogs.h"
#include "ui/tools/WriteSnd.h"

namespace {

using zidtest::Instrument;
using zidtest::MakeInstrument;
using zidtest::pumpUntil;

// Adds nothing to zidtest::JackTest; the test below relies on that fixture's `server` member,
// which it stops last.
class ToolsJack : public zidtest::JackTest {};

// Builds a panel dump whose 112 values each lie between that slot's SlidMin and SlidMax, and whose
// 24 name codes come from name; different seeds give different values for the same index.
std::string programData(int seed, const std::string& name, int64_t category) {
  std::array<int64_t, 112> values{};
  for (size_t i = 0; i < 112; ++i) {
    const int64_t lo = static_cast<int64_t>(A_____A.SlidMin[i]);
    const int64_t hi = static_cast<int64_t>(A_____A.SlidMax[i]);
    // The fraction is ((i*37 + seed*11) % 101)/100, multiplied before dividing so the integer
    // result truncates; for lo 0, hi 127, i 2, seed 1: (74+11)%101 = 85, and 127*85/100 = 107.
    values[i] = lo + (hi - lo) * static_cast<int64_t>((i * 37 + static_cast<size_t>(seed) * 11) % 101) / 100;
  }
  std::array<int64_t, 24> codes{};
  // Names shorter than 24 are padded with spaces and longer ones are cut at 24.
  for (size_t i = 0; i < 24; ++i) codes[i] = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
  return Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, codes, category));
}

TEST_F(ToolsJack, AWritePanelWriteAndAControllerMorphReachTheInstrument) {
  Rodo_Functions_Module::LoadStrings();
  zidtest::ScriptedDialogs dialogs;
  A_____A.BITRES = 1;
  A_____A.Dev_ID = 0;
  A_____A.Midi_CH = 0;
  // Fills all 7 banks of 128 slots, seeding each with b*128+s (0 to 895) so no two slots share
  // data; the category cycles through s%32.
  for (int64_t b = 0; b < 7; ++b)
    for (int64_t s = 0; s < 128; ++s) {
      auto p = std::make_shared<Rodo_Program>();
      p->setDataStr(programData(static_cast<int>(b * 128 + s), "Stored " + std::to_string(s), s % 32));
      p->GetPresetName();
      A_____A.RODO_PRG[static_cast<size_t>(b)][static_cast<size_t>(s)] = p;
    }
  // The edit buffer gets seed 999, outside the slots' seed range.
  Rodo_UnPack_Module::UnPackRodo(programData(999, "Edit Buffer", 2));

  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(zidtest::openEditorPorts());
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  RODO_Midi_Module::InstallSeams();

  // The bank window's call-up of a slot with "Use Loaded Data" off: bank select,
  // program change, and 30 ms later the request for that program.
  ToolsHooks.changeBankSelection = [](int64_t slot) {
    Midi_Module::Send_CC(true, 0xB0, 0, 0);
    Midi_Module::Send_CC(true, 0xB0, 32, A_____A.Cur_PBN);
    Midi_Module::Send_CC(true, 0xC0, slot, slot);
    // Cur_PRG is read when the timer fires, 30 ms after the program change, not when the hook is
    // called.
    QTimer::singleShot(30, [] { Midi_Duvedid_Module::Dump_Reqest(6, A_____A.Cur_PRG); });
  };

  // Write Panel: bank C, row 9, "Bass", OK.
  A_____A.Cur_PBN = 0;
  // Emptied so that received() holds only what the Write Panel and the hook send.
  instrument->clear();
  QPointer<WriteSnd> w = WriteSnd::WriteEdits(nullptr);
  // bankButton(2) is bank C, which appears below as "B0 20 02".
  QTest::mouseClick(w->bankButton(2), Qt::LeftButton);
  w->list()->scrollToItem(w->list()->item(9));
  // The row is scrolled into view first so that its visual rectangle is on screen when the click
  // lands at its centre.
  QTest::mouseClick(w->list()->viewport(), Qt::LeftButton, {}, w->list()->visualItemRect(w->list()->item(9)).center());
  w->block()->half(0)->clear();
  w->block()->half(1)->clear();
  QTest::keyClicks(w->block()->half(0), "Bass");
  QTest::mouseClick(w->okButton(), Qt::LeftButton);
  const std::string written = A_____A.RODO_PRG[2][9]->getDataStr();
  const Rodo_Program* filedByWrite = A_____A.RODO_PRG[2][9].get();

  // The slot counts as answered only once it holds a different object from the one Write filed,
  // which is the instrument's reply having been unpacked into it.
  ASSERT_TRUE(pumpUntil([&] { return A_____A.RODO_PRG[2][9].get() != filedByWrite; }));
  ASSERT_TRUE(zidtest::allArrived(*instrument));
  std::vector<std::string> got;
  // 154-byte messages are program writes and only their first six bytes are kept; every other
  // message is compared whole.
  for (const auto& m : instrument->received()) got.push_back(m.size() == 154 ? "write " + zidtest::hex(m.substr(0, 6)) : zidtest::hex(m));
  // The write follows the first select and program change, two more select and program-change
  // rounds come after it, and the request for program 9 comes last.
  EXPECT_EQ(got, (std::vector<std::string>{"B0 00 00", "B0 20 02", "C0 09", "write F0 04 01 00 03 09", "B0 00 00",
                                           "B0 20 02", "C0 09", "B0 00 00", "B0 20 02", "C0 09",
                                           "F0 04 01 00 06 09 F7"}));
  // The instrument's answer files into C-010, byte for byte what was written.
  const std::string answered = A_____A.RODO_PRG[2][9]->getDataStr();
  // The first five bytes are left out, so only the 143 bytes after them must match.
  EXPECT_EQ(zidtest::hex(answered.substr(5, 143)), zidtest::hex(written.substr(5, 143)));
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(answered), "Bass" + std::string(20, ' '));

  // A controller morph halfway to C-011: each knob's pair, read back as the
  // instrument reads it, gives the blended value with its low two bits cleared.
  std::array<int64_t, 112> a{};
  // a holds the edit buffer's current values and b holds those decoded from C-011 (bank index 2,
  // slot 10), which are the two ends of the morph.
  for (size_t i = 0; i < 112; ++i) a[i] = Module_New_Module::ParV[i]->xValue();
  const auto b = Rodo_UnPack_Module::Decode(A_____A.RODO_PRG[2][10]->getDataStr());
  instrument->clear();
  // Morphs 50 of the way toward bank 2, slot 10.
  Rodo_CopyPar::MorthCC(50, 2, 10);
  ASSERT_TRUE(zidtest::allArrived(*instrument));
  const auto morph = instrument->received();
  ASSERT_LE(morph.size(), 79u);
  std::map<int64_t, int64_t> paramOfCoarse;
  // Maps each coarse controller 1 to 31 back to the parameter whose knob sends it, over parameters
  // 17 to 45.
  for (int64_t i = 17; i <= 45; ++i) {
    if (i == 36) continue;  // not a controller of the morph
    const int64_t cc = ZZZZA.KnobMapR[static_cast<size_t>(i)];
    if (cc >= 1 && cc <= 31) paramOfCoarse[cc] = i;
  }
  int pairs = 0;
  for (size_t k = 0; k + 1 < morph.size(); ++k) {
    const std::string& coarse = morph[k];
    if (coarse.size() != 3 || !paramOfCoarse.count(coarse[1])) continue;
    const std::string& fine = morph[k + 1];
    ASSERT_EQ(fine.size(), 3u);
    ASSERT_EQ(fine[1], coarse[1] + 32);
    const int64_t i = paramOfCoarse[coarse[1]];
    const int64_t blend = Rodo_CopyPar::MorphValue(a[static_cast<size_t>(i)], b.values[static_cast<size_t>(i)], 50);
    // The pair carries (fine + 128*coarse)*4; for coarse 10 and fine 5 that is 5140, which matches
    // a blend of 5142 once its low two bits are cleared.
    EXPECT_EQ((fine[2] + 128 * coarse[2]) * 4, blend & ~int64_t{3}) << "parameter " << i;
    ++pairs;
    // Skips the fine message just checked so it is not taken as a coarse one.
    ++k;
  }
  // Each mapped controller must have been found as one coarse-fine pair.
  EXPECT_EQ(pairs, static_cast<int>(paramOfCoarse.size()));

  // Tears down the panel, hooks, MIDI ports, parameter sink and stored programs, then the
  // instrument, and only after that the JACK server.
  if (WriteSnd::instance()) delete WriteSnd::instance();
  ToolsHooks.reset();
  Midi_OSX_Module::KillMidi_OSX();
  ParamSink::install(nullptr);
  for (auto& bank : A_____A.RODO_PRG) bank.fill(nullptr);
  instrument.reset();
  server.stop();
}

}  // namespace
