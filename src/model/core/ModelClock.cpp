/*
 * Gives milliseconds from the steady clock, or from the function installed with Set, which NowMs
 * prefers whenever one is set.
 */
#include "model/core/ModelClock.h"

#include <chrono>
#include <utility>

namespace ModelClock {
namespace {
std::function<int64_t()> g_now;
}

int64_t NowMs() {
  if (g_now) return g_now();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Set(std::function<int64_t()> now) {
  g_now = std::move(now);
}

}  // namespace ModelClock
