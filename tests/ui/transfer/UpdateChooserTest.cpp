// The update chooser and its two edition windows, driven by mouse clicks: the
// edition chosen, the update files handed to the update sender, Cancel and the
// close box, and the backup of the seven user banks before an update.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "model/core/A_____A.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "support/MidiState.h"
#include "support/RecordingOut.h"
#include "support/Screens.h"
#include "support/ScriptedDialogs.h"
#include "ui/app/WindowHooks.h"
#include "ui/resources/ResourceFiles.h"
#include "ui/transfer/M_UP.h"
#include "ui/transfer/OS_Firmware340.h"
#include "support/TransferWindowsClosed.h"

namespace {

using zidtest::saveScreen;

using zidtest::RecordingOut;

// Drives the firmware update chooser and its keyboard and rack edition windows with real mouse
// clicks, with every outgoing MIDI message caught by a recording port. Each test opens windows
// through their static ShowWindow calls and finds them again through current(), which the tests
// expect to be null once a window has closed. MidiHooks callbacks stand in for the update sender
// and the receive window, capturing the shared A_____A state at the moment each would open.
// TearDown deletes whatever windows are still registered, then resets the hooks and the shared
// state so no test leaks into the next.
class UpdateChooserTest : public ::testing::Test {
 protected:
  // Every message the module sends during a test is appended to out.sent; the Bank B test
  // concatenates them to compare with the file.
  RecordingOut out;

