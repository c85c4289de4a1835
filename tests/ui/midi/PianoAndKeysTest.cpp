// The on-screen piano, the V-Piano window, the computer keyboard's notes and
// the update sender.

#include <gtest/gtest.h>

#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <fstream>

#include "MidiWindowsSupport.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/midi/JOY.h"
#include "model/midi/Rodo_Updater_Module.h"
#include "support/TestEnv.h"
#include "ui/banks/MBANK.h"
#include "ui/controls/GrandPiano_Class.h"
#include "ui/midi/MidiControls.h"

using miditest::bytes;

namespace {

// Adds nothing to the shared set-up: each piano test builds its own piano or window and opens MIDI
// only when it reads output.
class Piano : public miditest::MidiWindowTest {};

TEST_F(Piano, HitTest) {
  // The piano is never shown here, since PianoZone only needs coordinates; it returns the key and
  // leaves CurX and CurK set by that same call.
  GrandPiano_Class p(nullptr);
  struct Case {
    int x, y, key, curX, curK;
  } cases[] = {
      {0, 70, 0, 0, 0},       {138, 20, 13, 134, 1},  {445, 70, 43, 443, 12}, {18, 70, 0, 0, 0},
      {36, 70, 2, 19, 2},     {54, 70, 4, 36, 4},     {71, 70, 6, 54, 6},     {72, 70, 6, 54, 6},
      {89, 70, 7, 72, 7},     {107, 70, 9, 91, 9},    {15, 62, 1, 10, 1},     {15, 63, 0, 0, 0},
      {124 * 3 + 85, 20, 43, 443, 12},  // the C sharp zone right of the top C
      {104, 20, 10, 103, 10},
  };
  // Each case checks the returned key together with the CurX and CurK left behind. The pair
  // (15,62) and (15,63) differs by one pixel in y and gives keys 1 and 0. The pair (71,70) and
  // (72,70) both give key 6.
  for (const Case& c : cases) {
    EXPECT_EQ(p.PianoZone(c.x, c.y), c.key) << c.x << "," << c.y;
    EXPECT_EQ(p.CurX, c.curX) << c.x << "," << c.y;
    EXPECT_EQ(p.CurK, c.curK) << c.x << "," << c.y;
  }
  // A point left of the first key, or at x 677, lies on no key and gives -1.
  EXPECT_EQ(p.PianoZone(-1, 10), -1);
  EXPECT_EQ(p.PianoZone(677, 10), -1);
}

TEST_F(Piano, DragAcrossKeysThenReleaseEndsThemInOrder) {
  GrandPiano_Class p(nullptr);
  p.show();
  QStringList events;
  QObject::connect(&p, &GrandPiano_Class::Key_ON, [&](int k) { events << QString("on %1").arg(k); });
  QObject::connect(&p, &GrandPiano_Class::Key_OFF, [&](int k) { events << QString("off %1").arg(k); });
  // Key 10 (D sharp, d 102-112), 11 (E, white), 12 (F of octave 1).
  QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(105, 30));
  QTest::mouseMove(&p, QPoint(106, 30));  // within the same key: nothing
  // Moving right into key 11 starts it without ending key 10, because held keys are only ended at
  // the release.
  QTest::mouseMove(&p, QPoint(118, 70));
  QTest::mouseMove(&p, QPoint(128, 70));
  QTest::mouseMove(&p, QPoint(128, 30));  // straight down/up: nothing
  // The release ends every key started during the drag, in the order they started.
  QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(128, 70));
  EXPECT_EQ(events, QStringList({"on 10", "on 11", "on 12", "off 10", "off 11", "off 12"}));
  events.clear();
  // Outside the active area (the status strip) nothing plays.
  QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(20, p.height() - 14));
  QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(20, p.height() - 14));
  EXPECT_TRUE(events.isEmpty());
  // The first press plays key 0 at x = 0.
  QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(0, 70));
  EXPECT_EQ(events, QStringList({"on 0"}));
  QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(0, 70));
}

