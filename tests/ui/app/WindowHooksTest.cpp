// The bank window's items that open windows built elsewhere are live once the
// start-up hooks are in, and each opens its window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "model/core/A_____A.h"
#include "model/midi/Midi_Hooks.h"
#include "support/ScriptedDialogs.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/app/WindowHooks.h"
#include "ui/menus/MenuBank.h"
#include "ui/midi/VPiano.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/transfer/OS_Firmware340.h"
#include "ui/transfer/RavevUzur.h"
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
  for (const char* name : {"mnuMS", "OptionsVPiano", "OptionsXYPad", "BankPhantomPresetBanks", "mnuUOS", "FileAbout",
                           "HelpRodoDuvedidOSUpdate34", "mnuPatcgView"}) {
    QAction* a = w->Bar->item(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_TRUE(a->isEnabled()) << name;
  }

  ASSERT_EQ(VPiano::existing(), nullptr);
  w->Bar->item("OptionsVPiano")->trigger();
  ASSERT_NE(VPiano::existing(), nullptr);
  EXPECT_TRUE(VPiano::existing()->isVisible());
  VPiano::release();

  w->Bar->item("BankPhantomPresetBanks")->trigger();
  EXPECT_TRUE(PhanSnd::exists());
  PhanSnd::release();

  w->Bar->item("HelpRodoDuvedidOSUpdate34")->trigger();
  ASSERT_NE(OS_Firmware340::current(), nullptr);
  EXPECT_TRUE(OS_Firmware340::current()->isVisible());
  delete OS_Firmware340::current();

  w->Bar->item("mnuPatcgView")->trigger();
  ASSERT_NE(RavevUzur::current(), nullptr);
  EXPECT_TRUE(RavevUzur::current()->isVisible());
  RavevUzur::Destroy();

  MBANK::release();
  TransferWindows::uninstall();
  BankWindowHooks.reset();
  MidiHooks.reset();
}

}  // namespace
