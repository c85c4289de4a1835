// Every wait of the transfer windows and of a pick ends, on the editor's real
// output queue and the recording port, the model's clock driven by the test:
// an output whose queue lets nothing leave, a MIDI server that stands still
// or keeps dropping out, an instrument that stops answering. Each ends with
// its text within its bound, and the text names the cause.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/bankwindow/BankWindowModel.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ModelClock.h"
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
#include "model/transfer/ProgramPick.h"
#include "model/transfer/QueueWait.h"
#include "model/transfer/ReceiveWatch.h"
#include "model/transfer/SelectWatch.h"
#include "model/transfer/Transfer_Rules.h"
#include "port/FakeMidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "support/Pump.h"
#include "support/Screens.h"
#include "support/TestPrograms.h"
#include "support/TransferOverFakePort.h"
#include "support/TransferWindowsClosed.h"
#include "ui/app/WindowHooks.h"
#include "ui/core/OutputPort.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "ui/transfer/M_UP.h"

namespace {

namespace TR = Transfer_Rules;

bool BoundsIsRequest(const std::string& m) {
  return m.size() == 7 && static_cast<unsigned char>(m[0]) == 0xF0 && m[4] == 0x06;
}

// The instrument: answers each program request from the bank it was selected
// last, but not those for programs of silentFrom on. beforeAnswer runs before
// an answer goes out, afterRequest(n) once a request for program n came.
struct BoundsSynth {
  FakeMidiBackend* port = nullptr;
  int64_t bank = 0;
  int64_t silentFrom = 128;
  size_t seen = 0;
  std::vector<std::string> log;
  std::function<void()> beforeAnswer;
  std::function<void(int64_t)> afterRequest;

  static std::string Data(int64_t b, int64_t n) {
    return Rodo_Sysex::Data143(zidtest::seededProgramData(static_cast<int>(700 * b + n), "Synth", 3));
  }
  void pump() {
    const std::vector<std::string> sent = port->sent();
    for (; seen < sent.size(); ++seen) {
      const std::string& m = sent[seen];
      log.push_back(m);
      if (m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0 && m[1] == 0x20) bank = m[2];
      if (!BoundsIsRequest(m)) continue;
      const int64_t n = static_cast<unsigned char>(m[5]);
      if (afterRequest) afterRequest(n);
      if (n >= silentFrom) continue;
      if (beforeAnswer) beforeAnswer();
      port->inject(MidiBackend::InstrumentIn, Rodo_Sysex::BankProgram(A_____A.Dev_ID, n, Data(bank, n)));
    }
  }
  int requestsFor(int64_t n) const {
    int count = 0;
    for (const std::string& m : log)
      if (BoundsIsRequest(m) && static_cast<unsigned char>(m[5]) == n) ++count;
    return count;
  }
  int requests() const { return static_cast<int>(std::count_if(log.begin(), log.end(), BoundsIsRequest)); }
};

class TransferBounds : public zidtest::TransferOverFakePort {
 protected:
  BoundsSynth synth;
  int64_t now = 0;  // the model's clock
  std::vector<std::string> status;  // the bank window's status line, each text it was told

  void SetUp() override {
    TransferOverFakePort::SetUp();
    synth.port = port;
    Files_Hooks::hooks().SetStatus = [this](const std::string& t) { status.push_back(t); };
    Files_Hooks::hooks().BankDisplayAll = [] {};
    now = ModelClock::NowMs();
    ModelClock::Set([this] { return now; });
    fillBanks([](int b, int n) { return zidtest::seededProgramData(90000 + 1000 * b + n, "Mine", 1); }, "Mine");
  }
  void pumpInstrument() override { synth.pump(); }

  // An output that takes nothing more: the queue runs at a byte a second,
  // and a large message that just left owes the pace half an hour.
  void jamOutput() {
    Midi_OSX_Module::SetPace(1);
    std::string big(2000, '\0');
    big.front() = static_cast<char>(0xF0);
    big.back() = static_cast<char>(0xF7);
    Midi_Module::Send_sysex(true, big);
    ASSERT_EQ(Midi_OSX_Module::Output()->pending(), 0u);
  }
  // The server stands still from the next message on: nothing is written any
  // more, and it tells nothing.
  void silenceServer() {
    const size_t next = port->sends();
    for (size_t k = next; k < next + 200; ++k) port->dropMessage(k, FakeMidiBackend::kNeverTold);
  }
  // The model's clock moves on by stepMs at each timeout of timer, after the
  // window's own handler has run.
  void clockOn(QTimer* timer, int64_t stepMs) {
    QObject::connect(timer, &QTimer::timeout, timer, [this, stepMs] { now += stepMs; });
  }
  // The receive of bank C, its pause the shortest.
  M_REC* openReceive() {
    Rodo_Banks::SetCurrentBank(2);
    M_REC* w = TransferOverFakePort::openReceive(1);
    if (w) w->HScroll1->setValue(0);
    return w;
  }
  void updateOverAJammedOutput(bool fromTransmit);
  bool bankIsMine(int64_t b) {
    for (int n = 0; n < 128; ++n)
      if (Rodo_Banks::Slot(b, n)->Name != "Mine") return false;
    return true;
  }
};

}  // namespace

