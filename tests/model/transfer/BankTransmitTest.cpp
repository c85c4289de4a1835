// A bank transmit over a MIDI server that drops periods, on a scripted clock:
// it writes again exactly what was written in a cycle a dropout can have
// touched, however late the dropout is told, waits for the server's word on
// its last cycles before it says it is done, and gives up within three times
// its first pass over a server that keeps dropping out.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "model/transfer/BankTransmit.h"
#include "model/transfer/UpdateSend.h"
#include "support/ScriptedServer.h"

void PrintTo(const BankTransmit::Rewrite& r, std::ostream* os) {
  *os << r.bank << ":" << r.slot;
}

namespace {

using Kind = BankTransmit::Action::Kind;
using Outcome = BankTransmit::Outcome;
constexpr int64_t P = zidtest::ScriptedServer::kCycle;  // a cycle of the server

// The output and the instrument behind it: what each slot holds (the bank and
// slot whose program was written there, as bank * 1000 + slot; -1 for its
// own), its selected bank. A lost message never reaches the instrument.
struct Wire : zidtest::ScriptedServer {
  bool loseWrites = false;  // every program write lost
  std::array<std::array<int64_t, 128>, 7> mem;
  int64_t selected = -1;
  int64_t writes = 0;

  Wire() {
    for (auto& b : mem) b.fill(-1);
  }

  bool message(bool write = false) { return ScriptedServer::message(loseWrites && write); }

  void perform(const BankTransmit::Action& a) {
    if (a.kind == Kind::SelectBank) {
      message();  // controller 0
      if (message()) selected = a.bank;
    } else if (a.kind == Kind::Write) {
      ++writes;
      if (message(true) && selected >= 0) mem[static_cast<size_t>(selected)][static_cast<size_t>(a.slot)] = a.bank * 1000 + a.slot;
    }
  }
  bool holds(const std::vector<int64_t>& banks) const {
    for (int64_t b : banks)
      for (int64_t s = 0; s < 128; ++s)
        if (mem[static_cast<size_t>(b)][static_cast<size_t>(s)] != b * 1000 + s) return false;
    return true;
  }
};

// Runs a transmit of banks, a tick every 10 ms of the scripted clock; at each
// tick, during(tick, wire) may change the server's behaviour. Keeps the writes
// of every round after the first pass, by bank and slot, and the time the
// first pass took.
struct Transmit {
  BankTransmit t;
  Wire& wire;
  int64_t now = 0;
  int64_t passEndMs = -1;
  std::vector<std::pair<int64_t, int64_t>> rewritten;
  std::vector<int64_t> selects;  // every select sent, by bank

  int64_t firstPass;  // the messages of the first pass

  Transmit(std::vector<int64_t> banks, Wire& w, int64_t endBank = -1)
      : t(banks, endBank), wire(w), firstPass(130 * static_cast<int64_t>(banks.size())) {}

  template <typename F>
  Outcome go(F during, int maxTicks = 100000) {
    const BankTransmit::Action first = t.Begin(now, wire);
    if (first.kind == Kind::SelectBank) selects.push_back(first.bank);
    wire.perform(first);
    for (int tick = 0; tick < maxTicks && t.outcome() == Outcome::Running; ++tick) {
      now += 10;
      // The tick after the first pass's last message is where its time ends.
      if (passEndMs < 0 && wire.messages >= firstPass) passEndMs = now;
      during(tick, wire);
      wire.idleCycle();  // the server runs on between ticks
      const BankTransmit::Action a = t.Tick(now, wire);
      if (a.kind == Kind::Write && t.rewriting()) rewritten.push_back({a.bank, a.slot});
      if (a.kind == Kind::SelectBank) selects.push_back(a.bank);
      wire.perform(a);
    }
    return t.outcome();
  }
  Outcome go() {
    return go([](int, Wire&) {});
  }
};

// Message numbers of a transmit of one bank: 1-2 the select, 3 + n program n.
uint64_t ProgramMessage(int64_t slot) {
  return 3 + static_cast<uint64_t>(slot);
}

}  // namespace

TEST(BankTransmit, WithoutDropoutsItWritesEachProgramOnceAndIsDone) {
  Wire wire;
  Transmit run({2}, wire);
  EXPECT_EQ(run.go(), Outcome::Sent);
  EXPECT_EQ(wire.writes, 128);
  EXPECT_EQ(wire.messages, 130);
  EXPECT_TRUE(run.rewritten.empty());
  EXPECT_EQ(run.selects, std::vector<int64_t>{2});
  EXPECT_TRUE(wire.holds({2}));
}

