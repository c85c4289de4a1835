// The JACK output's account without a server: the frame clocks its process
// threads keep, how the GUI thread reads what they report (by the notices, or
// by the listening input's cycles while that choice holds), and the server's
// client time-out read from its command line.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/transfer/WireStamps.h"
#include "port/JackFrameClock.h"
#include "port/JackServerSettings.h"
#include "port/JackWireAccount.h"

namespace {

using Fate = WireStamps::Fate;
using Cycle = JackWireAccount::OutputCycle;
constexpr int64_t kWrap = int64_t{1} << 32;
constexpr uint32_t kPeriod = 8192;  // a long period, so that 2^32 frames take few cycles
constexpr int64_t kRate = 48000;

// A fate as a word, so that a failure reads.
std::string Said(Fate f) {
  return f == Fate::Arrived ? "arrived" : f == Fate::MayBeLost ? "lost?" : "waiting";
}

// The server's frame time, wrapping at 2^32, from a 64-bit truth.
uint32_t Raw(int64_t frame) {
  return static_cast<uint32_t>(frame & (kWrap - 1));
}

// A process thread over the server's cycles: it places every cycle it runs
// on its clock and reports only those it wrote in, as the output's does.
struct OutputThread {
  JackFrameClock clock;
  int64_t truth;  // the server's frames, not wrapping
  int64_t last = 0;
  uint32_t lastFrames = 0;
  std::vector<Cycle> reported;
  explicit OutputThread(int64_t start) : truth(start) {}
  // Runs cycles for so many frames, writing nothing.
  void idle(int64_t frames) {
    for (int64_t end = truth + frames; truth < end;) cycle(0);
  }
  // One cycle; message n written in it (0: none), a notice seen in it.
  void cycle(uint64_t n, bool notice = false, bool late = false) {
    Cycle c;
    c.frame = clock.Place(Raw(truth));
    c.prevFrame = last;
    c.frames = kPeriod;
    c.first = c.last = n;
    c.dropoutSeen = notice;
    c.late = late;
    if (n > 0 || notice || late) reported.push_back(c);
    last = c.frame;
    lastFrames = kPeriod;
    truth += kPeriod;
  }
  // The GUI thread's reading.
  void read(JackWireAccount& a, const JackWireAccount::ListenerCycles* listener = nullptr) {
    a.Read(reported, last, lastFrames, false, listener);
    reported.clear();
  }
};

}  // namespace

// The clock keeps the server's frames right however long nobody reads them:
// readings apart by more than 2^31 and 2^32 frames, across the wrap, and
// starting just before it.
TEST(JackFrameClock, ReadingsFarApartKeepTheFramesRight) {
  const int64_t starts[] = {0, kWrap - 3 * kPeriod, 5 * kWrap + 12345};
  const int64_t idles[] = {kPeriod, (kWrap >> 1) + kPeriod, kWrap + kPeriod, 3 * (kWrap >> 1), 2 * kWrap - kPeriod};
  for (int64_t start : starts) {
    JackFrameClock clock;
    int64_t truth = start;
    const int64_t first = clock.Place(Raw(truth));
    EXPECT_EQ(first, static_cast<int64_t>(Raw(start))) << "the count starts at the server's frame";
    for (int64_t idle : idles) {
      // A process thread places every cycle; the reader looks only now.
      for (int64_t end = truth + idle; truth < end;) {
        truth += kPeriod;
        clock.Place(Raw(truth));
      }
      EXPECT_EQ(clock.Place(Raw(truth)) - first, truth - start) << "after " << idle << " frames from " << start;
    }
  }
}

