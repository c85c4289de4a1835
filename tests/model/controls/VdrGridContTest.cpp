// The program grid's rules: rows, selection, keys, the scroll position and the
// press zones, drag and wheel of its scroll strip.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/controls/VdrGridModel.h"

namespace {

struct Grid : VdrGridModel {
  std::vector<std::string> events;
  int repaints = 0;
  bool nextIsDouble = false;

  Grid(int w, int h, int rows, int style = 1) {
    Width = w;
    Height = h;
    Set_Style(style);
    Rows = rows;
    ResetTopIndex();
    events.clear();
    repaints = 0;
  }

 protected:
  bool isDoubleClick(int, int) override { return std::exchange(nextIsDouble, false); }
  void takeFocus() override { events.push_back("focus"); }
  void reDraw(bool) override { ++repaints; }
  void onValueChanged(int row) override { events.push_back("changed " + std::to_string(row)); }
  void onPop(int r, int c, int, int) override { events.push_back("pop " + std::to_string(r) + " " + std::to_string(c)); }
  void onPopMenu(int r, int c, int, int) override {
    events.push_back("menu " + std::to_string(r) + " " + std::to_string(c));
  }
  void onDoubleClick() override { events.push_back("double"); }
};

TEST(VdrGridContModel, A128RowGridOf154ShowsSevenRowsAndScrollsTo122) {
  Grid g(210, 154, 128);
  EXPECT_EQ(g.VisibleRows(), 7);
  EXPECT_TRUE(g.scrollVisible);
  EXPECT_EQ(g.Max, 122);
  EXPECT_EQ(g.TopIndex, 0);
  EXPECT_EQ(g.LastDrawnRow(), 7);  // a partly visible row is drawn too
  g.SetPosition(500);
  EXPECT_EQ(g.Value, 122);
  EXPECT_EQ(g.TopIndex, 122);
  EXPECT_EQ(g.LastDrawnRow(), 127);  // six rows, then the background fill
}

TEST(VdrGridContModel, ATallerGridDrawsElevenRowsAndItsLastPixelsSelectTheLastRow) {
  Grid g(210, 222, 128);
  EXPECT_EQ(g.VisibleRows(), 10);
  EXPECT_EQ(g.LastDrawnRow() - g.FirstDrawnRow() + 1, 11);
  g.SetPosition(g.Max);
  EXPECT_TRUE(g.MouseDown(50, 221, false, false));
  EXPECT_EQ(g.Row, 127);
}

TEST(VdrGridContModel, TheThumbAndItsPressZones) {
  Grid g(210, 154, 128);
  g.SetPosition(61);
  EXPECT_EQ(16 + g.CalculateTop(), 55);
  g.SetPosition(122);
  EXPECT_EQ(16 + g.CalculateTop(), 95);

  struct Zone {
    int y;
    int value;  // after the press, from Value 0
    bool drags;
  };
  for (const Zone z : {Zone{0, 0, false}, Zone{15, 0, false}, Zone{16, 0, true}, Zone{58, 0, true},
                       Zone{59, 10, false}, Zone{138, 10, false}, Zone{139, 10, false}, Zone{153, 10, false}}) {
    Grid s(210, 154, 128);
    EXPECT_EQ(s.MouseDown(200, z.y, false, false), z.drags) << z.y;
    EXPECT_EQ(s.Value, z.value) << z.y;
    EXPECT_EQ(s.drag_On, z.drags) << z.y;
    EXPECT_EQ(s.Row, -1) << z.y;  // a strip press selects nothing
  }
  Grid s(210, 154, 128);
  s.SetPosition(50);
  s.MouseDown(200, 5, false, false);  // the top arrow: LargeChange
  EXPECT_EQ(s.Value, 40);
  s.LargeChange = 3;
  s.MouseDown(200, 150, false, false);
  EXPECT_EQ(s.Value, 43);
  s.MouseDown(200, 20, false, false);  // above the thumb: always 10
  EXPECT_EQ(s.Value, 33);
  s.MouseDown(192, 20, false, false);  // x = Width - 18 still belongs to the strip
  EXPECT_EQ(s.Value, 23);
  EXPECT_EQ(s.Row, -1);
}

TEST(VdrGridContModel, DraggingTheThumbFollowsThePointer) {
  Grid g(210, 154, 128);
  ASSERT_TRUE(g.MouseDown(200, 30, false, false));
  for (const auto& [y, v] : std::vector<std::pair<int, int>>{{37, 0}, {117, 122}, {140, 122}, {77, 61}, {0, 0}}) {
    g.MouseDrag(200, y);
    EXPECT_EQ(g.Value, v) << y;
    EXPECT_EQ(g.TopIndex, v) << y;
  }
  g.MouseDown(50, 10, false, false);  // the next press ends the drag
  g.MouseDrag(200, 117);
  EXPECT_EQ(g.Value, 0);
}

TEST(VdrGridContModel, TheWheelMovesTheListOneWayAndTheStripTheOther) {
  Grid g(210, 154, 128);
  g.msX = 50;
  EXPECT_TRUE(g.MouseWheel(-1));  // over the list at the top: stays
  EXPECT_EQ(g.TopIndex, 0);
  EXPECT_TRUE(g.MouseWheel(1));
  EXPECT_EQ(g.TopIndex, 1);
  EXPECT_EQ(g.Value, 1);
  g.msX = 200;
  g.MouseWheel(1);  // over the strip: toward 0
  EXPECT_EQ(g.Value, 0);
  g.MouseWheel(-1);
  g.MouseWheel(-1);
  EXPECT_EQ(g.TopIndex, 2);

  Grid fits(210, 154, 5);  // every row fits: the strip does nothing
  fits.msX = 50;
  EXPECT_FALSE(fits.scrollVisible);
  EXPECT_TRUE(fits.MouseWheel(1));
  EXPECT_EQ(fits.TopIndex, 0);
  EXPECT_FALSE(fits.MouseDown(200, 100, false, false));
  EXPECT_EQ(fits.Row, -1);
  EXPECT_EQ(fits.Value, 0);
}

TEST(VdrGridContModel, ArrowKeysMoveTheSelectionAndScrollToFollowIt) {
  for (int key : {29, 31, 28, 30}) {  // with no selection every arrow selects row 0
    Grid g(210, 154, 128);
    EXPECT_TRUE(g.KeyDown(key));
    EXPECT_EQ(g.Row, 0);
    EXPECT_EQ(g.events, std::vector<std::string>{"changed 0"});
  }
  Grid g(210, 154, 128);
  g.Row = 0;
  g.KeyDown(30);  // up on row 0: nothing
  EXPECT_TRUE(g.events.empty());
  EXPECT_FALSE(g.KeyDown('a'));
  for (int i = 0; i < 6; ++i) g.KeyDown(31);
  EXPECT_EQ(g.Row, 6);
  EXPECT_EQ(g.TopIndex, 0);  // still the last whole visible row
  g.KeyDown(31);
  EXPECT_EQ(g.Row, 7);
  EXPECT_EQ(g.TopIndex, 1);
  g.Row = 1;
  g.KeyDown(28);
  g.KeyDown(28);
  EXPECT_EQ(g.Row, 0);
  EXPECT_EQ(g.TopIndex, 0);
  g.ListIndex(127);
  g.SetPosition(g.Max);
  g.events.clear();
  g.KeyDown(31);  // down on the last row: nothing
  EXPECT_TRUE(g.events.empty());
  EXPECT_EQ(g.Row, 127);
}

TEST(VdrGridContModel, ListIndexAndResetSelectWithoutEvents) {
  Grid g(210, 154, 128);
  g.ListIndex(500);
  EXPECT_EQ(g.Row, 127);
  g.ListIndex(-3);
  EXPECT_EQ(g.Row, -1);
  EXPECT_TRUE(g.events.empty());
  g.Row = 4;
  g.repaints = 0;
  g.ResetTopIndex();  // already at the top: repaints all the same
  EXPECT_EQ(g.repaints, 1);
  EXPECT_EQ(g.Row, -1);
  EXPECT_EQ(g.Value, 0);
}

TEST(VdrGridContModel, PressesSelectRowsAndStyleZeroRaisesItsMenus) {
  Grid g(210, 154, 128);
  EXPECT_TRUE(g.MouseDown(50, 30, true, true));  // style 1: a right click selects
  EXPECT_EQ(g.Row, 1);
  EXPECT_TRUE(g.drag_OBJ);
  EXPECT_EQ(g.events, (std::vector<std::string>{"focus", "changed 1"}));
  g.MouseDown(50, 30, false, false);  // the selected row again: raised again
  EXPECT_EQ(g.events.back(), "changed 1");
  EXPECT_FALSE(g.drag_OBJ);

  Grid s(540, 300, 128, 0);
  s.events.clear();
  EXPECT_FALSE(s.MouseDown(100, 46 + 35, false, false));
  EXPECT_EQ(s.events.back(), "pop 1 2");
  EXPECT_EQ(s.Row, -1);
  s.MouseDown(100, 46 + 30, false, false);  // not more than 30 down its row: selects
  EXPECT_EQ(s.Row, 1);
  for (const auto& [x, col] : std::vector<std::pair<int, int>>{
           {39, 0}, {40, 1}, {179, 1}, {180, 2}, {319, 2}, {320, 3}, {340, 4}, {360, 5}, {500, 5}}) {
    s.MouseDown(x, 10, true, false);
    EXPECT_EQ(s.events.back(), "menu 0 " + std::to_string(col)) << x;
  }
  EXPECT_EQ(s.Row, 1);
}

TEST(VdrGridContModel, ADoubleClickComesBeforeEveryOtherTest) {
  Grid g(210, 154, 128);
  g.nextIsDouble = true;
  EXPECT_FALSE(g.MouseDown(200, 100, false, false));
  EXPECT_EQ(g.events, std::vector<std::string>{"double"});
  EXPECT_EQ(g.Value, 0);
}

TEST(VdrGridContModel, AnEmptyGridStaysAtTheTopAndSelectsNothing) {
  Grid g(210, 154, 0);
  EXPECT_EQ(g.TopIndex, 0);
  EXPECT_EQ(g.Value, 0);
  EXPECT_LT(g.LastDrawnRow(), g.FirstDrawnRow());
  EXPECT_FALSE(g.MouseDown(50, 30, false, false));
  EXPECT_EQ(g.events, std::vector<std::string>{"focus"});
  EXPECT_TRUE(g.KeyDown(31));  // handled, but there is nothing to select
  EXPECT_EQ(g.Row, -1);
  g.Max = 0;  // a host-written range never divides by zero
  EXPECT_EQ(g.CalculateTop(), 0);
  g.drag_On = true;
  g.MouseDrag(200, 100);
  EXPECT_GE(g.TopIndex, 0);

  VdrGridModel bare;  // before any style: no row height
  bare.Height = 100;
  bare.Rows = 3;
  bare.SetMax();
  EXPECT_EQ(bare.get_Row(0, 50), 2);
}

TEST(VdrGridContModel, OtherStylesOnlyStoreTheStyle) {
  Grid g(210, 154, 10, 2);
  EXPECT_EQ(g.Style, 2);
  EXPECT_EQ(g.Cols, 0);
  EXPECT_EQ(g.RowHeight, 0);
}

}  // namespace
