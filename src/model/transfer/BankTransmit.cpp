#include "model/transfer/BankTransmit.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {
constexpr int64_t kPrograms = 128;
}  // namespace

BankTransmit::BankTransmit(std::vector<int64_t> banks, int64_t endBank) : banks_(std::move(banks)), endBank_(endBank) {}

BankTransmit::Action BankTransmit::Begin(int64_t nowMs, const TransferPort& port) {
  beganMs_ = nowMs;
  if (banks_.empty()) {
    phase_ = Phase::Over;
    outcome_ = Outcome::Sent;
    return {};
  }
  return send({Action::Kind::SelectBank, banks_.front(), -1}, port);
}

BankTransmit::Action BankTransmit::send(Action a, const TransferPort& port) {
  current_ = Step{a.bank, a.kind == Action::Kind::Write ? a.slot : -1, port.Handed(), 0};
  leaving_ = true;
  if (a.kind == Action::Kind::SelectBank) selected_ = a.bank;
  return a;
}

bool BankTransmit::awaitSelect(int64_t nowMs, const TransferPort& port, Action& again) {
  again = {};
  switch (select_.Check(nowMs, port)) {
    case SelectWatch::Verdict::Vouched:
      return false;
    case SelectWatch::Verdict::Wait:
      return true;
    case SelectWatch::Verdict::GiveUp:
      again = giveUp(Outcome::DroppedOut);
      return true;
    case SelectWatch::Verdict::SendAgain:
      // Sent again clear of the dropouts told.
      again = send({Action::Kind::SelectBank, select_.bank(), -1}, port);
      return true;
  }
  return false;
}

BankTransmit::Action BankTransmit::giveUp(Outcome why) {
  phase_ = Phase::Over;
  outcome_ = why;
  leaving_ = false;
  return {};
}

bool BankTransmit::overBudget(int64_t nowMs, size_t steps) const {
  return static_cast<double>(nowMs) + static_cast<double>(steps) * stepMs_ > static_cast<double>(budgetEndMs_);
}

BankTransmit::Action BankTransmit::Tick(int64_t nowMs, const TransferPort& port) {
  if (phase_ == Phase::Over) return {};
  if (port.LinkFailed()) return giveUp(Outcome::LinkFailed);
  if (budgetEndMs_ >= 0 && nowMs >= budgetEndMs_) return giveUp(Outcome::DroppedOut);
  if (leaving_) {
    switch (queue_.Check(nowMs, port)) {
      case QueueWait::State::Leaving:
        return {};
      case QueueWait::State::Stuck:
        return giveUp(Outcome::OutputStuck);
      case QueueWait::State::Left:
        break;
    }
    leaving_ = false;
    current_.to = port.Handed();
    if (current_.slot < 0) select_.Left(current_.bank, current_.from, current_.to, nowMs);
    steps_.push_back(current_);
  }
  if (Action again; awaitSelect(nowMs, port, again)) return again;
  if (phase_ == Phase::Ending) {  // the select back to endBank is vouched for
    phase_ = Phase::Over;
    outcome_ = Outcome::Sent;
    return {};
  }
  if (phase_ == Phase::Programs) {
    if (slot_ < kPrograms) return send({Action::Kind::Write, bank(), slot_++}, port);
    if (bankIndex_ + 1 < banks_.size()) {
      ++bankIndex_;
      slot_ = 0;
      return send({Action::Kind::SelectBank, bank(), -1}, port);
    }
    // The first pass has left: it sets the pace and the time the transmit may take.
    const int64_t passMs = std::max<int64_t>(0, nowMs - beganMs_);
    budgetEndMs_ = beganMs_ + static_cast<int64_t>(kBudgetPasses * static_cast<double>(passMs));
    stepMs_ = static_cast<double>(passMs) / static_cast<double>(std::max<size_t>(1, steps_.size()));
    phase_ = Phase::Settling;
    settleSinceMs_ = nowMs;
  }
  if (phase_ == Phase::Settling) {
    Action a = settle(nowMs, port);
    if (phase_ != Phase::Rewriting) return a;
  }
  if (nextRewrite_ >= rewrites_.size()) {
    phase_ = Phase::Settling;
    settleSinceMs_ = nowMs;
    return settle(nowMs, port);
  }
  const Rewrite r = rewrites_[nextRewrite_];
  // A round begins with a select, and each bank's programs follow a select of
  // their own.
  if (steps_.empty() || r.bank != selected_) return send({Action::Kind::SelectBank, r.bank, -1}, port);
  ++nextRewrite_;
  return send({Action::Kind::Write, r.bank, r.slot}, port);
}

BankTransmit::Action BankTransmit::settle(int64_t nowMs, const TransferPort& port) {
  std::vector<bool> lost(steps_.size(), false);
  bool waiting = false;
  for (size_t i = 0; i < steps_.size(); ++i) {
    const WireStamps::Fate f = port.FateOf(steps_[i].from, steps_[i].to);
    if (f == WireStamps::Fate::Arrived) continue;
    lost[i] = true;
    if (f == WireStamps::Fate::Waiting) waiting = true;
  }
  // Untold for too long: what is still untold counts as lost.
  if (waiting && nowMs - settleSinceMs_ < kHeardWaitMs) return {};
  // Programs in doubt, by bank and slot, each once. (A select is vouched for
  // before any program follows it: the programs after one went where meant.)
  std::set<std::pair<int64_t, int64_t>> inDoubt;
  for (size_t i = 0; i < steps_.size(); ++i) {
    if (steps_[i].slot < 0) continue;
    if (lost[i]) inDoubt.insert({steps_[i].bank, steps_[i].slot});
    lastWrite_ = steps_[i];
  }
  // Each bank's, after its select. Where the write before was of another
  // bank, its slot in this bank is written first, twice: heard again in this
  // bank in the place of the first, it is made right by the second (and the
  // second, heard again, is the first).
  std::vector<Rewrite> rewrites;
  Step before = lastWrite_;
  for (auto it = inDoubt.begin(); it != inDoubt.end();) {
    const int64_t bank = it->first;
    if (before.slot >= 0 && before.bank != bank) {
      rewrites.push_back({bank, before.slot});
      rewrites.push_back({bank, before.slot});
    }
    for (; it != inDoubt.end() && it->first == bank; ++it)
      if (!(before.bank != bank && it->second == before.slot)) rewrites.push_back({bank, it->second});
    before = Step{bank, rewrites.back().slot, 0, 0};
  }
  if (rewrites.empty()) {
    if (endBank_ >= 0) {
      phase_ = Phase::Ending;
      return send({Action::Kind::SelectBank, endBank_, -1}, port);
    }
    phase_ = Phase::Over;
    outcome_ = Outcome::Sent;
    return {};
  }
  if (overBudget(nowMs, rewrites.size())) return giveUp(Outcome::DroppedOut);
  steps_.clear();
  rewrites_ = std::move(rewrites);
  nextRewrite_ = 0;
  phase_ = Phase::Rewriting;
  return {};
}
