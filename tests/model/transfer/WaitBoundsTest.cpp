// Every wait of a transfer has its bound, on a scripted clock: an output whose
// queue lets nothing leave, a MIDI server that stands still or keeps dropping
// out, an instrument that does not answer. Each transfer ends within its
// bound, and a receive or a pick that gives up names the cause: the
// instrument only where the server vouched for a request it did not answer.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/transfer/AnswerLedger.h"
#include "model/transfer/BankTransmit.h"
#include "model/transfer/ProgramPick.h"
#include "model/transfer/QueueWait.h"
#include "model/transfer/ReceiveRules.h"
#include "model/transfer/ReceiveWatch.h"
#include "model/transfer/SelectWatch.h"
#include "model/transfer/Transfer_Rules.h"
#include "model/transfer/UpdateSend.h"
#include "support/ScriptedServer.h"

namespace {

using Cause = Transfer_Rules::Cause;
using Server = zidtest::ScriptedServer;
constexpr int64_t kTickMs = 10;
constexpr int64_t kGraceMs = Transfer_Rules::kReceiveAnswerGraceMs;

const char* CauseName(Cause c) {
  switch (c) {
    case Cause::NoAnswer:
      return "no answer";
    case Cause::DroppedOut:
      return "dropped out";
    case Cause::Output:
      return "output";
  }
  return "?";
}

// What the server does with the editor's messages, set before the transfer
// starts or at one of its steps.
enum class Trouble {
  None,          // everything arrives and is vouched for at once
  Jammed,        // the output's queue lets nothing leave
  Silent,        // the server stands still after the first message: nothing is written any more
  DroppingOut,   // every message is lost, each dropout told at once
  SilentAfterSelect,  // the first request and everything after it is never written
};

void Impose(Trouble t, Server& s) {
  switch (t) {
    case Trouble::None:
      break;
    case Trouble::Jammed:
      s.waiting = 2;
      break;
    case Trouble::Silent:
      s.lose[s.stamps.handed() + 1] = Server::kHeld;
      break;
    case Trouble::DroppingOut:
      s.loseEverything = true;
      break;
    case Trouble::SilentAfterSelect:
      break;  // imposed by the driver once the select has left
  }
}

// A receive or a pick held up by trouble: how it must end.
struct GiveUpCase {
  const char* what;
  Trouble trouble;
  int answersDroppedInDoubt;  // the instrument answers each request so often, each answer dropped in doubt
  Cause cause;
  int64_t boundMs;  // from the start
  int requests;     // requests sent, -1: not compared
};

// The instrument answers a request 100 ms after it, at most `most` times; the
// answer comes while the server's account puts it in doubt and is dropped.
class AnswersInDoubt {
 public:
  explicit AnswersInDoubt(int most) : most_(most) {}
  // At each tick, with the requests sent so far: true where an answer is
  // dropped now.
  bool droppedAt(int64_t now, int requests) {
    if (requests > asked_) {
      asked_ = requests;
      askedAt_ = now;
    }
    if (askedAt_ < 0 || now < askedAt_ + 100 || dropped_ >= most_) return false;
    askedAt_ = -1;
    ++dropped_;
    return true;
  }

 private:
  const int most_;
  int dropped_ = 0;
  int asked_ = 0;
  int64_t askedAt_ = -1;
};

// Answers to earlier requests, one every 500 ms once a request has left.
class EarlierAnswers {
 public:
  // At each tick, with the requests sent so far: true where one comes now.
  bool comeAt(int64_t now, int requests) {
    if (now - lastMs_ < 500 || requests == 0) return false;
    lastMs_ = now;
    return true;
  }

 private:
  int64_t lastMs_ = 0;
};

// A run (ReceiveRun, PickRun) that ended as its case says: its cause, within
// its bound, the requests it sent, and what waited dropped only from an
// output that let nothing leave.
template <typename Run>
void ExpectEndedAs(const GiveUpCase& c, const Run& run) {
  EXPECT_EQ(CauseName(run.end.cause), std::string(CauseName(c.cause)));
  EXPECT_LE(run.endMs, c.boundMs);
  if (c.requests >= 0) {
    EXPECT_EQ(run.requests, c.requests);
  }
  EXPECT_EQ(run.server.dropped, c.trouble == Trouble::Jammed ? 1 : 0);
}

}  // namespace

