/*
 * Steers a bank receive's selects and requests and returns a Step that tells the shell what to
 * send next. The shell reports what it handed (SelectSent, RequestSent), calls Tick on its timer
 * and calls GraceOver when an answer's grace ends. Tick first waits for handed messages to leave
 * the paced queue, then lets SelectWatch judge the select, and lets the waiting request go only
 * once the select is vouched for. askProgram_ at -1 means no request waits; doubts_ and blame_
 * carry over retries until AnswerTaken.
 */
#include "model/transfer/ReceiveWatch.h"

using Cause = Transfer_Rules::Cause;

// Assigning a fresh watch keeps rules_ but clears select_, queue_, doubts_ and blame_.
void ReceiveWatch::Begin() {
  *this = ReceiveWatch(*rules_);
}

ReceiveWatch::Step ReceiveWatch::AskAfterSelect(int64_t bank, int64_t program) {
  askProgram_ = program;
  return {Step::Kind::Select, bank, program};
}

void ReceiveWatch::SelectSent(int64_t bank, uint64_t from) {
  bank_ = bank;
  selectFrom_ = from;
  selectLeaving_ = true;
}

void ReceiveWatch::RequestSent(uint64_t from) {
  requestFrom_ = from;
  requestLeaving_ = true;
  requestLeft_ = false;
}

// Stop runs first, so the Step carries the rules' awaited program rather than askProgram_.
ReceiveWatch::Step ReceiveWatch::giveUp(Cause why) {
  Stop();
  return {Step::Kind::GiveUp, bank_, rules_->awaited(), why};
}

void ReceiveWatch::Stop() {
  askProgram_ = -1;
  selectLeaving_ = requestLeaving_ = false;
  select_.Forget();
}

ReceiveWatch::Step ReceiveWatch::Tick(int64_t nowMs, const TransferPort& port) {
  if (selectLeaving_ || requestLeaving_) {
    switch (queue_.Check(nowMs, port)) {
      case QueueWait::State::Leaving:
        return {};
      case QueueWait::State::Stuck:
        return giveUp(Cause::Output);
      case QueueWait::State::Left:
        break;
    }
    // One Handed value closes both the select's and the request's messages, since one queue wait
    // covers both.
    const uint64_t handed = port.Handed();
    if (selectLeaving_) select_.Left(bank_, selectFrom_, handed, nowMs);
    if (requestLeaving_) {
      requestTo_ = handed;
      requestLeft_ = true;
    }
    selectLeaving_ = requestLeaving_ = false;
  }
  if (askProgram_ < 0) return {};
  switch (select_.Check(nowMs, port)) {
    case SelectWatch::Verdict::Wait:
      return {};
    case SelectWatch::Verdict::SendAgain:
      return {Step::Kind::Select, bank_, askProgram_};
    case SelectWatch::Verdict::GiveUp:
      return giveUp(Cause::DroppedOut);
    case SelectWatch::Verdict::Vouched:
      break;
  }
  // Cleared before returning so the next Tick does not send the request again.
  const int64_t program = askProgram_;
  askProgram_ = -1;
  return {Step::Kind::Request, bank_, program};
}

ReceiveWatch::Step ReceiveWatch::GraceOver(const TransferPort& port) {
  // The request has not left yet: the select's own bounds end that wait.
  if (askProgram_ >= 0) return {};
  // Did the instrument have the request whose answer did not come?
  if (requestLeft_ && port.FateOf(requestFrom_, requestTo_) == WireStamps::Fate::Arrived) blame_.vouched = true;
  ReceiveRules::Request again;
  switch (rules_->GraceOver(again)) {
    case ReceiveRules::Grace::Wait:
      return {};
    case ReceiveRules::Grace::Again:
      if (again.bank >= 0) return AskAfterSelect(again.bank, again.program);
      // A negative bank asks for the program without a select before it.
      return {Step::Kind::Request, -1, again.program};
    case ReceiveRules::Grace::GiveUp:
      break;
  }
  return giveUp(blame_.cause());
}

bool ReceiveWatch::AnswerInDoubt(const TransferPort& port) const {
  return select_.InDoubt(port) || port.FateOf(requestFrom_, port.Handed()) == WireStamps::Fate::MayBeLost;
}

ReceiveWatch::Step ReceiveWatch::AnswerDropped(int64_t bank, int64_t program) {
  blame_.dropped = true;
  // The counter is raised before the test, so the drop that takes doubts_ past kDoubtsAtMost gives
  // up instead of retrying.
  if (++doubts_ > kDoubtsAtMost) return giveUp(Cause::DroppedOut);
  return AskAfterSelect(bank, program);
}

void ReceiveWatch::AnswerTaken() {
  doubts_ = 0;
  blame_ = AnswerBlame();
}
