/*
 * Exercises the generator filter panel through its grid, group boxes, reset button and scroll bar.
 * Each test starts from a reset A_____A and GenConstModule, builds a fresh shown panel and counts
 * its OpenMe and Changed signals. Helpers click grid cells in viewport coordinates and reach the
 * panel's GEN_OBJ model directly, so a test can compare what the grid shows with the filter bytes
 * underneath.
 */
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include "GeneratorUiSupport.h"
#include "model/core/GonotGuard.h"
#include "ui/generator/GenControls.h"
#include "ui/generator/GenFilters_cont.h"

namespace {

class FilterPanel : public ::testing::Test {
 protected:
  // The resets come before construction so the panel reads a known model. The connections are made
  // before show(); since opened is 1 once SetUp returns, the single OpenMe comes from showing the
  // panel, not from building it.
  void SetUp() override {
    A_____A.reset();
    GenConstModule::reset();
    panel = std::make_unique<GenFilters_cont>();
    QObject::connect(panel.get(), &GenFilters_cont::OpenMe, [this] { ++opened; });
    QObject::connect(panel.get(), &GenFilters_cont::Changed, [this] { ++changed; });
    panel->show();
  }
  // visualRect reflects the current scroll, so the point only lands on the row when that row is
  // scrolled into view.
  QPoint cell(int row, int column) { return grid()->visualRect(grid()->model()->index(row, column)).center(); }
  QTableWidget* grid() { return panel->PPGrid(); }
  // Press and release go to the viewport because the table's items take their mouse events there.
  void clickCell(int row, int column) {
    QWidget* vp = grid()->viewport();
    gentest::press(vp, cell(row, column));
    gentest::release(vp, cell(row, column));
  }
  // A reference to the panel's own object, so writes such as those in LoadPref's test change what
  // the panel later reads.
  GeneratParClass& model() { return *panel->GEN_OBJ; }