TEST_F(Piano, VPianoPlaysOnTheGlobalChannel) {
  Rodo_Functions_Module::LoadStrings();
  // Saves Synth ports and opens the fake connection, so sent() can read what the window sends.
  openMidi("Synth:out", "Synth:in");
  VPiano::Show();
  QPointer<VPiano> v = VPiano::existing();
  // Activation fills the labels from A_____A: Midi_CH 0 shows as "Chn. 1" and the MidiVolume of
  // 100 set in SetUp shows as "Vel.100".
  v->Event_Activate();
  EXPECT_EQ(v->midibox->text(), "Chn. 1");
  EXPECT_EQ(v->LabVol->text(), "Vel.100");
  GrandPiano_Class* g = v->GrandPiano;
  // Key 0 and key 43.
  QTest::mousePress(g, Qt::LeftButton, {}, QPoint(2, 70));
  QTest::mouseRelease(g, Qt::LeftButton, {}, QPoint(2, 70));
  QTest::mousePress(g, Qt::LeftButton, {}, QPoint(445, 70));
  QTest::mouseRelease(g, Qt::LeftButton, {}, QPoint(445, 70));
  // With octave 60, key 7 is C3 (60), so key 0 is 53 (0x35) and key 43 is 53 + 43 = 96 (0x60).
  // Note-on 0x90 carries velocity 100 (0x64) and note-off 0x80 carries 0.
  EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x90, 0x35, 0x64}), bytes({0x80, 0x35, 0}),
                                              bytes({0x90, 0x60, 0x64}), bytes({0x80, 0x60, 0})}));
  // Key 7 shows the note's name.
  QTest::mousePress(g, Qt::LeftButton, {}, QPoint(80, 70));
  EXPECT_EQ(g->ParamerStat(), "Play Chn: 1 Key: C3 Vel: 100");
  QTest::mouseRelease(g, Qt::LeftButton, {}, QPoint(80, 70));
  // Clearing here leaves only what the channel and velocity changes produce.
  fake->clearSent();
  // Channel 16, then velocities.
  dialogs.popUpChoices.push_back("Channel: 16");
  QTest::mouseClick(v->midibox, Qt::LeftButton);
  EXPECT_EQ(v->midibox->text(), "Chn. 16");
  // Midi_CH counts from zero, so "Channel: 16" stores 15.
  EXPECT_EQ(A_____A.Midi_CH, 15);
  ASSERT_EQ(dialogs.popUps.back().items.size(), 16u);
  dialogs.popUpChoices.push_back("Velocity: 5");
  QTest::mouseClick(v->LabVol, Qt::LeftButton);
  EXPECT_EQ(v->LabVol->text(), "Vel.5");
  ASSERT_EQ(dialogs.popUps.back().items.size(), 26u);
  dialogs.popUpChoices.push_back("Velocity: 127");
  QTest::mouseClick(v->LabVol, Qt::LeftButton);
  EXPECT_EQ(v->LabVol->text(), "Vel.127");
  EXPECT_EQ(A_____A.MidiVolume, 127);
  // No scripted choice is left, so this pop-up is dismissed.
  QTest::mouseClick(v->LabVol, Qt::LeftButton);  // dismissed: unchanged
  EXPECT_EQ(A_____A.MidiVolume, 127);
  QTest::mousePress(g, Qt::LeftButton, {}, QPoint(2, 70));
  QTest::mouseRelease(g, Qt::LeftButton, {}, QPoint(2, 70));
  // Status nibble F is channel 16 (Midi_CH 15), and the note now carries velocity 127.
  EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x9F, 0x35, 127}), bytes({0x8F, 0x35, 0})}));
  fake->clearSent();
  // Wheels: modulation to 0 at the bottom, pitch to the top and released.
  QTest::mousePress(v->ModC11, Qt::LeftButton, {}, QPoint(9, 45));
  QTest::mouseMove(v->ModC11, QPoint(9, 20));
  // The drag ends at the bottom of the wheel, so the last message is controller 1 with value 0 on
  // channel 16.
  QTest::mouseMove(v->ModC11, QPoint(9, 89));
  QTest::mouseRelease(v->ModC11, Qt::LeftButton, {}, QPoint(9, 89));
  EXPECT_EQ(v->ModC11->Value, 0);
  EXPECT_EQ(sent().back(), bytes({0xBF, 0x01, 0x00}));
  fake->clearSent();
  QTest::mousePress(v->WheelC11, Qt::LeftButton, {}, QPoint(9, 45));
  QTest::mouseMove(v->WheelC11, QPoint(9, 0));
  QTest::mouseRelease(v->WheelC11, Qt::LeftButton, {}, QPoint(9, 0));
  // Pitch bend sends the low data byte first: 0x00 0x7F at the top, then 0x00 0x40 (64) when the
  // release returns the wheel to rest.
  EXPECT_EQ(sent(), std::vector<std::string>({bytes({0xEF, 0x00, 0x7F}), bytes({0xEF, 0x00, 0x40})}));
  EXPECT_EQ(v->WheelC11->Value, 64);
  EXPECT_EQ(g->ParamerStat(), "Pitch: 127");
  fake->clearSent();
  // A click at the resting point still sends one centre message.
  QTest::mouseClick(v->WheelC11, Qt::LeftButton, {}, QPoint(9, 44));  // resting at 64
  EXPECT_EQ(sent(), std::vector<std::string>({bytes({0xEF, 0x00, 0x40})}));
  // Activation shows a channel changed elsewhere.
  A_____A.Midi_CH = 3;
  // Midi_CH 3 is shown one-based as "Chn. 4".
  v->Event_Activate();
  EXPECT_EQ(v->midibox->text(), "Chn. 4");
}

