// The Expert view's rules without pixels: the value-box table and its hit
// test, the box texts, the control conversions, the editors' dispatch, the
// typed entry, the value lists and the switch step.
#include <gtest/gtest.h>

#include <set>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/VdrVirClass.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/views/expert/ExpertLayout.h"
#include "model/views/expert/ExpertRules.h"

using namespace ExpertRules;

namespace {

class ExpertModel : public ::testing::Test {
 protected:
  // Each test starts from a reset A_____A state with parameters, strings and categories rebuilt
  // and BITRES set to 1, all before the box table is loaded. TearDown resets both stores, so no
  // stored value reaches the next test.
  void SetUp() override {
    A_____A.reset();
    Module_New_Module::ConstructParams();
    Rodo_Functions_Module::LoadStrings();
    Plv_Initial_Module::InitCat();
    A_____A.SetSliderZone();
    A_____A.BITRES = 1;
    ExpertLayout::LabelLoad(boxes);
  }
  void TearDown() override {
    Module_New_Module::reset();
    A_____A.reset();
  }
  // Stores a value as coming from a program, so each case below reads back exactly what it set.
  static void set(int64_t i, int64_t v) { Module_New_Module::StoreParam(i, v, ParamOrigin::Program, false); }
  ExpertLayout::Boxes boxes;
};

TEST_F(ExpertModel, TheBoxTableHasItsCountsColoursAndNoSharedPoint) {
  int count = 0, orange = 0, white = 0, listBack = 0, dark = 0, grey = 0, wide = 0, left = 0;
  for (int i = 0; i < 128; ++i) {
    const auto& b = boxes.ParVL[static_cast<size_t>(i)];
    // Slot 16 and every slot above 104 stay empty with no width correction, which leaves 104 boxes
    // in 0..104. Each box is orange or white (35 + 69) and has one of three backs (35 + 15 + 54).
    if (i == 16 || i > 104) {
      EXPECT_FALSE(b) << i;
      EXPECT_EQ(boxes.WidthCor[static_cast<size_t>(i)], 0) << i;
      if (i > 104) {
        EXPECT_FALSE(boxes.Align[static_cast<size_t>(i)]) << i;
      }
      continue;
    }
    ASSERT_TRUE(b) << i;
    ++count;
    orange += b->TextColor == ExpertLayout::kOrange;
    white += b->TextColor == ExpertLayout::kWhite;
    listBack += b->BackColor == ExpertLayout::kListBack;
    dark += b->BackColor == ExpertLayout::kDarkBack;
    grey += b->BackColor == ExpertLayout::kGreyBack;
    wide += boxes.WidthCor[static_cast<size_t>(i)] == 18;
    left += !boxes.Align[static_cast<size_t>(i)];
    // The orange boxes are exactly the list boxes.
    EXPECT_EQ(b->TextColor == ExpertLayout::kOrange, EditorFor(i) == Editor::List) << i;
    EXPECT_TRUE(b->Caption.empty());
  }
  EXPECT_EQ(count, 104);
  EXPECT_EQ(orange, 35);
  EXPECT_EQ(white, 69);
  EXPECT_EQ(listBack, 35);
  EXPECT_EQ(dark, 15);
  EXPECT_EQ(grey, 54);
  EXPECT_EQ(wide, 33);
  EXPECT_EQ(left, 37);
  const auto& b73 = *boxes.ParVL[73];
  // Box 73 is placed at a left of −1500.
  EXPECT_EQ((std::vector<int64_t>{b73.Left, b73.Top, b73.Width, b73.Height}), (std::vector<int64_t>{-1500, 669, 100, 15}));

  // No two painted rectangles and no two click areas share a point: every
  // point of the window belongs to at most one click area.
  for (int i = 0; i <= 104; ++i) {
    const auto& a = boxes.ParVL[static_cast<size_t>(i)];
    if (!a) continue;
    for (int j = i + 1; j <= 104; ++j) {
      const auto& b = boxes.ParVL[static_cast<size_t>(j)];
      if (!b) continue;
      const auto overlap = [](int64_t l1, int64_t r1, int64_t l2, int64_t r2) { return l1 < r2 && l2 < r1; };
      // The horizontal extent includes WidthCor, so widened click areas must also stay clear of
      // each other. Shared edges are allowed by the half-open test.
      EXPECT_FALSE(overlap(a->Left, a->Left + a->Width + boxes.WidthCor[static_cast<size_t>(i)], b->Left,
                           b->Left + b->Width + boxes.WidthCor[static_cast<size_t>(j)]) &&
                   overlap(a->Top, a->Top + a->Height, b->Top, b->Top + b->Height))
          << i << " and " << j;
    }
  }
}

// For the points checked, box 0's click area spans x 737..853 and y 271..282, and one step beyond
// misses on each side. At y 680 only x 114 reaches box 103.
TEST_F(ExpertModel, TheHitTestIsStrictAndReachesThroughWidthCor) {
  const struct {
    int64_t x, y, box;
  } cases[] = {
      {853, 280, 0},  {854, 280, -1}, {853, 270, -1}, {736, 280, -1}, {737, 271, 0}, {737, 282, 0}, {737, 283, -1},
      {116, 662, 102}, {116, 680, -1}, {114, 680, 103}, {115, 680, -1}, {20, 40, 17}, {0, 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExpertLayout::CheckParIndex(boxes, c.x, c.y), c.box) << c.x << "," << c.y;
}

TEST_F(ExpertModel, BoxTextsFollowTheirRules) {
  // Offset parameters such as 21 subtract 32768 before dividing by BITRES, truncating toward zero:
  // (100 − 32768) / 256 = −127.6 shows as −127, and −1 / 256 shows as 0. Parameter 83 pads its
  // number to two digits, 94 reads OFF at 255, and 56 reads ON at 0 where 58 reads OFF.
  const struct {
    int64_t param, value, bitres;
    std::string text;
  } cases[] = {
      {17, 65535, 1, "65535"}, {17, 65535, 256, "255"}, {21, 0, 1, "-32768"},  {21, 0, 256, "-128"},
      {21, 65535, 1, "32767"}, {21, 65535, 256, "127"}, {21, 100, 256, "-127"}, {21, 32767, 256, "0"},
      {21, 32768, 1, "0"},     {26, 0, 1, "-32768"},    {34, 65535, 256, "127"}, {95, 24, 1, "24"},
      {95, 24, 256, "24"},     {94, 255, 1, "OFF"},     {94, 64, 1, "Contr. 64"}, {94, 10, 1, ""},
      {83, 0, 1, "OFF"},       {83, 7, 1, "Contr. 07"}, {56, 0, 1, "ON"},       {56, 1, 1, "OFF"},
      {58, 0, 1, "OFF"},       {58, 1, 1, "ON"},        {78, 1, 1, "ON"},       {46, 0, 1, "ENV GATE"},
      {46, 3, 1, "OFF/SYNC"},  {46, 4, 1, ""},          {47, 0, 1, ""},         {47, 7, 1, "TRIANGLE"},
      {96, 6, 1, "Gate is OFF!"}, {17, 0, 0, "0"},      {36, 700, 256, "2"},    {73, 5, 1, "5"},
      {-1, 0, 1, ""},
  };
  for (const auto& c : cases) {
    A_____A.BITRES = c.bitres;
    if (c.param >= 0) set(c.param, c.value);
    const auto t = ParamText(c.param);
    if (c.param < 0) {
      EXPECT_FALSE(t);
      continue;
    }
    ASSERT_TRUE(t) << c.param;
    EXPECT_EQ(*t, c.text) << c.param << " at " << c.value << " / " << c.bitres;
  }
  // Every knob-pair box shows its number.
  A_____A.BITRES = 1;
  // The knob-pair parameters without the offset of 21, 22, 26 and 34 show the plain stored number
  // at BITRES 1.
  for (int64_t p = 17; p <= 45; ++p) {
    if (p == 21 || p == 22 || p == 26 || p == 34) continue;
    set(p, 1000);
    EXPECT_EQ(ParamText(p), "1000") << p;
  }
  // Box 104 shows parameter 111; parameters without a box have no text.
  set(111, 1);
  set(104, 5);
  // Box 104 reads parameter 111, so with 111 set to 1 its text is GLIDESH entry 1.
  EXPECT_EQ(*ParamText(ExpertLayout::ParamOfBox(104)), A_____A.GLIDESH[1]);
  for (int64_t p : {16, 104, 105, 110, 112, 200}) EXPECT_FALSE(ParamText(p)) << p;
  EXPECT_EQ(ExpertLayout::BoxOfParam(111), 104);
  EXPECT_EQ(ExpertLayout::BoxOfParam(104), -1);
}

TEST_F(ExpertModel, ThePanelOrderCoversEveryBoxButSeventyThreeOnce) {
  // The 103 entries, all distinct, cover every box in 0..104 except 73.
  std::set<int64_t> seen(PanelOrder().begin(), PanelOrder().end());
  EXPECT_EQ(PanelOrder().size(), 103u);
  EXPECT_EQ(seen.size(), 103u);
  EXPECT_FALSE(seen.count(73));
  EXPECT_FALSE(seen.count(16));
}

// ShownPosition maps a stored value to the control's position and SentValue maps it back, so each
// case round-trips. Parameter 46 reverses 0..3, 53 swaps 2 and 7, 56 and 67 swap 0 and 1, and the
// rest keep their value.
TEST_F(ExpertModel, ControlsShowAndSendInverseValues) {
  EXPECT_EQ(ExpertLayout::Controls().size(), 54u);
  const struct {
    int64_t index, v, shown, sentBack;
  } cases[] = {
      {17, 65355, 65355, 65355}, {46, 0, 3, 0}, {46, 3, 0, 3}, {52, 1, 2, 1}, {53, 2, 7, 2}, {53, 7, 2, 7},
      {56, 0, 1, 0},             {56, 1, 0, 1}, {67, 0, 1, 0}, {74, 2, 2, 2}, {78, 1, 1, 1}, {99, 16383, 16383, 16383},
  };
  for (const auto& c : cases) {
    const auto shown = ShownPosition(c.index, c.v);
    ASSERT_TRUE(shown) << c.index;
    EXPECT_EQ(*shown, c.shown) << c.index;
    EXPECT_EQ(SentValue(c.index, *shown), c.sentBack) << c.index;
  }
  // A value without a position leaves the control; parameters without one have none.
  EXPECT_FALSE(ShownPosition(46, 4));
  EXPECT_FALSE(ShownPosition(53, 1));
  EXPECT_FALSE(ShownPosition(56, 2));
  EXPECT_FALSE(ShownPosition(47, 0));
  // Every control's parameter has a shown position, and the 14-bit sliders end at 16383.
  for (const auto& c : ExpertLayout::Controls()) EXPECT_TRUE(ShownPosition(c.index, c.min)) << c.index;
  EXPECT_EQ(ExpertLayout::ControlOf(101)->max, 16383);
  EXPECT_EQ(ExpertLayout::ControlOf(17)->max, 65355);
  EXPECT_EQ(ExpertLayout::ControlOf(47), nullptr);
}

// Of boxes 0..104, 31 take typed entry, 35 take a list and 23 take a step. That leaves the 16
// listed below with none, slot 16 among them.
TEST_F(ExpertModel, EditorsByBox) {
  int typed = 0, list = 0, step = 0;
  for (int64_t b = 0; b <= 104; ++b) {
    switch (EditorFor(b)) {
      case Editor::Typed: ++typed; break;
      case Editor::List: ++list; break;
      case Editor::Step: ++step; break;
      case Editor::None: break;
    }
  }
  EXPECT_EQ(typed, 31);
  EXPECT_EQ(list, 35);
  EXPECT_EQ(step, 23);
  for (int64_t b : {36, 45, 46, 49, 52, 53, 54, 55, 60, 61, 62, 63, 64, 67, 68, 16, -1, 105})
    EXPECT_EQ(EditorFor(b), Editor::None) << b;
  EXPECT_EQ(EditorFor(76), Editor::List);
  EXPECT_EQ(EditorFor(77), Editor::List);
}

// At BITRES 256 the field shows 65535 / 256 = 255. TypedValue multiplies back and clamps to the
// top: "3" gives 768, "300" gives 76800 held to 65535, and "1" for 74 gives 256 held to 3. A
// seven-character or empty entry yields nothing, digits are read up to the first other character,
// and an entry with no digits reads as 0.
TEST_F(ExpertModel, TypedEntry) {
  A_____A.BITRES = 256;
  set(17, 65535);
  const auto place = FieldFor(14, 32, 119);
  EXPECT_EQ(place.left, 45);
  EXPECT_EQ(place.top, 30);
  EXPECT_EQ(FieldText(17), "255");
  const struct {
    int64_t param, bitres;
    std::string text;
    std::optional<int64_t> sent;
  } cases[] = {
      {17, 256, "1", 256},     {17, 256, "3", 768},   {17, 256, "30", 7680}, {17, 256, "300", 65535},
      {17, 1, "123456", 65535}, {17, 1, "1234567", std::nullopt}, {17, 1, "", std::nullopt},
      {17, 1, "12a", 12},       {17, 1, "x", 0},       {74, 256, "1", 3},     {74, 1, "2", 2},
      {74, 1, "7", 3},          {99, 1, "20000", 16383},
  };
  for (const auto& c : cases) {
    A_____A.BITRES = c.bitres;
    EXPECT_EQ(TypedValue(c.param, c.text), c.sent) << c.param << " '" << c.text << "'";
  }
  A_____A.BITRES = 1;
  set(21, 32768);
  // The field shows 21's raw 32768, without the offset that ParamText applies.
  EXPECT_EQ(FieldText(21), "32768");
}

TEST_F(ExpertModel, ValueListsPlaceAndSend) {
  // Box 0's list starts 13 below the given 270 and ends at the given 695 (283 + 412). Box 102's
  // list ends at its given 656 (476 + 180).
  const auto list0 = ListFor(0, 270, 13, 695);
  ASSERT_TRUE(list0);
  EXPECT_EQ(list0->rows.size(), 40u);
  EXPECT_EQ((std::vector<int64_t>{list0->left, list0->top, list0->width, list0->height}),
            (std::vector<int64_t>{732, 283, 127, 412}));
  const auto list47 = ListFor(47, 44, 13, 695);
  ASSERT_TRUE(list47);
  ASSERT_EQ(list47->rows.size(), 6u);
  EXPECT_EQ(list47->rows[0], "TRIANGLE");
  EXPECT_EQ(list47->rows[5], "NOISE/PGM");
  EXPECT_EQ(list47->height, 112);
  EXPECT_EQ(list47->left, 155);
  const auto list102 = ListFor(102, 656, 13, 695);
  ASSERT_TRUE(list102);
  EXPECT_EQ(list102->rows.size(), 11u);
  EXPECT_EQ(list102->height, 180);
  EXPECT_EQ(list102->top, 476);
  EXPECT_EQ(list102->left, A_____A.SuvLeft[102] - 4);
  const auto list95 = ListFor(95, 132, 13, 695);
  ASSERT_TRUE(list95);
  EXPECT_EQ(list95->rows.size(), 95u);
  EXPECT_EQ(list95->rows[0], "   2");
  const auto list94 = ListFor(94, 544, 13, 695);
  ASSERT_TRUE(list94);
  ASSERT_EQ(list94->rows.size(), 65u);
  EXPECT_EQ(list94->rows[0], "OFF");
  EXPECT_EQ(list94->rows[64], "Contr. 127");
  const auto list104 = ListFor(104, 208, 13, 695);
  ASSERT_TRUE(list104);
  EXPECT_EQ(list104->rows.size(), 8u);
  EXPECT_EQ(list104->width, 220);
  EXPECT_EQ(list104->height, 147);
  // The long lists end at the window's bottom edge, also in a smaller window.
  for (int64_t tag : {98, 100, 0, 83}) {
    for (int64_t h : {695, 400}) {
      const auto l = ListFor(tag, 44, 13, h);
      ASSERT_TRUE(l);
      EXPECT_LE(l->top + l->height, h) << tag;
    }
  }
  EXPECT_TRUE(ListFor(98, 44, 13, 695)->hidesPiano);
  EXPECT_FALSE(ListFor(47, 44, 13, 695)->hidesPiano);
  EXPECT_FALSE(ListFor(17, 32, 11, 695));

  // Box 94's row r sets 63 + r, except row 0, which sets 255 for OFF. Box 95's row r sets r + 2,
  // box 47's rows count down from 7, and box 104's list writes parameter 111.
  const struct {
    int64_t tag, row, param, value;
  } choices[] = {{94, 0, 94, 255}, {94, 1, 94, 64},  {94, 64, 94, 127}, {95, 0, 95, 2},  {95, 94, 95, 96},
                 {47, 0, 47, 7},   {47, 5, 47, 2},   {104, 3, 111, 3},  {102, 10, 102, 10}, {0, 39, 0, 39}};
  for (const auto& c : choices) EXPECT_EQ(ListChoice(c.tag, c.row), std::make_pair(c.param, c.value)) << c.tag;
  // Only row 10 of box 102 blinks.
  EXPECT_TRUE(ListChoiceBlinks(102, 10));
  EXPECT_FALSE(ListChoiceBlinks(103, 10));
  EXPECT_FALSE(ListChoiceBlinks(102, 9));
}

// A step adds one and wraps to 0 past the top: for 3, 1 → 2 and 3 → 0; for 2, 0 → 1 and 1 → 0.
TEST_F(ExpertModel, StepsWrapAtTheTop) {
  EXPECT_EQ(StepValue(3, 3), 0);
  EXPECT_EQ(StepValue(3, 1), 2);
  EXPECT_EQ(StepValue(2, 1), 0);
  EXPECT_EQ(StepValue(2, 0), 1);
  EXPECT_EQ(StepValue(56, 7), 0);  // a value past the range wraps too
}

// Bank and program show one-based as a letter and three digits, the category as its number plus
// one followed by its label, and the channel one-based. Paste, with id 200, appears only after
// COPYPAR[2][0] is set.
TEST_F(ExpertModel, HeaderTexts) {
  EXPECT_EQ(ProgramNumberText(0, 0), "A-001");
  EXPECT_EQ(ProgramNumberText(6, 127), "G-128");
  EXPECT_EQ(CategoryText(31), "32 - " + A_____A.CatLabel[31]);
  EXPECT_EQ(CategoryText(-5), "-4 - ");
  A_____A.Midi_CH = 0;
  A_____A.MidiVolume = 100;
  EXPECT_EQ(PianoStatus(7), "Play Chn: 1 Key: C3 Vel: 100");
  EXPECT_EQ(SectionMenu(2), (std::vector<std::pair<std::string, int>>{{"Copy ", 100}}));
  A_____A.COPYPAR[2][0] = "5";
  EXPECT_EQ(SectionMenu(2).size(), 2u);
  EXPECT_EQ(SectionMenu(2)[1], std::make_pair(std::string("Paste "), 200));
}

}  // namespace
