// Every program answer is matched to the request it answers: by the order the
// instrument answers in, and by the program a request for an answered slot
// can only bring again. A receive's answer after its end is dropped however
// late it comes, in the next receive too; a pick's answer is the pick's
// whichever arrives first.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/transfer/AnswerLedger.h"

namespace {

// Runs a script of steps against a fresh ledger and returns what each answer
// was matched to. Times are milliseconds.
//   "rec b n t"    the receive asked for slot n of bank b at t
//   "begin t"      a receive begins at t
//   "end t"        the receive ended at t
//   "pick b n t"   a new pick asked for slot n of bank b at t
//   "again b n t"  the pick's request went out again at t
//   "ans n P t"    an answer for slot n carrying program P (any word: the
//                  instrument's G-128 is "G128") arrived at t: "none",
//                  "receive b", "pick b", "ended b" or "repeat b" (both
//                  dropped), followed by " behind" when a request of the
//                  receive or pick under way for slot n is still unanswered
//                  behind the one matched
//   "doubt n P t"  the same, while the server's account puts the select or
//                  the request of the receive or pick under way in doubt:
//                  "doubt b" where it would have been theirs
std::vector<std::string> Matches(const std::vector<std::string>& steps) {
  AnswerLedger ledger;
  std::vector<std::string> out;
  for (const std::string& step : steps) {
    std::istringstream in(step);
    std::string op;
    in >> op;
    int64_t b = 0, n = 0, t = 0;
    std::string program;
    if (op == "rec" || op == "pick" || op == "again") {
      in >> b >> n >> t;
      if (op == "pick") ledger.PickBegins();
      ledger.Asked(op == "rec" ? AnswerLedger::Asker::Receive : AnswerLedger::Asker::Pick, b, n, t);
    } else if (op == "begin") {
      in >> t;
      ledger.ReceiveBegins(t);
    } else if (op == "end") {
      in >> t;
      ledger.ReceiveEnded(t);
    } else if (op == "ans" || op == "doubt") {
      in >> n >> program >> t;
      const AnswerLedger::Match m = ledger.Answer(n, program, t, op == "doubt");
      using Kind = AnswerLedger::Match::Kind;
      const std::string bank = " " + std::to_string(m.bank) + (m.awaitedBehind ? " behind" : "");
      out.push_back(m.kind == Kind::None      ? "none"
                    : m.kind == Kind::Receive ? "receive" + bank
                    : m.kind == Kind::Pick    ? "pick" + bank
                    : m.kind == Kind::Ended   ? "ended" + bank
                    : m.kind == Kind::InDoubt ? "doubt" + bank
                                              : "repeat" + bank);
    } else {
      ADD_FAILURE() << "unknown step " << step;
    }
  }
  return out;
}

using Out = std::vector<std::string>;

std::string At(int64_t ms) {
  return std::to_string(ms);
}

// A receive of all banks from A ends on G-128, which it asked for again
// because its answer was late: the answers to both requests are late by the
// same time, so the second comes about one grace after the end, or later.
// What a receive owes is owed for two minutes after its end: an instrument
// behind a stalled link answers 25 s late as readily as 15 s.
TEST(AnswerLedger, AnAnswerAnEndedReceiveStillOwesIsDroppedHoweverLateItComes) {
  const int64_t owed = AnswerLedger::kOwedMs;
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    Out expected;
  } cases[] = {
      {"answered 3.5 s late: the retry's answer 3 s after the end",
       {"rec 6 127 0", "rec 6 127 3000", "ans 127 G128 3500", "end 3500", "ans 127 G128 6500"},
       {"receive 6", "repeat 6"}},
      {"answered 4 s late: the retry's answer 3 s after the end",
       {"rec 6 127 0", "rec 6 127 3000", "ans 127 G128 4000", "end 4000", "ans 127 G128 7000"},
       {"receive 6", "repeat 6"}},
      {"the retry answered 9 s late: 8.5 s after the end",
       {"rec 6 127 0", "rec 6 127 3000", "ans 127 G128 3500", "end 3500", "ans 127 G128 12000"},
       {"receive 6", "repeat 6"}},
      {"the G-128 retry answered 25 s after the end",
       {"rec 6 127 0", "rec 6 127 3000", "ans 127 G128 3500", "end 3500", "ans 127 G128 28500"},
       {"receive 6", "repeat 6"}},
      {"a one-bank receive of A: the A-128 retry answered 40 s late",
       {"rec 0 127 0", "rec 0 127 3000", "ans 127 A128 3100", "end 3100", "ans 127 A128 43000"},
       {"receive 0", "repeat 0"}},
      {"answered after the second retry: both owed answers dropped, 10 and 15 s after the end; one more is a "
       "message",
       {"rec 6 127 0", "rec 6 127 3000", "rec 6 127 6000", "ans 127 G128 6500", "end 6500", "ans 127 G128 16500",
        "ans 127 G128 21500", "ans 127 G128 21600"},
       {"receive 6", "repeat 6", "repeat 6", "none"}},
      {"stopped with no answer at all: each of its three requests may still answer",
       {"rec 1 40 0", "rec 1 40 3000", "rec 1 40 6000", "end 9000", "ans 40 B41 19000", "ans 40 B41 19001",
        "ans 40 B41 19002", "ans 40 B41 19003"},
       {"ended 1", "repeat 1", "repeat 1", "none"}},
      {"left while A-021 was asked: its answer 29 s later",
       {"rec 0 20 0", "end 500", "ans 20 A21 29500"},
       {"ended 0"}},
      {"stopped on A-031: its answers 23 to 29 s after their requests",
       {"rec 0 30 0", "rec 0 30 3000", "rec 0 30 6000", "end 9000", "ans 30 A31 23000", "ans 30 A31 26000",
        "ans 30 A31 29000"},
       {"ended 0", "repeat 0", "repeat 0"}},
      {"owed to the end of its time", {"rec 2 9 0", "end 100", "ans 9 C10 " + At(100 + owed - 1)}, {"ended 2"}},
      {"owed for a while only", {"rec 2 9 0", "end 100", "ans 9 C10 " + At(100 + owed)}, {"none"}},
      {"a known program for a while only",
       {"rec 2 9 0", "rec 2 9 3000", "ans 9 C10 3100", "end 3100", "ans 9 C10 " + At(3100 + owed)},
       {"receive 2", "none"}},
      {"an end after the end keeps the time of the first",
       {"rec 2 9 0", "end 100", "end 5000", "ans 9 C10 " + At(100 + owed)},
       {"none"}},
      {"during a receive, the late answer for another bank's slot names its bank",
       {"rec 0 127 0", "rec 0 127 3000", "ans 127 A128 3500", "rec 1 0 3600", "ans 127 A128 3700", "ans 0 B1 3800"},
       {"receive 0", "repeat 0", "receive 1"}},
      {"nothing asked", {"ans 5 A6 0"}, {"none"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Matches(c.steps), c.expected) << c.what;
}

// What an ended receive still owes stays owed when the next receive or a pick
// begins, for its full time after that end: the instrument answers it first.
// A receive stopped on B-001 owes its three requests; the new receive asks
// for A-001, or the user picks A-001 or B-001. Whenever an answer is matched
// to an older request while theirs is behind it, they ask again at once, as
// ReceiveRules::Ahead says, and are given their own answer after the owed
// ones, whether those were late or lost. While requests for slot 001 of two
// banks are outstanding, an answer may be either's: it is dropped, and tells
// nothing of the other requests.
TEST(AnswerLedger, ANewReceiveOrPickIsAnsweredAfterWhatAStoppedReceiveStillOwes) {
  const std::vector<std::string> stopped = {"rec 1 0 0", "rec 1 0 3000", "rec 1 0 6000", "end 9000"};
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    Out expected;
  } cases[] = {
      {"Start again, the owed answers 15 s late",
       {"begin 9000", "rec 0 0 9000", "ans 0 B1 15000", "rec 0 0 15000", "ans 0 B1 18000", "rec 0 0 18000",
        "ans 0 B1 21000", "rec 0 0 21000", "ans 0 A1 24000", "ans 0 A1 24001", "ans 0 A1 24002", "ans 0 A1 24003"},
       {"ended 1 behind", "ended 1 behind", "ended 1 behind", "receive 0", "repeat 0", "repeat 0", "repeat 0"}},
      {"Start again, the owed answers 25 s late",
       {"begin 9000", "rec 0 0 9000", "ans 0 B1 25000", "rec 0 0 25000", "ans 0 B1 28000", "rec 0 0 28000",
        "ans 0 B1 31000", "rec 0 0 31000", "ans 0 A1 34000"},
       {"ended 1 behind", "ended 1 behind", "ended 1 behind", "receive 0"}},
      {"Start again, the owed requests lost",
       {"begin 9000", "rec 0 0 9000", "ans 0 A1 9100", "rec 0 0 9100", "ans 0 A1 9200", "rec 0 0 9200",
        "ans 0 A1 9300", "rec 0 0 9300", "ans 0 A1 9400"},
       {"ended 1 behind", "ended 1 behind", "ended 1 behind", "receive 0"}},
      {"Start again during the receive: what it asked is owed",
       {"rec 0 5 9500", "begin 9600", "rec 0 0 9600", "ans 5 A6 9700", "ans 0 A1 9800"},
       {"ended 0", "receive 0"}},
      {"a pick of A-001, the owed answers late",
       {"pick 0 0 9500", "ans 0 B1 15000", "again 0 0 15000", "ans 0 B1 18000", "again 0 0 18000", "ans 0 B1 21000",
        "again 0 0 21000", "ans 0 A1 24000", "ans 0 A1 24001", "ans 0 A1 24002", "ans 0 A1 24003"},
       {"ended 1 behind", "ended 1 behind", "ended 1 behind", "pick 0", "repeat 0", "repeat 0", "repeat 0"}},
      {"a pick of A-001, the owed requests lost",
       {"pick 0 0 9500", "ans 0 A1 9600", "again 0 0 9600", "ans 0 A1 9700", "again 0 0 9700", "ans 0 A1 9800",
        "again 0 0 9800", "ans 0 A1 9900"},
       {"ended 1 behind", "ended 1 behind", "ended 1 behind", "pick 0"}},
      {"a pick of B-001, the owed answers late: the first brings its program",
       {"pick 1 0 9500", "ans 0 B1 15000", "ans 0 B1 18000", "ans 0 B1 21000", "ans 0 B1 24000"},
       {"pick 1", "repeat 1", "repeat 1", "repeat 1"}},
      {"a pick of B-001, the owed requests lost", {"pick 1 0 9500", "ans 0 B1 9600"}, {"pick 1"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> steps = stopped;
    steps.insert(steps.end(), c.steps.begin(), c.steps.end());
    EXPECT_EQ(Matches(steps), c.expected) << c.what;
  }
}

TEST(AnswerLedger, APickRightAfterAReceiveGetsItsOwnAnswer) {
  // The receive from A ended on G-128 at 3500, its retry's answer still owed.
  const std::vector<std::string> ended = {"rec 6 127 0", "rec 6 127 3000", "ans 127 G128 3500", "end 3500"};
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    Out expected;
  } cases[] = {
      {"a pick of the owed slot within the grace, the receive's answer first",
       {"pick 0 127 4000", "ans 127 G128 4100", "again 0 127 4100", "ans 127 A128 4200", "ans 127 A128 4300"},
       {"repeat 6 behind", "pick 0", "repeat 0"}},
      {"a pick of the owed slot within the grace, the pick's answer first",
       {"pick 0 127 4000", "ans 127 A128 4100", "ans 127 G128 12500"},
       {"pick 0", "repeat 6"}},
      {"a pick of the very program still owed: the first answer is the pick's",
       {"pick 6 127 4000", "ans 127 G128 4100", "ans 127 G128 4200"},
       {"pick 6", "repeat 6"}},
      {"a pick of another slot", {"pick 0 5 4000", "ans 5 A6 4100", "ans 127 G128 6500"}, {"pick 0", "repeat 6"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> steps = ended;
    steps.insert(steps.end(), c.steps.begin(), c.steps.end());
    Out expected = {"receive 6"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(Matches(steps), expected) << c.what;
  }
}

// The instrument answers in order: a request still unanswered when a later
// one is answered was lost, and matches nothing after.
TEST(AnswerLedger, ALostAnswerDoesNotShiftTheMatchesAfterIt) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    Out expected;
  } cases[] = {
      {"a stopped receive's requests, then a pick of another slot answered",
       {"rec 1 40 0", "rec 1 40 3000", "rec 1 40 6000", "end 9000", "pick 1 5 10000", "ans 5 B6 10100",
        "pick 1 40 11000", "ans 40 B41 11100"},
       {"pick 1", "pick 1"}},
      {"a stopped receive's answer comes before the pick's of the same slot",
       {"rec 1 40 0", "end 3000", "pick 0 40 3500", "ans 40 B41 4000", "ans 40 A41 4100"},
       {"ended 1 behind", "pick 0"}},
      {"an earlier pick's answer lost", {"pick 0 3 0", "pick 0 7 100", "ans 7 A8 200", "ans 3 A4 300"},
       {"pick 0", "none"}},
      {"an earlier pick's answer late: that pick has ended", {"pick 0 3 0", "pick 0 7 100", "ans 3 A4 200", "ans 7 A8 300"},
       {"ended 0", "pick 0"}},
      {"a pick of slot 006 in B after one in A whose answers were lost: nothing filed in A",
       {"pick 0 5 0", "again 0 5 3000", "pick 1 5 8000", "ans 5 B6 8100", "again 1 5 8100", "ans 5 B6 8200",
        "again 1 5 8200", "ans 5 B6 8300"},
       {"ended 0 behind", "ended 0 behind", "pick 1"}},
      // A receive of A stops on A-005 with its requests lost; the user picks
      // C-005, then A-005. C-005's answer comes first: by order it is the
      // owed A-005's, but it may be any later one's. It is handed to no one;
      // the pick of A asks again until only requests of A are left.
      {"picks of C-005 and A-005 after a receive stopped owing A-005: C-005's answer is not A-005's",
       {"rec 0 4 0", "rec 0 4 3000", "rec 0 4 6000", "end 9000", "pick 2 4 12000", "pick 0 4 13000",
        "ans 4 C5 14000", "again 0 4 14000", "ans 4 A5 15000", "again 0 4 15000", "ans 4 A5 15100",
        "again 0 4 15100", "ans 4 A5 15200", "again 0 4 15200", "ans 4 A5 15300", "ans 4 A5 15400"},
       {"ended 0 behind", "ended 0 behind", "ended 0 behind", "ended 2 behind", "pick 0", "repeat 0"}},
      {"a pick whose first answer was lost: its retry's answer, then the late one as a repeat",
       {"pick 0 7 0", "again 0 7 3000", "ans 7 A8 3100", "ans 7 A8 3200"},
       {"pick 0", "repeat 0"}},
      {"a pick's answer after the user went to another bank names the pick's bank",
       {"pick 2 7 0", "ans 7 C8 100"},
       {"pick 2"}},
      {"a pick's request is owed a while after it went out",
       {"pick 2 7 0", "ans 7 C8 " + At(AnswerLedger::kOwedMs - 1)},
       {"pick 2"}},
      {"and then forgotten",
       {"pick 2 7 0", "ans 7 C8 " + At(AnswerLedger::kOwedMs)},
       {"none"}},
      {"a receive begun meanwhile ends the pick", {"pick 2 7 0", "begin 500", "rec 0 0 500", "ans 7 C8 600", "ans 0 A1 700"},
       {"ended 2", "receive 0"}},
      // The server may have lost the select before the request: the answer
      // may be the bank selected before's, so it is no one's and says nothing
      // of what the other requests for the slot bring.
      {"a pick's answer in doubt: the next answer is the pick's, not taken for a repeat",
       {"pick 2 7 0", "again 2 7 50", "doubt 7 G8 100", "ans 7 C8 200", "ans 7 C8 300"},
       {"doubt 2 behind", "pick 2", "none"}},
      {"a receive's answer in doubt, then its request's again",
       {"rec 3 5 0", "doubt 5 C6 100", "rec 3 5 150", "ans 5 D6 200"},
       {"doubt 3", "receive 3"}},
      {"what an ended receive owes stays dropped in doubt too",
       {"rec 1 0 0", "end 100", "pick 0 0 200", "doubt 0 B1 300", "ans 0 A1 400"},
       {"ended 1 behind", "pick 0"}},
      {"within a receive, a lost first answer and its retry's",
       {"rec 3 60 0", "rec 3 60 3000", "ans 60 D61 3100", "rec 3 61 3200", "ans 61 D62 3300"},
       {"receive 3", "receive 3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Matches(c.steps), c.expected) << c.what;
}

TEST(AnswerLedger, KeepsABoundedNumberOfRequests) {
  AnswerLedger ledger;
  for (size_t i = 0; i < AnswerLedger::kMaxRequests + 10; ++i)
    ledger.Asked(AnswerLedger::Asker::Receive, 0, static_cast<int64_t>(i % 128), 0);
  EXPECT_EQ(ledger.outstanding(), AnswerLedger::kMaxRequests);
  ledger.Asked(AnswerLedger::Asker::Pick, 0, 128, 0);  // no such slot
  ledger.Asked(AnswerLedger::Asker::Pick, 0, -1, 0);
  EXPECT_EQ(ledger.outstanding(), AnswerLedger::kMaxRequests);
  EXPECT_EQ(ledger.Answer(-1, "x", 0).kind, AnswerLedger::Match::Kind::None);
  EXPECT_EQ(ledger.Answer(200, "x", 0).kind, AnswerLedger::Match::Kind::None);
}

}  // namespace
