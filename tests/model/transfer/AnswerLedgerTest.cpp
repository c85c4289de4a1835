// Every program answer is matched to the request it answers: by the order the
// instrument answers in, and by the program a request for an answered slot
// can only bring again. A receive's answer after its end is dropped however
// late it comes; a pick's answer is the pick's whichever arrives first.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/transfer/AnswerLedger.h"

namespace {

// Runs a script of steps against a fresh ledger and returns what each answer
// was matched to. Times are milliseconds.
//   "rec b n t"    the receive asked for slot n of bank b at t
//   "pick b n t"   a pick asked for slot n of bank b at t
//   "begin"        a receive begins
//   "end t"        the receive ended at t
//   "ans n P t"    an answer for slot n carrying program P (any word: the
//                  instrument's G-128 is "G128") arrived at t: "none",
//                  "receive b", "ended b" (dropped) or "pick b"
std::vector<std::string> Matches(const std::vector<std::string>& steps) {
  AnswerLedger ledger;
  std::vector<std::string> out;
  for (const std::string& step : steps) {
    std::istringstream in(step);
    std::string op;
    in >> op;
    int64_t b = 0, n = 0, t = 0;
    std::string program;
    if (op == "rec" || op == "pick") {
      in >> b >> n >> t;
      ledger.Asked(op == "rec" ? AnswerLedger::Asker::Receive : AnswerLedger::Asker::Pick, b, n, t);
    } else if (op == "begin") {
      ledger.ReceiveBegins();
    } else if (op == "end") {
      in >> t;
      ledger.ReceiveEnded(t);
    } else if (op == "ans") {
      in >> n >> program >> t;
      const AnswerLedger::Match m = ledger.Answer(n, program, t);
      using Kind = AnswerLedger::Match::Kind;
      const std::string bank = " " + std::to_string(m.bank);
      out.push_back(m.kind == Kind::None           ? "none"
                    : m.kind == Kind::Receive      ? "receive" + bank
                    : m.kind == Kind::EndedReceive ? "ended" + bank
                                                   : "pick" + bank);
    } else {
      ADD_FAILURE() << "unknown step " << step;
    }
  }
  return out;
}

using Out = std::vector<std::string>;

// A receive of all banks from A ends on G-128, which it asked for again
// because its answer was late: the answers to both requests are late by the
// same time, so the second comes about one grace after the end, or later.
TEST(AnswerLedger, AnAnswerAnEndedReceiveStillOwesIsDroppedHoweverLateItComes) {
  const std::string owed = std::to_string(AnswerLedger::kOwedMs);
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    Out expected;
  } cases[] = {
      {"answered 3.5 s late: the retry's answer 3 s after the end",
       {"rec 6 127 0", "rec 6 127 3000", "ans 127 G128 3500", "end 3500", "ans 127 G128 6500"},
       {"receive 6", "ended 6"}},
      {"answered 4 s late: the retry's answer 3 s after the end",
       {"rec 6 127 0", "rec 6 127 3000", "ans 127 G128 4000", "end 4000", "ans 127 G128 7000"},
       {"receive 6", "ended 6"}},
      {"the retry answered 9 s late: 8.5 s after the end",
       {"rec 6 127 0", "rec 6 127 3000", "ans 127 G128 3500", "end 3500", "ans 127 G128 12000"},
       {"receive 6", "ended 6"}},
      {"answered after the second retry: both owed answers dropped, 10 and 15 s after the end; one more is a "
       "message",
       {"rec 6 127 0", "rec 6 127 3000", "rec 6 127 6000", "ans 127 G128 6500", "end 6500", "ans 127 G128 16500",
        "ans 127 G128 21500", "ans 127 G128 21600"},
       {"receive 6", "ended 6", "ended 6", "none"}},
      {"stopped with no answer at all: each of its three requests may still answer",
       {"rec 1 40 0", "rec 1 40 3000", "rec 1 40 6000", "end 9000", "ans 40 B41 19000", "ans 40 B41 19001",
        "ans 40 B41 19002", "ans 40 B41 19003"},
       {"ended 1", "ended 1", "ended 1", "none"}},
      {"owed for a while only", {"rec 2 9 0", "end 100", "ans 9 C10 " + std::to_string(100 + AnswerLedger::kOwedMs)},
       {"none"}},
      {"an end after the end keeps the time of the first",
       {"rec 2 9 0", "end 100", "end 5000", "ans 9 C10 " + std::to_string(100 + AnswerLedger::kOwedMs)},
       {"none"}},
      {"a new receive owes nothing of the last",
       {"rec 1 9 0", "end 100", "begin", "rec 3 9 200", "ans 9 D10 300"},
       {"receive 3"}},
      {"during a receive, the late answer for another bank's slot names its bank",
       {"rec 0 127 0", "rec 0 127 3000", "ans 127 A128 3500", "rec 1 0 3600", "ans 127 A128 3700", "ans 0 B1 3800"},
       {"receive 0", "receive 0", "receive 1"}},
      {"nothing asked", {"ans 5 A6 0"}, {"none"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Matches(c.steps), c.expected) << c.what << " (owed " << owed << " ms)";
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
       {"pick 0 127 4000", "ans 127 G128 4100", "ans 127 A128 4200"},
       {"ended 6", "pick 0"}},
      {"a pick of the owed slot within the grace, the pick's answer first",
       {"pick 0 127 4000", "ans 127 A128 4100", "ans 127 G128 12500"},
       {"pick 0", "ended 6"}},
      {"a pick of the very program still owed: the first answer is the pick's",
       {"pick 6 127 4000", "ans 127 G128 4100", "ans 127 G128 4200"},
       {"pick 6", "ended 6"}},
      {"a pick of another slot", {"pick 0 5 4000", "ans 5 A6 4100", "ans 127 G128 6500"}, {"pick 0", "ended 6"}},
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
       {"ended 1", "pick 0"}},
      {"an earlier pick's answer lost", {"pick 0 3 0", "pick 0 7 100", "ans 7 A8 200", "ans 3 A4 300"},
       {"pick 0", "none"}},
      {"a pick whose first answer was lost: its retry's answer, then the late one",
       {"pick 0 7 0", "pick 0 7 3000", "ans 7 A8 3100", "ans 7 A8 3200"},
       {"pick 0", "pick 0"}},
      {"a pick's answer after the user went to another bank names the pick's bank",
       {"pick 2 7 0", "ans 7 C8 100"},
       {"pick 2"}},
      {"a pick's request is forgotten a while after it went out",
       {"pick 2 7 0", "ans 7 C8 " + std::to_string(AnswerLedger::kOwedMs)},
       {"none"}},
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
