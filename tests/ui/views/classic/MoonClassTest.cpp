// The front panel canvas driven by real mouse and wheel events: knob and
// selector drags, switch clicks, the wheel, the contextual click, the panel
// drag, the touch surface end to end on the recording MIDI port, the painting
// paths that must not crash, and the rendered pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "FrontPanelSupport.h"
#include "support/FakePort.h"
#include "support/TestEnv.h"
#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"

using frontpaneltest::Host;

namespace {

// Each test gets a fresh shared state and a fake MIDI output. That output records every message,
// so a test can check what the panel sent.
class MoonClassTest : public ::testing::Test {
 protected:
  FakeMidiBackend* fake = nullptr;

  void SetUp() override {
    frontpaneltest::resetState();
    // Removing the saved settings lets Initialize_Midi_OSX take the output named just below, not
    // one left by an earlier run.
    std::filesystem::remove(Midi_Module::SettingsPath());
    zidtest::useFakePort(fake, false);
    Midi_Module::MIDI_OUT_STRING = "Synth:in";
    Midi_OSX_Module::Initialize_Midi_OSX();
  }
  void TearDown() override {
    zidtest::closeFakePort();
    ResourcePath::setFolder(QString());
    A_____A.reset();
  }

  // A three-byte message in the form the fake port records it. The first byte 0xB0 is a control
  // change on channel 1.
  static std::string cc(int a, int b, int c) {
    return std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
  }
  // Without a fake port, nothing is recorded, and the list is empty.
  std::vector<std::string> sent() { return fake ? fake->sent() : std::vector<std::string>{}; }
  void clearSent() {
    if (fake) fake->clearSent();
  }

