// The painted status label and the strip that is dragged by its top or left band.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "FrontPanelSupport.h"
#include "ui/views/classic/LabelClass.h"
#include "ui/views/classic/Movable.h"

namespace {

// Paints the widget straight into an ARGB32 image of its own size, so pixels can be compared
// without the widget being shown on screen.
QImage render(QWidget& w) {
  QImage img(w.size(), QImage::Format_ARGB32);
  w.render(&img);
  return img;
}

// With an empty caption, every one of the 60×16 pixels must be the back colour. A long caption
// must change the picture and still leave column 1 at the back colour.
TEST(LabelClassTest, PaintsItsBackgroundAndOneClippedLine) {
  LabelClass l;
  l.resize(60, 16);
  l.FontSize = 11;
  l.ForeColor = QColor(0xff, 0xff, 0xff);
  l.BackColor = QColor(0x20, 0x40, 0x60);
  l.setCaption("");
  const QImage empty = render(l);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(empty.pixel(x, y), QColor(0x20, 0x40, 0x60).rgb());
  l.setCaption("Loaded: a rather long status text that does not fit");
  EXPECT_EQ(l.Caption(), "Loaded: a rather long status text that does not fit");
  const QImage text = render(l);
  EXPECT_NE(text, empty);
  // The text starts at x 3 and sits on the baseline at 12: nothing left of it, nothing below 15.
  for (int y = 0; y < 16; ++y) EXPECT_EQ(text.pixel(1, y), QColor(0x20, 0x40, 0x60).rgb());
  l.show();
  QApplication::processEvents();
  l.setCaption(l.Caption());  // the same text repaints again
  QApplication::processEvents();
  l.window()->grab().save(frontpaneltest::screensDir() + "/labelclass.png");
}

// A 400×300 host with a 120×80 strip at (100,100). Events are sent straight to the strip, in the
// strip's own coordinates.
class MovableTest : public ::testing::Test {
 protected:
  QWidget host;
  Movable* strip = nullptr;
  void SetUp() override {
    host.resize(400, 300);
    strip = new Movable(&host);
    strip->setGeometry(100, 100, 120, 80);
    host.show();
  }
  // drag marks the left button as held during the move. hover marks no button, so it only changes
  // the cursor.
  void drag(QPoint to) {
    QMouseEvent e(QEvent::MouseMove, QPointF(to), strip->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(strip, &e);
  }
  void hover(QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), strip->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(strip, &e);
  }
};

TEST_F(MovableTest, TheTopOrLeftBandPicksItUpAndItFollowsTheMouse) {
  QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
  EXPECT_TRUE(strip->CDrag);
  // The strip moves by the distance from the press point. Pressing at (50,5) and moving to (70,25)
  // gives (20,20), so (100,100) becomes (120,120).
  drag(QPoint(70, 25));
  EXPECT_EQ(strip->pos(), QPoint(120, 120));
  drag(QPoint(-500, 5));  // no limit: out of sight is allowed
  // The reference is still the press point (50,5). Moving to (-500,5) gives (-550,0), so (120,120)
  // becomes (-430,120).
  EXPECT_EQ(strip->pos(), QPoint(-430, 120));
  QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(-500, 5));
  // A corner shared by the left and bottom bands picks it up too.
  strip->move(100, 100);
  // (5,75) lies in both the left band (x 5) and the bottom band (y 75 of 80).
  EXPECT_TRUE(strip->Event_MouseDown(5, 75));
}

TEST_F(MovableTest, TheBottomAndRightBandsOnlyShowTheMoveCursor) {
  hover(QPoint(60, 75));
  EXPECT_EQ(strip->cursor().shape(), Qt::SizeAllCursor);
  hover(QPoint(60, 40));
  EXPECT_EQ(strip->cursor().shape(), Qt::ArrowCursor);
  QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(60, 75));
  drag(QPoint(90, 95));
  // A press in the bottom band leaves the strip where it was, whatever the drag.
  EXPECT_EQ(strip->pos(), QPoint(100, 100));
  QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(90, 95));
  // (115,40) lies in the right band, which does not pick the strip up.
  EXPECT_FALSE(strip->Event_MouseDown(115, 40));
}

TEST_F(MovableTest, ALockedStripIgnoresPressesAndTheCursor) {
  // A locked strip shows no move cursor, does not move and never sets CDrag.
  strip->Locked = true;
  hover(QPoint(5, 5));
  EXPECT_EQ(strip->cursor().shape(), Qt::ArrowCursor);
  QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  drag(QPoint(50, 50));
  EXPECT_EQ(strip->pos(), QPoint(100, 100));
  QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_FALSE(strip->CDrag);
}

}  // namespace
