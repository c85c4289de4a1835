// The scroll geometry of the drawn scroll bar.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "model/controls/LscrollRules.h"

namespace {

TEST(LscrollRules, ThumbAndDragOnA131PixelBarOfMax100) {
  // Value 50 of 100 gives a 28-pixel offset, and the top adds the 16-pixel first arrow to that,
  // giving 44.
  EXPECT_EQ(LscrollRules::ThumbOffset(50, 131, 100), 28);
  EXPECT_EQ(LscrollRules::ThumbTop(50, 131, 100), 44);
  EXPECT_EQ(LscrollRules::ThumbOffset(100, 131, 100), 56);  // 0.57 in single precision is a hair low
  // Pixel 65 gives 49, and from 94 on the value stays at the maximum.
  EXPECT_EQ(LscrollRules::DragValue(65, 131, 100), 49);
  EXPECT_EQ(LscrollRules::DragValue(94, 131, 100), 100);
  EXPECT_EQ(LscrollRules::DragValue(115, 131, 100), 100);
  EXPECT_EQ(LscrollRules::DragValue(0, 131, 100), 0);
  EXPECT_EQ(LscrollRules::ThumbOffset(100, 280, 100), 205);
  EXPECT_EQ(LscrollRules::ThumbOffset(500, 186, 1000), 56);
}

TEST(LscrollRules, AMaxBelowOneCountsAsOne) {
  EXPECT_EQ(LscrollRules::ThumbOffset(0, 131, 0), 0);
  // A max of -5 counts as 1, so value 1 is already full travel, 57 pixels.
  EXPECT_EQ(LscrollRules::ThumbOffset(1, 131, -5), 57);
  EXPECT_EQ(LscrollRules::DragValue(80, 131, 0), 0);
  EXPECT_EQ(LscrollRules::DragValue(80, 74, 10), 0);  // no travel at all
}

TEST(LscrollRules, PressesFallOnArrowsBeforeTheTrack) {
  using Z = LscrollRules::Zone;
  const std::vector<std::tuple<int, Z>> cases = {{0, Z::FirstArrow},  {15, Z::FirstArrow}, {16, Z::BeforeThumb},
                                                 {44, Z::Thumb},      {86, Z::Thumb},      {87, Z::AfterThumb},
                                                 {115, Z::AfterThumb}, {116, Z::LastArrow}};
  // With 16-pixel arrows and the thumb's top at 44, pixels 0-15 and 116 on hit the arrows, 44-86
  // the thumb, and the track on either side falls before or after it.
  for (const auto& [p, z] : cases) EXPECT_EQ(LscrollRules::PressZone(p, 16, 131, 44), z) << p;
}

}  // namespace