  // Moves the mouse with the left button held (QTest's mouseMove carries no buttons).
  static void drag(QWidget* w, QPoint to, Qt::MouseButtons held = Qt::LeftButton) {
    QMouseEvent e(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  static void hover(QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // dy is the wheel's angle delta. 120 is one notch in Qt.
  static void wheel(QWidget* w, QPoint at, int dy) {
    QWheelEvent e(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  }
  // Uses integer halves of the control's logical rectangle. It is only valid after a Resize has
  // laid the controls out.
  static QPoint centre(const MoonClass& p, int i) {
    const auto& c = *p.ParC[static_cast<size_t>(i)];
    return QPoint(static_cast<int>(c.Left + c.Width / 2), static_cast<int>(c.Top + c.Height / 2));
  }
};

// The control table is filled by the constructor alone, with entries 17 to 66. Entries 16 and 67
// stay empty, and each control starts at 0 with Range equal to Max.
TEST_F(MoonClassTest, TheTableIsBuiltWhenTheCanvasOpens) {
  MoonClass p;
  EXPECT_FALSE(p.ParC[16]);
  EXPECT_FALSE(p.ParC[67]);
  for (int i = 17; i <= 66; ++i) {
    ASSERT_TRUE(p.ParC[static_cast<size_t>(i)]);
    const auto& c = *p.ParC[static_cast<size_t>(i)];
    EXPECT_EQ(c.Value, 0);
    EXPECT_EQ(c.mValue, 0);
    EXPECT_FLOAT_EQ(c.Range, static_cast<float>(c.Max));
    EXPECT_TRUE(c.Visible);
  }
  EXPECT_FLOAT_EQ(p.ParC[46]->Range, 3.0f);
  EXPECT_FLOAT_EQ(p.ParC[47]->Range, 5.0f);
  EXPECT_EQ(p.ConL[26], 2213);
  EXPECT_EQ(p.conT[66], 762);
  EXPECT_FLOAT_EQ(p.mTotalWidth, 3010.0f);
  EXPECT_EQ(p.ScaleD, 0.0f);
  EXPECT_EQ(p.FindContIndex(150, 180), -1);  // no rectangles before the first rescale
  EXPECT_EQ(p.ParC[21]->Caption, "-128");   // an unchanged knob has its label
}

// The scale is width over the design width: 1505 / 3010 = 0.5. The panel sits under the 20-pixel
// bar.
TEST_F(MoonClassTest, ResizeScalesEverythingAndKeepsThePanelPainted) {
  Host h(1505);
  MoonClass& p = *h.panel;
  EXPECT_EQ(p.pos(), QPoint(0, 20));
  EXPECT_TRUE(p.isVisible());
  EXPECT_FALSE(p.BlockMe);
  EXPECT_FLOAT_EQ(p.ScaleD, 0.5f);
  EXPECT_EQ(p.height(), 444);
  EXPECT_EQ(p.Labelsize, 12);
  EXPECT_EQ((std::array<int64_t, 4>{p.TCLeft, p.TCTop, p.TCWidth, p.TCHeight}),
            (std::array<int64_t, 4>{661, 238, 209, 159}));
  EXPECT_EQ(p.LCD.deviceIndependentSize().toSize(), QSize(116, 58));
  EXPECT_EQ(p.ParC[32]->Left, 1095);
  EXPECT_EQ(p.KnobBIG[0].deviceIndependentSize().toSize(), QSize(65, 65));
  EXPECT_EQ(p.KnobSm[0].deviceIndependentSize().toSize(), QSize(43, 43));
  EXPECT_EQ(p.RotBIG[0].deviceIndependentSize().toSize(), QSize(60, 60));
  // Frames 17 and 18 of the big strip are the same picture.
  EXPECT_EQ(p.KnobBIG[17], p.KnobBIG[18]);
  // The knob's face is on the buffer at once, not the bare skin.
  const QImage before = p.BUFF.copy();
  // A second Resize at the same width gives a buffer identical to the first. So the knob faces are
  // already drawn by Resize itself.
  p.Resize(1505);
  EXPECT_EQ(p.BUFF, before);
  // The hit test at the new scale; an edge belongs to no control.
  const auto& k = *p.ParC[17];
  EXPECT_EQ(p.FindContIndex(k.Left + 1, k.Top + 1), 17);
  // The hit test is strict on both sides. Both x = Left and x = Left + Width miss the knob.
  EXPECT_EQ(p.FindContIndex(k.Left, k.Top + 5), -1);
  EXPECT_EQ(p.FindContIndex(k.Left + k.Width, k.Top + 5), -1);
}

TEST_F(MoonClassTest, AKnobPressAndReleaseRaisesOneValueChanged) {
  Host h(1900);
  MoonClass& p = *h.panel;
  QSignalSpy spy(&p, &MoonClass::ValueChanged);
  // The press alone raises nothing. The release raises exactly one ValueChanged for 19, and the
  // value stays 0 because the mouse never moved.
  QTest::mousePress(&p, Qt::LeftButton, Qt::NoModifier, centre(p, 19));
  EXPECT_EQ(spy.count(), 0);
  QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, centre(p, 19));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), 19);
  EXPECT_EQ(p.ParC[19]->Value, 0);
}

TEST_F(MoonClassTest, KnobDragEndToEndOnTheFakePort) {
  Host h(1900);
  MoonClass& p = *h.panel;
  clearSent();
  // (102,123) is the press point. A move onto that same point changes nothing and sends nothing.
  QTest::mousePress(&p, Qt::LeftButton, Qt::NoModifier, QPoint(102, 123));
  drag(&p, QPoint(102, 123));  // onto the centre: nothing
  EXPECT_TRUE(sent().empty());
  drag(&p, QPoint(102, 84));
  EXPECT_EQ(p.ParC[17]->Value, 32330);
  drag(&p, QPoint(142, 123));
  EXPECT_EQ(p.ParC[17]->Value, 51991);
  QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, QPoint(142, 123));
  // Each move sends a controller pair: the high part on controller 3 and the low part on 3 + 32,
  // as MIDI pairs 14-bit controllers. The release repeats the last pair, so two moves give six
  // messages.
  EXPECT_EQ(sent(), (std::vector<std::string>{cc(0xB0, 3, 0x3F), cc(0xB0, 0x23, 0x12), cc(0xB0, 3, 0x65),
                                              cc(0xB0, 0x23, 0x45), cc(0xB0, 3, 0x65), cc(0xB0, 0x23, 0x45)}));
  EXPECT_EQ(p.ParC[17]->Caption, "203");
}

TEST_F(MoonClassTest, TheDeadZoneHoldsAKnobAtItsEnd) {
  Host h(1900);
  MoonClass& p = *h.panel;
  QSignalSpy spy(&p, &MoonClass::ValueChanged);
  const auto& k = *p.ParC[18];
  const int r = static_cast<int>(k.Width / 2);
  const QPoint o(static_cast<int>(k.Left), static_cast<int>(k.Top));
  // The press is three pixels below the knob's centre. Each drag turns the knob to the angle of
  // the mouse around that centre.
  QTest::mousePress(&p, Qt::LeftButton, Qt::NoModifier, o + QPoint(r, r + 3));
  drag(&p, o + QPoint(r + 5, 4 * r));  // just right of straight down: the top, but the knob is at 0
  // The knob refuses to jump from 0 to the far end of its travel. The value and the signal count
  // both stay as they were.
  EXPECT_EQ(p.ParC[18]->Value, 0);
  EXPECT_EQ(spy.count(), 0);
  drag(&p, o + QPoint(0, r));  // straight left: inside the travel again
  EXPECT_EQ(p.ParC[18]->Value, 12670);
  EXPECT_EQ(spy.count(), 1);
  QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, o + QPoint(0, r));
  // The release raises one more ValueChanged, after the one raised by the move.
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(MoonClassTest, ASelectorFollowsItsSectors) {
  // Built without forwarding, so no MIDI is sent. s is a reference to the live control, so it sees
  // every change.
  Host h(1900, false);
  MoonClass& p = *h.panel;
  const auto& s = *p.ParC[47];
  const int r = static_cast<int>(s.Width / 2);
  const QPoint o(static_cast<int>(s.Left), static_cast<int>(s.Top));
  // Selector 47 has Range 5. Pointing straight up selects 3 and pointing right selects 5, and
  // KnobIndex follows the value.
  QTest::mousePress(&p, Qt::LeftButton, Qt::NoModifier, o + QPoint(r - 2, r));
  drag(&p, o + QPoint(r, 0));
  EXPECT_EQ(s.Value, 3);
  EXPECT_EQ(s.Caption, "3");
  drag(&p, o + QPoint(2 * r, r));
  EXPECT_EQ(s.Value, 5);
  QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, o + QPoint(2 * r, r));
  EXPECT_EQ(p.ParC[47]->KnobIndex, 5);
}

