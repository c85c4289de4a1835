#pragma once
// The program requests in flight, in the order they went out, each with the
// bank it was sent for and who asked (a bank receive or a pick in the bank
// list), so that every program answer is matched to the request it answers.
//
// An answer names its slot but not its bank, so the slot alone cannot tell a
// late answer of a receive that has ended (G-128 asked again, its second
// answer coming after the start bank is current again) from the answer to a
// pick of the same slot in another bank. Two things can:
//
// - The order. The instrument answers in the order it was asked, so an
//   answer for a slot belongs to the oldest request for that slot still
//   outstanding; every request sent before that one that is still unanswered
//   was lost on the way and is forgotten.
// - The program itself. Once a request has been answered, every other request
//   for the same bank and slot still outstanding (it went out again while the
//   first answer was late) can only bring the same program: such an answer is
//   known by its data, whenever it comes and whatever came between, for as
//   long as the request is kept. It is a repeat and is dropped.
//
// Either way, when the request an answer is matched to is not the receive's
// or pick's under way but they wait for that very bank and slot, the answer
// brings their program: it is theirs and is filed at once, and the older
// request brings the same program later, known by it in turn.
//
// Matched by order, the answer is the oldest outstanding request's for its
// slot only when nothing was lost: when that one's request or answer was
// lost, it is a later one's. So its program is known to be of a bank only
// when every outstanding request for the slot whose program is not known is
// for that one bank. Where a request for the slot in another bank is among
// them (a receive of A stopped owing A-005, then picks of C-005 and A-005:
// the first answer may be C-005's), the answer is handed to no one and tells
// nothing of the others: it is dropped, and the receive or pick under way
// asks again (awaitedBehind), as below. Each request is noted under the bank
// the instrument will answer it from: the last bank select sent.
//
// Who asked is under way or has ended. A receive ends when it completes,
// stops or is left, and when the next receive begins; a pick ends when the
// next pick or a receive begins (a pick that got no answer stays under way:
// its late answer is still its own). An answer to a request whose asker has
// ended is dropped, never filed into another bank nor loaded into the edit
// buffer. What an ended receive still owes stays owed when the next receive
// or pick begins: the instrument answers it first, and the new requests are
// matched after it.
//
// The order alone cannot tell an owed request whose answer was lost from one
// whose answer is late: when a receive that stopped unanswered on B-001 owes
// three requests and a pick of A-001 follows, the first answer for slot 001
// goes by order to the oldest owed request, whether it is B-001's, late, or
// the pick's own with B-001's three lost. The matcher says so
// (Match::awaitedBehind): a request of the receive or pick under way for the
// same slot is still unanswered behind the one matched. The receive or pick
// then asks again at once (ReceiveRules::Ahead), spending no retry. Each owed
// request takes one answer at most, so after at most one extra request for
// each owed one, its own request is the oldest left for the slot: when the
// owed answers were late, its own answer comes after them and the extra ones
// after that, as repeats; when they were lost, the answers to its own requests
// use up the owed ones and the last is its own. An answer matched to an owed
// request is never filed, so in neither case does a program land in the
// wrong bank. While such answers keep coming, the instrument is answering the
// requests ahead of the awaited one: the receive or pick waits for them
// rather than giving up (ReceiveRules).
//
// A receive's request stays owed for kOwedMs after the end of its receive, a
// pick's for kOwedMs after it went out; then it is forgotten. An answer that
// matches no request is an ordinary program message.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

class AnswerLedger {
 public:
  // How long an answer is still expected: after the end of the receive that
  // asked for it, or after a pick's request went out. An instrument behind a
  // stalled link still answers in order, however long the stall.
  static constexpr int64_t kOwedMs = 120000;
  // The most requests kept; the oldest beyond it is forgotten.
  static constexpr size_t kMaxRequests = 4096;

  enum class Asker { Receive, Pick };

  // The ledger of the program requests the editor sends.
  static AnswerLedger& Instance();

  // Nothing outstanding.
  void Reset();

  // A request for slot of bank went out at nowMs, for the receive or the pick
  // under way.
  void Asked(Asker who, int64_t bank, int64_t slot, int64_t nowMs);
  // A receive begins at nowMs: a receive still under way ends now, and so
  // does the pick. What they owe stays owed.
  void ReceiveBegins(int64_t nowMs);
  // A pick begins: the pick before it ends. What it owes stays owed.
  void PickBegins();
  // The receive ended at nowMs (complete, stopped or cancelled): its
  // outstanding requests are owed by an ended receive from now on. A second
  // end without a new begin keeps the time of the first.
  void ReceiveEnded(int64_t nowMs);

  // The request an answer answers.
  struct Match {
    enum class Kind {
      None,     // no request: an ordinary program message
      Receive,  // the receive under way asked for it
      Pick,     // the pick under way asked for it
      Ended,    // a receive or pick that has ended asked for it: dropped
      Repeat,   // its program came already: dropped
      InDoubt,  // the receive or pick under way asked for it, but its bank is in doubt: dropped
    } kind = Kind::None;
    int64_t bank = -1;  // the bank the request was sent for
    // A request of the receive or pick under way for the same slot is still
    // unanswered behind the one matched: the answer may have been its own.
    bool awaitedBehind = false;
  };
  // An answer for slot, carrying data (its program bytes), arrived at nowMs.
  // The request it answers is no longer outstanding. inDoubt: the MIDI server
  // may have lost the bank select or the request of the receive or pick under
  // way, so an answer to one of its requests may come from the bank selected
  // before; matched to one, it is handed to no one (InDoubt) and, as one of
  // unknown bank, tells nothing of the others.
  Match Answer(int64_t slot, std::string_view data, int64_t nowMs, bool inDoubt = false);

  // Requests outstanding.
  size_t outstanding() const { return requests_.size(); }

 private:
  struct Request {
    Asker who;
    int64_t bank, slot, sentMs;
    bool ended = false;    // its asker has ended
    int64_t endedMs = 0;   // when its receive ended
    bool known = false;    // its bank and slot answered already: data is what it brings
    std::string data;
  };
  void forgetExpired(int64_t nowMs);
  void endReceive(int64_t nowMs);

  std::deque<Request> requests_;
  bool receiveEnded_ = false;
  int64_t receiveEndedMs_ = 0;
};
