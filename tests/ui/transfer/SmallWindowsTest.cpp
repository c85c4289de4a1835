// The small windows by real mouse and key events: the status strip, the
// transfer note, the about box, the small panel window, the program name box
// and the preset list viewer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/Module_New_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/MidiOut.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/program/Rodo_Program.h"
#include "support/MidiState.h"
#include "support/RecordingOut.h"
#include "support/Screens.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "ui/controls/SmallRodoClass.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/NoteKeys.h"
#include "ui/resources/Pictures.h"
#include "ui/transfer/About.h"
#include "ui/transfer/MsgTr.h"
#include "ui/transfer/RavevUzur.h"
#include "ui/transfer/RenWinE.h"
#include "ui/transfer/SmRodo.h"
#include "ui/transfer/StatWin.h"
#include "ui/app/WindowHooks.h"

namespace {

using zidtest::saveScreen;

using zidtest::RecordingOut;

// Fixture for every test here: SetUp puts the model in a known state and routes MIDI output to
// out, and TearDown deletes whatever small window is still current, so each test starts with none
// open.
class SmallWindowsTest : public ::testing::Test {
 protected:
  // Takes every message the model sends once SetUp hands it to Midi_Module; tests read out.sent,
  // whose last entry is the newest message.
  RecordingOut out;

  // With octave 60 and velocity 100, the note tests expect 'z' to send note-on 0x90, key 60,
  // velocity 100.
  void SetUp() override {
    zidtest::resetMidiState();
    A_____A.NL = "\r";
    A_____A.octave = 60;
    A_____A.MidiVolume = 100;
    ModelBridge::installForwarders();
    WindowHooks::InstallAll();
    Midi_Module::SetOutput(&out);
    // The about box test expects its label to read "Version 5.2.0" from this value.
    QCoreApplication::setApplicationVersion("5.2.0");
  }
  void TearDown() override {
    // Each pointer is cast to QWidget* so the braced list has one element type; deleting a null
    // pointer does nothing, so windows already gone are skipped.
    for (QWidget* w : {static_cast<QWidget*>(StatWin::current()), static_cast<QWidget*>(MsgTr::current()),
                       static_cast<QWidget*>(SmRodo::current()), static_cast<QWidget*>(RenWinE::current()),
                       static_cast<QWidget*>(About::current())})
      delete w;
    // The preset viewer needs its own teardown because closing it only hides it.
    RavevUzur::Destroy();
    NoteKeys::clear();
    // Detached before out, a fixture member, is destroyed after TearDown, so no later send reaches
    // it.
    Midi_Module::SetOutput(nullptr);
    WindowHooks::UninstallAll();
    MidiHooks.reset();
    A_____A.reset();
  }
};

// --- status strip -----------------------------------------------------------

TEST_F(SmallWindowsTest, StatusStripShowsOctaveAndVelocityFromTheKeysAndClosesItself) {
  // One key press: the octave and velocity set before it, the key, and the strip text expected
  // after it.
  struct Case {
    int64_t octave, volume;
    char key;
    const char* text;
  };
  // The cases expect the octave shown as the value over 12, less 2: 60 is octave 3, so 'p' shows 4
  // and 'o' shows 2, while at 0 and 120 the ends -2 and 8 stay. 'i' takes velocity 100 to 105 but
  // leaves 122; 'u' leaves 4.
  const Case cases[] = {
      {60, 100, 'p', "Octave 4"},  {60, 100, 'o', "Octave 2"},          {0, 100, 'o', "Octave -2"},
      {120, 100, 'p', "Octave 8"}, {100, 100, 'i', "Note Velocity: 105"}, {100, 122, 'i', "Note Velocity: 122"},
      {100, 4, 'u', "Note Velocity: 4"},
  };
  QPointer<SmRodo> player = SmRodo::ShowMe();
  for (const Case& c : cases) {
    A_____A.octave = c.octave;
    A_____A.MidiVolume = c.volume;
    QTest::keyClick(player, c.key);
    // The strip closes itself: the test holds it only through a QPointer.
    QPointer<StatWin> strip = StatWin::current();
    ASSERT_TRUE(strip) << c.key;
    EXPECT_EQ(strip->Stat->text(), c.text);
    EXPECT_TRUE(strip->isVisible());
  }
  // The strip left by the last key is checked for its fixed size, for showing without taking
  // focus, and for the one-shot one-second timer that closes it.
  QPointer<StatWin> strip = StatWin::current();
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->size(), QSize(275, 20));
  EXPECT_TRUE(strip->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(strip->Timer1->isSingleShot());
  EXPECT_EQ(strip->Timer1->interval(), 1000);
  strip->Timer1->stop();  // held open for its picture
  saveScreen(strip, "statwin.png");

  // Each key restarts the one-second count; after the last one the strip
  // goes. Once some of the count has run, a key puts it back up; a machine so
  // busy that the strip went before the count was seen running tries again.
  bool restarted = false;
  // Ten tries bound the test; restarted ends the loop once one try got both readings.
  for (int attempt = 0; attempt < 10 && !restarted; ++attempt) {
    QTest::keyClick(player, 'p');
    strip = StatWin::current();
    ASSERT_TRUE(strip);
    // Waits until at least 300 ms of the 1000 ms count has run, or until the strip has gone or
    // been replaced.
    const bool ran = QTest::qWaitFor(
        [&] { return !strip || StatWin::current() != strip || strip->Timer1->remainingTime() < 700; }, 10000);
    // A timed-out wait or a vanished strip gives no valid first reading, so the try is dropped and
    // the next key puts the strip up again.
    if (!ran || !strip || StatWin::current() != strip) continue;
    // Without a restart the count would have run on by the time between the
    // two readings, however long a busy machine made it.
    QElapsedTimer between;
    between.start();
    const int before = strip->Timer1->remainingTime();
    QTest::keyClick(player, 'p');
    EXPECT_EQ(StatWin::current(), strip.data());
    // before minus the elapsed time is the most a count that was not restarted could show: before
    // 650 and 5 ms elapsed allow at most 645, while a restarted count is near 1000, above 647.
    EXPECT_GT(strip->Timer1->remainingTime(), before - between.elapsed() + 2);
    restarted = true;
  }
  EXPECT_TRUE(restarted);
  // First the strip stops being current, then the QPointer turning null shows the object itself
  // was deleted.
  EXPECT_TRUE(QTest::qWaitFor([] { return StatWin::current() == nullptr; }, 10000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return strip.isNull(); }, 10000)) << "the strip closed but was not deleted";
  // The next key builds a new strip.
  A_____A.octave = 72;
  // 72 is octave 4 by the rule above, so 'o' shows 3 on the new strip.
  QTest::keyClick(player, 'o');
  ASSERT_NE(StatWin::current(), nullptr);
  EXPECT_EQ(StatWin::current()->Stat->text(), "Octave 3");
}

