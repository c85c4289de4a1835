#pragma once
// The GUI thread's side of the JACK output's account (JackMidiOutput::wire()):
// what the output's process thread reported of its cycles, and what the
// listening input's saw of the instrument's client, placed into WireStamps.
// No JACK here: the port layer reads its rings and hands over plain records,
// so every rule of where a finding reaches is tested without a server.

#include <climits>
#include <cstdint>
#include <vector>

#include "model/transfer/WireStamps.h"

class JackWireAccount {
 public:
  // What the output's process thread reports of one cycle. Frames are its
  // JackFrameClock's.
  struct OutputCycle {
    int64_t frame = 0;      // the cycle's first frame
    int64_t prevFrame = 0;  // the first frame of this client's cycle before
    uint32_t frames = 0;    // its length
    uint64_t first = 0;     // messages written in it, whole or in part: first to last
    uint64_t last = 0;      // (none when last < first)
    bool dropoutSeen = false;  // the server's count of xruns rose since the cycle before
    bool gap = false;          // frames were skipped since the cycle before
    bool late = false;         // the cycle ran so long that what it wrote may be lost (RanLate)
  };
  // What the listening input's process thread saw of its own cycles since the
  // last reading, its frames already on the output's line (JackFrameClock::Onto).
  struct Gap {
    int64_t prevFrame = 0, frame = 0;
  };
  struct ListenerCycles {
    int64_t lastFrame = 0;
    uint32_t lastFrames = 0;  // 0: it has run no cycle yet
    std::vector<Gap> gaps;
    bool gapsLost = false;
  };

  // rate: the server's frames a second; stallMs: how long a stalled client
  // of the server may go on losing after a notice before the server tells
  // again (JackServerSettings::stallMs; WireStamps::StallReachMs).
  JackWireAccount(int64_t rate = 48000, int64_t stallMs = WireStamps::kUnknownTimeoutMs)
      : rate_(rate), stallMs_(stallMs) {}
  void SetServer(int64_t rate, int64_t stallMs) {
    rate_ = rate;
    stallMs_ = stallMs;
  }

  // One reading: the cycles reported since the last reading, oldest first;
  // the output's last cycle run (lastFrames 0: none yet), read before them;
  // recordsLost: some reports were lost on the way. listener: where the input
  // read from the very client the output writes to for the whole time since
  // the last reading (the same choice then, before and after this one), what
  // it saw of its cycles; else nullptr, and the reading goes by the notices.
  void Read(const std::vector<OutputCycle>& cycles, int64_t lastFrame, uint32_t lastFrames, bool recordsLost,
            const ListenerCycles* listener);

  // Whether the listener held for the whole time since the last reading:
  // the same one (never nullptr) was chosen at the end of the last reading,
  // before this one and after it, and the editor changed no port meanwhile.
  // Call once a reading, with the choice before and after its records were taken.
  bool Held(const void* before, const void* after) {
    const bool held = hadReading_ && before != nullptr && before == chosen_ && after == before;
    chosen_ = after;
    hadReading_ = true;
    return held;
  }
  // The editor is about to change the ports the choice looks at (after a
  // last reading under the old choice): the next reading goes by the notices.
  void ChoiceChanging() { hadReading_ = false; }

  // Whether a cycle of the output that ran ranUs from its start, of a period
  // periodUs long, may have lost what it wrote. An asynchronous server goes
  // on without a client once its period has run out: the client reading
  // from it may have read before it wrote. A synchronous one waits for its
  // clients up to its time-out, and what a late cycle wrote is read in that
  // very cycle: only one that ran past the time-out may have lost it.
  static bool RanLate(int64_t ranUs, int64_t periodUs, bool synchronous, int64_t timeoutMs) {
    return ranUs >= (synchronous ? timeoutMs * 1000 : periodUs);
  }

  WireStamps& wire() { return wire_; }
  const WireStamps& wire() const { return wire_; }

 private:
  WireStamps::Margins noticeMargins(int64_t period) const;

  WireStamps wire_;
  int64_t rate_;
  int64_t stallMs_;
  // The last cycle read by the notices: up to it (and a notice's reach back
  // from the cycles after), the notices and the output's own cycles decide,
  // whoever is heard later.
  int64_t noticesUntil_ = INT64_MIN;
  // The doubt the notices read by the notices cast after them, from..until,
  // told to the account up to toldUntil_ (the last cycle reported so far).
  int64_t pendingFrom_ = INT64_MIN, pendingUntil_ = INT64_MIN;
  int64_t toldUntil_ = INT64_MIN;
  const void* chosen_ = nullptr;
  bool hadReading_ = false;
};
