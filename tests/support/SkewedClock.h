#pragma once
// The model's clock for a test that moves time on where it waits out a grace
// or a late answer: the steady clock plus a skew the test adds to. The steady
// clock comes back when it goes.

#include <QElapsedTimer>
#include <cstdint>

#include "model/core/ModelClock.h"

namespace zidtest {

struct SkewedClock {
  QElapsedTimer steady;
  int64_t skew = 0;
  SkewedClock() {
    steady.start();
    ModelClock::Set([this] { return steady.elapsed() + skew; });
  }
  ~SkewedClock() { ModelClock::Set(nullptr); }
  SkewedClock(const SkewedClock&) = delete;
  SkewedClock& operator=(const SkewedClock&) = delete;
};

}  // namespace zidtest
