#pragma once
// A destination over JACK that keeps the number each message it receives
// carries, and whose cycle runs late on demand, as a busy client's does: over
// an asynchronous server what the editor wrote in or near a late period may
// never reach it, and the server reports an xrun. It plays the instrument's
// side in one of three ways (Kind):
//
//   Reader      "Sink:in" only: the editor's input hears something else, or
//               nothing.
//   Bridge      "Sink:in" and "Sink:out" in one client, as a MIDI bridge is:
//               "Sink:out" sends nothing, but a client reading from it runs
//               each cycle only after it.
//   TwoClients  "Sink:in", and "Sink Out:out" on a client of its own that
//               never runs late, as an interface whose input and output are
//               clients of their own.
//
// Its client is named "Sink" unless it is given another name.
//
// Its process callbacks neither allocate nor lock.

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zidtest {

class NumberedSink {
 public:
  enum class Kind { Reader, Bridge, TwoClients };

  explicit NumberedSink(Kind kind = Kind::Reader, std::string name = "Sink") : kind_(kind), name_(std::move(name)) {
    jack_status_t status{};
    client_ = jack_client_open(name_.c_str(), JackNoStartServer, &status);
    if (client_ == nullptr) return;
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (kind == Kind::Bridge) out_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client_, &NumberedSink::process, this);
    if (port_ == nullptr || (kind == Kind::Bridge && out_ == nullptr) || jack_activate(client_) != 0) {
      jack_client_close(client_);
      client_ = nullptr;
      return;
    }
    if (kind != Kind::TwoClients) return;
    outClient_ = jack_client_open((name_ + " Out").c_str(), JackNoStartServer, &status);
    if (outClient_ == nullptr) return;
    out_ = jack_port_register(outClient_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(outClient_, &NumberedSink::silence, this);
    if (out_ == nullptr || jack_activate(outClient_) != 0) {
      jack_client_close(outClient_);
      outClient_ = nullptr;
    }
  }
  ~NumberedSink() {
    if (client_ != nullptr) jack_deactivate(client_);
    if (outClient_ != nullptr) jack_deactivate(outClient_);
    if (client_ != nullptr) jack_client_close(client_);
    if (outClient_ != nullptr) jack_client_close(outClient_);
  }
  NumberedSink(const NumberedSink&) = delete;
  NumberedSink& operator=(const NumberedSink&) = delete;

  bool ok() const { return client_ != nullptr && (kind_ != Kind::TwoClients || outClient_ != nullptr); }
  // The client of its input, as another program that connects ports uses it.
  jack_client_t* jack() const { return client_; }
  // Where the editor writes, and where it listens ("Sink:none" for a reader:
  // a port no one has).
  std::string inPort() const { return name_ + ":in"; }
  std::string outPort() const {
    return name_ + (kind_ == Kind::Bridge ? ":out" : kind_ == Kind::TwoClients ? " Out:out" : ":none");
  }
  static const char* KindText(Kind k) {
    return k == Kind::Bridge ? "a bridge" : k == Kind::TwoClients ? "two clients" : "a reader";
  }

  // Its next cycle runs ms late.
  void runLate(int ms) { lateMs_ = ms; }
  // From now on it sleeps ms at the start of every cycles-th of its cycles (0:
  // never), as a starved client's thread stalls.
  void stallEvery(int cycles, int ms) {
    stallMs_ = ms;
    everyCycles_ = cycles;
  }
  // Its stalls so far.
  uint64_t stalls() const { return stalls_.load(); }
  // The numbers below n received so far.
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
    auto* s = static_cast<NumberedSink*>(self);
    if (const int ms = s->lateMs_.exchange(0); ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (const int every = s->everyCycles_.load(); every > 0 && ++s->cycles_ % static_cast<uint64_t>(every) == 0) {
      ++s->stalls_;
      std::this_thread::sleep_for(std::chrono::milliseconds(s->stallMs_.load()));
    }
    if (s->kind_ == Kind::Bridge) jack_midi_clear_buffer(jack_port_get_buffer(s->out_, frames));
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
  // The output client of two: it sends nothing, and never runs late.
  static int silence(jack_nframes_t frames, void* self) {
    auto* s = static_cast<NumberedSink*>(self);
    jack_midi_clear_buffer(jack_port_get_buffer(s->out_, frames));
    return 0;
  }

  const Kind kind_;
  const std::string name_;
  jack_client_t* client_ = nullptr;
  jack_client_t* outClient_ = nullptr;
  jack_port_t* port_ = nullptr;
  jack_port_t* out_ = nullptr;
  std::atomic<int> lateMs_{0};
  std::atomic<int> stallMs_{0}, everyCycles_{0};
  uint64_t cycles_ = 0;  // its process thread's
  std::atomic<uint64_t> stalls_{0};
  std::array<uint32_t, kMost> numbers_{};
  std::atomic<size_t> count_{0};
};

}  // namespace zidtest
