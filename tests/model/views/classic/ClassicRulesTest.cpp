// The Classic view's rules without pixels: value texts, control positions,
// the advanced value menus, hit tests, the offset drag and the window arithmetic.
#include <gtest/gtest.h>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/VdrVirClass.h"
#include "model/views/classic/ClassicRules.h"
#include "model/views/classic/ParLabel.h"

using namespace ClassicRules;
using Rodo_Edit_Module::ParLabel;

namespace {

// Each test gets a fresh shared state: SetUp resets A_____A, builds the parameter table and the
// strings, and sets BITRES to 1; TearDown resets both again, because the tests below store values
// and change BITRES.
class ClassicModel : public ::testing::Test {
 protected:
  void SetUp() override {
    A_____A.reset();
    Module_New_Module::ConstructParams();
    Rodo_Functions_Module::LoadStrings();
    A_____A.BITRES = 1;
  }
  void TearDown() override {
    Module_New_Module::reset();
    A_____A.reset();
  }
  // Stores a value as if it came from a program, so ParLabel and the other rules read it back from
  // Module_New_Module.
  static void set(int64_t i, int64_t v) { Module_New_Module::StoreParam(i, v, ParamOrigin::Program, false); }
};

// The texts depend on BITRES. For example, index 17 holding 65535 shows 65535 at BITRES 1 and 255
// at BITRES 256 (65535 / 256). Index 21 is signed, so 32768 at BITRES 1 shows 0. A BITRES of 0
// must still give "0".
TEST_F(ClassicModel, ParLabelTexts) {
  struct Case {
    int64_t index, value, bitres;
    std::string text;
  } cases[] = {
      {17, 65535, 1, "65535"}, {17, 65535, 256, "255"}, {17, 0, 256, "0"},
      {21, 100, 256, "-127"},  {21, 0, 1, "-32768"},    {21, 0, 256, "-128"},
      {21, 32768, 1, "0"},     {21, 65535, 1, "32767"}, {21, 65535, 256, "127"},
      {16, 65535, 1, "255"},   {16, 65535, 256, "255"}, {104, 255, 1, "0"},
      {95, 24, 1, "24"},       {95, 24, 256, "24"},     {101, 8256, 1, " 0    :     0"},
      {107, 0, 1, "OFF"},      {107, 1, 1, "ON"},       {56, 0, 1, "ON"},
      {58, 0, 1, "OFF"},       {94, 300, 1, ""},        {94, 255, 1, "OFF"},
      {94, 64, 1, "Contr. 64"}, {17, 1000, 0, "0"},
  };
  for (const auto& c : cases) {
    // BITRES is set before the value is stored. The last case leaves it at 0 for the checks after
    // the loop.
    A_____A.BITRES = c.bitres;
    set(c.index, c.value);
    EXPECT_EQ(ParLabel(c.index), c.text) << c.index << " at " << c.value << " / " << c.bitres;
  }
  set(99, 8256);
  // Index 101 still holds 8256 from the cases above, so both indices are compared at the same
  // value.
  EXPECT_EQ(ParLabel(99), ParLabel(101));
  set(101, 0);
  // At value 0 both halves show PGMHiLo[0], and the separator spacing differs from that of 8256.
  EXPECT_EQ(ParLabel(101), A_____A.PGMHiLo[0] + "    :    " + A_____A.PGMHiLo[0]);
  set(47, 2);
  EXPECT_EQ(ParLabel(47), A_____A.ModSrc[2]);
  EXPECT_FALSE(ParLabel(47).empty());
  // Indices without a text, including the out-of-range -1, give an empty string rather than
  // failing.
  for (int64_t i : {73, 105, 120, 250, -1}) EXPECT_EQ(ParLabel(i), "") << i;
}

// For some controls the position runs opposite to the value. Index 53 maps value 2 to 5 and value
// 7 to 0, and index 61 swaps 0 and 1. Index 32 maps every value to itself.
TEST_F(ClassicModel, PositionsAndValuesByKindOfControl) {
  EXPECT_EQ(positionFor(53, 2), 5);
  EXPECT_EQ(positionFor(53, 7), 0);
  EXPECT_EQ(positionFor(46, 0), 3);
  EXPECT_EQ(positionFor(46, 3), 0);
  EXPECT_EQ(positionFor(46, 5), 0);
  EXPECT_EQ(positionFor(61, 0), 1);
  EXPECT_EQ(positionFor(32, 40000), 40000);
  // Values outside a control's range have no position.
  for (auto [i, v] : {std::pair{53, 1}, {53, 0}, {46, 8}, {61, 2}, {61, -1}, {16, 3}, {67, 0}})
    EXPECT_FALSE(positionFor(i, v).has_value()) << i << " " << v;

  EXPECT_EQ(valueFor(46, 0), 3);
  EXPECT_EQ(valueFor(46, 3), 0);
  EXPECT_EQ(valueFor(53, 0), 7);
  EXPECT_EQ(valueFor(53, 5), 2);
  EXPECT_EQ(valueFor(61, 1), 0);
  EXPECT_EQ(valueFor(61, 0), 1);

  // Every control of the panel: a value shown and edited back is the same value.
  for (int64_t i = 17; i <= 66; ++i) {
    const auto* p = Module_New_Module::ParV[static_cast<size_t>(i)].get();
    // Wide ranges are sampled rather than walked. With a range of 0 to 65535, the step of 4369
    // (65535 / 15) hits 16 values, ending exactly at 65535. Ranges up to 7 are checked value by
    // value.
    for (int64_t v = p->Min; v <= p->Max; v += (p->Max > 7 ? 4369 : 1)) {
      auto pos = positionFor(i, v);
      ASSERT_TRUE(pos.has_value()) << i << " " << v;
      EXPECT_EQ(valueFor(i, *pos), v) << i;
    }
  }
}

TEST_F(ClassicModel, StatusAndPresetTexts) {
  // Without a text, the status shows the value divided by 256, then the raw value in parentheses:
  // 32768 gives 128 and 255 gives 0. With a text, only the text follows the colon.
  EXPECT_EQ(editStatus(32, "Filter Cutoff", 32768, ""), "Par No. 32: Filter Cutoff -> 128  (32768)");
  EXPECT_EQ(editStatus(32, "Filter Cutoff", 255, ""), "Par No. 32: Filter Cutoff -> 0  (255)");
  EXPECT_EQ(editStatus(61, "Osc 1", 1, "OFF"), "Par No. 61: Osc 1: OFF");
  // The bank index becomes a letter (6 gives G) and the program is shown counting from one with
  // three digits (127 gives 128, 9 gives 010).
  EXPECT_EQ(presetField(6, 127, "ABCDEFGHIJKL", "MNOPQRSTUVWX"), "G-128  ABCDEFGHIJKL  MNOPQRSTUVWX");
  EXPECT_EQ(presetField(2, 9, "a", "b").substr(0, 7), "C-010  ");
}

TEST_F(ClassicModel, FourteenValueMenus) {
  const std::pair<int64_t, size_t> counts[] = {{0, 40},  {69, 8},  {70, 8},  {95, 95}, {98, 43}, {80, 32}, {83, 128},
                                               {92, 14}, {94, 65}, {96, 7},  {76, 4},  {77, 2},  {102, 11}, {111, 8}};
  for (auto [i, n] : counts) {
    EXPECT_TRUE(hasMenu(i));
    EXPECT_EQ(menuRows(i).size(), n) << i;
  }
  // Menu rows are not the values. In menu 94, row 0 is OFF with value 255, and row n gives 63 + n.
  // In menu 95, row n gives n + 2.
  EXPECT_EQ(menuValue(94, 0), 255);
  EXPECT_EQ(menuValue(94, 1), 64);
  EXPECT_EQ(menuValue(94, 64), 127);
  EXPECT_EQ(menuRows(94)[0], "OFF");
  EXPECT_EQ(menuRows(94)[1], "Contr. 64");
  EXPECT_EQ(menuValue(95, 0), 2);
  EXPECT_EQ(menuValue(95, 94), 96);
  EXPECT_EQ(menuRows(95)[0], "   2");
  EXPECT_EQ(menuValue(102, 10), 10);
  EXPECT_FALSE(hasMenu(99));
  EXPECT_TRUE(menuRows(99).empty());
}

TEST(ClassicHitTests, BarAndProgramPanel) {
  EXPECT_EQ(pgmHit(13, 39), 95);
  EXPECT_EQ(pgmHit(80, 180), -1);
  EXPECT_EQ(pgmHit(300, 180), 110);
  EXPECT_EQ(pgmHit(12, 39), -1);
  EXPECT_EQ(pgmHit(100, 8), -1);
  EXPECT_EQ(topBarHit(560, 8), -1);
  // Item 10 of the top bar covers x from 561 to 665 inclusive; one pixel to either side misses and
  // gives -1.
  EXPECT_EQ(topBarHit(561, 8), 10);
  EXPECT_EQ(topBarHit(665, 17), 10);
  EXPECT_EQ(topBarHit(666, 17), -1);
  EXPECT_EQ(topBarHit(13, 2), 1);
  EXPECT_EQ(topBarHit(400, 10), -1);
}

TEST(ClassicOffsetDrag, HalvesFollowHalfThePointer) {
  // A one-pixel move leaves the half unchanged and two pixels move it by one. The result is
  // clamped to 0..127.
  EXPECT_EQ(dragHalf(64, 40, 41), 64);
  EXPECT_EQ(dragHalf(64, 40, 42), 65);
  EXPECT_EQ(dragHalf(64, 40, 39), 63);
  EXPECT_EQ(dragHalf(64, 40, 400), 127);
  EXPECT_EQ(dragHalf(64, 400, 0), 0);
  // A value is hi * 128 + lo, and 8256 is 64 * 128 + 64. The texts subtract 64 from each half, so
  // 8257 reads Hi 0 and Lo +1.
  EXPECT_EQ(withHalf(8256, true, 10), 10 * 128 + 64);
  EXPECT_EQ(withHalf(8256, false, 10), 64 * 128 + 10);
  EXPECT_EQ(hiText(8257), "Hi: 0");
  EXPECT_EQ(loText(8257), "Lo: +1");
  EXPECT_EQ(hiText(0), "Hi: -64");
  EXPECT_EQ(loText(0), "Lo: -64");
  EXPECT_EQ(loText(16383), "Lo: +63");
}

TEST(ClassicWindowArithmetic, SizesSlideAndZoom) {
  EXPECT_EQ(windowSizeFor(1920), (Size{1900, 678}));
  EXPECT_EQ(windowSizeFor(1440), (Size{1420, 507}));
  EXPECT_EQ(windowSizeFor(1280), (Size{1260, 450}));

  std::vector<int64_t> heights;
  SlideStep s{kHostStartHeight, false};
  // Each height is fed back into slideTick until it reports done: ten steps from 60, with 460 at
  // the ninth and 443 at the last.
  while (!s.done) {
    s = slideTick(s.height);
    heights.push_back(s.height);
  }
  ASSERT_EQ(heights.size(), 10u);
  EXPECT_EQ(heights.front(), 60);
  EXPECT_EQ(heights[8], 460);
  EXPECT_EQ(heights[9], 443);

  EXPECT_EQ(hostLeft(1200), 107);
  EXPECT_EQ(hostLeft(987), 0);
  EXPECT_EQ(hostLeft(700), 0);

  EXPECT_EQ(zoomItems().size(), 10u);
  // Widths are 3010 divided by the ratio, rounded down: 1 : 3 gives 1003 and 1 : 1.5 gives 2006.
  // Best Fit gives 0 and Custom gives -1.
  EXPECT_EQ(zoomWidth("1 : 3"), 1003);
  EXPECT_EQ(zoomWidth("1 : 8"), 376);
  EXPECT_EQ(zoomWidth("1 : 4"), 752);
  EXPECT_EQ(zoomWidth("1 : 1.5"), 2006);
  EXPECT_EQ(zoomWidth("Best Fit"), 0);
  EXPECT_EQ(zoomWidth("Custom"), -1);
  // The slider value is ten times the ratio, so sliderWidth(80) matches the 376 of 1 : 8.
  EXPECT_EQ(sliderWidth(8), 3762);
  EXPECT_EQ(sliderWidth(10), 3010);
  EXPECT_EQ(sliderWidth(80), 376);
  for (int64_t v = 8; v <= 80; ++v) EXPECT_EQ(sliderWidth(v), 30100 / v) << v;
}

}  // namespace
