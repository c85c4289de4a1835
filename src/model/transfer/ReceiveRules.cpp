/*
 * Keeps the retry and grace counts for one awaited answer, shared as two singletons. Begin wipes
 * all state except retries, ledger and asker, and tells the ledger who began. asked() restarts the
 * retries. A fresh request, unlike the same one asked again, also restarts the graces and the
 * immediate resends.
 */
#include "model/transfer/ReceiveRules.h"

ReceiveRules& ReceiveRules::BankReceive() {
  static ReceiveRules rules(kRetries, &AnswerLedger::Instance());
  return rules;
}

ReceiveRules& ReceiveRules::Pick() {
  static ReceiveRules rules(1, &AnswerLedger::Instance(), AnswerLedger::Asker::Pick);
  return rules;
}

void ReceiveRules::Begin(int64_t nowMs) {
  *this = ReceiveRules(retries_, ledger_, who_);
  if (!ledger_) return;
  if (who_ == AnswerLedger::Asker::Receive)
    ledger_->ReceiveBegins(nowMs);
  else
    ledger_->PickBegins();
}

void ReceiveRules::asked(const Request& request) {
  // Asking again for the same bank and program keeps what is spent of the graces and the immediate
  // resends.
  const bool again = awaiting_ && request.bank == request_.bank && request.program == request_.program;
  request_ = request;
  awaiting_ = true;
  heard_ = false;
  retriesLeft_ = retries_;
  ended_ = false;
  if (again) return;
  // Pick (1 retry) gets 6 graces and BankReceive (2 retries) gets 7. Because the count falls
  // before the test, the last of these gives up.
  gracesLeft_ = 1 + retries_ + kAheadGraces;
  againsLeft_ = kAgainsAtMost;
}

void ReceiveRules::Await(int64_t program) {
  asked(Request{-1, program});
}

void ReceiveRules::AwaitBank(int64_t bank) {
  asked(Request{bank, 0});
}

bool ReceiveRules::Take(int64_t program) {
  if (!awaiting_ || program != request_.program) return false;
  awaiting_ = false;
  return true;
}

bool ReceiveRules::Ahead(int64_t program, bool awaitedBehind, Request& again) {
  if (!awaiting_) return false;
  heard_ = true;
  retriesLeft_ = retries_;
  if (!awaitedBehind || program != request_.program || againsLeft_ <= 0) return false;
  --againsLeft_;
  again = request_;
  return true;
}

ReceiveRules::Grace ReceiveRules::GraceOver(Request& again) {
  if (!awaiting_ || --gracesLeft_ <= 0) return Grace::GiveUp;
  if (heard_) {
    heard_ = false;
    return Grace::Wait;
  }
  if (retriesLeft_ <= 0) return Grace::GiveUp;
  --retriesLeft_;
  again = request_;
  return Grace::Again;
}

void ReceiveRules::Stop(int64_t nowMs) {
  awaiting_ = false;
  retriesLeft_ = 0;
  // A second Stop leaves the ledger's recorded end time alone.
  if (ended_) return;
  ended_ = true;
  if (ledger_ && who_ == AnswerLedger::Asker::Receive) ledger_->ReceiveEnded(nowMs);
}
