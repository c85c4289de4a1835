#include "model/transfer/ReceiveRules.h"

ReceiveRules& ReceiveRules::BankReceive() {
  static ReceiveRules rules(kRetries, &AnswerLedger::Instance());
  return rules;
}

ReceiveRules& ReceiveRules::Pick() {
  static ReceiveRules rules(1);
  return rules;
}

void ReceiveRules::Begin() {
  *this = ReceiveRules(retries_, ledger_);
  if (ledger_) ledger_->ReceiveBegins();
}

void ReceiveRules::asked() {
  awaiting_ = true;
  retriesLeft_ = retries_;
  ended_ = false;
}

void ReceiveRules::Await(int64_t program) {
  request_ = Request{-1, program};
  asked();
}

void ReceiveRules::AwaitBank(int64_t bank) {
  request_ = Request{bank, 0};
  asked();
}

bool ReceiveRules::Take(int64_t program) {
  if (!awaiting_ || program != request_.program) return false;
  awaiting_ = false;
  return true;
}

bool ReceiveRules::Retry(Request& again) {
  if (!awaiting_ || retriesLeft_ <= 0) return false;
  --retriesLeft_;
  again = request_;
  return true;
}

void ReceiveRules::Stop(int64_t nowMs) {
  awaiting_ = false;
  retriesLeft_ = 0;
  if (ended_) return;
  ended_ = true;
  if (ledger_) ledger_->ReceiveEnded(nowMs);
}
