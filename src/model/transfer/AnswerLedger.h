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
//   outstanding; every request sent before the one it answered that is still
//   unanswered was lost on the way and is forgotten.
// - The program itself. Once a request has been answered, every other request
//   for the same bank and slot still outstanding (it went out again while the
//   first answer was late) can only bring the same program: such an answer is
//   known by its data, whenever it comes and whatever came between.
//
// A request of a receive that has ended stays owed for kOwedMs after the end:
// its answer is dropped, never filed into another bank nor loaded into the
// edit buffer. A pick's request stays kOwedMs after it went out. An answer
// that matches no request is an ordinary program message.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

class AnswerLedger {
 public:
  // How long an answer is still expected: after the end of the receive that
  // asked for it, or after a pick's request went out.
  static constexpr int64_t kOwedMs = 20000;
  // The most requests kept; the oldest beyond it is forgotten.
  static constexpr size_t kMaxRequests = 4096;

  enum class Asker { Receive, Pick };

  // The ledger of the program requests the editor sends.
  static AnswerLedger& Instance();

  // Nothing outstanding.
  void Reset();

  // A request for slot of bank went out at nowMs.
  void Asked(Asker who, int64_t bank, int64_t slot, int64_t nowMs);
  // A receive begins: what an earlier receive still owed is forgotten.
  void ReceiveBegins();
  // The receive ended at nowMs (complete, stopped or cancelled): its
  // outstanding requests are owed by an ended receive from now on. A second
  // end without a new begin keeps the time of the first.
  void ReceiveEnded(int64_t nowMs);

  // The request an answer answers.
  struct Match {
    enum class Kind {
      None,          // no request: an ordinary program message
      Receive,       // the receive under way asked for it
      EndedReceive,  // a receive that has ended still owed it: dropped
      Pick,          // a pick asked for it
    } kind = Kind::None;
    int64_t bank = -1;  // the bank the request was sent for
  };
  // An answer for slot, carrying data (its program bytes), arrived at nowMs.
  // The request it answers is no longer outstanding.
  Match Answer(int64_t slot, std::string_view data, int64_t nowMs);

  // Requests outstanding.
  size_t outstanding() const { return requests_.size(); }

 private:
  struct Request {
    Asker who;
    int64_t bank, slot, sentMs;
    bool ended = false;  // of a receive that has ended
    bool known = false;  // its bank and slot answered already: data is what it brings
    std::string data;
  };
  void forgetExpired(int64_t nowMs);

  std::deque<Request> requests_;
  bool receiveEnded_ = false;
  int64_t receiveEndedMs_ = 0;
};
