/*
 * Judges from the server's account whether a select has arrived, and times both the wait for the
 * server's word and the resends of a select in doubt.
 */
#include "model/transfer/SelectWatch.h"

void SelectWatch::Left(int64_t bank, uint64_t from, uint64_t to, int64_t nowMs) {
  // A resend of the same bank while pending keeps firstDoubtMs_, so kGiveUpMs spans all resends.
  if (!pending_ || bank != bank_) firstDoubtMs_ = -1;  // a select of its own, not one sent again
  bank_ = bank;
  from_ = from;
  to_ = to;
  leftMs_ = nowMs;
  doubtMs_ = -1;
  pending_ = true;
}

SelectWatch::Verdict SelectWatch::Check(int64_t nowMs, const TransferPort& port) {
  if (!pending_) return Verdict::Vouched;
  // Equal numbers mean no numbered messages, which count as arrived.
  const WireStamps::Fate f = to_ == from_ ? WireStamps::Fate::Arrived : port.FateOf(from_, to_);
  if (f == WireStamps::Fate::Arrived) {
    pending_ = false;
    return Verdict::Vouched;
  }
  if (f == WireStamps::Fate::Waiting && nowMs - leftMs_ < kHeardWaitMs) return Verdict::Wait;
  if (firstDoubtMs_ < 0) firstDoubtMs_ = nowMs;
  if (nowMs - firstDoubtMs_ >= kGiveUpMs) return Verdict::GiveUp;
  if (doubtMs_ < 0) doubtMs_ = nowMs;
  if (!port.Calm() && nowMs - doubtMs_ < kHeardWaitMs) return Verdict::Wait;
  doubtMs_ = -1;
  return Verdict::SendAgain;
}
