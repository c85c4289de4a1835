// The rules of a bank receive: which answer is taken, how often a request goes
// out again, that a late or repeated answer moves nothing, and that one still
// owed when the receive ends is dropped.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/transfer/ReceiveRules.h"
#include "model/transfer/Transfer_Rules.h"

namespace {

// Runs a script of steps against fresh rules and returns what each step gave:
//   "begin"      a receive begins
//   "await n"    the next request, for program n (no bank select)
//   "bank b"     program 0 of bank b, after its bank select
//   "take n"     an answer for program n arrived: "taken" or "left"
//   "retry"      the grace passed: "again b/n" (b -1: no bank select) or "give up"
//   "stop t"     the receive ended at t ms (0 when left out)
//   "late n t"   an answer for program n arrived at t ms after the end:
//                "dropped" or "filed" (an ordinary program message)
std::vector<std::string> RunSteps(const std::vector<std::string>& steps) {
  ReceiveRules rules;
  std::vector<std::string> out;
  for (const std::string& step : steps) {
    std::istringstream in(step);
    std::string op;
    int64_t n = 0, t = 0;
    in >> op >> n >> t;
    if (op == "begin") {
      rules.Begin();
    } else if (op == "late") {
      out.push_back(rules.LateAfterEnd(n, t) ? "dropped" : "filed");
    } else if (op == "await") {
      rules.Await(n);
    } else if (op == "bank") {
      rules.AwaitBank(n);
    } else if (op == "take") {
      out.push_back(rules.Take(n) ? "taken" : "left");
    } else if (op == "retry") {
      ReceiveRules::Request again;
      out.push_back(rules.Retry(again) ? "again " + std::to_string(again.bank) + "/" + std::to_string(again.program)
                                       : "give up");
    } else if (op == "stop") {
      rules.Stop(n);
    } else {
      ADD_FAILURE() << "unknown step " << step;
    }
  }
  return out;
}

using Out = std::vector<std::string>;

TEST(ReceiveRules, OnlyTheAwaitedAnswerIsTakenAndOnlyOnce) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    Out expected;
  } cases[] = {
      {"nothing awaited before the start", {"take 0", "retry"}, {"left", "give up"}},
      {"the awaited program; any other is left",
       {"await 5", "take 4", "take 6", "take 127", "take 5"},
       {"left", "left", "left", "taken"}},
      {"a second answer for the same program (its request went out twice)",
       {"await 5", "take 5", "take 5", "await 6", "take 5", "take 6"},
       {"taken", "left", "left", "taken"}},
      {"the duplicate of the last program of bank A while B's first is awaited",
       {"await 127", "take 127", "bank 1", "take 127", "take 0"},
       {"taken", "left", "taken"}},
      {"a stopped receive takes nothing", {"await 3", "stop", "take 3", "retry"}, {"left", "give up"}},
  };
  for (const Case& c : cases) EXPECT_EQ(RunSteps(c.steps), c.expected) << c.what;
}

TEST(ReceiveRules, ARequestGoesOutTwiceMoreWithItsBankSelectWhereItHasOne) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    Out expected;
  } cases[] = {
      {"a request within a bank", {"await 40", "retry", "retry", "retry"}, {"again -1/40", "again -1/40", "give up"}},
      {"the first request of a bank selects the bank again",
       {"bank 3", "retry", "retry", "retry"},
       {"again 3/0", "again 3/0", "give up"}},
      {"the answer to a retry moves on with every retry available again",
       {"await 10", "retry", "retry", "take 10", "await 11", "retry", "retry", "retry"},
       {"again -1/10", "again -1/10", "taken", "again -1/11", "again -1/11", "give up"}},
      {"the late first answer is taken, the retry's answer then is left",
       {"await 60", "retry", "take 60", "await 61", "take 60", "retry"},
       {"again -1/60", "taken", "left", "again -1/61"}},
      {"a new bank after a retried end of the last",
       {"await 127", "retry", "take 127", "bank 4", "retry", "take 127", "take 0"},
       {"again -1/127", "taken", "again 4/0", "left", "taken"}},
      {"once taken, no retry until the next request", {"await 9", "take 9", "retry"}, {"taken", "give up"}},
  };
  for (const Case& c : cases) EXPECT_EQ(RunSteps(c.steps), c.expected) << c.what;
}

// After the end the bank the receive started from is current again, and an
// answer names its slot but no bank: an answer still owed would overwrite that
// bank's program.
TEST(ReceiveRules, AfterTheEndAnAnswerStillOwedIsDroppedForOneGrace) {
  const std::string grace = std::to_string(Transfer_Rules::kReceiveAnswerGraceMs);
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    Out expected;
  } cases[] = {
      {"all banks from D: G-128 asked again, both answers come, the first ends the receive",
       {"begin", "bank 6", "take 0", "await 127", "retry", "take 127", "stop 1000", "late 127 1500", "late 127 1600"},
       {"taken", "again -1/127", "taken", "dropped", "filed"}},
      {"an answer heard before the end, or never asked for, is an ordinary message",
       {"await 126", "take 126", "await 127", "retry", "take 127", "stop 0", "late 126 10", "late 5 10"},
       {"taken", "again -1/127", "taken", "filed", "filed"}},
      {"both answers heard before the end: nothing is owed",
       {"await 127", "retry", "take 127", "take 127", "stop 0", "late 127 10"},
       {"again -1/127", "taken", "left", "filed"}},
      {"stopped without an answer: each of its three requests may still answer",
       {"await 40", "retry", "retry", "retry", "stop 9000", "late 40 9001", "late 40 9002", "late 40 9003",
        "late 40 9004"},
       {"again -1/40", "again -1/40", "give up", "dropped", "dropped", "dropped", "filed"}},
      {"cancelled while awaiting the first of a bank", {"bank 2", "stop 0", "late 0 1", "late 0 2"},
       {"dropped", "filed"}},
      {"one grace only", {"await 9", "stop 0", "late 9 " + grace}, {"filed"}},
      {"closing the stopped window later does not start the grace again",
       {"await 9", "stop 0", "stop 5000", "late 9 5001"},
       {"filed"}},
      {"a slot asked afresh in a later bank owes only its own answers",
       {"await 5", "retry", "take 5", "bank 1", "await 5", "take 5", "stop 0", "late 5 1"},
       {"again -1/5", "taken", "taken", "filed"}},
      {"a new receive owes nothing of the last",
       {"await 9", "stop 0", "begin", "await 3", "take 3", "stop 10", "late 9 11"},
       {"taken", "filed"}},
      {"nothing owed before any receive", {"late 0 0"}, {"filed"}},
  };
  for (const Case& c : cases) EXPECT_EQ(RunSteps(c.steps), c.expected) << c.what;
}

}  // namespace
