// A pick in the bank list against an instrument behind a MIDI server that
// loses messages, on a scripted clock: the instrument answers a program
// request from the bank it was selected last, and an answer names its slot
// but no bank. Whatever is lost (a select, a program change, a request, an
// answer, with or without the server's word), the picked slot gets the
// instrument's program of the picked bank or nothing, and no slot ever gets
// another bank's program; the status line says so when nothing came.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/bankwindow/BankWindowModel.h"
#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ModelClock.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/ProgramPick.h"
#include "model/transfer/ReceiveRules.h"
#include "support/MidiState.h"
#include "support/ScriptedServer.h"

namespace {

// The program the instrument holds in every slot of bank b.
std::string InstrumentProgram(int64_t b) {
  return std::string(Rodo_Sysex::kDataSize, static_cast<char>(0x10 + b));
}

// Which bank's program of the instrument the editor's slot holds: "A" to "G",
// or "-" for the editor's own.
std::string Holds(int64_t bank, int64_t slot) {
  const auto& p = Rodo_Banks::Slot(bank, slot);
  const std::string d = p ? p->getDataStr() : std::string();
  if (d.size() != Rodo_Sysex::kProgramSize) return "-";
  const int b = d[5] - 0x10;
  return b >= 0 && b < 7 && d.substr(5, Rodo_Sysex::kDataSize) == InstrumentProgram(b) ? std::string(1, 'A' + b) : "-";
}

// The output, the server behind it and the instrument behind that. Each
// message is written in a cycle of its own; losses are scripted by kind
// ("select", "pc", "request", "answer"): the next one of that kind is lost,
// and the server tells of it at once, or only at tellAll() ("untold"), or
// never, calling it arrived ("silent": a system that tells nothing of its
// cycles), or calling it arrived until tellAll() ("toolate": a notice later
// than the server's word was awaited); "doubt": it arrives, but a dropout is
// told in its cycle. The instrument answers each request it gets
// answerDelayMs later.
struct PickWire : zidtest::ScriptedServer, MidiOut {
  enum class How { Told, Untold, Silent, TooLate, Doubt };
  std::vector<int64_t> tooLate;  // cycles of the losses told only by tellAll()
  struct Loss {
    std::string kind;
    How how;
  };
  std::vector<Loss> losses;

  int64_t instrumentBank = 6;  // G
  int64_t answerDelayMs = 20;
  struct Answer {
    int64_t dueMs;
    std::string bytes;
  };
  std::vector<Answer> answers;
  int64_t requestsHeard = 0;
  const int64_t* now = nullptr;
  // What the editor sent: "sB" a bank select of B, "p8" a program change to
  // 008, "r8" a request for 008 (the select's controller 0 left out).
  std::vector<std::string> log;

  static std::string kindOf(const std::string& m) {
    const auto s = static_cast<unsigned char>(m[0]);
    if (m.size() == 3 && (s & 0xF0) == 0xB0 && m[1] == 32) return "select";
    if (m.size() == 2 && (s & 0xF0) == 0xC0) return "pc";
    if (m.size() == 7 && s == 0xF0 && m[4] == 0x06) return "request";
    return "other";
  }

  void Send(const std::string& m) override {
    const std::string kind = kindOf(m);
    if (kind == "select") log.push_back("s" + std::string(1, static_cast<char>('A' + m[2])));
    if (kind == "pc") log.push_back("p" + std::to_string(m[1] + 1));
    if (kind == "request") log.push_back("r" + std::to_string(m[5] + 1));
    bool arrived = true;
    How how = How::Told;
    for (auto it = losses.begin(); it != losses.end(); ++it)
      if (it->kind == kind) {
        how = it->how;
        arrived = false;
        losses.erase(it);
        break;
      }
    if (arrived || how == How::Silent || how == How::TooLate || how == How::Doubt) {
      const uint64_t n = stamps.Hand();
      stamps.Written(n, n, nextCycle);
      if (how == How::Doubt) stamps.Dropout(nextCycle, nextCycle);
      if (how == How::TooLate) tooLate.push_back(nextCycle);
      nextCycle += kCycle;
      tell(n);
      if (how == How::Doubt) arrived = true;
    } else {
      lose[stamps.handed() + 1] = how == How::Untold ? kHeld : 0;
      message();
    }
    if (arrived) hear(m);
  }

