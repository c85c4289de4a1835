// The bank window over real MIDI ports: a JACK server in dummy mode, a second
// JACK client playing the instrument, and the real bank window in this process.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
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

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/ProgramPick.h"
#include "port/Midi_OSX_Module.h"
#include "port/RtMidiBackend.h"
#include "support/ForwardingBackend.h"
#include "support/LateInstrument.h"
#include "support/BankListClicks.h"
#include "support/BankWindowState.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/PickOrder.h"
#include "support/ScriptedDialogs.h"
#include "support/Stalls.h"
#include "support/TransferTexts.h"
#include "support/SevenBankInstrument.h"
#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/core/ModelBridge.h"
#include "ui/resources/ResourcePath.h"

namespace {

using zidtest::hexOf;
using zidtest::MakeInstrument;
using zidtest::programData;
using zidtest::pumpUntil;

class BankJack : public zidtest::JackTest {};

// What the bank window's status line was told, from the bridge: a pick that
// gives up says so there.
class StatusSaid {
 public:
  explicit StatusSaid(QObject* owner) {
    QObject::connect(&ModelBridge::instance(), &ModelBridge::setStatus, owner,
                     [this](const std::string& text) { texts_.push_back(text); });
  }
  void clear() { texts_.clear(); }
  // The last give-up of a pick told since clear(), or "".
  std::string giveUp() const {
    for (auto it = texts_.rbegin(); it != texts_.rend(); ++it) {
      int bank = 0, slot = 0;
      bool droppedOut = false;
      if (zidtest::ParsePickGiveUp(*it, bank, slot, droppedOut)) return *it;
    }
    return "";
  }

 private:
  std::vector<std::string> texts_;
};

// The application with the bank window shown, its timer stopped, and what
// its status line is told.
struct ShownBankWindow {
  App app;
  MBANK* w = Shown();
  StatusSaid status{w};

  static MBANK* Shown() {
    MBANK* w = MBANK::instance();
    w->TimerIntr->stop();
    w->show();
    QApplication::processEvents();
    return w;
  }
};


TEST_F(BankJack, PickingARowCallsTheProgramUpAndWritesReachTheInstrument) {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  A_____A.NL = "\r";
  Rodo_Lib_Module::reset();
  Rodo_Bank_Module::reset();
  Files_Hooks::reset();
  BankWindowHooks.reset();
  ModelBridge::installForwarders();
  AppBase::ScreenWidth = [](int) { return 1920; };
  zidtest::ScriptedDialogs dialogs;
  for (int b = 0; b < 7; ++b)
    for (int s = 0; s < 128; ++s) {
      auto p = std::make_shared<Rodo_Program>();
      p->Initialize();
      p->Rename("Stored " + std::to_string(s + 1));
      Rodo_Banks::Put(b, s, p);
    }

  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(zidtest::openEditorPorts());
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);

