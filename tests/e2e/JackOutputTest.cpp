// The JACK output as it really is, over a JACK server in dummy mode: the
// server's xruns (periods it dropped, in which what the editor was writing
// may have been lost) are heard by the editor's MIDI connection, and the
// editor's account of what it wrote holds in doubt every message the server
// lost. How much of the rest the account vouches for depends on how busy the
// machine is: that figure is bench_stalls_jack's.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/transfer/WireStamps.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/NumberedSink.h"
#include "support/OutputAccount.h"
#include "support/Stalls.h"

namespace {

using zidtest::NumberedSink;

// "" where no message lost was vouched for, else which were.
std::string LostButVouched(const zidtest::AccountCounts& c) {
  if (c.lostVouched == 0) return "";
  std::string text = std::to_string(c.lostVouched) + " messages lost but not held in doubt:";
  for (uint32_t k : c.lostVouchedFirst) text += " " + std::to_string(k);
  return text;
}

class JackOutput : public zidtest::JackTest {};

// An asynchronous server, as JACK runs by default: its dropouts lose data.
class JackOutputAsynchronous : public zidtest::JackTest {
 protected:
  bool synchronous() const override { return false; }
};

// A destination three periods late: the server drops a period, tells every
// client (the test's own counter too), and the editor's output places the
// dropout in its cycles, so that what it wrote near it is held in doubt.
TEST_F(JackOutput, TheServersDroppedPeriodsPutWhatWasWrittenNearThemInDoubt) {
  NumberedSink late;
  ASSERT_TRUE(late.ok());
  zidtest::XrunCounter xruns;
  ASSERT_TRUE(xruns.ok());
  ASSERT_TRUE(zidtest::openEditorPorts(late.outPort(), late.inPort()));
  ASSERT_TRUE(zidtest::pumpUntil([] { return !Midi_OSX_Module::OutputPort().empty(); }, 30000));
  WireStamps* wire = Midi_OSX_Module::Wire();
  ASSERT_NE(wire, nullptr);
  const uint64_t base = wire->handed();
  const uint64_t before = xruns.count();
  uint32_t next = 0;
  // Messages go on leaving; the destination runs late again until the server
  // has told of a dropout and the account holds a message written near it in
  // doubt.
  ASSERT_TRUE(zidtest::pumpUntil(
      [&] {
        if (Midi_OSX_Module::Output()->pending() < 4) Midi_OSX_Module::Output()->Send(NumberedSink::Numbered(next++));
        WireStamps* w = Midi_OSX_Module::Wire();
        if (xruns.count() > before && w->FateOf(base, w->handed()) == WireStamps::Fate::MayBeLost) return true;
        late.runLate(64);
        return false;
      },
      [] {}, 30000))
      << xruns.said() << ", " << next << " messages sent";
}

// The editor's account of what it wrote (WireStamps) holds in doubt every
// message the server really lost, wherever in its cycles the dropout fell and
// however late it was told: a stream of numbered messages, the destination's
// cycle late now and then. The only guard of a dropout's reach: it holds only
// where messages were really lost, so the stream goes on, round after round,
// until some were (or it fails saying none were).
TEST_F(JackOutputAsynchronous, EveryMessageTheServerLostIsInDoubt) {
  auto sink = std::make_unique<NumberedSink>();
  ASSERT_TRUE(sink->ok());
  zidtest::XrunCounter xruns;
  ASSERT_TRUE(xruns.ok());
  ASSERT_TRUE(zidtest::openEditorPorts(sink->outPort(), sink->inPort()));
  ASSERT_TRUE(zidtest::pumpUntil([] { return !Midi_OSX_Module::OutputPort().empty(); }, 30000));
  ASSERT_NE(Midi_OSX_Module::Wire(), nullptr);
  const uint64_t base = Midi_OSX_Module::Wire()->handed();
  constexpr uint32_t kRound = 3000;  // 18,000 bytes: about 6 s at the cable's pace
  constexpr int kMostRounds = 12;    // a run in which nothing is lost for a minute or more is no guard
  uint32_t next = 0;
  zidtest::AccountCounts all;
  int rounds = 0;
  QElapsedTimer since;
  since.start();
  while (all.lost == 0 && rounds < kMostRounds) {
    ++rounds;
    // Every 700 ms the destination runs late.
    const zidtest::AccountCounts c = zidtest::StreamNumbered(*sink, xruns, next, base, kRound, [&] {
      if (since.elapsed() > 700) {
        sink->runLate(25 + static_cast<int>(next % 3) * 20);
        since.restart();
      }
    });
    ASSERT_EQ(c.failure, "");
    all.add(c);
    EXPECT_EQ(LostButVouched(c), "") << "round " << rounds;
  }
  std::printf("[ dropouts ] %s in %d rounds\n", all.text().c_str(), rounds);
  EXPECT_GT(all.lost, 0u) << "no message was lost in " << rounds << " rounds of " << kRound << " (" << xruns.said()
                          << "): nothing guarded the reach of a dropout";
}

// The instrument's client stalls as a starved client's thread does (it
// sleeps tens of milliseconds every few dozen of its cycles) over an
// asynchronous server of period 256 (5.3 ms): the server drops what the
// editor writes to it meanwhile, and tells so only once, as each stall
// begins. Every message so lost must be held in doubt, whichever way the
// instrument's side is made.
class JackOutputStalls : public zidtest::JackTest {
 protected:
  static constexpr int kMostRounds = 4;
  int period() const override { return 256; }
  bool synchronous() const override { return false; }