  // State is reset before the hooks are installed and the output set, so no window opens against a
  // previous test's values.
  void SetUp() override {
    zidtest::resetMidiState();
    Rodo_Functions_Module::reset();
    WindowHooks::InstallAll();
    Midi_Module::SetOutput(&out);
  }
  void TearDown() override {
    // Deleting a null current() is a no-op, so this holds whether or not the test already closed
    // the windows.
    delete OS_Firmware340::current();
    for (const char* tag : {"KBD", "RME"}) delete OS_FirmwareEdition::current(tag);
    zidtest::closeTransferWindows();
    Midi_Module::SetOutput(nullptr);
    WindowHooks::UninstallAll();
    MidiHooks.reset();
    A_____A.reset();
  }
  // Three event rounds let a click's close and the opening it triggers run in turn; the
  // DeferredDelete pass then destroys windows scheduled for deletion, so current() can report
  // null.
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(UpdateChooserTest, ChooserOpensTheChosenEditionOrCloses) {
  struct Case {
    // The value of button picks the clicked control: -1 means PushButton1 (Cancel); 0 or 1 index
    // PushB.
    int button;  // 0 rack, 1 keyboards, -1 Cancel
    const char* shown;
    const char* heading;
  };
  const Case cases[] = {{1, "KBD", "Duvedid OS Firmware 3.5 - Keyboards only!"},
                        {0, "RME", "Duvedid OS Firmware 3.5 - Rack (RME) only!"},
                        {-1, nullptr, nullptr}};
  for (const Case& c : cases) {
    QPointer<OS_Firmware340> chooser = OS_Firmware340::ShowWindow();
    EXPECT_EQ(chooser->windowTitle(), "Duvedid OS Firmware 3.5");
    EXPECT_EQ(chooser->size(), QSize(347, 142));
    EXPECT_TRUE(chooser->PushButton1->isDefault());
    EXPECT_TRUE(chooser->isModal());
    if (c.button < 0) saveScreen(chooser, "os-firmware-chooser.png");
    QTest::mouseClick(c.button < 0 ? chooser->PushButton1 : chooser->PushB[static_cast<size_t>(c.button)],
                      Qt::LeftButton);
    settle();
    EXPECT_EQ(OS_Firmware340::current(), nullptr);
    for (const char* tag : {"KBD", "RME"}) {
      OS_FirmwareEdition* w = OS_FirmwareEdition::current(tag);
      // Only the edition named in the case may be open and visible; for Cancel, neither.
      const bool expected = c.shown != nullptr && std::string(tag) == c.shown;
      EXPECT_EQ(w != nullptr && w->isVisible(), expected) << tag;
      if (expected) {
        EXPECT_EQ(w->StaticText1->text(), c.heading);
        EXPECT_EQ(w->windowTitle(), "Duvedid OS Firmware 3.5");
      }
      // Each edition window is deleted, so every round starts with no edition open.
      delete w;
    }
  }
}

TEST_F(UpdateChooserTest, EditionWindowsStandAsDesigned) {
  struct Case {
    const char* tag;
    int height, topB, topA, topC, topD, topCancel;
    const char* picture;
  };
  // The rack window is 14 pixels taller, and every button sits lower than on the keyboard one.
  const Case cases[] = {{"KBD", 373, 200, 233, 267, 301, 345, "os-firmware-keyboards.png"},
                        {"RME", 387, 206, 240, 277, 311, 352, "os-firmware-rack.png"}};
  for (const Case& c : cases) {
    OS_FirmwareEdition* w = OS_FirmwareEdition::ShowWindow(c.tag);
    EXPECT_EQ(w->size(), QSize(442, c.height));
    EXPECT_EQ(w->PushB[1]->geometry(), QRect(141, c.topB, 160, 22));
    EXPECT_EQ(w->PushB[0]->geometry(), QRect(141, c.topA, 160, 22));
    EXPECT_EQ(w->PushB[2]->geometry(), QRect(141, c.topC, 160, 22));
    EXPECT_EQ(w->PushB[3]->geometry(), QRect(141, c.topD, 160, 22));
    EXPECT_EQ(w->PushButton1->geometry(), QRect(181, c.topCancel, 80, 22));
    EXPECT_TRUE(w->PushB[1]->isDefault());
    EXPECT_EQ(w->PushB[1]->text(), "Send Bank B");
    saveScreen(w, c.picture);
    delete w;
  }
}

TEST_F(UpdateChooserTest, SendButtonsHandTheirFileToTheUpdateSender) {
  struct Case {
    const char* tag;
    int index;
    const std::string& (*file)();
  };
  const Case cases[] = {
      {"KBD", 1, &_x_k_bank_B_350::k_bank_B_350}, {"KBD", 0, &_x_k_bank_A_350::k_bank_A_350},
      {"KBD", 3, &_x_k_bank_D_350::k_bank_D_350}, {"RME", 2, &_x_RME_bank_C_350::RME_bank_C_350},
      {"RME", 1, &_x_RME_bank_B_350::RME_bank_B_350},
  };
  struct Shown {
    std::string data;
    int64_t updateOn;
    bool editionOpen;
  };
  std::vector<Shown> shown;
  for (const Case& c : cases) {
    OS_FirmwareEdition* w = OS_FirmwareEdition::ShowWindow(c.tag);
    // The hook records what the sender would have received, and whether the edition window was
    // still open when it did.
    MidiHooks.showUpdateWindow = [&] {
      shown.push_back({A_____A.SYSEXSTR, A_____A.Update_ON, OS_FirmwareEdition::current(c.tag) != nullptr});
    };
    // The second click checks that the same file is handed over again once the first send has
    // finished.
    for (int twice = 0; twice < 2; ++twice) {  // the same file again after the sender closed
      shown.clear();
      QTest::mouseClick(w->PushB[static_cast<size_t>(c.index)], Qt::LeftButton);
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_FALSE(c.file().empty());
      EXPECT_EQ(shown[0].data, c.file()) << c.tag << c.index;
      EXPECT_EQ(shown[0].updateOn, 1);
      EXPECT_TRUE(shown[0].editionOpen);
    }
    EXPECT_EQ(OS_FirmwareEdition::current(c.tag), w);
    delete w;
  }
}

TEST_F(UpdateChooserTest, SendBankBReachesTheInstrumentThroughTheUpdateSender) {
  OS_FirmwareEdition* w = OS_FirmwareEdition::ShowWindow("KBD");
  bool started = false;
  // A zero timer runs inside the event loop the click starts, so the sender can be driven while
  // mouseClick has not yet returned.
  QTimer::singleShot(0, [&] {
    QPointer<M_UP> up = M_UP::current();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->Stat->text(),
              QString("Loaded Sysex: %1 bytes.").arg(_x_k_bank_B_350::k_bank_B_350().size()));
    QTest::mouseClick(up->StartCom, Qt::LeftButton);
    started = true;
    // Exit becomes enabled only when the transfer finishes; the wait allows up to 30 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return up->PushButton1->isEnabled(); }, 30000));
    QTest::mouseClick(up->PushButton1, Qt::LeftButton);  // Exit
  });
  QTest::mouseClick(w->PushB[1], Qt::LeftButton);  // returns when the sender has closed
  EXPECT_TRUE(started);
  std::string arrived;
  for (const std::string& m : out.sent) arrived += m;
  EXPECT_EQ(arrived, _x_k_bank_B_350::k_bank_B_350());
  // After the sender exits, no update remains pending.
  EXPECT_EQ(A_____A.Update_ON, 0);
  EXPECT_EQ(OS_FirmwareEdition::current("KBD"), w);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(UpdateChooserTest, CancelAndTheCloseBoxClearThePendingUpdate) {
  for (bool closeBox : {false, true}) {
    OS_FirmwareEdition* w = OS_FirmwareEdition::ShowWindow("RME");
    // A pending update is set up first so the test can show that both ways of closing clear it.
    A_____A.Update_ON = 1;
    A_____A.SYSEXSTR = "data";
    if (closeBox)
      w->close();
    else
      QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    settle();
    EXPECT_EQ(OS_FirmwareEdition::current("RME"), nullptr);
    EXPECT_EQ(A_____A.Update_ON, 0) << closeBox;
  }
}

TEST_F(UpdateChooserTest, BackupReceivesTheBanksOffersTheSaveAndComesBack) {
  for (bool complete : {true, false}) {
    zidtest::ScriptedDialogs dialogs;
    OS_FirmwareEdition* w = OS_FirmwareEdition::ShowWindow("KBD");
    A_____A.SYSEXSTR = "left alone";
    QPointer<OS_FirmwareEdition> old(w);
    bool receiveShown = false;
    // Runs in place of the receive window and checks what is in place when it opens.
    MidiHooks.showReceiveWindow = [&](bool modal) {
      receiveShown = true;
      EXPECT_TRUE(modal);
      EXPECT_EQ(A_____A.Receive_TYPE, 7);
      EXPECT_EQ(OS_FirmwareEdition::current("KBD"), nullptr);  // closed while the receive runs
      EXPECT_TRUE(dialogs.fileTitles.empty());
      // The value of SaveX decides whether the save is offered afterwards; the check below expects
      // one file dialog only when it is true.
      Rodo_Functions_Module::SaveX = complete;  // the receive reached bank G
    };
    QTest::mouseClick(w->PushBup, Qt::LeftButton);
    settle();
    EXPECT_TRUE(receiveShown);
    EXPECT_EQ(dialogs.fileTitles.size(), complete ? 1u : 0u);
    OS_FirmwareEdition* fresh = OS_FirmwareEdition::current("KBD");
    ASSERT_NE(fresh, nullptr);
    // The window that was clicked is destroyed and a new one takes its place.
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(fresh->isVisible());
    // The backup leaves any loaded update data unchanged.
    EXPECT_EQ(A_____A.SYSEXSTR, "left alone");
    delete fresh;
  }
}

}  // namespace
