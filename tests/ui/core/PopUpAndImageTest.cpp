/*
 * Tests the pop-up menu seam through two answerers, and the image brightness and mask helpers. A
 * zidtest::ScriptedDialogs object in scope answers each menu from popUpChoices in turn and records
 * the menus it was shown. QtUserDialogs shows a real QMenu and does not return until that menu
 * closes, so those tests act on the menu from a single-shot timer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "support/ScriptedDialogs.h"
#include "ui/core/Module_New_Module.h"
#include "ui/files/QtUserDialogs.h"
#include "ui/resources/ImageOps.h"

namespace {

TEST(PopUpSeam, PopClickMenuReturnsTheChosenIndexOrMinusOne) {
  zidtest::ScriptedDialogs dialogs;
  // Choices are used one per shown menu, in order: "Two" picks index 1, the empty string
  // dismisses, and "Nine" matches no entry; the empty menu consumes none, as only three menus are
  // recorded.
  dialogs.popUpChoices = {"Two", "", "Nine"};
  EXPECT_EQ(Module_New_Module::PopClickMenu({"One", "Two", "Three"}, 0, 0), 1);
  EXPECT_EQ(Module_New_Module::PopClickMenu({"One", "Two"}, 0, 0), -1);  // dismissed
  EXPECT_EQ(Module_New_Module::PopClickMenu({"One", "Two"}, 0, 0), -1);  // no such entry
  EXPECT_EQ(Module_New_Module::PopClickMenu({}, 0, 0), -1);              // nothing shown
  ASSERT_EQ(dialogs.popUps.size(), 3u);
  EXPECT_EQ(dialogs.popUps[0].items[2].text, "Three");
}

TEST(PopUpSeam, ScriptedAnswerFindsEntriesInSubmenusByTag) {
  zidtest::ScriptedDialogs dialogs;
  // As the tests use them, the entry fields are text, tag, checked, enabled and submenu entries;
  // choosing a submenu entry returns that entry's own tag (27 or 28).
  PopUpEntry filter{"Filter", 0, false, true, {{"Filter Cutoff", 27}, {"Filter Resonance", 28}}};
  PopUpEntry off{"Off", 5, false, false, {}};
  dialogs.popUpChoices = {"Filter Resonance", "Off"};
  EXPECT_EQ(UserDialogs::current().popUpMenu({{"NONE", -1}, filter, off}, 10, 20), 28);
  // Off is built with enabled false, so the scripted "Off" cannot pick it and the call gives -1.
  EXPECT_EQ(UserDialogs::current().popUpMenu({off}, 10, 20), -1);  // disabled entries cannot be chosen
  EXPECT_EQ(dialogs.popUps[0].x, 10);
  EXPECT_EQ(dialogs.popUps[0].y, 20);
}

// Finds the visible top-level QMenu, which is how the timer callback reaches the menu that
// popUpMenu is waiting on.
QMenu* OpenMenu() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) return m;
  }
  return nullptr;
}

TEST(PopUpSeam, QtMenuReturnsTheTagOfTheTriggeredActionAndMinusOneWhenClosed) {
  QtUserDialogs qt;
  EXPECT_EQ(qt.popUpMenu({}, 0, 0), -1);
  std::vector<PopUpEntry> items = {{"A", 7}, {"-", -1}, {"B", 9, true}};
  // Runs 50 ms later inside the menu's event loop; on an unexpected action count it closes the
  // menu so the waiting call returns instead of hanging.
  QTimer::singleShot(50, [] {
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), QPoint(300, 200));
    if (menu->actions().size() != 3) {
      menu->close();
      return;
    }
    EXPECT_TRUE(menu->actions()[1]->isSeparator());
    EXPECT_TRUE(menu->actions()[2]->isChecked());
    // Return on the active action triggers it, so popUpMenu gives that action's tag 9 and not its
    // position 2.
    menu->setActiveAction(menu->actions()[2]);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
  });
  EXPECT_EQ(qt.popUpMenu(items, 300, 200), 9);
  QTimer::singleShot(50, [] {
    if (QMenu* menu = OpenMenu()) menu->close();
  });
  // Closing the menu without a choice gives -1.
  EXPECT_EQ(qt.popUpMenu(items, 300, 200), -1);
}

TEST(ImageOps, BrightnessClampsColourAndKeepsAlpha) {
  QImage img(2, 1, QImage::Format_ARGB32);
  img.setPixel(0, 0, qRgba(250, 10, 100, 77));
  img.setPixel(1, 0, qRgba(20, 245, 0, 255));
  const QImage light = ImageOps::Lighten(img);
  const QImage dark = ImageOps::Darken(img);
  // Lighten adds 15 per channel and clamps at 255, so 250, 10, 100 become 255, 25, 115; Darken
  // takes 30 and clamps at 0, so the same pixel gives 220, 0, 70; alpha 77 is kept either way.
  EXPECT_EQ(light.pixel(0, 0), qRgba(255, 25, 115, 77));
  EXPECT_EQ(dark.pixel(0, 0), qRgba(220, 0, 70, 77));
  EXPECT_EQ(dark.pixel(1, 0), qRgba(0, 215, 0, 255));
  EXPECT_TRUE(ImageOps::Brightness(QImage(), 15).isNull());
}

TEST(ImageOps, GreyMaskGivesOpacityFromDarkness) {
  QImage img(2, 1, QImage::Format_ARGB32);
  img.fill(qRgb(10, 20, 30));
  QImage mask(2, 1, QImage::Format_RGB32);
  mask.setPixel(0, 0, qRgb(0, 0, 0));
  mask.setPixel(1, 0, qRgb(255, 255, 255));
  const QImage out = ImageOps::ApplyGreyMask(img, mask);
  // A black mask pixel gives full opacity (255) and a white one gives none (0).
  EXPECT_EQ(qAlpha(out.pixel(0, 0)), 255);
  EXPECT_EQ(qAlpha(out.pixel(1, 0)), 0);
  EXPECT_EQ(ImageOps::ScaleMBS(img, QSize(4, 3)).size(), QSize(4, 3));
  // A target size with a zero side gives a null image.
  EXPECT_TRUE(ImageOps::ScaleMBS(img, QSize(0, 3)).isNull());
}

}  // namespace