  // The instrument.
  void hear(const std::string& m) {
    const std::string kind = kindOf(m);
    if (kind == "select") instrumentBank = m[2];
    if (kind != "request") return;
    ++requestsHeard;
    // It answers in order.
    const int64_t due = std::max(*now + answerDelayMs, answers.empty() ? 0 : answers.back().dueMs);
    answers.push_back({due, Rodo_Sysex::BankProgram(0, m[5], InstrumentProgram(instrumentBank))});
  }
  // A quiet server, the instrument on G, nothing on its way.
  void reset() {
    static_cast<ScriptedServer&>(*this) = ScriptedServer();
    losses.clear();
    tooLate.clear();
    instrumentBank = 6;
    answerDelayMs = 20;
    answers.clear();
    log.clear();
  }
  // Answers due by now reach the editor, but a lost one.
  void deliver() {
    for (auto it = answers.begin(); it != answers.end();) {
      if (it->dueMs > *now) {
        ++it;
        continue;
      }
      const std::string a = it->bytes;
      it = answers.erase(it);
      bool lost = false;
      for (auto l = losses.begin(); l != losses.end(); ++l)
        if (l->kind == "answer") {
          losses.erase(l);
          lost = true;
          break;
        }
      if (!lost) RODO_Midi_Module::MidiExclRec(a);
      return deliver();  // the list may have changed
    }
  }
};

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}

struct Case {
  const char* what;
  std::vector<std::string> steps;
  std::string sent;    // what the editor sent, in order (see PickWire::log); "" not compared
  std::string slot;    // the slot looked at, "B 8"
  std::string holds;   // what it holds in the end: the instrument's program of bank "B", or "-" the editor's own
  std::string status;  // the status line's last text, or ""
};

class BankPick : public ::testing::Test {
 protected:
  PickWire wire;
  BankWindowModel model;
  int64_t now = 1000000;
  std::vector<std::string> status;

  void SetUp() override {
    zidtest::resetMidiState();
    // As the bank window's installer does: the pick's answer is asked of the
    // server's account as it comes.
    MidiHooks.answerInDoubt = [this](bool receive) {
      return !receive && ProgramPick::Instance().AnswerInDoubt(wire);
    };
    ModelClock::Set([this] { return now; });
    ProgramPick::Instance() = ProgramPick();
    ReceiveRules::Pick().Begin(now);
    ReceiveRules::BankReceive().Begin(now);
    AnswerLedger::Instance().Reset();
    Rodo_Bank_Module::reset();
    Files_Hooks::reset();
    Files_Hooks::hooks().SetStatus = [this](const std::string& t) { status.push_back(t); };
    for (int b = 0; b < 7; ++b)
      for (int s = 0; s < 128; ++s) {
        auto p = std::make_shared<Rodo_Program>();
        p->Initialize();
        Rodo_Banks::Put(b, s, p);
      }
    wire.now = &now;
    Midi_Module::SetOutput(&wire);
  }
  void TearDown() override {
    Midi_Module::SetOutput(nullptr);
    ModelClock::Set(nullptr);
    Files_Hooks::reset();
    MidiHooks.reset();
    A_____A.reset();
  }

  // The window's timers: the pick ticks every 10 ms while it runs; the
  // server runs a cycle between ticks and answers come back as they are due.
  void run(int64_t ms) {
    for (int64_t t = 0; t < ms; t += 10) {
      now += 10;
      wire.idleCycle();
      wire.deliver();
      if (ProgramPick::Instance().phase() != ProgramPick::Phase::Over) BankWindowModel::PickTick(wire);
    }
  }

