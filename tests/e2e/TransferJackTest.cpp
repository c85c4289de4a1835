// End to end over JACK: the bank receive and transmit windows against a second
// JACK client playing an instrument with seven banks of distinct programs; the
// instrument can lose answers and requests, or answer late, as a busy MIDI
// server does now and then. Each test prints how long its transfer took.

#include <gtest/gtest.h>

#include <QPointer>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QThread>
#include <algorithm>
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

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/Transfer_Rules.h"
#include "model/transfer/WireStamps.h"
#include "port/Midi_OSX_Module.h"
#include "port/JackMidiInput.h"
#include "port/JackMidiOutput.h"
#include "port/RtMidiBackend.h"
#include "support/ForwardingBackend.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/SevenBankInstrument.h"
#include "support/TransmitUntil.h"
#include "ui/app/WindowHooks.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "support/TransferWindowsClosed.h"

namespace {

using zidtest::pumpUntil;
// The support's, with the nudge last.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs, const std::function<void()>& nudge) {
  return zidtest::pumpUntil(done, nudge, timeoutMs);
}

std::string Mine(int b, int n) {
  return zidtest::Data143(b, n, 2);
}

// The editor's side of the link: the program requests it handed to its MIDI
// output, by the bank it had selected last, and the program answers that
// reached its input. Against what the instrument counts, they tell a message
// the server lost (on a starved machine it can, even when synchronous) from
// one the editor never sent.
class LinkTally : public zidtest::ForwardingBackend {
 public:
  using ForwardingBackend::ForwardingBackend;
  bool send(const std::string& b) override {
    {
      std::lock_guard<std::mutex> lock(mutex);
      const auto byte = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
      if (b.size() == 3 && (byte(0) & 0xF0) == 0xB0 && byte(1) == 0x20) bank = byte(2);
      if (b.size() == 7 && byte(0) == 0xF0 && byte(4) == 0x06 && byte(5) < 128 && bank < 7) {
        ++asked[bank][byte(5)];
        ++requests;
      }
    }
    return ForwardingBackend::send(b);
  }
  void setInputHandler(InputHandler h) override {
    if (!h) {
      ForwardingBackend::setInputHandler(nullptr);
      return;
    }
    // Noted once handed on, so that an answer heard is one the editor's input
    // has taken.
    ForwardingBackend::setInputHandler([h](Input w, std::string b) {
      const int slot = w == InstrumentIn && b.size() == 154 ? static_cast<unsigned char>(b[5]) : -1;
      h(w, std::move(b));
      if (slot >= 0) {
        std::lock_guard<std::mutex> lock(mutex);
        heard.push_back(slot);
      }
    });
  }
  static void clear() {
    std::lock_guard<std::mutex> lock(mutex);
    asked = {};
    requests = 0;
    heard.clear();
  }
  // Requests for program n of bank b the editor sent.
  static int askedOf(int b, int n) {
    std::lock_guard<std::mutex> lock(mutex);
    return asked[b][n];
  }
  static int requestsSent() {
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
  }
  static int answersHeard() {
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(heard.size());
  }
  // The slots of the program answers that reached the editor, in order.
  static std::vector<int> heardSlots() {
    std::lock_guard<std::mutex> lock(mutex);
    return heard;
  }

 private:
  static inline std::mutex mutex;
  static inline int bank = 0;
  static inline std::array<std::array<int, 128>, 7> asked{};
  static inline int requests = 0;
  static inline std::vector<int> heard;
};

class TransferJack : public zidtest::JackTest {
 protected:
  std::unique_ptr<zidtest::SevenBankInstrument> synth;
  std::unique_ptr<zidtest::XrunCounter> xruns;  // the server's, said with a failure

  // A period shorter than usual (10.7 ms): a receive is a round trip per
  // program. A busy machine misses the deadline of a shorter one so often that
  // no bank select can be vouched for.
  int period() const override { return 512; }

