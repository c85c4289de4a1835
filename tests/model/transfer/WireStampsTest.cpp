// The server's account of what left: a message is in doubt only when a dropout
// can have touched one of the cycles it was written in, whenever that dropout
// was told; it has arrived once the server has been heard past its cycles.

#include <gtest/gtest.h>

#include <algorithm>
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
// not yet heard. So for the margins of a notice (in time, at least three
// cycles, whatever the period) and of the instrument's own client (a cycle).
TEST(WireStamps, NoLaterFindingReachesACycleAlreadyHeard) {
  using Margins = WireStamps::Margins;
  using Reach = WireStamps::Reach;
  struct Kind {
    const char* what;
    int64_t period;
    Margins m;
  } kinds[] = {
      {"notices, period 1024", 1024, WireStamps::NoticeMargins(1024, 48000, 500)},
      {"notices, period 256", 256, WireStamps::NoticeMargins(256, 48000, 500)},
      {"notices, period 64", 64, WireStamps::NoticeMargins(64, 48000, 500)},
      {"notices, period 256, a time-out of a minute", 256, WireStamps::NoticeMargins(256, 48000, 60000)},
      {"the instrument's client, period 256", 256, WireStamps::ClientMargins(256)},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.what);
    const int64_t p = k.period;
    const int64_t last = 1000 * p;  // the last cycle the process thread has run
    const Reach cases[] = {
        WireStamps::DropoutReach(last + p, k.m),          // a dropout seen at the next cycle
        WireStamps::GapReach(last, last + 2 * p, k.m),    // a gap of one period before the next cycle
        WireStamps::GapReach(last, last + p + 10, k.m),   // a gap of part of a period
        WireStamps::GapReach(last, last + 40 * p, k.m),   // a gap of many periods
        WireStamps::DropoutReach(last + 5 * p, k.m),      // a dropout seen cycles later
        WireStamps::GapReach(last + 4 * p, last + 6 * p, k.m),  // a gap found cycles later
    };
    // One message in each of the last 1000 cycles; the account read after the last ran.
    WireStamps heard;
    for (int64_t cycle = 1; cycle <= 1000; ++cycle) {
      const uint64_t m = heard.Hand();
      heard.Written(m, m, cycle * p);
    }
    heard.HeardUntil(WireStamps::HeardBound(last, k.m));
    const std::vector<std::string> before = Fates(heard, 1000);
    ASSERT_EQ(before.front(), "arrived");
    for (const Reach& r : cases) {
      WireStamps w = heard;
      w.Dropout(r.from, r.to);
      const std::vector<std::string> after = Fates(w, 1000);
      for (size_t i = 0; i < before.size(); ++i)
        if (before[i] == "arrived") {
          EXPECT_EQ(after[i], "arrived") << "the message of cycle " << 1 + i;
        }
    }
    // The bound is no wider than it must be: the next cycle's gap reaches the
    // first cycle not heard.
    const size_t firstWaiting = static_cast<size_t>(std::find(before.begin(), before.end(), "waiting") - before.begin());
    ASSERT_LT(firstWaiting, before.size());
    WireStamps w = heard;
    const Reach gap = WireStamps::GapReach(last, last + 2 * p, k.m);
    w.Dropout(gap.from, gap.to);
    EXPECT_EQ(Name(w.FateOf(firstWaiting + 1)), std::string("lost?"));
  }
}

// A notice reaches as far in time as a late notice or a stalled client can,
// whatever the period, and never less than three cycles; the instrument's own
// client, heard cycle by cycle, a cycle either side.
TEST(WireStamps, MarginsAreTimeWithAFloorOfCycles) {
  const WireStamps::Margins at1024 = WireStamps::NoticeMargins(1024, 48000, 500);
  const WireStamps::Margins at128 = WireStamps::NoticeMargins(128, 48000, 500);
  const WireStamps::Margins at16384 = WireStamps::NoticeMargins(16384, 48000, 0);
  // Milliseconds, rounded up to whole frames.
  EXPECT_EQ(at128.before, (WireStamps::kNoticeLateMs * 48000 + 999) / 1000);
  EXPECT_EQ(at128.after, (WireStamps::StallReachMs(500) * 48000 + 999) / 1000);
  EXPECT_EQ(at1024.before, std::max<int64_t>(3 * 1024, at128.before));
  EXPECT_EQ(at16384.before, 3 * 16384);
  EXPECT_EQ(at16384.after, 3 * 16384);
  // The same time at another rate.
  EXPECT_EQ(WireStamps::NoticeMargins(128, 96000, 500).before, 2 * at128.before);
  EXPECT_EQ(WireStamps::ClientMargins(256).before, 256);
  EXPECT_EQ(WireStamps::ClientMargins(256).after, 256);
}

// A client stalled drops what it is sent for the whole stall, and the server
// tells of it once, as it begins, and again only when its client time-out runs
// out. Measured (a client asleep 400 ms, a server of period 256 and a
// time-out of 500 ms): the notice came in the stall's first cycles and
// messages written 390 ms after it were lost. So whatever is written after a
// notice, until the time-out and a margin past it, is in doubt; past that a
// stall still going has been told again.
TEST(WireStamps, ANoticeReachesAsFarAfterItAsAStallCanLastUntilTheServerTellsAgain) {
  constexpr int64_t kRate = 48000, kPeriod = 256;
  auto frameAtMs = [](int64_t ms) { return ms * kRate / 1000; };
  const struct {
    int64_t timeoutMs;
    int64_t writtenMs;  // after the cycle the notice was first seen in
    Fate want;
  } cases[] = {
      {500, 50, Fate::MayBeLost},  {500, 130, Fate::MayBeLost}, {500, 190, Fate::MayBeLost},
      {500, 390, Fate::MayBeLost}, {500, 499, Fate::MayBeLost}, {500, 650, Fate::MayBeLost},
      {500, 800, Fate::Arrived},   {2000, 1900, Fate::MayBeLost}, {2000, 2300, Fate::Arrived},
      {60000, 59000, Fate::MayBeLost},
  };
  for (const auto& c : cases) {
    const int64_t noticeAt = frameAtMs(1000);
    const int64_t written = noticeAt + frameAtMs(c.writtenMs) / kPeriod * kPeriod;
    WireStamps w;
    w.Hand();
    w.Written(1, 1, written);
    const WireStamps::Reach r = WireStamps::DropoutReach(noticeAt, WireStamps::NoticeMargins(kPeriod, kRate, c.timeoutMs));
    w.Dropout(r.from, r.to);
    w.HeardUntil(written + frameAtMs(c.timeoutMs) * 10);
    EXPECT_EQ(Name(w.FateOf(1)), std::string(Name(c.want)))
        << "written " << c.writtenMs << " ms after a notice, time-out " << c.timeoutMs << " ms";
  }
}
