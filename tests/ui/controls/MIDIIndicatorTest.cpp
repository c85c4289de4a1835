// The MIDI activity lamps: a trigger lights one lamp at once, a burst costs one
// repaint, and the lamp goes out 500 ms after its last trigger.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "ui/core/ModelBridge.h"

#include <QTest>

#include "IndicatorWidgetsSupport.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "ui/controls/MIDIIndicator.h"

namespace {

TEST(MIDIIndicatorWidget, BeforeAnyTriggerAllLampsAreDarkAndNoTimerRuns) {
  MIDIIndicator m;
  const QImage img = indicatortest::render(m);
  for (int x : {11 + 3, 27 + 3, 43 + 3}) EXPECT_EQ(indicatortest::rgbAt(img, x, 3), 0x46350Fu) << x;
  for (QTimer* t : {m.Timer_IN, m.Timer_OUT, m.Timer_KBD}) {
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(t->interval(), 500);
    EXPECT_TRUE(t->isSingleShot());
  }
  EXPECT_EQ(m.C_KBD->toolTip(), QStringLiteral("MIDI In Controller"));
}

TEST(MIDIIndicatorWidget, OneTriggerLightsOnlyItsLampUntil500msAfterTheLast) {
  MIDIIndicator m;
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  m.Trigger_OUT();
  EXPECT_TRUE(m.M_OUT);
  EXPECT_FALSE(m.M_IN);
  EXPECT_FALSE(m.M_KBD);
  EXPECT_FALSE(m.Timer_IN->isActive());
  const QImage img = indicatortest::render(m);
  EXPECT_EQ(indicatortest::rgbAt(img, 43 + 3, 3), 0xBADC45u);
  EXPECT_EQ(indicatortest::rgbAt(img, 11 + 3, 3), 0x46350Fu);
  // Once part of the 500 ms has run (or all of it, on a busy machine), a
  // trigger starts them again.
  EXPECT_TRUE(QTest::qWaitFor([&] { return m.Timer_OUT->remainingTime() < 400; }, 10000));
  // Without a restart the count would have run on by the time between the two
  // readings, however long a busy machine made it.
  QElapsedTimer between;
  between.start();
  const int before = m.Timer_OUT->remainingTime();
  m.Trigger_OUT();
  EXPECT_GT(m.Timer_OUT->remainingTime(), before - between.elapsed() + 2);
  EXPECT_TRUE(m.M_OUT);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !m.M_OUT; }, 10000));
  EXPECT_FALSE(m.Timer_OUT->isActive());
}

TEST(MIDIIndicatorWidget, ATriggerOnALitLampCausesNoRepaint) {
  MIDIIndicator m;
  // The lamp stays lit for the whole test, however slowly a busy machine runs
  // it: going out is a repaint of its own.
  m.Timer_IN->setInterval(3600 * 1000);
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  QCoreApplication::processEvents();
  const int start = m.C_IN->paints;
  m.Trigger_IN();
  EXPECT_TRUE(QTest::qWaitFor([&] { return m.C_IN->paints >= start + 1; }, 10000));
  EXPECT_EQ(m.C_IN->paints, start + 1);
  for (int i = 0; i < 20; ++i) m.Trigger_IN();
  QCoreApplication::processEvents();
  QTest::qWait(20);
  EXPECT_EQ(m.C_IN->paints, start + 1);
  EXPECT_TRUE(m.M_IN);
}

TEST(MIDIIndicatorWidget, TheMidiLayersFlashesReachTheLampsOnlyWhileTheyLive) {
  auto* m = new MIDIIndicator;
  ModelBridge::installForwarders();
  m->InstallFlashHooks();
  MidiHooks.flashKbd();
  EXPECT_TRUE(m->M_KBD);
  MidiHooks.flashIn();
  EXPECT_TRUE(m->M_IN);
  delete m;
  MidiHooks.flashOut();  // nothing left to light, nothing opened
  MidiHooks.reset();
}

// While MIDI is off line (its server has gone) the lamps are grey, nothing
// lights them and their tips say so; back on line they are lamps again. An
// indicator made while MIDI is off line starts grey.
TEST(MIDIIndicatorWidget, WhileMidiIsOffLineTheLampsAreGreyAndNothingLightsThem) {
  ModelBridge::installForwarders();
  MIDIIndicator m;
  m.InstallFlashHooks();
  m.Trigger_IN();
  MidiHooks.midiServer(false, "The MIDI server stopped - MIDI is off line");
  EXPECT_FALSE(m.M_IN);
  EXPECT_FALSE(m.Timer_IN->isActive());
  MidiHooks.flashOut();
  m.Trigger_KBD();
  EXPECT_FALSE(m.M_OUT);
  EXPECT_FALSE(m.M_KBD);
  QImage img = indicatortest::render(m);
  for (int x : {11 + 3, 27 + 3, 43 + 3}) EXPECT_EQ(indicatortest::rgbAt(img, x, 3), 0x5A5A5Au) << x;
  EXPECT_EQ(m.C_OUT->toolTip(), QStringLiteral("MIDI Out - off line"));
  img.save(indicatortest::screenPath(QStringLiteral("midi-indicator-off-line")));
  Midi_Module::ServerGone = true;
  MIDIIndicator later;
  EXPECT_TRUE(later.M_OFF);
  Midi_Module::ServerGone = false;

  MidiHooks.midiServer(true, "The MIDI server is running again - MIDI is on line");
  img = indicatortest::render(m);
  for (int x : {11 + 3, 27 + 3, 43 + 3}) EXPECT_EQ(indicatortest::rgbAt(img, x, 3), 0x46350Fu) << x;
  EXPECT_EQ(m.C_OUT->toolTip(), QStringLiteral("MIDI Out"));
  MidiHooks.flashOut();
  EXPECT_TRUE(m.M_OUT);
  MidiHooks.reset();
}

}  // namespace
