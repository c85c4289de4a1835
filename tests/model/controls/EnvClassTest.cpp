// The editable envelope graph's rules: geometry, the refresh from the table,
// the hit test and what a drag sends.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/controls/EnvModel.h"
#include "model/core/Module_New_Module.h"
#include "model/core/VdrVirClass.h"

namespace {

struct RecordingEnv : EnvModel {
  std::vector<std::pair<int, int>> sent;
  explicit RecordingEnv(int typeX = 0) {
    TypeX = typeX;
    Initialize(10, 10, 200, 58, 3, true, true);
  }
  // attack, decay, sustain, release in envelope units
  void set(int a, int d, int s, int r) {
    const int base = TypeX == 0 ? 37 : 41;
    TakeParam(base, a * 512);
    TakeParam(base + 1, d * 512);
    TakeParam(base + 2, s * 512);
    TakeParam(base + 3, r * 512);
  }
  // A press on point i's handle position offset by (dx, dy), in control coordinates.
  bool pressAt(int i, int dx = 0, int dy = 0) { return MouseDown(XX[i] + Eleft + dx, YY[i] + ETop + dy); }

 protected:
  void SendParam(int p, int v) override { sent.emplace_back(p, v); }
};

TEST(EnvClassModel, GeometryOfTheHostsGraph) {
  RecordingEnv e;
  EXPECT_EQ(e.EHeight, 75);
  EXPECT_EQ(e.EWidth, 260);
  EXPECT_FLOAT_EQ(e.Scale, 0.54330707f);
  EXPECT_EQ(e.YY[1], 3);  // the attack peak, fixed at 127
  EXPECT_EQ(e.YY[0], 72);
  e.set(127, 0, 0, 0);
  EXPECT_EQ(e.XX[1], 68);   // 127 units
  EXPECT_EQ(e.XX[3], 68 + 43);  // then the 80-unit sustain segment
  e.TakeParam(39, 65535);   // full sustain
  EXPECT_EQ(e.ValueY[2], 127);
  EXPECT_EQ(e.YY[2], 3);
  EXPECT_EQ(e.YY[3], 3);  // point 3 follows point 2's level
  e.TakeParam(39, 0);
  EXPECT_EQ(e.YY[2], 72);
}

TEST(EnvClassModel, TheRefreshTakesOnlyItsEnvelopesParameters) {
  RecordingEnv e;
  EXPECT_FALSE(e.TakeParam(45, 65535));
  EXPECT_TRUE(e.TakeParam(41, 64 * 512));  // the caller routes; the graph does not check TypeX
  EXPECT_EQ(e.ValueX[1], 64);
  e.SetValueY(2, 128);  // outside 0-127: ignored
  e.SetValueY(2, -1);
  EXPECT_EQ(e.ValueY[2], 0);
}

TEST(EnvClassModel, ThePaintReadsItsFourParametersFromTheTable) {
  Module_New_Module::reset();
  Module_New_Module::ConstructParams();
  Module_New_Module::StoreParam(41, 10 * 512, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(42, 20 * 512, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(43, 65535, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(44, 30 * 512 + 511, ParamOrigin::Program, false);
  RecordingEnv v(1);
  v.ReadParams();
  EXPECT_EQ((std::vector<int>{v.ValueX[1], v.ValueX[2], v.ValueY[2], v.ValueX[4]}), (std::vector<int>{10, 20, 127, 30}));
  RecordingEnv other(2);
  other.ReadParams();  // an unknown envelope reads nothing
  EXPECT_EQ(other.ValueX[1], 0);
  Module_New_Module::reset();
}

TEST(EnvClassModel, AHandleGrabsFiveButNotSixPixelsAway) {
  struct Case {
    int dx, dy;
    bool grabs;
  };
  for (const Case c : {Case{5, 0, true}, Case{-5, 0, true}, Case{0, 5, true}, Case{5, -5, true}, Case{6, 0, false},
                       Case{-6, 0, false}, Case{0, 6, false}, Case{0, -6, false}}) {
    RecordingEnv e;
    e.set(40, 30, 60, 50);
    EXPECT_EQ(e.pressAt(2, c.dx, c.dy), c.grabs) << c.dx << "," << c.dy;
    EXPECT_EQ(e.DragOn, c.grabs);
    if (c.grabs) {
      EXPECT_EQ(e.DownIndex, 2);
      EXPECT_EQ(e.DValX, 30);
      EXPECT_EQ(e.DvalY, 60);
    }
  }
}

TEST(EnvClassModel, PointsZeroAndThreeHaveNoHandleAndOverlapsTakeTheLowerPoint) {
  RecordingEnv e;
  e.set(40, 30, 60, 50);
  EXPECT_FALSE(e.pressAt(0));
  EXPECT_FALSE(e.pressAt(3));
  e.set(40, 0, 127, 50);  // point 2 lies on point 1
  ASSERT_TRUE(e.pressAt(2));
  EXPECT_EQ(e.DownIndex, 1);
}

TEST(EnvClassModel, DraggingTheAttackSendsEveryStepUpTo127) {
  RecordingEnv e;
  e.set(0, 30, 60, 50);
  const int x0 = e.XX[1] + e.Eleft, y0 = e.YY[1] + e.ETop;
  ASSERT_TRUE(e.MouseDown(x0, y0));
  for (int x = x0 + 1; x <= x0 + 200; ++x) e.MouseDrag(x, y0 - (x - x0));  // up and right
  ASSERT_EQ(e.sent.size(), 127u);
  for (size_t i = 0; i < e.sent.size(); ++i) EXPECT_EQ(e.sent[i], std::make_pair(37, static_cast<int>(i + 1) * 512));
  EXPECT_EQ(e.sent.back(), std::make_pair(37, 65024));
  EXPECT_EQ(e.ValueY[1], 127);  // the peak does not move up or down
  e.MouseUp();
  EXPECT_FALSE(e.DragOn);
  EXPECT_FALSE(e.Down);
  e.MouseDrag(x0 + 300, y0);  // after the release nothing is acted on
  EXPECT_EQ(e.sent.size(), 127u);
}

TEST(EnvClassModel, DraggingPointTwoUpSendsTheSustainOnlyAndTheFirstEventTakesOnlyX) {
  for (int typeX : {0, 1}) {
    RecordingEnv e(typeX);
    e.set(40, 30, 50, 50);
    const int x0 = e.XX[2] + e.Eleft, y0 = e.YY[2] + e.ETop;
    ASSERT_TRUE(e.MouseDown(x0, y0));
    e.MouseDrag(x0, y0 - 10);  // x differs from the previous drag's: the handler ends at x
    EXPECT_TRUE(e.sent.empty());
    e.MouseDrag(x0, y0 - 10);
    const int sustain = typeX == 0 ? 39 : 43;
    EXPECT_EQ(e.sent, (std::vector<std::pair<int, int>>{{sustain, 30720}}));
  }
}

TEST(EnvClassModel, PointsOneAndFourMoveOnlySidewaysAndPointOneShiftsTheRest) {
  RecordingEnv e;
  e.set(20, 30, 60, 50);
  const auto before = e.XX;
  ASSERT_TRUE(e.pressAt(1));
  e.MouseDrag(e.CurrentX + 10, e.CurrentY - 20);
  e.MouseDrag(e.CurrentX + 10, e.CurrentY - 30);
  EXPECT_EQ(e.ValueX[1], 30);
  EXPECT_EQ(e.ValueY[1], 127);
  const int shift = e.XX[1] - before[1];
  for (int i : {2, 3, 4}) EXPECT_NEAR(e.XX[i] - before[i], shift, 1) << i;
  e.MouseUp();
  ASSERT_TRUE(e.pressAt(4));
  e.MouseDrag(e.CurrentX - 5, e.CurrentY + 20);
  e.MouseDrag(e.CurrentX - 5, e.CurrentY + 30);
  EXPECT_EQ(e.ValueX[4], 45);
  EXPECT_EQ(e.ValueY[4], 0);
  for (const auto& s : e.sent) EXPECT_TRUE(s.first == 37 || s.first == 40) << s.first;
}

TEST(EnvClassModel, WhileXIsPinnedTheLevelFollowsOnlyWhenXRepeats) {
  RecordingEnv e;
  e.set(40, 0, 50, 50);
  ASSERT_TRUE(e.pressAt(2));
  const int x0 = e.CurrentX, y0 = e.CurrentY;
  e.MouseDrag(x0 - 5, y0 - 5);  // decay pinned at 0: x's value unchanged, handler ends
  e.MouseDrag(x0 - 6, y0 - 6);
  EXPECT_TRUE(e.sent.empty());
  e.MouseDrag(x0 - 6, y0 - 7);  // same x as before: the level catches up
  EXPECT_EQ(e.sent, (std::vector<std::pair<int, int>>{{39, 57 * 512}}));
}

TEST(EnvClassModel, TheReadoutShowsDoubledValuesNeverAboveBaseline15) {
  RecordingEnv e;
  e.set(40, 64, 100, 50);
  ASSERT_TRUE(e.pressAt(2));
  EXPECT_EQ(e.Readout(), "128 , 200");
  EXPECT_EQ(e.ReadoutX(), e.XX[2] + 5);
  EXPECT_EQ(e.ReadoutBaseline(), e.YY[2]);
  e.MouseUp();
  e.set(127, 127, 127, 50);
  ASSERT_TRUE(e.pressAt(1));
  EXPECT_EQ(e.Readout(), "254 , 254");
  EXPECT_EQ(e.ReadoutBaseline(), 15);
}

TEST(EnvClassModel, AnUnknownEnvelopeSendsNothing) {
  RecordingEnv e(2);
  e.set(40, 30, 60, 50);
  e.ValueChangedX(1, 10);
  e.ValueChangedY(2, 10);
  e.ValueChangedX(3, 10);
  EXPECT_TRUE(e.sent.empty());
  EXPECT_EQ(EnvModel::ParamForX(0, 3), -1);
  EXPECT_EQ(EnvModel::ParamForY(1, 1), -1);
}

}  // namespace
