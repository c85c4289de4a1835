// The miniature panel's geometry: the rotary and switch table, the knob hit
// boxes, the knob dots, the knob turn, the rotary's back-and-forth step and
// the thumbnail's size and title.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/controls/uRodo_Module.h"
#include "model/core/A_____A.h"
#include "model/core/Rodo_Functions_Module.h"

namespace {

// Shared tables are reset and the strings reloaded before each test, and the module's table is
// cleared again afterwards, so no test sees another's initialization.
class uRodoModule : public ::testing::Test {
 protected:
  void SetUp() override {
    A_____A.reset();
    Rodo_Functions_Module::LoadStrings();
    uRodo_Module::reset();
  }
  void TearDown() override { uRodo_Module::reset(); }
};

TEST_F(uRodoModule, TableIsEmptyUntilInitializedThenHoldsOnlyRotariesAndSwitches) {
  // Before InitializeSmMoon there are no entries, so the lookup gives index -1 and InRect is
  // false.
  EXPECT_EQ(uRodo_Module::Find_Control(23, 80).index, -1);
  EXPECT_FALSE(uRodo_Module::InRect(46, 23, 80));
  uRodo_Module::InitializeSmMoon();
  uRodo_Module::InitializeSmMoon();  // again: the same values
  for (int p = 0; p < 128; ++p) {
    // Only parameters 46 to 66 have entries, and every other row's five fields are expected to add
    // up to zero.
    if (p >= 46 && p <= 66) continue;
    EXPECT_EQ(uRodo_Module::CntSMType[p] + uRodo_Module::CntSMleft[p] + uRodo_Module::CntSMtop[p] +
                  uRodo_Module::CntSMwidth[p] + uRodo_Module::CntSMheight[p],
              0)
        << p;
  }
  // Entry 46 is type 1 at (22, 67), 30 by 30, and entry 66 is type 4 at (518, 152), 22 by 10.
  EXPECT_EQ(std::make_tuple(uRodo_Module::CntSMType[46], uRodo_Module::CntSMleft[46], uRodo_Module::CntSMtop[46],
                            uRodo_Module::CntSMwidth[46], uRodo_Module::CntSMheight[46]),
            std::make_tuple(1, 22, 67, 30, 30));
  EXPECT_EQ(std::make_tuple(uRodo_Module::CntSMType[66], uRodo_Module::CntSMleft[66], uRodo_Module::CntSMtop[66],
                            uRodo_Module::CntSMwidth[66], uRodo_Module::CntSMheight[66]),
            std::make_tuple(4, 518, 152, 22, 10));
}

TEST_F(uRodoModule, HitTestTakesOpenRectanglesFirstThenClosedKnobBoxes) {
  uRodo_Module::InitializeSmMoon();
  struct Case {
    int x, y;
    int64_t index;
    bool knob;
    int64_t cx, cy;
  };
  // Rectangle 46 runs from x 22 to 52, but only 23 to 51 hit because both edges are excluded. Knob
  // 17's box from corner (22, 26) includes (48, 52) but not x 49.
  const std::vector<Case> cases = {
      {22, 80, -1, false, 0, 0},     // the rotary's left edge is outside
      {23, 80, 46, false, 0, 0},     {51, 80, 46, false, 0, 0}, {52, 80, -1, false, 0, 0},
      {22, 26, 17, true, 22, 26},    {48, 52, 17, true, 22, 26}, {49, 40, -1, false, 0, 0},
      {450, 27, 32, true, 438, 26},  {35, 39, 17, true, 22, 26}, {300, 10, -1, false, 0, 0},
      {150, 150, 56, false, 0, 0},   {519, 153, 66, false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto h = uRodo_Module::Find_Control(c.x, c.y);
    EXPECT_EQ(h.index, c.index) << c.x << "," << c.y;
    EXPECT_EQ(h.knob, c.knob) << c.x << "," << c.y;
    if (c.knob) {
      // For a knob, centerX and centerY carry the box's corner: (22, 26) for 17 and (438, 26) for
      // 32.
      EXPECT_EQ(std::make_pair(h.centerX, h.centerY), std::make_pair(c.cx, c.cy));
    }
  }
}

TEST_F(uRodoModule, KnobDotsTurnClockwiseIn256Steps) {
  using P = uRodo_Module::Point;
  const auto* k17 = uRodo_Module::KnobOf(17);
  const auto* k18 = uRodo_Module::KnobOf(18);
  ASSERT_TRUE(k17 && k18);
  EXPECT_TRUE(k17->big);
  EXPECT_FALSE(k18->big);
  auto dot = [](const uRodo_Module::Knob* k, int64_t v) { return uRodo_Module::DotCorner(k->big, k->cx, k->cy, v); };
  EXPECT_EQ(dot(k17, 0), (P{26, 45}));
  EXPECT_EQ(dot(k17, 32768), (P{32, 27}));
  EXPECT_EQ(dot(k17, 65535), (P{37, 45}));
  EXPECT_EQ(dot(k18, 0), (P{29, 158}));
  EXPECT_EQ(dot(k18, 32768), (P{33, 145}));
  EXPECT_EQ(dot(k18, 65535), (P{36, 157}));
  // Values 0 to 255 fall on the same one of 256 steps, so they draw the same dot.
  EXPECT_EQ(dot(k17, 255), dot(k17, 0));
  EXPECT_NE(dot(k17, 20000), dot(k17, 0));
  EXPECT_EQ(uRodo_Module::KnobOf(16), nullptr);
  EXPECT_EQ(uRodo_Module::KnobOf(46), nullptr);
}

TEST_F(uRodoModule, KnobTurnFollowsThePointerAroundTheMiddleOfTheBox) {
  // A press on knob 17 stores the reference corner (22, 26); the middle is (35, 39).
  const std::vector<std::tuple<int, int, int64_t>> drags = {
      {35, 20, 32767}, {22, 39, 10922}, {48, 39, 54612}, {48, 52, 65534}, {48, 53, 65535}, {35, 52, 0},
      {22, 52, 0},     {10, 70, 0},     {60, 80, 65535},  {10, 60, 1206},
  };
  for (const auto& [x, y, want] : drags) {
    // Offsets are taken from the corner and measured about (13, 13). The values sweep clockwise
    // from lower left (0) to lower right (65535): left is a sixth (10922), up is half (32767) and
    // right is five sixths (54612). Below the middle, points left of straight down give 0 and
    // points right of it give 65535.
    const auto v = uRodo_Module::KnobImg_Turn(x - 22, y - 26, 65535, 13);
    ASSERT_TRUE(v.has_value()) << x << "," << y;
    EXPECT_EQ(*v, want) << x << "," << y;
  }
  EXPECT_EQ(*uRodo_Module::KnobImg_Turn(464 - 438, 39 - 26, 65535, 13), 54612);  // knob 32
  EXPECT_FALSE(uRodo_Module::KnobImg_Turn(13, 13, 65535, 13).has_value());         // the middle: no angle
}

TEST_F(uRodoModule, RotaryStepsTurnBackAtEachEnd) {
  // dir 0 steps down and 1 steps up, and a bound flips it, so from 4 within 2..7 the value falls
  // to 2, climbs to 7, then falls.
  int64_t dir = 0;
  int64_t v = 4;
  std::vector<int64_t> six;
  for (int i = 0; i < 9; ++i) six.push_back(v = uRodo_Module::RotaryStep(v, 2, 7, dir));
  EXPECT_EQ(six, (std::vector<int64_t>{3, 2, 3, 4, 5, 6, 7, 6, 5}));

  dir = 0;
  v = 1;
  std::vector<int64_t> four;
  for (int i = 0; i < 5; ++i) four.push_back(v = uRodo_Module::RotaryStep(v, 0, 3, dir));
  EXPECT_EQ(four, (std::vector<int64_t>{0, 1, 2, 3, 2}));

  dir = 0;
  // The flipped dir shows that 2 is slider 47's lower bound and 7 its upper one.
  EXPECT_EQ(uRodo_Module::RotaryStep(2, A_____A.SlidMin[47], A_____A.SlidMax[47], dir), 3);
  EXPECT_EQ(dir, 1);
  EXPECT_EQ(uRodo_Module::RotaryStep(7, A_____A.SlidMin[47], A_____A.SlidMax[47], dir), 6);
  EXPECT_EQ(dir, 0);
}

TEST_F(uRodoModule, PositionsAndStatesWithoutAPictureAreRefused) {
  // Rotary 46 maps 0 to 3 and 3 to 0, and any position outside 0..3 is refused with -1.
  EXPECT_EQ(uRodo_Module::RotaryPosition(46, 0), 3);
  EXPECT_EQ(uRodo_Module::RotaryPosition(46, 3), 0);
  EXPECT_EQ(uRodo_Module::RotaryPosition(46, 4), -1);
  EXPECT_EQ(uRodo_Module::RotaryPosition(46, -1), -1);
  EXPECT_EQ(uRodo_Module::RotaryPosition(47, 2), 2);
  EXPECT_EQ(uRodo_Module::RotaryPosition(47, 1), -1);
  EXPECT_EQ(uRodo_Module::RotaryPosition(47, 8), -1);
  // Switch state 0 gives 1 and state 1 gives 0, while 2 is refused with -1.
  EXPECT_EQ(uRodo_Module::SwitchState(0), 1);
  EXPECT_EQ(uRodo_Module::SwitchState(1), 0);
  EXPECT_EQ(uRodo_Module::SwitchState(2), -1);
}

TEST_F(uRodoModule, DisplayLinesCentreOnFivePixelsAByte) {
  // Text is centred at five pixels a byte, so ten more bytes move the start 25 pixels left, from
  // 282 to 257.
  EXPECT_EQ(uRodo_Module::LineTextX(10), 282);
  EXPECT_EQ(uRodo_Module::LineTextX(20), 257);
  EXPECT_LT(uRodo_Module::LineTextX(24), 257);
}

TEST_F(uRodoModule, ThumbnailPanelScalesToTheHeightAndTitlesBankAndNumber) {
  using S = uRodo_Module::Size;
  // Height 194 gives 601 by 179 and 233 gives 731 by 218, while a height of 20 shrinks to 16 by 4.
  EXPECT_EQ(uRodo_Module::ThumbPanelSize(194), (S{601, 179}));
  EXPECT_EQ(uRodo_Module::ThumbPanelSize(233), (S{731, 218}));
  EXPECT_EQ(uRodo_Module::ThumbPanelSize(200), (S{621, 184}));
  EXPECT_EQ(uRodo_Module::ThumbPanelSize(20), (S{16, 4}));
  // Bank 2 shows as C and program 9 as 010, counted from one. Three spaces and both names follow
  // as passed, so empty names leave "A:128   ".
  EXPECT_EQ(uRodo_Module::ThumbTitle(2, 9, "Warm Pad    ", "Soft Lead   "), "C:010   Warm Pad    Soft Lead   ");
  EXPECT_EQ(uRodo_Module::ThumbTitle(0, 127, "", ""), "A:128   ");
}

}  // namespace
