#pragma once
// Clean shared state for a test that drives the real bank window: the MIDI
// state as start-up builds it, the librarian, the bank window's and the tools'
// hooks reset, the bridge's forwarders installed, the factory resources found,
// a screen wide enough for the wide arrangement (the offscreen one is 800
// wide) and no note key held.

#include <QString>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/tools/Tools_Hooks.h"
#include "support/MidiState.h"
#include "ui/core/AppBase.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/NoteKeys.h"
#include "ui/resources/ResourcePath.h"

namespace zidtest {

inline void resetForBankWindow() {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  resetMidiState();
  A_____A.NL = "\r";
  A_____A.Edit_Clasic = true;
  ZZZZA.reset();
  Rodo_Lib_Module::reset();
  Rodo_Bank_Module::reset();
  Files_Hooks::reset();
  BankWindowHooks.reset();
  ToolsHooks.reset();
  ModelBridge::installForwarders();
  AppBase::ScreenWidth = [](int) { return 1920; };
  NoteKeys::clear();
}

}  // namespace zidtest
