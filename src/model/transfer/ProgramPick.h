#pragma once
// A pick in the bank list as a conversation with the instrument: what goes
// out when, and when the pick is over. The bank window is its shell: it sends
// what it is told, ticks it while it runs and shows its failure.
//
// A pick selects the bank and switches the program at once (controller 0,
// controller 32, program change) and asks for the program's data about
// kRequestAfterMs later; a run of quick picks ends in one request, for the
// last. The answer names its slot but not its bank: the instrument answers
// from the bank it was selected last, so a request that follows a select the
// MIDI server lost is answered from the bank before, and its answer would be
// filed as the picked bank's program. So:
//
// - the request goes out only once the server has vouched for the select
//   (SelectWatch); a select in doubt goes out again, with the program change,
//   once the server is past the dropouts told;
// - a request in doubt goes out again, after its select and program change:
//   it may never have reached the instrument;
// - when no answer comes within the grace (ReceiveRules::Pick, one retry),
//   the pick asks again, with its select and program change (the instrument
//   may have been switched meanwhile, or the select lost where the system
//   tells nothing of its cycles);
// - when an answer to an earlier request came while the pick's own request
//   may have been the one it answered (AnswerLedger::Match::awaitedBehind),
//   the pick asks again at once, with its select and program change, spending
//   no retry (AskAgain);
// - an answer that comes while the server's account puts the pick's select or
//   request in doubt may be the bank selected before's: it is dropped, and the
//   pick asks again with its select (AnswerInDoubt, AnswerDropped).
//
// Where the output tells nothing of the server's cycles (the ALSA sequencer)
// everything that left counts as arrived: the request follows its select
// after kRequestAfterMs. The pick gives up, and the window says why
// (Transfer_Rules::PickStoppedStatus):
//
// - "No answer from Duvedid - ..." when its retry goes unanswered too, the
//   server having vouched for its request (AnswerBlame);
// - "The MIDI server dropped out - pick ... again" when the server will not
//   vouch for a select (SelectWatch::kGiveUpMs), after kDoubtsAtMost selects
//   and requests sent again, or answers dropped, because they were in doubt,
//   and when the answer did not come but the server never vouched for a
//   request of the pick;
// - "MIDI Out failed - pick ... again, see MIDI Setup" when what it handed to
//   the output does not leave the paced queue within its bound (QueueWait).
//
// Time is the model's clock, in milliseconds, passed in by the caller.

#include <cstdint>

#include "model/transfer/QueueWait.h"
#include "model/transfer/ReceiveRules.h"
#include "model/transfer/SelectWatch.h"
#include "model/transfer/TransferPort.h"
#include "model/transfer/Transfer_Rules.h"

class ProgramPick {
 public:
  // The pause between the last pick of a run and its request.
  static constexpr int64_t kRequestAfterMs = 30;
  // Selects and requests in doubt sent again before the pick gives up.
  static constexpr int kDoubtsAtMost = ReceiveRules::kDoubtsAtMost;

  struct Action {
    enum class Kind {
      Nothing,
      Select,   // the bank select of bank and the program change to slot
      Request,  // the single-program request for slot (its select vouched for)
      GiveUp,   // the pick gave up: say why slot of bank did not come
    };
    Kind kind = Kind::Nothing;
    int64_t bank = -1;
    int64_t slot = -1;
    Transfer_Rules::Cause cause = Transfer_Rules::Cause::NoAnswer;  // of a GiveUp
    bool operator==(const Action&) const = default;
  };

  enum class Phase {
    Over,       // no pick under way
    Selecting,  // the request waits for the pause, or for its select to be vouched for
    Asking,     // the request went out: its answer is awaited
  };

  // The pick of the bank list.
  static ProgramPick& Instance();

  // Slot of bank was picked at nowMs: the pick before it ends (its late
  // answer is dropped), and this one's select and program change go out now.
  Action Picked(int64_t bank, int64_t slot, int64_t nowMs, const TransferPort& port);
  // The next step, at a tick of the window's timer: Nothing while the last
  // step leaves, the pause runs, the server's word is awaited or the answer
  // is; Over once the answer came.
  Action Tick(int64_t nowMs, const TransferPort& port);
  // An answer to an earlier request came while the pick's own may have been
  // the one it answered: the request goes out again at the next tick, after
  // its select and program change; no retry is spent.
  void AskAgain();
  // True when an answer coming now to this pick's request may be another
  // bank's: the server may have lost its select or its request (a dropout
  // told after the select was vouched for, or after the request left).
  bool AnswerInDoubt(const TransferPort& port) const;
  // An answer to this pick was dropped for that doubt: it asks again, after
  // its select and program change, at the next tick; a doubt is counted.
  void AnswerDropped();
  // A bank transfer began, or the stored copy of a program was auditioned:
  // the pick ends without a word, and its late answer is dropped.
  void Stop(int64_t nowMs);

  Phase phase() const { return phase_; }

 private:
  Action select(int64_t nowMs, const TransferPort& port);
  Action request(int64_t nowMs, const TransferPort& port);
  Action giveUp(int64_t nowMs, Transfer_Rules::Cause why);
  void end();

  Phase phase_ = Phase::Over;
  int64_t bank_ = -1, slot_ = -1;
  bool asked_ = false;     // its request went out once: the answer is awaited (ReceiveRules::Pick)
  bool askAgain_ = false;  // AskAgain was called
  int doubts_ = 0;         // selects and requests sent again because they were in doubt
  AnswerBlame blame_;

  bool leaving_ = false;  // the last step has not been seen to leave yet
  bool leavingSelect_ = false;
  uint64_t from_ = 0;  // the last step's messages: from_ + 1 to ...
  uint64_t requestFrom_ = 0, requestTo_ = 0;
  bool requestLeft_ = false;

  int64_t requestAtMs_ = 0;  // the request may go from then on
  int64_t graceFromMs_ = 0;  // the answer's grace runs from then

  SelectWatch select_;
  QueueWait queue_;
};
