// The ordered, paced output queue.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "PortTestSupport.h"
#include "port/MidiOutputQueue.h"

namespace {

std::string message(int i, size_t size) {
  std::string m(size, static_cast<char>(i & 0x7F));
  m.front() = '\xF0';
  m.back() = '\xF7';
  return m;
}

TEST(MidiOutputQueue, SmallSendsLeaveAtOnce) {
  porttest::app();
  std::vector<std::string> wire;
  MidiOutputQueue q([&](const std::string& m) {
    wire.push_back(m);
    return true;
  });
  q.Send(std::string("\xB0\x03\x4E", 3));
  q.Send(message(1, 149));
  q.Send("");
  EXPECT_EQ(wire.size(), 2u);
  EXPECT_EQ(q.pending(), 0u);
}

TEST(MidiOutputQueue, LargeSendsArriveInOrderCompleteAndPaced) {
  porttest::app();
  std::vector<std::string> wire;
  MidiOutputQueue q([&](const std::string& m) {
    wire.push_back(m);
    return true;
  });
  const double rate = 200000.0;
  q.setPace(rate, 1024);
  std::vector<std::string> sent;
  for (int i = 0; i < 50; ++i) sent.push_back(message(i, 1000));
  sent.push_back(std::string("\x90\x3C\x64", 3));  // a note sent during the transfer waits its turn
  QElapsedTimer t;
  t.start();
  for (const auto& m : sent) q.Send(m);
  EXPECT_LE(wire.size(), 2u);
  ASSERT_TRUE(porttest::pumpUntil([&] { return q.pending() == 0; }));
  const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
  EXPECT_EQ(wire, sent);
  EXPECT_GE(seconds, 0.8 * (50 * 1000 - 1024) / rate);
}

TEST(MidiOutputQueue, FlushSendsEverythingThatWaits) {
  porttest::app();
  std::vector<std::string> wire;
  MidiOutputQueue q([&](const std::string& m) {
    wire.push_back(m);
    return true;
  });
  q.setPace(500000.0, 256);
  for (int i = 0; i < 20; ++i) q.Send(message(i, 300));
  EXPECT_TRUE(q.flush(5000));
  EXPECT_EQ(wire.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(wire[static_cast<size_t>(i)], message(i, 300));
}

}  // namespace

namespace {

// Echoes join the queue only while what waits stays within the backlog; the
// user's own messages are never dropped and never wait behind more than it.
TEST(MidiOutputQueue, EchoesAreBoundedAndNeverHoldTheUsersOwnBackLong) {
  porttest::app();
  std::vector<std::string> wire;
  MidiOutputQueue q([&](const std::string& m) {
    wire.push_back(m);
    return true;
  });
  const double rate = 100000.0;
  const double limit = MidiOutputQueue::kEchoBacklogSeconds * rate;
  q.setPace(rate, 256);

  // A flood of echoes, far more than an hour of cable: the queue stays small.
  size_t most = 0;
  for (int i = 0; i < 20000; ++i) {
    q.SendEcho(message(i, 300));
    most = std::max(most, q.pendingBytes());
  }
  EXPECT_LE(static_cast<double>(most), limit);
  EXPECT_GE(q.echoesDropped(), 19000u);

  // An edit made now leaves behind no more than the backlog's worth of echo.
  const size_t leftBefore = wire.size();
  const std::string edit("\xB0\x03\x4E", 3);
  q.Send(edit);
  ASSERT_TRUE(porttest::pumpUntil([&] { return !wire.empty() && wire.back() == edit; }));
  size_t ahead = 0;
  for (size_t i = leftBefore; i + 1 < wire.size(); ++i) ahead += wire[i].size();
  EXPECT_LE(static_cast<double>(ahead), limit);

  // The user's own large sends are all kept, however long they wait; an echo
  // meanwhile is dropped, and one after them goes out again.
  wire.clear();
  std::vector<std::string> own;
  for (int i = 0; i < 20; ++i) own.push_back(message(i, 10000));  // 2 s at this pace
  for (const auto& m : own) q.Send(m);
  const uint64_t dropped = q.echoesDropped();
  q.SendEcho(message(99, 100));
  EXPECT_EQ(q.echoesDropped(), dropped + 1);
  ASSERT_TRUE(porttest::pumpUntil([&] { return q.pending() == 0; }, 30000));
  EXPECT_TRUE(wire == own) << "the user's own, all of them, in order";
  ASSERT_TRUE(porttest::pumpUntil([&] {
    q.SendEcho(message(98, 100));
    return !wire.empty() && wire.back() == message(98, 100);
  }, 10000));
}

TEST(MidiOutputQueue, WhatTheLastMessageOwesThePaceCountsAsBacklog) {
  porttest::app();
  std::vector<std::string> wire;
  MidiOutputQueue q([&](const std::string& m) {
    wire.push_back(m);
    return true;
  });
  q.setPace(1000.0, 256);
  // On an idle queue a small echo leaves at once; one longer than the whole
  // backlog never does.
  q.SendEcho(message(1, 100));
  EXPECT_EQ(wire.size(), 1u);
  q.SendEcho(message(2, 1600));
  EXPECT_EQ(wire.size(), 1u);
  // A large message of the user's leaves at once and owes the pace 2 s: an
  // echo right after it is dropped, though nothing waits in the queue.
  porttest::wait(300);
  q.Send(message(3, 2000));
  EXPECT_EQ(wire.size(), 2u);
  EXPECT_EQ(q.pending(), 0u);
  q.SendEcho(message(4, 10));
  EXPECT_EQ(q.pending(), 0u);
  EXPECT_EQ(q.echoesDropped(), 2u);
}

TEST(MidiOutputQueue, ALostLinkIsAFailureThatClearingDoesNotUncount) {
  porttest::app();
  std::vector<std::string> wire;
  bool refuse = false;
  MidiOutputQueue q([&](const std::string& m) {
    if (refuse) return false;
    wire.push_back(m);
    return true;
  });
  q.setPace(1000.0, 256);
  for (int i = 0; i < 5; ++i) q.Send(message(i, 200));
  ASSERT_GT(q.pending(), 0u);
  EXPECT_EQ(q.SendFailures(), 0u);
  // The port layer found the connection gone: what waits could not arrive.
  q.LinkLost();
  EXPECT_TRUE(q.SendFailed());
  EXPECT_EQ(q.pending(), 0u);
  EXPECT_EQ(q.pendingBytes(), 0u);
  EXPECT_EQ(q.SendFailures(), 1u);
  const size_t left = wire.size();
  q.Send(message(9, 10));
  q.SendEcho(message(9, 10));
  EXPECT_EQ(wire.size(), left);
  // Back again: sends go out, and the count stays for whoever marked it before.
  q.ClearSendFailure();
  porttest::wait(300);
  q.Send(message(10, 10));
  EXPECT_EQ(wire.back(), message(10, 10));
  EXPECT_EQ(q.SendFailures(), 1u);
  refuse = true;
  q.Send(message(11, 10));
  EXPECT_TRUE(q.SendFailed());
  EXPECT_EQ(q.SendFailures(), 2u);
}

}  // namespace
