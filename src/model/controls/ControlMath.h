#pragma once
// The conversion the drawn controls' rules use to turn a computed position or
// size into whole pixels or rows.

#include <cmath>

namespace ControlMath {

// v truncated toward zero; a value that is not a number gives 0, and one past a
// billion either way stops there, so an absurd size never overflows an int.
inline int truncToInt(double v) {
  if (!std::isfinite(v)) return 0;
  if (v > 1.0e9) return 1000000000;
  if (v < -1.0e9) return -1000000000;
  return static_cast<int>(v);
}

}  // namespace ControlMath