TEST_F(SmallWindowsTest, KeysThatReachTheStatusStripPlayNotes) {
  StatWin::Show("Octave 3");
  QTest::keyClick(StatWin::current(), 'z');
  ASSERT_FALSE(out.sent.empty());
  // Note-on on channel 1 for key 60, with velocity 100 from the MidiVolume set in SetUp.
  EXPECT_EQ(out.sent.back(), std::string("\x90\x3C", 2) + static_cast<char>(100));
}

// --- transfer note ------------------------------------------------------------

TEST_F(SmallWindowsTest, TransferNoteCountsTheSlotsWrittenAndCloses) {
  QWidget parent;
  parent.setGeometry(100, 100, 800, 600);
  parent.show();
  QPointer<MsgTr> note = MsgTr::Show(&parent, "Transmitting...");
  EXPECT_EQ(note->windowTitle(), "-");
  EXPECT_EQ(note->size(), QSize(265, 64));
  EXPECT_TRUE(note->windowFlags() & Qt::Tool);
  EXPECT_EQ(note->Stat->text(), "Transmitting...");
  // Show while the note is open returns the same instance and only replaces its text.
  for (int slot = 5; slot < 8; ++slot) {
    EXPECT_EQ(MsgTr::Show(&parent, "Transmitting... " + QString::number(slot)), note);
    EXPECT_EQ(note->Stat->text(), "Transmitting... " + QString::number(slot));
  }
  saveScreen(note, "msgtr.png");
  // CloseNote clears current(), so the next Show must build a new note.
  MsgTr::CloseNote();
  EXPECT_EQ(MsgTr::current(), nullptr);
  // Closed by its close box, the next use builds it again.
  note = MsgTr::Show(&parent, "Transmitting...");
  note->close();
  EXPECT_EQ(MsgTr::current(), nullptr);
  EXPECT_NE(MsgTr::Show(&parent, "Transmitting... 9"), nullptr);
}

