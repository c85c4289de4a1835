/*
 * Turns the small envelope graph's parameter values into pixels. One scale maps the full 0-65535
 * range onto height - 6 pixels, x accumulates segment by segment from 0, and y is measured up from
 * three pixels above the bottom.
 */
#include "model/controls/EnvelopSMRules.h"

namespace EnvelopSMRules {

float ScaleFor(int64_t height) { return static_cast<float>(static_cast<double>(height - 6) / 65535.0); }

std::array<int64_t, 13> Xs(const std::array<int64_t, 13>& valueX, float scale) {
  std::array<int64_t, 13> xx{};
  for (std::size_t i = 1; i <= 10; ++i)
    xx[i] = static_cast<int64_t>(static_cast<double>(xx[i - 1]) + static_cast<double>(valueX[i]) * static_cast<double>(scale));
  return xx;
}

std::array<int64_t, 13> Ys(const std::array<int64_t, 13>& valueY, float scale, int64_t height) {
  std::array<int64_t, 13> yy{};
  for (std::size_t i = 0; i <= 10; ++i)
    yy[i] = static_cast<int64_t>(static_cast<double>(height - 3) - static_cast<double>(valueY[i]) * static_cast<double>(scale));
  return yy;
}

}  // namespace EnvelopSMRules