// --- the queue ---------------------------------------------------------------

// What waited when the wait began leaves within twice its wire time (a
// keyboard sharing the cable) and the grace; the bound counts from the wait's
// beginning, not from each look, and what still waits is dropped once it is
// given up on.
TEST(QueueWait, AQueueThatLetsNothingLeaveIsGivenUpOnAtItsBound) {
  struct Case {
    int64_t wireMs;
    int64_t boundMs;
  } cases[] = {{0, QueueWait::kGraceMs}, {3, 6 + QueueWait::kGraceMs}, {32000, 64000 + QueueWait::kGraceMs}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wireMs);
    Server port;
    port.waiting = 4;
    port.waitingWireMs = c.wireMs;
    QueueWait wait;
    const int64_t t0 = 7000;
    EXPECT_EQ(wait.Check(t0, port), QueueWait::State::Leaving);
    EXPECT_EQ(wait.boundMs(), c.boundMs);
    // Less waits later on: the bound stays the one taken at the beginning.
    port.waitingWireMs = 0;
    for (int64_t t = t0; t < t0 + c.boundMs; t += 997) EXPECT_EQ(wait.Check(t, port), QueueWait::State::Leaving) << t;
    EXPECT_EQ(wait.Check(t0 + c.boundMs - 1, port), QueueWait::State::Leaving);
    EXPECT_EQ(port.dropped, 0);
    EXPECT_EQ(wait.Check(t0 + c.boundMs, port), QueueWait::State::Stuck);
    EXPECT_EQ(port.dropped, 1);
    EXPECT_EQ(port.waiting, 0u);
    EXPECT_EQ(wait.Check(t0 + c.boundMs + 1, port), QueueWait::State::Left);
  }
}

TEST(QueueWait, AQueueThatDrainsEndsTheWaitAndTheNextOneBeginsAfresh) {
  Server port;
  QueueWait wait;
  EXPECT_EQ(wait.Check(0, port), QueueWait::State::Left);
  port.waiting = 1;
  EXPECT_EQ(wait.Check(100, port), QueueWait::State::Leaving);
  EXPECT_EQ(wait.Check(100 + QueueWait::kGraceMs - 1, port), QueueWait::State::Leaving);
  port.waiting = 0;
  EXPECT_EQ(wait.Check(100 + QueueWait::kGraceMs - 1, port), QueueWait::State::Left);
  port.waiting = 1;
  const int64_t again = 100 + QueueWait::kGraceMs + 500;
  EXPECT_EQ(wait.Check(again, port), QueueWait::State::Leaving);
  EXPECT_EQ(wait.Check(again + QueueWait::kGraceMs - 1, port), QueueWait::State::Leaving);
  EXPECT_EQ(wait.Check(again + QueueWait::kGraceMs, port), QueueWait::State::Stuck);
  EXPECT_EQ(port.dropped, 1);
}

// --- the receive -------------------------------------------------------------

namespace {

// A receive of program 0 of bank C as its window runs it: the select, the
// request once the select is vouched for, a tick every 10 ms and the grace of
// the answer (the pause left at 0). during(now) may answer, or drop an
// answer as the receiver does, at each tick.
struct ReceiveRun {
  Server server;
  ReceiveRules rules{ReceiveRules::kRetries};
  ReceiveWatch watch{rules};
  int64_t now = 0;
  int64_t graceEndMs = -1;
  int requests = 0;
  int selects = 0;
  ReceiveWatch::Step end;
  int64_t endMs = -1;

  // As the window does: after a select the watch is ticked at once, once.
  void send(const ReceiveWatch::Step& s, bool fromTick, bool tickAfterSelect = true) {
    using Kind = ReceiveWatch::Step::Kind;
    if (s.kind == Kind::Select) {
      const uint64_t from = server.Handed();
      server.message();
      server.message();
      ++selects;
      watch.SelectSent(s.bank, from);
      if (tickAfterSelect) send(watch.Tick(now, server), true, false);
    } else if (s.kind == Kind::Request) {
      const uint64_t from = server.Handed();
      server.message();
      ++requests;
      watch.RequestSent(from);
      if (fromTick) graceEndMs = now + kGraceMs;
    } else if (s.kind == Kind::GiveUp && endMs < 0) {
      end = s;
      endMs = now;
    }
  }
  void go(const std::function<void()>& during = {}, int64_t limitMs = 600000) {
    rules.Begin(now);
    watch.Begin();
    rules.AwaitBank(2);
    graceEndMs = now + kGraceMs;
    send(watch.AskAfterSelect(2, 0), true);
    while (endMs < 0 && now < limitMs) {
      now += kTickMs;
      server.idleCycle();
      if (during) during();
      if (endMs >= 0) break;
      if (watch.busy()) send(watch.Tick(now, server), true);
      if (endMs < 0 && rules.awaiting() && now >= graceEndMs) {
        graceEndMs = now + kGraceMs;
        send(watch.GraceOver(server), false);
      }
    }
  }
};

}  // namespace