// --- about box ----------------------------------------------------------------

TEST_F(SmallWindowsTest, AboutBoxTakesThePictureSizeAndClosesShortlyAfterAClick) {
  const QImage* pic = _x_Rodomoon::Rodomoon();
  ASSERT_NE(pic, nullptr);
  QPointer<About> box = About::ShowWindow();  // it closes itself
  EXPECT_EQ(box->size(), pic->size());
  QScreen* screen0 = QGuiApplication::screens().at(0);
  // The box is centred across the first screen, the half difference truncated: a 1920-wide screen
  // and a 601-wide picture give an offset of 659.
  EXPECT_EQ(box->x() - screen0->geometry().x(),
            static_cast<int>((screen0->geometry().width() - pic->width()) / 2.0));
  EXPECT_EQ(box->Labver->text(), "Version 5.2.0");
  EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(box->mask().isEmpty());
  saveScreen(box, "about.png");

  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() / 2, box->height() / 2));
  EXPECT_EQ(About::current(), box);  // not at once
  // The click only starts a 100 ms timer; the box closes when it fires.
  EXPECT_TRUE(box->Timer1->isActive());
  EXPECT_EQ(box->Timer1->interval(), 100);
  EXPECT_TRUE(QTest::qWaitFor([] { return About::current() == nullptr; }, 10000));
  // Null here means the box was deleted on closing, not just hidden.
  EXPECT_TRUE(box.isNull());
}