// Whenever the dropout is told (with the loss, three or six programs later,
// or only after the last program left), exactly the program written in its
// cycle is written again; a dropout in a cycle with nothing in it costs nothing.
TEST(BankTransmit, ItWritesAgainWhatWasWrittenInTheCyclesADropoutTouched) {
  struct Case {
    const char* what;
    std::map<uint64_t, uint64_t> lose;
    int64_t spread;
    std::vector<std::pair<int64_t, int64_t>> want;
    int emptyCycleAtTick = -1;
  } cases[] = {
      {"C-041 lost, told at once", {{ProgramMessage(40), 0}}, 0, {{2, 40}}},
      {"C-041 lost, told three programs late", {{ProgramMessage(40), 3}}, 0, {{2, 40}}},
      {"C-041 lost, told six programs late", {{ProgramMessage(40), 6}}, 0, {{2, 40}}},
      {"C-128 lost, told at once", {{ProgramMessage(127), 0}}, 0, {{2, 127}}},
      // A program every second cycle: two cycles either side reach C-040 and C-042.
      {"a dropout naming the cycles around C-041", {{ProgramMessage(40), 2}}, 2, {{2, 39}, {2, 40}, {2, 41}}},
      {"two far apart", {{ProgramMessage(3), 1}, {ProgramMessage(100), 4}}, 0, {{2, 3}, {2, 100}}},
      {"C-041 lost and then its rewrite", {{ProgramMessage(40), 0}, {133, 0}}, 0, {{2, 40}, {2, 40}}},
      {"a dropout in a cycle with nothing written", {}, 0, {}, 60},
  };
  for (const Case& c : cases) {
    Wire wire;
    wire.lose = c.lose;
    wire.spread = c.spread;
    Transmit run({2}, wire);
    EXPECT_EQ(run.go([&](int tick, Wire& w) {
      if (tick == c.emptyCycleAtTick) w.emptyCycleDropout();
    }),
              Outcome::Sent)
        << c.what;
    EXPECT_EQ(run.rewritten, c.want) << c.what;
    EXPECT_TRUE(wire.holds({2})) << c.what;
  }
}

// The last program lost and its dropout told only after it left: the transmit
// waits for the server's word on that cycle before it is done.
TEST(BankTransmit, ItWaitsForADropoutToldAfterItsLastProgramLeft) {
  Wire wire;
  wire.lose = {{ProgramMessage(127), Wire::kHeld}};
  Transmit run({4}, wire);
  int tickOfTell = -1;
  bool doneBeforeTell = false;
  EXPECT_EQ(run.go([&](int tick, Wire& w) {
    if (w.messages == 130 && tickOfTell < 0) tickOfTell = tick + 40;  // 400 ms after the last left
    if (tick < tickOfTell || tickOfTell < 0) doneBeforeTell = doneBeforeTell || run.t.outcome() != Outcome::Running;
    if (tick == tickOfTell) w.tellAll();
  }),
            Outcome::Sent);
  EXPECT_FALSE(doneBeforeTell);
  EXPECT_EQ(run.rewritten, (std::vector<std::pair<int64_t, int64_t>>{{4, 127}}));
  EXPECT_TRUE(wire.holds({4}));
}

// A program written after a lost select would land in the bank selected
// before: no program follows a select until the server has vouched for it, and
// a select in doubt is sent again. All banks, D's select lost, told a message
// later: D's select goes out twice and nothing is written again.
TEST(BankTransmit, ASelectInDoubtIsSentAgainBeforeAnyProgramFollowsIt) {
  Wire wire;
  wire.lose = {{3 * 130 + 2, 1}};  // the second half of D's select
  Transmit run({0, 1, 2, 3, 4, 5, 6}, wire);
  EXPECT_EQ(run.go(), Outcome::Sent);
  EXPECT_EQ(run.selects, (std::vector<int64_t>{0, 1, 2, 3, 3, 4, 5, 6}));
  EXPECT_TRUE(run.rewritten.empty());
  EXPECT_EQ(wire.writes, 7 * 128);
  EXPECT_TRUE(wire.holds({0, 1, 2, 3, 4, 5, 6}));

  // A dropout that reaches three cycles either side of the lost select: sent
  // again at once, the select would be in doubt again; it goes out once the
  // server is past them, and once only. (C's last programs, in the cycles
  // before, are written again after the last bank.)
  Wire reaching;
  reaching.lose = {{3 * 130 + 2, 0}};
  reaching.spread = 3;
  Transmit clear({0, 1, 2, 3, 4, 5, 6}, reaching);
  EXPECT_EQ(clear.go(), Outcome::Sent);
  EXPECT_EQ(clear.selects, (std::vector<int64_t>{0, 1, 2, 3, 3, 4, 5, 6, 2}));
  ASSERT_FALSE(clear.rewritten.empty());
  for (const auto& [bank, slot] : clear.rewritten) EXPECT_TRUE(bank == 2 && slot >= 126) << bank << ":" << slot;
  EXPECT_TRUE(reaching.holds({0, 1, 2, 3, 4, 5, 6}));

  // A select the server never vouches for: sent again until the transmit gives
  // up, before any program went to the wrong bank.
  Wire silent;
  silent.lose = {{1, Wire::kHeld}};
  Transmit never({5}, silent);
  EXPECT_EQ(never.go(), Outcome::DroppedOut);
  EXPECT_GE(never.selects.size(), 2u);
  for (int64_t b : never.selects) EXPECT_EQ(b, 5);
  EXPECT_EQ(silent.writes, 0);
}

