// The MIDI channel field: its menu of 16 channels, the choice reported as 0-15
// and shown as 1-16, and its fixed size.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "IndicatorWidgetsSupport.h"
#include "support/ScriptedDialogs.h"
#include "ui/controls/MChannelClass.h"

namespace {

TEST(MChannelClassWidget, TheMenuChoiceIsReportedAndShown) {
  // The scripted dialogs answer each pop-up menu with the next entry of popUpChoices and record
  // the menus shown in popUps.
  zidtest::ScriptedDialogs dialogs;
  MChannelClass m;
  m.resize(100, 16);
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  // The field keeps 110 by 18 whatever size it is given.
  EXPECT_EQ(m.size(), QSize(110, 18));
  EXPECT_TRUE(m.Cap.isEmpty());
  QSignalSpy changed(&m, &MChannelClass::Changed);

  struct Case {
    std::string choice;
    int channel;  // -1: nothing raised
    QString cap;
  };
  // An empty choice stands for a closed menu: nothing is raised and the caption stays "Channel 1".
  for (const Case& c : {Case{"Channel 1", 0, "Channel 1"}, Case{"", -1, "Channel 1"}, Case{"Channel 16", 15, "Channel 16"}}) {
    changed.clear();
    dialogs.popUpChoices.push_back(c.choice);
    // Each click opens the menu once, so three clicks give the three recorded menus.
    QTest::mouseClick(&m, Qt::LeftButton, {}, QPoint(30, 9));
    if (c.channel < 0) {
      EXPECT_EQ(changed.count(), 0);
    } else {
      ASSERT_EQ(changed.count(), 1);
      EXPECT_EQ(changed.at(0).at(0).toInt(), c.channel);
    }
    EXPECT_EQ(m.Cap, c.cap);
  }
  ASSERT_EQ(dialogs.popUps.size(), 3u);
  const auto& items = dialogs.popUps[0].items;
  ASSERT_EQ(items.size(), 16u);
  EXPECT_EQ(items[0].text, "Channel 1");
  // Each item's tag is 100 plus its channel number from 0, e.g. channel 16 has tag 115.
  EXPECT_EQ(items[0].tag, 100);
  EXPECT_EQ(items[15].text, "Channel 16");
  EXPECT_EQ(items[15].tag, 115);
}

TEST(MChannelClassWidget, SetChannelShowsTheNumberPlusOneAndRaisesNothing) {
  MChannelClass m;
  QSignalSpy changed(&m, &MChannelClass::Changed);
  // The 0-15 channel is shown plus one, so 3 shows as "Channel 4".
  m.SetChannel(3);
  EXPECT_EQ(m.Cap, QStringLiteral("Channel 4"));
  EXPECT_EQ(changed.count(), 0);
}

TEST(MChannelClassWidget, WithoutACaptionTheFieldShowsGroundFrameAndArrow) {
  MChannelClass m;
  m.show();
  const QImage img = indicatortest::render(m);
  // Both far corners show the grey ground colour.
  EXPECT_EQ(indicatortest::rgbAt(img, 0, 0), 0xB6B6B6u);
  EXPECT_EQ(indicatortest::rgbAt(img, 109, 17), 0xB6B6B6u);
  EXPECT_EQ(indicatortest::rgbAt(img, 30, 9), 0x000000u);
  // The arrow's light pixels run from x 96 to 104 and narrow to a tip at (100, 11), with black
  // just left of it.
  EXPECT_EQ(indicatortest::rgbAt(img, 96, 7), 0xC0C0C0u);
  EXPECT_EQ(indicatortest::rgbAt(img, 100, 11), 0xC0C0C0u);  // the tip
  EXPECT_EQ(indicatortest::rgbAt(img, 99, 11), 0x000000u);
  EXPECT_EQ(indicatortest::rgbAt(img, 104, 7), 0xC0C0C0u);
}

}  // namespace
