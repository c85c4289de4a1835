// The bank receive and transmit windows against a fake instrument on the
// recording MIDI port: the editor's real output queue, timers and input path.

#include <gtest/gtest.h>

#include <QPointer>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>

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
#include "model/phantom/Phantom_Hooks.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/transfer/AnswerLedger.h"
#include "model/transfer/Transfer_Rules.h"
#include "port/FakeMidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/Pump.h"
#include "support/Screens.h"
#include "support/SkewedClock.h"
#include "support/MidiState.h"
#include "support/TestPrograms.h"
#include "ui/app/WindowHooks.h"
#include "model/midi/Rodo_Updater_Module.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "ui/transfer/M_UP.h"
#include "ui/core/OutputPort.h"
#include "ui/transfer/TransferSupport.h"
#include "support/TransferOverFakePort.h"
#include "support/TransferWindowsClosed.h"

namespace {

std::shared_ptr<Rodo_Program> Program(const std::string& stored) {
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(stored);
  return p;
}

using zidtest::saveScreen;
using zidtest::screensDir;

std::string UpdateData(size_t n) {
  std::string d(n, '\0');
  for (size_t i = 0; i < n; ++i) d[i] = static_cast<char>((i * 7) % 128);
  if (n > 0) d[0] = static_cast<char>(0xF0);
  if (n > 1) d[n - 1] = static_cast<char>(0xF7);
  return d;
}

bool IsBankSelect(const std::string& m) {
  return m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0 && m[1] == 0x20;
}
bool IsRequest(const std::string& m) {
  return m.size() == 7 && m[4] == 0x06;
}
bool IsWrite(const std::string& m) {
  return m.size() == 154 && m[4] == 0x03;
}

// The instrument at the other end of the cable: seven banks of distinct
// programs; answers program requests from the selected bank and stores the
// programs written to it. A plan can lose or delay the answers to a program,
// or stall the link at one: it and every answer after it wait, in order,
// until the test releases them.
struct FakeInstrument {
  FakeMidiBackend* port = nullptr;
  std::array<std::array<std::string, 128>, 7> mem;  // 143 data bytes each
  int64_t bank = 0;
  size_t seen = 0;
  bool answering = true;
  int64_t silentBank = -1, silentFrom = 128;  // stops answering there
  std::vector<std::string> log;               // every message the editor sent
  // What becomes of the answer to a request: sent at once, lost, held until
  // the same program is asked for again and sent ms after that request
  // (before the new request's own answer when ms is 0), sent ms after its
  // own request (Late), or held with every answer after it until
  // releaseStall() (Stall).
  struct Fate {
    enum Kind { Now, Lost, AfterRetry, Late, Stall } kind = Now;
    int ms = 0;
  };
  // For (bank, program): the fates of its first, second, ... request; requests
  // past the plan are answered at once.
  std::map<std::pair<int64_t, int64_t>, std::deque<Fate>> plan;
  struct Held {
    int64_t bank, program;
    qint64 atMs;  // -1 until the program is asked for again
    int ms;
    std::string msg;
  };
  std::vector<Held> held;
  std::vector<std::string> stalled;  // answers waiting, in order, behind a stall
  QElapsedTimer clock;

  FakeInstrument() {
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n)
        mem[b][n] = Rodo_Sysex::Data143(zidtest::seededProgramData(1000 * b + n, "Synth " + std::to_string(b) + "-" + std::to_string(n), n % 32));
  }
  static std::string Name(int b, int n) { return "Synth " + std::to_string(b) + "-" + std::to_string(n); }

  void pump() {
    const std::vector<std::string> sent = port->sent();
    for (; seen < sent.size(); ++seen) {
      const std::string& m = sent[seen];
      log.push_back(m);
      if (IsBankSelect(m)) bank = m[2];
      if (IsRequest(m) && answering && bank >= 0 && bank < 7) {
        const int64_t n = static_cast<unsigned char>(m[5]);
        if (n > 127 || (bank == silentBank && n >= silentFrom)) continue;
        const std::string answer = Rodo_Sysex::BankProgram(A_____A.Dev_ID, n, mem[bank][n]);
        if (!clock.isValid()) clock.start();
        for (Held& h : held)
          if (h.bank == bank && h.program == n && h.atMs < 0) h.atMs = clock.elapsed() + h.ms;
        release();
        Fate fate;
        auto p = plan.find({bank, n});
        if (p != plan.end() && !p->second.empty()) {
          fate = p->second.front();
          p->second.pop_front();
        }
        if (fate.kind == Fate::Stall || (fate.kind == Fate::Now && !stalled.empty()))
          stalled.push_back(answer);
        else if (fate.kind == Fate::Now)
          port->inject(MidiBackend::InstrumentIn, answer);
        if (fate.kind == Fate::AfterRetry) held.push_back({bank, n, -1, fate.ms, answer});
        if (fate.kind == Fate::Late) held.push_back({bank, n, clock.elapsed() + fate.ms, fate.ms, answer});
      }
      if (IsWrite(m) && bank >= 0 && bank < 7) mem[bank][static_cast<unsigned char>(m[5])] = m.substr(6, 143);
    }
    release();
  }
  // The link moves again: every stalled answer goes out, in order.
  void releaseStall() {
    for (const std::string& m : stalled) port->inject(MidiBackend::InstrumentIn, m);
    stalled.clear();
  }
  void release() {
    for (size_t i = 0; i < held.size();) {
      if (held[i].atMs >= 0 && held[i].atMs <= clock.elapsed()) {
        port->inject(MidiBackend::InstrumentIn, held[i].msg);
        held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  // How many requests for program n of bank b went out, and how many of them
  // followed a bank select directly.
  std::pair<int, int> requestsFor(int64_t b, int64_t n) const {
    int count = 0, selected = 0;
    int64_t selectedBank = -1;
    for (size_t i = 0; i < log.size(); ++i) {
      if (IsBankSelect(log[i])) selectedBank = log[i][2];
      if (IsRequest(log[i]) && selectedBank == b && static_cast<unsigned char>(log[i][5]) == n) {
        ++count;
        if (i > 0 && IsBankSelect(log[i - 1])) ++selected;
      }
    }
    return {count, selected};
  }
  // Lets the editor run until done() or timeoutMs, answering as it goes.
  template <typename F>
  bool runUntil(F done, int timeoutMs) {
    return zidtest::pumpUntil(
        [&] {
          pump();
          return done();
        },
        timeoutMs);
  }
  std::vector<std::string> writes() const {
    std::vector<std::string> w;
    for (const auto& m : log)
      if (IsWrite(m) || IsBankSelect(m)) w.push_back(m);
    return w;
  }
};

class TransferWindowsTest : public zidtest::TransferOverFakePort {
 protected:
  FakeInstrument synth;
  std::vector<int64_t> gridRows;  // bank current at each grid refresh of a row
  int displayAll = 0;

  void SetUp() override {
    TransferOverFakePort::SetUp();
    synth.port = port;
    MidiHooks.bankGridSetRow = [this](int64_t, const std::string&, const std::string&) {
      gridRows.push_back(Rodo_Banks::Cur_PBN());
    };
    Files_Hooks::hooks().BankDisplayAll = [this] { ++displayAll; };
    putMine();
  }
  // Every slot holds the editor's own program, named "Mine b-n".
  static void putMine() {
    fillBanks([](int b, int n) {
      return zidtest::seededProgramData(50000 + 1000 * b + n, "Mine " + std::to_string(b) + "-" + std::to_string(n), 1);
    });
  }
  bool bankIsInstruments(int b, int from = 0, int to = 128) {
    for (int n = from; n < to; ++n)
      if (!Rodo_Banks::Slot(b, n) || Rodo_Sysex::Data143(Rodo_Banks::Slot(b, n)->getDataStr()) != synth.mem[b][n])
        return false;
    return true;
  }
  bool bankIsMine(int b, int from = 0, int to = 128) {
    for (int n = from; n < to; ++n)
      if (Rodo_Banks::Slot(b, n)->Name.rfind("Mine ", 0) != 0) return false;
    return true;
  }
};

// --- receive --------------------------------------------------------------

TEST_F(TransferWindowsTest, ReceiveWindowRaisesALowPauseAndItsFirstTickSendsNothing) {
  for (int64_t stored : {0, 3, 4, 7}) {
    A_____A.TimeIntRP = stored;
    QPointer<M_REC> w = openReceive(1);
    const int64_t want = std::max<int64_t>(stored, 4);
    EXPECT_EQ(A_____A.TimeIntRP, want);
    EXPECT_EQ(w->HScroll1->value(), want);
    EXPECT_EQ(w->SSPanel1->text().toStdString(), std::to_string(want * 10) + " mS");
    EXPECT_EQ(w->Timer1->interval(), 10 * want + 1);
    EXPECT_EQ(w->windowTitle(), "Receive Duvedid Bank");
    EXPECT_EQ(w->size(), QSize(384, 89));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->Timer1->isActive(); }, 10000))
        << stored << " " << w->Timer1->interval() << " " << w->Timer1->remainingTime();
    EXPECT_TRUE(port->sent().empty());
    if (stored == 4) saveScreen(w, "M_REC.png");
    w->close();
    QApplication::processEvents();
  }
}