// A receive ends within its bound whatever holds it up, and its cause names
// what did: the output, the server's dropouts (a select never vouched for, a
// request never vouched for, answers dropped in doubt) or the instrument (its
// requests vouched for, and no answer within the grace and the retries).
TEST(ReceiveWatch, AReceiveEndsWithinItsBoundAndNamesTheCause) {
  const int64_t selectBound = SelectWatch::kHeardWaitMs + SelectWatch::kGiveUpMs + 3 * kTickMs;
  const GiveUpCase cases[] = {
      {"an output that lets nothing leave", Trouble::Jammed, 0, Cause::Output, QueueWait::kGraceMs + kTickMs, 0},
      {"a server that stands still from the select on: it never vouched for it", Trouble::Silent, 0,
       Cause::DroppedOut, selectBound, 0},
      {"a server that loses everything", Trouble::DroppingOut, 0, Cause::DroppedOut, selectBound, 0},
      {"an instrument that does not answer the requests the server vouched for", Trouble::None, 0, Cause::NoAnswer,
       3 * kGraceMs + 3 * kTickMs, 3},
      {"a server that stands still from the request on: the requests never vouched for", Trouble::SilentAfterSelect, 0,
       Cause::DroppedOut, kGraceMs + 2 * selectBound, 1},
      {"answers that keep coming in doubt", Trouble::None, 100, Cause::DroppedOut,
       (ReceiveWatch::kDoubtsAtMost + 1) * 100 + 10 * kTickMs, ReceiveWatch::kDoubtsAtMost + 1},
      {"one answer in doubt, then no answer though the requests were vouched for", Trouble::None, 1,
       Cause::DroppedOut, 4 * kGraceMs, 4},
  };
  for (const GiveUpCase& c : cases) {
    SCOPED_TRACE(c.what);
    ReceiveRun run;
    Impose(c.trouble, run.server);
    AnswersInDoubt answers(c.answersDroppedInDoubt);
    run.go([&] {
      if (c.trouble == Trouble::SilentAfterSelect && run.selects > 0 && run.server.lose.empty())
        run.server.lose[run.server.stamps.handed() + 1] = Server::kHeld;
      if (answers.droppedAt(run.now, run.requests)) run.send(run.watch.AnswerDropped(2, 0), false);
    });
    ASSERT_GE(run.endMs, 0) << "it never ended";
    ExpectEndedAs(c, run);
    EXPECT_EQ(run.end.program, 0);
    EXPECT_FALSE(run.watch.busy());
  }
}

// The instrument answers in order, so while answers to earlier requests keep
// coming the awaited one is behind them; but only for so many graces, and the
// awaited request goes out again at once only so often: answers that never
// end (a loop on the cable) do not keep a receive for ever.
TEST(ReceiveWatch, AnswersToEarlierRequestsHoldOffTheGiveUpOnlySoLong) {
  for (const bool behind : {false, true}) {
    SCOPED_TRACE(behind ? "each may have been the awaited one" : "each of another slot");
    ReceiveRun run;
    EarlierAnswers earlier;
    run.go([&] {
      if (!earlier.comeAt(run.now, run.requests)) return;
      ReceiveRules::Request again;
      if (run.rules.Ahead(behind ? 0 : 9, behind, again)) run.send(run.watch.AskAfterSelect(again.bank, again.program), false);
    });
    ASSERT_GE(run.endMs, 0) << "it never ended";
    EXPECT_EQ(CauseName(run.end.cause), std::string(CauseName(Cause::NoAnswer)));
    // Each request sent again at once is given a grace of its own.
    const int64_t graces =
        1 + ReceiveRules::kRetries + ReceiveRules::kAheadGraces + (behind ? ReceiveRules::kAgainsAtMost : 0);
    EXPECT_LE(run.endMs, graces * (kGraceMs + 2 * kTickMs));
    if (behind) {
      EXPECT_LE(run.requests, 1 + ReceiveRules::kRetries + ReceiveRules::kAgainsAtMost);
    }
  }
}

