// The drawn push button: press and release, the release area, the pop-up mode
// through the menu seam, the style presets and the faces.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ControlsTestSupport.h"
#include "support/ScriptedDialogs.h"
#include "ui/controls/VdrBut.h"
#include "ui/resources/ImageOps.h"

namespace {

using namespace controlstest;

// Loads the pictures that picture faces draw from and drops them again after each test.
class VdrButTest : public ::testing::Test {
 protected:
  void SetUp() override { usePictures(); }
  void TearDown() override { forgetPictures(); }
};

TEST_F(VdrButTest, AClickRaisesChangedOnceOnTheReleaseInside) {
  VdrBut b;
  b.resize(72, 18);
  // OpenMe is raised when the button opens on show. The handler gives it text and a picture style
  // there.
  QObject::connect(&b, &VdrBut::OpenMe, [&] { b.SetMe(QStringLiteral("SAVE"), 9999, 202); });
  b.show();
  QSignalSpy changed(&b, &VdrBut::Changed);
  const QImage up = b.face();
  press(&b, QPoint(10, 5));
  EXPECT_TRUE(b.Down);
  EXPECT_NE(b.face(), up);
  EXPECT_EQ(changed.count(), 0);
  release(&b, QPoint(10, 5));
  EXPECT_FALSE(b.Down);
  EXPECT_EQ(b.face(), up);
  EXPECT_EQ(changed.count(), 1);

  struct Case {
    QPoint at;
    int raised;
  };
  // Releases at x 72 and y 18 still count as inside and raise Changed. Releases at x 0, x 73 and y
  // -1 raise nothing. Every case ends with Down cleared.
  for (const Case& c : {Case{{0, 5}, 0}, Case{{72, 5}, 1}, Case{{10, 18}, 1}, Case{{73, 5}, 0}, Case{{10, -1}, 0}}) {
    const int before = changed.count();
    press(&b, QPoint(10, 5));
    release(&b, c.at);
    EXPECT_EQ(changed.count() - before, c.raised) << c.at.x() << "," << c.at.y();
    EXPECT_FALSE(b.Down);
  }
}

TEST_F(VdrButTest, WithMenuItemsAPressOpensTheMenuAtTheBottomLeftCorner) {
  // The scripted dialogs record each pop-up shown and answer from popUpChoices in order. "Second"
  // picks the second item, and an empty answer dismisses the menu.
  zidtest::ScriptedDialogs dialogs;
  VdrBut b;
  b.resize(80, 18);
  b.show();
  b.AddMenuItem(QStringLiteral("First"), true);
  b.AddMenuItem(QStringLiteral("Second"), false);
  QSignalSpy status(&b, &VdrBut::MenuStatus);
  QSignalSpy chosen(&b, &VdrBut::PopMenu);
  QSignalSpy changed(&b, &VdrBut::Changed);
  dialogs.popUpChoices = {"Second", ""};
  click(&b, QPoint(30, 7));
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  const auto& shown = dialogs.popUps[0];
  ASSERT_EQ(shown.items.size(), 2u);
  EXPECT_TRUE(shown.items[0].checked);
  EXPECT_FALSE(shown.items[1].checked);
  const QPoint corner = b.mapToGlobal(QPoint(0, 18));
  // The menu opens at the global position of the button's bottom-left corner, (0, 18) for a button
  // 18 high.
  EXPECT_EQ(std::make_pair(shown.x, shown.y), std::make_pair(corner.x(), corner.y()));
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen[0][0].toInt(), 1);
  click(&b, QPoint(30, 7));  // dismissed: nothing
  EXPECT_EQ(chosen.count(), 1);
  // Two presses give two MenuStatus signals. In menu mode no press raises Changed.
  EXPECT_EQ(status.count(), 2);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(b.Down);
}

TEST_F(VdrButTest, PresetsAndValuesRaiseNothing) {
  VdrBut b;
  b.resize(90, 25);
  QObject::connect(&b, &VdrBut::OpenMe, [&] { b.SetMe(QStringLiteral("Bank A"), 9999, 203); });
  b.show();
  // Style 203 forces the height to 17 in place of the 25 asked for.
  EXPECT_EQ(b.height(), 17);
  EXPECT_EQ(b.face().height(), 17);
  EXPECT_EQ(b.ForeColor, 0xFFFFFFu);
  EXPECT_EQ(std::make_tuple(b.Justific, b.FontSize, b.leftOffset, b.topOffset), std::make_tuple(1, 11, 0, 1));

  VdrBut plain;
  plain.resize(60, 20);
  plain.BackColor = 0x123456;
  plain.FontSize = 7;
  // With style 5, SetMe keeps the colour and font size set beforehand.
  plain.SetMe(QStringLiteral("x"), 1, 5);
  EXPECT_EQ(plain.BackColor, 0x123456u);
  EXPECT_EQ(plain.FontSize, 7);

  QSignalSpy changed(&b, &VdrBut::Changed);
  // SetValue only repaints. Clicked raises Changed directly, without a press.
  b.SetValue(true, 0x00FF00, 0x000000);
  EXPECT_EQ(changed.count(), 0);
  b.Clicked();
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(VdrButTest, StyleZeroShowsTheOnColoursAndSwapsTheEdgesWhilePressed) {
  VdrBut b;
  b.resize(60, 20);
  QObject::connect(&b, &VdrBut::OpenMe, [&] {
    b.SetMe(QString(), 0, 0);
    b.BackColor = 0x303030;
    b.BackColorOn = 0x00AA00;
    b.BackColorDn = 0x101010;
    b.UpFrame = 0xFFFFFF;
    b.DnFrame = 0x0000FF;
  });
  b.show();
  // In style 0 the middle shows BackColor, row 0 UpFrame and the last row DnFrame. Once on, the
  // middle shows BackColorOn. While pressed it shows BackColorDn and the two frame colours swap.
  EXPECT_EQ(rgbAt(b.face(), 30, 10), 0x303030u);
  EXPECT_EQ(rgbAt(b.face(), 30, 0), 0xFFFFFFu);
  EXPECT_EQ(rgbAt(b.face(), 30, 19), 0x0000FFu);
  b.SetValue(true, 0x00AA00, 0xFFFFFF);
  EXPECT_EQ(rgbAt(b.face(), 30, 10), 0x00AA00u);
  press(&b, QPoint(5, 5));
  EXPECT_EQ(rgbAt(b.face(), 30, 10), 0x101010u);
  EXPECT_EQ(rgbAt(b.face(), 30, 0), 0x0000FFu);
  EXPECT_EQ(rgbAt(b.face(), 30, 19), 0xFFFFFFu);
  release(&b, QPoint(5, 5));
}

TEST_F(VdrButTest, PictureFacesDarkenWhilePressed) {
  VdrBut b;
  b.resize(72, 18);
  QObject::connect(&b, &VdrBut::OpenMe, [&] { b.SetMe(QString(), 9999, 202); });
  b.show();
  const QImage up = b.face();
  press(&b, QPoint(5, 5));
  const QImage down = b.face();
  release(&b, QPoint(5, 5));
  // An empty result means every pixel of the pressed face equals the darkened released face.
  EXPECT_EQ(firstDifference(down, ImageOps::Darken(up)), "");
}

}  // namespace