  void SetUp() override {
    JackTest::SetUp();
    if (IsSkipped()) return;
    Plv_Initial_Module::InitCat();
    Rodo_Functions_Module::reset();
    Files_Hooks::reset();
    synth = zidtest::MakeInstrument<zidtest::SevenBankInstrument>();
    ASSERT_TRUE(synth->ok()) << "the instrument's JACK ports could not be made";
    xruns = std::make_unique<zidtest::XrunCounter>();
    LinkTally::clear();
    ASSERT_TRUE(zidtest::startEditorThrough<LinkTally>("Synth Out:midi-out", "Synth In:midi-in"));
    RODO_Midi_Module::InstallSeams();
    WindowHooks::InstallAll();
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) {
        auto p = std::make_shared<Rodo_Program>();
        std::string d = Rodo_Sysex::BankProgram(0, n, Mine(b, n));
        p->setDataStr(std::string("\xF0\x04\x01\x00\x02", 5) + d.substr(6, 143) + "\xF7");
        Rodo_Banks::Put(b, n, p);
      }
    // The connection is up once a request reaches the instrument.
    auto request = [] { Midi_Duvedid_Module::Dump_Reqest(5, 0); };
    request();
    ASSERT_TRUE(pumpUntil([&] { return !synth->received().empty(); }, 60000, request))
        << "no request reached the instrument: " << zidtest::linkReport();
    synth->clear();
  }
  void TearDown() override {
    zidtest::closeTransferWindows();
    WindowHooks::UninstallAll();
    endEditorThrough(synth, xruns);
    MidiHooks.reset();
    Files_Hooks::reset();
    A_____A.reset();
  }

  std::string stored(int b, int n) const {
    const auto& p = Rodo_Banks::Slot(b, n);
    return p ? p->getDataStr().substr(5, 143) : std::string();
  }
  M_REC* openReceive(int kind) {
    Rodo_Functions_Module::RECEIVEALLFUN(kind == 7 ? 99 : 0);
    QApplication::processEvents();
    QPointer<M_REC> w = M_REC::current();
    if (w != nullptr) w->HScroll1->setValue(0);  // the shortest pause
    return w;
  }
  // What the link itself lost or held back since the tally was cleared:
  // requests the editor sent that never reached the instrument, answers the
  // instrument sent that never reached the editor, and answers that reached it
  // only after the receive had stopped (heardAtStop: the answers heard then),
  // as a server starved of the processor holds them back. Empty when nothing
  // was lost or late.
  std::string linkLosses(int heardAtStop) {
    int unanswered = 0, unheard = 0;
    auto outstanding = [&] {
      int arrived = 0;
      for (int b = 0; b < 7; ++b)
        for (int r : synth->requestsOf(b)) arrived += r;
      unanswered = LinkTally::requestsSent() - arrived;
      unheard = static_cast<int>(synth->answersSent().size()) - LinkTally::answersHeard();
      return unanswered > 0 || unheard > 0;
    };
    // What is still on its way arrives; what the server lost never does.
    pumpUntil([&] { return !outstanding(); }, 5000);
    const int late = LinkTally::answersHeard() - heardAtStop;
    if (unanswered <= 0 && unheard <= 0 && late <= 0) return "";
    return std::to_string(unanswered) + " requests and " + std::to_string(unheard) + " answers lost by the server, " +
           std::to_string(late) + " answers heard only after the receive had stopped";
  }
  // Presses Start in w and runs the event loop until the receive is done (the
  // window closes). A stop with nothing lost but on purpose fails at once; a
  // stop caused by a message the server itself lost, or held back until the
  // receive had stopped, is followed by Start again, as a user would, twice at
  // most (before each press, again() runs).
  // True when the receive was done; status holds the window's last text.
  bool receiveUntilDone(M_REC* w, int timeoutMs, std::string& status, const std::function<void()>& again = {}) {
    return receiveUntil(w, [] { return M_REC::current() == nullptr; }, timeoutMs, status, again);
  }
  // The same, until reached() holds while the receive runs or once it is done.
  bool receiveUntil(M_REC* w, const std::function<bool()>& reached, int timeoutMs, std::string& status,
                    const std::function<void()>& again = {}) {
    for (int attempt = 1;; ++attempt) {
      synth->clearLog();
      LinkTally::clear();
      if (again) again();
      const WireStamps* account = Midi_OSX_Module::Wire();
      const uint64_t handedBefore = account != nullptr ? account->handed() : 0;
      QTest::mouseClick(w->StartCom, Qt::LeftButton);
      const bool ended = pumpUntil(
          [&] {
            QPointer<M_REC> r = M_REC::current();
            if (r) status = r->Stat->text().toStdString();
            return reached() || r == nullptr || !A_____A.Receive_ON;
          },
          timeoutMs);
      if (!ended) {
        status = "neither done nor stopped: " + status;
        return false;
      }
      if (reached()) return true;
      if (M_REC::current() == nullptr) {
        status = "done before it got there: " + status;
        return false;
      }
      std::string lost = linkLosses(LinkTally::answersHeard());
      // A server that kept dropping out can leave a bank select the receive
      // waits for in doubt until it stops, though nothing was lost; one that
      // stood still (a starved machine can stop it for many seconds) has not
      // written it at all.
      account = Midi_OSX_Module::Wire();
      const WireStamps::Fate fate =
          account != nullptr ? account->FateOf(handedBefore, account->handed()) : WireStamps::Fate::Arrived;
      // A receive stopped only for the server's dropouts is started again
      // more often: on a starved machine they come so close together that it
      // can be vouched for only in a quiet spell.
      int most = 3;
      if (lost.empty() && fate == WireStamps::Fate::MayBeLost) {
        lost = "nothing lost, but the server's dropouts left messages in doubt";
        most = 6;
      }
      if (lost.empty() && fate == WireStamps::Fate::Waiting)
        lost = "nothing lost, but the server had not yet written what the receive sent";
      if (lost.empty() || attempt >= most) {
        status = "stopped: " + status + (lost.empty() ? "" : ", " + std::to_string(attempt) + " times; " + lost);
        return false;
      }
      std::printf("the receive stopped (%s; %s; the server reported %s): Start again\n", status.c_str(), lost.c_str(),
                  xruns->said().c_str());
      // Once the server runs again: it has written the last message handed to
      // it, or lost it.
      pumpUntil(
          [&] {
            const WireStamps* a = Midi_OSX_Module::Wire();
            return a == nullptr || a->handed() == handedBefore ||
                   a->FateOf(a->handed()) != WireStamps::Fate::Waiting;
          },
          60000);
    }
  }
  // The requests a receive window sends again: each time its watchdog fires
  // while the receive runs (an answer lost, or on a busy machine late), the
  // awaited request goes out once more.
  struct Retries {
    int count = 0;
    explicit Retries(M_REC* w) {
      QObject::connect(w->Watchdog, &QTimer::timeout, w, [this] {
        if (A_____A.Receive_ON) ++count;
      });
    }
  };
  // The requests a receive sends again because an answer came while the
  // server's account put its request (or its bank select) in doubt: the
  // answer is dropped, and the request goes out again after its select.
  struct Doubts {
    int count = 0;
    Doubts() {
      auto dropped = MidiHooks.recAnswerDropped;
      MidiHooks.recAnswerDropped = [this, dropped](int64_t slot) {
        if (A_____A.Receive_ON) ++count;
        if (dropped) dropped(slot);
      };
    }
  };
};