// --- the pick ----------------------------------------------------------------

namespace {

// A pick of B-008 as the bank window runs it, a tick every 10 ms; during(now)
// at each tick may answer or drop an answer as the receiver does.
struct PickRun {
  Server server;
  ProgramPick pick;
  int64_t now = 1000;
  int requests = 0;
  ProgramPick::Action end;
  int64_t endMs = -1;

  void send(const ProgramPick::Action& a) {
    using Kind = ProgramPick::Action::Kind;
    if (a.kind == Kind::Select) {
      for (int i = 0; i < 3; ++i) server.message();  // controllers 0 and 32, the program change
    } else if (a.kind == Kind::Request) {
      server.message();
      ++requests;
    } else if (a.kind == Kind::GiveUp) {
      end = a;
      endMs = now;
    }
  }
  void go(const std::function<void()>& during = {}, int64_t limitMs = 600000) {
    ReceiveRules::Pick().Begin(now);
    AnswerLedger::Instance().Reset();
    const int64_t t0 = now;
    send(pick.Picked(1, 7, now, server));
    while (endMs < 0 && pick.phase() != ProgramPick::Phase::Over && now - t0 < limitMs) {
      now += kTickMs;
      server.idleCycle();
      if (during) during();
      send(pick.Tick(now, server));
    }
    if (endMs >= 0) endMs -= t0;
  }
};

}  // namespace

TEST(ProgramPick, APickEndsWithinItsBoundAndNamesTheCause) {
  const int64_t selectBound = ProgramPick::kRequestAfterMs + SelectWatch::kHeardWaitMs + SelectWatch::kGiveUpMs +
                              3 * kTickMs;
  const GiveUpCase cases[] = {
      {"an output that lets nothing leave", Trouble::Jammed, 0, Cause::Output, QueueWait::kGraceMs + 2 * kTickMs, 0},
      {"a server that stands still from the select on", Trouble::Silent, 0, Cause::DroppedOut, selectBound, 0},
      {"a server that loses everything", Trouble::DroppingOut, 0, Cause::DroppedOut, selectBound, 0},
      {"an instrument that does not answer the requests the server vouched for", Trouble::None, 0, Cause::NoAnswer,
       2 * (kGraceMs + ProgramPick::kRequestAfterMs + 3 * kTickMs), 2},
      {"a server that stands still from the request on", Trouble::SilentAfterSelect, 0, Cause::DroppedOut,
       kGraceMs + 2 * selectBound, 1},
      {"answers that keep coming in doubt", Trouble::None, 100, Cause::DroppedOut,
       (ProgramPick::kDoubtsAtMost + 1) * (100 + ProgramPick::kRequestAfterMs + 3 * kTickMs), -1},
      {"one answer in doubt, then no answer though the requests were vouched for", Trouble::None, 1,
       Cause::DroppedOut, 3 * (kGraceMs + ProgramPick::kRequestAfterMs + 3 * kTickMs), 3},
  };
  for (const GiveUpCase& c : cases) {
    SCOPED_TRACE(c.what);
    PickRun run;
    Impose(c.trouble, run.server);
    AnswersInDoubt answers(c.answersDroppedInDoubt);
    run.go([&] {
      if (c.trouble == Trouble::SilentAfterSelect && run.requests == 0 && run.server.lose.empty() &&
          run.pick.phase() == ProgramPick::Phase::Selecting && run.server.messages >= 3)
        run.server.lose[run.server.stamps.handed() + 1] = Server::kHeld;
      if (answers.droppedAt(run.now, run.requests)) run.pick.AnswerDropped();
    });
    ASSERT_GE(run.endMs, 0) << "it never gave up";
    ExpectEndedAs(c, run);
    EXPECT_EQ(run.end.bank, 1);
    EXPECT_EQ(run.end.slot, 7);
    EXPECT_EQ(run.pick.phase(), ProgramPick::Phase::Over);
  }
}

