// The JACK output as it really is, over a JACK server in dummy mode: the
// server's xruns (periods it dropped, in which what the editor was writing
// may have been lost) are heard by the editor's MIDI connection.

#include <gtest/gtest.h>

#include <jack/jack.h>
#include <jack/midiport.h>

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <chrono>
#include <thread>

#include "model/transfer/WireStamps.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/Stalls.h"

namespace {

// A client whose cycle runs late on demand, as a busy client's does: the
// server cannot finish the period in time and reports an xrun. It is also a
// destination that keeps the number each message it receives carries: over an
// asynchronous server what the editor wrote in or near a late period may
// never reach it. With an output (withOutput) it is both ends of the
// instrument's side in one client, as a MIDI bridge is: "Sink:out" sends
// nothing, but a client reading from it runs each cycle only after it.
class LateClient {
 public:
  explicit LateClient(bool withOutput = false) {
    jack_status_t status{};
    client_ = jack_client_open("Sink", JackNoStartServer, &status);
    if (client_ == nullptr) return;
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (withOutput) out_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client_, &LateClient::process, this);
    if (port_ == nullptr || (withOutput && out_ == nullptr) || jack_activate(client_) != 0) {
      jack_client_close(client_);
      client_ = nullptr;
    }
  }
  ~LateClient() {
    if (client_ == nullptr) return;
    jack_deactivate(client_);
    jack_client_close(client_);
  }
  bool ok() const { return client_ != nullptr; }
  void runLate(int ms) { lateMs_ = ms; }
  // From now on it sleeps ms at the start of every cycles-th of its cycles (0:
  // never), as a starved client's thread stalls.
  void stallEvery(int cycles, int ms) {
    stallMs_ = ms;
    everyCycles_ = cycles;
  }
  // Its stalls so far.
  uint64_t stalls() const { return stalls_.load(); }
  // The numbers received so far, each once.
  std::vector<bool> received(size_t n) const {
    std::vector<bool> got(n, false);
    const size_t count = std::min<size_t>(count_.load(std::memory_order_acquire), kMost);
    for (size_t i = 0; i < count; ++i)
      if (numbers_[i] < n) got[numbers_[i]] = true;
    return got;
  }

  // Message k: F0 7D, k in three groups of seven bits, F7.
  static std::string Numbered(uint32_t k) {
    return std::string{'\xF0', '\x7D', static_cast<char>((k >> 14) & 0x7F), static_cast<char>((k >> 7) & 0x7F),
                       static_cast<char>(k & 0x7F), '\xF7'};
  }

 private:
  static constexpr size_t kMost = 1 << 16;
  static int process(jack_nframes_t frames, void* self) {
    auto* s = static_cast<LateClient*>(self);
    if (const int ms = s->lateMs_.exchange(0); ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (const int every = s->everyCycles_.load(); every > 0 && ++s->cycles_ % static_cast<uint64_t>(every) == 0) {
      ++s->stalls_;
      std::this_thread::sleep_for(std::chrono::milliseconds(s->stallMs_.load()));
    }
    if (s->out_ != nullptr) jack_midi_clear_buffer(jack_port_get_buffer(s->out_, frames));
    void* buffer = jack_port_get_buffer(s->port_, frames);
    const uint32_t events = jack_midi_get_event_count(buffer);
    for (uint32_t i = 0; i < events; ++i) {
      jack_midi_event_t e;
      if (jack_midi_event_get(&e, buffer, i) != 0 || e.size != 6 || e.buffer[1] != 0x7D) continue;
      const size_t at = s->count_.load(std::memory_order_relaxed);
      if (at >= kMost) continue;
      s->numbers_[at] = (uint32_t{e.buffer[2]} << 14) | (uint32_t{e.buffer[3]} << 7) | e.buffer[4];
      s->count_.store(at + 1, std::memory_order_release);
    }
    return 0;
  }
  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  jack_port_t* out_ = nullptr;
  std::atomic<int> lateMs_{0};
  std::atomic<int> stallMs_{0}, everyCycles_{0};
  uint64_t cycles_ = 0;  // its process thread's
  std::atomic<uint64_t> stalls_{0};
  std::array<uint32_t, kMost> numbers_{};
  std::atomic<size_t> count_{0};
};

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
  LateClient late;
  ASSERT_TRUE(late.ok());
  zidtest::XrunCounter xruns;
  ASSERT_TRUE(xruns.ok());
  ASSERT_TRUE(zidtest::openEditorPorts("Sink:none", "Sink:in"));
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
        if (Midi_OSX_Module::Output()->pending() < 4) Midi_OSX_Module::Output()->Send(LateClient::Numbered(next++));
        WireStamps* w = Midi_OSX_Module::Wire();
        if (xruns.count() > before && w->FateOf(base, w->handed()) == WireStamps::Fate::MayBeLost) return true;
        late.runLate(64);
        return false;
      },
      [] {}, 30000))
      << xruns.said() << ", " << next << " messages sent";
}

}  // namespace