TEST_F(TransferWindowsTest, ReceiveOneBankTakesOnlyTheAwaitedAnswer) {
  Rodo_Banks::SetCurrentBank(2);
  QPointer<M_REC> w = openReceive(1);
  synth.answering = false;  // the test answers by hand
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  synth.pump();
  ASSERT_EQ(synth.log.size(), 3u);
  EXPECT_EQ(synth.log[0], std::string("\xB0\x00\x00", 3));
  EXPECT_EQ(synth.log[1], std::string("\xB0\x20\x02", 3));
  EXPECT_EQ(synth.log[2], std::string("\xF0\x04\x01\x00\x06\x00\xF7", 7));
  EXPECT_EQ(w->Stat->text(), "Requesting User Preset Bank");
  EXPECT_TRUE(A_____A.Receive_ON);

  auto answer = [&](int n) {
    port->inject(MidiBackend::InstrumentIn, Rodo_Sysex::BankProgram(0, n, synth.mem[2][n]));
  };
  auto requests = [&] {
    std::vector<int> r;
    for (const auto& m : synth.log)
      if (IsRequest(m)) r.push_back(static_cast<unsigned char>(m[5]));
    return r;
  };
  // What came in has been taken, and a request it would start has gone out.
  auto settle = [&] {
    EXPECT_TRUE(synth.runUntil(
        [&] { return Midi_OSX_Module::InputWaitingBytes() == 0 && !w->Timer1->isActive(); }, 30000));
  };

  // Program 5 arrives while 0 is awaited: it is left alone, nothing moves.
  answer(5);
  settle();
  EXPECT_EQ(requests(), std::vector<int>{0});
  EXPECT_EQ(w->PBar->value(), 0);
  EXPECT_TRUE(bankIsMine(2, 5, 6));
  EXPECT_EQ(w->Stat->text(), "Requesting User Preset Bank");

  answer(0);
  ASSERT_TRUE(synth.runUntil([&] { return requests().size() == 2; }, 60000));
  EXPECT_EQ(requests(), (std::vector<int>{0, 1}));
  EXPECT_EQ(w->PBar->value(), 1);
  EXPECT_EQ(w->PBar->maximum(), 128);
  EXPECT_TRUE(bankIsInstruments(2, 0, 1));
  EXPECT_EQ(w->Stat->text().toStdString(), "Receiving User Bank C Preset: 001 " + Rodo_Banks::Slot(2, 0)->Name);
  EXPECT_EQ(Rodo_Banks::Slot(2, 0)->Name.rfind("Synth 2-0", 0), 0u);
  saveScreen(w, "M_REC_receiving.png");

  // The same answer again (its request went out twice): no second chain of
  // requests, the progress stays.
  answer(0);
  settle();
  EXPECT_EQ(requests(), (std::vector<int>{0, 1}));
  EXPECT_EQ(w->PBar->value(), 1);

  // An answer of the wrong length is ignored: nothing advances, program 1 is
  // still awaited.
  std::string shortMsg = Rodo_Sysex::BankProgram(0, 1, synth.mem[2][1]);
  shortMsg.erase(150, 4);
  port->inject(MidiBackend::InstrumentIn, shortMsg);
  settle();
  EXPECT_EQ(requests(), (std::vector<int>{0, 1}));
  EXPECT_EQ(w->PBar->value(), 1);
  EXPECT_TRUE(bankIsMine(2, 1, 2));

  // The instrument answers from here on, to the end of the bank.
  w->HScroll1->setValue(0);
  EXPECT_EQ(w->SSPanel1->text(), "0 mS");
  synth.answering = true;
  answer(1);
  ASSERT_TRUE(synth.runUntil([&] { return M_REC::current() == nullptr; }, 60000));
  EXPECT_TRUE(bankIsInstruments(2));
  std::vector<int> once(128);
  for (int n = 0; n < 128; ++n) once[static_cast<size_t>(n)] = n;
  EXPECT_EQ(requests(), once);
  EXPECT_EQ(A_____A.Receive_TYPE, 0);
  EXPECT_FALSE(A_____A.Receive_ON);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
  EXPECT_FALSE(Rodo_Functions_Module::SaveX);
  EXPECT_EQ(displayAll, 0);
}

TEST_F(TransferWindowsTest, ReceiveAllBanksFromBankDEndsOnBankD) {
  Rodo_Banks::SetCurrentBank(3);
  QPointer<M_REC> w = openReceive(7);
  w->HScroll1->setValue(0);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return M_REC::current() == nullptr; }, 120000));
  for (int b = 0; b < 7; ++b) EXPECT_TRUE(bankIsInstruments(b)) << b;
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 3);
  EXPECT_TRUE(Rodo_Functions_Module::SaveX);
  // Only bank D's rows were refreshed, 128 of them.
  EXPECT_EQ(gridRows, std::vector<int64_t>(128, 3));
  // A bank select before each bank, D's at the end.
  std::vector<int> selects;
  for (const auto& m : synth.log)
    if (IsBankSelect(m)) selects.push_back(m[2]);
  EXPECT_EQ(selects, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 3}));
  EXPECT_EQ(A_____A.Receive_TYPE, 0);
}

// The instrument answers from the bank it was selected last: a receive whose
// bank select is lost on its way asks for nothing until the server has
// vouched for a select of its bank, so the bank gets its own programs, not
// those of the bank the instrument was on. The server tells of the loss at
// once, or only later.
TEST_F(TransferWindowsTest, AReceiveAsksNothingBeforeTheServerVouchedForItsBankSelect) {
  for (const bool toldLater : {false, true}) {
    SCOPED_TRACE(toldLater ? "told later" : "told at once");
    synth.log.clear();
    synth.bank = 1;  // the instrument plays bank B
    Rodo_Banks::SetCurrentBank(2);
    QPointer<M_REC> w = openReceive(1);
    w->HScroll1->setValue(0);
    port->dropMessage(port->sends() + 1, toldLater ? FakeMidiBackend::kNeverTold : 0);  // controller 32 of C's select
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    if (toldLater) {
      // Nothing is asked while the server has not said what became of the select.
      synth.runUntil([] { return false; }, 300);
      EXPECT_TRUE(std::none_of(synth.log.begin(), synth.log.end(), IsRequest));
      port->tellDropouts();
    }
    ASSERT_TRUE(synth.runUntil([&] { return M_REC::current() == nullptr; }, 60000));
    EXPECT_TRUE(bankIsInstruments(2));
    EXPECT_TRUE(bankIsMine(1));
    // The select went out again: the second reached the instrument before any request.
    ASSERT_FALSE(synth.log.empty());
    EXPECT_EQ(synth.log[0], std::string("\xB0\x00\x00", 3));
    EXPECT_EQ(synth.log[1], std::string("\xB0\x00\x00", 3));
    EXPECT_EQ(synth.log[2], std::string("\xB0\x20\x02", 3));
    EXPECT_TRUE(IsRequest(synth.log[3]));
    EXPECT_EQ(port->lost().size(), toldLater ? 2u : 1u);
  }
}

// The server told of the dropout that took C's select only after the select
// had been vouched for and its request had left (a notice later than the
// editor waits for): the instrument, still on B, answers from B. The answer
// comes while the account puts the select in doubt: it is dropped, and the
// request goes out again after a select of C; C gets C's programs, and no
// slot gets B's.
TEST_F(TransferWindowsTest, AnAnswerThatComesWhileItsSelectIsInDoubtIsDroppedAndAskedForAgain) {
  synth.log.clear();
  synth.bank = 1;  // the instrument plays bank B
  Rodo_Banks::SetCurrentBank(2);
  QPointer<M_REC> w = openReceive(1);
  w->HScroll1->setValue(0);
  // Controller 32 of C's select, told once the request after it has been sent.
  port->dropMessage(port->sends() + 1, 1, true);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return M_REC::current() == nullptr || !A_____A.Receive_ON; }, 60000));
  EXPECT_EQ(M_REC::current(), nullptr) << w->Stat->text().toStdString();
  EXPECT_TRUE(bankIsInstruments(2));
  EXPECT_TRUE(bankIsMine(1));
  // The first request reached the instrument on B; the select went out again
  // before the request did.
  ASSERT_GE(synth.log.size(), 6u);
  EXPECT_EQ(synth.log[0], std::string("\xB0\x00\x00", 3));
  EXPECT_TRUE(IsRequest(synth.log[1]));
  EXPECT_EQ(synth.log[2], std::string("\xB0\x00\x00", 3));
  EXPECT_EQ(synth.log[3], std::string("\xB0\x20\x02", 3));
  EXPECT_TRUE(IsRequest(synth.log[4]));
}

