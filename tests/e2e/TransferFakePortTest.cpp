// What the bank receive gets over, where the machine cannot make the test
// fail: the real receive window, the editor's output queue, timers and input
// path over the recording fake port, and an instrument that decides exactly
// which of its answers are lost. The JACK tests of the same receives
// (TransferJack) hold a real server's run only to what no load can break.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "support/Pump.h"
#include "support/SevenBankInstrument.h"
#include "support/TransferOverFakePort.h"
#include "support/TransferWindowsClosed.h"
#include "ui/app/WindowHooks.h"
#include "ui/transfer/M_REC.h"

namespace {

// The instrument at the other end of the fake cable: seven banks of distinct
// programs; it answers each program request from the bank selected last, and
// every nth answer it gives is lost on its way. It counts each program's
// requests, and those that came straight after a bank select.
struct LosingInstrument {
  FakeMidiBackend* port = nullptr;
  int loseEvery = 0;
  int answers = 0, lost = 0;
  int bank = 0;
  size_t seen = 0;
  bool afterSelect = false;
  std::array<std::array<int, 128>, 7> requests{}, requestsAfterSelect{};

  static std::string Program(int b, int n) { return zidtest::Data143(b, n, 7); }

  void pump() {
    const std::vector<std::string> sent = port->sent();
    for (; seen < sent.size(); ++seen) {
      const std::string& m = sent[seen];
      const bool select = m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0 && m[1] == 0x20;
      const bool request = m.size() == 7 && m[4] == 0x06;
      if (select) bank = m[2];
      if (request && bank >= 0 && bank < 7) {
        const int n = static_cast<unsigned char>(m[5]);
        ++requests[bank][n];
        if (afterSelect) ++requestsAfterSelect[bank][n];
        if (loseEvery > 0 && ++answers % loseEvery == 0)
          ++lost;
        else
          port->inject(MidiBackend::InstrumentIn, Rodo_Sysex::BankProgram(A_____A.Dev_ID, n, Program(bank, n)));
      }
      // A bank select is two controllers: the request right after the second.
      if (!(m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0 && m[1] == 0x00)) afterSelect = select;
    }
  }
};

class TransferFakePort : public zidtest::TransferOverFakePort {
 protected:
  LosingInstrument synth;

  void SetUp() override {
    TransferOverFakePort::SetUp();
    synth.port = port;
    fillBanks([](int b, int n) {
      const std::string d = Rodo_Sysex::BankProgram(0, n, zidtest::Data143(b, n, 8));
      return std::string("\xF0\x04\x01\x00\x02", 5) + d.substr(6, 143) + "\xF7";
    });
  }
  void pumpInstrument() override { synth.pump(); }
  std::string stored(int b, int n) const {
    const auto& p = Rodo_Banks::Slot(b, n);
    return p ? p->getDataStr().substr(5, 143) : std::string();
  }
};

// Every 37th answer the instrument gives is lost, never two in a row. The
// receive of all seven banks gets over each loss by asking for that program
// once more when its grace is over (after the bank's select, for a bank's
// first program), and shows what a receive without a loss shows: 920 answers
// asked for, 24 of them lost, each program asked for once, the 24 twice.
TEST_F(TransferFakePort, AReceiveOfAllSevenGetsOverEveryThirtySeventhAnswerLost) {
  Rodo_Banks::SetCurrentBank(2);
  QPointer<M_REC> w = openReceive(7);
  ASSERT_NE(w, nullptr);
  w->HScroll1->setValue(0);  // the shortest pause
  std::vector<int> progress;
  QObject::connect(w->PBar, &QProgressBar::valueChanged, [&](int v) { progress.push_back(v); });
  int retries = 0;
  QObject::connect(w->Watchdog, &QTimer::timeout, w, [&] {
    if (A_____A.Receive_ON) ++retries;
  });
  synth.loseEvery = 37;
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(runUntil([&] { return M_REC::current() == nullptr || !A_____A.Receive_ON; }, 240000));
  ASSERT_EQ(M_REC::current(), nullptr) << "the receive stopped: " << w->Stat->text().toStdString();

  // The answers given: one for each program and one for each program asked
  // again; every 37th of them lost.
  constexpr int kLost = (7 * 128 + 24) / 37;
  static_assert(kLost == 24);
  EXPECT_EQ(synth.lost, kLost);
  EXPECT_EQ(synth.answers, 7 * 128 + kLost);
  EXPECT_EQ(retries, kLost);
  int twice = 0;
  for (int b = 0; b < 7; ++b)
    for (int n = 0; n < 128; ++n) {
      const int r = synth.requests[b][n];
      EXPECT_TRUE(r == 1 || r == 2) << b << "/" << n << ": " << r;
      twice += r == 2;
      // A bank's first program is asked for after the bank's select, each time.
      if (n == 0) {
        EXPECT_EQ(synth.requestsAfterSelect[b][n], r) << b;
      }
      ASSERT_EQ(stored(b, n), LosingInstrument::Program(b, n)) << b << "/" << n;
    }
  EXPECT_EQ(twice, kLost);
  std::vector<int> lossless;
  for (int b = 0; b < 7; ++b)
    for (int n = 1; n <= 128; ++n) lossless.push_back(n);
  EXPECT_EQ(progress, lossless);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
  EXPECT_TRUE(Rodo_Functions_Module::SaveX);
}

}  // namespace