// A server that loses every program written: the transmit never says it is
// done, and gives up within three times its first pass. One that loses
// everything gives up at its first select.
TEST(BankTransmit, OverAServerThatKeepsDroppingOutItGivesUpWithinThreeFirstPasses) {
  for (const std::vector<int64_t>& banks : {std::vector<int64_t>{1}, std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6}}) {
    Wire wire;
    wire.loseWrites = true;
    Transmit run(banks, wire);
    EXPECT_EQ(run.go(), Outcome::DroppedOut);
    const int64_t pass = run.passEndMs;
    ASSERT_GT(pass, 0);
    EXPECT_LE(run.now, 3 * pass);
    EXPECT_FALSE(run.rewritten.empty());
  }
  Wire wire;
  wire.loseEverything = true;
  Transmit run({0, 1, 2, 3, 4, 5, 6}, wire);
  EXPECT_EQ(run.go(), Outcome::DroppedOut);
  EXPECT_LE(run.now, BankTransmit::kSelectGiveUpMs + 100);
  for (int64_t b : run.selects) EXPECT_EQ(b, 0);
  EXPECT_EQ(wire.writes, 0);
}

// A server that no longer tells anything past G-101: what is untold counts
// as lost after the wait, and the transmit never says it is done. The round
// that would write it again waits for its select, which the server never
// vouches for: it gives up there.
TEST(BankTransmit, WhatTheServerNeverToldOfCountsAsLost) {
  Wire wire;
  wire.lose = {{6 * 130 + ProgramMessage(100), Wire::kHeld}};
  Transmit run({0, 1, 2, 3, 4, 5, 6}, wire);
  EXPECT_EQ(run.go(), Outcome::DroppedOut);
  EXPECT_GE(run.now, run.passEndMs + BankTransmit::kHeardWaitMs);
  ASSERT_GT(run.selects.size(), 7u);
  for (size_t i = 7; i < run.selects.size(); ++i) EXPECT_EQ(run.selects[i], 6);
  EXPECT_TRUE(run.rewritten.empty());
}