  // Opens the editor's ports on a sink of that kind and, for each stall,
  // streams rounds of 1500 numbered messages until a stall cost some (a few
  // rounds at most: only then is there anything to guard).
  void roundsOver(NumberedSink::Kind kind, const std::vector<zidtest::Stall>& stalls) {
    NumberedSink sink(kind);
    ASSERT_TRUE(sink.ok());
    ASSERT_TRUE(zidtest::openEditorPorts(sink.outPort(), sink.inPort()));
    ASSERT_TRUE(zidtest::pumpUntil([] { return !Midi_OSX_Module::OutputPort().empty(); }, 30000));
    if (kind != NumberedSink::Kind::Reader) {
      ASSERT_TRUE(zidtest::pumpUntil([] { return !Midi_OSX_Module::InputPort().empty(); }, 30000));
    }
    zidtest::XrunCounter xruns;
    const uint64_t base = Midi_OSX_Module::Wire()->handed();
    uint32_t next = 0;
    for (const zidtest::Stall& s : zidtest::StallsToRun(stalls)) {
      SCOPED_TRACE(s.text());
      zidtest::AccountCounts c;
      uint64_t stallsSeen = 0;
      for (int r = 0; r < kMostRounds && c.lost == 0; ++r) {
        sink.stallEvery(s.everyCycles, s.ms);
        c = zidtest::StreamNumbered(sink, xruns, next, base, 1500, {}, [&] { sink.stallEvery(0, 0); });
        ASSERT_EQ(c.failure, "");
        stallsSeen += c.stalls;
        std::printf("[ stalls ] %s, the instrument %s: %s\n", s.text().c_str(), NumberedSink::KindText(kind),
                    c.text().c_str());
        EXPECT_EQ(LostButVouched(c), "");
      }
      // A machine starved so that the instrument's client hardly ran cycles
      // enough to stall has nothing to show.
      if (stallsSeen >= kMostRounds) {
        EXPECT_GT(c.lost, 0u) << "no message was lost in " << stallsSeen << " stalls: nothing was guarded";
      } else if (c.lost == 0) {
        std::printf("[ stalls ] %s: nothing lost in %llu stalls, nothing guarded: the client hardly ran\n",
                    s.text().c_str(), static_cast<unsigned long long>(stallsSeen));
      }
    }
  }
};

// The instrument's side is one client (a MIDI bridge) that the editor's input
// reads from: the account hears that client's own cycles.
TEST_F(JackOutputStalls, EveryMessageAStalledBridgeLostIsInDoubt) {
  roundsOver(NumberedSink::Kind::Bridge, {{20, 40}, {30, 60}, {50, 100}});
}

// A client that only reads (the editor's input hears another, or nothing):
// the server's notices alone tell of its stalls, each reaching as far as a
// stall of the instrument's client is taken to last.
TEST_F(JackOutputStalls, EveryMessageAStalledClientOnlyNoticesToldOfIsInDoubt) {
  roundsOver(NumberedSink::Kind::Reader, {{20, 40}, {30, 60}});
}

// The instrument on two clients, its input on one, its output on another,
// and the input's client stalls: the editor's input hears a client that never
// stalls, so its account can go by the server's notices alone.
TEST_F(JackOutputStalls, EveryMessageTheStalledInputOfATwoClientInstrumentLostIsInDoubt) {
  roundsOver(NumberedSink::Kind::TwoClients, {{20, 40}, {30, 60}, {50, 100}});
}

}  // namespace