TEST_F(MoonClassTest, ASwitchClickFlipsItAtOnce) {
  Host h(1900);
  MoonClass& p = *h.panel;
  QSignalSpy spy(&p, &MoonClass::ValueChanged);
  clearSent();
  // A switch flips at the press, and that click raises one ValueChanged. With forwarding on, it
  // also sends MIDI.
  QTest::mouseClick(&p, Qt::LeftButton, Qt::NoModifier, centre(p, 60));
  EXPECT_EQ(p.ParC[60]->Value, 1);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), 60);
  EXPECT_FALSE(sent().empty());
  QTest::mouseClick(&p, Qt::LeftButton, Qt::NoModifier, centre(p, 60));
  EXPECT_EQ(p.ParC[60]->Value, 0);
  EXPECT_EQ(spy.count(), 2);  // nothing more at release
}

TEST_F(MoonClassTest, TheWheelStepsByTheResolution) {
  Host h(1900, false);
  MoonClass& p = *h.panel;
  QSignalSpy spy(&p, &MoonClass::ValueChanged);
  const QPoint at = centre(p, 20);
  hover(&p, at);
  // With a resolution of 1, one notch steps by 1. With a resolution of 256, it steps by 256: 1 →
  // 257 → 1.
  wheel(&p, at, 120);
  EXPECT_EQ(p.ParC[20]->Value, 1);
  A_____A.BITRES = 256;
  wheel(&p, at, 120);
  EXPECT_EQ(p.ParC[20]->Value, 257);
  wheel(&p, at, -120);
  EXPECT_EQ(p.ParC[20]->Value, 1);
  // Going from 1 down by 256 would give -255. The whole step is refused, not clamped, and no
  // signal is raised.
  wheel(&p, at, -120);  // would pass 0: refused whole
  EXPECT_EQ(p.ParC[20]->Value, 1);
  A_____A.BITRES = 7;
  wheel(&p, at, 120);
  EXPECT_EQ(p.ParC[20]->Value, 1);
  // Only the three accepted steps (+1, +256, −256) raised ValueChanged. The refused ones raised
  // nothing, including the step made with a resolution of 7.
  EXPECT_EQ(spy.count(), 3);
  // A selector steps by 1 whatever the resolution, and stops at its end.
  const QPoint sel = centre(p, 46);
  hover(&p, sel);
  // Selector 46 has Range 3, so five notches up from 0 stop at 3.
  for (int i = 0; i < 5; ++i) wheel(&p, sel, 120);
  EXPECT_EQ(p.ParC[46]->Value, 3);
  // Nothing under the last move: nothing happens.
  hover(&p, QPoint(800, 30));
  wheel(&p, QPoint(800, 30), 120);
  EXPECT_EQ(p.ParC[46]->Value, 3);
}