TEST_F(SmallWindowsTest, AboutBoxShownModallyReturnsWhenItClosesItself) {
  // ShowModal blocks in its own event loop, so the click is queued with a zero-delay timer and
  // runs inside that loop.
  QTimer::singleShot(0, [] {
    ASSERT_NE(About::current(), nullptr);
    EXPECT_TRUE(About::current()->isModal());
    QTest::mouseClick(About::current(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
  });
  About::ShowModal();  // returns only when it has closed
  QApplication::processEvents();
  EXPECT_EQ(About::current(), nullptr);
}

// --- small panel window ---------------------------------------------------------

TEST_F(SmallWindowsTest, SmallPanelRaisesItsFlagsWhileOpenAndTakesRefreshesOnlyThen) {
  // Opening the panel raises both edit flags in A_____A; the inner panel is one pixel wider than
  // the window, 601 against 600.
  QPointer<SmRodo> w = SmRodo::ShowMe();
  EXPECT_EQ(w->size(), QSize(600, 179));
  EXPECT_TRUE(A_____A.EDIT_SM_ON);
  EXPECT_TRUE(A_____A.EDIT_SW_ON);
  EXPECT_EQ(w->SmallRodo->size(), QSize(601, 179));
  // A second ShowMe while open returns the existing window instead of building another.
  EXPECT_EQ(SmRodo::ShowMe(), w);  // one instance
  saveScreen(w, "smrodo.png");

  // A whole-panel change reaches the open panel.
  RODO_Midi_Module::ChangeParam(128, 0, true);
  QApplication::processEvents();
  saveScreen(w, "smrodo-program.png");

  // Closing clears current() and lowers both flags once processEvents has run what the close
  // queued.
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(SmRodo::current(), nullptr);
  EXPECT_FALSE(A_____A.EDIT_SM_ON);
  EXPECT_FALSE(A_____A.EDIT_SW_ON);
  // Refreshes after closing do not bring it back.
  RODO_Midi_Module::ChangeParam(128, 0, true);
  RODO_Midi_Module::ChangeParam(3, 10, false);
  QApplication::processEvents();
  EXPECT_EQ(SmRodo::current(), nullptr);

  // Show Rodo again builds a new window; the bank window's activation closes it.
  SmRodo::ShowMe();
  EXPECT_TRUE(A_____A.EDIT_SM_ON);
  // Has the same effect on current() and EDIT_SM_ON as closing the window by hand.
  SmRodo::CloseIfOpen();
  QApplication::processEvents();
  EXPECT_EQ(SmRodo::current(), nullptr);
  EXPECT_FALSE(A_____A.EDIT_SM_ON);
}

TEST_F(SmallWindowsTest, SmallPanelPlaysNotesFromTheKeys) {
  QPointer<SmRodo> w = SmRodo::ShowMe();
  QTest::keyClick(w, 'z');
  ASSERT_FALSE(out.sent.empty());
  EXPECT_EQ(out.sent.back(), std::string("\x90\x3C", 2) + static_cast<char>(100));
  const size_t before = out.sent.size();
  QTest::keyClick(w, ' ');  // all notes off
  EXPECT_GT(out.sent.size(), before);
  // Only the second byte, the controller number, is checked, so the channel of the control change
  // is left open.
  EXPECT_EQ(static_cast<unsigned char>(out.sent.back()[1]), 123);
}

// --- program name box -----------------------------------------------------------

struct RenameCase {
  const char* half0;
  const char* half1;
  const char* shown0;
  const char* shown1;
  const char* sent;
};

TEST_F(SmallWindowsTest, NameBoxTrimsTheHalvesAndSendsThemPadded) {
  // Blanks are trimmed on both sides for display; on sending, trailing blanks pad each half back
  // to 12, so "Bass" gets 8 and "Low 2" gets 7.
  const RenameCase cases[] = {
      {"Warm Pad    ", "            ", "Warm Pad", "", "Warm Pad                "},
      {"   Bass     ", "  Low 2     ", "Bass", "Low 2", "Bass        Low 2       "},
      {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "ABCDEFGHIJKL", "MNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX"},
  };
  for (const RenameCase& c : cases) {
    std::vector<std::string> renamed;
    // The callback stores every name it gets, so a count other than one reveals a missed or
    // doubled rename.
    QPointer<RenWinE> box = RenWinE::ShowMe("MMAIN", c.half0, c.half1, [&](const std::string& n) { renamed.push_back(n); });
    EXPECT_EQ(box->CurPName[0]->text(), c.shown0);
    EXPECT_EQ(box->CurPName[1]->text(), c.shown1);
    // Name() already gives the padded 24-byte form before OK is pressed.
    EXPECT_EQ(box->Name(), c.sent);
    // OK calls the callback once with that name and closes the box, clearing current().
    QTest::mouseClick(box->PushOK, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0], c.sent);
    EXPECT_EQ(RenWinE::current(), nullptr);
  }
}

TEST_F(SmallWindowsTest, NameBoxTypingKeepsTwelveLatin1CharactersAHalf) {
  std::vector<std::string> renamed;
  QPointer<RenWinE> box = RenWinE::ShowMe("MMAIN", "Old Name    ", "Two         ", [&](const std::string& n) { renamed.push_back(n); });
  EXPECT_EQ(box->size(), QSize(264, 76));
  saveScreen(box, "renwine.png");
  QLineEdit* f0 = box->CurPName[0];
  QLineEdit* f1 = box->CurPName[1];
  QTest::mouseClick(f0, Qt::LeftButton);
  f0->selectAll();
  // Twenty characters typed into a field limited to twelve keep only the first twelve.
  QTest::keyClicks(f0, "Brand New Sound Long");  // cut at 12
  EXPECT_EQ(f0->text(), "Brand New So");
  QTest::mouseClick(f1, Qt::LeftButton);
  f1->selectAll();
  QTest::keyClick(f1, Qt::Key_Backspace);  // empty: 12 blanks
  // A Latin-1 letter is taken, a character beyond Latin-1 refused.
  QTest::sendKeyEvent(QTest::Click, f1, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
  QTest::keyClick(f1, 't');
  QTest::sendKeyEvent(QTest::Click, f1, Qt::Key_unknown, QString(QChar(0x20AC)), Qt::NoModifier);
  EXPECT_EQ(f1->text(), QString::fromUtf8("\xC3\xA9t"));
  QTest::keyClick(box, Qt::Key_Escape);  // not a cancel key
  EXPECT_TRUE(box->isVisible());
  QTest::keyClick(box, Qt::Key_Return);  // OK is the default button
  QApplication::processEvents();
  ASSERT_EQ(renamed.size(), 1u);
  // é goes out as the single Latin-1 byte 0xE9, then 't', and 10 blanks bring that half to 12;
  // "Brand New So" already fills the first half.
  EXPECT_EQ(renamed[0], std::string("Brand New So") + "\xE9t" + std::string(10, ' '));
}

TEST_F(SmallWindowsTest, NameBoxCancelAndTheCloseBoxRenameNothing) {
  std::vector<std::string> renamed;
  auto record = [&](const std::string& n) { renamed.push_back(n); };
  QPointer<RenWinE> box = RenWinE::ShowMe("MMAIN", "Keep        ", "Me          ", record);
  QTest::keyClicks(box->CurPName[0], "xyz");
  // PushButton1 closes the box without calling the callback, even though a field was edited.
  QTest::mouseClick(box->PushButton1, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(RenWinE::current(), nullptr);
  box = RenWinE::ShowMe("MMAIN", "Keep        ", "Me          ", record);
  box->close();
  QApplication::processEvents();
  EXPECT_TRUE(renamed.empty());
  // Another tag never renames.
  box = RenWinE::ShowMe("OTHER", "", "", record);
  QTest::mouseClick(box->PushOK, Qt::LeftButton);
  EXPECT_TRUE(renamed.empty());
}

TEST_F(SmallWindowsTest, NameBoxWhileGonotKeepsTheOldName) {
  std::vector<std::string> renamed;
  QPointer<RenWinE> box = RenWinE::ShowMe("MMAIN", "Old Name    ", "Two         ", [&](const std::string& n) { renamed.push_back(n); });
  {
    GonotGuard quiet;
    QTest::mouseClick(box->CurPName[0], Qt::LeftButton);
    box->CurPName[0]->selectAll();
    QTest::keyClicks(box->CurPName[0], "New");
  }
  // The guard is out of scope before OK, so a rename still happens, but with the old halves.
  QTest::mouseClick(box->PushOK, Qt::LeftButton);
  ASSERT_EQ(renamed.size(), 1u);
  EXPECT_EQ(renamed[0], "Old Name    Two         ");
}

// --- preset list viewer ----------------------------------------------------------

class PresetViewerTest : public SmallWindowsTest {
 protected:
  // Set as the viewer's documents folder, so exports land where the tests look.
  std::string dir;
  void SetUp() override {
    SmallWindowsTest::SetUp();
    dir = zidtest::makeTempDir("viewer");
    RavevUzur::documentsFolder = QString::fromStdString(dir);
    // Bank C, index 2, becomes current and gets 128 programs named "Bank C 0" to "Bank C 127", so
    // each slot has a known name.
    Rodo_Banks::SetCurrentBank(2);
    for (int i = 0; i < 128; ++i) {
      auto p = std::make_shared<Rodo_Program>();
      p->Initialize();
      p->Rename("Bank C " + std::to_string(i));
      Rodo_Banks::Put(2, i, p);
    }
  }
  void TearDown() override {
    // Cleared before the base TearDown so this path does not carry into other tests.
    RavevUzur::documentsFolder.clear();
    SmallWindowsTest::TearDown();
  }
};

TEST_F(PresetViewerTest, OpensWithTheBankListing) {
  RavevUzur* v = RavevUzur::ShowMe();
  EXPECT_EQ(v->windowTitle(), "Rodo-Duvedid Preset Viewer");
  // Program n appears at index n+1 as a three-digit number, two blanks and its name, so 128
  // programs need at least 130 lines.
  const QStringList lines = v->Text1->toPlainText().split('\n');
  ASSERT_GE(lines.size(), 130);
  EXPECT_EQ(lines[0], "Rodo-Duvedid Preset Bank");
  EXPECT_EQ(lines[2], QString::fromStdString("001  " + Rodo_Banks::Slot(2, 0)->Name));
  EXPECT_EQ(lines[129], QString::fromStdString("128  " + Rodo_Banks::Slot(2, 127)->Name));
  saveScreen(v, "ravevuzur.png");
}

TEST_F(PresetViewerTest, CubaseExportHintsOnceAndWritesToTheDocumentsFolder) {
  zidtest::ScriptedDialogs dialogs;
  RavevUzur* v = RavevUzur::ShowMe();
  // On the first press ScriptedDialogs records the folder hint instead of showing it.
  QTest::mouseClick(v->Command1, Qt::LeftButton);
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(dialogs.told[0], "Cubase script should be created in \r...\\CubaseXX\\Scripts\\patchnames folder");
  // With no file name set yet, the export writes to this default in the documents folder and
  // stores it in A_____A.
  const std::string path = dir + "/Veza Zidedav.txt";
  EXPECT_EQ(A_____A.CubasePatchFileName, path);
  EXPECT_TRUE(std::filesystem::exists(path));
  const QString shown = v->Text1->toPlainText();
  EXPECT_TRUE(shown.contains(QString::fromStdString(Rodo_Banks::Slot(2, 5)->Name)));
  // The viewer's text carries no "\r", though SetUp makes "\r" the line end the messages use.
  EXPECT_FALSE(shown.contains('\r'));
  // A second press exports at once.
  QTest::mouseClick(v->Command1, Qt::LeftButton);
  EXPECT_EQ(dialogs.told.size(), 1u);
}

TEST_F(PresetViewerTest, CakewalkExportNamesItsDefaultSilently) {
  zidtest::ScriptedDialogs dialogs;
  RavevUzur* v = RavevUzur::ShowMe();
  QTest::mouseClick(v->Command2, Qt::LeftButton);
  const std::string path = dir + "/Veza Zidedav.ins";
  EXPECT_EQ(A_____A.CakePatchFileName, path);
  EXPECT_TRUE(std::filesystem::exists(path));
  ASSERT_EQ(dialogs.told.size(), 1u);  // only the export's confirmation
  EXPECT_EQ(dialogs.told[0], "Cakewalk Instrument File created in: \r" + path);
}

TEST_F(PresetViewerTest, ShortPathsAreRefusedAndTheTextStillShows) {
  for (const char* name : {"a", "short.txt"}) {
    zidtest::ScriptedDialogs dialogs;
    // Both names are refused, and the stored name stays as it was.
    A_____A.CubasePatchFileName = name;
    RavevUzur* v = RavevUzur::ShowMe();
    v->Text1->clear();
    // Text1 was cleared just before, so finding the bank's names afterwards shows the listing is
    // put up even when the export is refused.
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    ASSERT_EQ(dialogs.told.size(), 1u) << name;
    // rfind from position 0 is a starts-with test: only the start of the message is checked.
    EXPECT_EQ(dialogs.told[0].rfind("Invalid Path", 0), 0u);
    EXPECT_EQ(A_____A.CubasePatchFileName, name);
    EXPECT_TRUE(v->Text1->toPlainText().contains(QString::fromStdString(Rodo_Banks::Slot(2, 0)->Name)));
  }
}

TEST_F(PresetViewerTest, LongTextsAreCutAt32000Bytes) {
  RavevUzur* v = RavevUzur::ShowMe();
  v->ShowText(std::string(32000, 'x'));
  EXPECT_EQ(v->Text1->toPlainText(), QString(32000, 'x'));
  // One byte more keeps the first 32000 and adds a cut marker on its own line.
  v->ShowText(std::string(32001, 'x'));
  EXPECT_EQ(v->Text1->toPlainText(), QString(32000, 'x') + "\n--------------Cut--------------");
}

TEST_F(PresetViewerTest, ResizingFollowsTheWidthAndClosingOnlyHides) {
  RavevUzur* v = RavevUzur::ShowMe();
  // Text1 is the window width less 278, so 565 gives 287 and 665 gives 387.
  EXPECT_EQ(v->Text1->width(), 565 - 278);
  v->resize(665, 400);
  EXPECT_EQ(v->Text1->width(), 387);
  // Its bottom stays 27 pixels above the window's bottom, while Command1 keeps its place.
  EXPECT_EQ(v->Text1->geometry().bottom() + 1, 400 - 27);
  EXPECT_EQ(v->Command1->geometry(), QRect(3, 85, 144, 23));
  v->Text1->setPlainText("kept");
  // Closing only hides: current() still returns the same object, and ShowMe shows it again with
  // its text and size kept.
  v->close();
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(RavevUzur::current(), v);
  EXPECT_EQ(RavevUzur::ShowMe(), v);
  EXPECT_EQ(v->Text1->toPlainText(), "kept");
  EXPECT_EQ(v->size(), QSize(665, 400));
}

}  // namespace
