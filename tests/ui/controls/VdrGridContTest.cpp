// The program grid as a widget: captions asked only for drawn rows, selection
// by mouse and keys, the double click, the wheel and the scroll strip.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <set>

#include "IndicatorWidgetsSupport.h"
#include "ui/app/App.h"
#include "ui/controls/ControlFonts.h"
#include "ui/controls/VdrGridCont.h"

namespace {

// All tests share one App, created only when none exists. The clock is read from ticks, so each
// test sets how far apart two clicks are: 10 or 5 ticks count as a double click, 100 do not.
class VdrGridContWidget : public ::testing::Test {
 protected:
  std::unique_ptr<App> app;
  int64_t ticks = 1000;
  VdrGridCont grid;
  std::set<int> asked;

  void SetUp() override {
    if (App::instance() == nullptr) app = std::make_unique<App>();
    App::tickSource = [this] { return ticks; };
    grid.Style = 1;
    grid.resize(210, 154);
    // Records every row whose caption is asked for. That lets a test see which rows a paint
    // touched.
    grid.GetCaption = [this](int row, int col) {
      asked.insert(row);
      return col == 0 ? QStringLiteral("A:%1").arg(row + 1, 3, 10, QLatin1Char('0')) : QStringLiteral("Program");
    };
    grid.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    fill(128);
  }
  // The clock lambda captures this fixture, so it is removed before the fixture goes away.
  void TearDown() override { App::tickSource = nullptr; }
  // Makes an identity program list of the given length and recomputes the top row from it. It is
  // called after the grid is shown, so each test starts with 128 rows at the top.
  void fill(int rows) {
    grid.BN.assign(static_cast<size_t>(rows), 0);
    grid.PR.clear();
    for (int i = 0; i < rows; ++i) grid.PR.push_back(i);
    grid.Rows = rows;
    grid.ResetTopIndex();
  }
};

TEST_F(VdrGridContWidget, APaintAsksCaptionsOnlyForTheRowsItDraws) {
  asked.clear();
  indicatortest::render(grid);
  // At 154 pixels high the grid asks for rows 0 to 7. At position 122 only the six rows 122 to 127
  // remain.
  EXPECT_EQ(asked, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  grid.SetPosition(122);
  asked.clear();
  indicatortest::render(grid);
  EXPECT_EQ(asked, (std::set<int>{122, 123, 124, 125, 126, 127}));
  fill(0);
  asked.clear();
  const QImage img = indicatortest::render(grid);
  EXPECT_TRUE(asked.empty());
  // With no rows no caption is asked for and only the black background is painted.
  EXPECT_EQ(indicatortest::rgbAt(img, 50, 50), 0x000000u);  // only the background fill
}

// Each cell text is measured once and drawn from what was kept; a paint after
// the texts, the sizes, the width, the owner of a column or the selection
// changed draws what a new grid whose texts are measured afresh draws.
TEST_F(VdrGridContWidget, ARepaintAfterAChangeDrawsWhatAFreshGridDraws) {
  QString name = QStringLiteral("Program");
  int size = 12;
  int width = 210;
  bool users = false;
  int row = 2;
  // Applies every input the test varies (texts, width, text size, user-owned names and the
  // selected row) to the given grid, so both grids get the same settings.
  auto setUp = [&](VdrGridCont& g) {
    g.GetCaption = [&name](int r, int col) {
      return col == 0 ? QStringLiteral("A:%1").arg(r + 1, 3, 10, QLatin1Char('0')) : name;
    };
    g.resize(width, 154);
    g.TextSizes[1] = size;
    g.UserColumns[1] = users;
    g.Row = row;
  };
  auto expectLikeAFreshGrid = [&](const char* what) {
    SCOPED_TRACE(what);
    setUp(grid);
    const QImage kept = indicatortest::render(grid);
    // Clears the kept text measures, so the fresh grid measures everything again and acts as the
    // reference.
    ControlFonts::ForgetMeasures();
    VdrGridCont fresh;
    fresh.Style = 1;
    fresh.Open();
    fresh.BN = grid.BN;
    fresh.PR = grid.PR;
    fresh.Rows = grid.Rows;
    fresh.ResetTopIndex();
    setUp(fresh);
    EXPECT_EQ(kept, indicatortest::render(fresh));
  };
  expectLikeAFreshGrid("as it opened");
  indicatortest::render(grid);
  expectLikeAFreshGrid("painted again");
  name = QStringLiteral("A program name far too wide for its column");
  expectLikeAFreshGrid("longer texts");
  users = true;
  expectLikeAFreshGrid("the names are the user's: shortened");
  size = 15;
  expectLikeAFreshGrid("larger texts");
  width = 170;
  expectLikeAFreshGrid("a narrower grid");
  row = 4;
  expectLikeAFreshGrid("another row selected (bold)");
  name = QStringLiteral("Program");
  size = 12;
  width = 210;
  users = false;
  expectLikeAFreshGrid("back as it was");
}

TEST_F(VdrGridContWidget, ClicksAndArrowsSelectRowsAndADoubleClickRaisesOnlyItsEvent) {
  QSignalSpy changed(&grid, &VdrGridCont::ValueChanged);
  QSignalSpy dbl(&grid, &VdrGridCont::mouse_DoubleClick);
  QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(60, 50));
  // A click at y 50 selects row 2.
  EXPECT_EQ(grid.Row, 2);
  ticks += 10;
  // Only 10 ticks later the second click is a double click. It raises mouse_DoubleClick but no
  // second ValueChanged.
  QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(61, 50));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(dbl.count(), 1);
  EXPECT_TRUE(grid.hasFocus() || !grid.isActiveWindow());
  // 100 ticks later the keys are not part of the double click. Down and Right each move one row
  // down, from 2 to 4, and Up goes back to 3, four changes in all.
  ticks += 100;
  QTest::keyClick(&grid, Qt::Key_Down);
  QTest::keyClick(&grid, Qt::Key_Right);
  EXPECT_EQ(grid.Row, 4);
  QTest::keyClick(&grid, Qt::Key_Up);
  EXPECT_EQ(grid.Row, 3);
  ASSERT_EQ(changed.count(), 4);
  EXPECT_EQ(changed.last().at(0).toInt(), 3);
  // In style 1 a right click also selects, here row 0.
  QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(60, 10));  // style 1: selects too
  EXPECT_EQ(grid.Row, 0);
}

