// The LED check box: every press toggles once and raises Clicked; the host
// may turn it back; the LED and caption sit where the box's height says.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>

#include "ControlsTestSupport.h"
#include "ui/controls/GF_CheckClass.h"

namespace {

using namespace controlstest;

// The picture files are loaded before each test and forgotten after it, so no test sees another's
// pictures.
class GF_CheckTest : public ::testing::Test {
 protected:
  void SetUp() override { usePictures(); }
  void TearDown() override { forgetPictures(); }
  // The image is cleared to transparent first, so any pixel PaintMe leaves alone reads alpha 0.
  static QImage paint(GF_CheckClass& c) {
    QImage img(c.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    c.PaintMe(g);
    return img;
  }
};

TEST_F(GF_CheckTest, PressesToggleAndTheHostMayTurnItBack) {
  GF_CheckClass c;
  c.resize(60, 12);
  QSignalSpy opened(&c, &GF_CheckClass::OpenMe);
  c.show();
  // OpenMe is raised once, when the box is first shown.
  EXPECT_EQ(opened.count(), 1);
  QSignalSpy clicked(&c, &GF_CheckClass::Clicked);
  click(&c, QPoint(3, 3));
  EXPECT_TRUE(c.Value);
  QTest::mouseDClick(c.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));  // two presses
  EXPECT_TRUE(c.Value);
  // One click plus the two presses of the double click make three toggles, true, false, true, and
  // three Clicked signals.
  EXPECT_EQ(clicked.count(), 3);

  // The handler runs after the press has toggled the value, so its SetValue(false) decides the
  // final state.
  auto veto = QObject::connect(&c, &GF_CheckClass::Clicked, [&] { c.SetValue(false); });
  click(&c, QPoint(3, 3));
  EXPECT_FALSE(c.Value);
  QObject::disconnect(veto);
}

TEST_F(GF_CheckTest, LedAndCaptionPlaces) {
  const QImage* lit = _x_LED_Ch1::LED_Ch1();
  ASSERT_TRUE(lit);
  GF_CheckClass c;
  c.Value = true;
  c.resize(100, 40);
  c.fcolor = 0xFFFFFF;
  const QImage noCaption = paint(c);
  // Without a caption the lit LED sits at the top-left corner, even in a box 40 high.
  EXPECT_EQ(noCaption.pixel(lit->width() / 2, lit->height() / 2), lit->convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(lit->width() / 2, lit->height() / 2));
  // Nothing is drawn to the right of the LED along the middle row.
  for (int x = 24; x < 100; ++x) ASSERT_EQ(qAlpha(noCaption.pixel(x, 20)), 0);

  c.Caption = QStringLiteral("Reset");
  c.resize(100, 20);  // h = 4
  const QImage withCaption = paint(c);
  // With a caption and height 20 the LED moves down 4 pixels.
  EXPECT_EQ(withCaption.pixel(lit->width() / 2, 4 + lit->height() / 2),
            lit->convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(lit->width() / 2, lit->height() / 2));
  bool text = false;
  // The caption must leave some painted pixel right of the LED within rows 4-15.
  for (int x = 24; x < 60; ++x)
    for (int y = 4; y <= 15; ++y) text = text || qAlpha(withCaption.pixel(x, y)) > 0;
  EXPECT_TRUE(text);
}

}  // namespace
