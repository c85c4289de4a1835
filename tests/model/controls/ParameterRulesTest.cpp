// The value controls' drags, knob turn and knob frames.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "model/controls/ParameterRules.h"

namespace {

TEST(ParameterRules, DragsMapPixelsToValuesWithinTheRange) {
  // A horizontal slider over 100 pixels of travel for 0 ... 100.
  const float r = ParameterRules::RangeFor(13, 0, 100, 100);
  EXPECT_EQ(*ParameterRules::DragValue(13, 0, 100, r, 5, 0), 0);
  EXPECT_EQ(*ParameterRules::DragValue(13, 0, 100, r, 60, 0), 50);
  EXPECT_EQ(*ParameterRules::DragValue(13, 0, 100, r, 500, 0), 100);
  // The vertical slider and the wheels count from the top.
  EXPECT_EQ(*ParameterRules::DragValue(4, 0, 100, r, 0, 15), 100);
  EXPECT_EQ(*ParameterRules::DragValue(30, 0, 100, r, 0, 60), 50);
  EXPECT_EQ(*ParameterRules::DragValue(31, 0, 100, r, 0, 900), 0);
  EXPECT_FALSE(ParameterRules::DragValue(20, 0, 1, r, 5, 5).has_value());
  // A knob turns about (13, 30): straight up, left, right; nothing at the centre.
  const float k = ParameterRules::RangeFor(3, 0, 270, 0);
  EXPECT_EQ(*ParameterRules::DragValue(3, 0, 270, k, 13, 0), 135);
  EXPECT_EQ(*ParameterRules::DragValue(3, 0, 270, k, 0, 30), 45);
  EXPECT_EQ(*ParameterRules::DragValue(3, 0, 270, k, 30, 30), 225);
  EXPECT_FALSE(ParameterRules::DragValue(3, 0, 270, k, 13, 30).has_value());
  // No travel (a missing picture) never gives a value outside the range.
  const float inf = ParameterRules::RangeFor(13, 0, 100, 0);
  const auto v = ParameterRules::DragValue(13, 0, 100, inf, 50, 0);
  ASSERT_TRUE(v.has_value());
  EXPECT_TRUE(*v >= 0 && *v <= 100);
}

TEST(ParameterRules, KnobFramesRunFromOneTo62) {
  EXPECT_EQ(ParameterRules::KnobFrame(0, 0, 127), 1);
  EXPECT_EQ(ParameterRules::KnobFrame(127, 0, 127), 62);
  EXPECT_EQ(ParameterRules::KnobFrame(64, 0, 127), 31);
  EXPECT_EQ(ParameterRules::KnobFrame(500, 0, 127), 62);
  EXPECT_EQ(ParameterRules::KnobFrame(5, 5, 5), 1);
}

}  // namespace
