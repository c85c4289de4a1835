// The small envelope graph: its chain from the parameter table at the Expert
// view's size, and levels outside 0-65535 refused.
#include <gtest/gtest.h>

#include <QPainter>

#include "ControlsTestSupport.h"
#include "support/MidiState.h"
#include "ui/controls/EnvelopSM.h"

namespace {

using namespace controlstest;

// Each test starts from a reset MIDI state so the parameter table holds only what the test stores.
class EnvelopSMTest : public ::testing::Test {
 protected:
  void SetUp() override { zidtest::resetMidiState(); }
  // Unlike setEnvelope in the other tests, the value goes in raw, on the full 0-65535 scale.
  static void set(int p, int64_t v) { Module_New_Module::StoreParam(p, v, ParamOrigin::Program, false); }
  // PaintMe is called directly on a painter over an image of the widget's size, with no paint
  // event.
  static QImage paint(EnvelopSM& e) {
    QImage img(e.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter g(&img);
    e.PaintMe(g);
    return img;
  }
};

TEST_F(EnvelopSMTest, FullEnvelopeFitsThe138PixelGraph) {
  EnvelopSM e;
  e.resize(138, 46);
  e.show();
  // All four of parameters 41-44 at their maximum, so every time segment takes its full width and
  // the sustain sits at the top.
  for (int p = 41; p <= 44; ++p) set(p, 65535);
  e.SetEnvelopeV();
  // Each full time segment is 39 pixels wide and the sustain segment 19 (78 to 97); the last point
  // repeats the release end, 136, two pixels short of the 138 width.
  EXPECT_EQ((std::vector<int64_t>{e.XX[0], e.XX[1], e.XX[2], e.XX[3], e.XX[4], e.XX[5]}),
            (std::vector<int64_t>{0, 39, 78, 97, 136, 136}));
  // Levels run from 43 (bottom, three pixels up from the height of 46) to 3 (top).
  EXPECT_EQ((std::vector<int64_t>{e.YY[0], e.YY[1], e.YY[2], e.YY[3], e.YY[4]}),
            (std::vector<int64_t>{43, 3, 3, 3, 43}));
  const QImage img = paint(e);
  // The curve's colour is drawn at the release end, and the last column stays black.
  EXPECT_EQ(rgbAt(img, 136, 43), 0x80FFFFu);
  EXPECT_EQ(rgbAt(img, 137, 20), 0x000000u);
}

TEST_F(EnvelopSMTest, ZeroTimesDrawVerticalLinesAndBadLevelsAreRefused) {
  EnvelopSM e;
  e.resize(138, 46);
  e.show();
  set(37, 0);
  set(38, 0);
  set(39, 0);
  set(40, 0);
  e.SetEnvelopeF();
  // Zero attack and decay put points 1 and 2 at x 0, but the sustain segment keeps its 19 pixels.
  EXPECT_EQ((std::vector<int64_t>{e.XX[1], e.XX[2], e.XX[3], e.XX[4]}), (std::vector<int64_t>{0, 0, 19, 19}));
  EXPECT_EQ(e.YY[2], 43);
  e.SetValueY(2, 70000);
  // 70000 is refused, so the sustain level keeps the 0 it read from parameter 39.
  EXPECT_EQ(e.ValueY[2], 0);
  e.SetValueX(2, 70000);
  // The x setter takes 70000 for point 2.
  EXPECT_EQ(e.ValueX[2], 70000);
  e.SetValueX(0, 500);
  // Point 0's x stays at 0 after a set of 500.
  EXPECT_EQ(e.ValueX[0], 0);
}

}  // namespace