  // Steps of a script:
  //   "pick B 8"            program 008 of bank B picked in the bank list
  //   "lose KIND [HOW]"     the next message of KIND lost (see PickWire)
  //   "wait MS"             the clock runs
  //   "tell"                the server tells every dropout it kept back, the "toolate" ones too
  //   "late MS"             the instrument answers MS after each request
  //   "instrument D"        the instrument goes to bank D by its own panel and says so: the list shows D
  //   "message B 6"         a program message for slot 006 comes that nobody asked for
  //   "jam"                 the output's queue holds what the editor hands it and lets nothing leave
  //   "transfer"            a bank receive begins
  //   "receive C 8"         a receive of C asks for 008 three times, then stops
  void play(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
      std::istringstream in(step);
      std::string op, word;
      in >> op;
      int64_t n = 0;
      if (op == "pick") {
        in >> word >> n;
        const int64_t bank = word[0] - 'A';
        Rodo_Banks::SetCurrentBank(bank);
        ASSERT_TRUE(model.Change_BankSelection(bank, n - 1, false, wire));
      } else if (op == "lose") {
        std::string how;
        in >> word >> how;
        wire.losses.push_back({word, how == "untold"    ? PickWire::How::Untold
                                     : how == "silent"  ? PickWire::How::Silent
                                     : how == "toolate" ? PickWire::How::TooLate
                                     : how == "doubt"  ? PickWire::How::Doubt
                                                       : PickWire::How::Told});
      } else if (op == "wait") {
        in >> n;
        run(n);
      } else if (op == "tell") {
        for (int64_t cycle : wire.tooLate) wire.stamps.Dropout(cycle, cycle);
        wire.tooLate.clear();
        wire.tellAll();
      } else if (op == "late") {
        in >> wire.answerDelayMs;
      } else if (op == "instrument") {
        in >> word;
        wire.instrumentBank = word[0] - 'A';
        Midi_Duvedid_Module::SysexFilter(std::string("\xB0\x00\x00", 3));
        Midi_Duvedid_Module::SysexFilter(std::string("\xB0\x20", 2) + static_cast<char>(wire.instrumentBank));
        // The bank list follows it, as its spool does.
        model.Spool(*Rodo_Edit_Module::PRMCR);
      } else if (op == "message") {
        in >> word >> n;
        RODO_Midi_Module::MidiExclRec(Rodo_Sysex::BankProgram(0, n - 1, InstrumentProgram(word[0] - 'A')));
      } else if (op == "jam") {
        wire.waiting = 1;  // what the editor hands the output stays in its queue
      } else if (op == "transfer") {
        A_____A.Receive_ON = true;
      } else if (op == "receive") {
        in >> word >> n;
        ReceiveRules& receive = ReceiveRules::BankReceive();
        receive.Begin(now);
        A_____A.Receive_ON = true;
        RODO_Midi_Module::SelectBank(word[0] - 'A');
        receive.Await(n - 1);
        for (int i = 0; i < 3; ++i) Midi_Duvedid_Module::Dump_Reqest(6, n - 1);
        receive.Stop(now);
        A_____A.Receive_ON = false;
      } else {
        FAIL() << "unknown step " << step;
      }
    }
  }

  // Plays each case from a quiet start and checks what it says.
  void runCases(const std::vector<Case>& cases);

  // Every slot of every bank holds the editor's own program or the
  // instrument's program of that very bank: none holds another bank's.
  void expectNoOtherBanksProgram(const char* what) {
    for (int b = 0; b < 7; ++b)
      for (int s = 0; s < 128; ++s) {
        const std::string h = Holds(b, s);
        EXPECT_TRUE(h == "-" || h[0] == 'A' + b) << what << ": " << static_cast<char>('A' + b) << "-" << s + 1
                                                 << " holds bank " << h << "'s program";
      }
  }
};




