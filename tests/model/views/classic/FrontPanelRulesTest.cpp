// The front panel's rules without pixels: the control table and its places,
// the rectangles at any width, the knob frames and labels, the drag angle maps
// and the touch surface's controller values.
#include <gtest/gtest.h>

#include <set>

#include "model/views/classic/FrontPanelRules.h"

using namespace FrontPanel;

namespace {

// Indices run from kFirst without gaps, so kControls[i] is control kFirst + i and find returns
// that same entry, while 16 and 67 lie outside the table. Each control falls in one of three
// groups by cntType, and 29 knobs, 10 rotaries and 11 switches make up the 50.
TEST(FrontPanelTable, FiftyControlsInIndexOrderWithTheirKindsAndRanges) {
  ASSERT_EQ(kCount, 50);
  int knobs = 0, rotaries = 0, switches = 0;
  for (int i = 0; i < kCount; ++i) {
    const Control& c = kControls[i];
    EXPECT_EQ(c.index, kFirst + i);
    EXPECT_EQ(find(c.index), &c);
    if (isKnobType(c.cntType)) {
      ++knobs;
      EXPECT_EQ(c.max, 65535);
      EXPECT_EQ(c.kind == Kind::BigKnob, c.cntType == kTypeBigKnob);
    } else if (c.cntType == kTypeRotary) {
      ++rotaries;
      EXPECT_EQ(c.max, c.kind == Kind::Selector4 ? 3 : 5) << c.index;
    } else {
      ++switches;
      EXPECT_TRUE(isSwitchType(c.cntType));
      EXPECT_EQ(c.max, 1);
    }
  }
  EXPECT_EQ(knobs, 29);
  EXPECT_EQ(rotaries, 10);
  EXPECT_EQ(switches, 11);
  for (int i : {17, 21, 22, 32, 45}) EXPECT_EQ(find(i)->cntType, 3);
  for (int i : {46, 49, 52}) EXPECT_EQ(find(i)->max, 3);
  EXPECT_EQ(find(16), nullptr);
  EXPECT_EQ(find(67), nullptr);
  EXPECT_EQ(find(58)->cntType, 8);
  EXPECT_EQ(find(59)->cntType, 9);
  EXPECT_EQ(find(65)->cntType, 11);
  EXPECT_EQ(find(66)->cntType, 12);
}

// At scale 1 each control must lie within the skin's width, end above its bottom, and share no
// point with the LCD, the touch surface or any other control.
TEST(FrontPanelTable, ThePlacesInForceAndNoOverlaps) {
  EXPECT_EQ(find(26)->left, 2213);
  EXPECT_EQ(find(36)->left, 2802);
  for (int i = 60; i <= 64; ++i) EXPECT_EQ(find(i)->left, 2031);
  EXPECT_EQ(find(66)->left, 2577);
  EXPECT_EQ(find(17)->left, 98);
  EXPECT_EQ(find(59)->left, 1098);
  const Rect lcd{kLcdLeft, kLcdTop, kLcdWidth, kLcdHeight};
  const Rect touch{kTouchLeft, kTouchTop, kTouchWidth, kTouchHeight};
  // Half-open bounds: rectangles that only meet along an edge do not count as overlapping.
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  for (int i = kFirst; i <= kLast; ++i) {
    const Rect a = controlRect(i, 1.0f);
    EXPECT_GE(a.left, 0);
    EXPECT_LE(a.left + a.width, kSkinWidth);
    EXPECT_LE(a.top + a.height, kSkinHeight);
    EXPECT_FALSE(overlap(a, lcd)) << i;
    EXPECT_FALSE(overlap(a, touch)) << i;
    for (int j = i + 1; j <= kLast; ++j) EXPECT_FALSE(overlap(a, controlRect(j, 1.0f))) << i << " " << j;
  }
}

struct RectCase {
  int width, index;
  Rect rect;
};

TEST(FrontPanelGeometry, RectanglesAtEveryWidth) {
  // The 3010 rows repeat the table's own places, and smaller widths scale and drop the fraction.
  // At 891 the scale is 891/3010 ≈ 0.2960, so control 17's 98 and 131 become 29.01 → 29 and 38.78
  // → 38. At 1505 the scale is 0.5, so 131 becomes 65.
  const RectCase cases[] = {
      {3010, 17, {98, 131, 131, 131}},  {3010, 26, {2213, 302, 87, 87}},  {3010, 46, {104, 335, 120, 120}},
      {3010, 60, {2031, 177, 100, 60}}, {3010, 66, {2577, 762, 148, 60}}, {891, 17, {29, 38, 38, 38}},
      {891, 18, {35, 216, 25, 25}},     {891, 46, {30, 99, 35, 35}},      {891, 56, {213, 213, 25, 25}},
      {891, 60, {601, 52, 29, 17}},     {891, 65, {648, 225, 43, 17}},    {891, 45, {822, 38, 38, 38}},
      {1505, 17, {49, 65, 65, 65}},     {1505, 60, {1015, 88, 50, 30}},   {1505, 66, {1288, 381, 74, 30}},
      {1505, 32, {1095, 65, 65, 65}},   {2107, 46, {72, 234, 84, 84}},    {2107, 60, {1421, 123, 69, 42}},
  };
  for (const RectCase& c : cases)
    EXPECT_EQ(controlRect(c.index, scaleFor(c.width)), c.rect) << c.width << " control " << c.index;
  // An index outside the table, or a zero scale, gives the empty rectangle.
  EXPECT_EQ(controlRect(16, 1.0f), Rect{});
  EXPECT_EQ(controlRect(30, 0.0f), Rect{});  // before the first rescale
}

TEST(FrontPanelGeometry, ScaleHeightLabelsTouchAndLcdAtEveryWidth) {
  struct Case {
    int width;
    int64_t height, labelSize;
    Rect touch;
    int64_t lcdW, lcdH;
    double lcdX, lcdY;
    int64_t big, small, rotary;
  };
  // Sizes truncate like the rectangles: at 891 the height 888 becomes 262.85 → 262 and the label
  // size 24 becomes 7. The LCD's source point keeps its fraction, so 1414 and 134 scale to 418.56
  // and 39.67.
  const Case cases[] = {
      {3010, 888, 24, {1322, 476, 418, 318}, 232, 116, 1414, 134, 131, 87, 120},
      {1505, 444, 12, {661, 238, 209, 159}, 116, 58, 707, 67, 65, 43, 60},
      {891, 262, 7, {391, 140, 123, 94}, 68, 34, 418.56, 39.67, 38, 25, 35},
  };
  for (const Case& c : cases) {
    const Geometry g = geometryFor(scaleFor(c.width));
    EXPECT_EQ(g.height, c.height) << c.width;
    EXPECT_EQ(g.labelSize, c.labelSize) << c.width;
    EXPECT_EQ(g.touch, c.touch) << c.width;
    EXPECT_EQ(g.lcdWidth, c.lcdW) << c.width;
    EXPECT_EQ(g.lcdHeight, c.lcdH) << c.width;
    EXPECT_NEAR(g.lcdSourceX, c.lcdX, 0.01) << c.width;
    EXPECT_NEAR(g.lcdSourceY, c.lcdY, 0.01) << c.width;
    EXPECT_EQ(g.bigKnobSize, c.big) << c.width;
    EXPECT_EQ(g.smallKnobSize, c.small) << c.width;
    EXPECT_EQ(g.rotarySize, c.rotary) << c.width;
  }
  EXPECT_FLOAT_EQ(scaleFor(891), 0.29601330f);
  // At 2107 the scale is 0.7, so 888 × 0.7 = 621.6 → 621 and the rotary's 120 becomes 84.
  const Geometry g2107 = geometryFor(scaleFor(2107));
  EXPECT_EQ(g2107.height, 621);
  EXPECT_EQ(g2107.rotarySize, 84);
  // Exact arithmetic gives 476 × 1935 / 3010 = 306, so 305 pins what the float scale and
  // truncation actually yield.
  EXPECT_EQ(geometryFor(scaleFor(1935)).touch.top, 305);
  // The switch pictures take their own sizes from their files.
  EXPECT_EQ(scaledPictureSize(100, 60, scaleFor(2107)), (Rect{0, 0, 70, 42}));
}

// strictlyInside excludes every edge: with left 10 and width 30, only x from 11 to 39 hits. On a
// 1900 × 560 area the checked points give a 15-pixel band on the left, the right and the bottom: x
// below 15, x above 1885, or y above 545.
TEST(FrontPanelGeometry, HitTestAndEdgeBandAreStrict) {
  const Rect r{10, 20, 30, 40};
  EXPECT_TRUE(strictlyInside(r, 11, 21));
  EXPECT_TRUE(strictlyInside(r, 39, 59));
  for (auto [x, y] : {std::pair{10, 30}, {40, 30}, {20, 20}, {20, 60}}) EXPECT_FALSE(strictlyInside(r, x, y));
  EXPECT_FALSE(strictlyInside(Rect{}, 0, 0));
  EXPECT_TRUE(inEdgeBand(14, 100, 1900, 560));
  EXPECT_FALSE(inEdgeBand(15, 15, 1900, 560));
  EXPECT_FALSE(inEdgeBand(1885, 545, 1900, 560));
  EXPECT_TRUE(inEdgeBand(1886, 100, 1900, 560));
  EXPECT_TRUE(inEdgeBand(100, 546, 1900, 560));
}

// Big knobs hold frame 0 up to 1925 and reach frame 1 at 1926, while small knobs start on frame 1
// and reach frame 2 at 980. At 65535 the frame is held to 59 and 62, which is two and one below
// the unclamped 61 and 63.
TEST(FrontPanelFrames, KnobFramesFollowTheFilmStripRule) {
  struct Case {
    int64_t value, big, small;
  };
  const Case cases[] = {{0, 0, 1},      {979, 0, 1},     {980, 0, 2},     {1925, 0, 2},    {1926, 1, 2},
                        {16384, 14, 16}, {32768, 30, 32}, {49152, 46, 47}, {65535, 59, 62}};
  for (const Case& c : cases) {
    EXPECT_EQ(knobFrame(kTypeBigKnob, c.value), c.big) << c.value;
    EXPECT_EQ(knobFrame(kTypeSmallKnob, c.value), c.small) << c.value;
  }
  EXPECT_EQ(knobFrameUnclamped(kTypeBigKnob, 65535), 61);
  EXPECT_EQ(knobFrameUnclamped(kTypeSmallKnob, 65535), 63);
  EXPECT_EQ(knobFrame(kTypeBigKnob, -100000), 0);  // out of range: the nearest end
  EXPECT_EQ(knobFrame(kTypeSmallKnob, 1000000), 62);
  EXPECT_EQ(knobFrame(kTypeRotary, 0), -1);
  // Every big frame from 1 to 58 covers 1045 or 1046 values.
  int64_t start = 1926;
  // A change of frame at v closes the run begun at start. A run is measured only once start has
  // left 1926 and the frame it closes is below 59.
  for (int64_t v = 1927; v <= 65535; ++v) {
    if (knobFrame(kTypeBigKnob, v) != knobFrame(kTypeBigKnob, v - 1)) {
      if (knobFrame(kTypeBigKnob, v - 1) < 59 && start > 1926) {
        EXPECT_TRUE(v - start == 1045 || v - start == 1046) << v;
      }
      start = v;
    }
  }
}

// With a top of 3 the picture is the value plus one. With a top of 5 it is the value held to 0..5.
TEST(FrontPanelFrames, RotaryPictures) {
  EXPECT_EQ(rotaryFrame(3, 0), 1);  // "rotary2"
  EXPECT_EQ(rotaryFrame(3, 3), 4);  // "rotary5"
  EXPECT_EQ(rotaryFrame(5, 5), 5);
  EXPECT_EQ(rotaryFrame(5, 0), 0);
  EXPECT_EQ(rotaryFrame(5, 7), 5);
  EXPECT_EQ(rotaryFrame(5, -3), 0);
}

// Controls 21 and 22 divide by 256 first and then subtract 128, so 980 gives 3 − 128 = −125.
// Controls 17 and 18 show the plain quotient, so 1926 / 256 gives 7.
TEST(FrontPanelLabels, ValueOver256AndTheOscillatorOffset) {
  const std::tuple<int, int64_t, const char*> cases[] = {
      {21, 0, "-128"}, {21, 32768, "0"}, {21, 65535, "127"}, {22, 980, "-125"}, {17, 0, "0"},
      {17, 32768, "128"}, {18, 65535, "255"}, {18, 1926, "7"}, {45, 255, "0"},
  };
  for (const auto& [index, value, text] : cases) EXPECT_EQ(knobLabel(index, value), text) << index << " " << value;
}

// Points are relative to a knob of radius 20 centred at (20,20). From straight below, the value
// climbs clockwise through left 12670, top 32330 and right 51991, about 19660 per quarter turn.
// Only the direction counts, so (−380,420) reads the same as (0,40).
TEST(FrontPanelDrag, KnobAnglesOnARadiusOf20) {
  const std::tuple<int, int, int64_t> cases[] = {
      {20, 40, 0}, {15, 40, 0}, {25, 40, 65535}, {0, 40, 2839}, {0, 20, 12670}, {20, 0, 32330}, {40, 20, 51991},
      {-380, 420, 2839},  // far outside, same direction
  };
  for (const auto& [x, y, value] : cases) EXPECT_EQ(knobTurn(65535.0f, x, y, 20), value) << x << "," << y;
  EXPECT_EQ(knobTurn(65535.0f, 20, 20, 20), -1);  // the centre has no direction
}

// Both selectors read the same angle: left gives 0 and 0, top gives 3 and 2, top-right gives 4 and
// 3, and the right and lower-right hold the last position, 5 or 3.
TEST(FrontPanelDrag, SelectorSectors) {
  const std::tuple<int, int, int64_t, int64_t> cases[] = {
      {0, 20, 0, 0}, {0, 0, 1, 0}, {20, 0, 3, 2}, {40, 0, 4, 3}, {40, 20, 5, 3}, {40, 40, 5, 3}, {20, 40, 0, 0},
  };
  for (const auto& [x, y, six, four] : cases) {
    EXPECT_EQ(rotary6Turn(x, y, 20), six) << x << "," << y;
    EXPECT_EQ(rotary4Turn(x, y, 20), four) << x << "," << y;
  }
  EXPECT_EQ(rotary6Turn(20, 20, 20), -1);
  EXPECT_EQ(rotary4Turn(20, 20, 20), -1);
}

// h rises with x and v falls as y rises. Points beyond the 125 × 95 surface take the nearest
// edge's values, 0 or 127.
TEST(FrontPanelTouch, ValuesOnA125By95Surface) {
  const std::tuple<int, int, int64_t, int64_t> cases[] = {
      {62, 47, 63, 63}, {0, 0, 0, 127}, {125, 95, 127, 0}, {124, 94, 126, 0}, {1, 1, 1, 125},
      {-50, -50, 0, 127}, {900, 900, 127, 0},
  };
  for (const auto& [x, y, h, v] : cases) {
    const TouchValues t = touchValues(x, y, 125, 95);
    EXPECT_EQ(t.h, h) << x << "," << y;
    EXPECT_EQ(t.v, v) << x << "," << y;
  }
}

// A controller of 0 or above 127 counts as unassigned and reads as OFF with its letter.
TEST(FrontPanelTouch, ReadoutLinesAndAssignment) {
  EXPECT_EQ(touchReadout('X', 12, 63), "CC# 12-   X:63");
  EXPECT_EQ(touchReadout('Y', 13, 63), "CC# 13-  Y:63");
  EXPECT_EQ(touchReadout('A', 5, 0), "CC# 5-   A:0");
  EXPECT_EQ(touchReadout('G', 64, 127), "CC# 64-  G:127");
  EXPECT_EQ(touchReadout('X', 0, 63), "TS-X Controller OFF");
  EXPECT_EQ(touchReadout('G', 255, 63), "TS-G Controller OFF");
  EXPECT_EQ(touchReadout('G', 0, 63), "TS-G Controller OFF");
  EXPECT_FALSE(touchControllerAssigned(128));
  EXPECT_TRUE(touchControllerAssigned(127));
}

}  // namespace