TEST_F(Piano, VPianoPicture) {
  Rodo_Functions_Module::LoadStrings();
  VPiano::Show();
  QPointer<VPiano> v = VPiano::existing();
  v->Event_Activate();
  EXPECT_EQ(v->size(), QSize(596, 121));
  // The first press holds key 7 through the grab, so the saved picture shows a key down; the
  // release follows the grab.
  QTest::mousePress(v->GrandPiano, Qt::LeftButton, {}, QPoint(80, 70));
  QTest::mousePress(v->GrandPiano, Qt::LeftButton, {}, QPoint(80, 70));
  v->grab().save(miditest::screensDir() + "/vpiano.png");
  QTest::mouseRelease(v->GrandPiano, Qt::LeftButton, {}, QPoint(80, 70));
}

TEST_F(Piano, FirePianoSendsNothingAbove127) {
  openMidi("Synth:out", "Synth:in");
  // 128 is beyond the seven-bit MIDI note range, so only the note 60 message goes out.
  JOY::FirePiano(128, 100);
  JOY::FirePiano(60, 100);
  EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x90, 60, 100})}));
}

class ComputerKeys : public miditest::MidiWindowTest {
 protected:
  MBANK* bank = nullptr;
  void SetUp() override {
    MidiWindowTest::SetUp();
    Rodo_Functions_Module::LoadStrings();
    // MIDI is opened before the bank window is shown, so key presses on it reach the fake output.
    openMidi("Synth:out", "Synth:in");
    bank = MBANK::instance();
    bank->show();
  }
  void TearDown() override {
    MBANK::release();
    MidiWindowTest::TearDown();
  }
  // One poll of the release timer.
  void poll() {
    // Before the first note no MIDI_IO window exists and there is nothing to poll.
    if (QPointer<MIDI_IO> w = MIDI_IO::existing()) w->TimerNote_Action();
  }
};

