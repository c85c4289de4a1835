#include "model/transfer/ReceiveRules.h"

void ReceiveRules::Await(int64_t program) {
  awaiting_ = true;
  request_ = Request{-1, program};
  retriesLeft_ = kRetries;
}

void ReceiveRules::AwaitBank(int64_t bank) {
  awaiting_ = true;
  request_ = Request{bank, 0};
  retriesLeft_ = kRetries;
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

void ReceiveRules::Stop() {
  awaiting_ = false;
  retriesLeft_ = 0;
}
