#pragma once
// A bank transmit as a conversation with the MIDI output: which step goes out
// next (a bank select or a program write), when, and when the transmit is
// over. The transmit window (M_TRN) is its shell: it asks at each tick, sends
// what it is told, and shows the progress and the final text.
//
// The instrument answers nothing to a program write, so a transmit knows
// what arrived only from the output: a send that failed or a link that went
// ends it at once (LinkFailed). Over a MIDI server that drops a period now and
// then (a busy JACK server) every send succeeds, yet what was written in or
// near that period may be lost; the server's account (WireStamps) tells which
// messages may have been. The transmit therefore:
//
// - sends its first pass: each bank's select, then its programs 0 to 127,
//   each step once the one before has left the output. A program written
//   after a lost select would land in the bank selected before, so no program
//   follows a select until the server has vouched for it: a select in doubt is
//   sent again once the server is past the cycles of the dropouts told (sent
//   in them, it would be in doubt again), for kSelectGiveUpMs at most;
// - settles: once the last step has left, it waits until the server has told
//   of every dropout that can have touched what it sent (at most kHeardWaitMs:
//   what is still untold then counts as lost), and writes again every program
//   in doubt, each bank's after a select of its own (a program write only
//   stores, so a second one does no harm); then it settles again, round after
//   round, until a round has nothing in doubt: Sent.
//
// A client of the instrument's that runs a cycle late can read a write's place
// in the port while the editor is still filling it, and so hear again what
// lay there before: the write before it. Where that one was of another bank,
// the instrument stores it in the bank now selected, over a slot the first
// pass writes later but a round of rewrites may not: so in a round, after
// each select that follows a write of another bank, that write's slot in the
// new bank is written first, twice.
//
// A server that keeps dropping out would keep it going: a transmit ends within
// three times its first pass (kBudgetPasses, a little under three, leaves room
// for the last tick and the window's text). A round that cannot end within that
// time (at the first pass's pace), or a wait that passes it, gives up:
// DroppedOut; so does a select the server would not vouch for.
//
// Each step waits for the one before to leave the paced queue, within the
// bound of QueueWait from the tick that first finds it waiting: an output that
// holds it longer ends the transmit (OutputStuck), and what still waits of it
// is dropped. So every wait of the first pass too has its bound.
//
// Time is the model's clock, in milliseconds, passed in by the caller.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/transfer/QueueWait.h"
#include "model/transfer/SelectWatch.h"
#include "model/transfer/TransferPort.h"

class BankTransmit {
 public:
  // The most a transmit may take, in times its first pass.
  static constexpr double kBudgetPasses = 2.9;
  // The longest wait for the server's account of what was sent.
  static constexpr int64_t kHeardWaitMs = SelectWatch::kHeardWaitMs;
  // How long a select in doubt is sent again before the transmit gives up.
  static constexpr int64_t kSelectGiveUpMs = SelectWatch::kGiveUpMs;

  enum class Outcome { Running, Sent, DroppedOut, LinkFailed, OutputStuck };

  // What the window does at this tick.
  struct Action {
    enum class Kind { Nothing, SelectBank, Write };
    Kind kind = Kind::Nothing;
    int64_t bank = -1;
    int64_t slot = -1;  // of a write
    bool operator==(const Action&) const = default;
  };

  // A program to write again: slot of bank.
  struct Rewrite {
    int64_t bank = 0;
    int64_t slot = 0;
    bool operator==(const Rewrite&) const = default;
  };

  // A transmit of banks in this order, each written from program 0 to 127
  // after a select of its own. With endBank, once every program has arrived
  // the instrument is selected back to endBank (the bank current at the start
  // of a transmit of all banks), and the transmit is Sent only once the
  // server has vouched for that select too: a write from the bank window
  // afterwards lands in the bank it shows.
  explicit BankTransmit(std::vector<int64_t> banks, int64_t endBank = -1);

  // Start: the select of the first bank, to be sent at once.
  Action Begin(int64_t nowMs, const TransferPort& port);
  // One tick: the next step to send, or Nothing (the last step is still
  // leaving, the server's account is awaited, or the transmit is over).
  Action Tick(int64_t nowMs, const TransferPort& port);

  Outcome outcome() const { return outcome_; }
  // The first pass's progress: the bank being written and the programs of it
  // handed out so far (0 to 128).
  int64_t bank() const { return banks_.empty() ? -1 : banks_[bankIndex_]; }
  int64_t written() const { return slot_; }
  // True while programs are written again.
  bool rewriting() const { return phase_ == Phase::Rewriting; }

 private:
  // A step sent, with its messages.
  struct Step {
    int64_t bank = 0;
    int64_t slot = -1;  // -1: the select of bank
    uint64_t from = 0;  // its messages: from + 1 to to
    uint64_t to = 0;
  };

  enum class Phase { Programs, Settling, Rewriting, Ending, Over };

  Action send(Action a, const TransferPort& port);
  // After a select: Nothing while its fate is not known, the select again
  // while it is in doubt; false once the server vouched for it.
  bool awaitSelect(int64_t nowMs, const TransferPort& port, Action& again);
  Action settle(int64_t nowMs, const TransferPort& port);
  Action giveUp(Outcome why);
  bool overBudget(int64_t nowMs, size_t steps) const;

  std::vector<int64_t> banks_;
  int64_t endBank_ = -1;
  size_t bankIndex_ = 0;
  int64_t slot_ = 0;
  Phase phase_ = Phase::Programs;
  Outcome outcome_ = Outcome::Running;

  bool leaving_ = false;  // the last step sent has not been seen to leave yet
  Step current_;
  std::vector<Step> steps_;  // of this round, left
  int64_t selected_ = -1;  // the bank this transmit selected last
  SelectWatch select_;     // no program follows until the last select is vouched for
  QueueWait queue_;        // the last step's wait to leave the queue

  std::vector<Rewrite> rewrites_;
  size_t nextRewrite_ = 0;
  Step lastWrite_;  // the last write that left (slot -1: none)

  int64_t beganMs_ = 0;
  int64_t settleSinceMs_ = -1;
  int64_t budgetEndMs_ = -1;  // set once the first pass has left
  double stepMs_ = 0;         // the first pass's time a step
};
