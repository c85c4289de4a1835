// The miniature panel: its drawing from the edit buffer (one dot per knob, a
// picture per rotary and switch, nothing for a value without a picture), its
// editing by presses and knob drags (one paramChange per change), and the whole
// way from a knob drag to the instrument on the recording port and back.
#include <gtest/gtest.h>

#include "ui/core/ModelBridge.h"

#include <QPainter>
#include <QSignalSpy>
#include <filesystem>

#include "ControlsTestSupport.h"
#include "model/controls/uRodo_Module.h"
#include "model/core/GonotGuard.h"
#include "model/core/ParamSink.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "ui/controls/ParamWiring.h"
#include "ui/controls/SmallRodoClass.h"

namespace {

using namespace controlstest;

// Each test starts from cleared MIDI state, loaded strings and a freshly reset and initialised
// miniature model, with pictures loaded. TearDown clears MidiHooks and resets the model again, so
// nothing a test installed or stored carries into the next one.
class SmallRodoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    uRodo_Module::reset();
    uRodo_Module::InitializeSmMoon();
    usePictures();
  }
  void TearDown() override {
    MidiHooks.reset();
    uRodo_Module::reset();
    forgetPictures();
  }
  // Writes a value into the edit buffer as a program would. The panel draws only when
  // DisplayControl or ShowRodo is called afterwards, so each set here is followed by one of them.
  static void set(int p, int64_t v) { Module_New_Module::StoreParam(p, v, ParamOrigin::Program, false); }
  // Cuts out a rectangle so one drawn area can be compared with the same area of the blank panel.
  static QImage region(const QImage& img, QRect r) { return img.copy(r); }
};

TEST_F(SmallRodoTest, OpensOnTheBlankPanelAndKeepsOneDotPerKnob) {
  SmallRodoClass panel;
  panel.resize(100, 50);
  panel.show();
  // The requested 100 by 50 is not kept: once shown, the panel takes its fixed 601 by 179 size.
  EXPECT_EQ(panel.size(), QSize(601, 179));
  // BUFF starts as the blank panel picture. The picture is converted to BUFF's format so both
  // sides of the comparison share a format.
  EXPECT_EQ(panel.BUFF, ZZZZA_Pic.MiniV.convertToFormat(panel.BUFF.format()));

  set(17, 0);
  panel.DisplayControl(17, true);
  // Knob 17's dot moves with its value: at 0 it sits at (26, 45), and at 65535 at (37, 45), as
  // checked below.
  EXPECT_EQ(std::make_pair(panel.KX[17], panel.KY[17]), std::make_pair(int64_t{26}, int64_t{45}));
  EXPECT_NE(region(panel.BUFF, QRect(26, 45, 4, 4)), region(ZZZZA_Pic.MiniV, QRect(26, 45, 4, 4)).convertToFormat(panel.BUFF.format()));
  set(17, 65535);
  panel.DisplayControl(17, true);
  EXPECT_EQ(std::make_pair(panel.KX[17], panel.KY[17]), std::make_pair(int64_t{37}, int64_t{45}));
  // The old dot is gone: the panel is blank again there.
  EXPECT_EQ(region(panel.BUFF, QRect(26, 45, 4, 4)), region(ZZZZA_Pic.MiniV, QRect(26, 45, 4, 4)).convertToFormat(panel.BUFF.format()));

  // Parameters without an element draw nothing.
  const QImage before = panel.BUFF;
  // Parameters 16 and 67 have no element on the miniature panel, so BUFF stays byte for byte as it
  // was.
  panel.DisplayControl(16, true);
  panel.DisplayControl(67, true);
  EXPECT_EQ(panel.BUFF, before);
}

TEST_F(SmallRodoTest, TheInstrumentsRedrawsReachThePanelWhileItExists) {
  auto panel = std::make_unique<SmallRodoClass>();
  // The forwarders and InstallAsBankPanel together let the MidiHooks calls below reach this panel.
  ModelBridge::installForwarders();
  panel->InstallAsBankPanel();
  panel->show();
  set(18, 0);
  MidiHooks.bankSmallDisplayControl(18);
  // A redraw through the hook puts knob 18 at value 0 at (29, 158), the same way a direct
  // DisplayControl would.
  EXPECT_EQ(std::make_pair(panel->KX[18], panel->KY[18]), std::make_pair(int64_t{29}, int64_t{158}));
  {
    GonotGuard outer;  // a redraw within another guard leaves the flag to it
    // Inside an outer GonotGuard the redraw leaves GONOT set. Only the outer guard clears it when
    // its scope ends.
    MidiHooks.bankSmallShowRodo();
    EXPECT_TRUE(A_____A.GONOT);
  }
  EXPECT_FALSE(A_____A.GONOT);
  // Only ShowRodo fills TinyB[45], so a non-null entry shows the whole panel was drawn.
  EXPECT_FALSE(panel->TinyB[45].isNull());  // the whole panel was drawn
  panel.reset();
  // With the panel destroyed, both hooks must return without touching it.
  MidiHooks.bankSmallDisplayControl(18);  // the closed panel is left alone
  MidiHooks.bankSmallShowRodo();
}

