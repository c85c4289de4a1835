// The rules of a bank receive: which answer is taken, how often a request goes
// out again, and that a late or repeated answer moves nothing.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/transfer/ReceiveRules.h"

namespace {

// Runs a script of steps against fresh rules and returns what each step gave:
//   "begin"      a receive begins
//   "await n"    the next request, for program n (no bank select)
//   "bank b"     program 0 of bank b, after its bank select
//   "take n"     an answer for program n arrived: "taken" or "left"
//   "retry"      the grace passed: "again b/n" (b -1: no bank select), "wait"
//                or "give up"
//   "ahead n"    an answer for program n matched to an earlier request came;
//   "ahead n behind"  ... with the awaited request for n unanswered behind it:
//                "ask b/n" (sent again at once) or "-"
//   "stop"       the receive ended
std::vector<std::string> RunSteps(const std::vector<std::string>& steps) {
  ReceiveRules rules;
  std::vector<std::string> out;
  for (const std::string& step : steps) {
    std::istringstream in(step);
    std::string op, word;
    int64_t n = 0;
    in >> op >> n >> word;
    if (op == "begin") {
      rules.Begin(0);
    } else if (op == "await") {
      rules.Await(n);
    } else if (op == "bank") {
      rules.AwaitBank(n);
    } else if (op == "take") {
      out.push_back(rules.Take(n) ? "taken" : "left");
    } else if (op == "retry") {
      ReceiveRules::Request again;
      switch (rules.GraceOver(again)) {
        case ReceiveRules::Grace::Wait:
          out.push_back("wait");
          break;
        case ReceiveRules::Grace::Again:
          out.push_back("again " + std::to_string(again.bank) + "/" + std::to_string(again.program));
          break;
        case ReceiveRules::Grace::GiveUp:
          out.push_back("give up");
          break;
      }
    } else if (op == "ahead") {
      ReceiveRules::Request again;
      out.push_back(rules.Ahead(n, word == "behind", again)
                        ? "ask " + std::to_string(again.bank) + "/" + std::to_string(again.program)
                        : "-");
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

// The instrument answers in order: an answer to an earlier request (one a
// stopped receive still owed, a repeat) says the awaited one is still behind
// it, not lost. The grace it came in is waited once more and every retry is
// available again; when the answer may have been the awaited one itself, its
// request goes out again at once, spending no retry.
TEST(ReceiveRules, AnswersAheadOfTheAwaitedOneHoldOffItsRetries) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    Out expected;
  } cases[] = {
      {"another slot's answer: one more grace, then the retries as before",
       {"await 5", "ahead 9", "retry", "retry", "retry", "retry"},
       {"-", "wait", "again -1/5", "again -1/5", "give up"}},
      {"the awaited slot's, its request behind: asked again at once with its bank select",
       {"bank 1", "ahead 0 behind", "retry", "retry", "retry", "retry"},
       {"ask 1/0", "wait", "again 1/0", "again 1/0", "give up"}},
      {"the awaited slot's, but its request not yet out (the pause): nothing sent",
       {"await 7", "ahead 7"},
       {"-"}},
      {"another slot's, though a request for it is behind", {"await 7", "ahead 8 behind"}, {"-"}},
      {"answers coming after the retries were spent give them back",
       {"await 40", "retry", "retry", "ahead 40 behind", "retry", "ahead 3", "retry", "retry", "retry", "retry"},
       {"again -1/40", "again -1/40", "ask -1/40", "wait", "-", "wait", "again -1/40", "again -1/40", "give up"}},
      {"a wait lasts one grace: the next one without such an answer retries",
       {"await 2", "ahead 1", "ahead 1", "retry", "retry"},
       {"-", "-", "wait", "again -1/2"}},
      {"nothing awaited (taken, or stopped): nothing sent, nothing held off",
       {"await 4", "take 4", "ahead 4 behind", "retry", "await 5", "stop", "ahead 5 behind", "retry"},
       {"taken", "-", "give up", "-", "give up"}},
      {"the next request starts without a wait owed",
       {"await 4", "ahead 1", "take 4", "await 5", "retry"},
       {"-", "taken", "again -1/5"}},
  };
  for (const Case& c : cases) EXPECT_EQ(RunSteps(c.steps), c.expected) << c.what;
}

// Answers that never end (a loop on the cable, an instrument that keeps
// answering something else) hold off the give-up only so long: one awaited
// answer takes 1 + kRetries + kAheadGraces graces at most, and its request
// goes out again at once kAgainsAtMost times at most, also where each time it
// is awaited anew as the window does for a bank's first program.
TEST(ReceiveRules, AnswersAheadHoldOffTheGiveUpOnlySoLong) {
  const int graces = 1 + ReceiveRules::kRetries + ReceiveRules::kAheadGraces;
  std::vector<std::string> steps{"await 5"};
  Out expected;
  for (int g = 1; g <= graces; ++g) {
    steps.insert(steps.end(), {"ahead 9", "retry"});
    expected.insert(expected.end(), {"-", g < graces ? "wait" : "give up"});
  }
  EXPECT_EQ(RunSteps(steps), expected) << "another slot's answer in every grace";

  steps = {"bank 1"};
  expected.clear();
  for (int n = 1; n <= ReceiveRules::kAgainsAtMost + 1; ++n) {
    steps.insert(steps.end(), {"ahead 0 behind", "bank 1"});
    expected.push_back(n <= ReceiveRules::kAgainsAtMost ? "ask 1/0" : "-");
  }
  EXPECT_EQ(RunSteps(steps), expected) << "the awaited slot's, each asked again with its bank select";
}

}  // namespace
