// The front panel rendered as a user sees it: a factory program with its knob
// labels at several widths, and one picture in the middle of a touch. Under a
// scale factor of 2 the panel is drawn from a buffer twice as large, with the
// same control rectangles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "FrontPanelSupport.h"

using frontpaneltest::Host;

namespace {

class FrontPanelRender : public ::testing::Test {
 protected:
  void SetUp() override {
    frontpaneltest::resetState();
    A_____A.PaintLabelON = true;
  }
  void TearDown() override {
    ResourcePath::setFolder(QString());
    A_____A.reset();
  }

  static void save(QWidget& w, const QString& name) {
    const QString path = frontpaneltest::screensDir() + "/" + name;
    ASSERT_TRUE(w.grab().save(path)) << path.toStdString();
  }
};

TEST_F(FrontPanelRender, AFactoryProgramAtEveryWidth) {
  const qreal ratio = qApp->devicePixelRatio();
  const std::vector<int> widths = ratio == 1 ? std::vector<int>{891, 1505, 1900, 3010} : std::vector<int>{1900};
  for (int width : widths) {
    SCOPED_TRACE(width);
    Host h(width, false);
    MoonClass& p = *h.panel;
    h.window->resize(width, 20 + static_cast<int>(p.height()) + 30);
    frontpaneltest::showFactoryProgram(p, 5);
    QApplication::processEvents();
    // The buffer is made at the screen's pixel ratio; the rectangles stay logical.
    EXPECT_EQ(p.BUFF.size(), QSize(qRound(width * ratio), qRound(p.height() * ratio)));
    EXPECT_EQ(p.BUFF.deviceIndependentSize().toSize(), QSize(width, p.height()));
    for (int i = FrontPanel::kFirst; i <= FrontPanel::kLast; ++i) {
      const FrontPanel::Rect r = FrontPanel::controlRect(i, FrontPanel::scaleFor(width));
      const auto& c = *p.ParC[static_cast<size_t>(i)];
      EXPECT_EQ((FrontPanel::Rect{c.Left, c.Top, c.Width, c.Height}), r) << i;
    }
    if (ratio != 1) {
      EXPECT_EQ(p.KnobBIG[0].size(), QSize(qRound(82 * ratio), qRound(82 * ratio)));
    }
    save(p, ratio == 1 ? QString("frontpanel-%1.png").arg(width) : QString("frontpanel-%1@2x.png").arg(width));
  }
}

TEST_F(FrontPanelRender, MidTouch) {
  if (qApp->devicePixelRatio() != 1) GTEST_SKIP() << "drawn once, at a ratio of 1";
  Host h(1900, false);
  MoonClass& p = *h.panel;
  h.window->resize(1900, 20 + static_cast<int>(p.height()) + 40);
  h.readout->setStyleSheet("background: #202020; color: #e0e0e0; padding: 2px;");
  frontpaneltest::showFactoryProgram(p, 9);
  Module_New_Module::StoreParam(83, 12, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(87, 13, ParamOrigin::Program, false);
  QTest::mousePress(&p, Qt::LeftButton, Qt::NoModifier, QPoint(835, 301));
  QMouseEvent move(QEvent::MouseMove, QPointF(965, 400), p.mapToGlobal(QPointF(965, 400)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&p, &move);
  QApplication::processEvents();
  EXPECT_TRUE(h.readout->isVisible());
  save(*h.window, "frontpanel-1900-touch.png");
  QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, QPoint(965, 400));
}

}  // namespace
