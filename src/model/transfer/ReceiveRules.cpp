#include "model/transfer/ReceiveRules.h"

#include "model/transfer/Transfer_Rules.h"

namespace {

bool IsSlot(int64_t program) {
  return program >= 0 && program < 128;
}

}  // namespace

ReceiveRules& ReceiveRules::BankReceive() {
  static ReceiveRules rules;
  return rules;
}

ReceiveRules& ReceiveRules::Pick() {
  static ReceiveRules rules(1);
  return rules;
}

void ReceiveRules::Begin() {
  *this = ReceiveRules(retries_);
}

void ReceiveRules::asked(int64_t program) {
  awaiting_ = true;
  retriesLeft_ = retries_;
  ended_ = false;
  // Asked afresh: what an earlier request for this slot (in an earlier bank)
  // still owed is long past.
  if (IsSlot(program)) owed_[static_cast<size_t>(program)] = 1;
}

void ReceiveRules::Await(int64_t program) {
  request_ = Request{-1, program};
  asked(program);
}

void ReceiveRules::AwaitBank(int64_t bank) {
  request_ = Request{bank, 0};
  asked(0);
}

bool ReceiveRules::Take(int64_t program) {
  if (IsSlot(program) && owed_[static_cast<size_t>(program)] > 0) --owed_[static_cast<size_t>(program)];
  if (!awaiting_ || program != request_.program) return false;
  awaiting_ = false;
  return true;
}

bool ReceiveRules::Retry(Request& again) {
  if (!awaiting_ || retriesLeft_ <= 0) return false;
  --retriesLeft_;
  if (IsSlot(request_.program)) ++owed_[static_cast<size_t>(request_.program)];
  again = request_;
  return true;
}

void ReceiveRules::Stop(int64_t nowMs) {
  awaiting_ = false;
  retriesLeft_ = 0;
  if (ended_) return;
  ended_ = true;
  endedAtMs_ = nowMs;
}

bool ReceiveRules::LateAfterEnd(int64_t program, int64_t nowMs) {
  if (!ended_ || !IsSlot(program) || nowMs - endedAtMs_ >= Transfer_Rules::kReceiveAnswerGraceMs) return false;
  int& owed = owed_[static_cast<size_t>(program)];
  if (owed <= 0) return false;
  --owed;
  return true;
}
