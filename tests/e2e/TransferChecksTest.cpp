// The rules the JACK tests judge a transfer's end by (support/TransferTexts.h,
// support/TransmitOrder.h), on cases whose truth is known: each false text
// and each step out of order is caught, and nothing true is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/transfer/Transfer_Rules.h"
#include "support/TransferTexts.h"
#include "support/TransmitOrder.h"

namespace {

using zidtest::GiveUpFacts;

// Builds the facts a checker is given for one program; the link-lost and server-stopped flags
// default to false.
GiveUpFacts Facts(uint64_t xruns, int asked, int answered, bool linkLost = false, bool serverStopped = false) {
  GiveUpFacts f;
  f.xruns = xruns;
  f.asked = asked;
  f.answered = answered;
  f.linkLost = linkLost;
  f.serverStopped = serverStopped;
  return f;
}

// A receive that stopped at B-041 and a pick that gave up on C-008, each with
// every text it could say, against what the test saw of that program.
TEST(TransferChecks, AGiveUpIsTrueOnlyForItsCause) {
  // Both texts name bank 1, program 41.
  const std::string noAnswer = Transfer_Rules::ReceiveTimeoutStatus(1, 41);
  const std::string droppedOut = Transfer_Rules::ReceiveDroppedOutStatus(1, 41);
  const struct {
    const char* name;
    std::string text;
    GiveUpFacts facts;
    bool true_;
  } cases[] = {
      {"no answer from an instrument asked that never answered", noAnswer, Facts(0, 3, 0), true},
      {"no answer, though it answered over a link that lost nothing", noAnswer, Facts(0, 1, 1), false},
      {"no answer, though it was never asked over a link that lost nothing", noAnswer, Facts(0, 0, 0), false},
      {"no answer where the link lost its answer without a word", noAnswer, Facts(0, 1, 1, true), true},
      {"no answer where the server told of dropouts and the instrument answered", noAnswer, Facts(3, 1, 1), false},
      {"dropped out where the server told of dropouts", droppedOut, Facts(2, 1, 1), true},
      {"dropped out where the server stopped", droppedOut, Facts(0, 0, 0, false, true), true},
      {"dropped out where the server told of none", droppedOut, Facts(0, 0, 0), false},
      {"dropped out where the server told of none, the link losing an answer", droppedOut, Facts(0, 1, 1, true),
       false},
      {"the send failed, though the link stood", Transfer_Rules::kSendFailed, Facts(0, 0, 0), false},
      {"a text no give-up says", Transfer_Rules::kRequesting, Facts(5, 0, 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int askedFor = -1;
    // The callback records which program the checker asked about as bank*1000+program, so bank 1,
    // program 41 gives 1041, and it returns that case's facts.
    const std::string fault = zidtest::ReceiveStopFault(c.text, [&](int bank, int program) {
      askedFor = bank * 1000 + program;
      return c.facts;
    });
    // An empty fault means the checker accepted the text, which must happen exactly for the cases
    // marked true.
    EXPECT_EQ(fault.empty(), c.true_) << fault;
    int bank = 0, program = 0;
    bool dropped = false;
    // Texts that do not parse as a receive stop skip this check, since the checker need not ask
    // for facts about them.
    if (zidtest::ParseReceiveStop(c.text, bank, program, dropped)) {
      EXPECT_EQ(askedFor, 1041) << "the facts of the program the text names";
    }
  }
  // A pick's texts name their slot as the bank list shows it.
  for (const bool dropped : {false, true}) {
    // Bank 2, slot 7, which the callbacks below record as 2007.
    const std::string text =
        dropped ? Transfer_Rules::PickDroppedOutStatus(2, 7) : Transfer_Rules::PickTimeoutStatus(2, 7);
    SCOPED_TRACE(text);
    int named = -1;
    // Makes a callback with the given dropout count and number of asks and no answers; named is
    // captured by reference so the test sees which slot was asked about.
    auto facts = [&](uint64_t xruns, int asked) {
      return [&named, xruns, asked](int bank, int slot) {
        named = bank * 1000 + slot;
        return Facts(xruns, asked, 0);
      };
    };
    // The dropouts' text where the server told of dropouts; the instrument's
    // where it was asked and did not answer.
    EXPECT_EQ(zidtest::PickGiveUpFault(text, dropped ? facts(4, 0) : facts(0, 1)), "");
    EXPECT_EQ(named, 2007);
    // Neither text is true with no dropouts and no asks.
    EXPECT_NE(zidtest::PickGiveUpFault(text, facts(0, 0)), "") << "a pick that asked nothing on a quiet link";
    if (!dropped) {
      // The timeout text stays false with dropouts when nothing was asked, though the dropout text
      // passes on those facts.
      EXPECT_NE(zidtest::PickGiveUpFault(text, facts(4, 0)), "") << "never asked, the server dropping out";
    }
  }
  // A receive's timeout text fails the pick check even on facts that would suit a dropout.
  EXPECT_NE(zidtest::PickGiveUpFault(Transfer_Rules::ReceiveTimeoutStatus(2, 8), [](int, int) { return Facts(4, 0, 0); }),
            "")
      << "a receive's text in the bank window's status line";
}

TEST(TransferChecks, ATransmitsEndIsTrueOnlyWhereItHolds) {
  // Each call passes the text shown at the end, then the done and dropped texts to judge it
  // against, and then facts about the run; the trailing messages say what each case stands for.
  const std::string done = Transfer_Rules::kBankSent, dropped = Transfer_Rules::TransmitDroppedOut(1);
  EXPECT_EQ(zidtest::TransmitEndFault(done, done, dropped, true, 0), "");
  EXPECT_NE(zidtest::TransmitEndFault(done, done, dropped, false, 7), "") << "done, programs missing";
  EXPECT_EQ(zidtest::TransmitEndFault(dropped, done, dropped, false, 7), "");
  EXPECT_EQ(zidtest::TransmitEndFault(dropped, done, dropped, false, 0, true), "") << "the server stopped";
  EXPECT_NE(zidtest::TransmitEndFault(dropped, done, dropped, true, 0), "") << "dropped out without a dropout";
  EXPECT_NE(zidtest::TransmitEndFault(Transfer_Rules::kBanksSent, done, dropped, true, 0), "")
      << "all banks' text for one bank";
  // An empty end text is always a fault here.
  EXPECT_NE(zidtest::TransmitEndFault("", done, dropped, true, 0), "");
}

using Steps = std::vector<zidtest::TransmitStep>;

// The first pass of banks: each bank's select, then its programs in order.
Steps FirstPass(const std::vector<int>& banks) {
  // Each bank adds 129 steps: its select (program -1), then programs 0 to 127 in order.
  Steps s;
  for (int b : banks) {
    s.push_back({true, b, -1});
    for (int n = 0; n < 128; ++n) s.push_back({false, b, n});
  }
  return s;
}

TEST(TransferChecks, ATransmitsOrderAllowsSelectsAndRewritesAndNothingOutOfOrder) {
  const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6};
  struct Case {
    const char* name;
    Steps steps;
    std::vector<int> banks;
    int endBank;
    bool complete;
    bool passes;
  };
  // endBank -1 means no bank is required last; complete says whether the run is judged as
  // finished.
  std::vector<Case> cases;
  cases.push_back({"one bank, in order", FirstPass({5}), {5}, -1, true, true});
  {
    Steps s = FirstPass({5});
    // A repeated select at step 40, in the middle of the pass, is allowed.
    s.insert(s.begin() + 40, {true, 5, -1});
    s.push_back({true, 5, -1});
    s.push_back({false, 5, 17});
    s.push_back({false, 5, 3});
    cases.push_back({"a select sent again, two programs written again after their select", s, {5}, -1, true, true});
  }
  {
    Steps s = FirstPass(all);
    // A rewrite round after the first pass, each program preceded by its bank's select, and a
    // final select of bank 3.
    s.push_back({true, 2, -1});
    s.push_back({false, 2, 127});
    s.push_back({false, 2, 127});
    s.push_back({true, 4, -1});
    s.push_back({false, 4, 9});
    s.push_back({true, 3, -1});
    cases.push_back({"all banks, a round of rewrites, ending on D", s, all, 3, true, true});
    // Drops only the final select of bank 3.
    Steps unended(s.begin(), s.end() - 1);
    cases.push_back({"all banks said done without ending on D", unended, all, 3, true, false});
  }
  {
    Steps s = FirstPass(all);
    // 3*129+50 = 437 steps: banks A to C whole, then D's select and its programs 0 to 48.
    s.resize(3 * 129 + 50);
    cases.push_back({"stopped in the first pass of D", s, all, 3, false, true});
    cases.push_back({"said done in the first pass of D", s, all, 3, true, false});
  }
  {
    Steps s = FirstPass({5});
    // Program 0 put ahead of the pass's first select.
    s.insert(s.begin(), {false, 5, 0});
    cases.push_back({"a program before any select", s, {5}, -1, true, false});
  }
  {
    Steps s = FirstPass({0, 1, 2, 3, 4, 5, 6});
    // Step 129 is B's select and step 130 its program 0, so step 140 is B's program 10.
    s[129 + 1 + 10].bank = 0;  // B-011 carrying A's program
    cases.push_back({"a program of another bank after a select", s, all, -1, true, false});
  }
  {
    Steps s = FirstPass({5});
    // Steps 3 and 4 are programs 2 and 3, so the swap puts 3 before 2.
    std::swap(s[3], s[4]);
    cases.push_back({"the first pass out of slot order", s, {5}, -1, true, false});
  }
  {
    Steps s = FirstPass(all);
    // Step 60 falls inside A's pass, so B's select arrives while A is still missing programs.
    s.insert(s.begin() + 60, {true, 1, -1});
    cases.push_back({"the next bank's select before the bank is whole", s, all, -1, false, false});
  }
  {
    Steps s = FirstPass({5});
    // Bank 4 was never selected in this run.
    s.push_back({false, 4, 3});
    cases.push_back({"a rewrite of another bank without its select", s, {5}, -1, true, false});
  }
  {
    Steps s = FirstPass({5});
    // Bank -1 is not one of the editor's banks.
    s.push_back({false, -1, 3});
    cases.push_back({"a write of no program of the editor's", s, {5}, -1, true, false});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty fault means the order passed.
    const std::string fault = zidtest::TransmitOrderFault(c.steps, c.banks, c.endBank, c.complete);
    EXPECT_EQ(fault.empty(), c.passes) << fault;
  }
}

}  // namespace