  {
    ShownBankWindow shown;
    MBANK* w = shown.w;
    StatusSaid& status = shown.status;

    // Bank C, row 8: bank select, program change, then the request, which the
    // instrument answers with its program 8; it is filed in slot 7 of bank C.
    // Each is clicked once: a starved server can keep a pick's select in
    // doubt until the pick gives up, and then its word must be true (the
    // instrument answers every request, so only the server's dropouts can
    // have stopped it).
    auto clicked = [&](const std::function<void()>& click, const std::string& request) -> std::string {
      const long x0 = server.xruns();
      status.clear();
      click();
      auto asked = [&] {
        for (const auto& m : instrument->received())
          if (hexOf(m) == request) return true;
        return false;
      };
      if (!pumpUntil([&] { return asked() || ProgramPick::Instance().phase() == ProgramPick::Phase::Over; }, 60000))
        return "the pick neither asked nor ended";
      if (!pumpUntil([] { return ProgramPick::Instance().phase() == ProgramPick::Phase::Over; }, 60000))
        return "the pick did not end";
      const std::string text = status.giveUp();
      if (text.empty()) return "";
      std::printf("the pick gave up (%s): \"%s\"\n", asked() ? "asked" : "without asking", text.c_str());
      return zidtest::JudgedOnceTold(
          [&] {
            return zidtest::PickGiveUpFault(text, [&](int, int) {
              zidtest::GiveUpFacts f;
              f.xruns = x0 < 0 ? 0 : static_cast<uint64_t>(server.xruns() - x0);
              f.asked = f.answered = asked() ? 1 : 0;
              return f;
            });
          },
          [&] { return server.xruns() > x0; });
    };
    // The bank button calls up program 1 of bank C; its request is the last thing it sends.
    ASSERT_EQ(clicked([&] { QTest::mouseClick(w->BankNo[2], Qt::LeftButton); }, "F0 04 01 00 06 00 F7 "), "");
    ASSERT_TRUE(zidtest::allArrived(*instrument));
    instrument->clear();
    const std::string before = Rodo_Banks::Slot(2, 7)->getDataStr().substr(5, 143);
    ASSERT_EQ(clicked([&] { zidtest::clickBankRow(w->PrGrid, 7); }, "F0 04 01 00 06 07 F7 "), "");
    // Once the pick is over and all it sent has arrived: bank C's select with
    // the program change, then the request; a select the server may have lost
    // goes out again before the request (see PickOrder.h).
    ASSERT_TRUE(zidtest::allArrived(*instrument));
    const std::string answered = programData(107).substr(5, 143);
    const std::string held = Rodo_Banks::Slot(2, 7)->getDataStr().substr(5, 143);
    bool asked = false;
    for (const auto& m : instrument->received()) asked = asked || hexOf(m) == "F0 04 01 00 06 07 F7 ";
    EXPECT_EQ(zidtest::PickOrderFault(instrument->received(), 2, 7, asked), "");
    // Unless it gave up, it filed the instrument's program 8 in slot 7 of C.
    if (status.giveUp().empty()) {
      EXPECT_EQ(held, answered);
    } else {
      EXPECT_EQ(held, before);
    }
    const std::string& name = Rodo_Banks::Slot(2, 7)->Name;
    EXPECT_EQ(w->PrGridModel->index(7, 1).data().toString(),
              QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));

    // Initialize writes the default program to the slot picked, one 154-byte message.
    instrument->clear();
    bool handled = false;
    QMetaObject::invokeMethod(w, "_mnuIni_Action", Qt::DirectConnection, Q_RETURN_ARG(bool, handled));
    ASSERT_TRUE(pumpUntil([&] { return !instrument->received().empty(); }));
    const std::string m = instrument->received()[0];
    ASSERT_EQ(m.size(), 154u);
    EXPECT_EQ(hexOf(m.substr(0, 6)), "F0 04 01 00 03 07 ");
    EXPECT_EQ(static_cast<unsigned char>(m.back()), 0xF7);
    MBANK::release();
  }
  std::filesystem::remove(Midi_Module::SettingsPath());
  ResourcePath::setFolder(QString());
}

}  // namespace