// A receive that gave up on a bank select the server would not vouch for,
// started again for the same bank: the new select's doubt is its own, so a
// select lost once goes out again and the receive is done (it used to give up
// at once, the old doubt long past its time).
TEST_F(TransferWindowsTest, AReceiveStartedAgainAfterGivingUpOnItsSelectWaitsAnewForIt) {
  zidtest::SkewedClock clock;
  synth.log.clear();
  Rodo_Banks::SetCurrentBank(2);
  QPointer<M_REC> w = openReceive(1);
  w->HScroll1->setValue(0);
  port->dropAll = true;
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil(
      [&] {
        clock.skew += 50;
        return !A_____A.Receive_ON;
      },
      60000));
  // The server, not the instrument, kept it from asking.
  EXPECT_EQ(w->Stat->text(), "The MIDI server dropped out at User Bank C Preset: 001 - receive again");
  EXPECT_TRUE(std::none_of(synth.log.begin(), synth.log.end(), IsRequest));
  port->dropAll = false;
  clock.skew += 60000;
  port->dropMessage(port->sends() + 1);  // controller 32 of C's select, once
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return M_REC::current() == nullptr || !A_____A.Receive_ON; }, 60000));
  EXPECT_EQ(M_REC::current(), nullptr) << w->Stat->text().toStdString();
  EXPECT_TRUE(bankIsInstruments(2));
}

TEST_F(TransferWindowsTest, ReceiveThatGetsNoAnswerStopsAndKeepsWhatCame) {
  Rodo_Banks::SetCurrentBank(3);
  QPointer<M_REC> w = openReceive(7);
  w->HScroll1->setValue(0);
  synth.silentBank = 1;
  synth.silentFrom = 40;
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  QElapsedTimer t;
  ASSERT_TRUE(synth.runUntil(
      [&] {
        if (!t.isValid() && w->PBar->value() == 40 && Rodo_Banks::Cur_PBN() == 1) t.start();
        return !A_____A.Receive_ON;
      },
      120000));
  // Slot 40 did not come: program number 041, asked for three times, each
  // time a grace apart.
  EXPECT_EQ(w->Stat->text(), "No answer from Duvedid - receive stopped at User Bank B Preset: 041");
  EXPECT_EQ(synth.requestsFor(1, 40), std::make_pair(3, 0));
  // At least three graces; the tight bound is bench_transfer's
  // ReceiveStopsAfterThreeUnansweredRequests.
  EXPECT_GE(t.elapsed(), 3 * Transfer_Rules::kReceiveAnswerGraceMs);
  EXPECT_LT(t.elapsed(), 3 * Transfer_Rules::kReceiveAnswerGraceMs + 30000);
  EXPECT_TRUE(w->StartCom->isEnabled());
  EXPECT_EQ(M_REC::current(), w);  // the window stays, showing why
  EXPECT_TRUE(bankIsInstruments(0));
  EXPECT_TRUE(bankIsInstruments(1, 0, 40));
  EXPECT_TRUE(bankIsMine(1, 40, 128));
  for (int b = 2; b < 7; ++b) EXPECT_TRUE(bankIsMine(b)) << b;
  EXPECT_FALSE(Rodo_Functions_Module::SaveX);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 1);  // the bank in which it stopped
  EXPECT_EQ(displayAll, 1);
  saveScreen(w, "M_REC_timeout.png");
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(A_____A.Receive_TYPE, 0);
  EXPECT_EQ(displayAll, 1);
}

// A pick in the bank list as the bank window makes it (ProgramPick): its
// select and program change at once, its request once the pause is over and
// the select vouched for, ticked as the window's timers tick it.
struct WindowPick {
  QTimer timer;
  WindowPick() {
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (BankWindowModel::PickTick(OutputPort::Port()) == ProgramPick::Phase::Over) timer.stop();
    });
  }
  void pick(int64_t bank, int64_t slot) {
    BankWindowModel picker;
    picker.Change_BankSelection(bank, slot, false, OutputPort::Port());
    timer.start();
  }
  bool over() const { return ProgramPick::Instance().phase() == ProgramPick::Phase::Over; }
};