// --- the receive ---------------------------------------------------------------

// The bank select never leaves the queue: the receive waits twice its wire
// time and the grace, then stops, saying the output failed; what waited is
// dropped, so nothing of it goes out after the text.
TEST_F(TransferBounds, AReceiveOverAnOutputThatLetsNothingLeaveStopsAtItsBound) {
  QPointer<M_REC> w = openReceive();
  ASSERT_TRUE(w);
  jamOutput();
  const size_t sentBefore = port->sent().size();
  clockOn(w->SelectTimer, 250);
  const int64_t t0 = now;
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  // The select's two controllers, 6 bytes: 6 s on the wire at a byte a second.
  const int64_t bound = 2 * 6000 + QueueWait::kGraceMs;
  ASSERT_TRUE(runUntil([] { return !A_____A.Receive_ON; }));
  EXPECT_EQ(w->Stat->text(), TR::kSendFailed);
  zidtest::saveScreen(w, "M_REC_outputStuck.png");
  EXPECT_GE(now - t0, bound);
  EXPECT_LE(now - t0, bound + 2 * 250);
  EXPECT_EQ(Midi_OSX_Module::Output()->pending(), 0u);
  EXPECT_EQ(port->sent().size(), sentBefore);
  EXPECT_EQ(M_REC::current(), w);  // the window stays, showing why
  EXPECT_TRUE(w->StartCom->isEnabled());
  EXPECT_FALSE(w->SelectTimer->isActive());
}

// The server never vouches for the bank select, standing still or losing
// everything: no request goes out, and the receive stops within the select's
// bounds, saying the server dropped out, not that the instrument did not
// answer.
TEST_F(TransferBounds, AReceiveWhoseSelectTheServerNeverVouchesForSaysItDroppedOut) {
  for (const bool standsStill : {false, true}) {
    SCOPED_TRACE(standsStill ? "a server that stands still" : "a server that loses everything");
    QPointer<M_REC> w = openReceive();
    ASSERT_TRUE(w);
    if (standsStill)
      silenceServer();
    else
      port->dropAll = true;
    clockOn(w->SelectTimer, 250);
    const int64_t t0 = now;
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    ASSERT_TRUE(runUntil([] { return !A_____A.Receive_ON; }));
    EXPECT_EQ(w->Stat->text().toStdString(), TR::ReceiveDroppedOutStatus(2, 1));
    if (standsStill) zidtest::saveScreen(w, "M_REC_droppedOut.png");
    EXPECT_LE(now - t0, SelectWatch::kHeardWaitMs + SelectWatch::kGiveUpMs + 2 * 250);
    EXPECT_EQ(synth.requests(), 0);
    EXPECT_GE(port->lost().size(), 2u);  // the select, sent again
    EXPECT_TRUE(bankIsMine(2));
    port->dropAll = false;
    w->close();
    QApplication::processEvents();
  }
}

// A select lost and told at once goes out again at once and is watched
// until the server vouches for it: the request follows it then, not only when
// the grace of the answer runs out.
TEST_F(TransferBounds, ASelectLostAndToldAtOnceIsFollowedByItsRequestWithoutWaitingForTheGrace) {
  QPointer<M_REC> w = openReceive();
  ASSERT_TRUE(w);
  int graces = 0;
  QObject::connect(w->Watchdog, &QTimer::timeout, w, [&graces] { ++graces; });
  port->dropMessage(port->sends() + 1);  // controller 32 of C's select
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(runUntil([&] { return synth.requests() > 0 || !A_____A.Receive_ON; }));
  EXPECT_EQ(graces, 0);
  EXPECT_EQ(port->lost().size(), 1u);
  EXPECT_EQ(synth.bank, 2);
}

