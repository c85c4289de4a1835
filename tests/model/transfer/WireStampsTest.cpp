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
  EXPECT_EQ(w.dropouts(), WireStamps::kMaxDropouts + 1);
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
