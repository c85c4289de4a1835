/*
 * Wraps a lazily built mt19937 singleton; draw builds a fresh uniform distribution per call and
 * returns lo when hi is not above it.
 */
#include "model/core/RandomSource.h"

RandomSource::RandomSource() : m_engine(std::random_device{}()) {}

RandomSource& RandomSource::instance() {
  static RandomSource source;
  return source;
}

void RandomSource::seed(uint32_t n) { m_engine.seed(n); }

int64_t RandomSource::draw(int64_t lo, int64_t hi) {
  if (hi <= lo) return lo;
  std::uniform_int_distribution<int64_t> d(lo, hi);
  return d(m_engine);
}
