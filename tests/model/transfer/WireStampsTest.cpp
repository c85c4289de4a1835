// The server's account of what left: a message is in doubt only when a dropout
// can have touched one of the cycles it was written in, whenever that dropout
// was told; it has arrived once the server has been heard past its cycles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/transfer/WireStamps.h"

namespace {

using Fate = WireStamps::Fate;
constexpr int64_t kCycle = 1024;  // a cycle of the server

const char* Name(Fate f) {
  return f == Fate::Arrived ? "arrived" : f == Fate::MayBeLost ? "lost?" : "waiting";
}

// Fates of messages 1 to n, as words.
std::vector<std::string> Fates(const WireStamps& w, uint64_t n) {
  std::vector<std::string> out;
  for (uint64_t m = 1; m <= n; ++m) out.push_back(Name(w.FateOf(m)));
  return out;
}

// Five messages handed; messages 1 to 4 written in cycles 0 to 3, one each.
WireStamps FourWritten() {
  WireStamps w;
  for (int i = 0; i < 5; ++i) w.Hand();
  for (uint64_t m = 1; m <= 4; ++m) w.Written(m, m, static_cast<int64_t>(m - 1) * kCycle);
  return w;
}

}  // namespace

TEST(WireStamps, AMessageIsInDoubtOnlyInTheCyclesADropoutCanHaveTouched) {
  struct Case {
    const char* what;
    void (*tell)(WireStamps&);
    std::vector<std::string> want;
  } cases[] = {
      {"nothing heard yet", [](WireStamps&) {}, {"waiting", "waiting", "waiting", "waiting", "waiting"}},
      {"heard up to cycle 2", [](WireStamps& w) { w.HeardUntil(2 * kCycle); },
       {"arrived", "arrived", "waiting", "waiting", "waiting"}},
      {"heard past everything", [](WireStamps& w) { w.HeardUntil(100 * kCycle); },
       {"arrived", "arrived", "arrived", "arrived", "waiting"}},
      {"a dropout in cycle 1, told before it was heard", [](WireStamps& w) { w.Dropout(kCycle, kCycle); },
       {"waiting", "lost?", "waiting", "waiting", "waiting"}},
      {"a dropout in cycle 1, told after everything was heard",
       [](WireStamps& w) {
         w.HeardUntil(100 * kCycle);
         w.Dropout(kCycle, kCycle);
       },
       {"arrived", "lost?", "arrived", "arrived", "waiting"}},
      {"a dropout reaching cycles 1 to 2",
       [](WireStamps& w) {
         w.Dropout(kCycle, 2 * kCycle + 5);
         w.HeardUntil(100 * kCycle);
       },
       {"arrived", "lost?", "lost?", "arrived", "waiting"}},
      {"a dropout from just after cycle 1 began to cycle 2",
       [](WireStamps& w) {
         w.Dropout(kCycle + 1, 2 * kCycle);
         w.HeardUntil(100 * kCycle);
       },
       {"arrived", "arrived", "lost?", "arrived", "waiting"}},
      {"a dropout in a cycle with nothing written",
       [](WireStamps& w) {
         w.Dropout(10 * kCycle, 11 * kCycle - 1);
         w.HeardUntil(100 * kCycle);
       },
       {"arrived", "arrived", "arrived", "arrived", "waiting"}},
      {"a wide dropout told after a narrow later one",
       [](WireStamps& w) {
         w.Dropout(3 * kCycle, 3 * kCycle);
         w.Dropout(0, 2 * kCycle);
         w.HeardUntil(100 * kCycle);
       },
       {"lost?", "lost?", "lost?", "lost?", "waiting"}},
      {"the account cut at cycle 1: what came before and the unwritten are in doubt",
       [](WireStamps& w) {
         w.Forgot(kCycle);
         w.HeardUntil(100 * kCycle);
       },
       {"lost?", "lost?", "arrived", "arrived", "lost?"}},
  };
  for (const Case& c : cases) {
    WireStamps w = FourWritten();
    c.tell(w);
    EXPECT_EQ(Fates(w, 5), c.want) << c.what;
  }
}

TEST(WireStamps, AMessageInPiecesIsInDoubtWhenAnyOfItsCyclesIs) {
  WireStamps w;
  w.Hand();
  w.Hand();
  w.Written(1, 1, 0);
  w.Written(1, 1, kCycle);  // message 1 went on in the next cycle
  w.Written(1, 2, 2 * kCycle);
  w.HeardUntil(3 * kCycle);
  EXPECT_EQ(w.FateOf(1), Fate::Arrived);
  w.Dropout(kCycle, kCycle);
  EXPECT_EQ(w.FateOf(1), Fate::MayBeLost);
  EXPECT_EQ(w.FateOf(2), Fate::Arrived);
}

TEST(WireStamps, ARangeTakesItsWorstFate) {
  WireStamps w = FourWritten();
  w.HeardUntil(3 * kCycle);  // messages 1 to 3 heard
  EXPECT_EQ(w.FateOf(0, 0), Fate::Arrived);  // none
  EXPECT_EQ(w.FateOf(0, 3), Fate::Arrived);
  EXPECT_EQ(w.FateOf(0, 4), Fate::Waiting);
  EXPECT_EQ(w.FateOf(2, 3), Fate::Arrived);
  w.Dropout(kCycle, kCycle);
  EXPECT_EQ(w.FateOf(0, 4), Fate::MayBeLost);
  EXPECT_EQ(w.FateOf(2, 4), Fate::Waiting);
  EXPECT_EQ(w.FateOf(5), Fate::Waiting);  // handed, not written
  EXPECT_EQ(w.FateOf(6), Fate::Waiting);  // not handed
}