namespace {

// The editor's output, counted where it leaves for the server: the bank
// selects and program requests the editor sent, whatever the server did with
// them afterwards.
class SendTally : public zidtest::ForwardingBackend {
 public:
  using ForwardingBackend::ForwardingBackend;
  bool send(const std::string& b) override {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
    if (b.size() == 3 && (byte(0) & 0xF0) == 0xB0 && byte(1) == 0x20) ++selects;
    if (b.size() == 7 && byte(0) == 0xF0 && byte(4) == 0x06) ++requests;
    return ForwardingBackend::send(b);
  }
  static inline std::atomic<int> selects{0}, requests{0};
};

// Every slot of every bank holds the editor's own initial program: its data.
std::string PutInitialPrograms() {
  for (int b = 0; b < 7; ++b)
    for (int s = 0; s < 128; ++s) {
      auto p = std::make_shared<Rodo_Program>();
      p->Initialize();
      Rodo_Banks::Put(b, s, p);
    }
  return Rodo_Banks::Slot(0, 0)->getDataStr().substr(5, 143);
}

// Opens the editor's MIDI on the late instrument's ports, named as a previous
// run saved them, through the send tally; true once both are connected.
bool OpenEditorOnLateSynth(const zidtest::LateInstrument& synth) {
  Midi_Module::MIDI_IN_STRING = synth.outPort();
  Midi_Module::MIDI_OUT_STRING = synth.inPort();
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  Midi_OSX_Module::SetBackendFactory([]() -> std::unique_ptr<MidiBackend> {
    auto b = RtMidiBackend::createForPlatform();
    if (!b) return nullptr;
    return std::make_unique<SendTally>(std::move(b));
  });
  Midi_OSX_Module::Initialize_Midi_OSX();
  return pumpUntil(
      [] {
        return Midi_OSX_Module::ClientOK() && !Midi_OSX_Module::OutputPort().empty() &&
               !Midi_OSX_Module::InputPort().empty();
      },
      60000);
}

void CloseEditorOnLateSynth() {
  Midi_OSX_Module::KillMidi_OSX();
  Midi_OSX_Module::SetBackendFactory(nullptr);
  std::filesystem::remove(Midi_Module::SettingsPath());
  ResourcePath::setFolder(QString());
}

// "" when a pick that gave up (text) said something true: requestsHeard of
// its requests reached the instrument meanwhile, which answers each (the
// server may lose the answer), and xrunsBefore were told before its click.
std::string PickGiveUpTruth(const std::string& text, int requestsHeard, const zidtest::XrunCounter& xruns,
                            uint64_t xrunsBefore) {
  if (text.empty()) return "";
  return zidtest::JudgedOnceTold(
      [&] {
        return zidtest::PickGiveUpFault(text, [&](int, int) {
          zidtest::GiveUpFacts f;
          f.xruns = xruns.count() - xrunsBefore;
          f.asked = f.answered = requestsHeard;
          return f;
        });
      },
      [&] { return xruns.count() > xrunsBefore; });
}

// A server in JACK's default asynchronous mode, as many desktops run it:
// what a client that runs late hears in or near its late cycle may be lost.
class BankJackAsynchronous : public zidtest::JackTest {
 protected:
  bool synchronous() const override { return false; }
};

// Bank buttons B to G clicked in turn, the instrument holding fresh programs
// before each click: a click selects the bank and asks for its first
// program. The instrument's client runs late now and then, so the server
// loses bank selects and requests on their way to it, and answers on their
// way back. Each pick files the instrument's program of the clicked bank, or
// nothing, and a pick that gives up says something true; no slot ever gets
// another bank's program. The picks go on until the server has really lost a
// select or a request (counted at both ends), so that the test always guards
// what it says. (How many picks file their program over such a server is
// bench_stalls_jack's; that a pick gets over a lost select or answer,
// BankAuditionTest's APickWhoseAnswerIsLostAsksOnceMoreThenSaysSo.)
TEST_F(BankJackAsynchronous, PicksOverAServerThatLosesMessagesFileTheRightProgramOrNone) {
  zidtest::resetForBankWindow();
  zidtest::ScriptedDialogs dialogs;
  const std::string mine = PutInitialPrograms();

  auto synth = std::make_unique<zidtest::LateInstrument>();
  ASSERT_TRUE(synth->ok()) << "the instrument's JACK client could not be made";
  zidtest::XrunCounter xruns;
  ASSERT_TRUE(OpenEditorOnLateSynth(*synth)) << zidtest::linkReport();
  // Everything the editor sent so far has reached the instrument, or was
  // lost: an arrival mark sent after it arrived (sent again, as a mark can be
  // lost too).
  auto settled = [&] {
    const int before = synth->marks();
    auto mark = [] { Midi_OSX_Module::Output()->Send(zidtest::kArrivalMark); };
    mark();
    return pumpUntil([&] { return synth->marks() > before; }, mark, 60000);
  };

  {
    ShownBankWindow shown;
    MBANK* w = shown.w;
    StatusSaid& status = shown.status;
    ASSERT_TRUE(settled());
    synth->runLate(700, 30);

    // What the editor's slot 001 of each bank may hold: its own program, or
    // the instrument's program of that bank at some click.
    std::array<std::vector<std::string>, 7> allowed;
    for (auto& a : allowed) a.push_back(mine);
    constexpr int kAtLeast = 24, kAtMost = 400;
    int filed = 0, clicks = 0, lost = 0, gaveUp = 0;
    for (int k = 0; k < kAtMost && (clicks < kAtLeast || lost == 0); ++k, ++clicks) {
      const int salt = 2 + k;
      synth->refresh(salt);
      for (int b = 0; b < 7; ++b) allowed[b].push_back(zidtest::Data143(b, 0, salt));
      const int bank = 1 + k % 6;
      const int selectsBefore = SendTally::selects, requestsBefore = SendTally::requests;
      const int selectsHeard = synth->selects(), requestsHeard = synth->requests();
      const uint64_t xrunsBefore = xruns.count();
      status.clear();
      QTest::mouseClick(w->BankNo[bank], Qt::LeftButton);
      ASSERT_TRUE(pumpUntil([] { return ProgramPick::Instance().phase() == ProgramPick::Phase::Over; }, 60000))
          << "the pick of bank " << bank << " did not end; " << xruns.said();
      ASSERT_TRUE(settled()) << xruns.said();
      // Real losses: what the editor sent against what the instrument heard
      // (a late client can hear a message twice, so this is the least that
      // was lost).
      lost += std::max(0, (SendTally::selects - selectsBefore) - (synth->selects() - selectsHeard)) +
              std::max(0, (SendTally::requests - requestsBefore) - (synth->requests() - requestsHeard));
      if (Rodo_Banks::Slot(bank, 0)->getDataStr().substr(5, 143) == zidtest::Data143(bank, 0, salt)) ++filed;
      const std::string gaveUpWith = status.giveUp();
      gaveUp += gaveUpWith.empty() ? 0 : 1;
      EXPECT_EQ(PickGiveUpTruth(gaveUpWith, synth->requests() - requestsHeard, xruns, xrunsBefore), "")
          << "the pick of bank " << static_cast<char>('A' + bank) << " at click " << clicks + 1;
      for (int b = 0; b < 7; ++b) {
        const std::string held = Rodo_Banks::Slot(b, 0)->getDataStr().substr(5, 143);
        ASSERT_NE(std::find(allowed[b].begin(), allowed[b].end(), held), allowed[b].end())
            << static_cast<char>('A' + b) << "-001 holds another bank's program after click " << clicks + 1
            << " (bank " << static_cast<char>('A' + bank) << "); " << xruns.said();
      }
    }
    synth->runLate(0, 0);
    std::printf("%d clicks, %d picks filed, %d gave up, %d selects and requests lost by the server, %d late cycles, "
                "%s\n",
                clicks, filed, gaveUp, lost, synth->lateCycles(), xruns.said().c_str());
    EXPECT_GT(lost, 0) << "the server lost no select and no request in " << clicks << " clicks: nothing was guarded; "
                       << xruns.said();
    MBANK::release();
  }
  CloseEditorOnLateSynth();
  synth.reset();
}

// The instrument's side is a client whose thread is starved now and then: it
// sleeps tens of milliseconds every few of its cycles, over an asynchronous
// server of period 256, so the server drops what the editor sends it
// meanwhile (a bank select, a program change, a request) and what it
// answers. Bank buttons and rows of the bank list are picked in turn, the
// instrument holding fresh programs before each pick, each pick given half a
// second (a pick of a quiet link takes about 0.15 s) before the next click ends it,
// as a user clicking through the list does: no slot of any bank ever
// holds another bank's program, and a pick that gives up says something
// true. The stalls must really have cost selects on their way to the
// instrument, or the test guarded nothing. (How many picks file their program
// under such stalls is bench_stalls_jack's.)
class BankJackStalls : public zidtest::JackTest {
 protected:
  int period() const override { return 256; }
  bool synchronous() const override { return false; }

