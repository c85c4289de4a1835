// Pauses, captions and texts of the bank transfers, and their openers.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "model/core/A_____A.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/transfer/Transfer_Rules.h"
#include "support/ScriptedDialogs.h"

namespace TR = Transfer_Rules;

namespace Transfer_Rules {
void PrintTo(const Rewrite& r, std::ostream* os) {
  *os << r.bank << ":" << r.slot;
}
}  // namespace Transfer_Rules

TEST(TransferRules, PausesAndCaptions) {
  struct Case {
    int64_t v;
    int ms;
    const char* caption;
  } cases[] = {{0, 1, "0 mS"}, {1, 11, "10 mS"}, {4, 41, "40 mS"}, {100, 1001, "1000 mS"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TR::PauseMs(c.v), c.ms) << c.v;
    EXPECT_EQ(TR::PauseCaption(c.v), c.caption) << c.v;
    EXPECT_EQ(TR::ReceiveTimeoutMs(c.v), c.ms + 3000) << c.v;
  }
}

TEST(TransferRules, Texts) {
  EXPECT_EQ(TR::TransmitStatus(2, 0, "Bass"), "Transmiting Preset C-001  Bass");
  EXPECT_EQ(TR::TransmitStatus(6, 127, ""), "Transmiting Preset G-128  ");
  EXPECT_EQ(TR::ReceiveTimeoutStatus(2, 6), "No answer from Duvedid - receive stopped at User Bank C Preset: 006");
  EXPECT_EQ(TR::PickTimeoutStatus(0, 7), "No answer from Duvedid - A-008");
  EXPECT_EQ(TR::PickTimeoutStatus(6, 127), "No answer from Duvedid - G-128");
}

