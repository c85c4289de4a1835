// The drawn scroll bar: arrow, page and thumb presses, the wheel, positions
// that change nothing, the thumb's caption, and a bar bound to a list.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>

#include "ControlsTestSupport.h"
#include "ui/controls/LscrollClass.h"

namespace {

using namespace controlstest;

class LscrollTest : public ::testing::Test {
 protected:
  void SetUp() override { usePictures(); }
  void TearDown() override { forgetPictures(); }
};

TEST_F(LscrollTest, VerticalBarPressesDragsAndWheel) {
  LscrollClass s;
  s.resize(16, 131);
  s.show();
  QSignalSpy changed(&s, &LscrollClass::Changed);
  click(&s, QPoint(8, 120));  // the lower arrow
  EXPECT_EQ(s.Value, 10);
  click(&s, QPoint(8, 5));  // the upper arrow
  EXPECT_EQ(s.Value, 0);
  click(&s, QPoint(8, 100));  // the track after the thumb
  EXPECT_EQ(s.Value, 10);
  EXPECT_EQ(s.CalculateTop(), 16 + 5);
  click(&s, QPoint(8, 18));  // the track before it
  EXPECT_EQ(s.Value, 0);
  EXPECT_EQ(changed.count(), 4);

  s.SetPosition(50);
  EXPECT_EQ(s.CalculateTop(), 44);
  press(&s, QPoint(8, 60));  // on the thumb
  dragTo(&s, QPoint(8, 65));
  EXPECT_EQ(s.Value, 49);
  dragTo(&s, QPoint(8, 300));
  EXPECT_EQ(s.Value, 100);
  release(&s, QPoint(8, 300));

  EXPECT_FALSE(wheel(&s, true));  // up: toward 0, and left unhandled
  EXPECT_EQ(s.Value, 99);
  wheel(&s, false);
  EXPECT_EQ(s.Value, 100);

  const int before = changed.count();
  s.SetPosition(100);
  s.SetPosition(250);  // clamps to the current value
  EXPECT_EQ(changed.count(), before);
}

TEST_F(LscrollTest, HorizontalBarStepsByOneOnItsArrowsAndShowsItsHostsText) {
  LscrollClass s;
  s.Orient = 1;
  s.Max = 1000;
  s.resize(186, 16);
  s.show();
  click(&s, QPoint(180, 8));
  EXPECT_EQ(s.Value, 1);
  click(&s, QPoint(2, 8));
  EXPECT_EQ(s.Value, 0);
  click(&s, QPoint(150, 8));
  EXPECT_EQ(s.Value, 10);
  s.SetPosition(500);
  const QImage bare = s.Scroll_Hor();
  s.GetCaption = [&] { return QStringLiteral("%1%").arg(s.Value / 10); };
  const QImage text = s.Scroll_Hor();
  // The text sits inside the thumb, which starts 56 pixels into the track.
  bool inThumb = false, outside = false;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < text.width(); ++x)
      if (text.pixel(x, y) != bare.pixel(x, y)) (x >= 56 && x < 98 ? inThumb : outside) = true;
  EXPECT_TRUE(inThumb);
  EXPECT_FALSE(outside);
}

TEST_F(LscrollTest, ABoundBarFollowsItsList) {
  QWidget host;
  host.resize(300, 300);
  auto* list = new QListWidget(&host);
  list->resize(120, 131);
  for (int i = 0; i < 30; ++i) list->addItem(QStringLiteral("Row %1").arg(i));
  auto* s = new LscrollClass(&host);
  s->move(120, 0);
  s->resize(16, 50);
  host.show();
  s->LSB = list;
  s->SetMax(true);
  const int rows = list->height() / list->sizeHintForRow(0);
  EXPECT_EQ(s->Max, 31 - rows);
  EXPECT_EQ(s->height(), 131);
  EXPECT_TRUE(s->isVisible());
  click(s, QPoint(8, 125));
  EXPECT_EQ(s->Value, 10);
  EXPECT_EQ(list->verticalScrollBar()->value(), 10);

  list->clear();
  list->addItem(QStringLiteral("Only row"));
  s->SetMax(true);
  EXPECT_FALSE(s->isVisible());
}

}  // namespace
