#pragma once
// Where an update's slices are, from the moment they are handed to the
// output: on their way, all arrived, or left over a link that failed or in
// cycles a dropout of the MIDI server can have touched. An update cannot be
// sent again in part, so a slice in doubt means the whole update has to be
// sent again. The one check of every window that sends an update.
//
// The slices leave the paced queue at about a cable's pace (an update file of
// 100 KB takes half a minute): they are waited for within the bound of
// QueueWait, twice the wire time of what waits, counted from the first Check
// (made right after the slices were handed). An output that holds them longer
// fails the update (Stuck), and what still waits of it is dropped. Once every
// slice has left, the server's account of them is awaited (see WireStamps) for
// at most kHeardWaitMs; what is still untold then counts as lost. So the
// window that keeps itself open while the slices leave (MustStay) closes
// within those bounds whatever the output does. Time is the model's clock, in
// milliseconds, passed in by the caller.

#include <cstdint>

#include "model/transfer/QueueWait.h"
#include "model/transfer/TransferPort.h"

class UpdateSend {
 public:
  static constexpr int64_t kHeardWaitMs = 5000;

  enum class State { Leaving, Sent, Failed, DroppedOut, Stuck };

  // Called just before the update's slices are handed to the output.
  void Begin(const TransferPort& port);
  // Where the slices are now.
  State Check(int64_t nowMs, const TransferPort& port);

 private:
  uint64_t from_ = 0;
  int64_t leftMs_ = -1;  // when the last slice was first seen to have left
  QueueWait queue_;
  bool stuck_ = false;  // the queue held the slices past their bound
};