  std::unique_ptr<GenFilters_cont> panel;
  int opened = 0, changed = 0;
};

TEST_F(FilterPanel, OpensWithEveryRowUnmarkedAndTheBarSizedToTheList) {
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(grid()->rowCount(), 130);
  EXPECT_EQ(grid()->item(0, 0)->text(), "000");
  EXPECT_EQ(grid()->item(7, 0)->text(), "007");
  EXPECT_EQ(grid()->item(129, 0)->text(), "129");
  EXPECT_EQ(grid()->item(106, 2)->text(), "Name Char 1");
  for (int r = 0; r < 130; ++r) EXPECT_FALSE(panel->Mark(r));
  int boxes = 0;
  // Every id from -1 to 120 is probed, and the count of non-null boxes must be 22.
  for (int i = -1; i <= 120; ++i) boxes += panel->EXCLF(i) != nullptr;
  EXPECT_EQ(boxes, 22);
  EXPECT_EQ(panel->EXCLF(6)->GroupType, 6);
  EXPECT_EQ(panel->EXCLF(100)->GroupType, 100);
  EXPECT_EQ(panel->EXCLF(100)->y(), 418);
  // The bar's maximum of 115 is checked against 130 rows at the panel's opening height.
  EXPECT_EQ(panel->LS()->Max, 115);
  EXPECT_TRUE(model().LAY_F[0] && model().LAY_F[1]);
  EXPECT_EQ(panel->ResetBut()->Caption, "Reset All");
  panel->Event_Open();  // only once
  EXPECT_EQ(opened, 1);
  gentest::renderOnBack(panel.get(), "genfilter-new.png");
}

TEST_F(FilterPanel, MarksAndNamesToggleARowAndTellTheHostOnce) {
  clickCell(7, 1);
  EXPECT_TRUE(panel->Mark(7));
  EXPECT_EQ(model().GF_FILTER[7], 1);
  EXPECT_EQ(changed, 1);
  clickCell(7, 2);
  EXPECT_FALSE(panel->Mark(7));
  EXPECT_EQ(model().GF_FILTER[7], 0);
  EXPECT_EQ(changed, 2);
  clickCell(9, 0);
  EXPECT_TRUE(panel->Mark(9));
  EXPECT_EQ(model().GF_FILTER[9], 1);
  EXPECT_EQ(changed, 3);

  // While another writer holds GONOT a check moves only the mark.
  {
    GonotGuard other;
    clickCell(3, 1);
  }
  EXPECT_TRUE(panel->Mark(3));
  EXPECT_EQ(model().GF_FILTER[3], 0);
  EXPECT_EQ(changed, 3);

  // The selected row's byte toggles without its mark.
  grid()->selectRow(9);
  // Called directly, the handler acts on the selected row 9. It flips that row's byte from 1 to 0,
  // leaves the mark set and emits no Changed.
  panel->PPGrid_Click();
  EXPECT_EQ(model().GF_FILTER[9], 0);
  EXPECT_TRUE(panel->Mark(9));
  EXPECT_EQ(changed, 3);
}

TEST_F(FilterPanel, GroupBoxesExcludeTheirGroupAndResetClearsAll) {
  clickCell(27, 2);  // excluded by hand, cleared by the box going off
  // A press at (5,5) hits the box itself. Group 6 covers rows 26 to 32. The count of 2 is one
  // Changed for the hand click on row 27 and one for the box.
  gentest::click(panel->EXCLF(6), {5, 5});
  EXPECT_TRUE(panel->EXCLF(6)->Value);
  EXPECT_EQ(model().GF_BUTSET[6], 1);
  for (int r = 26; r <= 32; ++r) EXPECT_TRUE(panel->Mark(r) && model().Excluded(r)) << r;
  EXPECT_FALSE(panel->Mark(25));
  EXPECT_FALSE(panel->Mark(33));
  EXPECT_EQ(changed, 2);
  gentest::click(panel->EXCLF(6), {80, 6});  // a press on the painted name
  EXPECT_FALSE(panel->EXCLF(6)->Value);
  // Turning the box off also clears row 27's hand mark, so every member ends unmarked and not
  // excluded.
  for (int r = 26; r <= 32; ++r) EXPECT_FALSE(panel->Mark(r) || model().Excluded(r)) << r;

  // Group 100 covers rows 106 to 129, the name-character rows that start with "Name Char 1" at row
  // 106.
  gentest::click(panel->EXCLF(100), {5, 5});
  EXPECT_EQ(model().GF_BUTSET[100], 1);
  for (int r = 106; r <= 129; ++r) EXPECT_TRUE(model().Excluded(r)) << r;
  EXPECT_FALSE(model().Excluded(105));
  // A hand mark, so the reset has a row mark to clear besides the boxes.
  clickCell(2, 1);

  // The counter is zeroed so the check below shows that the whole reset emits exactly one Changed.
  changed = 0;
  gentest::click(panel->ResetBut(), {10, 5});
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(A_____A.GONOT);
  EXPECT_EQ(model().GF_FILTER, std::string(1000, '\0'));
  EXPECT_EQ(model().GF_BUTSET, std::string(1000, '\0'));
  EXPECT_FALSE(panel->EXCLF(100)->Value);
  for (int r = 0; r < 130; ++r) EXPECT_FALSE(panel->Mark(r));
  // LAY_F[0] stays set through the reset.
  EXPECT_TRUE(model().LAY_F[0]);
}

TEST_F(FilterPanel, LoadPrefShowsTheBlocksAndResizeStretchesTheList) {
  // Any nonzero filter byte counts as marked; 5 works as well as 1.
  model().GF_FILTER[40] = 5;
  model().GF_BUTSET[3] = 1;
  panel->LoadPref();
  EXPECT_TRUE(panel->Mark(40));
  EXPECT_FALSE(panel->Mark(41));
  EXPECT_TRUE(panel->EXCLF(3)->Value);
  EXPECT_FALSE(panel->EXCLF(4)->Value);
  // LoadPref mirrors the model into marks and boxes without emitting Changed.
  EXPECT_EQ(changed, 0);

  // A request of 9 leaves the panel at 555 pixels.
  panel->ResizeMe(9);
  EXPECT_EQ(panel->height(), 555);
  panel->ResizeMe(572);
  EXPECT_EQ(panel->height(), 572);
  // At 572 the list gets 572 − 65 = 507 pixels. Since more rows fit, the bar's maximum drops from
  // 115 to 103.
  EXPECT_EQ(grid()->height(), 507);
  EXPECT_EQ(panel->LS()->Max, 103);
  EXPECT_EQ(panel->LS()->height(), 507);
  panel->ResizeMe(60);  // leaves the list under 10 pixels: only the panel changes
  EXPECT_EQ(panel->height(), 60);
  EXPECT_EQ(grid()->height(), 507);
}

TEST_F(FilterPanel, TheBarScrollsTheListAndFollowsTheWheel) {
  panel->LS()->SetPosition(20);
  // Setting the bar scrolls the table's own scroll bar to the same value.
  EXPECT_EQ(grid()->verticalScrollBar()->value(), 20);
  // A downward wheel step on the viewport scrolls the table, and the bar must follow it past 20.
  gentest::wheel(grid()->viewport(), 0, -120);
  EXPECT_EQ(panel->LS()->Value, grid()->verticalScrollBar()->value());
  EXPECT_GT(panel->LS()->Value, 20);
  // A position past the end is clamped to the maximum, 115.
  panel->LS()->SetPosition(500);
  EXPECT_EQ(panel->LS()->Value, 115);

  // Sets up a scrolled list with an excluded group, a hand mark and a selection for the
  // screenshot.
  panel->LS()->SetPosition(24);
  gentest::click(panel->EXCLF(6), {5, 5});
  clickCell(40, 2);
  grid()->selectRow(35);
  gentest::renderOnBack(panel.get(), "genfilter-excluded.png");
}

}  // namespace
