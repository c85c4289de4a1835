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
  requests_.push_back(Request{who, bank, slot, nowMs, who == Asker::Receive && receiveEnded_, false, {}});
}

void AnswerLedger::ReceiveBegins() {
  std::erase_if(requests_, [](const Request& r) { return r.who == Asker::Receive; });
  receiveEnded_ = false;
}

void AnswerLedger::ReceiveEnded(int64_t nowMs) {
  if (receiveEnded_) return;
  receiveEnded_ = true;
  receiveEndedMs_ = nowMs;
  for (Request& r : requests_)
    if (r.who == Asker::Receive) r.ended = true;
}

void AnswerLedger::forgetExpired(int64_t nowMs) {
  std::erase_if(requests_, [&](const Request& r) {
    if (r.who == Asker::Pick) return nowMs - r.sentMs >= kOwedMs;
    return r.ended && nowMs - receiveEndedMs_ >= kOwedMs;
  });
}

AnswerLedger::Match AnswerLedger::Answer(int64_t slot, std::string_view data, int64_t nowMs) {
  forgetExpired(nowMs);
  if (!IsSlot(slot)) return {};
  auto begin = requests_.begin(), end = requests_.end();
  // A request whose bank and slot were answered already brings that program
  // again: known by it. When a pick asked for that very program too, the
  // answer is the pick's, which then shows at once; the same program the
  // other request brings later is known by it in turn.
  auto chosen = std::find_if(begin, end, [&](const Request& r) {
    return r.slot == slot && r.known && r.data == data;
  });
  const bool byOrder = chosen == end;
  if (!byOrder) {
    const int64_t bank = chosen->bank;
    auto pick = std::find_if(begin, end, [&](const Request& r) {
      return r.who == Asker::Pick && r.slot == slot && r.bank == bank && (!r.known || r.data == data);
    });
    if (pick != end) chosen = pick;
  } else {
    // Otherwise the oldest request for the slot whose program is not known.
    chosen = std::find_if(begin, end, [&](const Request& r) { return r.slot == slot && !r.known; });
    if (chosen == end) return {};
  }

  Match m;
  m.bank = chosen->bank;
  if (chosen->who == Asker::Pick)
    m.kind = Match::Kind::Pick;
  else
    m.kind = chosen->ended ? Match::Kind::EndedReceive : Match::Kind::Receive;

  const int64_t bank = chosen->bank;
  const size_t at = static_cast<size_t>(chosen - begin);
  requests_.erase(chosen);
  // The other requests for this bank and slot bring this same program.
  for (Request& r : requests_)
    if (r.slot == slot && r.bank == bank && !r.known) {
      r.known = true;
      r.data = std::string(data);
    }
  // The instrument answers in order: an earlier request still unanswered
  // (whose program is not known) was lost.
  if (byOrder) {
    size_t i = 0;
    for (size_t left = at; left > 0; --left) {
      if (requests_[i].known)
        ++i;
      else
        requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return m;
}
