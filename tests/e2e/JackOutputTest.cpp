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

namespace {

// A client whose cycle runs late on demand, as a busy client's does: the
// server cannot finish the period in time and reports an xrun. It is also a
// destination that keeps the number each message it receives carries: over an
// asynchronous server what the editor wrote in or near a late period may
// never reach it.
class LateClient {
 public:
  LateClient() {
    jack_status_t status{};
    client_ = jack_client_open("Sink", JackNoStartServer, &status);
    if (client_ == nullptr) return;
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client_, &LateClient::process, this);
    if (port_ == nullptr || jack_activate(client_) != 0) {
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
  std::atomic<int> lateMs_{0};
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
  EXPECT_GT(vouched, next / 3);
}

}  // namespace
