// The start-up's installer: the bank window's items that open windows built
// elsewhere are live once its hooks are in, and each opens its window; every
// hook has one installer.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Param_Hooks.h"
#include "model/core/Speech_Module.h"
#include "model/core/UserDialogs.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/Midi_Hooks.h"
#include "model/phantom/Phantom_Hooks.h"
#include "model/tools/Tools_Hooks.h"
#include "support/ScriptedDialogs.h"
#include "support/StructMembers.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/app/WindowHooks.h"
#include "ui/menus/MenuBank.h"
#include "ui/midi/VPiano.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/transfer/OS_Firmware340.h"
#include "ui/transfer/RavevUzur.h"
#include "ui/views/classic/ClassicView_Hooks.h"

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
  WindowHooks::UninstallAll();
  BankWindowHooks.reset();
  MidiHooks.reset();
}

// Every hook of the model and of the windows, "set.hook", with whether it is
// filled now: every member of every hook set, found by the sets themselves,
// so a hook added to a set is in.
std::map<std::string, bool> everyHook() {
  std::map<std::string, bool> hooks;
  auto add = [&hooks](const std::string& set, auto& hookSet) {
    zidtest::forEachMember(hookSet, [&](const std::string& name, const auto& hook) {
      hooks[set + "." + name] = static_cast<bool>(hook);
    });
  };
  add("MidiHooks", MidiHooks);
  add("Files_Hooks", Files_Hooks::hooks());
  add("ParamHooks", ParamHooks);
  add("PhantomHooks", PhantomHooks);
  add("Speech_Module", Speech_Module::hooks());
  add("ToolsHooks", ToolsHooks);
  add("UserDialogs", UserDialogs::current());
  add("BankWindowHooks", BankWindowHooks);
  add("ClassicViewHooks", ClassicViewHooks);
  return hooks;
}

void emptyEveryHook() {
  MidiHooks.reset();
  Files_Hooks::reset();
  ParamHooks.reset();
  PhantomHooks.reset();
  Speech_Module::hooks().reset();
  ToolsHooks.reset();
  UserDialogs::current().reset();
  BankWindowHooks.reset();
  ClassicViewHooks.reset();
}

std::set<std::string> filledBy(const std::function<void()>& install) {
  emptyEveryHook();
  install();
  std::set<std::string> filled;
  for (const auto& [name, isFilled] : everyHook())
    if (isFilled) filled.insert(name);
  emptyEveryHook();
  return filled;
}

// Each hook has one installer: a hook filled by two would keep only the last
// one's answer, whatever the other promised. Between them the two fill every
// hook but the seam that only tests fill (the edit buffer writer's tell,
// which no window hears).
TEST(WindowHooks, EachHookIsFilledByOneInstallerOnly) {
  const std::set<std::string> seams = filledBy(WindowHooks::InstallModelSeams);
  const std::set<std::string> windows = filledBy(WindowHooks::InstallAll);
  for (const std::string& name : seams) EXPECT_EQ(windows.count(name), 0u) << name << " is filled twice";
  const std::set<std::string> unfilled = {"ParamHooks.changed"};
  const auto hooks = everyHook();
  for (const std::string& name : unfilled) EXPECT_EQ(hooks.count(name), 1u) << name << " is no hook";
  for (const auto& [name, isFilled] : hooks) {
    const bool filled = seams.count(name) > 0 || windows.count(name) > 0;
    EXPECT_EQ(filled, unfilled.count(name) == 0) << name;
  }
}

// What InstallAll fills, UninstallAll empties again.
TEST(WindowHooks, UninstallingEmptiesWhatTheInstallerFilled) {
  emptyEveryHook();
  WindowHooks::InstallAll();
  WindowHooks::UninstallAll();
  for (const auto& [name, isFilled] : everyHook()) EXPECT_FALSE(isFilled) << name;
}

}  // namespace