// What a pick sends and waits for, and what it does when a message on the way
// is lost: the request never leaves before its bank select is vouched for,
// and every retry carries its select and program change.
TEST_F(BankPick, APickFilesItsOwnBanksProgramWhateverTheServerLoses) {
  const std::string noAnswer = "No answer from Duvedid - B-008";
  // Where the server's dropouts, not the instrument, kept the answer away.
  const std::string droppedOut = "The MIDI server dropped out - pick B-008 again";
  runCases({
      {"answered", {"pick B 8", "wait 3000"}, "sB p8 r8", "B 8", "B", ""},
      {"a run of quick picks: one request, for the last",
       {"pick B 3", "wait 10", "pick B 5", "wait 10", "pick B 8", "wait 3000"},
       "sB p3 sB p5 sB p8 r8", "B 8", "B", ""},
      {"the select lost, told at once: it goes out again before the request",
       {"lose select", "pick B 8", "wait 3000"}, "sB p8 sB p8 r8", "B 8", "B", ""},
      {"the select lost, told late: the request waits for the word",
       {"lose select untold", "pick B 8", "wait 1000", "tell", "wait 3000"}, "sB p8 sB p8 r8", "B 8", "B", ""},
      {"the select arrived but is in doubt: it goes again, one request follows",
       {"lose select doubt", "pick B 8", "wait 3000"}, "sB p8 sB p8 r8", "B 8", "B", ""},
      {"the request lost, told at once: select, program change and request again",
       {"lose request", "pick B 8", "wait 3000"}, "sB p8 r8 sB p8 r8", "B 8", "B", ""},
      {"the request in doubt, answered: the answer may be another bank's, and the pick asks again",
       {"lose request doubt", "pick B 8", "wait 3000"}, "sB p8 r8 sB p8 r8", "B 8", "B", ""},
      {"select, program change and request lost without a word: the retry carries the select",
       {"lose select silent", "lose pc silent", "lose request silent", "pick B 8", "wait 7000"},
       "sB p8 r8 sB p8 r8", "B 8", "B", ""},
      {"the answer lost: the retry with its select", {"lose answer", "pick B 8", "wait 7000"},
       "sB p8 r8 sB p8 r8", "B 8", "B", ""},
      {"both answers lost: nothing filed, and the status line says so",
       {"lose answer", "lose answer", "pick B 8", "wait 7000"}, "sB p8 r8 sB p8 r8", "B 8", "-", noAnswer},
      {"the instrument went to D during the grace: the retry selects B again",
       {"lose answer", "pick B 8", "wait 1000", "instrument D", "wait 6000"}, "sB p8 r8 sB p8 r8", "B 8", "B", ""},
      {"a server that stops telling: the pick gives up, nothing filed",
       {"lose select untold", "pick B 8", "wait 20000"}, "sB p8 sB p8", "B 8", "-", droppedOut},
      {"a late answer after the give-up is still the pick's", {"late 6500", "pick B 8", "wait 9000"},
       "sB p8 r8 sB p8 r8", "B 8", "B", ""},
      {"a bank receive begun meanwhile ends the pick without a word",
       {"late 1000", "pick B 8", "wait 100", "transfer", "wait 3000"}, "sB p8 r8", "B 8", "-", ""},
      {"the select lost, its word later than awaited but before the answer: the answer is dropped",
       {"late 300", "lose select toolate", "pick B 8", "wait 150", "tell", "wait 5000"}, "sB p8 r8 sB p8 r8", "B 8",
       "B", ""},
      {"selects in doubt again and again: the pick gives up after its doubts",
       {"lose select doubt", "lose select doubt", "lose select doubt", "lose select doubt", "lose select doubt",
        "lose select doubt", "lose select doubt", "lose select doubt", "lose select doubt", "lose select doubt",
        "pick B 8", "wait 20000"},
       "", "B 8", "-", droppedOut},
      {"the request lost and the server silent ever after: it dropped out, the instrument is not blamed",
       {"lose request untold", "pick B 8", "wait 20000"}, "", "B 8", "-", droppedOut},
      {"requests in doubt again and again: the pick gives up after its doubts",
       {"lose request doubt", "lose request doubt", "lose request doubt", "lose request doubt", "lose request doubt",
        "lose request doubt", "lose request doubt", "lose request doubt", "lose request doubt", "lose request doubt",
        "pick B 8", "wait 20000"},
       "", "B 8", "-", droppedOut},
      {"an output that never lets the select leave its queue: the output failed",
       {"jam", "pick B 8", "wait 20000"}, "sB p8", "B 8", "-", "MIDI Out failed - pick B-008 again, see MIDI Setup"},
      {"a program message nobody asked for is no answer",
       {"lose answer", "lose answer", "pick B 8", "wait 100", "message B 7", "wait 7000"}, "sB p8 r8 sB p8 r8",
       "B 8", "-", noAnswer},
  });
}