namespace {

// The editor's account of what it wrote (WireStamps) holds in doubt every
// message the server really lost, wherever in its cycles the dropout fell and
// however late it was told, and vouches for most of the others: a stream of
// numbered messages, the destination's cycle late now and then.
// The only guard of a dropout's reach: it holds only where messages were
// really lost, so the stream goes on, round after round, until some were (or
// it fails saying none were).
TEST_F(JackOutputAsynchronous, EveryMessageTheServerLostIsInDoubt) {
  auto sink = std::make_unique<LateClient>();
  ASSERT_TRUE(sink->ok());
  zidtest::XrunCounter xruns;
  ASSERT_TRUE(xruns.ok());
  ASSERT_TRUE(zidtest::openEditorPorts("Sink:none", "Sink:in"));
  ASSERT_TRUE(zidtest::pumpUntil([] { return !Midi_OSX_Module::OutputPort().empty(); }, 30000));
  WireStamps* wire = Midi_OSX_Module::Wire();
  ASSERT_NE(wire, nullptr);
  const uint64_t base = wire->handed();
  constexpr uint32_t kRound = 3000;  // 18,000 bytes: about 6 s at the cable's pace
  constexpr int kMostRounds = 12;    // a run in which nothing is lost for a minute or more is no guard
  uint32_t next = 0;
  size_t lost = 0, doubted = 0, vouched = 0;
  int rounds = 0;
  uint64_t lateRuns = 0;
  QElapsedTimer since;
  since.start();
  while (lost == 0 && rounds < kMostRounds) {
    ++rounds;
    const uint32_t end = next + kRound;
    // Sends on as the queue drains; every 700 ms the destination runs late.
    ASSERT_TRUE(zidtest::pumpUntil(
        [&] {
          while (next < end && Midi_OSX_Module::Output()->pending() < 64)
            Midi_OSX_Module::Output()->Send(LateClient::Numbered(next++));
          if (since.elapsed() > 700) {
            sink->runLate(25 + static_cast<int>(next % 3) * 20);
            ++lateRuns;
            since.restart();
          }
          return next == end && Midi_OSX_Module::OutputDrained();
        },
        120000));
    // Everything heard: no message's fate is still waiting (the fate of the
    // whole round is MayBeLost as soon as one message may be, while later
    // ones, on a busy machine, may still wait to be heard).
    ASSERT_TRUE(zidtest::pumpUntil(
        [&] {
          const WireStamps* w = Midi_OSX_Module::Wire();
          for (uint64_t n = base + end - kRound + 1; n <= base + end; ++n)
            if (w->FateOf(n) == WireStamps::Fate::Waiting) return false;
          return true;
        },
        60000))
        << "the server's account never heard past every message";
    wire = Midi_OSX_Module::Wire();
    ASSERT_EQ(wire->handed(), base + end);
    const std::vector<bool> got = sink->received(end);
    for (uint32_t k = end - kRound; k < end; ++k) {
      const WireStamps::Fate f = wire->FateOf(base + k + 1);
      if (f == WireStamps::Fate::MayBeLost) ++doubted;
      if (f == WireStamps::Fate::Arrived) ++vouched;
      if (got[k]) continue;
      ++lost;
      EXPECT_EQ(f, WireStamps::Fate::MayBeLost) << "message " << k << " was lost but not held in doubt";
    }
  }
  std::printf("[ dropouts ] %s; %zu of %u messages lost in %d rounds, %zu held in doubt, %zu vouched for\n",
              xruns.said().c_str(), lost, next, rounds, doubted, vouched);
  EXPECT_GT(lost, 0u) << "no message was lost in " << rounds << " rounds of " << kRound << " (" << xruns.said()
                      << "): nothing guarded the reach of a dropout";
  // Where a starved machine made the server drop out far more often than the
  // destination ran late, every dropout's reach holds its share in doubt.
  if (xruns.count() <= 2 * lateRuns + 2) {
    EXPECT_GT(vouched, next / 3);
  } else {
    std::printf("[ dropouts ] the part vouched for not judged: %s against %llu late runs\n", xruns.said().c_str(),
                static_cast<unsigned long long>(lateRuns));
  }
}

}  // namespace

namespace {

// The instrument's client stalls as a starved client's thread does (it
// sleeps tens of milliseconds every few dozen of its cycles) over an
// asynchronous server of period 256 (5.3 ms): the server drops what the
// editor writes to it meanwhile, and tells so only once, as each stall
// begins. Every message so lost must be held in doubt.
class JackOutputStalls : public zidtest::JackTest {
 protected:
  static constexpr int kMostRounds = 4;
  int period() const override { return 256; }
  bool synchronous() const override { return false; }

  struct Counts {
    size_t sent = 0, lost = 0, doubted = 0, vouched = 0;
    uint64_t stalls = 0, xruns = 0;
  };

