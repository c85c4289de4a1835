#pragma once
// The rules of a bank receive that need no window: which program the receive
// waits for, how often its request goes out again when no answer comes, and
// what an answer that is not the awaited one does. The receive window (M_REC)
// is their shell: it sends the requests, runs the clocks and asks these rules.
//
// A busy MIDI server now and then loses a message, a request or its answer.
// When the answer does not come within the grace, the same request goes out
// again, with the bank select before it when the request needs one (the first
// request of each bank follows a bank select), up to kRetries more times; only
// then does the receive give up. A late answer can still arrive after its
// request went out again, so two answers for one program can come: the first
// is taken and moves the receive on; every answer for a program other than the
// one awaited (the second of the two, a stray program message) changes
// nothing: it neither moves the receive on or back nor starts a second chain
// of requests. Nothing is stored from such an answer: its bank is not known
// (the duplicate of the last program of bank A arrives while program 0 of
// bank B is awaited).
//
// After the receive has ended (complete, stopped or cancelled) the bank it
// started from is current again, and an answer carries its slot but no bank:
// the second answer for G-128 would land on the start bank's program 128.
// The ledger of requests in flight (AnswerLedger) tells such an answer by the
// request it answers; these rules tell it where a receive or a pick begins
// and where a receive ends.
//
// The instrument answers in order. An answer the ledger matched to an earlier
// request (one an ended receive still owed, a repeat) while an answer is
// awaited says that the instrument is still answering the requests ahead of
// the awaited one: the grace it came in does not count, and every retry is
// available again, so a receive does not give up for want of an answer while
// such answers keep coming; but an instrument that answers in order owes only
// so much, and answers that never end (a loop on the cable) must not keep it
// for ever: one awaited answer takes 1 + kRetries + kAheadGraces graces at
// most, whatever comes meanwhile. When the awaited request for the same slot
// is still unanswered behind the one it was matched to, the answer may have
// been the awaited one itself, taken by an older request whose answer was
// lost: the awaited request goes out again at once, without spending a retry
// (Ahead), kAgainsAtMost times at most.
//
// A pick in the bank list follows the same rules with one retry (Pick()).

#include <cstdint>

#include "model/transfer/AnswerLedger.h"
#include "model/transfer/Transfer_Rules.h"

// Why a receive or a pick whose answer did not come gives up: the instrument
// did not answer (NoAnswer) only where a grace ran out after the MIDI server
// had vouched for the request it waited for, and no answer to that request was
// dropped for coming while its select or request was in doubt; otherwise the
// server's dropouts, or a server that stood still, kept the answer from it
// (DroppedOut). Kept for one awaited answer.
struct AnswerBlame {
  bool vouched = false;  // a grace ran out after its request had arrived
  bool dropped = false;  // an answer came in doubt and was dropped
  Transfer_Rules::Cause cause() const {
    return vouched && !dropped ? Transfer_Rules::Cause::NoAnswer : Transfer_Rules::Cause::DroppedOut;
  }
};

class ReceiveRules {
 public:
  // How many times a request goes out again before the receive gives up.
  static constexpr int kRetries = 2;
  // How many times in a row a receive or a pick asks again, with its bank
  // select, because the MIDI server may have lost the select or the request
  // (an answer that came was then dropped), before it gives up.
  static constexpr int kDoubtsAtMost = 8;
  // How many graces more than 1 + retries an awaited answer may take while
  // answers to earlier requests come.
  static constexpr int kAheadGraces = 4;
  // How many times the awaited request goes out again at once because an
  // answer to an earlier one may have been its own.
  static constexpr int kAgainsAtMost = kDoubtsAtMost;

  // ledger, when given, learns where the receive (or, for who Pick, the
  // pick) begins and where a receive ends.
  explicit ReceiveRules(int retries = kRetries, AnswerLedger* ledger = nullptr,
                        AnswerLedger::Asker who = AnswerLedger::Asker::Receive)
      : retries_(retries), ledger_(ledger), who_(who) {}

  // The bank receive under way or ended last, which the receive window runs;
  // it tells the ledger of requests in flight where a receive begins and ends.
  static ReceiveRules& BankReceive();
  // The request of the last pick in the bank list (one retry); it tells the
  // ledger where a pick begins.
  static ReceiveRules& Pick();

  // A request to send: the bank select first when bank >= 0, then the request
  // for program.
  struct Request {
    int64_t bank = -1;
    int64_t program = 0;
  };

  // A receive (or a pick) begins at nowMs: nothing is awaited. What an
  // earlier one still owes stays owed in the ledger.
  void Begin(int64_t nowMs);
  // The receive now waits for program of the current bank; its request needs
  // no bank select. Every retry is available again. The request awaited
  // already, asked again, keeps what it has spent of its graces.
  void Await(int64_t program);
  // The receive now waits for program 0 of bank, whose request follows the
  // bank select of bank.
  void AwaitBank(int64_t bank);

  // An answer for program arrived. True when it is the one awaited: it is
  // taken, and nothing is awaited until the next Await. False for any other:
  // it is to be left alone.
  bool Take(int64_t program);

  // An answer for program arrived that the ledger matched to an earlier
  // request than the awaited one: the grace under way does not count and
  // every retry is available again. True, while program is awaited and
  // awaitedBehind (AnswerLedger::Match) says its request is still unanswered
  // behind the one matched, with the request to send again at once; it spends
  // no retry (kAgainsAtMost times for one awaited answer). False when nothing
  // is to be sent (or nothing is awaited).
  bool Ahead(int64_t program, bool awaitedBehind, Request& again);

  // What the end of a grace without the awaited answer does.
  enum class Grace {
    Wait,    // answers to earlier requests came during it: one more grace
    Again,   // again holds the request to send once more (a retry spent)
    GiveUp,  // it went out the retries more times already, its graces are spent, or nothing is awaited:
             // the receive stops
  };
  Grace GraceOver(Request& again);

  // The receive ended at nowMs (complete, stopped or cancelled), or the pick
  // gave up: every answer from now on is left alone. The ledger learns of a
  // receive's end (a pick that gave up still owns its late answer there). A
  // Stop after the end (the stopped window is closed later) keeps the time of
  // the end.
  void Stop(int64_t nowMs);

  // True while an answer is awaited.
  bool awaiting() const { return awaiting_; }
  // The program awaited, or the one last awaited.
  int64_t awaited() const { return request_.program; }

 private:
  // Now awaiting request: a new one, or the awaited one asked again.
  void asked(const Request& request);

  int retries_;
  AnswerLedger* ledger_;
  AnswerLedger::Asker who_;
  bool awaiting_ = false;
  bool heard_ = false;  // an answer ahead of the awaited one came during this grace
  Request request_;
  int retriesLeft_ = 0;
  int gracesLeft_ = 0;  // graces the awaited answer may still take, of 1 + retries + kAheadGraces
  int againsLeft_ = 0;  // times it may still go out again at once (Ahead)
  bool ended_ = false;
};
