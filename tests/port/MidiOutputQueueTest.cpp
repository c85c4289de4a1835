// The ordered, paced output queue.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "PortTestSupport.h"
#include "port/MidiOutputQueue.h"

namespace {

// A port that takes every message and records it.
MidiOutputQueue::Sink recordInto(std::vector<std::string>& wire) {
  return [&wire](const std::string& m) {
    wire.push_back(m);
    return true;
  };
}

std::string message(int i, size_t size) {
  std::string m(size, static_cast<char>(i & 0x7F));
  m.front() = '\xF0';
  m.back() = '\xF7';
  return m;
}

TEST(MidiOutputQueue, SmallSendsLeaveAtOnce) {
  porttest::app();
  std::vector<std::string> wire;
  MidiOutputQueue q(recordInto(wire));
  q.Send(std::string("\xB0\x03\x4E", 3));
  q.Send(message(1, 149));
  q.Send("");
  EXPECT_EQ(wire.size(), 2u);
  EXPECT_EQ(q.pending(), 0u);
}

TEST(MidiOutputQueue, LargeSendsArriveInOrderCompleteAndPaced) {
  porttest::app();
  std::vector<std::string> wire;
  MidiOutputQueue q(recordInto(wire));
  const double rate = 200000.0;
  q.setPace(rate, 1024);
  std::vector<std::string> sent;
  for (int i = 0; i < 50; ++i) sent.push_back(message(i, 1000));
  sent.push_back(std::string("\x90\x3C\x64", 3));  // a note sent during the transfer waits its turn
  QElapsedTimer t;
  t.start();
  for (const auto& m : sent) q.Send(m);
  // Only the burst, and what the pace allowed while the sends were handed
  // over (a busy machine can take its time over that), has left.
  const double handing = static_cast<double>(t.nsecsElapsed()) / 1e9;
  EXPECT_LE(static_cast<double>(wire.size()), 2.0 + handing * rate / 1000.0);
  ASSERT_TRUE(porttest::pumpUntil([&] { return q.pending() == 0; }));
  const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
  EXPECT_EQ(wire, sent);
  EXPECT_GE(seconds, 0.8 * (50 * 1000 - 1024) / rate);
}

TEST(MidiOutputQueue, FlushSendsEverythingThatWaits) {
  porttest::app();
  std::vector<std::string> wire;
  MidiOutputQueue q(recordInto(wire));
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
  MidiOutputQueue q(recordInto(wire));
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
  MidiOutputQueue q(recordInto(wire));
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
  for (int i = 0; i < 30; ++i) q.SendKeyboard(std::string("\x90\x3C\x64", 3));  // more than the burst left
  ASSERT_GT(q.pending(), 0u);
  ASSERT_GT(q.keyboardPending(), 0u);
  EXPECT_EQ(q.SendFailures(), 0u);
  // The port layer found the connection gone: what waits could not arrive.
  q.LinkLost();
  EXPECT_TRUE(q.SendFailed());
  EXPECT_EQ(q.pending(), 0u);
  EXPECT_EQ(q.pendingBytes(), 0u);
  EXPECT_EQ(q.keyboardPending(), 0u);
  EXPECT_EQ(q.SendFailures(), 1u);
  q.SendKeyboard(std::string("\x90\x3C\x64", 3));
  EXPECT_EQ(q.keyboardPending(), 0u);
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

// The keyboard's playing, numbered in its two data bytes so that its order on
// the wire can be checked.
std::string played(int i) {
  return std::string{'\xA0', static_cast<char>((i >> 7) & 0x7F), static_cast<char>(i & 0x7F)};
}
bool isPlayed(const std::string& m) {
  return m.size() == 3 && static_cast<unsigned char>(m[0]) == 0xA0;
}
int playedNumber(const std::string& m) {
  return (static_cast<unsigned char>(m[1]) << 7) | static_cast<unsigned char>(m[2]);
}

// Between two messages the keyboard goes ahead of a transfer that waits, but
// never into a SysEx message that leaves in slices; each lane keeps its order
// and every message.
TEST(MidiOutputQueue, TheKeyboardGoesAheadOfATransferButNeverIntoASlicedSysex) {
  porttest::app();
  std::vector<std::string> wire;
  MidiOutputQueue q(recordInto(wire));
  q.setPace(4000.0, 256);
  // Everything is queued before the first message has paid off its wire time
  // (about 0.4 s), so the queue alone decides the order.
  const std::vector<std::string> own = {
      message(0, 2000), message(1, 300),
      "\xF0\x04" + std::string(298, '\x11'),  // an update file: its SysEx starts in this slice,
      std::string(300, '\x22'),                // runs on through this one,
      std::string(299, '\x33') + "\xF7",       // and ends in this one
      std::string("\xB0\x03\x4E", 3)};
  for (const auto& m : own) q.Send(m);
  ASSERT_EQ(wire.size(), 1u);
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back(played(i));
  for (const auto& m : keys) q.SendKeyboard(m);
  EXPECT_EQ(q.keyboardDropped(), 0u);
  ASSERT_TRUE(porttest::pumpUntil([&] { return q.pending() == 0 && q.keyboardPending() == 0; }));

  ASSERT_EQ(wire.size(), own.size() + keys.size());
  EXPECT_EQ(wire[1], keys[0]) << "the first note leaves right after the message on the wire";
  std::vector<std::string> ownLeft, keysLeft;
  for (const auto& m : wire) (isPlayed(m) ? keysLeft : ownLeft).push_back(m);
  EXPECT_TRUE(ownLeft == own);
  EXPECT_TRUE(keysLeft == keys);
  const auto start = std::find(wire.begin(), wire.end(), own[2]);
  ASSERT_NE(start, wire.end());
  EXPECT_EQ(*(start + 1), own[3]) << "nothing comes between the slices of one SysEx";
  EXPECT_EQ(*(start + 2), own[4]);
  EXPECT_TRUE(isPlayed(*(start - 1)) && isPlayed(*(start + 3))) << "but the keyboard goes right before and after it";
}

// A keyboard that sends far more than the cable carries: what waits of it stays
// within its backlog, the excess is dropped, and neither an edit nor a
// transfer of the user's is held back behind it.
TEST(MidiOutputQueue, AKeyboardFloodIsBoundedAndNeverHoldsTheUsersSendsBack) {
  porttest::app();
  std::vector<std::string> wire;
  MidiOutputQueue q(recordInto(wire));
  const double rate = 100000.0;
  q.setPace(rate, 256);
  int n = 0;
  size_t most = 0;
  // Each round offers the keyboard's playing until some of it is dropped, so
  // the lane is full however slowly the test runs.
  auto flood = [&] {
    const uint64_t dropped = q.keyboardDropped();
    for (int i = 0; i < 100000 && q.keyboardDropped() == dropped; ++i) q.SendKeyboard(played(n++ & 0x3FFF));
    most = std::max(most, q.keyboardPendingBytes());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  };
  for (int i = 0; i < 50; ++i) flood();

  // An edit leaves behind at most a message of the keyboard's.
  const std::string edit("\xB0\x03\x4E", 3);
  const long before = static_cast<long>(wire.size());
  auto edited = [&] { return std::find(wire.begin() + before, wire.end(), edit) != wire.end(); };
  QElapsedTimer t;
  t.start();
  q.Send(edit);
  while (!edited() && t.elapsed() < 10000) flood();
  ASSERT_TRUE(edited());
  EXPECT_LE(std::find(wire.begin() + before, wire.end(), edit) - (wire.begin() + before), 1);

  // A transfer of the user's goes through whole and in order while the flood
  // goes on, and so does the part of the playing that is kept.
  std::vector<std::string> own;
  for (int i = 0; i < 20; ++i) own.push_back(message(i, 1000));
  const size_t start = wire.size();
  for (const auto& m : own) q.Send(m);
  t.restart();
  while (q.pending() > 0 && t.elapsed() < 10000) flood();
  EXPECT_EQ(q.pending(), 0u);
  std::vector<std::string> ownLeft;
  int last = -1, outOfOrder = 0, keysLeft = 0;
  for (size_t i = start; i < wire.size(); ++i) {
    if (!isPlayed(wire[i])) {
      ownLeft.push_back(wire[i]);
      continue;
    }
    ++keysLeft;
    const int k = playedNumber(wire[i]);
    if (last >= 0 && ((k - last) & 0x3FFF) >= 0x2000) ++outOfOrder;
    last = k;
  }
  EXPECT_TRUE(ownLeft == own);
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_GT(keysLeft, 0) << "the playing goes on during the transfer";
  EXPECT_LE(static_cast<double>(most), MidiOutputQueue::kKeyboardBacklogSeconds * rate);
  EXPECT_GT(q.keyboardDropped(), 0u);
}

}  // namespace
