// The envelope graph as a widget: handles grabbed with the mouse, the readout,
// and a drag that reaches the instrument on the recording port.

#include <gtest/gtest.h>

#include "ui/core/ModelBridge.h"

#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "IndicatorWidgetsSupport.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/VdrVirClass.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "ui/controls/EnvClass.h"
#include "ui/controls/ParamWiring.h"

namespace {

// Each test starts from a reset MIDI state and ends by clearing the hooks and the parameter table,
// so hooks whose lambdas capture a graph on the stack do not outlive it.
class EnvClassWidget : public ::testing::Test {
 protected:
  void SetUp() override { zidtest::resetMidiState(); }
  void TearDown() override {
    MidiHooks.reset();
    Module_New_Module::reset();
  }
  // Stores four consecutive parameters from base on a 0-127 scale times 512, e.g. a = 40 stores
  // 20480; base 37 feeds the graph made with index 0 and base 41 the one made with index 1.
  static void setEnvelope(int base, int a, int d, int s, int r) {
    Module_New_Module::StoreParam(base, a * 512, ParamOrigin::Program, false);
    Module_New_Module::StoreParam(base + 1, d * 512, ParamOrigin::Program, false);
    Module_New_Module::StoreParam(base + 2, s * 512, ParamOrigin::Program, false);
    Module_New_Module::StoreParam(base + 3, r * 512, ParamOrigin::Program, false);
  }
  // XX and YY are relative to the graph area, so Eleft and ETop are added to give the widget-local
  // point that a mouse event must hit.
  static QPoint handle(const EnvClass& e, int i) {
    return {e.XX[static_cast<size_t>(i)] + e.Eleft, e.YY[static_cast<size_t>(i)] + e.ETop};
  }
};

TEST_F(EnvClassWidget, AHandleGrabsAtFiveAndNotAtSixPixels) {
  setEnvelope(37, 40, 30, 60, 50);
  // Only the horizontal distance from point 4 varies; 5 pixels either side grabs and 6 does not.
  for (const auto& [dx, grabs] : std::vector<std::pair<int, bool>>{{5, true}, {6, false}, {-5, true}, {-6, false}}) {
    // A fresh widget for each case, so DragOn and Down from the last case cannot carry over.
    EnvClass env(nullptr, 0);
    env.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&env));
    QSignalSpy spy(&env, &EnvClass::paramChange);
    const QPoint p = handle(env, 4) + QPoint(dx, 0);
    QTest::mousePress(&env, Qt::LeftButton, {}, p);
    EXPECT_EQ(env.DragOn, grabs) << dx;
    QTest::mouseMove(&env, p + QPoint(3, 0));
    QTest::mouseRelease(&env, Qt::LeftButton, {}, p + QPoint(3, 0));
    // After the 3-pixel move the release level (parameter 40, base + 3) goes from 50 to 53, so at
    // this size one pixel is one level step.
    ASSERT_EQ(spy.count(), grabs ? 1 : 0) << dx;
    if (grabs) {
      EXPECT_EQ(spy.at(0), (QVariantList{40, 53 * 512}));
    }
    // Down is cleared on release whether or not the press grabbed.
    EXPECT_FALSE(env.Down);
  }
}

TEST_F(EnvClassWidget, EveryPaintTakesTheEnvelopeFromTheTable) {
  setEnvelope(41, 10, 20, 127, 30);
  EnvClass env(nullptr, 1);
  env.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&env));
  // Rendering runs the paint event, which rereads the four parameters from base 41.
  indicatortest::render(env);
  EXPECT_EQ(env.ValueX[1], 10);
  EXPECT_EQ(env.ValueX[2], 20);
  EXPECT_EQ(env.YY[2], 3);  // 13 on the control
  EXPECT_EQ(env.ValueX[4], 30);
}

TEST_F(EnvClassWidget, DraggingPointTwoUpSendsTheSustainToTheInstrumentAndRedraws) {
  // The output port name, the "W" mode and the reset come before the fake port is installed, so
  // initialising opens the fake as the instrument's port.
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  FakeMidiBackend* fake = nullptr;
  zidtest::useFakePort(fake, false);
  Midi_OSX_Module::Initialize_Midi_OSX();
  ASSERT_NE(fake, nullptr);

  setEnvelope(37, 40, 30, 50, 50);
  EnvClass envF(nullptr, 0);
  ParamWiring::ConnectToInstrument(&envF);
  A_____A.EDIT_LG_ON = true;
  ModelBridge::installForwarders();
  MidiHooks.classicAdvPanelVisible = [] { return true; };
  // Only the F graph gets redraw hooks here; the V slot is left null.
  EnvClass::InstallRedrawHooks(&envF, nullptr);
  envF.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&envF));
  indicatortest::render(envF);
  // Messages sent while the graph was set up and first painted are dropped, so only the drag's
  // output is compared.
  fake->clearSent();

  const QPoint p = handle(envF, 2);
  QTest::mousePress(&envF, Qt::LeftButton, {}, p);
  QTest::mouseMove(&envF, p - QPoint(0, 10));  // the first drag event only takes x
  QTest::mouseMove(&envF, p - QPoint(0, 10));
  // One upward move gives exactly two three-byte messages.
  EXPECT_EQ(fake->sent(), (std::vector<std::string>{std::string("\xB0\x19\x3C", 3), std::string("\xB0\x39\x00", 3)}));
  // Parameter 39 (base + 2, the sustain) is now 60 * 512: the 10-pixel move up raised it from 50
  // to 60.
  EXPECT_EQ(Module_New_Module::ParV[39]->xValue(), 30720);
  // The decay (parameter 38) keeps 30 * 512, since the second move has no x change.
  EXPECT_EQ(Module_New_Module::ParV[38]->xValue(), 30 * 512);
  EXPECT_TRUE(envF.Down);  // the readout shows until the release
  // The picture is copied while the readout shows, to compare with the picture after the release.
  const QImage during = envF.SLF.copy();
  QTest::mouseRelease(&envF, Qt::LeftButton, {}, p - QPoint(0, 10));
  EXPECT_FALSE(envF.Down);
  EXPECT_EQ(envF.ValueY[2], 60);
  EXPECT_NE(during, envF.SLF);  // the readout is gone from the picture

  zidtest::closeFakePort();
}

TEST_F(EnvClassWidget, RedrawHooksDoNothingOnceTheGraphIsGone) {
  auto* env = new EnvClass(nullptr, 0);
  ModelBridge::installForwarders();
  // The same widget is given for both graphs, so both hooks point at it; after the delete neither
  // may reach it, and the test passes by not crashing.
  EnvClass::InstallRedrawHooks(env, env);
  MidiHooks.classicDrawEnvF(37);
  delete env;
  MidiHooks.classicDrawEnvF(37);
  MidiHooks.classicDrawEnvV(41);
  SUCCEED();
}

}  // namespace