TEST_F(TransferJack, ReceiveOneBankAndAllSevenSlotBySlot) {
  Rodo_Banks::SetCurrentBank(3);
  QPointer<M_REC> w = openReceive(1);
  ASSERT_NE(w, nullptr);
  QElapsedTimer t;
  std::string status;
  ASSERT_TRUE(receiveUntilDone(w, 60000, status, [&] {
    Rodo_Banks::SetCurrentBank(3);
    t.start();
  })) << status;
  std::printf("[ timing ] receive of one bank over JACK: %lld ms\n", static_cast<long long>(t.elapsed()));
  for (int n = 0; n < 128; ++n) ASSERT_EQ(stored(3, n), synth->program(3, n)) << n;
  EXPECT_EQ(stored(2, 0), Mine(2, 0));

  Rodo_Banks::SetCurrentBank(4);
  w = openReceive(7);
  ASSERT_NE(w, nullptr);
  int maxProgress = 0;
  QObject::connect(w->PBar, &QProgressBar::valueChanged, [&](int v) { maxProgress = std::max(maxProgress, v); });
  ASSERT_TRUE(receiveUntilDone(w, 240000, status, [&] {
    Rodo_Banks::SetCurrentBank(4);
    t.start();
  })) << status;
  std::printf("[ timing ] receive of seven banks over JACK: %lld ms\n", static_cast<long long>(t.elapsed()));
  EXPECT_EQ(maxProgress, 128);
  for (int b = 0; b < 7; ++b)
    for (int n = 0; n < 128; ++n) ASSERT_EQ(stored(b, n), synth->program(b, n)) << b << "/" << n;
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 4);
  EXPECT_TRUE(Rodo_Functions_Module::SaveX);
}