  // picksEach bank-button picks and as many row picks at each stall (ZID_PICKS
  // sets another number), over synth.
  void picksOver(zidtest::LateInstrument& synth, const std::vector<zidtest::Stall>& stalls, int picksEach) {
    zidtest::resetForBankWindow();
    zidtest::ScriptedDialogs dialogs;
    const std::string mine = PutInitialPrograms();
    if (const char* n = std::getenv("ZID_PICKS")) picksEach = std::max(1, std::atoi(n));
    zidtest::XrunCounter xruns;
    ASSERT_TRUE(OpenEditorOnLateSynth(synth)) << zidtest::linkReport();
    // Which bank's program of the instrument each program is: the editor's
    // slots looked at hold their own, or the instrument's program of their bank.
    std::map<std::string, int> bankOf;
    std::vector<int> slotsPicked = {0};
    for (int r = 1; r <= 30; ++r) slotsPicked.push_back(r);
    int salt = 1;
    auto refresh = [&] {
      synth.refresh(++salt);
      for (int b = 0; b < 7; ++b)
        for (int n : slotsPicked) bankOf[zidtest::Data143(b, n, salt)] = b;
    };

    {
      ShownBankWindow shown;
      MBANK* w = shown.w;
      StatusSaid& status = shown.status;
      int selectsLost = 0, picks = 0;
      for (const zidtest::Stall& stall : zidtest::StallsToRun(stalls)) {
        SCOPED_TRACE(stall.text());
        const int selectsSent = SendTally::selects, selectsHeard = synth.selects(), offBefore = synth.requestsOffBank();
        int filedHere = 0, gaveUp = 0;
        synth.stallEvery(stall.everyCycles, stall.ms);
        int bank = 0;
        for (int k = 0; k < 2 * picksEach; ++k, ++picks) {
          refresh();
          const int requestsHeard = synth.requests();
          const uint64_t xrunsBefore = xruns.count();
          status.clear();
          // A bank button calls up the program of the current number in its bank.
          if (k % 2 == 0) {
            bank = 1 + (k / 2) % 6;
            synth.expectBank(bank);
            QTest::mouseClick(w->BankNo[bank], Qt::LeftButton);
          } else {
            synth.expectBank(bank);
            zidtest::clickBankRow(w->PrGrid, slotsPicked[1 + (k * 7) % 30]);
          }
          const int slot = static_cast<int>(Rodo_Banks::Cur_PRG());
          ASSERT_EQ(Rodo_Banks::Cur_PBN(), bank);
          QElapsedTimer took;
          took.start();
          pumpUntil([] { return ProgramPick::Instance().phase() == ProgramPick::Phase::Over; }, 500);
          const bool got =
              Rodo_Banks::Slot(bank, slot)->getDataStr().substr(5, 143) == zidtest::Data143(bank, slot, salt);
          if (got) ++filedHere;
          if (std::getenv("ZID_PICK_TIMES"))
            std::printf("pick %d %s %c-%d: %s after %lld ms\n", k, k % 2 ? "row" : "button", 'A' + bank, slot + 1,
                        got ? "filed" : "not filed", static_cast<long long>(took.elapsed()));
          const std::string gaveUpWith = status.giveUp();
          gaveUp += gaveUpWith.empty() ? 0 : 1;
          EXPECT_EQ(PickGiveUpTruth(gaveUpWith, synth.requests() - requestsHeard, xruns, xrunsBefore), "")
              << "pick " << k + 1 << " (" << static_cast<char>('A' + bank) << "-" << slot + 1 << ")";
          for (int b = 0; b < 7; ++b)
            for (int n : slotsPicked) {
              const std::string held = Rodo_Banks::Slot(b, n)->getDataStr().substr(5, 143);
              if (held == mine) continue;
              const auto owner = bankOf.find(held);
              ASSERT_TRUE(owner != bankOf.end() && owner->second == b)
                  << static_cast<char>('A' + b) << "-" << n + 1 << " holds "
                  << (owner == bankOf.end() ? std::string("a program the instrument never held")
                                            : std::string("bank ") + static_cast<char>('A' + owner->second) +
                                                  "'s program")
                  << " after pick " << k + 1 << " (" << static_cast<char>('A' + bank) << "-" << slot + 1 << "); "
                  << xruns.said();
            }
        }
        synth.stallEvery(0, 0);
        pumpUntil([] { return ProgramPick::Instance().phase() == ProgramPick::Phase::Over; }, 20000);
        const int lost = std::max(0, (SendTally::selects - selectsSent) - (synth.selects() - selectsHeard));
        selectsLost += lost;
        std::printf("[ stalls ] %s: %d picks, %d filed their program, %d gave up, %d bank selects lost by the "
                    "server, %d requests reached the instrument on another bank than picked, %s\n",
                    stall.text().c_str(), 2 * picksEach, filedHere, gaveUp, lost,
                    synth.requestsOffBank() - offBefore, xruns.said().c_str());
      }
      EXPECT_GT(selectsLost, 0) << "the stalls cost no bank select in " << picks << " picks: nothing was guarded";
      MBANK::release();
    }
    CloseEditorOnLateSynth();
  }
};

// The instrument is one client, a MIDI bridge: the editor's input hears the
// very client that stalls.
TEST_F(BankJackStalls, PicksWhileTheInstrumentsClientStallsNeverFileAnotherBanksProgram) {
  auto synth = zidtest::MakeInstrument<zidtest::LateInstrument>();
  ASSERT_TRUE(synth->ok()) << synth->failure();
  picksOver(*synth, {{3, 40}, {20, 30}}, 60);
}

// The instrument is two clients, its input on one, its output on another,
// and the input's client stalls: the editor's input hears a client that never
// stalls, and its account goes by the server's notices alone.
TEST_F(BankJackStalls, PicksWhileATwoClientInstrumentsInputStallsNeverFileAnotherBanksProgram) {
  auto synth = zidtest::MakeInstrument<zidtest::LateInstrumentOnTwoClients>();
  ASSERT_TRUE(synth->ok()) << synth->failure();
  picksOver(*synth, {{20, 40}, {30, 60}, {50, 100}}, 10);
}

}  // namespace

