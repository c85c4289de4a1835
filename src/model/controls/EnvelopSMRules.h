#pragma once
// The small envelope graph's chain of points in pixels: x cumulative along the
// segments, y from the level, both at Scale pixels per parameter unit.

#include <array>
#include <cstddef>
#include <cstdint>

namespace EnvelopSMRules {

// (height - 6) / 65535, in single precision.
float ScaleFor(int64_t height);

// XX(i) = XX(i - 1) + ValueX(i) x scale for i = 1-10, XX(0) = 0.
std::array<int64_t, 13> Xs(const std::array<int64_t, 13>& valueX, float scale);
// YY(i) = (height - 3) - ValueY(i) x scale for i = 0-10.
std::array<int64_t, 13> Ys(const std::array<int64_t, 13>& valueY, float scale, int64_t height);

}  // namespace EnvelopSMRules