TEST(TransferRules, StartBanksByKind) {
  struct Case {
    int64_t type, rec, trn;
  } cases[] = {{1, 3, 3}, {7, 0, 0}, {1000, -1, 0}, {1006, -1, 6}, {1007, -1, -1}, {0, -1, -1}, {2, -1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(TR::ReceiveStartBank(c.type, 3), c.rec) << c.type;
    EXPECT_EQ(TR::TransmitStartBank(c.type, 3), c.trn) << c.type;
  }
}

TEST(TransferOpeners, ReceiveAndTransmitSetTheKindAndShowTheWindow) {
  A_____A.reset();
  MidiHooks.reset();
  std::vector<std::string> shown;
  MidiHooks.showReceiveWindow = [&](bool modal) { shown.push_back(modal ? "rec modal" : "rec"); };
  MidiHooks.showTransmitWindow = [&] { shown.push_back("trn"); };

  Rodo_Functions_Module::RECEIVEALLFUN(0);
  EXPECT_EQ(A_____A.Receive_TYPE, 1);
  Rodo_Functions_Module::RECEIVEALLFUN(99);
  EXPECT_EQ(A_____A.Receive_TYPE, 7);
  Rodo_Functions_Module::RECEIVEALLFUN(5);  // nothing
  EXPECT_EQ(A_____A.Receive_TYPE, 7);
  EXPECT_EQ(shown, (std::vector<std::string>{"rec", "rec"}));

  shown.clear();
  Rodo_Functions_Module::TRANSMITBANK(0);
  EXPECT_EQ(A_____A.Receive_TYPE, 1);
  Rodo_Functions_Module::TRANSMITBANK(99);
  EXPECT_EQ(A_____A.Receive_TYPE, 7);
  Rodo_Functions_Module::TRANSMITBANK(5);  // keeps the kind, shows the window all the same
  EXPECT_EQ(A_____A.Receive_TYPE, 7);
  EXPECT_EQ(shown, (std::vector<std::string>{"trn", "trn", "trn"}));
  MidiHooks.reset();
}

TEST(TransferOpeners, BackupOffersTheSaveOnlyAfterACompleteReceive) {
  for (bool complete : {true, false}) {
    A_____A.reset();
    MidiHooks.reset();
    zidtest::ScriptedDialogs dialogs;  // the save dialog is cancelled
    std::vector<std::string> calls;
    MidiHooks.closeUpdateEdition = [&](const std::string& tag) { calls.push_back("close " + tag); };
    MidiHooks.showUpdateEdition = [&](const std::string& tag) { calls.push_back("show " + tag); };
    MidiHooks.showReceiveWindow = [&](bool modal) {
      calls.push_back(std::string(modal ? "receive modal " : "receive ") + std::to_string(A_____A.Receive_TYPE) +
                      (Rodo_Functions_Module::SaveX ? " saveX" : ""));
      Rodo_Functions_Module::SaveX = complete;
    };
    Rodo_Functions_Module::SaveX = true;
    Rodo_Functions_Module::TRANSMITBackUp(99, "RME");
    EXPECT_EQ(calls, (std::vector<std::string>{"close RME", "receive modal 7", "show RME"}));
    EXPECT_EQ(dialogs.fileTitles.size(), complete ? 1u : 0u) << complete;
  }
  // Another tag opens and closes no edition window.
  std::vector<std::string> calls;
  MidiHooks.closeUpdateEdition = [&](const std::string& tag) { calls.push_back("close " + tag); };
  MidiHooks.showUpdateEdition = [&](const std::string& tag) { calls.push_back("show " + tag); };
  MidiHooks.showReceiveWindow = [&](bool) { calls.push_back("receive " + std::to_string(A_____A.Receive_TYPE)); };
  Rodo_Functions_Module::TRANSMITBackUp(0, "XYZ");
  EXPECT_EQ(calls, (std::vector<std::string>{"receive 1"}));
  MidiHooks.reset();
}

namespace {

// A transmit's steps as it notes them: the select of a bank, then programs
// from..to of it, each with the server's count of dropouts read before it
// (told(k) raises the count from the next step noted on).
struct StepLog {
  std::vector<TR::TransmitStep> steps;
  uint64_t count = 0;
  StepLog& select(int64_t bank) {
    steps.push_back({bank, -1, count});
    return *this;
  }
  StepLog& programs(int64_t bank, int64_t from, int64_t to) {
    for (int64_t s = from; s <= to; ++s) steps.push_back({bank, s, count});
    return *this;
  }
  StepLog& told(uint64_t dropouts = 1) {
    count += dropouts;
    return *this;
  }
};

std::vector<TR::Rewrite> Slots(int64_t bank, std::vector<int64_t> slots) {
  std::vector<TR::Rewrite> r;
  for (int64_t s : slots) r.push_back({bank, s});
  return r;
}

std::vector<TR::Rewrite> operator+(std::vector<TR::Rewrite> a, const std::vector<TR::Rewrite>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<int64_t> Range(int64_t from, int64_t to) {
  std::vector<int64_t> r;
  for (int64_t s = from; s <= to; ++s) r.push_back(s);
  return r;
}

}  // namespace

// A dropout told while a step was the last handed over may have taken that
// step or, told late, one of the two before it; the one after is written again
// too. A select near a dropout may have been lost: the programs after it went
// into the bank selected before, so they are written into both banks.
TEST(TransferRules, ProgramsNearADropoutAreWrittenAgain) {
  struct Case {
    const char* what;
    StepLog log;
    uint64_t after;  // the count read once the last step had left
    int64_t bankBefore;
    std::vector<TR::Rewrite> want;
  } cases[] = {
      {"no dropout", StepLog().select(2).programs(2, 0, 9), 0, -1, {}},
      {"nothing sent", StepLog(), 3, -1, {}},
      {"told while program 5 was leaving",
       StepLog().select(2).programs(2, 0, 5).told().programs(2, 6, 9), 1, -1, Slots(2, {3, 4, 5, 6})},
      {"three told at once count as one",
       StepLog().select(2).programs(2, 0, 5).told(3).programs(2, 6, 9), 3, -1, Slots(2, {3, 4, 5, 6})},
      {"told after the last program left", StepLog().select(2).programs(2, 0, 9), 1, -1, Slots(2, {7, 8, 9})},
      {"two dropouts far apart",
       StepLog().select(0).programs(0, 0, 20).told().programs(0, 21, 100).told().programs(0, 101, 127), 2, -1,
       Slots(0, {18, 19, 20, 21, 98, 99, 100, 101})},
      {"next to each other: each once",
       StepLog().select(0).programs(0, 0, 10).told().programs(0, 11, 11).told().programs(0, 12, 20), 2, -1,
       Slots(0, Range(8, 12))},
      {"a count that starts again (a new connection) is a change",
       StepLog().told(5).select(1).programs(1, 0, 9), 0, -1, Slots(1, {7, 8, 9})},
      {"the first select near it, the bank before not known",
       StepLog().select(3).told().programs(3, 0, 9), 1, -1, Slots(3, Range(0, 9))},
      {"the first select near it, bank F before: F's slots put back",
       StepLog().select(3).told().programs(3, 0, 4), 1, 5, Slots(3, Range(0, 4)) + Slots(5, Range(0, 4))},
      {"the first select near it, the same bank before",
       StepLog().select(3).told().programs(3, 0, 4), 1, 3, Slots(3, Range(0, 4))},
      {"the select of bank B near it: all of B, and A's slots it may have overwritten",
       StepLog().select(0).programs(0, 0, 4).told().select(1).programs(1, 0, 4).select(2).programs(2, 0, 4), 1, -1,
       Slots(0, Range(0, 4)) + Slots(1, Range(0, 4))},
      {"a dropout inside bank A leaves bank B alone",
       StepLog().select(0).programs(0, 0, 3).told().programs(0, 4, 6).select(1).programs(1, 0, 3), 1, -1,
       Slots(0, {1, 2, 3, 4})},
      {"told late, two steps after the select",
       StepLog().select(0).programs(0, 0, 4).select(1).programs(1, 0, 1).told().programs(1, 2, 4), 1, -1,
       Slots(0, Range(0, 4)) + Slots(1, Range(0, 4))},
      {"a rewrite round: its own selects and scattered slots",
       StepLog().select(0).programs(0, 7, 9).told().select(4).programs(4, 100, 101), 1, 6,
       Slots(0, {7, 8, 9, 100, 101}) + Slots(4, {100, 101})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TR::ProgramsToRewrite(c.log.steps, c.after, c.bankBefore), c.want) << c.what;
}