  // A round of count numbered messages through the editor's output at the
  // cable's pace while sink stalls as s says; then, the stalls over, until the
  // server's account has told every message's fate. Fails where a message
  // was lost but vouched for.
  Counts round(LateClient& sink, const zidtest::XrunCounter& xruns, uint32_t& next, uint64_t base, zidtest::Stall s,
               uint32_t count) {
    Counts c;
    const uint32_t first = next, end = next + count;
    const uint64_t stallsBefore = sink.stalls(), xrunsBefore = xruns.count();
    sink.stallEvery(s.everyCycles, s.ms);
    EXPECT_TRUE(zidtest::pumpUntil(
        [&] {
          while (next < end && Midi_OSX_Module::Output()->pending() < 64)
            Midi_OSX_Module::Output()->Send(LateClient::Numbered(next++));
          return next == end && Midi_OSX_Module::OutputDrained();
        },
        120000));
    sink.stallEvery(0, 0);
    c.stalls = sink.stalls() - stallsBefore;
    c.xruns = xruns.count() - xrunsBefore;
    EXPECT_TRUE(zidtest::pumpUntil(
        [&] {
          const WireStamps* w = Midi_OSX_Module::Wire();
          for (uint64_t n = base + first + 1; n <= base + end; ++n)
            if (w->FateOf(n) == WireStamps::Fate::Waiting) return false;
          return true;
        },
        60000))
        << "the server's account never heard past every message";
    const WireStamps* w = Midi_OSX_Module::Wire();
    const std::vector<bool> got = sink.received(end);
    for (uint32_t k = first; k < end; ++k) {
      ++c.sent;
      const WireStamps::Fate f = w->FateOf(base + k + 1);
      if (f == WireStamps::Fate::MayBeLost) ++c.doubted;
      if (f == WireStamps::Fate::Arrived) ++c.vouched;
      if (got[k]) continue;
      ++c.lost;
      EXPECT_EQ(f, WireStamps::Fate::MayBeLost) << "message " << k << " was lost but not held in doubt";
    }
    std::printf("[ stalls ] %s: %llu stalls, %llu xruns, %zu of %zu messages lost, %zu held in doubt, %zu vouched for\n",
                s.text().c_str(), static_cast<unsigned long long>(c.stalls), static_cast<unsigned long long>(c.xruns),
                c.lost, c.sent, c.doubted, c.vouched);
    return c;
  }

  // Opens the editor's ports on the sink and runs a round of each stall.
  void roundsOver(bool bridge, const std::vector<zidtest::Stall>& stalls, size_t leastVouchedPart) {
    LateClient sink(bridge);
    ASSERT_TRUE(sink.ok());
    ASSERT_TRUE(zidtest::openEditorPorts(bridge ? "Sink:out" : "Sink:none", "Sink:in"));
    ASSERT_TRUE(zidtest::pumpUntil([] { return !Midi_OSX_Module::OutputPort().empty(); }, 30000));
    if (bridge) {
      ASSERT_TRUE(zidtest::pumpUntil([] { return !Midi_OSX_Module::InputPort().empty(); }, 30000));
    }
    zidtest::XrunCounter xruns;
    const uint64_t base = Midi_OSX_Module::Wire()->handed();
    uint32_t next = 0;
    for (const zidtest::Stall& s : zidtest::StallsToRun(stalls)) {
      SCOPED_TRACE(s.text());
      // Rounds until a stall cost messages (a few at most): only then is there
      // anything to guard.
      Counts c;
      uint64_t stallsSeen = 0;
      for (int r = 0; r < kMostRounds && c.lost == 0; ++r) {
        c = round(sink, xruns, next, base, s, 1500);
        stallsSeen += c.stalls;
      }
      // A machine starved so that the instrument's client hardly ran cycles
      // enough to stall has nothing to show.
      if (stallsSeen >= kMostRounds) {
        EXPECT_GT(c.lost, 0u) << "no message was lost in " << stallsSeen << " stalls: nothing was guarded";
      } else if (c.lost == 0) {
        std::printf("[ stalls ] %s: nothing lost in %llu stalls, nothing guarded: the client hardly ran\n",
                    s.text().c_str(), static_cast<unsigned long long>(stallsSeen));
      }
      // Where the client hardly ran (a starved machine: its cycles, and what
      // the editor's input heard of them, came seldom and late), nearly
      // everything is in doubt: there is nothing to judge.
      if (leastVouchedPart > 0 && c.stalls >= 4) {
        EXPECT_GT(c.vouched, c.sent / leastVouchedPart) << "the account held far more in doubt than was lost";
      }
    }
  }
};

// The instrument's side is one client (a MIDI bridge) that the editor's input
// reads from: the account hears that client's own cycles, so it holds in
// doubt no more than the stalls really took, and vouches for the rest.
TEST_F(JackOutputStalls, EveryMessageAStalledBridgeLostIsInDoubtAndMostOfTheRestIsVouchedFor) {
  roundsOver(true, {{20, 40}, {30, 60}, {50, 100}}, 5);
}

// A client that only reads (the editor's input hears another, or nothing):
// the server's notices alone tell of its stalls, each reaching as far as a
// stall of the instrument's client is taken to last.
TEST_F(JackOutputStalls, EveryMessageAStalledClientOnlyNoticesToldOfIsInDoubt) {
  roundsOver(false, {{20, 40}, {30, 60}}, 0);
}

}  // namespace