TEST_F(SmallRodoTest, RotariesAndSwitchesShowTheirPicturesAndDamagedValuesDrawNothing) {
  SmallRodoClass panel;
  panel.show();
  // Builds the expected area: the blank panel under the element's CntSMleft and CntSMtop rectangle
  // with the picture drawn over it. It then compares that with the same area of BUFF.
  auto shows = [&](int p, const QImage* pic) {
    const QRect r(static_cast<int>(uRodo_Module::CntSMleft[p]), static_cast<int>(uRodo_Module::CntSMtop[p]), pic->width(),
                  pic->height());
    QImage want(pic->size(), panel.BUFF.format());
    want.fill(Qt::transparent);
    QPainter g(&want);
    g.drawImage(0, 0, region(ZZZZA_Pic.MiniV, r));
    g.drawImage(0, 0, *pic);
    g.end();
    return region(panel.BUFF, r) == want;
  };
  set(46, 0);
  panel.DisplayControl(46, true);
  // For rotary 46 the picture runs opposite to the value: 0 shows rotar4[3] and 3 shows rotar4[0].
  // For rotary 47, value 2 shows rotar6[2]. For switch 60, 0 shows SwSmBL[1] and 1 shows
  // SwSmBL[0].
  EXPECT_TRUE(shows(46, A_____A_Pic.rotar4[3]));
  set(46, 3);
  panel.DisplayControl(46, true);
  EXPECT_TRUE(shows(46, A_____A_Pic.rotar4[0]));
  set(47, 2);
  panel.DisplayControl(47, true);
  EXPECT_TRUE(shows(47, A_____A_Pic.rotar6[2]));
  set(60, 0);
  panel.DisplayControl(60, true);
  EXPECT_TRUE(shows(60, A_____A_Pic.SwSmBL[1]));
  set(60, 1);
  panel.DisplayControl(60, true);
  EXPECT_TRUE(shows(60, A_____A_Pic.SwSmBL[0]));

  const QImage before = panel.BUFF;
  set(46, 9);
  set(47, 0);
  set(60, 2);
  // 46 at 9, 47 at 0 and 60 at 2 have no picture. Each leaves the earlier drawing in place, so
  // BUFF does not change.
  for (int p : {46, 47, 60}) panel.DisplayControl(p, true);
  EXPECT_EQ(panel.BUFF, before);

  // A ShowRodo outside any guard leaves GONOT false when it returns.
  panel.ShowRodo(true);
  EXPECT_FALSE(A_____A.GONOT);
  {
    GonotGuard outer;
    panel.ShowRodo(true);
    EXPECT_TRUE(A_____A.GONOT);
  }
  EXPECT_FALSE(A_____A.GONOT);
}