TEST_F(TransferWindowsTest, ReceiveGetsOverLostAndLateAnswersAsIfNothingWasLost) {
  using F = FakeInstrument::Fate;
  struct Planned {
    int64_t bank, program;
    std::deque<F> fates;  // of its first, second, ... request
    int requests;         // how many requests the receive (after a stop: what follows it) sends for it;
                          // kUpTo4: 1 to 4 (a pick asks again at its next tick, unless its own answer came first)
  };
  static constexpr int kUpTo4 = -4;
  // After the receive, the user may pick the start bank's program 128 while
  // the receive still owes an answer for G-128.
  enum class Pick { None, ReceiveAnswerFirst, PickAnswerFirst };
  // Before it, a receive of all banks may stop on B-001, its three requests
  // unanswered and planned: stalled (the instrument answers them in order,
  // before whatever is asked after them, heldMs later by the model's clock)
  // or lost. Then Start is pressed again at once, or the user picks A-001
  // instead.
  enum class AfterStop { None, StartAgain, PickA001 };
  struct Case {
    const char* what;
    int64_t startBank;
    std::vector<Planned> plan;
    Pick pick = Pick::None;
    AfterStop afterStop = AfterStop::None;
    int heldMs = 0;
  } cases[] = {
      {"lost and late answers across the banks",
       5,
       {
           // an answer lost once
           {1, 40, {{F::Lost}}, 2},
           // the first of a bank lost twice: its bank select goes out again each time
           {2, 0, {{F::Lost}, {F::Lost}}, 3},
           // the last of a bank late: it comes during the next bank, after the
           // retry's answer moved the receive on
           {3, 127, {{F::AfterRetry, 30}}, 2},
           // late: it comes after the retry went out, before the retry's answer
           {4, 60, {{F::AfterRetry, 0}}, 2},
           // the last of all late: it ends the receive, and the retry's answer
           // comes after the end, when the start bank is current again
           {6, 127, {{F::AfterRetry, 0}}, 2},
       }},
      // Both answers late by the same time: the retry's comes a grace after
      // the end, or later.
      {"answered 3.5 s late at the end of Receive All", 0, {{6, 127, {{F::Late, 3500}, {F::Late, 3500}}, 2}}},
      {"answered 4 s late at the end of Receive All", 0, {{6, 127, {{F::Late, 4000}, {F::Late, 4000}}, 2}}},
      {"answered 3.5 s late, its retry 9 s late, at the end of Receive All",
       0,
       {{6, 127, {{F::Late, 3500}, {F::Late, 9000}}, 2}}},
      {"a pick of the owed slot within the grace, the receive's late answer first",
       0,
       {{6, 127, {{F::Late, 3500}, {F::Late, 3500}}, 2}, {0, 127, {{F::Now}, {F::Late, 3500}}, 1}},
       Pick::ReceiveAnswerFirst},
      {"a pick of the owed slot within the grace, the pick's answer first",
       0,
       {{6, 127, {{F::Late, 3500}, {F::Late, 3500}}, 2}},
       Pick::PickAnswerFirst},
      // The new receive asks for A-001 once, and once more for each owed
      // answer that slot 001's request might have been (ReceiveRules::Ahead).
      {"stopped on B-001, its answers 15 s late; Start again: A-001's answer comes after them",
       0,
       {{1, 0, {{F::Stall}, {F::Stall}, {F::Stall}}, 1}, {0, 0, {}, 4}},
       Pick::None,
       AfterStop::StartAgain,
       15000},
      // The owed answers and the pick's own come together, 25 s late: the
      // pick's own is taken before it would ask again.
      {"stopped on B-001, its answers 25 s late; a pick of A-001 at once",
       0,
       {{1, 0, {{F::Stall}, {F::Stall}, {F::Stall}}, 0}, {0, 0, {}, kUpTo4}},
       Pick::None,
       AfterStop::PickA001,
       25000},
      {"stopped on B-001, its requests lost; a pick of A-001 at once",
       0,
       {{1, 0, {{F::Lost}, {F::Lost}, {F::Lost}}, 0}, {0, 0, {}, 4}},
       Pick::None,
       AfterStop::PickA001},
  };
  // The model's clock, which the test moves on when late answers come.
  zidtest::SkewedClock clock;
  int64_t& skew = clock.skew;
  std::vector<int> lossless;
  for (int b = 0; b < 7; ++b)
    for (int n = 1; n <= 128; ++n) lossless.push_back(n);
  // Everything asked has been answered, and every answer handed in and handled.
  auto quiet = [&] {
    return synth.held.empty() && synth.stalled.empty() && Midi_OSX_Module::OutputDrained() &&
           Midi_OSX_Module::InputWaitingBytes() == 0;
  };
  WindowPick windowPick;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    putMine();
    synth.log.clear();
    synth.plan.clear();
    gridRows.clear();
    AnswerLedger::Instance().Reset();
    Rodo_Banks::SetCurrentBank(c.startBank);
    QPointer<M_REC> w = openReceive(7);
    w->HScroll1->setValue(0);
    for (const Planned& p : c.plan) synth.plan[{p.bank, p.program}] = p.fates;
    // The progress bar shows what a receive without a loss shows: 1 to 128
    // for each bank, never a step back.
    std::vector<int> progress;
    QObject::connect(w->PBar, &QProgressBar::valueChanged, [&](int v) { progress.push_back(v); });
    // Every program the editor shows after the receive (loads into the edit buffer).
    std::vector<std::string> shown;
    MidiHooks.bankDisplayItem = [&](int64_t slot) {
      shown.push_back(Rodo_Banks::Slot(Rodo_Banks::Cur_PBN(), slot)->Name);
    };
    QTest::mouseClick(w->StartCom, Qt::LeftButton);

    int64_t startedFrom = c.startBank;
    if (c.afterStop != AfterStop::None) {
      ASSERT_TRUE(synth.runUntil([&] { return !A_____A.Receive_ON; }, 120000));
      ASSERT_EQ(w->Stat->text(), "No answer from Duvedid - receive stopped at User Bank B Preset: 001");
      EXPECT_EQ(synth.requestsFor(1, 0), std::make_pair(3, 3));
      EXPECT_EQ(progress, std::vector<int>(lossless.begin(), lossless.begin() + 128));
      synth.log.clear();
      progress.clear();
      gridRows.clear();
      if (c.afterStop == AfterStop::StartAgain) {
        startedFrom = Rodo_Banks::Cur_PBN();  // B, where it stopped
        QTest::mouseClick(w->StartCom, Qt::LeftButton);
      } else {
        BankWindowModel::SelectBank(0);
        windowPick.pick(0, 0);
      }
      // A-001 has been asked for; the owed answers come first, heldMs late.
      ASSERT_TRUE(synth.runUntil([&] { return synth.requestsFor(0, 0).first == 1; }, 30000));
      skew += c.heldMs;
      synth.releaseStall();
      if (c.afterStop == AfterStop::PickA001) {
        ASSERT_TRUE(synth.runUntil([&] { return !shown.empty() && quiet(); }, 30000));
      }
    }

    if (c.afterStop != AfterStop::PickA001) {
      ASSERT_TRUE(synth.runUntil([&] { return M_REC::current() == nullptr; }, 120000));
      EXPECT_EQ(progress, lossless);
      EXPECT_TRUE(Rodo_Functions_Module::SaveX);
      EXPECT_EQ(Rodo_Banks::Cur_PBN(), startedFrom);
      EXPECT_EQ(gridRows, std::vector<int64_t>(128, startedFrom));
    }
    // One chain of requests: every program asked for once, those planned as
    // often as their answers needed; after a pick, the pick's alone.
    const int unplanned = c.afterStop == AfterStop::PickA001 ? 0 : 1;
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) {
        int want = unplanned, selected = n == 0 ? unplanned : 0;
        for (const Planned& p : c.plan)
          if (p.bank == b && p.program == n)
            want = p.requests, selected = n == 0 && c.afterStop != AfterStop::PickA001 ? p.requests : 0;
        if (want == kUpTo4) {
          const auto [count, afterSelect] = synth.requestsFor(b, n);
          EXPECT_TRUE(count >= 1 && count <= 4 && afterSelect == 0) << b << "/" << n << ": " << count;
          continue;
        }
        ASSERT_EQ(synth.requestsFor(b, n), std::make_pair(want, selected)) << b << "/" << n;
      }

    // The pick, within the grace: its bank select, program change and request.
    if (c.pick != Pick::None) windowPick.pick(c.startBank, 127);
    // Every answer after the end has been handed in and handled.
    ASSERT_TRUE(synth.runUntil([&] { return quiet() && windowPick.over(); }, 30000));
    // Nothing differs from the instrument: after a stop, what came before it.
    if (c.afterStop == AfterStop::PickA001) {
      EXPECT_TRUE(bankIsInstruments(0));
      for (int b = 1; b < 7; ++b) EXPECT_TRUE(bankIsMine(b)) << b;
    } else {
      for (int b = 0; b < 7; ++b) EXPECT_TRUE(bankIsInstruments(b)) << b;
    }
    // The owed answers were never shown; the pick's program was.
    const std::string picked = c.afterStop == AfterStop::PickA001 ? FakeInstrument::Name(0, 0)
                                                                   : FakeInstrument::Name(static_cast<int>(c.startBank), 127);
    if (c.pick == Pick::None && c.afterStop != AfterStop::PickA001) {
      EXPECT_EQ(shown, std::vector<std::string>{});
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].rfind(picked, 0), 0u) << shown[0];
      EXPECT_EQ((A_____A.MV_Name[0] + A_____A.MV_Name[1]).rfind(picked, 0), 0u);
    }
    EXPECT_NE((A_____A.MV_Name[0] + A_____A.MV_Name[1]).rfind("Synth 6-127", 0), 0u);
    EXPECT_NE((A_____A.MV_Name[0] + A_____A.MV_Name[1]).rfind("Synth 1-0", 0), 0u);
    MidiHooks.bankDisplayItem = nullptr;
    if (w) w->close();
    QApplication::processEvents();
  }
}

// The bank window's status line said a pick went unanswered; the Start of any
// transfer replaces it, so it is not read as the transfer's result. Another
// text stays, and so does the failure when the transfer cannot start.
TEST_F(TransferWindowsTest, TheStartOfATransferReplacesAnOldPickFailure) {
  std::vector<std::string> status;
  Files_Hooks::hooks().SetStatus = [&status](const std::string& t) { status.push_back(t); };
  enum Kind { ReceiveOne, ReceiveAll, TransmitOne, TransmitUpdate, Update };
  struct Case {
    const char* what;
    Kind kind;
    std::string before;
    bool output = true;
    std::vector<std::string> after;  // what the status line was told from the Start on
  } cases[] = {
      {"receive of one bank", ReceiveOne, "No answer from Duvedid - A-021", true, {""}},
      {"receive of all banks", ReceiveAll, "No answer from Duvedid - A-021", true, {""}},
      {"transmit of one bank", TransmitOne, "No answer from Duvedid - C-128", true, {""}},
      {"an update from the transmit window", TransmitUpdate, "No answer from Duvedid - A-021", true, {""}},
      {"an update from the update window", Update, "No answer from Duvedid - A-021", true, {""}},
      {"another text stays", ReceiveOne, " Loaded: /tmp/x.syx", true, {}},
      {"a transmit without an output does not start", TransmitOne, "No answer from Duvedid - A-021", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.output) {  // the last case
      Midi_Module::MIDI_OUT_NUMBER = -1;
      Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    }
    Files_Hooks::SetStatus(c.before);
    status.clear();
    QPointer<QDialog> w;
    QPushButton* start = nullptr;
    A_____A.SYSEXSTR = UpdateData(300);
    A_____A.Update_ON = c.kind == TransmitUpdate || c.kind == Update ? 1 : 0;
    if (c.kind == ReceiveOne || c.kind == ReceiveAll) {
      M_REC* r = openReceive(c.kind == ReceiveAll ? 7 : 1);
      w = r, start = r->StartCom;
    } else if (c.kind == Update) {
      M_UP* u = M_UP::ShowWindow();
      w = u, start = u->StartCom;
    } else {
      M_TRN* t = openTransmit(1);
      w = t, start = t->StartCom;
    }
    ASSERT_TRUE(w);
    EXPECT_TRUE(status.empty());  // opening the window is not the start
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(status, c.after);
    // Whatever the transfer sends is left to go out before the next case.
    synth.runUntil([&] { return OutputPort::OutputPending() == 0; }, 30000);
    if (c.kind == TransmitUpdate && c.output) {
      ASSERT_TRUE(synth.runUntil([&] { return M_TRN::current() == nullptr; }, 30000));
    } else if (c.kind == Update) {
      ASSERT_TRUE(synth.runUntil([&] { return w && qobject_cast<M_UP*>(w.data())->PushButton1->isEnabled(); }, 30000));
      QTest::mouseClick(qobject_cast<M_UP*>(w.data())->PushButton1, Qt::LeftButton);
    } else if (w) {
      w->close();
    }
    QApplication::processEvents();
    A_____A.Update_ON = 0;
  }
}

TEST_F(TransferWindowsTest, ReceiveCancelledKeepsTheBankThenCurrent) {
  Rodo_Banks::SetCurrentBank(4);
  QPointer<M_REC> w = openReceive(7);
  w->HScroll1->setValue(0);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return Rodo_Banks::Cur_PBN() == 2 && w->PBar->value() >= 20; }, 60000));
  QTest::mouseClick(w->PushButton1, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(M_REC::current(), nullptr);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
  EXPECT_EQ(A_____A.Receive_TYPE, 0);
  EXPECT_FALSE(A_____A.Receive_ON);
  EXPECT_FALSE(Rodo_Functions_Module::SaveX);
  EXPECT_EQ(displayAll, 1);
  // Late answers change nothing in the bank array's other banks.
  synth.runUntil([] { return Midi_OSX_Module::InputWaitingBytes() == 0; }, 30000);
  for (int b = 3; b < 7; ++b) EXPECT_TRUE(bankIsMine(b)) << b;
}

