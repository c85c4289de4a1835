/*
 * Checks the two controller maps that the fixture's start-up sequence builds: KnobMap goes from
 * coarse controller to parameter and KnobMapR goes back. Both must hold exactly the 28 listed
 * pairs, with every other slot zero, and each must undo the other.
 */
#include <gtest/gtest.h>

#include "CoreTables.h"

namespace {

class ControllerMaps : public CoreTables {};

// (coarse controller, parameter): the pairs follow no formula.
constexpr int kPairs[28][2] = {
    {3, 17},  {5, 18},  {6, 19},  {7, 45},  {8, 20},  {9, 23},  {10, 21}, {11, 24}, {12, 22}, {13, 25},
    {14, 27}, {15, 28}, {16, 29}, {17, 30}, {18, 31}, {19, 32}, {20, 26}, {21, 33}, {22, 35}, {23, 37},
    {24, 38}, {25, 39}, {26, 40}, {27, 34}, {28, 41}, {29, 42}, {30, 43}, {31, 44},
};

TEST_F(ControllerMaps, BothDirectionsHoldEveryPairAndNothingElse) {
  // Both arrays start zeroed, so any slot that no pair names must stay 0 in the built maps.
  std::array<int64_t, 51> knob{}, knobR{};
  for (const auto& p : kPairs) {
    knob[static_cast<size_t>(p[0])] = p[1];
    knobR[static_cast<size_t>(p[1])] = p[0];
  }
  EXPECT_EQ(A_____A.KnobMap, knob);
  EXPECT_EQ(ZZZZA.KnobMapR, knobR);
}

TEST_F(ControllerMaps, MapsAreEachOthersInverse) {
  for (int c = 3; c <= 31; ++c) {
    // Controller 4 and parameter 36 appear in no pair, so they are skipped.
    if (c == 4) continue;
    EXPECT_EQ(ZZZZA.KnobMapR[static_cast<size_t>(A_____A.KnobMap[static_cast<size_t>(c)])], c) << c;
  }
  for (int p = 17; p <= 45; ++p) {
    if (p == 36) continue;
    EXPECT_EQ(A_____A.KnobMap[static_cast<size_t>(ZZZZA.KnobMapR[static_cast<size_t>(p)])], p) << p;
  }
}

}  // namespace
