// The transfer windows when the link to the instrument goes: its port vanishes
// (the instrument quit), perhaps to come back at once. No window may report
// success for what it could not deliver.

#include <gtest/gtest.h>

#include <QPointer>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/Transfer_Rules.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "support/Pump.h"
#include "support/Screens.h"
#include "ui/app/WindowHooks.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "ui/transfer/M_UP.h"
#include "support/TransferOverFakePort.h"
#include "support/TransferWindowsClosed.h"

namespace {

const QString kFailed = QString::fromLatin1(Transfer_Rules::kSendFailed);

std::string Data(int seed) {
  std::string d(149, '\0');
  d[0] = static_cast<char>(0xF0), d[1] = 4, d[2] = 1, d[4] = 2, d[148] = static_cast<char>(0xF7);
  for (int i = 5; i < 148; ++i) d[static_cast<size_t>(i)] = static_cast<char>((i * 5 + seed * 3) & 0x7F);
  return d;
}

class TransferLink : public zidtest::TransferOverFakePort {
 protected:
  size_t seen = 0;
  int writes = 0;  // programs the instrument took

  void SetUp() override {
    TransferOverFakePort::SetUp();
    fillBanks([](int b, int n) { return Data(b * 128 + n); });
  }

  // The instrument: counts the programs written to it and answers requests.
  void pumpInstrument() override {
    const auto sent = port->sent();
    for (; seen < sent.size(); ++seen) {
      const std::string& m = sent[seen];
      if (m.size() == 154 && m[4] == 0x03) ++writes;
      if (m.size() == 7 && m[4] == 0x06)
        port->inject(MidiBackend::InstrumentIn,
                     Rodo_Sysex::BankProgram(A_____A.Dev_ID, static_cast<unsigned char>(m[5]), Data(1000 + m[5]).substr(5, 143)));
    }
  }

  // The instrument quits; with back, it returns at once under the same names.
  void instrumentQuits(bool back) {
    port->vanish("Synth:in");
    port->vanish("Synth:out");
    if (!back) return;
    port->comeBack("Synth:in");
    port->comeBack("Synth:out");
  }
};

TEST_F(TransferLink, ATransmitWhoseInstrumentQuitsStopsAndNeverSaysBankSent) {
  Rodo_Functions_Module::TRANSMITBANK(0);
  QPointer<M_TRN> w = M_TRN::current();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(runUntil([&] { return w->PBar->value() >= 40; }, 60000));
  instrumentQuits(false);
  ASSERT_TRUE(runUntil([&] { return w->Stat->text() == kFailed; }, 60000));
  // Whatever the window would still do has been done.
  runUntil([&] { return Midi_OSX_Module::OutputDrained() && !w->Timer1->isActive(); }, 30000);
  EXPECT_EQ(w->Stat->text(), kFailed);
  EXPECT_LT(writes, 128);
  zidtest::saveScreen(w, "M_TRN_link_gone.png");
  EXPECT_TRUE(w->StartCom->isEnabled());
  // Gone, Start says there is no port to send to.
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  EXPECT_EQ(w->Stat->text(), QString::fromLatin1(Transfer_Rules::kNoOutput));
  // Back, a new Start sends the whole bank.
  port->comeBack("Synth:in");
  port->comeBack("Synth:out");
  ASSERT_TRUE(runUntil([] { return !Midi_OSX_Module::OutputPort().empty(); }, 60000));
  writes = 0;
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(runUntil([&] { return w->Stat->text() == "Bank Sent!"; }, 60000));
  EXPECT_EQ(writes, 128);
}

// The link broke and came back between two programs, with nothing sent while
// it was gone: the instrument that came back is not the one that took the
// first programs, so the transmit must not report them all sent.
TEST_F(TransferLink, ALinkThatBrokeAndCameBackBetweenTwoProgramsStillFailsTheTransmit) {
  Rodo_Functions_Module::TRANSMITBANK(0);
  QPointer<M_TRN> w = M_TRN::current();
  ASSERT_NE(w, nullptr);
  w->HScroll1->setValue(40);  // 401 ms between programs
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(runUntil([&] { return w->PBar->value() >= 1; }, 60000));
  const int counted = w->PBar->value();
  instrumentQuits(true);
  ASSERT_TRUE(runUntil([&] { return w->Stat->text() == kFailed; }, 60000));
  EXPECT_EQ(w->PBar->value(), counted);
  // Back at the editor's next look at the ports, and later edits go out.
  EXPECT_TRUE(runUntil([] { return Midi_OSX_Module::OutputPort() == "Synth:in"; }, 60000));
  EXPECT_FALSE(Midi_Module::SendFailed());
}

TEST_F(TransferLink, AnUpdateWhoseInstrumentQuitsSaysItFailed) {
  std::string data(6000, '\x11');
  data.front() = static_cast<char>(0xF0);
  data.back() = static_cast<char>(0xF7);
  A_____A.SYSEXSTR = data;
  A_____A.Update_ON = 1;
  Midi_OSX_Module::SetPace(3125);  // two seconds of cable
  QPointer<M_UP> w = M_UP::ShowWindow();
  QApplication::processEvents();
  const size_t before = port->sent().size();
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  EXPECT_FALSE(w->PushButton1->isEnabled());
  ASSERT_TRUE(runUntil([&] { return port->sent().size() > before; }, 60000));  // under way
  instrumentQuits(true);
  ASSERT_TRUE(runUntil([&] { return w->PushButton1->isEnabled(); }, 60000));
  EXPECT_EQ(w->Stat->text(), kFailed);
  zidtest::saveScreen(w, "M_UP_link_gone.png");
}

// The MIDI server goes in the middle of a transmit, then of a receive: each
// stops with the message. The editor opens its client again on its own once
// a server runs (here at once), so the second transfer can start.
TEST_F(TransferLink, ATransferWhoseMidiServerGoesStopsWithTheMessage) {
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<TransferProgress*()> window;
  };
  const Case cases[] = {
      {"transmit", [] { Rodo_Functions_Module::TRANSMITBANK(0); }, []() -> TransferProgress* { return M_TRN::current(); }},
      {"receive", [] { Rodo_Functions_Module::RECEIVEALLFUN(0); }, []() -> TransferProgress* { return M_REC::current(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(runUntil([] { return Midi_OSX_Module::OutputPort() == "Synth:in"; }, 60000));
    seen = 0;
    c.open();
    QPointer<TransferProgress> w = c.window();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return w->PBar->value() >= 20; }, 60000));
    port->loseServer();
    ASSERT_TRUE(runUntil([&] { return w->Stat->text() == kFailed; }, 60000)) << w->Stat->text().toStdString();
    EXPECT_LT(w->PBar->value(), 128);
    EXPECT_FALSE(A_____A.Transmit_ON);
    EXPECT_FALSE(A_____A.Receive_ON);
    zidtest::closeTransferWindows();
  }
}

TEST_F(TransferLink, AReceiveWhoseInstrumentQuitsStopsWithTheMessage) {
  Rodo_Functions_Module::RECEIVEALLFUN(0);
  QPointer<M_REC> w = M_REC::current();
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(runUntil([&] { return w->PBar->value() >= 20; }, 60000));
  port->vanish("Synth:in");
  ASSERT_TRUE(runUntil([&] { return w->Stat->text() == kFailed; }, 60000));
  EXPECT_FALSE(A_____A.Receive_ON);
  zidtest::saveScreen(w, "M_REC_link_gone.png");
}

}  // namespace
