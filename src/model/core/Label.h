#pragma once
// Bounds-checked reading of a value-label table. Values that come from outside
// (a dump, a file, a controller) can lie past a table's end or below 0; such a
// value has no text and reads as "".

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The text of entry index of table, or "" when index lies outside the table.
template <std::size_t N>
std::string Label(const std::array<std::string, N>& table, int64_t index) {
  if (index < 0 || static_cast<uint64_t>(index) >= N) return {};
  return table[static_cast<std::size_t>(index)];
}
