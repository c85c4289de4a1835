// The LED check boxes: a press toggles once and raises Clicked once, the quiet
// setters, the backgrounds of LedCheckClass and LedCheckClassLb and the centred
// LED of msCheckClass.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include "IndicatorWidgetsSupport.h"
#include "ui/controls/LedCheckClass.h"
#include "ui/controls/LedCheckClassLb.h"
#include "ui/controls/msCheckClass.h"
#include "ui/resources/Pictures.h"

namespace {

// Works for any of the three boxes; value is a reference to the box's own state field, Value or
// mValue.
template <class Box>
void expectPressesToggle(Box& box, bool& value) {
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // The spy is made after the box is exposed, so showing it counts for nothing.
  QSignalSpy clicked(&box, &Box::Clicked);
  const bool before = value;
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(value, !before);
  EXPECT_EQ(clicked.count(), 1);
  // A double click reaches the box as two presses (and a double-click event
  // that adds nothing).
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(3, 3));
  // Clicked ends at four and the value back where it began, an even number of toggles.
  EXPECT_EQ(clicked.count(), 4);
  EXPECT_EQ(value, before);
  box.SetValue(!value);
  box.SetValue(value);
  // SetValue changes the state without raising Clicked, whether it flips it or sets it back.
  EXPECT_EQ(clicked.count(), 4);
}

TEST(LedCheckClassWidgets, APressTogglesOnceAndTheSettersRaiseNothing) {
  LedCheckClass a;
  a.resize(120, 20);
  expectPressesToggle(a, a.Value);
  LedCheckClassLb b;
  b.resize(120, 16);
  expectPressesToggle(b, b.Value);
  msCheckClass c;
  // msCheckClass keeps its state in mValue rather than Value.
  expectPressesToggle(c, c.mValue);
}

TEST(LedCheckClassWidgets, AClickedHandlerMaySwitchTheBoxBackOff) {
  msCheckClass c;
  // The handler runs after the press has turned the box on, so the box ends off.
  QObject::connect(&c, &msCheckClass::Clicked, [&c] { c.SetValue(false); });
  c.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
  QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(c.mValue);
}

TEST(LedCheckClassWidgets, OpenMeComesBeforeTheFirstPaint) {
  LedCheckClass a;
  a.resize(120, 20);
  QObject::connect(&a, &LedCheckClass::OpenMe, [&a] {
    a.Caption = QStringLiteral("Auto Audition");
    a.Value = true;
  });
  a.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
  // The caption set in the OpenMe handler is still there once the box is shown, so show does not
  // overwrite it.
  EXPECT_EQ(a.Caption, QStringLiteral("Auto Audition"));
  const QImage lit = indicatortest::render(a);
  const QImage* led = _x_LED_Ch1::LED_Ch1();
  ASSERT_NE(led, nullptr);
  // The lit LED's pixel shows that Value from OpenMe was in force when the box painted.
  EXPECT_EQ(lit.pixel(7, 4 + 7), led->pixel(7, 7));  // LED at (0, 4) for height 20
}

TEST(LedCheckClassWidgets, TheTexturedBoxDrawsItsBackgroundAlsoWithoutCaption) {
  LedCheckClass a;
  a.resize(60, 20);
  const QImage img = indicatortest::render(a);
  const QImage* bk = _x_ParGBack::ParGBack();
  ASSERT_NE(bk, nullptr);
  // The box's pixel away from the LED matches the same pixel of the textured background picture.
  EXPECT_EQ(img.pixel(40, 15), bk->pixel(40, 15));
}

TEST(LedCheckClassWidgets, TheLabelBoxFillsDarkGreyOnlyInTheLightAppearance) {
  // The application palette is shared by every widget, so it is saved here and restored at the
  // end.
  const QPalette saved = QApplication::palette();
  LedCheckClassLb b;
  b.resize(60, 16);
  QPalette light = saved;
  light.setColor(QPalette::Window, QColor(0xEEEEEE));
  QApplication::setPalette(light);
  QImage img = indicatortest::render(b);
  // A light window colour gets the dark grey fill away from the LED.
  EXPECT_EQ(img.pixel(50, 8), qRgb(0x28, 0x28, 0x28));
  EXPECT_NE(indicatortest::rgbAt(img, 5, 5), 0x282828u);  // the LED at (0, 0)
  QPalette dark = saved;
  dark.setColor(QPalette::Window, QColor(0x202020));
  QApplication::setPalette(dark);
  img = indicatortest::render(b);
  // A dark window colour gets no fill, so the pixel stays transparent.
  EXPECT_EQ(qAlpha(img.pixel(50, 8)), 0);  // the host shows through
  QApplication::setPalette(saved);
}

TEST(LedCheckClassWidgets, TheBareSwitchIsTwentySquareWithItsLedCentred) {
  msCheckClass c;
  c.resize(22, 16);
  c.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
  // The size asked for is ignored; the box stays 20 by 20.
  EXPECT_EQ(c.size(), QSize(20, 20));
  const QImage* led = _x_LED_Ch0::LED_Ch0();
  ASSERT_NE(led, nullptr);
  const QImage img = indicatortest::render(c);
  // The LED's offset on both axes for centring, e.g. an LED 14 wide gives (20 - 14) / 2 = 3.
  const int off = (20 - led->width()) / 2;
  EXPECT_EQ(img.pixel(off + led->width() / 2, off + led->height() / 2),
            led->pixel(led->width() / 2, led->height() / 2));
}

}  // namespace