TEST_F(VdrGridContWidget, TheStripScrollsByPressDragAndWheel) {
  QSignalSpy dbl(&grid, &VdrGridCont::mouse_DoubleClick);
  QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(200, 100));  // below the thumb
  // A press on the strip below the thumb pages by 10, moving both Value and TopIndex.
  EXPECT_EQ(grid.Value, 10);
  EXPECT_EQ(grid.TopIndex, 10);
  ticks += 5;
  QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(200, 100));  // a double click, not a second step
  EXPECT_EQ(grid.Value, 10);
  EXPECT_EQ(dbl.count(), 1);
  ticks += 100;
  // The press lands inside the thumb: its top is 16 plus CalculateTop(). Dragging it to y 117 sets
  // Value to 122.
  const int thumb = 16 + grid.CalculateTop() + 20;
  QTest::mousePress(&grid, Qt::LeftButton, {}, QPoint(200, thumb));
  QTest::mouseMove(&grid, QPoint(200, 117));
  QTest::mouseRelease(&grid, Qt::LeftButton, {}, QPoint(200, 117));
  EXPECT_EQ(grid.Value, 122);
  ticks += 100;

  auto wheel = [this](QPoint at, int dy) {
    QWheelEvent e(at, grid.mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QCoreApplication::sendEvent(&grid, &e);
  };
  // On the strip a positive wheel step lowers Value by one, to 121. Over the rows the same step
  // raises TopIndex to 122. Two negative steps there bring it to 120, and Value follows to 120.
  wheel(QPoint(200, 80), 120);  // away from the user over the strip: toward 0
  EXPECT_EQ(grid.Value, 121);
  wheel(QPoint(60, 80), 120);  // over the rows: the other way
  EXPECT_EQ(grid.TopIndex, 122);
  wheel(QPoint(60, 80), -120);
  wheel(QPoint(60, 80), -120);
  EXPECT_EQ(grid.TopIndex, 120);
  EXPECT_EQ(grid.Value, 120);
}

TEST_F(VdrGridContWidget, AnOpenMeAnswerOfTrueKeepsTheLayoutUnstyled) {
  VdrGridCont plain;
  plain.Style = 1;
  plain.OpenMe = [] { return true; };
  plain.resize(210, 154);
  plain.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
  // When OpenMe answers true, the grid skips its styled layout and RowHeight stays 0. The
  // fixture's styled grid has 22.
  EXPECT_EQ(plain.RowHeight, 0);
  EXPECT_EQ(grid.RowHeight, 22);
  indicatortest::render(plain);  // no style, no rows: still paints
}

}  // namespace
