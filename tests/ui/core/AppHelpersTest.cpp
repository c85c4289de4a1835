/*
 * Tests the application's double-click detector, its window-placement helpers and the list-cell
 * colours. The double-click cases drive App::is_DoubleClick with a fake clock installed through
 * App::tickSource. Each test clears that hook afterwards, so no later call reads a local that has
 * gone out of scope. The colour cases swap the application palette between light and dark, read
 * back what the cell helpers leave on a painter, and put the saved palette back at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "ui/core/Additions_Module.h"
#include "ui/app/App.h"
#include "ui/core/Module_New_Module.h"

namespace {

// One scripted press: the fake-clock tick at which it happens, its position, and whether
// is_DoubleClick should report it as the second click of a pair.
struct Click {
  int64_t tick, x, y;
  bool expected;
};

// A fresh App per sequence keeps sequences from sharing last-click state; the clock lambda
// captures now by reference, so setting now before each call moves the time the detector reads.
void runClicks(const std::vector<Click>& clicks) {
  App app;
  int64_t now = 0;
  App::tickSource = [&now] { return now; };
  for (size_t i = 0; i < clicks.size(); ++i) {
    now = clicks[i].tick;
    EXPECT_EQ(app.is_DoubleClick(clicks[i].x, clicks[i].y), clicks[i].expected) << "click " << i;
  }
  App::tickSource = nullptr;
}

TEST(AppDoubleClick, PairsWithinThirtyTicksAndOnePixel) {
  // Traced: 1000 then 1010 at (11,9) is 10 ticks apart and one pixel off on each axis, so it
  // pairs; the pair resets the stored state, so the press at 1011 counts as a first click again.
  runClicks({{1000, 10, 10, false}, {1010, 11, 9, true}, {1011, 11, 9, false}});  // a third click starts anew
  runClicks({{1000, 10, 10, false}, {1005, 12, 10, false}});                      // two pixels is too far
  runClicks({{1000, 10, 10, false}, {1030, 10, 10, false}});                      // exactly 30 ticks apart
  // 29 ticks pairs while 30 does not, so the window is strictly under 30 ticks.
  runClicks({{1000, 10, 10, false}, {1029, 10, 10, true}});
}

TEST(AppDoubleClick, StateStartsAtZeroAndIsReset) {
  App app;
  EXPECT_EQ(app.DB_X, 0);
  EXPECT_EQ(app.DB_Y, 0);
  EXPECT_EQ(app.m_Ticks, 0);
  int64_t now = 500;
  App::tickSource = [&now] { return now; };
  app.is_DoubleClick(3, 4);
  app.is_DoubleClick(3, 4);
  // After a pair the stored position becomes -100,-100 and the stored tick 0, a spot no on-screen
  // click lies within one pixel of.
  EXPECT_EQ(app.DB_X, -100);
  EXPECT_EQ(app.DB_Y, -100);
  EXPECT_EQ(app.m_Ticks, 0);
  App::tickSource = nullptr;
}

TEST(WindowHelpers, CenteringAndEmptyMenu) {
  EXPECT_EQ(Module_New_Module::CenteredOffset(1440, 400), 520);
  // (1441 - 400) / 2 = 520.5, truncated to 520.
  EXPECT_EQ(Module_New_Module::CenteredOffset(1441, 400), 520);  // truncated
  EXPECT_LT(Module_New_Module::CenteredOffset(400, 1440), 0);    // clamped to 0 when placed
  EXPECT_EQ(Module_New_Module::PopClickMenu({}, 0, 0), -1);

  QWidget big;
  big.resize(5000, 4000);
  // A window far larger than the screen must still be shown and must still get a non-negative
  // top-left corner.
  Module_New_Module::CenterWithSize(&big);
  EXPECT_TRUE(big.isVisible());
  EXPECT_GE(big.x(), 0);
  EXPECT_GE(big.y(), 0);
}

// Paints nothing: it sets a known pen (0x123456), lets fn choose a colour for the row, selection
// and column, and returns that pen colour without alpha, so getting 0x123456 back means fn left
// the pen alone.
QRgb penAfter(void (*fn)(QPainter&, int64_t, int64_t, int64_t), int64_t row, int64_t sel, int64_t col) {
  QImage img(4, 4, QImage::Format_RGB32);
  QPainter g(&img);
  g.setPen(QColor(0x12, 0x34, 0x56));
  fn(g, row, sel, col);
  return g.pen().color().rgb() & 0xFFFFFF;
}

// The bottom-right pixel of a small white cell after the library cell background.
QRgb cellBackCorner() {
  // Format_RGB32 carries no alpha, so the masked pixel can be compared with plain RGB values.
  QImage img(3, 2, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter g(&img);
  Additions_Module::Lib_CellBack(g, img.rect());
  g.end();
  return img.pixel(2, 1) & 0xFFFFFF;
}

TEST(ListColours, LightAndDarkAppearance) {
  const QPalette saved = QApplication::palette();
  QPalette light = saved;
  light.setColor(QPalette::Window, Qt::white);
  light.setColor(QPalette::WindowText, Qt::black);
  QApplication::setPalette(light);
  ASSERT_FALSE(Additions_Module::isDarkAppearance());
  // In the light appearance the selected row, where row equals sel, gets black text.
  EXPECT_EQ(penAfter(Additions_Module::Kid_CellText, 2, 2, 1), 0x000000u);  // selected row: black
  EXPECT_EQ(penAfter(Additions_Module::Kid_CellText, 1, 2, 0), 0x8BBEF1u);
  EXPECT_EQ(penAfter(Additions_Module::Kid_CellText, 1, 2, 1), 0x5BD3F7u);
  EXPECT_EQ(penAfter(Additions_Module::Top_CellText, 1, 2, 0), 0xFCD381u);
  EXPECT_EQ(penAfter(Additions_Module::Top_CellText, 1, -1, 1), 0xFFFFFFu);
  EXPECT_EQ(penAfter(Additions_Module::Top_CellText, 1, -1, 2), 0x6098D7u);
  EXPECT_EQ(penAfter(Additions_Module::Top_CellText, 1, -1, 3), 0x123456u);  // kept
  // The background helper marks the cell corner black in the light appearance and white in the
  // dark one.
  EXPECT_EQ(cellBackCorner(), 0x000000u);

  QPalette dark = saved;
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, Qt::white);
  QApplication::setPalette(dark);
  ASSERT_TRUE(Additions_Module::isDarkAppearance());
  EXPECT_EQ(penAfter(Additions_Module::Kid_CellText, 2, 2, 0), 0xB58B0Fu);  // selection not treated apart
  // In the dark appearance column 3 of a top-level cell gets a colour, whereas in light it kept
  // the pen.
  EXPECT_EQ(penAfter(Additions_Module::Top_CellText, 1, 2, 3), 0x6098D7u);
  EXPECT_EQ(penAfter(Additions_Module::Kid_CellText, 1, 2, 1), 0x123456u);
  EXPECT_EQ(penAfter(Additions_Module::Kid_CellText, 1, 2, 2), 0x123456u);
  EXPECT_EQ(cellBackCorner(), 0xFFFFFFu);
  QApplication::setPalette(saved);
}

}  // namespace
