// The editor's account of what the JACK server delivered holds when the
// instrument's side changes under it: the account hears the instrument's
// client itself only while the editor's input reads from the very client its
// output writes to, and goes by the server's notices as soon as it does not,
// however the connection changed (here by another program, which the editor
// is not told of).

#include <gtest/gtest.h>
#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/transfer/WireStamps.h"
#include "port/Midi_OSX_Module.h"
#include "port/MidiOutputQueue.h"
#include "support/JackInstrument.h"

namespace {

// A JACK client of its own: the instrument's MIDI bridge ("Bridge": in and
// out, which stalls on demand and keeps the numbers it receives), or a
// source on its own ("Other": out only).
class Client {
 public:
  Client(const char* name, bool withIn) {
    jack_status_t status{};
    client_ = jack_client_open(name, JackNoStartServer, &status);
    if (client_ == nullptr) return;
    if (withIn) in_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    out_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client_, &Client::process, this);
    if ((withIn && in_ == nullptr) || out_ == nullptr || jack_activate(client_) != 0) {
      jack_client_close(client_);
      client_ = nullptr;
    }
  }
  ~Client() {
    if (client_ == nullptr) return;
    jack_deactivate(client_);
    jack_client_close(client_);
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  bool ok() const { return client_ != nullptr; }
  jack_client_t* jack() const { return client_; }

  // From now on it sleeps ms at the start of every cycles-th of its cycles (0: never).
  void stallEvery(int cycles, int ms) {
    stallMs_ = ms;
    everyCycles_ = cycles;
  }
  uint64_t stalls() const { return stalls_.load(); }
  std::vector<bool> received(size_t n) const {
    std::vector<bool> got(n, false);
    const size_t count = std::min<size_t>(count_.load(std::memory_order_acquire), kMost);
    for (size_t i = 0; i < count; ++i)
      if (numbers_[i] < n) got[numbers_[i]] = true;
    return got;
  }
  static std::string Numbered(uint32_t k) {
    return std::string{'\xF0', '\x7D', static_cast<char>((k >> 14) & 0x7F), static_cast<char>((k >> 7) & 0x7F),
                       static_cast<char>(k & 0x7F), '\xF7'};
  }

 private:
  static constexpr size_t kMost = 1 << 16;
  // On JACK's process thread: no allocation, no lock.
  static int process(jack_nframes_t frames, void* self) {
    auto* c = static_cast<Client*>(self);
    if (const int every = c->everyCycles_.load(); every > 0 && ++c->cycles_ % static_cast<uint64_t>(every) == 0) {
      ++c->stalls_;
      std::this_thread::sleep_for(std::chrono::milliseconds(c->stallMs_.load()));
    }
    jack_midi_clear_buffer(jack_port_get_buffer(c->out_, frames));
    if (c->in_ == nullptr) return 0;
    void* buffer = jack_port_get_buffer(c->in_, frames);
    const uint32_t events = jack_midi_get_event_count(buffer);
    for (uint32_t i = 0; i < events; ++i) {
      jack_midi_event_t e;
      if (jack_midi_event_get(&e, buffer, i) != 0 || e.size != 6 || e.buffer[1] != 0x7D) continue;
      const size_t at = c->count_.load(std::memory_order_relaxed);
      if (at >= kMost) continue;
      c->numbers_[at] = (uint32_t{e.buffer[2]} << 14) | (uint32_t{e.buffer[3]} << 7) | e.buffer[4];
      c->count_.store(at + 1, std::memory_order_release);
    }
    return 0;
  }
  jack_client_t* client_ = nullptr;
  jack_port_t* in_ = nullptr;
  jack_port_t* out_ = nullptr;
  std::atomic<int> stallMs_{0}, everyCycles_{0};
  uint64_t cycles_ = 0;
  std::atomic<uint64_t> stalls_{0};
  std::array<uint32_t, kMost> numbers_{};
  std::atomic<size_t> count_{0};
};

// An asynchronous server (its dropouts lose data) of period 256.
class JackAccount : public zidtest::JackTest {
 protected:
  int period() const override { return 256; }
  bool synchronous() const override { return false; }
};

constexpr const char* kEditorIn = "Zidedav Editor In:inport";

// The editor hears the bridge itself (its input reads from the client its
// output writes to); then another program moves the editor's input to
// another client, and the editor is not told. The bridge stalls and loses
// what is written to it; the editor's input, now after another client, misses
// no cycle: every message lost must still be held in doubt, by the notices.
TEST_F(JackAccount, AnInputMovedByAnotherProgramNoLongerVouchesForTheBridge) {
  auto bridge = std::make_unique<Client>("Bridge", true);
  auto other = std::make_unique<Client>("Other", false);
  ASSERT_TRUE(bridge->ok() && other->ok());
  ASSERT_TRUE(zidtest::openEditorPorts("Bridge:out", "Bridge:in"));
  ASSERT_TRUE(zidtest::pumpUntil(
      [] { return !Midi_OSX_Module::OutputPort().empty() && !Midi_OSX_Module::InputPort().empty(); }, 30000));
  WireStamps* wire = Midi_OSX_Module::Wire();
  ASSERT_NE(wire, nullptr);
  const uint64_t base = wire->handed();
  uint32_t next = 0;
  // Heard through the bridge: a first message is vouched for.
  Midi_OSX_Module::Output()->Send(Client::Numbered(next++));
  ASSERT_TRUE(zidtest::pumpUntil(
      [&] { return Midi_OSX_Module::Wire()->FateOf(base, base + next) != WireStamps::Fate::Waiting; }, 60000));

  // Another program moves the editor's input from the bridge to Other.
  ASSERT_EQ(jack_disconnect(other->jack(), "Bridge:out", kEditorIn), 0);
  ASSERT_EQ(jack_connect(other->jack(), "Other:out", kEditorIn), 0);
  const jack_port_t* in = jack_port_by_name(other->jack(), kEditorIn);
  ASSERT_NE(in, nullptr);
  ASSERT_TRUE(zidtest::pumpUntil(
      [&] {
        return jack_port_connected_to(in, "Other:out") != 0 && jack_port_connected_to(in, "Bridge:out") == 0;
      },
      30000));

  // Rounds of numbered messages while the bridge stalls, until some were lost.
  size_t lost = 0, sent = 0;
  for (int round = 0; round < 4 && lost == 0; ++round) {
    const uint32_t first = next, end = next + 1500;
    bridge->stallEvery(20, 40);
    ASSERT_TRUE(zidtest::pumpUntil(
        [&] {
          while (next < end && Midi_OSX_Module::Output()->pending() < 64)
            Midi_OSX_Module::Output()->Send(Client::Numbered(next++));
          return next == end && Midi_OSX_Module::OutputDrained();
        },
        120000));
    bridge->stallEvery(0, 0);
    ASSERT_TRUE(zidtest::pumpUntil(
        [&] {
          const WireStamps* w = Midi_OSX_Module::Wire();
          for (uint64_t n = base + first + 1; n <= base + end; ++n)
            if (w->FateOf(n) == WireStamps::Fate::Waiting) return false;
          return true;
        },
        180000))
        << "the server's account never heard past every message";
    const WireStamps* w = Midi_OSX_Module::Wire();
    const std::vector<bool> got = bridge->received(end);
    for (uint32_t k = first; k < end; ++k) {
      ++sent;
      if (got[k]) continue;
      ++lost;
      EXPECT_EQ(w->FateOf(base + k + 1), WireStamps::Fate::MayBeLost) << "message " << k << " was lost but vouched for";
    }
  }
  // How many were lost is the machine's: a run that lost none guarded nothing, and says so.
  std::printf("[ account ] %zu of %zu messages lost in %llu stalls of the bridge%s\n", lost, sent,
              static_cast<unsigned long long>(bridge->stalls()), lost == 0 ? ": nothing was guarded" : "");
}

}  // namespace
