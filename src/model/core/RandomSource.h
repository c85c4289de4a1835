#pragma once
// The editor's one source of random numbers: a std::mt19937 seeded from
// std::random_device at first use. Tests seed it for repeatable draws.

#include <cstdint>
#include <random>

class RandomSource {
 public:
  // The one source of the editor.
  static RandomSource& instance();

  // Restarts the sequence from seed n.
  void seed(uint32_t n);
  // A uniform whole number from lo to hi, both included; lo when hi < lo.
  int64_t draw(int64_t lo, int64_t hi);

 private:
  RandomSource();
  std::mt19937 m_engine;
};