// --- transmit -------------------------------------------------------------

TEST_F(TransferWindowsTest, TransmitWindowKeepsTenMillisecondsUntilTheSliderMoves) {
  for (int64_t stored : {0, 1}) {
    A_____A.TimeIntTP = stored;
    QPointer<M_TRN> w = openTransmit(1);
    EXPECT_EQ(A_____A.TimeIntTP, 1);
    EXPECT_EQ(w->SSPanel1->text(), "10 mS");
    EXPECT_EQ(w->Timer1->interval(), 10);
    EXPECT_EQ(w->windowTitle(), "Transmit Duvedid Bank");
    EXPECT_EQ(w->size(), QSize(387, 88));
    if (stored == 1) saveScreen(w, "M_TRN.png");
    w->HScroll1->setValue(2);
    w->HScroll1->setValue(1);
    EXPECT_EQ(w->SSPanel1->text(), "10 mS");
    EXPECT_EQ(w->Timer1->interval(), 11);
    w->close();
    QApplication::processEvents();
  }
}

TEST_F(TransferWindowsTest, TransmitOneBankWritesEveryProgramInOrder) {
  Rodo_Banks::SetCurrentBank(2);
  auto before = Rodo_Banks::RODO_PRG(2);
  QPointer<M_TRN> w = openTransmit(1);
  // What the status line says as the first program is counted (the next may
  // follow before the test looks).
  QString first;
  QObject::connect(w->PBar, &QProgressBar::valueChanged, w, [&](int v) {
    if (v == 1) first = w->Stat->text();
  });
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  EXPECT_FALSE(w->StartCom->isEnabled());
  EXPECT_TRUE(A_____A.Transmit_ON);
  ASSERT_TRUE(synth.runUntil([&] { return !first.isEmpty(); }, 60000));
  EXPECT_EQ(first.toStdString(), "Transmiting Preset C-001  " + Rodo_Banks::Slot(2, 0)->Name);
  saveScreen(w, "M_TRN_sending.png");
  ASSERT_TRUE(synth.runUntil([&] { return w->Stat->text() == "Bank Sent!"; }, 60000));
  EXPECT_TRUE(w->StartCom->isEnabled());
  EXPECT_EQ(w->PBar->value(), 0);

  const auto writes = synth.writes();
  ASSERT_EQ(writes.size(), 129u);
  EXPECT_EQ(synth.log[0], std::string("\xB0\x00\x00", 3));
  EXPECT_EQ(writes[0], std::string("\xB0\x20\x02", 3));
  for (int n = 0; n < 128; ++n)
    EXPECT_EQ(writes[n + 1], Rodo_Sysex::BankProgram(0, n, Rodo_Sysex::Data143(before[n]->getDataStr()))) << n;
  EXPECT_EQ(Rodo_Banks::RODO_PRG(2), before);  // the bank array is left as it was
  saveScreen(w, "M_TRN_done.png");

  // Start again: the same bank from program 0.
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return synth.writes().size() == 258u && w->Stat->text() == "Bank Sent!"; }, 60000));
}

TEST_F(TransferWindowsTest, TransmitAllBanksFromBankDEndsOnBankD) {
  Rodo_Banks::SetCurrentBank(3);
  QPointer<M_TRN> w = openTransmit(7);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return w->Stat->text() == "Banks Sent!"; }, 60000));
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 3);
  std::vector<int> selects;
  int writes = 0;
  for (const auto& m : synth.log) {
    if (IsBankSelect(m)) selects.push_back(m[2]);
    if (IsWrite(m)) ++writes;
  }
  EXPECT_EQ(selects, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 3}));
  EXPECT_EQ(writes, 896);
  for (int b = 0; b < 7; ++b)
    for (int n = 0; n < 128; ++n)
      ASSERT_EQ(synth.mem[b][n], Rodo_Sysex::Data143(Rodo_Banks::Slot(b, n)->getDataStr())) << b << " " << n;
}

// At the speed of a MIDI cable a program takes longer than the fastest tick:
// each tick waits for the previous program to leave, so nothing is skipped or
// doubled, a slider move changes only the pace, and Cancel leaves the
// instrument with exactly the programs counted.
TEST_F(TransferWindowsTest, TransmitAtCableSpeedCountsWhatLeftAndCancelsCleanly) {
  Midi_OSX_Module::SetPace(MidiOutputQueue::kWireBytesPerSecond);
  Rodo_Banks::SetCurrentBank(0);
  QPointer<M_TRN> w = openTransmit(1);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return w->PBar->value() >= 5; }, 60000));
  w->HScroll1->setValue(3);
  EXPECT_EQ(w->Timer1->interval(), 31);
  EXPECT_TRUE(w->Timer1->isActive());
  ASSERT_TRUE(synth.runUntil([&] { return w->PBar->value() >= 12; }, 60000));
  // Before each write the previous program had left: at most the last is queued.
  EXPECT_LE(Midi_OSX_Module::Output()->pending(), 1u);
  const size_t counted = static_cast<size_t>(w->PBar->value());
  QTest::mouseClick(w->PushButton1, Qt::LeftButton);
  Midi_OSX_Module::Output()->flush(5000);
  synth.pump();
  std::vector<int> slotNums;
  for (const auto& m : synth.log)
    if (IsWrite(m)) slotNums.push_back(static_cast<unsigned char>(m[5]));
  ASSERT_EQ(slotNums.size(), counted);  // the instrument holds exactly the programs counted
  for (size_t i = 0; i < slotNums.size(); ++i) EXPECT_EQ(slotNums[i], static_cast<int>(i));
  EXPECT_EQ(displayAll, 1);
  EXPECT_FALSE(A_____A.Transmit_ON);
  EXPECT_EQ(A_____A.Receive_TYPE, 0);
}

TEST_F(TransferWindowsTest, PhantomDumpSkipsEmptySlotsAndRefreshesTheGrid) {
  Phantom_Module::PhantomBank = 2;
  for (int n = 0; n < 128; ++n)
    Phantom_Module::PHANP[2][n] = n < 10 ? Program(zidtest::seededProgramData(9000 + n, "Ghost " + std::to_string(n), 3)) : std::make_shared<Rodo_Program>();
  Rodo_Banks::SetCurrentBank(0);
  auto before = Rodo_Banks::RODO_PRG(2);
  Phantom_Module::DumpPhantomBank(2, 2);
  QPointer<M_TRN> w = M_TRN::current();
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  QString at60;  // the status line as slot 60 is counted
  QObject::connect(w->PBar, &QProgressBar::valueChanged, w, [&](int v) {
    if (v == 60) at60 = w->Stat->text();
  });
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return !at60.isEmpty(); }, 60000));
  EXPECT_EQ(at60.toStdString(), "Transmiting Preset C-010  " + Phantom_Module::PHANP[2][9]->Name);
  ASSERT_TRUE(synth.runUntil([&] { return w->Stat->text() == "Bank Sent!"; }, 60000));
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
  EXPECT_EQ(displayAll, 1);
  std::vector<int> slotNums;
  for (const auto& m : synth.log)
    if (IsWrite(m)) slotNums.push_back(static_cast<unsigned char>(m[5]));
  EXPECT_EQ(slotNums, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(synth.mem[2][9], Rodo_Sysex::Data143(Phantom_Module::PHANP[2][9]->getDataStr()));
  EXPECT_EQ(Rodo_Banks::RODO_PRG(2), before);
}

TEST_F(TransferWindowsTest, TransmitWithoutAnOutputPortSendsNothing) {
  Midi_Module::MIDI_OUT_NUMBER = -1;
  Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
  for (int64_t update : {0, 1}) {
    A_____A.Update_ON = update;
    A_____A.SYSEXSTR = std::string(300, '\x10');
    QPointer<M_TRN> w = openTransmit(1);
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    synth.runUntil([&] { return w->Stat->text() == "No MIDI Out port - see MIDI Setup"; }, 30000);
    EXPECT_EQ(w->Stat->text(), "No MIDI Out port - see MIDI Setup");
    EXPECT_TRUE(synth.log.empty());
    EXPECT_FALSE(A_____A.Transmit_ON);
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(A_____A.Update_ON, 0);
  }
}