// Programs 001 to 005 came; then either the instrument stops answering, its
// requests vouched for by the server, or the server stands still, so that no
// request of program 006 is ever written. Each grace runs out (the test ends
// it early); after the retries the receive stops and names the one or the
// other.
TEST_F(TransferBounds, AReceiveThatGetsNoMoreAnswersBlamesTheInstrumentOnlyForRequestsItHad) {
  struct Case {
    const char* what;
    bool serverStandsStill;
    std::string text;
    int requestsHeard;  // requests for 006 that reached the instrument
  } cases[] = {
      {"the instrument stops answering", false, TR::ReceiveTimeoutStatus(2, 6), 1 + ReceiveRules::kRetries},
      {"the server stands still", true, TR::ReceiveDroppedOutStatus(2, 6), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    synth.log.clear();
    synth.silentFrom = 5;
    synth.afterRequest = [&](int64_t n) {
      if (n == 4 && c.serverStandsStill) silenceServer();  // from the request after it on
    };
    QPointer<M_REC> w = openReceive();
    ASSERT_TRUE(w);
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    int graces = 0;
    ASSERT_TRUE(runUntil([&] {
      // Once 005 came and the request after it has been seen to leave, its
      // grace runs out now.
      if (A_____A.Receive_ON && w->PBar->value() == 5 && !w->SelectTimer->isActive() && !w->Timer1->isActive() &&
          w->Watchdog->isActive()) {
        ++graces;
        w->Watchdog->start(0);
      }
      return !A_____A.Receive_ON;
    }));
    EXPECT_EQ(w->Stat->text().toStdString(), c.text);
    if (c.serverStandsStill) zidtest::saveScreen(w, "M_REC_droppedOut_006.png");
    EXPECT_EQ(graces, 1 + ReceiveRules::kRetries);
    EXPECT_EQ(synth.requestsFor(5), c.requestsHeard);
    synth.afterRequest = nullptr;
    port->tellDropouts();
    w->close();
    QApplication::processEvents();
  }
}

// Every answer comes while the server's account puts what the receive sent in
// doubt (a dropout told before it came): each is dropped and asked for again
// after the select, and after kDoubtsAtMost in a row the receive stops, saying
// the server dropped out, though the instrument answered every time.
TEST_F(TransferBounds, AReceiveWhoseAnswersAllComeInDoubtSaysTheServerDroppedOut) {
  synth.beforeAnswer = [this] {
    const size_t written = port->sends();
    if (written > 0) port->wire()->Dropout(0, static_cast<int64_t>(written - 1) * FakeMidiBackend::kCycleFrames);
  };
  int dropped = 0;
  auto drop = MidiHooks.recAnswerDropped;
  MidiHooks.recAnswerDropped = [&](int64_t slot) {
    ++dropped;
    if (drop) drop(slot);
  };
  QPointer<M_REC> w = openReceive();
  ASSERT_TRUE(w);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(runUntil([] { return !A_____A.Receive_ON; }));
  EXPECT_EQ(w->Stat->text().toStdString(), TR::ReceiveDroppedOutStatus(2, 1));
  EXPECT_EQ(dropped, ReceiveWatch::kDoubtsAtMost + 1);
  EXPECT_EQ(synth.requestsFor(0), ReceiveWatch::kDoubtsAtMost + 1);
  EXPECT_TRUE(bankIsMine(2));
}

// --- the transmit and the update ---------------------------------------------

TEST_F(TransferBounds, ATransmitOverAnOutputThatLetsNothingLeaveStopsAtItsBound) {
  Rodo_Banks::SetCurrentBank(3);
  QPointer<M_TRN> w = openTransmit(1);
  ASSERT_TRUE(w);
  jamOutput();
  const size_t sentBefore = port->sent().size();
  clockOn(w->Timer1, 250);
  const int64_t t0 = now;
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  const int64_t bound = 2 * 6000 + QueueWait::kGraceMs;  // the select, as for the receive
  ASSERT_TRUE(runUntil([&] { return w->Stat->text() == TR::kSendFailed; }));
  EXPECT_GE(now - t0, bound);
  EXPECT_LE(now - t0, bound + 2 * 250);
  EXPECT_FALSE(A_____A.Transmit_ON);
  EXPECT_TRUE(w->StartCom->isEnabled());
  EXPECT_EQ(Midi_OSX_Module::Output()->pending(), 0u);
  EXPECT_EQ(port->sent().size(), sentBefore);
}

// An update's slices never leave the queue: the window, which stays while
// the slices leave, says the output failed once twice their wire time and the
// grace have passed, drops what waited, and lets itself be closed.
void TransferBounds::updateOverAJammedOutput(bool fromTransmit) {
  std::string data(300, '\x11');
  data.front() = static_cast<char>(0xF0);
  data.back() = static_cast<char>(0xF7);
  A_____A.SYSEXSTR = data;
  A_____A.Update_ON = 1;
  QPointer<QDialog> w;
  QPushButton* start = nullptr;
  std::function<QString()> text;
  if (fromTransmit) {
    Rodo_Functions_Module::TRANSMITBANK(0);
    M_TRN* t = M_TRN::current();
    ASSERT_NE(t, nullptr);
    w = t, start = t->StartCom, text = [t] { return t->Stat->text(); };
  } else {
    M_UP* u = M_UP::ShowWindow();
    w = u, start = u->StartCom, text = [u] { return u->Stat->text(); };
  }
  QApplication::processEvents();
  jamOutput();
  const size_t sentBefore = port->sent().size();
  for (QTimer* t : w->findChildren<QTimer*>()) clockOn(t, 5000);
  const int64_t t0 = now;
  QTest::mouseClick(start, Qt::LeftButton);
  // 300 bytes at a byte a second.
  const int64_t bound = 2 * 300000 + QueueWait::kGraceMs;
  w->close();  // not while the slices are leaving
  QApplication::processEvents();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  ASSERT_TRUE(runUntil([&] { return text() == TR::kSendFailed; }));
  zidtest::saveScreen(w, fromTransmit ? "M_TRN_update_outputStuck.png" : "M_UP_outputStuck.png");
  EXPECT_GE(now - t0, bound);
  EXPECT_LE(now - t0, bound + 2 * 5000);
  EXPECT_EQ(Midi_OSX_Module::Output()->pending(), 0u);
  EXPECT_EQ(port->sent().size(), sentBefore);
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_EQ(M_UP::current(), nullptr);
  EXPECT_EQ(M_TRN::current(), nullptr);
}

TEST_F(TransferBounds, AnUpdateFromTheUpdateWindowOverAnOutputThatLetsNothingLeaveFailsAtItsBound) {
  updateOverAJammedOutput(false);
}

TEST_F(TransferBounds, AnUpdateFromTheTransmitWindowOverAnOutputThatLetsNothingLeaveFailsAtItsBound) {
  updateOverAJammedOutput(true);
}

// --- the pick --------------------------------------------------------------------

// A pick in the bank list that gives up says why in the status line: the
// output held its select, or the server never vouched for it. The Start of a
// transfer replaces either text, as it does a pick's "No answer".
TEST_F(TransferBounds, APickThatGivesUpNamesTheCauseAndTheStartOfATransferReplacesIt) {
  struct Case {
    const char* what;
    bool jam;
    std::string text;
    int64_t boundMs;  // from the pick
  } cases[] = {
      // The select and the program change, 8 bytes at a byte a second.
      {"an output that lets nothing leave", true, TR::PickSendFailedStatus(2, 7), 2 * 8000 + QueueWait::kGraceMs},
      {"a server that stands still", false, TR::PickDroppedOutStatus(2, 7),
       ProgramPick::kRequestAfterMs + SelectWatch::kHeardWaitMs + SelectWatch::kGiveUpMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    status.clear();
    synth.pump();
    synth.log.clear();
    if (c.jam)
      jamOutput();
    else
      silenceServer();
    Rodo_Banks::SetCurrentBank(2);
    BankWindowModel picker;
    const int64_t t0 = now;
    ASSERT_TRUE(picker.Change_BankSelection(2, 7, false, OutputPort::Port()));
    // The bank window's timer ticks the pick every 100 ms of the model's clock.
    while (ProgramPick::Instance().phase() != ProgramPick::Phase::Over && now - t0 < 600000) {
      QApplication::processEvents();
      now += 100;
      BankWindowModel::PickTick(OutputPort::Port());
    }
    synth.pump();
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), c.text);
    EXPECT_LE(now - t0, c.boundMs + 2 * 100);
    EXPECT_EQ(Midi_OSX_Module::Output()->pending(), 0u);
    EXPECT_EQ(synth.requests(), 0);

    Midi_OSX_Module::SetPace(1e6);
    QPointer<M_REC> w = openReceive();
    ASSERT_TRUE(w);
    status.clear();
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    EXPECT_EQ(status, std::vector<std::string>{""});
    w->close();
    QApplication::processEvents();
    // What the receive sent has left before the next case.
    ASSERT_TRUE(runUntil([] { return Midi_OSX_Module::Output()->pending() == 0; }));
  }
}