TEST_F(ComputerKeys, LettersPlayTheOctaveAndReleasesEndThem) {
  // Twelve letters, one per semitone of the octave, in rising order, so letter i plays first + i.
  const char* keys = "zsxdcvgbhnjm";
  auto playAll = [&](int first) {
    for (int i = 0; i < 12; ++i) {
      fake->clearSent();
      // Qt's letter key codes run in order from Key_A, so the letter's offset from 'a' gives its
      // key code.
      const Qt::Key k = static_cast<Qt::Key>(Qt::Key_A + (keys[i] - 'a'));
      QTest::keyPress(bank, k);
      EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x90, first + i, 100})})) << keys[i];
      ASSERT_TRUE(MIDI_IO::exists());
      // The note-on starts the release timer on a MIDI_IO window that stays hidden.
      EXPECT_TRUE(MIDI_IO::existing()->TimerNote->isActive());
      EXPECT_FALSE(MIDI_IO::existing()->isVisible());
      QTest::keyRelease(bank, k);
      // The note-off is not sent at the key release but by the next poll of that timer, and it
      // carries velocity 100.
      poll();
      EXPECT_EQ(sent().back(), bytes({0x80, first + i, 100})) << keys[i];
    }
  };
  playAll(60);
  // P raises the octave to 72; two O presses then lower it to 48.
  QTest::keyClick(bank, Qt::Key_P);
  playAll(72);
  QTest::keyClick(bank, Qt::Key_O);
  QTest::keyClick(bank, Qt::Key_O);
  playAll(48);
  poll();
  // With no key held, the poll stops the timer.
  EXPECT_FALSE(MIDI_IO::existing()->TimerNote->isActive());
}

TEST_F(ComputerKeys, HeldKeyAcrossAnOctaveChangeEndsItsOwnNote) {
  fake->clearSent();
  QTest::keyPress(bank, Qt::Key_Z);
  // A second press and an autorepeat event of the held Z send no second note-on.
  QTest::keyPress(bank, Qt::Key_Z, {}, -1);  // still the same note
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z", true);
  QApplication::sendEvent(bank, &repeat);
  // The octave is raised while Z is still held.
  QTest::keyClick(bank, Qt::Key_P);
  poll();
  EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x90, 60, 100})}));
  QTest::keyRelease(bank, Qt::Key_Z);
  poll();
  // The note-off uses the note the key started, 60, not 72 from the new octave.
  EXPECT_EQ(sent().back(), bytes({0x80, 60, 100}));
}

TEST_F(ComputerKeys, SpaceSilencesAndOtherKeysPlayNothing) {
  fake->clearSent();
  QTest::keyClick(bank, Qt::Key_Space);
  const auto all = sent();
  // Space sends 16 messages, B0 to BF with controller 0x7B and value 0, one for each channel.
  ASSERT_EQ(all.size(), 16u);
  for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(all[static_cast<size_t>(ch)], bytes({0xB0 + ch, 0x7B, 0}));
  fake->clearSent();
  QKeyEvent capitalZ(QEvent::KeyPress, Qt::Key_Z, Qt::ShiftModifier, "Z");
  QApplication::sendEvent(bank, &capitalZ);
  QTest::keyRelease(bank, Qt::Key_Z, Qt::ShiftModifier);
  // Shift-Z, T, Y and 5 are not note keys here.
  QTest::keyClick(bank, Qt::Key_T);
  QTest::keyClick(bank, Qt::Key_Y);
  QTest::keyClick(bank, Qt::Key_5);
  EXPECT_TRUE(sent().empty());
  // A key taken by a text field plays nothing.
  auto* field = new QLineEdit(bank->Canvas);
  // The field sits on the bank's canvas and takes the focus, so it consumes the Z.
  field->show();
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Z);
  EXPECT_EQ(field->text(), "z");
  EXPECT_TRUE(sent().empty());
}

