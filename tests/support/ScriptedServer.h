#pragma once
// A MIDI server that drops periods, scripted for the model's tests of what the
// editor sends without answers or waits for: each message is written in a
// cycle of its own as soon as it is sent, and the server is heard up to its
// latest cycle except where a dropout is still untold. Chosen messages are
// lost on their way; the dropout that took one names its cycle (and spread
// cycles either side) and is told with it, a number of messages after it, or
// only at tellAll().

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "model/transfer/TransferPort.h"
#include "model/transfer/WireStamps.h"

namespace zidtest {

struct ScriptedServer : TransferPort {
  static constexpr int64_t kCycle = 1024;  // frames a cycle
  // Told only by tellAll().
  static constexpr uint64_t kHeld = ~uint64_t{0};

  WireStamps stamps;
  int64_t nextCycle = 0;
  bool failed = false;
  bool loseEverything = false;
  // Message number (from 1) -> messages sent after it before its dropout is
  // told (kHeld: only by tellAll()).
  std::map<uint64_t, uint64_t> lose;
  int64_t spread = 0;  // cycles before and after the lost one a dropout names too
  int64_t messages = 0;

  struct Untold {
    uint64_t tellAt;
    int64_t cycle;
  };
  std::vector<Untold> untold;

  // The paced queue in front of the server: messages of the editor that wait
  // there (0: each leaves as it is sent), and their wire time. A test that
  // sets them keeps them so, as an output that takes nothing; a transfer that
  // gives up on it drops them (dropped counts how often).
  mutable size_t waiting = 0;
  mutable int64_t waitingWireMs = 0;
  mutable int dropped = 0;

  bool LinkFailed() const override { return failed; }
  size_t Waiting() const override { return waiting; }
  int64_t WaitingWireMs() const override { return waitingWireMs; }
  void DropWaiting() const override {
    ++dropped;
    waiting = 0;
    waitingWireMs = 0;
  }
  uint64_t Handed() const override { return stamps.handed(); }
  WireStamps::Fate FateOf(uint64_t from, uint64_t to) const override { return stamps.FateOf(from, to); }
  bool Calm() const override { return stamps.Calm(); }

  // One message, lost also when loseIt: true when it arrived.
  bool message(bool loseIt = false) {
    const uint64_t n = stamps.Hand();
    const int64_t cycle = nextCycle;
    nextCycle += kCycle;
    stamps.Written(n, n, cycle);
    ++messages;
    bool arrived = true;
    if (loseEverything || loseIt || lose.count(n) > 0) {
      const uint64_t after = lose.count(n) > 0 ? lose[n] : 0;
      untold.push_back({after == kHeld ? kHeld : n + after, cycle});
      arrived = false;
    }
    tell(n);
    return arrived;
  }
  // Tells every dropout due once message n has been sent.
  void tell(uint64_t n) {
    for (auto it = untold.begin(); it != untold.end();) {
      if (it->tellAt <= n) {
        stamps.Dropout(it->cycle - spread * kCycle, it->cycle + spread * kCycle);
        it = untold.erase(it);
      } else {
        ++it;
      }
    }
    int64_t heard = nextCycle;
    for (const Untold& u : untold) heard = std::min(heard, u.cycle);
    stamps.HeardUntil(heard);
  }
  void tellAll() { tell(kHeld); }
  // The server runs a cycle in which nothing is written.
  void idleCycle() {
    nextCycle += kCycle;
    tell(stamps.handed());
  }
  // A dropout in a cycle in which nothing was written, told at once.
  void emptyCycleDropout() {
    stamps.Dropout(nextCycle, nextCycle);
    nextCycle += kCycle;
    tell(stamps.handed());
  }
};

// An output that tells nothing of the server's cycles (the ALSA sequencer):
// everything that left arrived.
struct UntoldPort : TransferPort {
  bool LinkFailed() const override { return false; }
  size_t Waiting() const override { return 0; }
  uint64_t Handed() const override { return 0; }
  WireStamps::Fate FateOf(uint64_t, uint64_t) const override { return WireStamps::Fate::Arrived; }
  bool Calm() const override { return true; }
};

}  // namespace zidtest
