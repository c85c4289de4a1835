/*
 * Checks the parameter table ParV built by Module_New_Module. It covers the 200 filled entries,
 * each starting at its minimum, with their captions and ranges. It also covers the slider ranges
 * SlidMin and SlidMax, which must agree with the table, the two selector value maps, the SuvLeft
 * positions and the value texts looked up by parameter. Rebuilding the table or refilling the
 * strings must give the same state, with stored values dropped back to each minimum.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreTables.h"

using Module_New_Module::ParV;

namespace {

class ParameterTable : public CoreTables {};

// Every slot from 0 to 199 holds an entry whose xIndex equals its slot, whose Group is 99999 and
// whose value starts at Min. Slot 200 exists but stays null.
TEST_F(ParameterTable, FillsSlots0To199AndLeaves200Empty) {
  for (size_t i = 0; i < 200; ++i) {
    ASSERT_NE(ParV[i], nullptr) << i;
    EXPECT_EQ(ParV[i]->xIndex, static_cast<int64_t>(i));
    EXPECT_EQ(ParV[i]->Group, 99999);
    EXPECT_EQ(ParV[i]->xValue(), ParV[i]->Min) << i;
  }
  EXPECT_EQ(ParV[200], nullptr);
}

TEST_F(ParameterTable, CaptionsAndRanges) {
  struct Row {
    int index;
    const char* caption;
    int64_t min, max;
  };
  // Blank captions mark unused slots. Slots 112 to 119 and 144 to 199 range 0 to 0, while 120 to
  // 143 range 32 to 255.
  const Row rows[] = {
      {0, "Pot Map 1 Src", 0, 39},
      {2, "Pot Map 1 dir", 0, 1},
      {5, "Pot Map 2dir", 0, 1},
      {6, "Pot Map 2Dst", 0, 39},
      {15, "Pot Map 4amt", 0, 3},
      {16, "Pre Ptcb Up Amt", 0, 65535},
      {17, "LFO Rate", 0, 65535},
      {36, "Head Phone Amt", 0, 65535},
      {45, "Master Volume", 0, 65535},
      {47, "Wheel Src", 2, 7},
      {55, "Octave osc3", 2, 7},
      {59, "Osc 3 Lof req", 0, 1},
      {73, "- not used -", 0, 10},
      {94, "TS G Cnrl", 0, 255},
      {95, "Clock Divider", 2, 96},
      {99, "Shape 1 Fixed v", 0, 16383},
      {104, "Pre Ptcb Dn Amt", 0, 65535},
      {107, "TS X LFO S&H", 0, 1},
      {111, "Glide Mode", 0, 7},
      {112, "", 0, 0},
      {119, "", 0, 0},
      {120, "", 32, 255},
      {130, "", 32, 255},
      {143, "", 32, 255},
      {144, "", 0, 0},
      {199, "", 0, 0},
  };
  for (const Row& r : rows) {
    const auto& e = *ParV[static_cast<size_t>(r.index)];
    EXPECT_EQ(e.Caption, r.caption) << r.index;
    EXPECT_EQ(e.Min, r.min) << r.index;
    EXPECT_EQ(e.Max, r.max) << r.index;
  }
  // With nothing stored, xValue is Min: 2 for Wheel Src at 47 and 32 for slot 120.
  EXPECT_EQ(ParV[47]->xValue(), 2);
  EXPECT_EQ(ParV[120]->xValue(), 32);
  EXPECT_EQ(ParV[17]->xValue(), 0);
}

TEST_F(ParameterTable, SecondBuildStartsEveryEntryAgainAtItsMinimum) {
  // These values are moved off their minimum first, which shows that ConstructParams does not
  // carry stored values over: 17 returns to 0 and 47 to 2.
  Module_New_Module::StoreParam(17, 1234, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(47, 6, ParamOrigin::Program, false);
  Module_New_Module::ConstructParams();
  EXPECT_EQ(ParV[17]->xValue(), 0);
  EXPECT_EQ(ParV[47]->xValue(), 2);
  EXPECT_EQ(ParV[200], nullptr);
}

// Ranges given by runs of parameter indices, checked independently of the table.
TEST_F(ParameterTable, EditorRangesFollowTheRunsAndMatchTheTable) {
  auto expectRange = [](std::initializer_list<int> indices, float lo, float hi) {
    for (int i : indices) {
      EXPECT_EQ(A_____A.SlidMin[static_cast<size_t>(i)], lo) << i;
      EXPECT_EQ(A_____A.SlidMax[static_cast<size_t>(i)], hi) << i;
    }
  };
  auto run = [&](int from, int to, float lo, float hi) {
    for (int i = from; i <= to; ++i) expectRange({i}, lo, hi);
  };
  expectRange({0, 1, 4, 6, 8, 10, 12, 14}, 0, 39);
  expectRange({2, 5, 9, 13}, 0, 1);
  expectRange({3, 7, 11, 15}, 0, 3);
  run(16, 45, 0, 65535);
  expectRange({46, 49, 52}, 0, 3);
  expectRange({47, 48, 50, 51, 53, 54, 55}, 2, 7);
  run(56, 68, 0, 1);
  run(69, 72, 0, 7);
  expectRange({73}, 0, 10);
  run(74, 76, 0, 3);
  run(77, 79, 0, 1);
  expectRange({80, 84, 88}, 0, 31);
  expectRange({81, 85, 89}, 0, 3);
  expectRange({82, 86, 90, 93}, 0, 1);
  expectRange({83, 87, 91}, 0, 127);
  expectRange({92}, 0, 13);
  expectRange({94}, 0, 255);
  expectRange({95}, 2, 96);
  expectRange({96, 97}, 0, 6);
  expectRange({98, 100}, 0, 42);
  expectRange({99, 101}, 0, 16383);
  expectRange({102, 103}, 0, 10);
  expectRange({104}, 0, 65535);
  expectRange({105}, 0, 127);
  run(106, 110, 0, 1);
  expectRange({111}, 0, 7);
  run(112, 119, 0, 0);
  run(120, 143, 32, 255);
  // This run ends at 200, so the slider arrays have a slot 200 with range 0 to 0 although
  // ParV[200] is null. The loop below therefore stops at 199.
  run(144, 200, 0, 0);

  // SlidMin and SlidMax hold floats, so each entry's integer Min and Max are cast before the
  // comparison.
  for (size_t i = 0; i < 200; ++i) {
    EXPECT_EQ(A_____A.SlidMin[i], static_cast<float>(ParV[i]->Min)) << i;
    EXPECT_EQ(A_____A.SlidMax[i], static_cast<float>(ParV[i]->Max)) << i;
  }
}

// SwitchMap3 turns 0 into 3 and 3 into 0, and RotaryMap swaps 2 and 7. Applying either map twice
// gives the value back, so one table converts in both directions.
TEST_F(ParameterTable, SelectorValueMapsReverseAndAreTheirOwnInverse) {
  const auto& sw = A_____A.SwitchMap3;
  EXPECT_EQ(sw[0], 3);
  EXPECT_EQ(sw[3], 0);
  for (int v = 0; v <= 3; ++v) EXPECT_EQ(sw[static_cast<size_t>(sw[static_cast<size_t>(v)])], v);
  for (size_t v = 4; v <= 7; ++v) EXPECT_EQ(sw[v], 0);

  const auto& rot = A_____A.RotaryMap;
  EXPECT_EQ(rot[0], 0);
  // RotaryMap values 0 and 1 lie below the selector range 2 to 7 and map to 0.
  EXPECT_EQ(rot[1], 0);
  EXPECT_EQ(rot[2], 7);
  EXPECT_EQ(rot[7], 2);
  for (int v = 2; v <= 7; ++v) EXPECT_EQ(rot[static_cast<size_t>(rot[static_cast<size_t>(v)])], v);
}

TEST_F(ParameterTable, FillingAgainGivesTheSameTables) {
  const auto before = A_____A.POTSRC;
  const auto min = A_____A.SlidMin;
  // Copies taken before LoadStrings must equal the tables after it, so a second fill leaves every
  // text and range where it was.
  Rodo_Functions_Module::LoadStrings();
  EXPECT_EQ(A_____A.POTSRC, before);
  EXPECT_EQ(A_____A.SlidMin, min);
}

// Each listed parameter shares one of eight horizontal positions, and every parameter below 128
// that is not listed must hold 0.
TEST_F(ParameterTable, ValueListPositions) {
  const auto& x = A_____A.SuvLeft;
  struct Zone {
    int64_t x;
    std::initializer_list<int> params;
  };
  const Zone zones[] = {
      {15, {73, 76, 77, 95, 102, 103, 104}},
      {159, {47, 48, 69, 70}},
      {302, {50, 51, 71, 72}},
      {447, {96}},
      {448, {98, 100}},
      {591, {97}},
      {736, {0, 1, 4, 6, 8, 10, 12, 14}},
      {878, {80, 83, 84, 87, 88, 91, 92, 94}},
  };
  std::array<bool, 128> listed{};
  for (const Zone& z : zones) {
    for (int p : z.params) {
      EXPECT_EQ(x[static_cast<size_t>(p)], z.x) << p;
      listed[static_cast<size_t>(p)] = true;
    }
  }
  for (size_t p = 0; p < 128; ++p) {
    if (!listed[p]) {
      EXPECT_EQ(x[p], 0) << p;
    }
  }
}

}  // namespace

namespace {

class ParameterLabels : public CoreTables {};

// Every value a labelled parameter can take has a text in its table, and a
// value past the table reads as "".
TEST_F(ParameterLabels, EveryValueInRangeHasATextInItsTable) {
  int labelled = 0;
  for (int64_t i = 0; i < 200; ++i) {
    const Module_New_Module::ParamDef d = Module_New_Module::ParamDefinition(i);
    const auto texts = Module_New_Module::ValueLabels(i);
    if (d.Labels == Module_New_Module::LabelTable::None) {
      EXPECT_TRUE(texts.empty()) << i;
      continue;
    }
    ++labelled;
    // A table needs more texts than Max. For example, Pot Map 1 Src with Max 39 needs 40 texts,
    // the last being Head Phone Level at POTSRC[39].
    ASSERT_GT(static_cast<int64_t>(texts.size()), d.Max) << i;
    EXPECT_EQ(Module_New_Module::ValueLabel(i, static_cast<int64_t>(texts.size())), "") << i;
    EXPECT_EQ(Module_New_Module::ValueLabel(i, -1), "") << i;
  }
  // At least one labelled parameter must exist, or the loop could pass without checking anything.
  EXPECT_GT(labelled, 0);
}

TEST_F(ParameterLabels, TextsByParameter) {
  struct Case {
    int64_t index, value;
    const char* text;
  };
  // Parameters without a table, such as 17 and 120, give empty text.
  const Case cases[] = {
      {56, 0, "ON"}, {58, 0, "OFF"}, {47, 2, "NOISE/PGM"}, {80, 31, "Key Pitch"},
      {0, 39, "Head Phone Level"}, {94, 255, "OFF"}, {17, 0, ""}, {120, 65, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Module_New_Module::ValueLabel(c.index, c.value), c.text) << c.index;
}

}  // namespace
