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
// request it answers; the bank receive's rules tell it where a receive begins
// and ends.
//
// A pick in the bank list follows the same rules with one retry (Pick()).

#include <cstdint>

#include "model/transfer/AnswerLedger.h"

class ReceiveRules {
 public:
  // How many times a request goes out again before the receive gives up.
  static constexpr int kRetries = 2;

  // ledger, when given, learns where the receive begins and ends.
  explicit ReceiveRules(int retries = kRetries, AnswerLedger* ledger = nullptr) : retries_(retries), ledger_(ledger) {}

  // The bank receive under way or ended last, which the receive window runs;
  // it tells the ledger of requests in flight where a receive begins and ends.
  static ReceiveRules& BankReceive();
  // The request of the last pick in the bank list (one retry).
  static ReceiveRules& Pick();

  // A request to send: the bank select first when bank >= 0, then the request
  // for program.
  struct Request {
    int64_t bank = -1;
    int64_t program = 0;
  };

  // A receive begins: nothing is awaited or owed from an earlier one.
  void Begin();
  // The receive now waits for program of the current bank; its request needs
  // no bank select. Every retry is available again.
  void Await(int64_t program);
  // The receive now waits for program 0 of bank, whose request follows the
  // bank select of bank.
  void AwaitBank(int64_t bank);

  // An answer for program arrived. True when it is the one awaited: it is
  // taken, and nothing is awaited until the next Await. False for any other:
  // it is to be left alone.
  bool Take(int64_t program);

  // The grace passed without the awaited answer. True with the request to
  // send again; false when it has gone out the retries more times already
  // (or nothing is awaited): the receive stops.
  bool Retry(Request& again);

  // The receive ended at nowMs (complete, stopped or cancelled): every answer
  // from now on is left alone. A Stop after the end (the stopped window is
  // closed later) keeps the time of the end.
  void Stop(int64_t nowMs);

  // True while an answer is awaited.
  bool awaiting() const { return awaiting_; }
  // The program awaited, or the one last awaited.
  int64_t awaited() const { return request_.program; }

 private:
  void asked();

  int retries_;
  AnswerLedger* ledger_;
  bool awaiting_ = false;
  Request request_;
  int retriesLeft_ = 0;
  bool ended_ = false;
};
