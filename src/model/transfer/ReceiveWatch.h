#pragma once
// A bank receive's messages on their way to the instrument: what it waits for
// before its next request goes out, when it gives up and why. The receive
// window (M_REC) is its shell: it sends the selects and requests it is told
// to, runs the pause before a request and the grace for its answer, ticks
// the watch while it has something on its way (busy) and shows the text of a
// give-up (Transfer_Rules::ReceiveStoppedStatus). The program awaited and the
// retries are ReceiveRules' (BankReceive).
//
// - A request that follows a bank select goes out only once the MIDI server
//   has vouched for the select (SelectWatch): the instrument answers from the
//   bank it was selected last, so a request after a lost select would be
//   answered from the bank before. A select in doubt goes out again; one the
//   server would not vouch for ends the receive: DroppedOut.
// - What the receive hands to the output waits to leave the paced queue
//   within the bound of QueueWait; an output that holds it longer ends the
//   receive: Output.
// - An answer that comes while the server's account puts the select or the
//   request in doubt may come from the bank selected before: it is dropped,
//   and the request goes out again after its select, kDoubtsAtMost times in
//   a row at most; then the receive ends: DroppedOut.
// - When the grace and the retries of the awaited answer run out, the
//   receive ends: NoAnswer where the server had vouched for a request of it
//   and no answer to it was dropped in doubt, else DroppedOut (AnswerBlame).
//
// Where the output tells nothing of the server's cycles everything that left
// counts as arrived: the request follows its select as soon as the select has
// left. Time is the model's clock, in milliseconds, passed in by the caller.

#include <cstdint>

#include "model/transfer/QueueWait.h"
#include "model/transfer/ReceiveRules.h"
#include "model/transfer/SelectWatch.h"
#include "model/transfer/TransferPort.h"
#include "model/transfer/Transfer_Rules.h"

class ReceiveWatch {
 public:
  // Answers dropped in doubt, in a row, before the receive gives up.
  static constexpr int kDoubtsAtMost = ReceiveRules::kDoubtsAtMost;

  struct Step {
    enum class Kind {
      Nothing,
      Select,   // the bank select of bank: the request waiting for it follows once it is vouched for
      Request,  // the request for program (no select before it)
      GiveUp,   // the receive ends, for cause
    };
    Kind kind = Kind::Nothing;
    int64_t bank = -1;
    int64_t program = -1;
    Transfer_Rules::Cause cause = Transfer_Rules::Cause::NoAnswer;
    bool operator==(const Step&) const = default;
  };

  explicit ReceiveWatch(ReceiveRules& rules = ReceiveRules::BankReceive()) : rules_(&rules) {}

  // A receive begins: nothing on its way, nothing in doubt; a select of the
  // last receive is no longer awaited.
  void Begin();
  // program is to be asked for after a select of bank: the shell sends the
  // select (Select).
  Step AskAfterSelect(int64_t bank, int64_t program);
  // The shell handed a bank select of bank to the output; its messages come
  // after from (TransferPort::Handed before it was sent).
  void SelectSent(int64_t bank, uint64_t from);
  // The shell handed a request to the output; its messages come after from.
  void RequestSent(uint64_t from);

  // The next step, at a tick of the shell's timer: Nothing while something
  // leaves the queue or the server's word on the select is awaited; the
  // select again, the request once the select is vouched for, or GiveUp.
  Step Tick(int64_t nowMs, const TransferPort& port);
  // True while a tick has something to watch: a select or a request leaving
  // the queue, or a request waiting for its select.
  bool busy() const { return selectLeaving_ || requestLeaving_ || askProgram_ >= 0; }
  // True while a request waits for its select to be vouched for.
  bool awaitingSelect() const { return askProgram_ >= 0; }

  // The grace of the awaited answer ran out: the request again (with its
  // select where it needs one), Nothing (answers to earlier requests came, or
  // the request still waits for its select: the grace runs again), or GiveUp.
  Step GraceOver(const TransferPort& port);

  // True when an answer coming now may come from another bank: the server
  // may have lost the bank's select or the last request.
  bool AnswerInDoubt(const TransferPort& port) const;
  // The awaited answer, for program of bank, came in doubt and was dropped:
  // its request goes out again after the bank's select, or the receive gives
  // up.
  Step AnswerDropped(int64_t bank, int64_t program);
  // The awaited answer was taken: the doubts and the blame start afresh.
  void AnswerTaken();
  // The receive ended: nothing more is watched.
  void Stop();

 private:
  Step giveUp(Transfer_Rules::Cause why);

  ReceiveRules* rules_;
  int64_t askProgram_ = -1;  // the request waiting for its select, or -1
  int64_t bank_ = -1;        // the bank of the last select
  bool selectLeaving_ = false;
  uint64_t selectFrom_ = 0;
  bool requestLeaving_ = false;
  bool requestLeft_ = false;
  uint64_t requestFrom_ = 0, requestTo_ = 0;  // the last request's messages: from + 1 to to
  int doubts_ = 0;                            // answers dropped in doubt since the last one taken
  AnswerBlame blame_;
  SelectWatch select_;
  QueueWait queue_;
};
