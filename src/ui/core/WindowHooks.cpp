/*
 * Connects the model's window hooks to the Qt windows that answer them. The MIDI and transfer
 * windows install their own hooks first. Each bank-window hook then gets a lambda that opens its
 * window, and the phantom rename hook gets one too.
 */
#include "ui/core/WindowHooks.h"

#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "ui/banks/BankWindow_Hooks.h"
#include "ui/generator/MousePad.h"
#include "ui/midi/MIDI_IO.h"
#include "ui/midi/VPiano.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/tools/RenWin.h"
#include "ui/transfer/TransferWindows.h"
#include "ui/views/classic/MoonLG.h"

namespace WindowHooks {

void InstallAll() {
  MidiWindows::InstallHooks();
  TransferWindows::install();

  BankWindow_Hooks_Set& h = BankWindowHooks;
  h.showClassicView = [] { MoonLG::open(); };
  h.showMidiSetup = [] { Midi_Module::Show_Midi_Setup(); };
  h.showVPiano = [] { VPiano::Show(); };
  h.showXYPad = [] { MousePad::ShowXYPad(); };
  h.showPhantomBanks = [] { PhanSnd::ShowMe(); };
  // The rename dialog of a phantom program, over the phantom-bank window.
  PhantomHooks.showRename = [](const std::string& name) {
    // The phantom-bank window is passed only when one exists; otherwise the dialog gets nullptr.
    RenWin::ShowMe("MPHAN", name, 0, PhanSnd::exists() ? &PhanSnd::instance() : nullptr);
  };
  h.showUpdateFromFile = [](const std::string& path) {
    // An empty load result stops here, whether the load failed or the file was empty: Update_ON
    // stays as it was and no update window opens.
    A_____A.SYSEXSTR = ZZZZA.Load_File(path);
    if (A_____A.SYSEXSTR.empty()) return;
    A_____A.Update_ON = 1;
    // The update window opens only when MidiHooks has that hook set.
    if (MidiHooks.showUpdateWindow) MidiHooks.showUpdateWindow();
  };
}

}  // namespace WindowHooks