TEST_F(MoonClassTest, AContextualClickAsksForTheTypedValueField) {
  Host h(1900);
  MoonClass& p = *h.panel;
  QSignalSpy hide(&p, &MoonClass::HideCnt);
  QSignalSpy show(&p, &MoonClass::ShowCnt);
  QSignalSpy changed(&p, &MoonClass::ValueChanged);
  bool gonotSeen = false;
  // Records GONOT at the moment ShowCnt is delivered. The assertions below show it is raised
  // during the signal and cleared after it.
  QObject::connect(&p, &MoonClass::ShowCnt, &p, [&] { gonotSeen = A_____A.GONOT; });
  const QPoint at = centre(p, 60);
  QTest::mouseClick(&p, Qt::RightButton, Qt::NoModifier, at);
  QTest::mouseClick(&p, Qt::LeftButton, Qt::ControlModifier, centre(p, 21));
  EXPECT_EQ(hide.count(), 2);
  ASSERT_EQ(show.count(), 2);
  // ShowCnt carries the control index and the press position in panel coordinates.
  EXPECT_EQ(show.at(0), (QList<QVariant>{60, at.x(), at.y()}));
  EXPECT_EQ(show.at(1).at(0).toInt(), 21);
  EXPECT_TRUE(gonotSeen);
  EXPECT_FALSE(A_____A.GONOT);
  EXPECT_EQ(changed.count(), 0);
  // Neither contextual click changes a value or raises ValueChanged.
  EXPECT_EQ(p.ParC[60]->Value, 0);
}

TEST_F(MoonClassTest, TheEdgeBandDragsThePanel) {
  Host h(1900, false);
  MoonClass& p = *h.panel;
  // The edge band shows the move cursor, and the touch surface shows the pointing hand.
  hover(&p, QPoint(5, 200));
  EXPECT_EQ(p.cursor().shape(), Qt::SizeAllCursor);
  hover(&p, QPoint(p.TCLeft + 5, p.TCTop + 5));
  EXPECT_EQ(p.cursor().shape(), Qt::PointingHandCursor);
  QTest::mousePress(&p, Qt::LeftButton, Qt::NoModifier, QPoint(5, 200));
  // The press hides the top bar. The drag moves the panel by the mouse's offset, (30,−10), from
  // (0,20) to (30,10). The release shows the bar again.
  EXPECT_TRUE(h.bar->isHidden());
  drag(&p, QPoint(35, 190));
  EXPECT_EQ(p.pos(), QPoint(30, 10));
  QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, QPoint(5, 200));
  EXPECT_FALSE(h.bar->isHidden());
  EXPECT_FALSE(p.CDrag);
}

