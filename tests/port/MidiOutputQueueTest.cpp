// The ordered, paced output queue.

#include <gtest/gtest.h>

#include <QElapsedTimer>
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
