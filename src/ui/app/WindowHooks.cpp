#include "ui/app/WindowHooks.h"

#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/generator/Gene.h"
#include "ui/generator/MousePad.h"
#include "ui/generator/S_H.h"
#include "ui/generator/SndGen.h"
#include "ui/midi/MIDI_IO.h"
#include "ui/midi/VPiano.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/tools/RenWin.h"
#include "ui/app/ToolsWiring.h"
#include "ui/transfer/About.h"
#include "ui/transfer/MsgTr.h"
#include "ui/transfer/OS_Firmware340.h"
#include "ui/transfer/RavevUzur.h"
#include "ui/transfer/SmRodo.h"
#include "ui/transfer/TransferWindows.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/views/expert/MMAIN.h"

namespace WindowHooks {

void InstallAll() {
  MidiWindows::InstallHooks();
  TransferWindows::install();
  ToolsWiring::Install();

  BankWindow_Hooks_Set& h = BankWindowHooks;
  h.showClassicView = [] { MoonLG::open(); };
  h.showExpertView = [] { MMAIN::open(); };
  h.closeExpertView = [] {
    if (MMAIN* w = MMAIN::exists()) w->close();
  };
  h.closeClassicView = [] {
    if (MoonLG* w = MoonLG::exists()) w->close();
  };
  h.hideExpertView = [] {
    if (MMAIN* w = MMAIN::exists()) w->hide();
  };
  h.hideClassicView = [] {
    if (MoonLG* w = MoonLG::exists()) w->hide();
  };
  h.showMidiSetup = [] { Midi_Module::Show_Midi_Setup(); };
  h.showVPiano = [] { VPiano::Show(); };
  h.showXYPad = [] { MousePad::ShowXYPad(); };
  h.showPhantomBanks = [] { PhanSnd::ShowMe(); };
  h.showGeneratorGenetics = [] { SndGen::ShowGen(false); };
  h.showGeneratorMorpher = [] { SndGen::ShowGen(true); };
  h.showNanoM = [] { S_H::Show_rivoV(); };
  h.showOldGenetics = [] { Gene::Show_generator(); };
  // The rename dialog of a phantom program, over the phantom-bank window.
  PhantomHooks.showRename = [](const std::string& name) {
    RenWin::ShowMe("MPHAN", name, 0, PhanSnd::exists() ? &PhanSnd::instance() : nullptr);
  };
  h.showAbout = [] { About::ShowModal(); };
  h.showOSUpdate = [] { OS_Firmware340::ShowWindow(); };
  h.showPresetListViewer = [] { RavevUzur::ShowMe(); };
  h.showTransferNote = [](QWidget* over, const std::string& text) {
    MsgTr::Show(over, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  };
  h.closeTransferNote = [] { MsgTr::CloseNote(); };
  h.closeSmallPanel = [] { SmRodo::CloseIfOpen(); };
  Gene::closeSmallPanel = [] { SmRodo::CloseIfOpen(); };

  ClassicViewHooks.showSmallPanel = [] { SmRodo::ShowMe(); };
  ClassicViewHooks.showAbout = [] { About::ShowModal(); };
  h.showUpdateFromFile = [](const std::string& path) {
    A_____A.SYSEXSTR = ZZZZA.Load_File(path);
    if (A_____A.SYSEXSTR.empty()) return;
    A_____A.Update_ON = 1;
    if (MidiHooks.showUpdateWindow) MidiHooks.showUpdateWindow();
  };
}

}  // namespace WindowHooks
