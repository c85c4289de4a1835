// The small envelope graph's points in pixels.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "model/controls/EnvelopSMRules.h"

namespace {

// Each x entry adds its share of 39 pixels to the point before it: 65535 adds 39 and 32000 adds
// 19, while the unset x[5] adds nothing, so point 5 repeats 136.
TEST(EnvelopSMRules, PointsAt46PixelsHigh) {
  const float s = EnvelopSMRules::ScaleFor(46);
  std::array<int64_t, 13> x{}, y{};
  x[1] = 65535;
  x[2] = 65535;
  x[3] = 32000;
  x[4] = 65535;
  y[1] = y[2] = y[3] = 65535;
  const auto xx = EnvelopSMRules::Xs(x, s);
  const auto yy = EnvelopSMRules::Ys(y, s, 46);
  EXPECT_EQ((std::vector<int64_t>{xx[0], xx[1], xx[2], xx[3], xx[4], xx[5]}),
            (std::vector<int64_t>{0, 39, 78, 97, 136, 136}));
  // A level of 65535 sits at pixel 3 and a level of 0 at 43 on the 46-pixel graph.
  EXPECT_EQ((std::vector<int64_t>{yy[0], yy[1], yy[2], yy[3], yy[4]}), (std::vector<int64_t>{43, 3, 3, 3, 43}));
}

}  // namespace