TEST_F(MoonClassTest, TheTouchSurfaceSendsItsControllersEndToEnd) {
  Host h(1900);
  MoonClass& p = *h.panel;
  // Parameters 83 and 87 give the controllers used by the X and Y axes, 12 and 13.
  Module_New_Module::StoreParam(83, 12, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(87, 13, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(91, 0, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(94, 255, ParamOrigin::Program, false);
  clearSent();
  QTest::mousePress(&p, Qt::LeftButton, Qt::NoModifier, QPoint(835, 301));
  EXPECT_TRUE(p.TCON);
  EXPECT_TRUE(h.readout->isVisible());
  // The read-out appears at the touch surface's left edge, just under the panel: 20 for the bar
  // plus the panel height.
  EXPECT_EQ(h.readout->pos(), QPoint(static_cast<int>(p.TCLeft), 20 + p.height()));
  EXPECT_TRUE(sent().empty());
  drag(&p, QPoint(965, 400));
  EXPECT_EQ(sent(), (std::vector<std::string>{cc(0xB0, 12, 63), cc(0xB0, 13, 63)}));
  // The stored text separates its lines with \r. The label shows the same text with \n.
  EXPECT_EQ(p.TCTextValue, "CC# 12-   X:63\rCC# 13-  Y:63");
  EXPECT_EQ(h.readout->text(), "CC# 12-   X:63\nCC# 13-  Y:63");
  // The values are unchanged, so nothing more is sent.
  drag(&p, QPoint(965, 400));  // unchanged: nothing sent
  EXPECT_EQ(sent().size(), 2u);
  clearSent();
  QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, QPoint(965, 400));
  // The release sends 0 on both controllers, hides the read-out and resets SendX.
  EXPECT_EQ(sent(), (std::vector<std::string>{cc(0xB0, 12, 0), cc(0xB0, 13, 0)}));
  EXPECT_FALSE(h.readout->isVisible());
  EXPECT_EQ(p.SendX, 0);

  // A contextual touch drives A and Gate, both off here: nothing is sent.
  clearSent();
  QTest::mousePress(&p, Qt::RightButton, Qt::NoModifier, QPoint(835, 301));
  // A right-button press sets CMC. The touch then drives the A and Gate controllers, not X and Y.
  EXPECT_TRUE(p.CMC);
  drag(&p, QPoint(965, 400), Qt::RightButton);
  EXPECT_EQ(p.TCTextValue, "TS-A Controller OFF\rTS-G Controller OFF");
  QTest::mouseRelease(&p, Qt::RightButton, Qt::NoModifier, QPoint(965, 400));
  EXPECT_TRUE(sent().empty());
}

TEST_F(MoonClassTest, SettersRaiseNoEventAndSkipWhatIsAlreadyShown) {
  Host h(1900, false);
  MoonClass& p = *h.panel;
  A_____A.PaintLabelON = true;
  QSignalSpy spy(&p, &MoonClass::ValueChanged);
  // These setters raise no ValueChanged. They only store the value and repaint the control's face
  // and caption.
  p.SetValue(21, 32768, true);
  EXPECT_EQ(p.ParC[21]->Caption, "0");
  EXPECT_EQ(p.ParC[21]->KnobIndex, 30);
  p.SetValueKB(18, 65535, true);
  EXPECT_EQ(p.ParC[18]->KnobIndex, 62);
  p.SetValueCN(22, 65535, true);
  EXPECT_EQ(p.ParC[22]->Caption, "127");
  EXPECT_EQ(p.ParC[22]->KnobIndex, 59);
  // SetValueKB on a selector stores Value but leaves mValue at 0.
  p.SetValueKB(46, 2, true);  // not a knob: stored only
  EXPECT_EQ(p.ParC[46]->Value, 2);
  EXPECT_EQ(p.ParC[46]->mValue, 0);
  const QImage shown = p.BUFF.copy();
  p.SetValue(21, 32768, true);
  // Setting the value already shown repaints nothing.
  EXPECT_EQ(p.BUFF, shown);
  EXPECT_EQ(spy.count(), 0);
  // ChangeValue raises one ValueChanged without changing the stored value.
  p.ChangeValue(30);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(p.ParC[30]->Value, 0);
  // Increment at the ends does nothing; in range it raises before it repaints.
  int64_t seen = -1;
  QObject::connect(&p, &MoonClass::ValueChanged, &p, [&](int i) { seen = p.ParC[static_cast<size_t>(i)]->Value; });
  // 56 at 0 cannot go below 0, and 6 is beyond selector 47's Range of 5. Both calls are refused
  // silently.
  p.Increment(56, -1);
  p.Increment(47, 6);
  EXPECT_EQ(spy.count(), 1);
  p.Increment(56, 1);
  // The slot already sees 1. So Increment stores the new value before it raises the signal.
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(p.ParC[56]->mValue, 1);
}

TEST_F(MoonClassTest, AChangedLabelIsDrawnOnAFreshFrame) {
  A_____A.PaintLabelON = true;
  // Two hosts. a reaches 1100 by way of 1000, b is set to 1100 directly, and their knob pixels
  // must match.
  Host a(1900, false), b(1900, false);
  // 1000 and 1100 share a frame of the small strip but not a label.
  a.panel->SetValueCN(18, 1000, true);
  a.panel->SetValueCN(18, 1100, true);
  EXPECT_EQ(a.panel->ParC[18]->Caption, "4");
  b.panel->SetValue(18, 1100, true);
  const auto& k = *a.panel->ParC[18];
  const qreal r = a.panel->BUFF.devicePixelRatio();
  // The knob's logical rectangle is scaled by the buffer's pixel ratio to find its pixels in BUFF.
  const QRect knob(qRound(k.Left * r), qRound(k.Top * r), qRound(k.Width * r), qRound(k.Height * r));
  EXPECT_EQ(a.panel->BUFF.copy(knob), b.panel->BUFF.copy(knob));
  // With labels off a value within the shown frame leaves the face alone.
  A_____A.PaintLabelON = false;
  const QImage before = a.panel->BUFF.copy();
  a.panel->SetValueCN(18, 1200, true);
  // With labels off, 1200 falls on the frame already shown. The face and caption stay as they
  // were.
  EXPECT_EQ(a.panel->BUFF, before);
  EXPECT_EQ(a.panel->ParC[18]->Caption, "4");
}

TEST_F(MoonClassTest, OddValuesAndMissingPicturesPaintWithoutACrash) {
  Host h(1900, false);
  MoonClass& p = *h.panel;
  const QImage before = p.BUFF.copy();
  // Values out of a control's range, and indices 16, 67, 99 and 12, which have no control, must
  // all be taken without a crash.
  p.SetValue(60, 5, true);  // a switch has no picture for 5
  p.SetValue(17, -7000, true);
  p.SetValue(46, 9, true);
  p.SetValue(16, 1, true);
  p.SetValue(67, 1, true);
  p.SetValueKB(99, 1, true);
  p.Increment(12, 1);
  // −7000 is held to the first frame. Selector 46 at 9 shows frame 5.
  EXPECT_EQ(p.ParC[17]->KnobIndex, 0);
  EXPECT_EQ(p.ParC[46]->KnobIndex, 5);
  p.SetValue(60, 0, true);
  // Without the pictures the panel still rescales, stays usable and visible.
  ResourcePath::setFolder(QString::fromStdString(zidtest::makeTempDir("nopics")));
  Pictures::forgetAll();
  // With an empty pictures folder, Resize still lays the panel out. The pictures are then null
  // images.
  p.Resize(1000);
  EXPECT_TRUE(p.isVisible());
  EXPECT_FALSE(p.BlockMe);
  EXPECT_TRUE(p.KnobBIG[0].isNull());
  p.SetValue(17, 1000, true);
  p.SetValue(61, 1, true);
  p.SetLCD("No", "Pictures", true);
  // Too narrow to show anything: nothing is found anywhere.
  p.Resize(3);
  EXPECT_EQ(p.height(), 0);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(p.FindContIndex(x, 0), -1);
  // Clears the picture cache, so later tests load the real pictures again.
  Pictures::forgetAll();
}

TEST_F(MoonClassTest, TheLcdKeepsItsLinesAndHonoursTheBlock) {
  Host h(1900, false);
  MoonClass& p = *h.panel;
  p.SetLCD("Warm Brass  ", "Lead 12", false);
  // SetLCD keeps each line as given, trailing spaces included.
  EXPECT_EQ(p.CName[0], "Warm Brass  ");
  const QImage withName = p.BUFF.copy();
  p.BlockLCD = true;
  // While BlockLCD is set, SetLCD stores nothing and leaves the buffer as it was.
  p.SetLCD("Other", "Name", true);
  EXPECT_EQ(p.CName[1], "Lead 12");
  EXPECT_EQ(p.BUFF, withName);
  p.BlockLCD = false;
  // Paint_SKIN redraws the LCD from the stored names. Those are still the pre-block lines, so the
  // picture matches.
  p.Paint_SKIN();
  EXPECT_EQ(p.CName[1], "Lead 12");
  EXPECT_EQ(p.BUFF, withName);
}

}  // namespace