namespace {

// The order rule of the pick test above, on the messages an instrument may
// hear: selects sent again where the server may have lost them pass, and
// nothing out of order does.
TEST(PickOrder, SelectsSentAgainPassAndNothingOutOfOrderDoes) {
  const std::string msb("\xB0\x00\x00", 3), lsb("\xB0\x20\x02", 3), change("\xC0\x07", 2),
      request("\xF0\x04\x01\x00\x06\x07\xF7", 7), otherBank("\xB0\x20\x03", 3), otherSlot("\xC0\x08", 2),
      otherRequest("\xF0\x04\x01\x00\x06\x08\xF7", 7);
  const struct {
    const char* name;
    std::vector<std::string> heard;
    bool passes;
  } cases[] = {
      {"the select, its program change, the request", {msb, lsb, change, request}, true},
      {"the select sent again before the request (a dropout told)",
       {msb, lsb, change, msb, lsb, change, request},
       true},
      {"the request sent again after its select", {msb, lsb, change, request, msb, lsb, change, request}, true},
      {"the request before the select", {request, msb, lsb, change}, false},
      {"the request between the select and its program change", {msb, lsb, request, change}, false},
      {"the controllers of the select swapped", {lsb, msb, change, request}, false},
      {"the select sent again without its program change", {msb, lsb, change, msb, lsb, request}, false},
      {"a request twice in a row", {msb, lsb, change, request, request}, false},
      {"another bank's select", {msb, otherBank, change, request}, false},
      {"another program change", {msb, lsb, otherSlot, request}, false},
      {"a request for another slot", {msb, lsb, change, otherRequest}, false},
      {"no request", {msb, lsb, change}, false},
      {"nothing", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string fault = zidtest::PickOrderFault(c.heard, 2, 7);
    EXPECT_EQ(fault.empty(), c.passes) << fault;
  }
}

}  // namespace
