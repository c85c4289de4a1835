#pragma once
// A transfer's wait for what it handed to the output to leave the paced queue
// (see TransferPort::Waiting). The queue drains at about a cable's pace, and a
// controller keyboard's playing shares the cable with the editor's messages
// byte for byte; so what waited when the wait began leaves within twice its
// wire time, and kGraceMs more covers what the last large message still owes
// the pace, the keyboard's backlog and a busy event loop. A queue that holds it
// longer is an output that takes nothing: the transfer gives up on it (Stuck),
// and what still waits of the editor's in the queue is dropped, so that none of
// it goes on leaving after the transfer said it stopped.
//
// Time is the model's clock, in milliseconds, passed in by the caller.

#include <cstdint>

#include "model/transfer/TransferPort.h"

class QueueWait {
 public:
  static constexpr int64_t kGraceMs = 5000;

  enum class State {
    Left,     // nothing waits in the queue
    Leaving,  // something waits, within the bound
    Stuck,    // the bound passed: what waited has been dropped
  };

  // Where what was handed is now. A wait begins at the first call that finds
  // something waiting (its bound taken from what waits then) and ends at one
  // that finds nothing.
  State Check(int64_t nowMs, const TransferPort& port);

  // The bound of the wait under way, from its beginning; 0 when none is.
  int64_t boundMs() const { return waiting_ ? boundMs_ : 0; }

 private:
  bool waiting_ = false;
  int64_t sinceMs_ = 0;
  int64_t boundMs_ = 0;
};