// What is no longer remembered cannot be vouched for.
TEST(WireStamps, WhatWasForgottenIsInDoubt) {
  WireStamps w;
  const uint64_t n = WireStamps::kMaxMessages + 10;
  for (uint64_t m = 1; m <= n; ++m) {
    w.Hand();
    w.Written(m, m, static_cast<int64_t>(m) * kCycle);
  }
  w.HeardUntil(static_cast<int64_t>(n + 1) * kCycle);
  EXPECT_EQ(w.handed(), n);
  EXPECT_EQ(w.FateOf(1), Fate::MayBeLost);
  EXPECT_EQ(w.FateOf(10), Fate::MayBeLost);
  EXPECT_EQ(w.FateOf(11), Fate::Arrived);
  EXPECT_EQ(w.FateOf(n), Fate::Arrived);

  // Dropouts beyond the most remembered: the cycles the forgotten ones
  // reached are in doubt, the later ones only where a dropout was told.
  for (size_t d = 0; d <= WireStamps::kMaxDropouts; ++d) w.Dropout(static_cast<int64_t>(d) * kCycle, static_cast<int64_t>(d) * kCycle);
  EXPECT_EQ(w.FateOf(11), Fate::MayBeLost);  // cycle 11, reached by a remembered one
  EXPECT_EQ(w.FateOf(n), Fate::Arrived);
}

// A message written once the server is past every cycle a told dropout
// reaches is clear of them.
TEST(WireStamps, CalmOnceHeardPastEveryDropout) {
  WireStamps w = FourWritten();
  EXPECT_TRUE(w.Calm());
  w.Dropout(kCycle, 3 * kCycle);
  w.HeardUntil(3 * kCycle);
  EXPECT_FALSE(w.Calm());
  w.HeardUntil(3 * kCycle + 1);
  EXPECT_TRUE(w.Calm());
  w.Forgot(5 * kCycle);
  EXPECT_FALSE(w.Calm());
}

// The port layer calls a cycle heard once the process thread has run past it
// (HeardBound), and places what it finds later by DropoutReach and GapReach.
// Nothing found at the next cycle or later may reach a cycle already heard,
// or a message said to have arrived, after a transmit said it was done, would
// be in doubt; the next cycle's gap reaches back furthest, to the first cycle
// not yet heard.
TEST(WireStamps, NoLaterFindingReachesACycleAlreadyHeard) {
  constexpr int64_t kPeriod = 1024;
  constexpr int64_t kLast = 100 * kPeriod;  // the last cycle the process thread has run
  using Reach = WireStamps::Reach;
  struct Case {
    const char* what;
    Reach reach;
  } cases[] = {
      {"a dropout seen at the next cycle", WireStamps::DropoutReach(kLast + kPeriod, kPeriod)},
      {"a gap of one period before the next cycle", WireStamps::GapReach(kLast, kLast + 2 * kPeriod, kPeriod)},
      {"a gap of part of a period", WireStamps::GapReach(kLast, kLast + kPeriod + 100, kPeriod)},
      {"a gap of many periods", WireStamps::GapReach(kLast, kLast + 40 * kPeriod, kPeriod)},
      {"a dropout seen cycles later", WireStamps::DropoutReach(kLast + 5 * kPeriod, kPeriod)},
      {"a gap found cycles later", WireStamps::GapReach(kLast + 4 * kPeriod, kLast + 6 * kPeriod, kPeriod)},
  };
  // One message in each cycle from 90 to 100; the account read after cycle 100 ran.
  WireStamps heard;
  for (int64_t cycle = 90; cycle <= 100; ++cycle) {
    const uint64_t m = heard.Hand();
    heard.Written(m, m, cycle * kPeriod);
  }
  heard.HeardUntil(WireStamps::HeardBound(kLast, kPeriod));
  const std::vector<std::string> before = Fates(heard, 11);
  // Cycles 90 to 96 are heard; 97 on wait for what the next cycle may find.
  EXPECT_EQ(before, (std::vector<std::string>{"arrived", "arrived", "arrived", "arrived", "arrived", "arrived",
                                              "arrived", "waiting", "waiting", "waiting", "waiting"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WireStamps w = heard;
    w.Dropout(c.reach.from, c.reach.to);
    const std::vector<std::string> after = Fates(w, 11);
    for (size_t i = 0; i < before.size(); ++i)
      if (before[i] == "arrived") {
        EXPECT_EQ(after[i], "arrived") << "the message of cycle " << 90 + i;
      }
  }
  // The bound is no wider than it must be: the next cycle's gap reaches the
  // first cycle not heard.
  WireStamps w = heard;
  const Reach gap = WireStamps::GapReach(kLast, kLast + 2 * kPeriod, kPeriod);
  w.Dropout(gap.from, gap.to);
  EXPECT_EQ(Name(w.FateOf(8)), std::string("lost?"));  // cycle 97
}
