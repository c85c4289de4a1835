#pragma once
// A bank select on its way to the instrument, and whether what must follow it
// may go. The instrument stores a program write, and answers a program
// request, in the bank it was selected last: a write or request that follows
// a select the MIDI server lost lands in, or is answered from, the bank
// selected before. So nothing follows a select until the server has vouched
// for it (see WireStamps):
//
// - vouched: every message of the select arrived;
// - wait: the server has not told yet whether a dropout touched it (for
//   kHeardWaitMs at most after it left: what is still untold then counts as
//   lost), or the select is in doubt and the server is still inside the
//   cycles of the dropouts told (a select sent again there would be in doubt
//   again; for kHeardWaitMs at most);
// - send again: the select is in doubt and the server is past those dropouts;
// - give up: the select has been in doubt for kGiveUpMs since it was first
//   found so: the server would not vouch for it.
//
// Where the output tells nothing of the server's cycles everything that left
// counts as arrived, so a select is vouched for as soon as it has left.
//
// Time is the model's clock, in milliseconds, passed in by the caller.

#include <cstdint>

#include "model/transfer/TransferPort.h"

class SelectWatch {
 public:
  // The longest wait for the server's word on a select, and for the server to
  // be past the dropouts told before the select goes out again.
  static constexpr int64_t kHeardWaitMs = 5000;
  // How long a select in doubt is sent again before the one waiting for it
  // gives up.
  static constexpr int64_t kGiveUpMs = 5000;

  enum class Verdict { Vouched, Wait, SendAgain, GiveUp };

  // A select of bank left at nowMs as messages from + 1 to to (see
  // TransferPort::Handed). A select of the bank the last one was for, while
  // that one was in doubt, is the same select sent again: its doubt goes on.
  void Left(int64_t bank, uint64_t from, uint64_t to, int64_t nowMs);
  // No select is awaited any more (the one waiting for it has ended).
  void Forget() { pending_ = false; }

  // Whether what follows the last select may go now.
  Verdict Check(int64_t nowMs, const TransferPort& port);

  // The bank of the last select, or -1.
  int64_t bank() const { return bank_; }
  // True when the server may have lost the last select, vouched for or not
  // (a dropout told late can still reach it): what followed it may have
  // reached the bank selected before.
  bool InDoubt(const TransferPort& port) const {
    return bank_ >= 0 && to_ > from_ && port.FateOf(from_, to_) == WireStamps::Fate::MayBeLost;
  }

 private:
  int64_t bank_ = -1;
  uint64_t from_ = 0, to_ = 0;
  bool pending_ = false;
  int64_t leftMs_ = 0;          // when it left
  int64_t firstDoubtMs_ = -1;   // when it was first found in doubt
  int64_t doubtMs_ = -1;        // when it was last found in doubt, waiting for the server to be past the dropouts
};