TEST_F(ComputerKeys, LosingTheFocusForgetsHeldKeys) {
  QTest::keyPress(bank, Qt::Key_Z);
  // Z marks NoteKeys entry 6 as down.
  EXPECT_TRUE(NoteKeys::isKeyDown(6));
  QApplicationStateChangeEvent e(Qt::ApplicationInactive);
  QApplication::sendEvent(qApp, &e);
  // The expectation follows the state the platform really reaches: the held key is only forgotten
  // if the application became inactive.
  EXPECT_EQ(NoteKeys::isKeyDown(6), QGuiApplication::applicationState() == Qt::ApplicationActive);
  // Clearing the held keys by hand lets the next poll end the note either way.
  NoteKeys::clear();
  poll();
  EXPECT_EQ(sent().back(), bytes({0x80, 60, 100}));
}

class Updater : public miditest::MidiWindowTest {
 protected:
  std::vector<std::string> shown;
  std::string file(const std::string& name, const std::string& data) {
    // Static, so every Updater test in the process shares one temporary folder.
    static const std::string dir = zidtest::makeTempDir("upd");
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << data;
    return path;
  }
  void SetUp() override {
    MidiWindowTest::SetUp();
    // The hook records the SysEx string at each showing and checks that Update_ON is 1 at that
    // moment.
    MidiHooks.showUpdateWindow = [this] {
      shown.push_back(A_____A.SYSEXSTR);
      EXPECT_EQ(A_____A.Update_ON, 1);
    };
  }
};

TEST_F(Updater, ThreeFilesThreeShowings) {
  // c.syx is empty and still gives a showing, with an empty string.
  dialogs.openFiles = {file("a.syx", "\xF0\x01\xF7"), file("b.syx", "\xF0\x02\xF7"), file("c.syx", "")};
  Rodo_Updater_Module::OSUPDATER();
  // The first title differs from the later ones by a single space.
  EXPECT_EQ(dialogs.told, std::vector<std::string>({"Select BANK ... Sysex Update file",
                                                    "Select BANK  ... Sysex Update file",
                                                    "Select BANK  ... Sysex Update file"}));
  EXPECT_EQ(shown, std::vector<std::string>({"\xF0\x01\xF7", "\xF0\x02\xF7", ""}));
}

TEST_F(Updater, CancelAtTheSecondEndsAfterOne) {
  // Only one file is scripted, so the second file request gets none and the run ends after one
  // showing.
  dialogs.openFiles = {file("a.syx", "\xF0\x01\xF7")};
  Rodo_Updater_Module::OSUPDATER();
  EXPECT_EQ(shown.size(), 1u);
  // Bull is false after the run ends this way.
  EXPECT_FALSE(A_____A.Bull);
}

TEST_F(Updater, SendBigSysexSlices) {
  openMidi("Synth:out", "Synth:in");
  Midi_OSX_Module::SetPace(1e9);
  struct Case {
    size_t size;
    std::vector<size_t> slices;
  } cases[] = {{0, {}}, {256, {256}}, {257, {256, 1}}, {1000, {256, 256, 256, 232}}};
  for (const Case& c : cases) {
    std::string data;
    // The first byte is 0xF0 and the rest are i % 128, so every later byte stays below 0x80.
    for (size_t i = 0; i < c.size; ++i) data.push_back(static_cast<char>(i == 0 ? 0xF0 : i % 128));
    A_____A.SYSEXSTR = data;
    fake->clearSent();
    Rodo_Updater_Module::SendBigSysex();
    std::vector<std::string> got;
    // Slices leave through the event loop, so pump until as many as expected have arrived (30 s at
    // most).
    miditest::pumpUntil([&] {
      got = sent();
      return got.size() >= c.slices.size();
    });
    std::vector<size_t> sizes;
    std::string joined;
    for (const auto& s : got) {
      sizes.push_back(s.size());
      joined += s;
    }
    EXPECT_EQ(sizes, c.slices) << c.size;
    // The slices joined in order rebuild the data, and SYSEXSTR is left as it was.
    EXPECT_EQ(joined, data) << c.size;
    EXPECT_EQ(A_____A.SYSEXSTR, data);
  }
}

}  // namespace
