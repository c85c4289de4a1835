// The drawn value control: each kind takes the mouse, the keys and the wheel
// as it should, raises ValueChanged once per user change and never for
// SetValue, and draws nothing for a state without a picture.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ControlsTestSupport.h"
#include "ui/controls/Parameter.h"

namespace {

using namespace controlstest;

class ParameterTest : public ::testing::Test {
 protected:
  void SetUp() override { usePictures(); }
  void TearDown() override { forgetPictures(); }

  static std::unique_ptr<Parameter> make(int64_t kind, int64_t min, int64_t max, QSize size = QSize(40, 100)) {
    auto p = std::make_unique<Parameter>();
    p->CntType = kind;
    p->Min = min;
    p->Max = max;
    p->resize(size);
    p->show();
    return p;
  }
};

TEST_F(ParameterTest, SwitchClicksToggleOnceEach) {
  auto p = make(20, 0, 1);
  QSignalSpy changed(p.get(), &Parameter::ValueChanged);
  EXPECT_EQ(p->size(), A_____A_Pic.SwBlue[0]->size());
  click(p.get(), QPoint(3, 3));
  EXPECT_EQ(p->Value, 1);
  EXPECT_EQ(changed.count(), 1);
  click(p.get(), QPoint(3, 3));
  EXPECT_EQ(p->Value, 0);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(ParameterTest, HorizontalSliderDragsKeysAndWheel) {
  auto p = make(13, 0, 20);
  QSignalSpy changed(p.get(), &Parameter::ValueChanged);
  EXPECT_EQ(p->width(), _x_SliderH160::SliderH160()->width());
  EXPECT_EQ(p->height(), 18);
  EXPECT_EQ(p->Value, 0);
  press(p.get(), QPoint(80, 5));
  EXPECT_EQ(changed.count(), 0);  // the press alone changes nothing
  dragTo(p.get(), QPoint(p->width() + 50, 5));
  EXPECT_EQ(p->Value, 20);
  dragTo(p.get(), QPoint(p->width() + 60, 5));  // same value: nothing raised
  EXPECT_EQ(changed.count(), 1);
  dragTo(p.get(), QPoint(3, 5));
  EXPECT_EQ(p->Value, 0);
  release(p.get(), QPoint(3, 5));
  EXPECT_EQ(changed.count(), 2);

  // Ends refuse a step; left and up lower, right and down raise; keys go on to the window.
  EXPECT_FALSE(key(p.get(), Qt::Key_Left));
  EXPECT_EQ(p->Value, 0);
  EXPECT_EQ(changed.count(), 2);
  key(p.get(), Qt::Key_Right);
  key(p.get(), Qt::Key_Down);
  EXPECT_EQ(p->Value, 2);
  key(p.get(), Qt::Key_Up);
  EXPECT_EQ(p->Value, 1);
  EXPECT_FALSE(wheel(p.get(), true));
  EXPECT_EQ(p->Value, 2);
  wheel(p.get(), false);
  EXPECT_EQ(p->Value, 1);
  EXPECT_EQ(changed.count(), 7);
}

TEST_F(ParameterTest, VerticalSliderPagesAboveAndBelowTheThumb) {
  auto p = make(4, 0, 100, QSize(20, 120));
  QSignalSpy changed(p.get(), &Parameter::ValueChanged);
  p->SetValue(50);
  const int thumbH = _x_ThumbVUp::ThumbVUp()->height();
  const int top = static_cast<int>((100 - 50) / p->Range + 3);
  click(p.get(), QPoint(5, top - 2));
  EXPECT_EQ(p->Value, 51);
  click(p.get(), QPoint(5, static_cast<int>((100 - 51) / p->Range + 3) + thumbH + 2));
  EXPECT_EQ(p->Value, 50);
  EXPECT_EQ(changed.count(), 2);
  press(p.get(), QPoint(5, static_cast<int>((100 - 50) / p->Range + 3) + 1));  // on the thumb
  EXPECT_EQ(p->Value, 50);
  dragTo(p.get(), QPoint(5, 0));
  EXPECT_EQ(p->Value, 100);
  release(p.get(), QPoint(5, 0));
  key(p.get(), Qt::Key_Up);  // the up arrow lowers, as on every kind
  EXPECT_EQ(p->Value, 99);
}

TEST_F(ParameterTest, WheelsIgnoreKeysAndTheWheelAndThePitchWheelOpensCentred) {
  auto pitch = make(31, 0, 127);
  EXPECT_EQ(pitch->Value, 64);
  EXPECT_EQ(pitch->mValue, 64);
  auto mod = make(30, 0, 127);
  EXPECT_EQ(mod->Value, 0);
  QSignalSpy changed(mod.get(), &Parameter::ValueChanged);
  key(mod.get(), Qt::Key_Right);
  wheel(mod.get(), true);
  EXPECT_EQ(changed.count(), 0);
  press(mod.get(), QPoint(5, 30));
  dragTo(mod.get(), QPoint(5, 0));
  EXPECT_EQ(mod->Value, 127);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(ParameterTest, MenuAreaRaisesShowMenuBelowY17) {
  auto p = make(0, 0, 10, QSize(60, 40));
  QSignalSpy menu(p.get(), &Parameter::ShowMenu);
  click(p.get(), QPoint(5, 17));
  EXPECT_EQ(menu.count(), 0);
  click(p.get(), QPoint(5, 18));
  EXPECT_EQ(menu.count(), 1);
}

TEST_F(ParameterTest, SetValueDrawsOnceAndRaisesNothing) {
  auto p = make(13, 0, 20);
  QSignalSpy changed(p.get(), &Parameter::ValueChanged);
  p->mValue = -99;
  p->SetValue(0);
  EXPECT_EQ(p->mValue, 0);  // the first SetValue draws whatever its value
  p->SetValue(-1);
  EXPECT_EQ(p->Value, -1);
  EXPECT_EQ(p->mValue, 0);  // stored, not drawn
  p->SetValue(7);
  EXPECT_EQ(p->mValue, 7);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(ParameterTest, KnobTurnsAboutItsCentreAndIgnoresTheCentreItself) {
  auto p = make(3, 0, 270, QSize(27, 44));
  QSignalSpy changed(p.get(), &Parameter::ValueChanged);
  press(p.get(), QPoint(13, 30));
  dragTo(p.get(), QPoint(13, 30));  // the centre: no angle, nothing
  EXPECT_EQ(changed.count(), 0);
  dragTo(p.get(), QPoint(13, 5));
  EXPECT_EQ(p->Value, 135);
  dragTo(p.get(), QPoint(0, 30));
  EXPECT_EQ(p->Value, 45);
  EXPECT_EQ(changed.count(), 2);
  const QImage img = p->render();
  EXPECT_GT(qAlpha(img.pixel(13, 30)), 0);  // the knob's frame is drawn from y 17
  EXPECT_EQ(qAlpha(img.pixel(13, 5)), 0);
}

TEST_F(ParameterTest, ASwitchStateWithoutAPictureDrawsNothing) {
  auto p = make(21, 0, 1);
  for (int64_t v : {2, -1}) {
    p->Value = v;
    const QImage img = p->render();
    bool blank = true;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) blank = blank && qAlpha(img.pixel(x, y)) == 0;
    EXPECT_TRUE(blank) << v;
  }
}

}  // namespace
