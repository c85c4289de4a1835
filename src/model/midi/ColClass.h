#pragma once
// First-in, first-out queue of (key, value) pairs carrying values received from
// the instrument to the bank window's timer. Holds at most 2,001 pairs; the
// oldest pair always sits in slot 0.

#include <array>
#include <cstdint>

class ColClass {
 public:
  virtual ~ColClass() = default;

  static constexpr int64_t kCapacity = 2001;

  std::array<int64_t, kCapacity> A{};  // keys
  std::array<int64_t, kCapacity> B{};  // values
  int64_t Count = 0;

  // Appends a pair. A full queue stores nothing and answers false.
  virtual bool Add(int64_t a, int64_t b);
  // Drops the oldest pair; nothing when empty.
  virtual void Remove();
};