TEST_F(SmallRodoTest, PressesFlipSwitchesStepRotariesAndStartKnobDrags) {
  SmallRodoClass panel;
  panel.show();
  // Each paramChange carries the parameter number and the new value.
  QSignalSpy sent(&panel, &SmallRodoClass::paramChange);
  auto last = [&] { return std::make_pair(sent.last().at(0).toInt(), sent.last().at(1).toInt()); };

  // A press on an empty spot selects no knob (knob_Index stays -1) and sends nothing.
  click(&panel, QPoint(300, 10));  // nothing there
  EXPECT_EQ(panel.knob_Index, -1);
  EXPECT_EQ(sent.count(), 0);

  set(56, 0);
  // Switch 56 flips 0 to 1, and from 5 it sends 0, not 6.
  click(&panel, QPoint(150, 150));
  EXPECT_EQ(last(), std::make_pair(56, 1));
  set(56, 5);
  click(&panel, QPoint(150, 150));
  EXPECT_EQ(last(), std::make_pair(56, 0));

  set(47, 2);
  // Rotary 47 steps up from 2 to 3 with RotDir 1. From 7 it steps down to 6 and RotDir turns to 0.
  click(&panel, QPoint(70, 40));
  EXPECT_EQ(last(), std::make_pair(47, 3));
  EXPECT_EQ(panel.RotDir, 1);
  set(47, 7);
  click(&panel, QPoint(70, 40));
  EXPECT_EQ(last(), std::make_pair(47, 6));
  EXPECT_EQ(panel.RotDir, 0);
  EXPECT_EQ(sent.count(), 4);

  // A drag after a press on a switch does nothing.
  press(&panel, QPoint(150, 150));
  dragTo(&panel, QPoint(35, 20));
  release(&panel, QPoint(35, 20));
  EXPECT_EQ(sent.count(), 5);

  // Knob drags: the same position twice sends once; the middle sends nothing.
  press(&panel, QPoint(35, 39));
  // The press on knob 17 only records the turning centre (22, 26). The value changes on the first
  // drag.
  EXPECT_EQ(std::make_pair(panel.CenterX, panel.CenterY), std::make_pair(int64_t{22}, int64_t{26}));
  EXPECT_EQ(sent.count(), 5);
  dragTo(&panel, QPoint(22, 39));
  dragTo(&panel, QPoint(22, 39));
  // A point straight below the centre gives 10922. The repeated identical move sends no second
  // change.
  EXPECT_EQ(last(), std::make_pair(17, 10922));
  // Going back to the press point sends nothing, so the count stays at six.
  dragTo(&panel, QPoint(35, 39));
  EXPECT_EQ(sent.count(), 6);
  dragTo(&panel, QPoint(48, 53));
  // Far down and right of the centre the knob reaches its top value, 65535.
  EXPECT_EQ(last(), std::make_pair(17, 65535));
  release(&panel, QPoint(48, 53));
}

TEST_F(SmallRodoTest, DraggingKnob17SendsToTheInstrumentAndShowsTheValueUntilRelease) {
  FakeMidiBackend* fake = nullptr;
  // The fake backend records each message written to the port. Opening it as "Synth:in" and
  // clearing what was sent leaves only the drag's messages to check.
  zidtest::useFakePort(fake, false);
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  Midi_OSX_Module::Initialize_Midi_OSX();
  ASSERT_NE(fake, nullptr);
  fake->clearSent();

  SmallRodoClass panel;
  ModelBridge::installForwarders();
  panel.InstallAsBankPanel();
  // ConnectToInstrument turns the panel's paramChange into messages on the port and a stored
  // value.
  ParamWiring::ConnectToInstrument(&panel);
  panel.show();
  set(17, 0);
  panel.ShowRodo(true);
  const QImage blankLines = region(panel.BUFF, QRect(257, 102, 100, 50));

  press(&panel, QPoint(35, 39));
  // A press alone sends nothing to the instrument.
  EXPECT_TRUE(fake->sent().empty());
  dragTo(&panel, QPoint(35, 20));
  EXPECT_EQ(fake->sent(), (std::vector<std::string>{std::string("\xB0\x03\x3F", 3), std::string("\xB0\x23\x7F", 3)}));
  // Straight above the centre, knob 17 stores 32767 and its dot moves to (31, 27).
  EXPECT_EQ(Module_New_Module::ParV[17]->xValue(), 32767);
  EXPECT_EQ(std::make_pair(panel.KX[17], panel.KY[17]), std::make_pair(int64_t{31}, int64_t{27}));

  // The three lines show the caption, the value / 256 and the value; the
  // same texts drawn on the saved backgrounds give the same picture.
  SmallRodoClass twin;
  // The twin is opened without being shown and has the three labels drawn directly. Its area is
  // the reference for what the drag should show.
  twin.Open();
  twin.LabLab(true, QStringLiteral("LFO Rate"), false);
  twin.ValLab(true, QStringLiteral("127"), false);
  twin.ValLab2(true, QStringLiteral("(32767)"), false);
  EXPECT_EQ(region(panel.BUFF, QRect(257, 102, 100, 50)), region(twin.BUFF, QRect(257, 102, 100, 50)));
  EXPECT_NE(region(panel.BUFF, QRect(257, 102, 100, 50)), blankLines);
  // Writes the dragged panel's picture out for inspection.
  saveScreen(panel.BUFF, QStringLiteral("controls-SmallRodoClass-drag"));

  release(&panel, QPoint(35, 20));
  // The release restores the saved blank label backgrounds and sends no further messages.
  EXPECT_EQ(region(panel.BUFF, QRect(257, 102, 100, 50)), blankLines);
  EXPECT_EQ(fake->sent().size(), 2u);

  zidtest::closeFakePort();
  // Closing the fake port and installing no ParamSink keep later tests from writing through this
  // test's wiring.
  ParamSink::install(nullptr);
}

}  // namespace
