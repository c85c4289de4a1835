#pragma once
// The JACK server's frame time counted without wrapping. The server's own
// count (jack_last_frame_time) is 32 bits wide and wraps every 2^32 frames
// (24.9 hours at 48 kHz, 6.2 at 192 kHz); a client's process thread notes
// every cycle it runs, so from one cycle to the next the count moves by about
// a period, and placing each cycle by that small step keeps a 64-bit count
// right however long nobody reads it. No allocation, no lock: a process
// thread's own.

#include <cstdint>

class JackFrameClock {
 public:
  // The frame, counted without wrapping, of a cycle that starts at the
  // server's frame time frame. The first cycle starts the count at frame
  // itself. A cycle placed before the one before (the server's count never
  // goes back; a test's may) is placed there, and the count goes on from the
  // later of the two.
  int64_t Place(uint32_t frame) {
    if (!started_) {
      started_ = true;
      raw_ = frame;
      count_ = frame;
      return count_;
    }
    const int32_t moved = static_cast<int32_t>(frame - raw_);
    if (moved < 0) return count_ + moved;
    raw_ = frame;
    count_ += moved;
    return count_;
  }
  bool started() const { return started_; }

  // Two clients' clocks count the same server frames, each from its own first
  // cycle, so their counts differ by a whole number of 2^32 (they may have
  // begun on either side of a wrap). A frame theirs of the other clock, on
  // this one's line, given a frame of each taken about the same time
  // (theirNow, myNow: each client's last cycle, read together; they may lie
  // up to 2^31 frames apart).
  static int64_t Onto(int64_t theirs, int64_t theirNow, int64_t myNow) {
    constexpr int64_t kWrap = int64_t{1} << 32;
    const int64_t apart = myNow - theirNow;
    // The whole number of wraps nearest to apart (the floor of a half-shifted
    // quotient; the shift rounds toward minus infinity).
    const int64_t wraps = (apart + kWrap / 2) >> 32;
    return theirs + wraps * kWrap;
  }

 private:
  bool started_ = false;
  uint32_t raw_ = 0;
  int64_t count_ = 0;
};