// Two clients' clocks begun on either side of a wrap count the same frame
// 2^32 apart; a frame of one, put on the other's line by their last cycles
// read together, is the frame the other counts, however old that frame is.
TEST(JackFrameClock, AnotherClientsFramesAreBroughtOntoThisLine) {
  JackFrameClock out, in;
  int64_t truth = kWrap - 2 * kPeriod;
  const int64_t outStart = out.Place(Raw(truth));
  truth += 4 * kPeriod;  // the input's client began after the wrap
  const int64_t inStart = in.Place(Raw(truth));
  const int64_t outAtThen = out.Place(Raw(truth));
  ASSERT_EQ(outAtThen - inStart, kWrap);
  const int64_t inOld = inStart;
  for (int64_t end = truth + kWrap + (kWrap >> 1); truth < end;) {
    truth += kPeriod;
    out.Place(Raw(truth));
    in.Place(Raw(truth));
  }
  const int64_t outNow = out.Place(Raw(truth)), inNow = in.Place(Raw(truth));
  EXPECT_EQ(JackFrameClock::Onto(inOld, inNow, outNow), outAtThen);
  EXPECT_EQ(JackFrameClock::Onto(inNow, inNow, outNow), outNow);
  // Read while one client is some cycles behind the other.
  EXPECT_EQ(JackFrameClock::Onto(inNow - 40 * kPeriod, inNow - 40 * kPeriod, outNow), outNow - 40 * kPeriod);
  (void)outStart;
}

// A message written after the editor idled past 2^31 frames (12.4 hours at
// 48 kHz) is not heard before the server has run past it, and a notice in
// the cycle after it puts it in doubt.
TEST(JackWireAccount, AMessageWrittenAfterALongIdleWaitsToBeHeard) {
  for (int64_t idle : {(kWrap >> 1) + kPeriod, kWrap + 3 * kPeriod, 3 * (kWrap >> 1)}) {
    SCOPED_TRACE(idle);
    JackWireAccount a(kRate, 500);
    OutputThread out(kWrap - 100 * kPeriod);
    a.wire().Hand();
    out.cycle(1);
    out.idle(kRate);
    out.read(a);
    ASSERT_EQ(Said(a.wire().FateOf(1)), Said(Fate::Arrived));
    out.idle(idle);
    a.wire().Hand();
    out.cycle(2);
    out.read(a);
    EXPECT_EQ(Said(a.wire().FateOf(2)), Said(Fate::Waiting));
    out.cycle(0, /*notice=*/true);
    out.idle(2 * kRate);
    out.read(a);
    EXPECT_EQ(Said(a.wire().FateOf(2)), Said(Fate::MayBeLost));
  }
}

namespace {

// An account read with a listener that holds: a bridge client heard itself.
struct Listening {
  JackWireAccount::ListenerCycles cycles;
  const JackWireAccount::ListenerCycles* at(const OutputThread& out) {
    cycles.lastFrame = out.last;
    cycles.lastFrames = kPeriod;
    return &cycles;
  }
};

}  // namespace

// With the instrument heard as one client, notices count for nothing: its own
// cycles tell what it missed. A cycle of the editor's output that ran past
// its period is in doubt all the same, in either way of reading, though no
// client skipped a cycle: what it wrote may have come after its reader read.
TEST(JackWireAccount, AnOutputCycleHeldPastItsPeriodIsInDoubtInEitherWay) {
  for (bool heardSelf : {true, false}) {
    SCOPED_TRACE(heardSelf ? "the listener" : "the notices");
    JackWireAccount a(kRate, 500);
    OutputThread out(1000 * kPeriod);
    Listening l;
    int listener = 0;
    auto read = [&] { out.read(a, a.Held(heardSelf ? &listener : nullptr, heardSelf ? &listener : nullptr) ? l.at(out) : nullptr); };
    read();
    for (uint64_t n = 1; n <= 3; ++n) a.wire().Hand();
    out.cycle(1);
    out.cycle(2, false, /*late=*/true);
    out.idle(kRate);  // the next notice's reach passed
    out.cycle(3);
    out.idle(2 * kRate);
    read();
    read();
    EXPECT_EQ(Said(a.wire().FateOf(1)), Said(Fate::MayBeLost)) << "the cycle before the late one";
    EXPECT_EQ(Said(a.wire().FateOf(2)), Said(Fate::MayBeLost));
    EXPECT_EQ(Said(a.wire().FateOf(3)), Said(Fate::Arrived));
  }
}