TEST_F(TransferJack, ReceiveOfAllSevenGetsOverEveryThirtySeventhAnswerLost) {
  Rodo_Banks::SetCurrentBank(2);
  QPointer<M_REC> w = openReceive(7);
  ASSERT_NE(w, nullptr);
  // The progress bar shows what a receive without a loss shows.
  std::vector<int> progress;
  QObject::connect(w->PBar, &QProgressBar::valueChanged, [&](int v) { progress.push_back(v); });
  Retries retries(w);
  Doubts doubts;
  QElapsedTimer t;
  std::string status;
  // A receive stops when a request and its two retries all go unanswered.
  // Only the 37th answers are lost on purpose, never two in a row; but a
  // starved server can lose a message of its own now and then, and then the
  // stop is right: the user presses Start again (see receiveUntil), as here. A
  // stop with nothing lost but on purpose is a failure at once.
  ASSERT_TRUE(receiveUntilDone(w, 280000, status, [&] {
    synth->loseEveryNthAnswer(37);
    progress.clear();
    retries.count = 0;
    doubts.count = 0;
    Rodo_Banks::SetCurrentBank(2);
    t.start();
  })) << "the receive " << status << "; " << retries.count << " retries, " << synth->answersLost()
      << " answers lost on purpose, the server reported " << xruns->said();
  const int lost = synth->answersLost();
  std::printf("[ timing ] receive of seven banks over JACK, %d answers lost: %lld ms (%s)\n", lost,
              static_cast<long long>(t.elapsed()), xruns->said().c_str());
  // Every 37th answer the instrument sent: one for each program, and one for
  // each request asked again.
  EXPECT_GE(lost, 7 * 128 / 37);
  EXPECT_LE(lost, (7 * 128 + retries.count + doubts.count) / 37);
  std::vector<int> lossless;
  for (int b = 0; b < 7; ++b)
    for (int n = 1; n <= 128; ++n) lossless.push_back(n);
  EXPECT_EQ(progress, lossless);
  for (int b = 0; b < 7; ++b)
    for (int n = 0; n < 128; ++n) ASSERT_EQ(stored(b, n), synth->program(b, n)) << b << "/" << n;
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
  EXPECT_TRUE(Rodo_Functions_Module::SaveX);
  // One chain of requests: each program asked for once, and once more for
  // each retry, which every lost answer (and on a busy machine a late one)
  // brings, never more than twice again; and once more for each answer
  // dropped in doubt.
  int requests = 0;
  for (int b = 0; b < 7; ++b)
    for (int n = 0; n < 128; ++n) {
      const int r = LinkTally::askedOf(b, n);
      EXPECT_TRUE(r >= 1 && r <= 3 + doubts.count) << b << "/" << n << ": " << r;
      requests += r;
    }
  // A firing of the watchdog sends the request once more, or nothing when
  // answers to earlier requests were still coming in (a busy machine); an
  // answer dropped in doubt sends it once more too.
  std::printf("%d retries for %d lost answers, %d requests asked again for a doubt\n", retries.count, lost,
              doubts.count);
  EXPECT_GE(retries.count, lost - doubts.count);
  EXPECT_GE(requests, 7 * 128 + lost);
  EXPECT_LE(requests, 7 * 128 + retries.count + doubts.count);
}

