/*
 * Bounds one wait for the paced queue to empty, fixing the bound at its first tick. For example,
 * 300 ms of wire time gives 5600 ms.
 */
#include "model/transfer/QueueWait.h"

QueueWait::State QueueWait::Check(int64_t nowMs, const TransferPort& port) {
  if (port.Waiting() == 0) {
    waiting_ = false;
    return State::Left;
  }
  if (!waiting_) {
    waiting_ = true;
    sinceMs_ = nowMs;
    boundMs_ = 2 * port.WaitingWireMs() + kGraceMs;
  }
  if (nowMs - sinceMs_ < boundMs_) return State::Leaving;
  waiting_ = false;
  port.DropWaiting();
  return State::Stuck;
}
