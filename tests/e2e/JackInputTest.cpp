// The JACK input as it really is, over a JACK server in dummy mode: what hands
// the events on may be slow, JACK's cycle never waits for it.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "port/JackMidiInput.h"
#include "port/JackMidiOutput.h"
#include "support/JackInstrument.h"

namespace {

// Event n as poly aftertouch: 18 bits of numbering in the channel and the two
// data bytes, more than the input's ring holds.
std::string numbered(int n) {
  return std::string{static_cast<char>(0xA0 | ((n >> 14) & 0x0F)), static_cast<char>((n >> 7) & 0x7F),
                     static_cast<char>(n & 0x7F)};
}
int numberOf(const std::string& m) {
  return ((static_cast<unsigned char>(m[0]) & 0x0F) << 14) | (static_cast<unsigned char>(m[1]) << 7) |
         static_cast<unsigned char>(m[2]);
}

class JackInput : public zidtest::JackTest {};

// A reader that stops at the first event: the cycle goes on filling the ring
// and drops what does not fit. Once the reader goes on, everything kept comes
// in order, and the first event after the loss comes after a lone gap mark.
TEST_F(JackInput, ASlowReaderNeverHoldsUpTheCycleAndALossIsMarked) {
  std::atomic<bool> release{false};
  std::mutex mutex;
  std::vector<std::string> got;
  JackMidiInput reader("Reader", "in", [&](const std::string& m) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      got.push_back(m);
    }
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  JackMidiOutput source("Source", "out");
  ASSERT_TRUE(reader.ok() && source.ok());
  ASSERT_TRUE(reader.connect("Source:out"));

  int n = 0;
  auto play = [&](const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 30000) {
      if (!source.send(numbered(n)))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      else
        ++n;
    }
    return done();
  };
  ASSERT_TRUE(play([&] { return reader.lost() > 0; })) << "the cycle stopped with its reader";
  const int lostAt = n;
  release = true;
  ASSERT_TRUE(play([&] {
    std::lock_guard<std::mutex> lock(mutex);
    return !got.empty() && got.back().size() == 3 && numberOf(got.back()) >= lostAt;
  }));

  std::lock_guard<std::mutex> lock(mutex);
  int marks = 0, unmarkedJumps = 0;
  bool afterMark = false;
  for (size_t i = 1; i < got.size(); ++i) {
    if (got[i] == std::string(1, JackMidiInput::kGapMark)) {
      ++marks;
      afterMark = true;
      continue;
    }
    ASSERT_EQ(got[i].size(), 3u) << i;
    const std::string& before = got[i - 1].size() == 3 ? got[i - 1] : got[i - 2];
    if (numberOf(got[i]) != numberOf(before) + 1 && !afterMark) ++unmarkedJumps;
    EXPECT_GT(numberOf(got[i]), numberOf(before)) << i;
    afterMark = false;
  }
  EXPECT_GE(marks, 1);
  EXPECT_EQ(unmarkedJumps, 0);
}

}  // namespace