TEST_F(TransferJack, ReceiveOfOneBankGetsOverALostRequestAndALateAnswer) {
  Rodo_Banks::SetCurrentBank(3);
  // The first request of the bank never arrives (its bank select does); the
  // answer to program 64 comes after its request went out again and was
  // answered.
  synth->loseRequest(3, 0);
  synth->answerLate(3, 64, Transfer_Rules::kReceiveAnswerGraceMs + 300);
  QPointer<M_REC> w = openReceive(1);
  ASSERT_NE(w, nullptr);
  std::vector<int> progress;
  QObject::connect(w->PBar, &QProgressBar::valueChanged, [&](int v) { progress.push_back(v); });
  const Retries retries(w);
  const Doubts doubts;
  QElapsedTimer t;
  t.start();
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([] { return M_REC::current() == nullptr; }, 60000));
  std::printf("[ timing ] receive of one bank over JACK, a request lost and an answer late: %lld ms\n",
              static_cast<long long>(t.elapsed()));
  // The late answer has left the instrument: it arrives and is handled.
  ASSERT_TRUE(pumpUntil([&] {
    const auto sent = synth->answersSent();
    return std::count(sent.begin(), sent.end(), 64) >= 2;
  }, 60000));
  ASSERT_TRUE(pumpUntil([&] {
    const auto heard = LinkTally::heardSlots();
    return std::count(heard.begin(), heard.end(), 64) >= 2 && Midi_OSX_Module::InputWaitingBytes() == 0;
  }, 60000)) << "the late answer never reached the editor";
  QApplication::processEvents();
  std::vector<int> lossless;
  for (int n = 1; n <= 128; ++n) lossless.push_back(n);
  EXPECT_EQ(progress, lossless);
  for (int n = 0; n < 128; ++n) ASSERT_EQ(stored(3, n), synth->program(3, n)) << n;
  const auto got = synth->received();
  ASSERT_GE(got.size(), 3u);
  // The bank select went out again before the request repeated (and once
  // more wherever the server could have lost it): only selects of D come
  // before the first request that arrived.
  const auto firstRequest =
      std::find_if(got.begin(), got.end(), [](const std::string& m) { return m.size() == 7; });
  ASSERT_NE(firstRequest, got.end());
  EXPECT_EQ(*firstRequest, std::string("\xF0\x04\x01\x00\x06\x00\xF7", 7));
  EXPECT_GE(firstRequest - got.begin(), 2);
  for (auto it = got.begin(); it != firstRequest; ++it) EXPECT_EQ(*it, std::string("\xB0\x20\x03", 3));
  // Program 0 and 64 were asked for again (the first request of 0 never
  // arrived); every request beyond a program's first is a retry (on a busy
  // machine an answer may come late once more), never more than two.
  // Counted as the editor sent them.
  int total = 0;
  for (int n = 0; n < 128; ++n) {
    const int r = LinkTally::askedOf(3, n);
    EXPECT_TRUE(r >= 1 && r <= 3 + doubts.count) << n << ": " << r;
    total += r;
  }
  EXPECT_GE(LinkTally::askedOf(3, 0), 2);
  EXPECT_GE(LinkTally::askedOf(3, 64), 2);
  EXPECT_GE(retries.count, 2);
  // One chain of requests: at most one more for each firing of the watchdog,
  // and for each answer dropped in doubt.
  EXPECT_GE(total, 128 + 2);
  EXPECT_LE(total, 128 + retries.count + doubts.count) << "one chain of requests";
}

