// The front panel's control record.
#include <gtest/gtest.h>

#include "model/views/classic/MoonCnt.h"

namespace {

// SetMinMax keeps a switch (CntType 10) at 0..1 and leaves its Range untouched, sets a knob's
// Range to the span, and leaves Range at 0 for type 4. Open starts Value at Min, sets mValue to
// −99 and sets Range to Max − Min.
TEST(MoonCntTest, SwitchesKeepZeroToOneAndKnobsTakeTheirSpan) {
  MoonCnt sw;
  sw.CntType = 10;
  sw.Range = 7.0f;
  sw.SetMinMax(0, 65535);
  EXPECT_EQ(std::make_tuple(sw.Min, sw.Max, sw.Range), std::make_tuple(int64_t{0}, int64_t{1}, 7.0f));
  MoonCnt knob;
  knob.CntType = 5;
  knob.SetMinMax(0, 65535);
  EXPECT_EQ(knob.Range, 65535.0f);
  MoonCnt other;
  other.CntType = 4;
  other.SetMinMax(3, 9);
  EXPECT_EQ(std::make_tuple(other.Min, other.Max, other.Range), std::make_tuple(int64_t{3}, int64_t{9}, 0.0f));

  MoonCnt r;
  r.CntType = 6;
  r.Min = 2;
  r.Max = 7;
  r.Open();
  EXPECT_EQ(std::make_tuple(r.Value, r.mValue, r.Range), std::make_tuple(int64_t{2}, int64_t{-99}, 5.0f));
}

}  // namespace
