// The MIDI set-up button: Changed on a release inside, the darker face while
// held, the reset at open and the styles that draw nothing.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "IndicatorWidgetsSupport.h"
#include "ui/controls/MSButton.h"

namespace {

TEST(MSButtonWidget, AReleaseRaisesChangedOnlyInsideTheButton) {
  MSButton b;
  b.Style = 16;
  b.resize(198, 16);
  b.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
  QSignalSpy changed(&b, &MSButton::Changed);
  struct Case {
    QPoint at;
    int count;
  };
  // The press is always at (100, 8); a release raises Changed at x 198 and y 16 but not at x 0, x
  // 199, y -1 or y 17.
  for (const Case c : {Case{{0, 8}, 0}, Case{{198, 8}, 1}, Case{{5, 16}, 1}, Case{{199, 8}, 0}, Case{{5, -1}, 0},
                       Case{{5, 17}, 0}, Case{{100, 8}, 1}}) {
    changed.clear();
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(100, 8));
    EXPECT_TRUE(b.Down);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, c.at);
    // Down is cleared on every release, inside or outside.
    EXPECT_FALSE(b.Down);
    EXPECT_EQ(changed.count(), c.count) << c.at.x() << "," << c.at.y();
  }
  b.SetCaption(QStringLiteral("MIDI PORTS"));
  // SetCaption raises no Changed; the one counted is from the last release case.
  EXPECT_EQ(changed.count(), 1);
}

TEST(MSButtonWidget, OpeningResetsColourAndOffsetUnlessOpenMeSetsThem) {
  MSButton b, c;
  for (MSButton* x : {&b, &c}) {
    x->ForeColor = 0xFF0000;
    x->topOffset = 5;
    x->Down = true;
  }
  QObject::connect(&c, &MSButton::OpenMe, [&c] { c.topOffset = 3; });
  b.show();
  c.show();
  // Showing resets the text colour to black, topOffset to 0 and Down to false.
  EXPECT_EQ(b.ForeColor, 0x000000u);
  EXPECT_EQ(b.topOffset, 0);
  EXPECT_FALSE(b.Down);
  // OpenMe comes after that reset, so the offset it sets is kept.
  EXPECT_EQ(c.topOffset, 3);
}

TEST(MSButtonWidget, HeldTheFaceIs30DarkerAndOtherStylesDrawNothing) {
  MSButton b;
  b.Style = 16;
  b.resize(198, 16);
  b.Caption = QStringLiteral("MIDI PORTS");
  b.show();
  const QImage up = indicatortest::render(b);
  b.Down = true;
  const QImage down = indicatortest::render(b);
  const QRgb u = up.pixel(3, 8), d = down.pixel(3, 8);
  ASSERT_EQ(qAlpha(u), 255);
  // The held face takes 30 off red and blue, floored at 0.
  EXPECT_EQ(qRed(d), std::max(0, qRed(u) - 30));
  EXPECT_EQ(qBlue(d), std::max(0, qBlue(u) - 30));
  b.Style = 0;
  const QImage none = indicatortest::render(b);
  // Style 0 paints nothing, so the sampled pixels along the middle row stay transparent.
  for (int x = 0; x < 198; x += 7) EXPECT_EQ(qAlpha(none.pixel(x, 8)), 0) << x;
}

}  // namespace
