// The start-up's installer: the bank window's items that open windows built
// elsewhere are live once its hooks are in, and each opens its window; every
// hook has one installer.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <functional>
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

// Every hook of the model and of the windows, by name, with whether it is filled now.
#define ZID_HOOK(set, name) \
  { #name, [] { return bool(set.name); } }

const std::vector<std::pair<std::string, std::function<bool()>>>& everyHook() {
  static const std::vector<std::pair<std::string, std::function<bool()>>> hooks = {
      ZID_HOOK(MidiHooks, flashIn), ZID_HOOK(MidiHooks, flashOut), ZID_HOOK(MidiHooks, flashKbd),
      ZID_HOOK(MidiHooks, startParMidiTimer), ZID_HOOK(MidiHooks, parMidiTimerRunning),
      ZID_HOOK(MidiHooks, bankSmallDisplayControl), ZID_HOOK(MidiHooks, bankSmallShowRodo),
      ZID_HOOK(MidiHooks, bankDisplayItem), ZID_HOOK(MidiHooks, bankGridSetRow),
      ZID_HOOK(MidiHooks, expertDisplayRodo), ZID_HOOK(MidiHooks, expertDisplayControl),
      ZID_HOOK(MidiHooks, expertAutoPanel), ZID_HOOK(MidiHooks, smallPanelShowRodo),
      ZID_HOOK(MidiHooks, smallPanelDisplayControl), ZID_HOOK(MidiHooks, classicDisplayRodo),
      ZID_HOOK(MidiHooks, classicDisplayControl), ZID_HOOK(MidiHooks, classicAdvPanelVisible),
      ZID_HOOK(MidiHooks, classicDrawEnvF), ZID_HOOK(MidiHooks, classicDrawEnvV), ZID_HOOK(MidiHooks, setOnLine),
      ZID_HOOK(MidiHooks, setOffLine), ZID_HOOK(MidiHooks, showMidiSetup), ZID_HOOK(MidiHooks, portsChanged),
      ZID_HOOK(MidiHooks, startNoteTimer), ZID_HOOK(MidiHooks, stopNoteTimer), ZID_HOOK(MidiHooks, isKeyDown),
      ZID_HOOK(MidiHooks, recNPBN), ZID_HOOK(MidiHooks, recSetStatus), ZID_HOOK(MidiHooks, recSetProgress),
      ZID_HOOK(MidiHooks, recFireReq), ZID_HOOK(MidiHooks, recTakeAnswer), ZID_HOOK(MidiHooks, recChangeCurBank),
      ZID_HOOK(MidiHooks, recClose), ZID_HOOK(MidiHooks, showUpdateWindow), ZID_HOOK(MidiHooks, showStatus),
      ZID_HOOK(MidiHooks, parTalk), ZID_HOOK(MidiHooks, showReceiveWindow), ZID_HOOK(MidiHooks, showTransmitWindow),
      ZID_HOOK(MidiHooks, closeUpdateEdition), ZID_HOOK(MidiHooks, showUpdateEdition),
      ZID_HOOK(Files_Hooks::hooks(), SetStatus), ZID_HOOK(Files_Hooks::hooks(), DisplayCat),
      ZID_HOOK(Files_Hooks::hooks(), SetCountCaption), ZID_HOOK(Files_Hooks::hooks(), ClearLibraryList),
      ZID_HOOK(Files_Hooks::hooks(), BankDisplayAll), ZID_HOOK(Files_Hooks::hooks(), EnablePaste),
      ZID_HOOK(Files_Hooks::hooks(), ShowBankWindow),
      ZID_HOOK(Files_Hooks::hooks(), RunBankLoader), ZID_HOOK(Files_Hooks::hooks(), LoadPhantomBank),
      ZID_HOOK(Files_Hooks::hooks(), SavePhantomBank), ZID_HOOK(ParamHooks, changed),
      ZID_HOOK(PhantomHooks, bankRowChanged), ZID_HOOK(PhantomHooks, gridRowChanged),
      ZID_HOOK(PhantomHooks, selectBankRow), ZID_HOOK(PhantomHooks, setGridVisible),
      ZID_HOOK(PhantomHooks, showTransmit), ZID_HOOK(PhantomHooks, showRename),
      ZID_HOOK(Speech_Module::hooks(), startSpeakTimer), ZID_HOOK(Speech_Module::hooks(), ParLabel),
      ZID_HOOK(ToolsHooks, changeCurrentBank), ZID_HOOK(ToolsHooks, changeBankSelection),
      ZID_HOOK(UserDialogs::current(), onAsk), ZID_HOOK(UserDialogs::current(), onTell),
      ZID_HOOK(UserDialogs::current(), onChooseOpenFile), ZID_HOOK(UserDialogs::current(), onChooseSaveFile),
      ZID_HOOK(UserDialogs::current(), onPopUpMenu), ZID_HOOK(UserDialogs::current(), onAskQuestion),
      ZID_HOOK(UserDialogs::current(), onNote), ZID_HOOK(BankWindowHooks, showClassicView),
      ZID_HOOK(BankWindowHooks, showExpertView), ZID_HOOK(BankWindowHooks, closeClassicView),
      ZID_HOOK(BankWindowHooks, closeExpertView), ZID_HOOK(BankWindowHooks, hideClassicView),
      ZID_HOOK(BankWindowHooks, hideExpertView), ZID_HOOK(BankWindowHooks, showPhantomBanks),
      ZID_HOOK(BankWindowHooks, showSingleParameterAdjustment), ZID_HOOK(BankWindowHooks, showMidiSetup),
      ZID_HOOK(BankWindowHooks, showVPiano), ZID_HOOK(BankWindowHooks, showXYPad),
      ZID_HOOK(BankWindowHooks, showGeneratorGenetics), ZID_HOOK(BankWindowHooks, showGeneratorMorpher),
      ZID_HOOK(BankWindowHooks, showNanoM), ZID_HOOK(BankWindowHooks, showOldGenetics),
      ZID_HOOK(BankWindowHooks, showAbout), ZID_HOOK(BankWindowHooks, showOSUpdate),
      ZID_HOOK(BankWindowHooks, showUpdateFromFile), ZID_HOOK(BankWindowHooks, showPresetListViewer),
      ZID_HOOK(BankWindowHooks, showTransferNote), ZID_HOOK(BankWindowHooks, closeTransferNote),
      ZID_HOOK(BankWindowHooks, closeSmallPanel), ZID_HOOK(BankWindowHooks, showSmallPanel),
      ZID_HOOK(BankWindowHooks, writeEdits), ZID_HOOK(BankWindowHooks, writeProgram),
      ZID_HOOK(BankWindowHooks, showNameBox),
      ZID_HOOK(BankWindowHooks, showRename), ZID_HOOK(ClassicViewHooks, showBankSelect),
  };
  return hooks;
}
#undef ZID_HOOK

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
    if (isFilled()) filled.insert(name);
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
  const std::set<std::string> unfilled = {"changed"};
  for (const auto& [name, isFilled] : everyHook()) {
    const bool filled = seams.count(name) > 0 || windows.count(name) > 0;
    EXPECT_EQ(filled, unfilled.count(name) == 0) << name;
  }
}

// What InstallAll fills, UninstallAll empties again.
TEST(WindowHooks, UninstallingEmptiesWhatTheInstallerFilled) {
  emptyEveryHook();
  WindowHooks::InstallAll();
  WindowHooks::UninstallAll();
  for (const auto& [name, isFilled] : everyHook()) EXPECT_FALSE(isFilled()) << name;
}

}  // namespace