TEST_F(TransferJack, ReceiveThatLosesItsAnswersStopsAndKeepsWhatCame) {
  for (bool cancel : {false, true}) {
    synth->silentFrom(1, 40);
    QPointer<M_REC> w = openReceive(7);
    ASSERT_NE(w, nullptr);
    // A receive a starved server stopped before it got to B-041 starts again.
    std::string status;
    ASSERT_TRUE(receiveUntil(
        w, [&] { return A_____A.Receive_ON && Rodo_Banks::Cur_PBN() == 1 && w->PBar->value() == 40; }, 60000,
        status))
        << status;
    QElapsedTimer t;
    t.start();
    if (cancel) {
      QTest::mouseClick(w->PushButton1, Qt::LeftButton);
      ASSERT_TRUE(pumpUntil([] { return M_REC::current() == nullptr; }, 30000));
    } else {
      // Asked for three times, a grace apart, then the message.
      const QString expected = "No answer from Duvedid - receive stopped at User Bank B Preset: 041";
      ASSERT_TRUE(pumpUntil([&] { return w->Stat->text() == expected; }, 1 + 3 * Transfer_Rules::kReceiveAnswerGraceMs + 30000))
          << w->Stat->text().toStdString();
      std::printf("[ timing ] time-out message after %lld ms\n", static_cast<long long>(t.elapsed()));
      // The editor asked three times (a starved server may lose one on the way).
      EXPECT_EQ(LinkTally::askedOf(1, 40), 3);
      EXPECT_LE(synth->requestsOf(1)[40], 3);
      EXPECT_TRUE(w->StartCom->isEnabled());
      EXPECT_FALSE(A_____A.Receive_ON);
      // The editor stays responsive: the window closes at once.
      QTest::mouseClick(w->PushButton1, Qt::LeftButton);
      ASSERT_TRUE(pumpUntil([] { return M_REC::current() == nullptr; }, 30000));
    }
    for (int n = 0; n < 128; ++n) ASSERT_EQ(stored(0, n), synth->program(0, n)) << n;
    for (int n = 0; n < 40; ++n) ASSERT_EQ(stored(1, n), synth->program(1, n)) << n;
    for (int n = 40; n < 128; ++n) ASSERT_EQ(stored(1, n), Mine(1, n)) << n;
    for (int b = 2; b < 7; ++b) ASSERT_EQ(stored(b, 0), Mine(b, 0)) << b;
    EXPECT_FALSE(Rodo_Functions_Module::SaveX);
    // Back to the editor's own programs for the second round.
    for (int n = 0; n < 128; ++n)
      for (int b : {0, 1}) {
        auto p = std::make_shared<Rodo_Program>();
        std::string d = Rodo_Sysex::BankProgram(0, n, Mine(b, n));
        p->setDataStr(std::string("\xF0\x04\x01\x00\x02", 5) + d.substr(6, 143) + "\xF7");
        Rodo_Banks::Put(b, n, p);
      }
    Rodo_Banks::SetCurrentBank(0);
  }
}

// A transmit needs no round trips: a server of the usual period (21 ms), whose
// deadline a busy machine meets far more often than a 2.7 ms one.
class TransferJackTransmit : public TransferJack {
 protected:
  int period() const override { return 1024; }
};