TEST_F(TransferWindowsTest, PendingUpdateDataMakesTheTransmitWindowAnUpdateSender) {
  std::string data(1000, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i % 128);
  data[0] = static_cast<char>(0xF0);
  data[999] = static_cast<char>(0xF7);
  A_____A.SYSEXSTR = data;
  A_____A.Update_ON = 1;
  QPointer<M_TRN> w = openTransmit(1);
  EXPECT_FALSE(w->HScroll1->isVisible());
  EXPECT_FALSE(w->PBar->isVisible());
  EXPECT_TRUE(w->Stat->isVisible());
  saveScreen(w, "M_TRN_update.png");
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  EXPECT_EQ(A_____A.Update_ON, 0);
  ASSERT_TRUE(synth.runUntil([&] { return M_TRN::current() == nullptr; }, 60000));
  std::vector<size_t> sizes;
  std::string joined;
  for (const auto& m : synth.log) sizes.push_back(m.size()), joined += m;
  EXPECT_EQ(sizes, (std::vector<size_t>{256, 256, 256, 232}));
  EXPECT_EQ(joined, data);

  // The next showing is a bank transmit again.
  w = openTransmit(1);
  EXPECT_TRUE(w->HScroll1->isVisible());
}

TEST_F(TransferWindowsTest, ClosingWithUpdateDataPendingSendsNothing) {
  A_____A.SYSEXSTR = std::string(10, '\x01');
  A_____A.Update_ON = 1;
  QPointer<M_TRN> w = openTransmit(1);
  w->close();
  QApplication::processEvents();
  synth.pump();
  EXPECT_TRUE(synth.log.empty());
  EXPECT_EQ(A_____A.Update_ON, 0);
  EXPECT_EQ(A_____A.SYSEXSTR, std::string(10, '\x01'));
}

// --- update sender --------------------------------------------------------


TEST_F(TransferWindowsTest, UpdateSenderSlicesTheDataAsTheSliderSays) {
  struct Case {
    size_t bytes;
    int slider;  // 0: left at 256
    std::vector<size_t> slices;
  } cases[] = {{1000, 0, {256, 256, 256, 232}}, {257, 0, {256, 1}}, {1, 0, {1}},   {0, 0, {}},
               {32, 16, {16, 16}},              {320, 320, {320}},  {600, 100, {100, 100, 100, 100, 100, 100}}};
  for (const Case& c : cases) {
    synth.log.clear();
    synth.seen = port->sent().size();
    A_____A.SYSEXSTR = UpdateData(c.bytes);
    A_____A.Update_ON = 1;
    QPointer<M_UP> w = M_UP::ShowWindow();
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), "Duvedid OS Update");
    EXPECT_EQ(w->size(), QSize(416, 92));
    EXPECT_EQ(w->Stat->text().toStdString(), "Loaded Sysex: " + std::to_string(c.bytes) + " bytes.");
    EXPECT_EQ(w->StatP->text(), "Packet size 256");
    if (c.bytes == 1000) saveScreen(w, "M_UP_ready.png");
    if (c.slider) {
      w->HScroll1->setValue(c.slider);
      EXPECT_EQ(w->StatP->text().toStdString(), "Packet size " + std::to_string(c.slider));
    }
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    EXPECT_EQ(A_____A.Update_ON, 0);
    EXPECT_FALSE(w->StartCom->isEnabled());
    EXPECT_FALSE(w->HScroll1->isEnabled());
    EXPECT_EQ(w->PushButton1->text(), "Exit");
    ASSERT_TRUE(synth.runUntil([&] { return w->PushButton1->isEnabled(); }, 60000)) << c.bytes;
    EXPECT_EQ(w->Stat->text(), "Transmiting... DO NOT TURN OFF YOUR Duvedid!");
    if (c.bytes == 1000) saveScreen(w, "M_UP_done.png");
    std::vector<size_t> sizes;
    std::string joined;
    for (const auto& m : synth.log) sizes.push_back(m.size()), joined += m;
    EXPECT_EQ(sizes, c.slices) << c.bytes;
    EXPECT_EQ(joined, A_____A.SYSEXSTR) << c.bytes;
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(M_UP::current(), nullptr);
  }
}

TEST_F(TransferWindowsTest, UpdateSenderReactivationResetsThePacketSize) {
  A_____A.SYSEXSTR = UpdateData(600);
  A_____A.Update_ON = 1;
  QPointer<M_UP> w = M_UP::ShowWindow();
  QApplication::processEvents();
  w->HScroll1->setValue(100);
  QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
  QApplication::sendEvent(w, &deactivate);
  QApplication::sendEvent(w, &activate);
  EXPECT_EQ(w->StatP->text(), "Packet size 256");
  EXPECT_EQ(w->HScroll1->value(), 100);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return w->PushButton1->isEnabled(); }, 60000));
  std::vector<size_t> sizes;
  for (const auto& m : synth.log) sizes.push_back(m.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{256, 256, 88}));
}

TEST_F(TransferWindowsTest, UpdateSenderClosedBeforeStartSendsNothingAndClearsTheFlag) {
  for (bool closeBox : {false, true}) {
    A_____A.SYSEXSTR = UpdateData(300);
    A_____A.Update_ON = 1;
    QPointer<M_UP> w = M_UP::ShowWindow();
    QApplication::processEvents();
    if (closeBox)
      w->close();
    else
      QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    QApplication::processEvents();
    synth.pump();
    EXPECT_TRUE(synth.log.empty());
    EXPECT_EQ(A_____A.Update_ON, 0) << closeBox;
    EXPECT_EQ(A_____A.SYSEXSTR, UpdateData(300));
    EXPECT_EQ(M_UP::current(), nullptr);
  }
}

TEST_F(TransferWindowsTest, UpdateSenderAtCableSpeedWaitsForTheLastSlice) {
  Midi_OSX_Module::SetPace(MidiOutputQueue::kWireBytesPerSecond);
  A_____A.SYSEXSTR = UpdateData(1200);
  A_____A.Update_ON = 1;
  QPointer<M_UP> w = M_UP::ShowWindow();
  QApplication::processEvents();
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  EXPECT_FALSE(w->PushButton1->isEnabled());
  w->close();  // not while data is on its way
  QApplication::processEvents();
  EXPECT_EQ(M_UP::current(), w);
  ASSERT_TRUE(synth.runUntil([&] { return w->PushButton1->isEnabled(); }, 60000));
  synth.pump();
  std::string joined;
  for (const auto& m : synth.log) joined += m;
  EXPECT_EQ(joined, A_____A.SYSEXSTR);
}

// An update file of whole 64-byte messages: every 256-byte slice begins with
// an F0 and ends with an F7 and holds four messages. Each sender sends the
// file as it stands, its message ends included, not as one long message.
TEST_F(TransferWindowsTest, AnUpdateWhoseSlicesHoldWholeMessagesArrivesUnchanged) {
  std::string data;
  for (int m = 0; m < 12; ++m) {
    data += static_cast<char>(0xF0);
    for (int i = 1; i < 63; ++i) data += static_cast<char>((m * 5 + i) % 128);
    data += static_cast<char>(0xF7);
  }
  const std::function<void()> senders[] = {
      [&] {  // the update sender, slices of 256
        QPointer<M_UP> w = M_UP::ShowWindow();
        QApplication::processEvents();
        QTest::mouseClick(w->StartCom, Qt::LeftButton);
        ASSERT_TRUE(synth.runUntil([&] { return w->PushButton1->isEnabled(); }, 60000));
        QTest::mouseClick(w->PushButton1, Qt::LeftButton);
      },
      [&] {  // the transmit window in its update form
        QPointer<M_TRN> w = openTransmit(1);
        QTest::mouseClick(w->StartCom, Qt::LeftButton);
        ASSERT_TRUE(synth.runUntil([&] { return M_TRN::current() == nullptr; }, 60000));
      },
      [&] {  // the updater's own slice sender
        Rodo_Updater_Module::SendBigSysex();
        ASSERT_TRUE(synth.runUntil([] { return Midi_OSX_Module::OutputDrained(); }, 60000));
      },
  };
  for (size_t k = 0; k < std::size(senders); ++k) {
    synth.log.clear();
    synth.seen = port->sent().size();
    A_____A.SYSEXSTR = data;
    A_____A.Update_ON = 1;
    senders[k]();
    synth.pump();
    std::string joined;
    for (const auto& m : synth.log) joined += m;
    EXPECT_EQ(joined, data) << "sender " << k;
    A_____A.Update_ON = 0;
  }
}

}  // namespace

// --- a port that stops taking data ----------------------------------------

TEST_F(TransferWindowsTest, TransmitStopsWithAMessageWhenASendFails) {
  Rodo_Banks::SetCurrentBank(1);
  QPointer<M_TRN> w = openTransmit(1);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return w->PBar->value() >= 10; }, 60000));
  port->failSends = true;
  ASSERT_TRUE(synth.runUntil([&] { return w->Stat->text() == Transfer_Rules::kSendFailed; }, 60000));
  const int counted = w->PBar->value();
  synth.runUntil([&] { return Midi_OSX_Module::OutputDrained() && !w->Timer1->isActive(); }, 30000);
  EXPECT_EQ(w->PBar->value(), counted);  // nothing more counted or written
  EXPECT_TRUE(w->StartCom->isEnabled());
  EXPECT_FALSE(A_____A.Transmit_ON);
  EXPECT_GE(displayAll, 1);
  // Every program counted reached the instrument, whole.
  size_t programs = 0;
  for (const auto& m : synth.writes())
    if (IsWrite(m)) ++programs;
  EXPECT_EQ(programs, static_cast<size_t>(counted));
  EXPECT_NE(w->Stat->text(), "Bank Sent!");

  // The port back: a new Start sends the bank again.
  port->failSends = false;
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return w->Stat->text() == "Bank Sent!"; }, 60000));
}

