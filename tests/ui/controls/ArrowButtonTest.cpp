// The arrow button: its face while held and after, and Action only for a
// release strictly inside.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>

#include "ControlsTestSupport.h"
#include "ui/controls/ArrowButton.h"

namespace {

using namespace controlstest;

// Paints the button through paintOn onto a transparent image of the widget's size, so its pixels
// can be read without grabbing the window.
QImage face(ArrowButton& b) {
  QImage img(b.size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter g(&img);
  b.paintOn(g);
  return img;
}

class ArrowButtonTest : public ::testing::Test {
 protected:
  void SetUp() override { usePictures(); }
  void TearDown() override { forgetPictures(); }
};

TEST_F(ArrowButtonTest, LightensWhileHeldAndActsOnAReleaseInside) {
  ArrowButton b;
  b.Facing = 1;
  b.resize(34, 140);
  b.show();
  QSignalSpy action(&b, &ArrowButton::Action);
  // At rest the inside, at (1,1), is the dark 0x383838 and the corner pixel (0,0) is the lighter
  // 0x6A6A6A.
  EXPECT_EQ(rgbAt(face(b), 1, 1), 0x383838u);
  EXPECT_EQ(rgbAt(face(b), 0, 0), 0x6A6A6Au);
  press(&b, QPoint(10, 10));
  EXPECT_TRUE(b.Arbdowm);
  // While held the inside lightens to 0x494949 and the far corner (33,139) reads 0x888888.
  EXPECT_EQ(rgbAt(face(b), 1, 1), 0x494949u);
  EXPECT_EQ(rgbAt(face(b), 33, 139), 0x888888u);
  release(&b, QPoint(10, 10));
  EXPECT_FALSE(b.Arbdowm);
  EXPECT_EQ(action.count(), 1);

  // Each release lands on an edge (x 0 or 34, y 0 or 140) or well outside, so none is strictly
  // inside and the count stays at one.
  for (QPoint p : {QPoint(0, 10), QPoint(10, 0), QPoint(34, 10), QPoint(10, 140), QPoint(60, 60)}) {
    press(&b, QPoint(10, 10));
    release(&b, p);
  }
  EXPECT_EQ(action.count(), 1);
}

TEST_F(ArrowButtonTest, FacingTwoShowsThePlainFace) {
  ArrowButton b;
  b.Facing = 2;
  b.resize(28, 84);
  const QImage img = face(b);
  // Everything inside the one-pixel border is the plain 0x383838, and Facing 0 must then draw some
  // pixel differently.
  for (int y = 1; y < 83; ++y)
    for (int x = 1; x < 27; ++x) ASSERT_EQ(rgbAt(img, x, y), 0x383838u) << x << "," << y;
  b.Facing = 0;
  EXPECT_NE(firstDifference(face(b), img), "");
}

}  // namespace
