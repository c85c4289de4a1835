// The plain slider: the morph window's horizontal sliders, and the knob kind
// that draws nothing and so raises ValueChanged at every drag step.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ControlsTestSupport.h"
#include "ui/controls/SliderN.h"

namespace {

using namespace controlstest;

class SliderNTest : public ::testing::Test {
 protected:
  void SetUp() override { usePictures(); }
  void TearDown() override { forgetPictures(); }
};

TEST_F(SliderNTest, MorphSliderOpensAtZeroAndRaisesOncePerChange) {
  SliderN s;
  s.CntType = 13;
  s.Min = 0;
  s.Max = 20;
  s.show();
  EXPECT_EQ(s.size(), QSize(_x_SliderH160::SliderH160()->width(), 18));
  EXPECT_EQ(s.Value, 0);
  QSignalSpy changed(&s, &SliderN::ValueChanged);
  key(&s, Qt::Key_Right);
  wheel(&s, true);
  press(&s, QPoint(20, 5));
  dragTo(&s, QPoint(500, 5));
  dragTo(&s, QPoint(501, 5));
  release(&s, QPoint(501, 5));
  EXPECT_EQ(s.Value, 20);
  EXPECT_EQ(changed.count(), 3);
}

TEST_F(SliderNTest, KnobKindDrawsNothingAndNeverRecordsADrawnValue) {
  SliderN s;
  s.CntType = 3;
  s.Min = 0;
  s.Max = 270;
  s.resize(27, 44);
  s.show();
  QSignalSpy changed(&s, &SliderN::ValueChanged);
  press(&s, QPoint(13, 30));
  dragTo(&s, QPoint(13, 5));
  dragTo(&s, QPoint(13, 4));  // the same value again
  EXPECT_EQ(s.Value, 135);
  EXPECT_EQ(s.mValue, -99);
  EXPECT_EQ(changed.count(), 2);
  const QImage img = s.render();
  EXPECT_EQ(qAlpha(img.pixel(13, 30)), 0);
}

}  // namespace
