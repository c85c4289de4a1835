#pragma once
// A JACK client that stalls its server as a busy desktop does: while armed, its
// process callback sleeps stallMs a few times a second, so that the cycle runs
// past its period and the server (in dummy mode, without real-time scheduling)
// drops a period. It has no ports; being in the graph is enough.

#include <jack/jack.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace zidtest {

class JackStaller {
 public:
  // perSecond: stalls a second while armed; stallMs: the length of each.
  JackStaller(int perSecond, int stallMs) : intervalUs_(1000000 / (perSecond > 0 ? perSecond : 1)), stallMs_(stallMs) {
    jack_status_t status{};
    client_ = jack_client_open("Staller", JackNoStartServer, &status);
    if (client_ == nullptr) return;
    jack_set_process_callback(client_, &JackStaller::process, this);
    if (jack_activate(client_) != 0) {
      jack_client_close(client_);
      client_ = nullptr;
    }
  }
  ~JackStaller() {
    if (client_ == nullptr) return;
    jack_deactivate(client_);
    jack_client_close(client_);
  }
  JackStaller(const JackStaller&) = delete;
  JackStaller& operator=(const JackStaller&) = delete;

  bool ok() const { return client_ != nullptr; }

  // The first stall comes one interval after arm().
  void arm() {
    nextUs_.store(nowUs() + intervalUs_);
    armed_.store(true);
  }
  void disarm() { armed_.store(false); }

  // Stalls so far.
  uint64_t stalls() const { return stalls_.load(); }
  // When each stall began (the steady clock's nanoseconds), the first
  // kKeptTimes of them.
  std::vector<int64_t> stallTimesNs() const {
    const size_t n = std::min<uint64_t>(stalls_.load(), kKeptTimes);
    std::vector<int64_t> out(n);
    for (size_t i = 0; i < n; ++i) out[i] = times_[i].load();
    return out;
  }

 private:
  static constexpr size_t kKeptTimes = 4096;

  static int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  static int64_t nowUs() { return nowNs() / 1000; }

  // On JACK's process thread: nothing here allocates or locks.
  static int process(jack_nframes_t, void* self) {
    auto* s = static_cast<JackStaller*>(self);
    if (!s->armed_.load()) return 0;
    const int64_t now = nowUs();
    int64_t next = s->nextUs_.load();
    if (now < next) return 0;
    // The next stall an interval after this one was due, or after now when
    // the server fell further behind than that.
    next += s->intervalUs_;
    if (next <= now) next = now + s->intervalUs_;
    s->nextUs_.store(next);
    const uint64_t i = s->stalls_.load();
    if (i < kKeptTimes) s->times_[i].store(nowNs());
    s->stalls_.store(i + 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(s->stallMs_));
    return 0;
  }

  jack_client_t* client_ = nullptr;
  const int64_t intervalUs_;
  const int stallMs_;
  std::atomic<bool> armed_{false};
  std::atomic<int64_t> nextUs_{0};
  std::atomic<uint64_t> stalls_{0};
  std::array<std::atomic<int64_t>, kKeptTimes> times_{};
};

}  // namespace zidtest
