// The bank window's items that open windows built elsewhere are live once the
// start-up hooks are in, and each opens its window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "model/core/A_____A.h"
#include "model/midi/Midi_Hooks.h"
#include "support/ScriptedDialogs.h"
#include "ui/banks/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/core/App.h"
#include "ui/core/WindowHooks.h"
#include "ui/menus/MenuBank.h"
#include "ui/midi/VPiano.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/transfer/TransferWindows.h"

namespace {

TEST(WindowHooks, BankWindowItemsOpenTheirWindows) {
  App app;
  zidtest::ScriptedDialogs dialogs;
  BankWindowHooks.reset();
  MidiHooks.reset();
  WindowHooks::InstallAll();
  EXPECT_TRUE(MidiHooks.showUpdateWindow);
  EXPECT_TRUE(MidiHooks.showMidiSetup);

  MBANK* w = MBANK::instance();
  for (const char* name : {"mnuMS", "OptionsVPiano", "OptionsXYPad", "BankPhantomPresetBanks", "mnuUOS"}) {
    QAction* a = w->Bar->item(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_TRUE(a->isEnabled()) << name;
  }
  // Items whose windows are not part of this build stay off.
  EXPECT_FALSE(w->Bar->item("FileAbout")->isEnabled());

  ASSERT_EQ(VPiano::existing(), nullptr);
  w->Bar->item("OptionsVPiano")->trigger();
  ASSERT_NE(VPiano::existing(), nullptr);
  EXPECT_TRUE(VPiano::existing()->isVisible());
  VPiano::release();

  w->Bar->item("BankPhantomPresetBanks")->trigger();
  EXPECT_TRUE(PhanSnd::exists());
  PhanSnd::release();

  MBANK::release();
  TransferWindows::uninstall();
  BankWindowHooks.reset();
  MidiHooks.reset();
}

}  // namespace
