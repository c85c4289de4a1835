/*
 * Follows an update's slices first through the paced queue and then through the server's account,
 * and keeps reporting Stuck once the queue has held them too long.
 */
#include "model/transfer/UpdateSend.h"

void UpdateSend::Begin(const TransferPort& port) {
  // Messages numbered after from_ are the update's, plus whatever was handed since.
  from_ = port.Handed();
  leftMs_ = -1;
  queue_ = QueueWait();
  stuck_ = false;
}

UpdateSend::State UpdateSend::Check(int64_t nowMs, const TransferPort& port) {
  if (port.LinkFailed()) return State::Failed;
  if (stuck_) return State::Stuck;
  switch (queue_.Check(nowMs, port)) {
    case QueueWait::State::Leaving:
      // Reset so the wait for the server's word starts only once the queue has drained.
      leftMs_ = -1;
      return State::Leaving;
    case QueueWait::State::Stuck:
      stuck_ = true;
      return State::Stuck;
    case QueueWait::State::Left:
      break;
  }
  if (leftMs_ < 0) leftMs_ = nowMs;
  switch (port.FateOf(from_, port.Handed())) {
    case WireStamps::Fate::Arrived:
      return State::Sent;
    case WireStamps::Fate::MayBeLost:
      return State::DroppedOut;
    case WireStamps::Fate::Waiting:
      break;
  }
  return nowMs - leftMs_ >= kHeardWaitMs ? State::DroppedOut : State::Leaving;
}