// Which cycles of the output count as held past their time. An
// asynchronous server goes on once the period has run out; a synchronous one
// waits for the cycle up to its time-out, and what the cycle wrote is read
// then all the same: a cycle held three periods, or the server itself
// starved and late, loses nothing there.
TEST(JackWireAccount, ACycleRanLateOnlyWhereTheServerWentOnWithoutIt) {
  constexpr int64_t period = 10667;  // 512 frames at 48 kHz, in microseconds
  struct Case {
    const char* what;
    int64_t ranUs;
    bool synchronous;
    int64_t timeoutMs;
    bool late;
  } cases[] = {
      {"asynchronous, within its period", period - 1, false, 500, false},
      {"asynchronous, its period run out", period, false, 500, true},
      {"asynchronous, three periods", 3 * period, false, 500, true},
      {"synchronous, three periods", 3 * period, true, 500, false},
      {"synchronous, just within the time-out", 499999, true, 500, false},
      {"synchronous, the time-out run out", 500000, true, 500, true},
      {"synchronous, a time-out of two seconds", 1900000, true, 2000, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JackWireAccount::RanLate(c.ranUs, period, c.synchronous, c.timeoutMs), c.late) << c.what;
}

// The listener is the choice of the moment: a reading goes by the instrument's
// own cycles only where the same listener held at the last reading, before and
// after this one, and the editor changed no port between; otherwise by the
// notices. The cycles read by the notices stay theirs after a listener is
// chosen: a notice seen later still reaches them, and they are heard only as
// the notices allow.
TEST(JackWireAccount, WhatWasReportedWhileTheListenerChangedGoesByTheNotices) {
  int bridge = 0, other = 0;
  struct Case {
    const char* what;
    std::vector<std::pair<const void*, const void*>> choices;  // before and after each reading
    bool changing;  // the editor changed a port before the last reading
    bool held;      // what the last reading is read by
  } cases[] = {
      {"the same listener throughout", {{&bridge, &bridge}, {&bridge, &bridge}}, false, true},
      {"the first reading", {{&bridge, &bridge}}, false, false},
      {"the listener chosen since the last reading", {{nullptr, nullptr}, {&bridge, &bridge}}, false, false},
      {"the listener lost during the reading", {{&bridge, &bridge}, {&bridge, nullptr}}, false, false},
      {"another listener since the last reading", {{&other, &other}, {&bridge, &bridge}}, false, false},
      {"the listener gained during the reading", {{nullptr, nullptr}, {nullptr, &bridge}}, false, false},
      {"the editor re-pointed the ports between", {{&bridge, &bridge}, {&bridge, &bridge}}, true, false},
      {"no listener", {{nullptr, nullptr}, {nullptr, nullptr}}, false, false},
  };
  for (const Case& c : cases) {
    JackWireAccount a;
    bool held = false;
    for (size_t i = 0; i < c.choices.size(); ++i) {
      if (c.changing && i + 1 == c.choices.size()) a.ChoiceChanging();
      held = a.Held(c.choices[i].first, c.choices[i].second);
    }
    EXPECT_EQ(held, c.held) << c.what;
  }

  // Read by the notices, then by a bridge that holds: a notice seen in the
  // bridge's time, for a stall in the cycles read by the notices, still puts
  // them in doubt; a message of the notices' time is heard only as the
  // notices allow; one of the bridge's time, once the bridge has run past it.
  JackWireAccount a(kRate, 500);
  OutputThread out(1000 * kPeriod);
  Listening l;
  out.read(a, a.Held(nullptr, nullptr) ? l.at(out) : nullptr);
  for (int n = 0; n < 3; ++n) a.wire().Hand();
  out.cycle(1);                               // read by the notices
  out.read(a, a.Held(&bridge, &bridge) ? l.at(out) : nullptr);
  ASSERT_EQ(Said(a.wire().FateOf(1)), Said(Fate::Waiting));
  out.cycle(2);                               // the bridge's time
  out.cycle(0);
  out.read(a, a.Held(&bridge, &bridge) ? l.at(out) : nullptr);
  EXPECT_EQ(Said(a.wire().FateOf(1)), Said(Fate::Waiting)) << "heard by the bridge before a late notice could have come";
  EXPECT_EQ(Said(a.wire().FateOf(2)), Said(Fate::Waiting)) << "heard before the cycles read by the notices";
  out.cycle(3, /*notice=*/true);              // a notice, late, of a stall when 1 was written
  out.idle(kRate);
  out.read(a, a.Held(&bridge, &bridge) ? l.at(out) : nullptr);
  EXPECT_EQ(Said(a.wire().FateOf(1)), Said(Fate::MayBeLost));
  EXPECT_EQ(Said(a.wire().FateOf(2)), Said(Fate::Arrived)) << "the bridge missed no cycle";
  EXPECT_EQ(Said(a.wire().FateOf(3)), Said(Fate::Arrived));
}

// A notice read by the notices casts its doubt on what is written after it,
// reading after reading, as far as a stall can last on this server; where the
// instrument's client is heard itself from some reading on, that client's own
// cycles judge what is written from then on.
TEST(JackWireAccount, ANoticesDoubtGoesOnUntilAListenerHolds) {
  for (bool listened : {false, true}) {
    SCOPED_TRACE(listened ? "a bridge heard from the second reading on" : "by the notices throughout");
    JackWireAccount a(kRate, 500);  // an asynchronous server with a time-out of 500 ms
    OutputThread out(1000 * kPeriod);
    Listening l;
    int bridge = 0;
    const void* choice = listened ? &bridge : nullptr;
    auto read = [&] { out.read(a, a.Held(choice, choice) ? l.at(out) : nullptr); };
    out.cycle(0, /*notice=*/true);
    read();  // by the notices: the first reading
    // Messages written in later readings, 0.3 s and 2 s after the notice.
    a.wire().Hand();
    out.idle(kRate * 3 / 10);
    out.cycle(1);
    read();
    a.wire().Hand();
    out.idle(kRate * 17 / 10);
    out.cycle(2);
    out.idle(kRate);
    read();
    read();
    EXPECT_EQ(Said(a.wire().FateOf(1)), listened ? "arrived" : "lost?");
    EXPECT_EQ(Said(a.wire().FateOf(2)), "arrived");
  }
}

// The server's client time-out and mode from its command line: where the
// server sets none, its default; what follows the driver is the driver's.
TEST(JackServerSettings, ReadFromTheServersCommandLine) {
  const int64_t kDefault = kJackDefaultTimeoutMs;
  const struct {
    std::vector<std::string> args;
    bool read;
    int64_t timeoutMs;
    bool synchronous;
  } cases[] = {
      {{"jackd", "-d", "dummy"}, true, kDefault, false},
      {{"/usr/bin/jackd", "-n", "test", "-r", "-t", "60000", "-d", "dummy", "-r", "48000", "-p", "256"}, true, 60000,
       false},
      {{"jackd", "-n", "test", "-r", "-S", "-t", "60000", "-d", "dummy"}, true, 60000, true},
      {{"jackd", "-t2000", "--sync", "-d", "alsa"}, true, 2000, true},
      {{"jackd", "-rSt", "750", "-d", "alsa"}, true, 750, true},
      {{"jackd", "--timeout", "1500", "-ddummy"}, true, 1500, false},
      {{"jackd", "--timeout=900", "--driver", "dummy"}, true, 900, false},
      {{"jackd", "-n", "-t", "-d", "dummy"}, true, kDefault, false},   // "-t" is the server's name here
      {{"jackd", "-d", "dummy", "-t", "99", "-S"}, true, kDefault, false},  // the driver's options
      {{"jackd", "-P", "70", "-s", "-T", "-d", "dummy"}, true, kDefault, false},
      {{"jackd", "-t", "soon", "-d", "dummy"}, false, 0, false},
      {{"jackdbus", "auto"}, false, 0, false},
      {{}, false, 0, false},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    JackServerSettings s;
    ASSERT_EQ(JackSettingsFromCommandLine(c.args, s), c.read) << line;
    if (!c.read) continue;
    EXPECT_EQ(s.timeoutMs, c.timeoutMs) << line;
    EXPECT_EQ(s.synchronous, c.synchronous) << line;
    // A synchronous server waits for a stalled client: nothing is lost after its notice.
    EXPECT_EQ(s.stallMs(), c.synchronous ? 0 : c.timeoutMs) << line;
  }
}
