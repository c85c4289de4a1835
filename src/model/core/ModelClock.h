#pragma once
// The clock of the rules that time the instrument's answers (how long a late
// answer of an ended receive is still expected): milliseconds of a steady
// clock, of which only differences mean anything. Tests put a clock of their
// own in its place.

#include <cstdint>
#include <functional>

namespace ModelClock {

int64_t NowMs();
// now replaces the steady clock; nullptr puts it back.
void Set(std::function<int64_t()> now);

}  // namespace ModelClock