TEST_F(TransferWindowsTest, ReceiveStopsWithAMessageWhenItsRequestCannotBeSent) {
  QPointer<M_REC> w = openReceive(1);
  port->failSends = true;
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(w->Stat->text(), Transfer_Rules::kSendFailed);
  EXPECT_FALSE(A_____A.Receive_ON);
  EXPECT_FALSE(w->Watchdog->isActive());
  EXPECT_FALSE(Rodo_Functions_Module::SaveX);
  EXPECT_TRUE(bankIsMine(0));

  // Failing midway: what arrived is kept, the rest stays.
  port->failSends = false;
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return w->PBar->value() >= 20; }, 60000));
  port->failSends = true;
  ASSERT_TRUE(synth.runUntil([&] { return w->Stat->text() == Transfer_Rules::kSendFailed; }, 60000));
  const int got = w->PBar->value();
  EXPECT_TRUE(bankIsInstruments(0, 0, got));
  EXPECT_TRUE(bankIsMine(0, got + 1));
  EXPECT_FALSE(A_____A.Receive_ON);
}

TEST_F(TransferWindowsTest, UpdateSenderSaysSoWhenItsSlicesCannotBeSent) {
  A_____A.SYSEXSTR = UpdateData(1000);
  A_____A.Update_ON = 1;
  QPointer<M_UP> w = M_UP::ShowWindow();
  QApplication::processEvents();
  port->failSends = true;
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(w->Stat->text(), Transfer_Rules::kSendFailed);
  EXPECT_TRUE(w->PushButton1->isEnabled());  // Exit
}

// --- a MIDI server that drops periods -------------------------------------

namespace {

std::string SelectOf(int64_t bank, size_t half) {
  return half == 0 ? std::string("\xB0\x00\x00", 3) : std::string{'\xB0', '\x20', static_cast<char>(bank)};
}

std::string WriteOf(int64_t bank, int64_t slot) {
  return Rodo_Sysex::BankProgram(0, slot, Rodo_Sysex::Data143(Rodo_Banks::Slot(bank, slot)->getDataStr()));
}

void AddSelect(std::vector<std::string>& msgs, int64_t bank) {
  msgs.push_back(SelectOf(bank, 0));
  msgs.push_back(SelectOf(bank, 1));
}

}  // namespace

// The server drops the period a message was written in (the fake loses it
// while its send succeeds; each message has a cycle of its own) and tells of
// it with that send or some sends later, naming the cycle. After its last
// program the transmit writes again exactly the programs written in such a
// cycle, each bank's after a select of its own, in rounds until one has
// nothing in doubt, and says it is done only once they have arrived: the
// instrument then holds every program, as after a transmit without loss. A
// select in doubt goes out again before any program follows it. A dropout in
// a cycle in which nothing was written costs nothing.
TEST_F(TransferWindowsTest, TransmitOverAServerThatDropsAPeriodWritesAgainWhatItMayHaveTaken) {
  struct Lost {
    size_t at;         // the message lost, counted from Start's first
    size_t toldAfter;  // sends after it that the dropout is told
  };
  using Round = std::vector<std::pair<int64_t, std::vector<int64_t>>>;  // bank, slots
  struct Case {
    const char* what;
    int64_t kind;  // 1: the current bank (C), 7: all seven
    std::vector<Lost> lost;
    std::vector<Round> rounds;  // written after the last program
    int emptyCycleAt = -1;      // a dropout in an empty cycle once this many programs are out
    int64_t selectAgain = -1;   // this bank's select goes out again before its programs
  } cases[] = {
      {"C-041 lost, told at once", 1, {{2 + 40, 0}}, {{{2, {40}}}}},
      {"C-041 lost, told three programs later", 1, {{2 + 40, 3}}, {{{2, {40}}}}},
      {"C-041 lost, told six programs later", 1, {{2 + 40, 6}}, {{{2, {40}}}}},
      {"the last program lost", 1, {{2 + 127, 0}}, {{{2, {127}}}}},
      {"C-041 lost, then its rewrite", 1, {{2 + 40, 0}, {2 + 128 + 2, 0}}, {{{2, {40}}}, {{2, {40}}}}},
      {"a dropout in a cycle with nothing written", 1, {}, {}, 60},
      // The round follows G-128: after F's select, F-128 goes first, twice (G-128
      // heard again on F would land there).
      {"all banks: F-100 lost, told a program later", 7, {{5 * 130 + 2 + 99, 1}}, {{{5, {127, 127, 99}}}}},
      // No program follows a select in doubt: D's goes out again.
      {"all banks: the select of bank D lost", 7, {{3 * 130 + 1, 0}}, {}, -1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    synth = FakeInstrument();
    synth.port = port;
    synth.seen = port->sent().size();
    Rodo_Banks::SetCurrentBank(c.kind == 7 ? 3 : 2);
    QPointer<M_TRN> w = openTransmit(c.kind);
    const size_t base = port->sends();
    for (const Lost& l : c.lost) port->dropMessage(base + l.at, l.toldAfter);
    const size_t lostBefore = port->lost().size();
    const uint64_t dropoutsBefore = port->dropouts();
    const char* done = c.kind == 7 ? "Banks Sent!" : "Bank Sent!";
    size_t arrivedAtDone = 0;
    bool emptyCycleTold = false;
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    ASSERT_TRUE(synth.runUntil(
        [&] {
          if (c.emptyCycleAt >= 0 && !emptyCycleTold && w->PBar->value() >= c.emptyCycleAt) {
            port->dropoutInEmptyCycle();
            emptyCycleTold = true;
          }
          if (w->Stat->text() != done) return false;
          arrivedAtDone = port->sent().size();
          return true;
        },
        120000));
    if (c.emptyCycleAt >= 0) {
      EXPECT_EQ(port->dropouts(), dropoutsBefore + 1);
    }

    // What left: the transmit as ever, then the rounds of rewrites, then (all
    // banks) the select of the bank current at Start; nothing after the text.
    std::vector<std::string> want;
    for (int64_t b : c.kind == 7 ? std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6} : std::vector<int64_t>{2}) {
      AddSelect(want, b);
      if (b == c.selectAgain) AddSelect(want, b);
      for (int64_t n = 0; n < 128; ++n) want.push_back(WriteOf(b, n));
    }
    for (const Round& round : c.rounds)
      for (const auto& [bank, written] : round) {
        AddSelect(want, bank);
        for (int64_t n : written) want.push_back(WriteOf(bank, n));
      }
    if (c.kind == 7) AddSelect(want, 3);
    std::vector<std::string> lost;
    for (size_t i = c.lost.size(); i-- > 0;) {
      lost.insert(lost.begin(), want[c.lost[i].at]);
      want.erase(want.begin() + static_cast<std::ptrdiff_t>(c.lost[i].at));
    }
    Midi_OSX_Module::Output()->flush(5000);
    synth.pump();
    EXPECT_EQ(port->sent().size(), arrivedAtDone);
    const std::vector<std::string> lostNow = port->lost();
    EXPECT_EQ(std::vector<std::string>(lostNow.begin() + static_cast<std::ptrdiff_t>(lostBefore), lostNow.end()), lost);
    ASSERT_EQ(synth.log.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(synth.log[i], want[i]) << "message " << i;
    for (int b = 0; b < 7; ++b) {
      if (c.kind != 7 && b != 2) continue;
      for (int n = 0; n < 128; ++n)
        ASSERT_EQ(synth.mem[b][n], Rodo_Sysex::Data143(Rodo_Banks::Slot(b, n)->getDataStr())) << b << " " << n;
    }
    EXPECT_TRUE(w->StartCom->isEnabled());
    EXPECT_EQ(Rodo_Banks::Cur_PBN(), c.kind == 7 ? 3 : 2);
    w->close();
    QApplication::processEvents();
  }
}

// The last program lost and its dropout told only after it left: until the
// server has told of that cycle, "Bank Sent!" waits; then the program is
// written again.
TEST_F(TransferWindowsTest, TransmitWaitsForADropoutToldAfterItsLastProgramLeft) {
  Rodo_Banks::SetCurrentBank(1);
  QPointer<M_TRN> w = openTransmit(1);
  const size_t base = port->sends();
  port->dropMessage(base + 2 + 127, FakeMidiBackend::kNeverTold);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(synth.runUntil([&] { return port->sends() == base + 130; }, 60000));
  // Ticks go by; the transmit still waits for the server's word on the last cycle.
  const int ticks = 20;
  int seen = 0;
  QObject::connect(w->Timer1, &QTimer::timeout, w, [&seen] { ++seen; });
  ASSERT_TRUE(synth.runUntil([&] { return seen >= ticks; }, 60000));
  EXPECT_NE(w->Stat->text(), "Bank Sent!");
  EXPECT_FALSE(w->StartCom->isEnabled());
  EXPECT_EQ(synth.writes().size(), 1u + 127u);  // the select, B-001 to B-127
  port->tellDropouts();
  ASSERT_TRUE(synth.runUntil([&] { return w->Stat->text() == "Bank Sent!"; }, 60000));
  const auto writes = synth.writes();
  ASSERT_EQ(writes.size(), 128u + 2u);
  EXPECT_EQ(writes[128], SelectOf(1, 1));
  EXPECT_EQ(writes[129], WriteOf(1, 127));
}

// Start again in the same window: until the new transmit ends, the window
// shows nothing of the last one's end, also while its first select waits to
// be vouched for and nothing is written yet.
TEST_F(TransferWindowsTest, StartAgainClearsTheLastTransmitsFinalText) {
  for (const int64_t kind : {int64_t{1}, int64_t{7}}) {
    SCOPED_TRACE(kind);
    const QString done = kind == 7 ? "Banks Sent!" : "Bank Sent!";
    Rodo_Banks::SetCurrentBank(0);
    synth.seen = port->sent().size();
    QPointer<M_TRN> w = openTransmit(kind);
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    ASSERT_TRUE(synth.runUntil([&] { return w->Stat->text() == done; }, 240000));

    // The second start's first select is lost, and the server says nothing of
    // its cycle for a while.
    const size_t base = port->sends();
    port->dropMessage(base + 1, FakeMidiBackend::kNeverTold);
    const size_t writesBefore = synth.writes().size();
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    EXPECT_EQ(w->Stat->text().toStdString(), "");
    int ticks = 0;
    QObject::connect(w->Timer1, &QTimer::timeout, w, [&ticks] { ++ticks; });
    ASSERT_TRUE(synth.runUntil([&] { return ticks >= 20 || !w->Stat->text().isEmpty(); }, 60000));
    EXPECT_EQ(w->Stat->text().toStdString(), "");
    EXPECT_EQ(synth.writes().size(), writesBefore) << "a program followed a select in doubt";
    EXPECT_FALSE(w->StartCom->isEnabled());

    // Told, the select goes out again and the transmit runs on; its final
    // text comes with its end.
    port->tellDropouts();
    size_t writesAtDone = 0;
    ASSERT_TRUE(synth.runUntil(
        [&] {
          writesAtDone = synth.writes().size();
          return w->Stat->text() == done;
        },
        240000));
    // Every select and program of the second transmit had arrived by then.
    EXPECT_GE(writesAtDone, writesBefore + (kind == 7 ? 7u * 129u : 129u));
    w->close();
    QApplication::processEvents();
  }
}

// A server that loses every program written, round after round: the transmit
// gives up after rounds of rewrites (within three times its first pass),
// saying that the server dropped out, never "Bank Sent!" nor the failed
// link's text. One that loses everything gives up at the first select, sent
// again and again, before any program could go into the wrong bank.
TEST_F(TransferWindowsTest, TransmitOverAServerThatKeepsDroppingOutStopsAndSaysSo) {
  struct Case {
    int64_t kind;
    bool everything;
  } cases[] = {{1, false}, {7, false}, {7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.everything ? " everything" : " programs"));
    Rodo_Banks::SetCurrentBank(0);
    QPointer<M_TRN> w = openTransmit(c.kind);
    (c.everything ? port->dropAll : port->dropSysEx) = true;
    const size_t base = port->sends();
    const size_t lostBefore = port->lost().size();
    bool sawDone = false;
    const std::string text = Transfer_Rules::TransmitDroppedOut(c.kind);
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    ASSERT_TRUE(synth.runUntil(
        [&] {
          sawDone = sawDone || w->Stat->text().endsWith("Sent!");
          return w->Stat->text() == QString::fromStdString(text);
        },
        240000));
    port->dropAll = port->dropSysEx = false;
    EXPECT_FALSE(sawDone);
    EXPECT_TRUE(w->StartCom->isEnabled());
    EXPECT_FALSE(A_____A.Transmit_ON);
    if (c.everything) {
      const std::vector<std::string> lost = port->lost();
      ASSERT_GT(lost.size(), lostBefore);
      for (size_t i = lostBefore; i < lost.size(); ++i)  // bank A's select, again and again
        EXPECT_TRUE(lost[i] == SelectOf(0, 0) || lost[i] == SelectOf(0, 1)) << i;
    } else {
      // The first pass, then rounds of rewrites. How many fit in the time the
      // transmit may take depends on how evenly this machine ran its ticks
      // (a first pass slowed down leaves more time for the rounds): the
      // budget itself is held exactly on the model's clock in BankTransmitTest.
      const size_t pass = c.kind == 7 ? 7u * 130u : 130u;
      EXPECT_GT(port->sends() - base, pass);
    }
    w->close();
    QApplication::processEvents();
  }
}

