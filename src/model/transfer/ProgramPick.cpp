/*
 * Runs the bank list's pick as a tick-driven state machine. Picked resets it and hands out the
 * select. Tick first waits for the last step to leave the paced queue (QueueWait). In Selecting it
 * waits for the pause and for SelectWatch to vouch for the select, then hands out the request. In
 * Asking it watches for doubts and the answer's grace. The shared ReceiveRules::Pick holds what is
 * awaited, and the only path to request is a vouched select.
 */
#include "model/transfer/ProgramPick.h"

#include "model/transfer/ReceiveRules.h"
#include "model/transfer/Transfer_Rules.h"

ProgramPick& ProgramPick::Instance() {
  static ProgramPick pick;
  return pick;
}

ProgramPick::Action ProgramPick::Picked(int64_t bank, int64_t slot, int64_t nowMs, const TransferPort& port) {
  // Resetting the shared rules first means the previous pick's request is no longer awaited, and
  // the ledger learns that a pick began.
  ReceiveRules::Pick().Begin(nowMs);
  bank_ = bank;
  slot_ = slot;
  asked_ = false;
  askAgain_ = false;
  doubts_ = 0;
  blame_ = AnswerBlame();
  select_ = SelectWatch();
  queue_ = QueueWait();
  return select(nowMs, port);
}

ProgramPick::Action ProgramPick::select(int64_t nowMs, const TransferPort& port) {
  phase_ = Phase::Selecting;
  // Each send of the select restarts the pause: a select at 1000 lets the request go at 1030 at
  // the earliest.
  requestAtMs_ = nowMs + kRequestAfterMs;
  askAgain_ = false;
  // The step's messages run from from_ + 1 up to Handed() at the tick that sees it leave.
  from_ = port.Handed();
  leaving_ = true;
  leavingSelect_ = true;
  return {Action::Kind::Select, bank_, slot_};
}

ProgramPick::Action ProgramPick::request(int64_t nowMs, const TransferPort& port) {
  // Awaited before it goes: an answer can come as soon as it has left.
  if (!asked_) ReceiveRules::Pick().Await(slot_);
  asked_ = true;
  askAgain_ = false;  // this is the request asked for again
  phase_ = Phase::Asking;
  graceFromMs_ = nowMs;
  from_ = requestFrom_ = port.Handed();
  leaving_ = true;
  leavingSelect_ = false;
  requestLeft_ = false;
  return {Action::Kind::Request, bank_, slot_};
}

void ProgramPick::end() {
  phase_ = Phase::Over;
  leaving_ = false;
  select_.Forget();
}

ProgramPick::Action ProgramPick::giveUp(int64_t nowMs, Transfer_Rules::Cause why) {
  end();
  // A late answer is still this pick's (the ledger keeps it under way).
  ReceiveRules::Pick().Stop(nowMs);
  return {Action::Kind::GiveUp, bank_, slot_, why};
}

void ProgramPick::AskAgain() {
  if (phase_ != Phase::Over) askAgain_ = true;
}

bool ProgramPick::AnswerInDoubt(const TransferPort& port) const {
  if (select_.InDoubt(port)) return true;
  if (!asked_) return false;
  // A request still in the queue is judged over everything handed so far.
  const uint64_t to = requestLeft_ ? requestTo_ : port.Handed();
  return port.FateOf(requestFrom_, to) == WireStamps::Fate::MayBeLost;
}

void ProgramPick::AnswerDropped() {
  if (phase_ == Phase::Over) return;
  // Setting blame_.dropped means a final give-up reports DroppedOut, never NoAnswer.
  ++doubts_;
  blame_.dropped = true;
  askAgain_ = true;
}

void ProgramPick::Stop(int64_t nowMs) {
  end();
  // What it asked is owed by an ended pick: a late answer is dropped.
  ReceiveRules& rules = ReceiveRules::Pick();
  rules.Begin(nowMs);
  rules.Stop(nowMs);
}

ProgramPick::Action ProgramPick::Tick(int64_t nowMs, const TransferPort& port) {
  if (phase_ == Phase::Over) return {};
  ReceiveRules& rules = ReceiveRules::Pick();
  // Take cleared the rules' awaiting, so the request was answered.
  if (asked_ && !rules.awaiting()) {  // answered
    end();
    return {};
  }
  if (leaving_) {
    switch (queue_.Check(nowMs, port)) {
      case QueueWait::State::Leaving:
        return {};
      case QueueWait::State::Stuck:
        return giveUp(nowMs, Transfer_Rules::Cause::Output);
      case QueueWait::State::Left:
        break;
    }
    leaving_ = false;
    // A select that left gets its message range handed to SelectWatch. A request that left has its
    // range kept, so its fate can be judged.
    if (leavingSelect_) {
      select_.Left(bank_, from_, port.Handed(), nowMs);
    } else {
      requestFrom_ = from_;
      requestTo_ = port.Handed();
      requestLeft_ = true;
    }
  }

  if (phase_ == Phase::Selecting) {
    if (nowMs < requestAtMs_) return {};
    switch (select_.Check(nowMs, port)) {
      case SelectWatch::Verdict::Wait:
        return {};
      case SelectWatch::Verdict::GiveUp:
        return giveUp(nowMs, Transfer_Rules::Cause::DroppedOut);
      case SelectWatch::Verdict::SendAgain:
        // With kDoubtsAtMost 8, the resend that brings doubts_ to 9 gives up instead.
        if (++doubts_ > kDoubtsAtMost) return giveUp(nowMs, Transfer_Rules::Cause::DroppedOut);
        return select(nowMs, port);
      case SelectWatch::Verdict::Vouched:
        break;
    }
    return request(nowMs, port);
  }

  // Asking.
  if (askAgain_) {
    // No count here: AnswerDropped counted already, and AskAgain spends none.
    if (doubts_ > kDoubtsAtMost) return giveUp(nowMs, Transfer_Rules::Cause::DroppedOut);
    return select(nowMs, port);
  }
  // Clearing requestLeft_ keeps the same range from being judged twice.
  if (requestLeft_ && port.FateOf(requestFrom_, requestTo_) == WireStamps::Fate::MayBeLost) {
    requestLeft_ = false;
    if (++doubts_ > kDoubtsAtMost) return giveUp(nowMs, Transfer_Rules::Cause::DroppedOut);
    return select(nowMs, port);
  }
  if (nowMs - graceFromMs_ < Transfer_Rules::kReceiveAnswerGraceMs) return {};
  // The grace ran out: did the instrument have the request?
  if (requestLeft_ && port.FateOf(requestFrom_, requestTo_) == WireStamps::Fate::Arrived) blame_.vouched = true;
  ReceiveRules::Request again;
  switch (rules.GraceOver(again)) {
    case ReceiveRules::Grace::Wait:
      graceFromMs_ = nowMs;
      return {};
    case ReceiveRules::Grace::Again:
      // asked_ is already set, so request skips Await, and the rules keep the retry GraceOver just
      // spent.
      return select(nowMs, port);
    case ReceiveRules::Grace::GiveUp:
      break;
  }
  return giveUp(nowMs, blame_.cause());
}