// Answers to earlier requests keep coming, each of which may have been the
// pick's own: the pick asks again at once only so often, and waits only so
// many graces, then gives up.
TEST(ProgramPick, AnswersToEarlierRequestsHoldOffTheGiveUpOnlySoLong) {
  for (const bool behind : {false, true}) {
    SCOPED_TRACE(behind ? "each may have been the pick's own" : "each of another slot");
    PickRun run;
    EarlierAnswers earlier;
    run.go([&] {
      if (!earlier.comeAt(run.now, run.requests)) return;
      ReceiveRules::Request again;
      if (ReceiveRules::Pick().Ahead(behind ? 7 : 9, behind, again)) run.pick.AskAgain();
    });
    ASSERT_GE(run.endMs, 0) << "it never gave up";
    EXPECT_EQ(CauseName(run.end.cause), std::string(CauseName(Cause::NoAnswer)));
    const int64_t graces = 2 + ReceiveRules::kAheadGraces + (behind ? ReceiveRules::kAgainsAtMost : 0);
    EXPECT_LE(run.endMs, graces * (kGraceMs + ProgramPick::kRequestAfterMs + 3 * kTickMs));
  }
}

// --- the transmit and the update ----------------------------------------------

// The queue stops letting anything leave in the middle of a transmit's first
// pass: it ends within the bound of that step's wait, saying the output
// failed, and what waited is dropped.
TEST(BankTransmit, AnOutputThatLetsNothingLeaveEndsItWithinTheBoundOfTheWait) {
  Server server;
  BankTransmit t({3});
  int64_t now = 0;
  int writes = 0;
  auto perform = [&](const BankTransmit::Action& a) {
    if (a.kind == BankTransmit::Action::Kind::SelectBank) {
      server.message();
      server.message();
    } else if (a.kind == BankTransmit::Action::Kind::Write) {
      server.message();
      if (++writes == 40) {
        server.waiting = 1;
        server.waitingWireMs = 50;  // a write's wire time
      }
    }
  };
  perform(t.Begin(now, server));
  int64_t jammedAt = -1;
  while (t.outcome() == BankTransmit::Outcome::Running && now < 600000) {
    now += kTickMs;
    server.idleCycle();
    perform(t.Tick(now, server));
    if (jammedAt < 0 && writes == 40) jammedAt = now;
  }
  EXPECT_EQ(t.outcome(), BankTransmit::Outcome::OutputStuck);
  EXPECT_EQ(writes, 40);
  EXPECT_LE(now - jammedAt, 2 * 50 + QueueWait::kGraceMs + 2 * kTickMs);
  EXPECT_EQ(server.dropped, 1);
  EXPECT_EQ(t.Tick(now + kTickMs, server).kind, BankTransmit::Action::Kind::Nothing);
}

// An update leaves at the cable's pace: a large one that takes longer than its
// wire time but less than twice that is waited for; one that does not leave at
// all fails once twice its wire time and the grace have passed, and says so
// from then on.
TEST(UpdateSend, TheWaitForItsSlicesToLeaveHasItsBound) {
  const int64_t wireMs = 32000;  // 100 KB at 3125 bytes a second
  for (const bool leaves : {true, false}) {
    SCOPED_TRACE(leaves ? "slow" : "never");
    Server server;
    UpdateSend send;
    send.Begin(server);
    for (int i = 0; i < 4; ++i) server.message();
    server.waiting = 400;
    server.waitingWireMs = wireMs;
    const int64_t t0 = 1000;
    int64_t now = t0;
    UpdateSend::State s = send.Check(now, server);
    const int64_t leaveAt = t0 + wireMs + wireMs / 2;
    while (s == UpdateSend::State::Leaving && now < t0 + 600000) {
      now += 100;
      if (leaves && now >= leaveAt) server.waiting = 0;
      s = send.Check(now, server);
    }
    if (leaves) {
      EXPECT_EQ(s, UpdateSend::State::Sent);
      EXPECT_EQ(server.dropped, 0);
    } else {
      EXPECT_EQ(s, UpdateSend::State::Stuck);
      EXPECT_GE(now - t0, 2 * wireMs + QueueWait::kGraceMs);
      EXPECT_LE(now - t0, 2 * wireMs + QueueWait::kGraceMs + 100);
      EXPECT_EQ(server.dropped, 1);
      EXPECT_EQ(send.Check(now + 100, server), UpdateSend::State::Stuck);
    }
  }
}