// An update cannot be sent again in part: when a slice was written in a cycle
// a dropout can have touched (told with the slice, or only after the last one
// left), the update window and the transmit window's update form say that it
// has to be sent again, instead of their success. A dropout in a cycle with
// no slice in it leaves the update whole: success.
TEST_F(TransferWindowsTest, AnUpdateOverAServerThatDroppedOutSaysToSendItAgain) {
  enum class Drop { Slice, SliceToldLate, EmptyCycle };
  struct Case {
    bool transmitWindow;
    Drop drop;
  } cases[] = {{false, Drop::Slice},      {false, Drop::SliceToldLate}, {false, Drop::EmptyCycle},
               {true, Drop::Slice},       {true, Drop::SliceToldLate},  {true, Drop::EmptyCycle}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.transmitWindow ? "transmit window" : "update window") + " " +
                 std::to_string(static_cast<int>(c.drop)));
    synth.log.clear();
    synth.seen = port->sent().size();
    A_____A.SYSEXSTR = UpdateData(1000);
    A_____A.Update_ON = 1;
    QLabel* stat = nullptr;
    QPushButton* start = nullptr;
    QPointer<QDialog> w;
    if (c.transmitWindow) {
      M_TRN* t = openTransmit(1);
      stat = t->Stat, start = t->StartCom, w = t;
    } else {
      M_UP* u = M_UP::ShowWindow();
      QApplication::processEvents();
      stat = u->Stat, start = u->StartCom, w = u;
    }
    const size_t base = port->sends();
    if (c.drop == Drop::Slice) port->dropMessage(base + 1);
    if (c.drop == Drop::SliceToldLate) port->dropMessage(base + 1, FakeMidiBackend::kNeverTold);
    QTest::mouseClick(start, Qt::LeftButton);
    if (c.drop == Drop::EmptyCycle) {
      ASSERT_TRUE(synth.runUntil([&] { return port->sends() >= base + 2; }, 60000));
      port->dropoutInEmptyCycle();
      if (c.transmitWindow) {
        ASSERT_TRUE(synth.runUntil([&] { return w.isNull(); }, 60000));  // sent: the window closes
      } else {
        ASSERT_TRUE(synth.runUntil([&] { return M_UP::current()->PushButton1->isEnabled(); }, 60000));
        EXPECT_EQ(stat->text(), Transfer_Rules::kUpdateSending);
      }
      EXPECT_EQ(synth.log.size(), 4u);
      if (!w.isNull()) w->close();
      QApplication::processEvents();
      continue;
    }
    if (c.drop == Drop::SliceToldLate) {
      ASSERT_TRUE(synth.runUntil([&] { return port->sends() == base + 4; }, 60000));
      EXPECT_EQ(stat->text(), Transfer_Rules::kUpdateSending);
      if (!c.transmitWindow) {
        EXPECT_FALSE(M_UP::current()->PushButton1->isEnabled());
      }
      port->tellDropouts();
    }
    ASSERT_TRUE(synth.runUntil([&] { return stat->text() == Transfer_Rules::kUpdateDroppedOut; }, 60000));
    ASSERT_FALSE(w.isNull());  // the window stays to say so
    if (!c.transmitWindow) {
      EXPECT_TRUE(M_UP::current()->PushButton1->isEnabled());  // Exit
    }
    EXPECT_EQ(synth.log.size(), 3u);
    EXPECT_EQ(A_____A.Update_ON, 0);
    if (c.transmitWindow && c.drop == Drop::Slice) saveScreen(w, "M_TRN_update_dropped.png");
    if (!c.transmitWindow && c.drop == Drop::Slice) saveScreen(w, "M_UP_dropped.png");
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(M_UP::current(), nullptr);
    EXPECT_EQ(M_TRN::current(), nullptr);
  }
}