// An answer names its slot but not its bank: picks of one slot in several
// banks, and what a stopped receive still owes, never file one bank's program
// as another's.
TEST_F(BankPick, AnAnswerThatMayBeAnotherBanksIsNeverFiled) {
  runCases({
      {"B then C picked, C's select lost: B's late answer is not C's",
       {"late 500", "pick B 8", "wait 100", "lose select", "pick C 8", "wait 5000"}, "", "C 8", "C", ""},
      {"B then C picked, C's select lost and told late: C's request waits for the word",
       {"pick B 8", "wait 100", "lose select untold", "pick C 8", "wait 1000", "tell", "wait 5000"},
       "sB p8 r8 sC p8 sC p8 r8", "C 8", "C", ""},
      {"B then C picked, C's request lost without a word: C's retry carries its select",
       {"pick B 8", "wait 100", "lose request silent", "pick C 8", "wait 7000"}, "sB p8 r8 sC p8 r8 sC p8 r8", "C 8",
       "C", ""},
      // A receive of A stopped on A-005, its requests lost; the user picks
      // C-005, then A-005; C-005's answer comes first: it may be A-005's.
      {"a receive owing A-005, lost; picks of C-005, then A-005",
       {"lose request", "lose request", "lose request", "receive A 5", "late 200", "pick C 5", "wait 100",
        "pick A 5", "wait 5000"},
       "", "A 5", "A", ""},
      {"a receive owing A-005, answered late; picks of C-005, then A-005",
       {"late 400", "receive A 5", "late 200", "pick C 5", "wait 100", "pick A 5", "wait 5000"}, "", "A 5", "A",
       ""},
  });
}

// A receive of C stopped on C-008, unanswered: its three requests are still
// owed, their answers late (they come first, the instrument answering in
// order) or lost. The user picks program 8 of B at once: each answer the owed
// requests take while the pick's may have been it makes the pick ask again
// (with its select), and the pick shows its own program; C-008 keeps what it
// held.
TEST_F(BankPick, APickRightAfterAStoppedReceiveShowsItsOwnProgram) {
  runCases({
      {"owed requests lost",
       {"lose request", "lose request", "lose request", "receive C 8", "pick B 8", "wait 5000"}, "", "B 8", "B", ""},
      {"owed answers late", {"late 1500", "receive C 8", "late 20", "pick B 8", "wait 9000"}, "", "B 8", "B", ""},
      {"owed requests lost and the pick's first answer too: its retry's answer",
       {"lose request", "lose request", "lose request", "receive C 8", "lose answer", "pick B 8", "wait 9000"}, "",
       "B 8", "B", ""},
      {"owed requests lost, the instrument silent",
       {"lose request", "lose request", "lose request", "receive C 8", "lose answer", "lose answer", "pick B 8",
        "wait 12000"},
       "", "B 8", "-", "No answer from Duvedid - B-008"},
  });
  EXPECT_EQ(Holds(2, 7), "-");
}

void BankPick::runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts on a quiet server, nothing owed, the editor's own
    // programs in every slot.
    wire.reset();
    status.clear();
    A_____A.Receive_ON = false;
    ProgramPick::Instance() = ProgramPick();
    ReceiveRules::Pick().Begin(now);
    ReceiveRules::BankReceive().Begin(now);
    AnswerLedger::Instance().Reset();
    Midi_Module::NoteInstrumentBank(-1);
    for (int b = 0; b < 7; ++b)
      for (int s = 0; s < 128; ++s)
        if (Holds(b, s) != "-") {
          auto p = std::make_shared<Rodo_Program>();
          p->Initialize();
          Rodo_Banks::Put(b, s, p);
        }
    play(c.steps);
    if (!c.sent.empty()) {
      EXPECT_EQ(Joined(wire.log), c.sent);
    }
    EXPECT_EQ(Holds(c.slot[0] - 'A', std::stoi(c.slot.substr(2)) - 1), c.holds) << c.slot;
    EXPECT_EQ(status.empty() ? "" : status.back(), c.status);
    EXPECT_EQ(ProgramPick::Instance().phase(), ProgramPick::Phase::Over);
    expectNoOtherBanksProgram(c.what);
  }
}

}  // namespace