// A transmit of all banks leaves the instrument on the bank current at its
// start: that select is its last step, and it is done only once the server
// has vouched for it; lost, it goes out again.
TEST(BankTransmit, AllBanksEndOnTheStartBankOnceTheServerVouchedForItsSelect) {
  for (const bool lostOnce : {false, true}) {
    SCOPED_TRACE(lostOnce ? "the end select lost once" : "nothing lost");
    Wire wire;
    // The end select's controller 32 is the last message of a pass without rewrites.
    if (lostOnce) wire.lose = {{7 * 130 + 2, 0}};
    Transmit run({0, 1, 2, 3, 4, 5, 6}, wire, 3);
    EXPECT_EQ(run.go(), Outcome::Sent);
    EXPECT_TRUE(wire.holds({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(wire.selected, 3);
    EXPECT_EQ(run.selects, lostOnce ? (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 3, 3})
                                    : (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 3}));
  }
  // A server that never vouches for it: the transmit is not done.
  Wire wire;
  wire.lose = {{7 * 130 + 2, Wire::kHeld}};
  Transmit run({0, 1, 2, 3, 4, 5, 6}, wire, 3);
  EXPECT_EQ(run.go(), Outcome::DroppedOut);
  EXPECT_TRUE(wire.holds({0, 1, 2, 3, 4, 5, 6}));
}

// A client of the instrument's that runs a cycle late can hear, in a write's
// cycle, the write that lay in the port before it. B-051 and C-061 are lost
// in the first pass; in the round that writes them again, the first write
// after C's select is lost, and in its place the instrument hears B-051
// again, now on C. That first write is C-051 itself, written twice: the second
// makes it right, and only then comes C-061.
TEST(BankTransmit, AfterASelectARoundWritesTheSlotOfTheWriteBeforeItTwiceFirst) {
  struct Torn : Wire {
    std::set<std::pair<int64_t, int64_t>> lose;  // writes lost, each once
    std::pair<int64_t, int64_t> last{-1, -1};    // the write before, by bank and slot
    int selectsOfC = 0;
    bool tornAfterSelect = false;  // the next write is heard as the one before
    void perform(const BankTransmit::Action& a) {
      // The second select of C is the first round's.
      if (a.kind == Kind::SelectBank) {
        tornAfterSelect = a.bank == 2 && ++selectsOfC == 2;
        return Wire::perform(a);
      }
      const std::pair<int64_t, int64_t> w{a.bank, a.slot};
      if (tornAfterSelect) {
        tornAfterSelect = false;
        ++writes;
        ScriptedServer::message(true);
        if (selected >= 0)
          mem[static_cast<size_t>(selected)][static_cast<size_t>(last.second)] = last.first * 1000 + last.second;
      } else if (lose.erase(w) > 0) {
        ++writes;
        ScriptedServer::message(true);
      } else {
        Wire::perform(a);
      }
      last = w;
    }
  };
  Torn wire;
  wire.lose = {{1, 50}, {2, 60}};
  BankTransmit t({1, 2});
  int64_t now = 0;
  std::vector<std::pair<int64_t, int64_t>> rewritten;
  wire.perform(t.Begin(now, wire));
  for (int tick = 0; tick < 100000 && t.outcome() == Outcome::Running; ++tick) {
    now += 10;
    wire.idleCycle();
    const BankTransmit::Action a = t.Tick(now, wire);
    if (a.kind == Kind::Write && t.rewriting()) rewritten.push_back({a.bank, a.slot});
    wire.perform(a);
  }
  EXPECT_EQ(t.outcome(), Outcome::Sent);
  // The first round follows C-128, the first pass's last write: B-128 twice,
  // B-051; C-051 twice (the first lost, heard as B-051), C-061. The second
  // follows C-061, of the same bank: C-051, whose first write was lost.
  EXPECT_EQ(rewritten, (std::vector<std::pair<int64_t, int64_t>>{
                           {1, 127}, {1, 127}, {1, 50}, {2, 50}, {2, 50}, {2, 60}, {2, 50}}));
  EXPECT_TRUE(wire.holds({1, 2}));
}

TEST(BankTransmit, ALinkThatFailsEndsItAtOnce) {
  Wire wire;
  Transmit run({0}, wire);
  EXPECT_EQ(run.go([](int tick, Wire& w) { w.failed = tick >= 20; }), Outcome::LinkFailed);
  EXPECT_LT(wire.writes, 30);
  const BankTransmit::Action after = run.t.Tick(run.now + 10, wire);
  EXPECT_EQ(after.kind, Kind::Nothing);
}

// An update's slices: sent once all have left and the server has been heard
// past them; to be sent again when one was written in a cycle a dropout
// touched, or when the server's word does not come.
TEST(UpdateSend, ItIsSentOnlyWhenEverySliceArrived) {
  struct Case {
    const char* what;
    std::map<uint64_t, uint64_t> lose;
    bool emptyCycleDropout;
    bool tellAll;
    UpdateSend::State want;
  } cases[] = {
      {"whole", {}, false, false, UpdateSend::State::Sent},
      {"a dropout in a cycle with no slice", {}, true, false, UpdateSend::State::Sent},
      {"slice 2 lost", {{2, 0}}, false, false, UpdateSend::State::DroppedOut},
      {"slice 4 lost, told after it left", {{4, Wire::kHeld}}, false, true, UpdateSend::State::DroppedOut},
      {"slice 4's cycle never told", {{4, Wire::kHeld}}, false, false, UpdateSend::State::DroppedOut},
  };
  for (const Case& c : cases) {
    Wire wire;
    wire.message();  // something sent before the update
    wire.lose.clear();
    for (const auto& [n, after] : c.lose) wire.lose[n + 1] = after;
    UpdateSend send;
    send.Begin(wire);
    for (int i = 0; i < 4; ++i) wire.message();
    if (c.emptyCycleDropout) wire.emptyCycleDropout();
    int64_t now = 0;
    UpdateSend::State s = send.Check(now, wire);
    if (c.tellAll) {
      EXPECT_EQ(s, UpdateSend::State::Leaving) << c.what;
      wire.tellAll();
      s = send.Check(now, wire);
    }
    for (; s == UpdateSend::State::Leaving && now < 60000; now += 100) s = send.Check(now, wire);
    EXPECT_EQ(s, c.want) << c.what;
  }
  Wire wire;
  UpdateSend send;
  send.Begin(wire);
  wire.failed = true;
  EXPECT_EQ(send.Check(0, wire), UpdateSend::State::Failed);
}
