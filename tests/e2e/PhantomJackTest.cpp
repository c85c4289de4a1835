// The phantom-bank window's "Dump Bank to Bank C" over real MIDI ports: a JACK
// server in dummy mode, an instrument client recording what it receives, the
// editor's transmit window sending the bank shown.

#include <gtest/gtest.h>

#include <QPointer>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <chrono>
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
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/Transfer_Rules.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "support/TransferTexts.h"
#include "support/TransmitOnce.h"
#include "ui/app/WindowHooks.h"
#include "ui/core/ModelBridge.h"
#include "ui/menus/PhanBar.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/transfer/M_TRN.h"
#include "support/TransferWindowsClosed.h"

namespace {

using namespace zidtest;

class PhantomJack : public zidtest::JackTest {};

std::string ghost(int seed) {
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::string d(149, '\0');
  d[0] = static_cast<char>(0xF0), d[1] = 4, d[2] = 1, d[4] = 2, d[148] = static_cast<char>(0xF7);
  for (int i = 5; i < 148; ++i) d[static_cast<size_t>(i)] = static_cast<char>(rng() & 0x7F);
  return Rodo_Pack_Module::PutName(d, "Ghost " + std::to_string(seed));
}

}  // namespace

TEST_F(PhantomJack, DumpBankToBankCArrivesWhole) {
  Plv_Initial_Module::InitCat();
  zidtest::ScriptedDialogs dialogs;
  auto synth = MakeInstrument();
  ASSERT_TRUE(synth->ok()) << synth->error();
  XrunCounter xruns;  // the server's dropouts, as the editor hears them
  ASSERT_TRUE(xruns.ok());

  ASSERT_TRUE(openEditorPorts());
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  RODO_Midi_Module::InstallSeams();

  Phantom_Module::reset();
  PhantomHooks.reset();
  ModelBridge::installForwarders();
  WindowHooks::InstallAll();
  std::filesystem::remove(Phantom_Module::ListFilePath());
  PhanSnd& w = PhanSnd::instance();
  w.show();
  for (int s = 0; s < 10; ++s) {
    Phantom_Module::PHANP[0][static_cast<size_t>(s)] = std::make_shared<Rodo_Program>();
    Phantom_Module::PHANP[0][static_cast<size_t>(s)]->setDataStr(ghost(s));
  }

  w.Bar->item("MIDIDumpBanktoBank", 2)->trigger();
  QPointer<M_TRN> trn = M_TRN::current();
  ASSERT_NE(trn, nullptr);
  QCoreApplication::processEvents();
  const uint64_t dropouts = xruns.count();
  const std::string text = zidtest::TransmitOnce(trn, "Bank Sent!", 60000);
  ASSERT_FALSE(text.empty()) << "the transmit handed nothing on for minutes: " << trn->Stat->text().toStdString();
  // The last program may still be on its way through the server.
  auto writes = [&] {
    std::vector<std::string> out;
    for (const auto& m : synth->received())
      if (m.size() == 154 && m[4] == 0x03) out.push_back(m);
    return out;
  };
  ASSERT_TRUE(zidtest::allArrived(*synth));

  // Bank C is selected (controller 32, value 2) before the first program, and
  // no other bank ever is.
  const auto got = synth->received();
  size_t firstWrite = got.size(), bankSelect = got.size();
  for (size_t i = 0; i < got.size(); ++i) {
    if (firstWrite == got.size() && got[i].size() == 154) firstWrite = i;
    if (got[i].size() == 3 && got[i][1] == 0x20) {
      EXPECT_EQ(got[i], std::string("\xB0\x20\x02", 3));
      if (bankSelect == got.size()) bankSelect = i;
    }
  }
  if (firstWrite < got.size()) {
    EXPECT_LT(bankSelect, firstWrite);
  }
  // Where the server told of a dropout (a busy machine), the programs near it
  // were written again after the last: each slot's last write counts, and
  // every write holds its slot's program.
  const auto programs = writes();
  std::map<int, std::string> last;
  for (const auto& m : programs) {
    const int s = static_cast<unsigned char>(m[5]);
    ASSERT_LT(s, 10) << "a write of a slot the bank does not fill";
    EXPECT_EQ(m.substr(6, 143), ghost(s).substr(5, 143)) << s;
    last[s] = m;
  }
  const bool holdsAll = last.size() == 10;
  if (text != zidtest::kTransmitCancelled) {
    EXPECT_EQ(zidtest::JudgedOnceTold(
                  [&] {
                    return zidtest::TransmitEndFault(text, "Bank Sent!", Transfer_Rules::TransmitDroppedOut(1000 + 2),
                                                     holdsAll, xruns.count() - dropouts);
                  },
                  [&] { return xruns.count() > dropouts; }),
              "");
  }

  zidtest::closeTransferWindows();
  WindowHooks::UninstallAll();
  PhanSnd::release();
  Phantom_Module::reset();
  PhantomHooks.reset();
  Midi_OSX_Module::KillMidi_OSX();
  synth.reset();
  server.stop();
}
