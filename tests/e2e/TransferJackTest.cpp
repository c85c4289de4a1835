// End to end over JACK: the bank receive and transmit windows against a second
// JACK client playing an instrument with seven banks of distinct programs; the
// instrument can lose answers and requests, or answer late, as a busy MIDI
// server does now and then. A busy machine may rightly keep a transfer from
// getting through: each test presses Start once and holds the editor to what
// no load can break (the transfer ends, with a true text; no program is filed
// in another bank; what goes out keeps its order), and checks the whole result
// where the transfer got through. What a transfer gets over when the machine
// lets it (the retries, the requests asked again) is shown exactly over the
// fake port (tests/ui/transfer, TransferFakePortTest.cpp); each test prints how
// long its transfer took.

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
#include "support/TransferTexts.h"
#include "support/TransmitOnce.h"
#include "support/TransmitOrder.h"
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

// The bank whose program of the editor's data is (the 143 bytes of a
// write), or -1.
int BankOfMine(const std::string& data) {
  static const std::map<std::string, int> banks = [] {
    std::map<std::string, int> m;
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) m[Mine(b, n)] = b;
    return m;
  }();
  const auto it = banks.find(data);
  return it == banks.end() ? -1 : it->second;
}

// The editor's side of the link: the program requests it handed to its MIDI
// output, by the bank it had selected last, the bank selects and program
// writes in the order it handed them, and the program answers that reached
// its input. Against what the instrument counts, they tell a message the
// server lost (on a starved machine it can, even when synchronous) from one
// the editor never sent.
class LinkTally : public zidtest::ForwardingBackend {
 public:
  using ForwardingBackend::ForwardingBackend;
  bool send(const std::string& b) override {
    {
      std::lock_guard<std::mutex> lock(mutex);
      const auto byte = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
      if (b.size() == 3 && (byte(0) & 0xF0) == 0xB0 && byte(1) == 0x20) {
        bank = byte(2);
        steps.push_back({true, bank, -1});
      }
      if (b.size() == 7 && byte(0) == 0xF0 && byte(4) == 0x06 && byte(5) < 128 && bank < 7) {
        ++asked[bank][byte(5)];
        ++requests;
      }
      if (b.size() == 154 && byte(0) == 0xF0 && byte(4) == 0x03) steps.push_back({false, BankOfMine(b.substr(6, 143)), byte(5)});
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
    steps.clear();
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
  // The bank selects and program writes handed to the port, in order.
  static std::vector<zidtest::TransmitStep> handed() {
    std::lock_guard<std::mutex> lock(mutex);
    return steps;
  }

 private:
  static inline std::mutex mutex;
  static inline int bank = 0;
  static inline std::array<std::array<int, 128>, 7> asked{};
  static inline int requests = 0;
  static inline std::vector<int> heard;
  static inline std::vector<zidtest::TransmitStep> steps;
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
    putMine(0, 7);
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

  // Banks from to before to hold the editor's own programs.
  static void putMine(int from, int to) {
    for (int b = from; b < to; ++b)
      for (int n = 0; n < 128; ++n) {
        auto p = std::make_shared<Rodo_Program>();
        std::string d = Rodo_Sysex::BankProgram(0, n, Mine(b, n));
        p->setDataStr(std::string("\xF0\x04\x01\x00\x02", 5) + d.substr(6, 143) + "\xF7");
        Rodo_Banks::Put(b, n, p);
      }
  }
  std::string stored(int b, int n) const {
    const auto& p = Rodo_Banks::Slot(b, n);
    return p ? p->getDataStr().substr(5, 143) : std::string();
  }
  M_REC* openReceive(int kind) {
    zidtest::closeTransferWindows();  // one a receive stopped keeps showing why
    Rodo_Functions_Module::RECEIVEALLFUN(kind == 7 ? 99 : 0);
    QApplication::processEvents();
    QPointer<M_REC> w = M_REC::current();
    if (w != nullptr) w->HScroll1->setValue(0);  // the shortest pause
    return w;
  }
  // What the link itself lost or held back since the tally was cleared:
  // requests the editor sent that never reached the instrument (other than
  // those it lost on purpose), answers the instrument sent that never reached
  // the editor, and answers that reached it only after the receive had
  // stopped (heardAtStop: the answers heard then), as a server starved of the
  // processor holds them back. Empty when nothing was lost or late.
  std::string linkLosses(int heardAtStop) {
    int unanswered = 0, unheard = 0;
    auto outstanding = [&] {
      int arrived = synth->requestsLost();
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

  // How a receive started once ended.
  struct ReceiveEnd {
    bool ended = false;    // done, stopped, reached what the test waited for, or still going on
    bool done = false;     // every program came: the window closed
    bool reached = false;  // what the test waited for, while it ran or once done
    bool stillOn = false;  // still receiving, program by program, when the test had seen enough: cancelled
    std::string text;      // the window's last text
    uint64_t xruns = 0;    // the dropouts the server told meanwhile
    std::string lost;      // what the link lost or held back (see linkLosses), once stopped
    std::string said() const {
      if (done) return "done";
      return (stillOn ? "cancelled at \"" : "stopped: \"") + text + "\"";
    }
  };
  // Presses Start in w once (before it, prepare() runs) and runs the event
  // loop until the receive is done (the window closes), stops, or reached()
  // holds (by default: done). A busy machine may slow it down: after capMs,
  // one still going on program by program is cancelled at its next step, as
  // a user tired of waiting would.
  ReceiveEnd receiveOnce(M_REC* w, int capMs, const std::function<void()>& prepare = {},
                         const std::function<bool()>& reached = {}) {
    ReceiveEnd end;
    synth->clearLog();
    LinkTally::clear();
    if (prepare) prepare();
    const uint64_t x0 = xruns->count();
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    const zidtest::Went went = zidtest::pumpWhileGoing(
        [&] {
          QPointer<M_REC> r = M_REC::current();
          if (r) end.text = r->Stat->text().toStdString();
          end.done = r == nullptr;
          end.reached = reached ? reached() : end.done;
          return end.reached || end.done || !A_____A.Receive_ON;
        },
        [] {
          QPointer<M_REC> r = M_REC::current();
          return std::to_string(Rodo_Banks::Cur_PBN()) + "/" + std::to_string(r ? r->PBar->value() : -1);
        },
        zidtest::kTransferStallMs, capMs);
    end.ended = went != zidtest::Went::Stalled;
    if (went == zidtest::Went::StillOn) {
      std::printf("still receiving after %d ms, at \"%s\": cancelled\n", capMs, end.text.c_str());
      end.stillOn = true;
      QTest::mouseClick(w->PushButton1, Qt::LeftButton);
      end.ended = pumpUntil([] { return M_REC::current() == nullptr; }, zidtest::kTransferStallMs);
    }
    if (end.ended && !end.done && !end.reached && !end.stillOn) end.lost = linkLosses(LinkTally::answersHeard());
    end.xruns = xruns->count() - x0;
    return end;
  }
  // "" when a receive that stopped said something true (see TransferTexts.h):
  // what the instrument got and answered of the program its text names,
  // since the receive's Start. A dropout told is waited for a little: the
  // window can hear of it before the test's own client does.
  std::string stopFault(ReceiveEnd& end, uint64_t xrunsBefore) {
    if (end.done || end.reached || end.stillOn) return "";
    auto judge = [&] {
      return zidtest::ReceiveStopFault(end.text, [&](int b, int program) {
        zidtest::GiveUpFacts f;
        f.xruns = end.xruns;
        f.asked = synth->requestsOf(b)[static_cast<size_t>(program - 1)];
        f.answered = synth->answered(b, program - 1);
        f.linkLost = !end.lost.empty();
        return f;
      });
    };
    const std::string fault = zidtest::JudgedOnceTold(
        [&] {
          end.xruns = xruns->count() - xrunsBefore;
          return judge();
        },
        [&] { return xruns->count() > xrunsBefore; });
    return fault.empty() ? "" : fault + "; " + std::to_string(end.xruns) + " xruns told meanwhile" +
                                    (end.lost.empty() ? "" : ", " + end.lost);
  }
  // "" when every slot holds the editor's own program or the instrument's
  // program of that very bank, else the first that holds another.
  std::string filedElsewhere() {
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) {
        const std::string held = stored(b, n);
        if (held != Mine(b, n) && held != synth->program(b, n))
          return std::string(1, static_cast<char>('A' + b)) + "-" + std::to_string(n + 1) +
                 " holds neither the editor's program nor the instrument's of its bank";
      }
    return "";
  }
  // "" when every slot of the instrument holds its own program from before
  // or the editor's program of that very slot and bank.
  std::string instrumentFiledElsewhere() {
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) {
        const std::string held = synth->program(b, n);
        if (held != Mine(b, n) && held != zidtest::Data143(b, n, 1))
          return "the instrument's " + std::string(1, static_cast<char>('A' + b)) + "-" + std::to_string(n + 1) +
                 " holds a program of another slot or bank";
      }
    return "";
  }
  bool bankArrived(int b) {
    for (int n = 0; n < 128; ++n)
      if (synth->program(b, n) != Mine(b, n)) return false;
    return true;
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

// Where it got through, each receive holds the instrument's programs; where
// the server kept it from that, it stopped saying something true.
TEST_F(TransferJack, ReceiveOneBankAndAllSevenSlotBySlot) {
  Rodo_Banks::SetCurrentBank(3);
  QPointer<M_REC> w = openReceive(1);
  ASSERT_NE(w, nullptr);
  QElapsedTimer t;
  uint64_t x0 = xruns->count();
  ReceiveEnd end = receiveOnce(w, 60000, [&] { t.start(); });
  ASSERT_TRUE(end.ended) << "the receive of one bank took no step for minutes: " << end.text;
  std::printf("[ timing ] receive of one bank over JACK: %s after %lld ms, %llu xruns\n", end.said().c_str(),
              static_cast<long long>(t.elapsed()), static_cast<unsigned long long>(end.xruns));
  EXPECT_EQ(stopFault(end, x0), "");
  EXPECT_EQ(filedElsewhere(), "");
  if (end.done) {
    for (int n = 0; n < 128; ++n) ASSERT_EQ(stored(3, n), synth->program(3, n)) << n;
  }
  for (int b : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(stored(b, 0), Mine(b, 0)) << b;

  Rodo_Banks::SetCurrentBank(4);
  w = openReceive(7);
  ASSERT_NE(w, nullptr);
  int maxProgress = 0;
  QObject::connect(w->PBar, &QProgressBar::valueChanged, [&](int v) { maxProgress = std::max(maxProgress, v); });
  x0 = xruns->count();
  end = receiveOnce(w, 240000, [&] { t.start(); });
  ASSERT_TRUE(end.ended) << "the receive of seven banks took no step for minutes: " << end.text;
  std::printf("[ timing ] receive of seven banks over JACK: %s after %lld ms, %llu xruns\n", end.said().c_str(),
              static_cast<long long>(t.elapsed()), static_cast<unsigned long long>(end.xruns));
  EXPECT_EQ(stopFault(end, x0), "");
  EXPECT_EQ(filedElsewhere(), "");
  if (end.done) {
    EXPECT_EQ(maxProgress, 128);
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) ASSERT_EQ(stored(b, n), synth->program(b, n)) << b << "/" << n;
    EXPECT_EQ(Rodo_Banks::Cur_PBN(), 4);
    EXPECT_TRUE(Rodo_Functions_Module::SaveX);
  } else {
    EXPECT_FALSE(Rodo_Functions_Module::SaveX);
  }
}

// Every 37th answer the instrument sends is lost on its way, never two in a
// row. Where the receive got through, it shows what a receive without a loss
// shows and holds the instrument's programs; where the server's own dropouts
// stopped it, it said something true. (That it gets over every such loss,
// each answer asked for once more, is TransferFakePort's
// AReceiveOfAllSevenGetsOverEveryThirtySeventhAnswerLost.)
TEST_F(TransferJack, ReceiveOfAllSevenGetsOverEveryThirtySeventhAnswerLost) {
  Rodo_Banks::SetCurrentBank(2);
  QPointer<M_REC> w = openReceive(7);
  ASSERT_NE(w, nullptr);
  std::vector<int> progress;
  QObject::connect(w->PBar, &QProgressBar::valueChanged, [&](int v) { progress.push_back(v); });
  Retries retries(w);
  Doubts doubts;
  QElapsedTimer t;
  const uint64_t x0 = xruns->count();
  ReceiveEnd end = receiveOnce(w, 280000, [&] {
    synth->loseEveryNthAnswer(37);
    t.start();
  });
  ASSERT_TRUE(end.ended) << "the receive took no step for minutes: " << end.text;
  int requests = 0;
  for (int b = 0; b < 7; ++b)
    for (int n = 0; n < 128; ++n) requests += LinkTally::askedOf(b, n);
  std::printf(
      "[ timing ] receive of seven banks over JACK, %d answers lost: %s after %lld ms; %d retries, %d "
      "requests asked again for a doubt, %d requests (%s)\n",
      synth->answersLost(), end.said().c_str(), static_cast<long long>(t.elapsed()), retries.count, doubts.count,
      requests, xruns->said().c_str());
  EXPECT_EQ(stopFault(end, x0), "") << retries.count << " retries, " << synth->answersLost()
                                    << " answers lost on purpose";
  EXPECT_EQ(filedElsewhere(), "");
  if (end.done) {
    std::vector<int> lossless;
    for (int b = 0; b < 7; ++b)
      for (int n = 1; n <= 128; ++n) lossless.push_back(n);
    EXPECT_EQ(progress, lossless);
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) ASSERT_EQ(stored(b, n), synth->program(b, n)) << b << "/" << n;
    EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
    EXPECT_TRUE(Rodo_Functions_Module::SaveX);
  }
}

// The first request of the bank never arrives (its bank select does); the
// answer to program 64 comes after its request went out again and was
// answered. Where the receive got through, it holds the instrument's bank and
// shows what a receive without a loss shows, and the lost request was asked
// for again after its bank's select; whatever happened, only selects of D go
// out before the first request the instrument heard. (The requests asked
// again, exactly, are TransferWindowsTest's
// ReceiveGetsOverLostAndLateAnswersAsIfNothingWasLost.)
TEST_F(TransferJack, ReceiveOfOneBankGetsOverALostRequestAndALateAnswer) {
  Rodo_Banks::SetCurrentBank(3);
  QPointer<M_REC> w = openReceive(1);
  ASSERT_NE(w, nullptr);
  std::vector<int> progress;
  QObject::connect(w->PBar, &QProgressBar::valueChanged, [&](int v) { progress.push_back(v); });
  QElapsedTimer t;
  const uint64_t x0 = xruns->count();
  ReceiveEnd end = receiveOnce(w, 60000, [&] {
    synth->loseRequest(3, 0);
    synth->answerLate(3, 64, Transfer_Rules::kReceiveAnswerGraceMs + 300);
    t.start();
  });
  ASSERT_TRUE(end.ended) << "the receive took no step for minutes: " << end.text;
  std::printf("[ timing ] receive of one bank over JACK, a request lost and an answer late: %s after %lld ms\n",
              end.said().c_str(), static_cast<long long>(t.elapsed()));
  EXPECT_EQ(stopFault(end, x0), "");
  if (end.done) {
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
  }
  EXPECT_EQ(filedElsewhere(), "");
  // Only selects of D before the first request the instrument heard, which is
  // program 0's; where it got through, the select went out again before the
  // request repeated.
  const auto got = synth->received();
  const auto firstRequest =
      std::find_if(got.begin(), got.end(), [](const std::string& m) { return m.size() == 7; });
  for (auto it = got.begin(); it != firstRequest; ++it) EXPECT_EQ(*it, std::string("\xB0\x20\x03", 3));
  if (firstRequest != got.end()) {
    EXPECT_EQ(*firstRequest, std::string("\xF0\x04\x01\x00\x06\x00\xF7", 7));
  }
  if (end.done) {
    ASSERT_NE(firstRequest, got.end());
    EXPECT_GE(firstRequest - got.begin(), 2);
  }
}

// The instrument falls silent from B-041 on. A receive of all banks that got
// there stops saying so (or, cancelled, ends at once); one the server's
// dropouts stopped before says something true. Either way it keeps what came,
// each program in its own bank. (The requests it asks before it gives up, and
// the time it takes, are TransferWindowsTest's
// ReceiveThatGetsNoAnswerStopsAndKeepsWhatCame.)
TEST_F(TransferJack, ReceiveThatLosesItsAnswersStopsAndKeepsWhatCame) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "left to stop");
    synth->silentFrom(1, 40);
    QPointer<M_REC> w = openReceive(7);
    ASSERT_NE(w, nullptr);
    const uint64_t x0 = xruns->count();
    ReceiveEnd end = receiveOnce(w, 60000, {}, [&] {
      return A_____A.Receive_ON && Rodo_Banks::Cur_PBN() == 1 && w->PBar->value() == 40;
    });
    ASSERT_TRUE(end.ended) << "the receive took no step for minutes before B-041: " << end.text;
    EXPECT_FALSE(end.done);
    QElapsedTimer t;
    t.start();
    if (!end.reached) {
      std::printf("the receive stopped before B-041: \"%s\", %llu xruns\n", end.text.c_str(),
                  static_cast<unsigned long long>(end.xruns));
      EXPECT_EQ(stopFault(end, x0), "");
    } else if (cancel) {
      QTest::mouseClick(w->PushButton1, Qt::LeftButton);
      ASSERT_TRUE(pumpUntil([] { return M_REC::current() == nullptr; }, 30000));
    } else {
      // Asked for, a grace apart, until it gives up.
      ASSERT_TRUE(pumpUntil([&] { return !A_____A.Receive_ON; }, 1 + 3 * Transfer_Rules::kReceiveAnswerGraceMs + 60000))
          << w->Stat->text().toStdString();
      std::printf("[ timing ] \"%s\" after %lld ms\n", w->Stat->text().toStdString().c_str(),
                  static_cast<long long>(t.elapsed()));
      end.reached = false;
      end.text = w->Stat->text().toStdString();
      end.xruns = xruns->count() - x0;
      end.lost = linkLosses(LinkTally::answersHeard());
      EXPECT_EQ(stopFault(end, x0), "");
      EXPECT_TRUE(w->StartCom->isEnabled());
      // The editor stays responsive: the window closes at once.
      QTest::mouseClick(w->PushButton1, Qt::LeftButton);
      ASSERT_TRUE(pumpUntil([] { return M_REC::current() == nullptr; }, 30000));
    }
    EXPECT_FALSE(A_____A.Receive_ON);
    EXPECT_EQ(filedElsewhere(), "");
    if (end.reached) {
      for (int n = 0; n < 128; ++n) ASSERT_EQ(stored(0, n), synth->program(0, n)) << n;
      for (int n = 0; n < 40; ++n) ASSERT_EQ(stored(1, n), synth->program(1, n)) << n;
    }
    for (int n = 40; n < 128; ++n) ASSERT_EQ(stored(1, n), Mine(1, n)) << n;
    for (int b = 2; b < 7; ++b) ASSERT_EQ(stored(b, 0), Mine(b, 0)) << b;
    EXPECT_FALSE(Rodo_Functions_Module::SaveX);
    // Back to the editor's own programs for the second round.
    putMine(0, 2);
    zidtest::closeTransferWindows();
    Rodo_Banks::SetCurrentBank(0);
  }
}

