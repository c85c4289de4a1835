#include "model/transfer/AnswerLedger.h"

#include <algorithm>

namespace {

bool IsSlot(int64_t slot) {
  return slot >= 0 && slot < 128;
}

}  // namespace

AnswerLedger& AnswerLedger::Instance() {
  static AnswerLedger ledger;
  return ledger;
}

void AnswerLedger::Reset() {
  requests_.clear();
  receiveEnded_ = false;
  receiveEndedMs_ = 0;
}

void AnswerLedger::Asked(Asker who, int64_t bank, int64_t slot, int64_t nowMs) {
  if (!IsSlot(slot)) return;
  forgetExpired(nowMs);
  if (requests_.size() >= kMaxRequests) requests_.pop_front();
  Request r{who, bank, slot, nowMs, false, 0, false, {}};
  if (who == Asker::Receive && receiveEnded_) {
    r.ended = true;
    r.endedMs = receiveEndedMs_;
  }
  requests_.push_back(std::move(r));
}

void AnswerLedger::endReceive(int64_t nowMs) {
  for (Request& r : requests_)
    if (r.who == Asker::Receive && !r.ended) {
      r.ended = true;
      r.endedMs = nowMs;
    }
}

void AnswerLedger::ReceiveBegins(int64_t nowMs) {
  endReceive(nowMs);
  PickBegins();
  receiveEnded_ = false;
}

void AnswerLedger::PickBegins() {
  for (Request& r : requests_)
    if (r.who == Asker::Pick) r.ended = true;
}

void AnswerLedger::ReceiveEnded(int64_t nowMs) {
  if (receiveEnded_) return;
  receiveEnded_ = true;
  receiveEndedMs_ = nowMs;
  endReceive(nowMs);
}

void AnswerLedger::forgetExpired(int64_t nowMs) {
  std::erase_if(requests_, [&](const Request& r) {
    if (r.who == Asker::Pick) return nowMs - r.sentMs >= kOwedMs;
    return r.ended && nowMs - r.endedMs >= kOwedMs;
  });
}

AnswerLedger::Match AnswerLedger::Answer(int64_t slot, std::string_view data, int64_t nowMs, bool inDoubt) {
  forgetExpired(nowMs);
  if (!IsSlot(slot)) return {};
  auto awaiting = [&](const Request& r) { return !r.ended && !r.known && r.slot == slot; };
  auto position = [&](auto pred) {
    return static_cast<size_t>(std::find_if(requests_.begin(), requests_.end(), pred) - requests_.begin());
  };
  const size_t none = requests_.size();

  // A request whose bank and slot were answered already brings that program
  // again: known by it, a repeat. Otherwise the oldest request for the slot
  // whose program is not known.
  size_t at = position([&](const Request& r) { return r.slot == slot && r.known && r.data == data; });
  const bool byOrder = at == none;
  if (byOrder) at = position([&](const Request& r) { return r.slot == slot && !r.known; });
  if (at == none) return {};
  const size_t orderAt = at;

  Match m;
  m.bank = requests_[at].bank;
  // Matched by order, the answer is the oldest such request's only when none
  // was lost: it may be any later one's. Its program is known to be of
  // m.bank only when every one of them is for that bank.
  bool oneBank = true;
  if (byOrder)
    for (size_t i = at + 1; i < requests_.size(); ++i)
      if (requests_[i].slot == slot && !requests_[i].known && requests_[i].bank != m.bank) oneBank = false;
  // When the receive or pick under way waits for that very bank and slot, the
  // answer brings their program: it is theirs, and filed at once. The older
  // request brings the same program later and is known by it in turn. Not
  // where a request for the slot in another bank lies between: the answer
  // may be that one's.
  if (!awaiting(requests_[at]) && oneBank) {
    const size_t open = position([&](const Request& r) { return awaiting(r) && r.bank == m.bank; });
    if (open != none)
      at = open;
    else if (!byOrder)
      m.kind = Match::Kind::Repeat;
  }
  const Request& chosen = requests_[at];
  if (m.kind != Match::Kind::Repeat) {
    if (chosen.ended || !oneBank)
      m.kind = Match::Kind::Ended;
    else if (inDoubt)
      m.kind = Match::Kind::InDoubt;
    else
      m.kind = chosen.who == Asker::Pick ? Match::Kind::Pick : Match::Kind::Receive;
  }
  if (m.kind == Match::Kind::InDoubt) oneBank = false;  // its bank is not known

  // The other requests for this bank and slot bring this same program, where
  // it is known to be this bank's.
  for (size_t i = 0; i < requests_.size() && oneBank; ++i) {
    Request& r = requests_[i];
    if (i != at && r.slot == slot && r.bank == m.bank && !r.known) {
      r.known = true;
      r.data = std::string(data);
    }
  }
  // The instrument answers in order: a request sent before the oldest one
  // this can answer, still unanswered (its program not known), was lost.
  if (byOrder) {
    size_t i = 0;
    for (size_t left = orderAt; left > 0; --left) {
      if (requests_[i].known) {
        ++i;
      } else {
        requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
        --at;
      }
    }
  }
  requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(at));
  m.awaitedBehind = std::any_of(requests_.begin(), requests_.end(), awaiting);
  return m;
}