// Where the server tells of a dropout during a transmit (a busy machine), the
// programs written in the cycles it can have touched are written again after
// the last: then the instrument's banks are checked, else also the order of
// everything that came.
TEST_F(TransferJackTransmit, OneBankAndAllSevenArriveInOrder) {
  Midi_OSX_Module::SetPace(20000);
  Rodo_Banks::SetCurrentBank(5);
  Rodo_Functions_Module::TRANSMITBANK(0);
  QApplication::processEvents();
  QPointer<M_TRN> w = M_TRN::current();
  ASSERT_NE(w, nullptr);
  QElapsedTimer t;
  t.start();
  uint64_t dropouts = xruns->count();
  ASSERT_TRUE(zidtest::TransmitUntil(w, "Bank Sent!", 60000));
  auto bankArrived = [&](int b) {
    for (int n = 0; n < 128; ++n)
      if (synth->program(b, n) != Mine(b, n)) return false;
    return true;
  };
  // The last program has left the editor; let it cross the server.
  if (xruns->count() != dropouts) {
    std::printf("[ dropouts ] %llu told during the transmit of one bank, %lld ms with the programs written again\n",
                static_cast<unsigned long long>(xruns->count() - dropouts),
                static_cast<long long>(t.elapsed()));
    ASSERT_TRUE(pumpUntil([&] { return bankArrived(5); }, 30000));
  } else {
    ASSERT_TRUE(pumpUntil([&] { return synth->received().size() >= 129; }, 30000));
    std::printf("[ timing ] transmit of one bank over JACK: %lld ms\n", static_cast<long long>(t.elapsed()));
    auto got = synth->received();
    ASSERT_EQ(got.size(), 129u);
    EXPECT_EQ(got[0], std::string("\xB0\x20\x05", 3));
    for (int n = 0; n < 128; ++n) {
      ASSERT_EQ(got[n + 1].size(), 154u) << n;
      EXPECT_EQ(static_cast<unsigned char>(got[n + 1][5]), n);
      EXPECT_EQ(synth->program(5, n), Mine(5, n)) << n;
    }
  }
  w->close();
  QApplication::processEvents();

  synth->clear();
  Rodo_Banks::SetCurrentBank(3);
  Rodo_Functions_Module::TRANSMITBANK(99);
  QApplication::processEvents();
  w = M_TRN::current();
  ASSERT_NE(w, nullptr);
  t.restart();
  dropouts = xruns->count();
  ASSERT_TRUE(zidtest::TransmitUntil(w, "Banks Sent!", 240000));
  if (xruns->count() != dropouts) {
    std::printf("[ dropouts ] %llu told during the transmit of seven banks, %lld ms with the programs written again\n",
                static_cast<unsigned long long>(xruns->count() - dropouts),
                static_cast<long long>(t.elapsed()));
    const bool whole = pumpUntil(
        [&] {
          for (int b = 0; b < 7; ++b)
            if (!bankArrived(b)) return false;
          return !synth->received().empty() && synth->received().back() == std::string("\xB0\x20\x03", 3);
        },
        30000);
    std::string missing;
    for (int b = 0; b < 7; ++b)
      if (!bankArrived(b)) missing += std::string(1, static_cast<char>('A' + b)) + " ";
    ASSERT_TRUE(whole) << "banks not whole on the instrument: " << (missing.empty() ? "none" : missing)
                       << "; the last message it got: "
                       << (synth->received().empty() ? std::string("none") : zidtest::hexOf(synth->received().back()));
    return;
  }
  ASSERT_TRUE(pumpUntil([&] { return synth->received().size() >= 7 * 129 + 1; }, 30000));
  std::printf("[ timing ] transmit of seven banks over JACK: %lld ms\n", static_cast<long long>(t.elapsed()));
  auto got = synth->received();
  size_t i = 0;
  for (int b = 0; b < 7; ++b) {
    ASSERT_EQ(got[i++], std::string("\xB0\x20", 2) + static_cast<char>(b)) << b;
    for (int n = 0; n < 128; ++n, ++i) {
      ASSERT_EQ(got[i].size(), 154u) << b << "/" << n;
      ASSERT_EQ(static_cast<unsigned char>(got[i][5]), n) << b;
    }
  }
  EXPECT_EQ(got[i], std::string("\xB0\x20\x03", 3));  // back on D
  for (int b = 0; b < 7; ++b)
    for (int n = 0; n < 128; ++n) ASSERT_EQ(synth->program(b, n), Mine(b, n)) << b << "/" << n;
}

// A stress harness, run by hand: ZID_STRESS_RECEIVE_ROUNDS=n runs n receives
// of all seven banks and follows every answer through three stations: handed
// to the instrument's output port, seen by the editor's JACK input on JACK's
// thread, and asked about by the receiver on the GUI thread. A loss is
// reported with the station it vanished after, and the longest hand-over on
// JACK's thread. Run it under CPU load on the same cores (taskset with busy
// loops); a jackd wrapper first in PATH that drops -S and -t tries the
// asynchronous server most desktops run.
class CountingBackend : public LinkTally {
 public:
  using LinkTally::LinkTally;
  void setInputHandler(InputHandler h) override {
    if (!h) {
      LinkTally::setInputHandler(nullptr);
      return;
    }
    LinkTally::setInputHandler([h](Input w, std::string b) {
      const auto t0 = std::chrono::steady_clock::now();
      h(w, std::move(b));
      const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
      std::lock_guard<std::mutex> lock(mutex);
      longestHandOverUs = std::max<long long>(longestHandOverUs, us);
      ++handOvers;
      if (us > 1000) {
        ++slowHandOvers;
        std::printf("[ stress ]   hand-over %lld took %lld us\n", handOvers, static_cast<long long>(us));
      }
    });
  }
  static inline std::mutex mutex;
  static inline long long longestHandOverUs = 0;
  static inline int slowHandOvers = 0;
  static inline long long handOvers = 0;

};