// A transmit needs no round trips: a server of the usual period (21 ms), whose
// deadline a busy machine meets far more often than a 2.7 ms one.
class TransferJackTransmit : public TransferJack {
 protected:
  int period() const override { return 1024; }

  // Presses Start once in the transmit window of banks (endBank: the bank
  // current at the start of a transmit of all banks) and holds it to what no
  // load can break: it ends with a true text, hands out its selects and
  // programs in order, and files no program in another bank of the
  // instrument's. The figures of a transmit over a busy server (its time, the
  // programs it writes again) are bench_transmit_jack's.
  void transmitOnce(const std::vector<int>& banks, int endBank, const QString& done, int capMs) {
    QPointer<M_TRN> w = M_TRN::current();
    ASSERT_NE(w, nullptr);
    LinkTally::clear();
    synth->clear();
    QElapsedTimer t;
    t.start();
    const uint64_t x0 = xruns->count();
    const std::string text = zidtest::TransmitOnce(w, done, capMs);
    ASSERT_FALSE(text.empty()) << "the transmit handed nothing on for minutes: " << w->Stat->text().toStdString();
    const qint64 ms = t.elapsed();
    // Everything it sent has crossed the server.
    ASSERT_TRUE(zidtest::allArrived(*synth)) << zidtest::linkReport();
    bool holdsAll = true;
    for (int b : banks) holdsAll = holdsAll && bankArrived(b);
    const std::string droppedOut = Transfer_Rules::TransmitDroppedOut(banks.size() == 7 ? 7 : 1);
    if (text != zidtest::kTransmitCancelled) {
      EXPECT_EQ(zidtest::JudgedOnceTold(
                    [&] {
                      return zidtest::TransmitEndFault(text, done.toStdString(), droppedOut, holdsAll,
                                                       xruns->count() - x0);
                    },
                    [&] { return xruns->count() > x0; }),
                "");
    }
    const bool complete = text == done.toStdString();
    EXPECT_EQ(zidtest::TransmitOrderFault(LinkTally::handed(), banks, endBank, complete), "");
    EXPECT_EQ(instrumentFiledElsewhere(), "");
    if (complete && endBank >= 0) {
      const auto got = synth->received();
      ASSERT_FALSE(got.empty());
      EXPECT_EQ(zidtest::hexOf(got.back()), zidtest::hexOf(std::string("\xB0\x20", 2) + static_cast<char>(endBank)));
    }
    size_t writes = 0;
    for (const auto& s : LinkTally::handed()) writes += s.select ? 0 : 1;
    std::printf("[ timing ] transmit of %zu bank(s) over JACK: \"%s\" after %lld ms, %zu programs written, %llu "
                "dropouts told\n",
                banks.size(), text.c_str(), static_cast<long long>(ms), writes,
                static_cast<unsigned long long>(xruns->count() - x0));
    if (w) w->close();
    QApplication::processEvents();
  }
};

// A transmit of one bank, then of all seven, each started once: where the
// server told of dropouts, the programs written in the cycles they can have
// touched are written again after the last, and the transmit says it is done
// only when the instrument holds them all, or that the server dropped out.
TEST_F(TransferJackTransmit, OneBankAndAllSevenArriveInOrder) {
  Midi_OSX_Module::SetPace(20000);
  Rodo_Banks::SetCurrentBank(5);
  Rodo_Functions_Module::TRANSMITBANK(0);
  QApplication::processEvents();
  transmitOnce({5}, -1, Transfer_Rules::kBankSent, 60000);
  if (HasFatalFailure()) return;

  Rodo_Banks::SetCurrentBank(3);
  Rodo_Functions_Module::TRANSMITBANK(99);
  QApplication::processEvents();
  transmitOnce({0, 1, 2, 3, 4, 5, 6}, 3, Transfer_Rules::kBanksSent, 240000);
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