// The first place where two lists of program numbers differ, as text.
std::string FirstDifference(const std::vector<int>& a, const std::vector<int>& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "";
  auto at = [](const std::vector<int>& v, size_t k) { return k < v.size() ? std::to_string(v[k]) : std::string("-"); };
  return "at answer " + std::to_string(i) + " (bank " + std::string(1, static_cast<char>('A' + i / 128)) + "): " +
         at(a, i) + " / " + at(b, i) + ", lengths " + std::to_string(a.size()) + " / " + std::to_string(b.size());
}

// Skipped, without starting a server, unless asked for.
class TransferJackStress : public TransferJack {
 protected:
  void SetUp() override {
    if (std::getenv("ZID_STRESS_RECEIVE_ROUNDS") == nullptr) GTEST_SKIP() << "run by hand with ZID_STRESS_RECEIVE_ROUNDS=n";
    started_ = true;
    TransferJack::SetUp();
  }
  void TearDown() override {
    if (started_) TransferJack::TearDown();
  }
  bool started_ = false;
};

TEST_F(TransferJackStress, HarnessFollowsEveryAnswer) {
  const int rounds = std::atoi(std::getenv("ZID_STRESS_RECEIVE_ROUNDS"));
  // The editor's ports again, through the counting backend.
  Midi_OSX_Module::KillMidi_OSX();
  ASSERT_TRUE(zidtest::startEditorThrough<CountingBackend>("Synth Out:midi-out", "Synth In:midi-in"));
  std::vector<int> asked;
  auto take = MidiHooks.recTakeAnswer;
  MidiHooks.recTakeAnswer = [&](int64_t slot) {
    asked.push_back(static_cast<int>(slot));
    return take(slot);
  };
  int failures = 0, losses = 0;
  for (int round = 1; round <= rounds; ++round) {
    synth->clearLog();
    {
      LinkTally::clear();
    }
    asked.clear();
    Rodo_Banks::SetCurrentBank(0);
    QPointer<M_REC> w = openReceive(7);
    ASSERT_NE(w, nullptr);
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    std::string status;
    const bool done = pumpUntil(
        [&] {
          if (QPointer<M_REC> r = M_REC::current()) status = r->Stat->text().toStdString();
          return M_REC::current() == nullptr;
        },
        300000);
    pumpUntil([] { return false; }, 200);  // what is still on its way
    const std::vector<int> seen = LinkTally::heardSlots();
    const std::vector<int> sent = synth->answersSent();
    int requests = 0;
    for (int b = 0; b < 7; ++b)
      for (int r : synth->requestsOf(b)) requests += r;
    const std::string portLoss = FirstDifference(sent, seen), guiLoss = FirstDifference(seen, asked);
    losses += static_cast<int>(sent.size() - asked.size());
    if (!done) ++failures;
    std::printf("[ stress ] round %d: %s in %lld ms; requests arrived %d, answers sent %zu (refused %d), "
                "seen on JACK's thread %zu, reached the receiver %zu\n",
                round, done ? "complete" : ("STOPPED: " + status).c_str(), static_cast<long long>(t.elapsed()),
                requests, sent.size(), synth->answersRefused(), seen.size(), asked.size());
    if (!portLoss.empty()) {
      size_t i = 0;
      while (i < sent.size() && i < seen.size() && sent[i] == seen[i]) ++i;
      const auto at = synth->answersSentAt();
      std::printf("[ stress ]   lost between the instrument and the JACK input %s, sent at %.3f\n", portLoss.c_str(),
                  i < at.size() ? at[i] : 0.0);
    }
    if (!guiLoss.empty()) std::printf("[ stress ]   lost between the JACK input and the receiver %s\n", guiLoss.c_str());
    if (!done) zidtest::closeTransferWindows();
  }
  std::printf("[ stress ] %d rounds, %d stopped, %d answers lost on the way; the hand-over on JACK's thread took at "
              "most %lld us, %d times over 1 ms\n",
              rounds, failures, losses, CountingBackend::longestHandOverUs, CountingBackend::slowHandOvers);
  EXPECT_EQ(failures, 0);
  Midi_OSX_Module::KillMidi_OSX();
  Midi_OSX_Module::SetBackendFactory(nullptr);
}

}  // namespace
