#include "ui/app/WindowHooks.h"

#include <QApplication>
#include <QTimer>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Speech_Module.h"
#include "model/core/UserDialogs.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Updater_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "model/phantom/Phantom_Module.h"
#include "model/tools/Tools_Hooks.h"
#include "model/transfer/ProgramPick.h"
#include "model/views/classic/ParLabel.h"
#include "ui/app/ToolsWiring.h"
#include "ui/banks/BankLists.h"
#include "ui/banks/MBANK.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/NoteKeys.h"
#include "ui/core/OutputPort.h"
#include "ui/files/PstLoader.h"
#include "ui/files/QtUserDialogs.h"
#include "ui/generator/Gene.h"
#include "ui/generator/MousePad.h"
#include "ui/generator/S_H.h"
#include "ui/generator/SndGen.h"
#include "ui/midi/MIDI_IO.h"
#include "ui/midi/VPiano.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/tools/RenWin.h"
#include "ui/tools/SPA.h"
#include "ui/tools/WriteSnd.h"
#include "ui/tools/uBank.h"
#include "ui/transfer/About.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "ui/transfer/M_UP.h"
#include "ui/transfer/MsgTr.h"
#include "ui/transfer/OS_Firmware340.h"
#include "ui/transfer/RavevUzur.h"
#include "ui/transfer/RenWinE.h"
#include "ui/transfer/SmRodo.h"
#include "ui/transfer/StatWin.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/views/expert/MMAIN.h"
#include "ui/core/Latin1.h"

namespace WindowHooks {

namespace {

// What the MIDI layer asks of the MIDI windows: the on-line state, the poll's
// off-line state, the set-up window and the release timer of the note player.
void installMidiWindows() {
  Midi_Hooks_Set& m = MidiHooks;
  m.setOnLine = [] {
    if (MIDI_IO* w = MIDI_IO::existing()) w->SetOnLine();
  };
  // The poll's callers are all in the window: a closed window is not made again.
  m.setOffLine = [] {
    if (MIDI_IO* w = MIDI_IO::existing()) w->SetOffLine();
  };
  // The port layer put its connections right by itself: a shown window lists
  // the ports again, shows the rows really connected, and polls.
  m.portsChanged = [] {
    if (MIDI_IO* w = MIDI_IO::existing(); w != nullptr && w->isVisible()) w->DisplayDevices();
  };
  m.showMidiSetup = [] {
    MIDI_IO* w = MIDI_IO::instance();
    w->show();
    w->raise();
    w->activateWindow();
  };
  m.startNoteTimer = [] { MIDI_IO::instance()->TimerNote->start(); };
  m.stopNoteTimer = [] {
    if (MIDI_IO* w = MIDI_IO::existing()) w->TimerNote->stop();
  };
  // The computer keyboard: which keys are held, watched on the whole application.
  m.isKeyDown = [](int64_t code) { return NoteKeys::isKeyDown(code); };
  NoteKeys::install();
}

// The receive window's rec* hooks (which only refresh an open window, never
// create one) and the openers of the receive, transmit and update windows.
void installTransferWindows() {
  Midi_Hooks_Set& m = MidiHooks;
  m.recNPBN = [] { return M_REC::current() ? M_REC::current()->N_PBN : Rodo_Banks::Cur_PBN(); };
  m.recSetStatus = [](const std::string& text) {
    if (M_REC* w = M_REC::current()) w->SetStatus(QString::fromStdString(text));
  };
  m.recSetProgress = [](int64_t value) {
    if (M_REC* w = M_REC::current()) w->SetProgress(value);
  };
  m.recFireReq = [](int64_t req, int64_t hh, int64_t ll) {
    if (M_REC* w = M_REC::current()) w->Fire_Req(req, hh, ll);
  };
  m.recTakeAnswer = [](int64_t slot) {
    M_REC* w = M_REC::current();
    return w == nullptr || w->TakeAnswer(slot);
  };
  m.recChangeCurBank = [](int64_t bank) {
    if (M_REC* w = M_REC::current()) {
      w->ChangeCurBank(bank);
    } else {
      RODO_Midi_Module::SelectBank(bank);
      Midi_Duvedid_Module::Dump_Reqest(6, 0);
    }
  };
  m.recClose = [] {
    if (M_REC* w = M_REC::current()) w->Finish();
  };
  m.answerInDoubt = [](bool receive) {
    if (!receive) return ProgramPick::Instance().AnswerInDoubt(OutputPort::Port());
    const M_REC* w = M_REC::current();
    return w != nullptr && w->AnswerInDoubt();
  };
  m.recAnswerDropped = [](int64_t slot) {
    if (M_REC* w = M_REC::current()) w->AnswerDropped(slot);
  };
  m.showReceiveWindow = [](bool modal) { M_REC::ShowWindow(modal); };
  m.showTransmitWindow = [] { M_TRN::ShowWindow(); };
  PhantomHooks.showTransmit = [] { M_TRN::ShowWindow(); };
  m.showUpdateWindow = [] { M_UP::ShowModal(); };
  m.closeUpdateEdition = [](const std::string& tag) { OS_FirmwareEdition::CloseWindow(tag); };
  m.showUpdateEdition = [](const std::string& tag) { OS_FirmwareEdition::ShowWindow(tag); };
  // The status strip opens on the note player's first velocity or octave key.
  static bool statusConnected = false;
  if (!statusConnected) {
    statusConnected = true;
    QObject::connect(&ModelBridge::instance(), &ModelBridge::showStatus, &ModelBridge::instance(),
                     [](const std::string& text) { StatWin::Show(ModelBridge::shownText(text)); });
  }
}

// The windows that the bank window, the editing views and the generators open.
void installOpeners() {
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
  h.showAbout = [] { About::ShowModal(); };
  h.showOSUpdate = [] { OS_Firmware340::ShowWindow(); };
  h.showPresetListViewer = [] { RavevUzur::ShowMe(); };
  h.showTransferNote = [](QWidget* over, const std::string& text) {
    MsgTr::Show(over, Latin1(text));
  };
  h.closeTransferNote = [] { MsgTr::CloseNote(); };
  h.closeSmallPanel = [] { SmRodo::CloseIfOpen(); };
  h.showSmallPanel = [] { SmRodo::ShowMe(); };
  h.showUpdateFromFile = [] { Rodo_Updater_Module::OSUPDATER(); };

  // The program tools.
  h.showSingleParameterAdjustment = [] {
    SPA::ShowMe(MBANK::instance(), [] {
      return MBANK::exists() ? ToolsWiring::SelectedRows(MBANK::instance()->PrGrid) : std::vector<SPA::Row>{};
    });
  };
  h.showRename = [](const std::string& tag, const std::string& name, int64_t index, QWidget* parent,
                    const std::function<void(const std::string&, int64_t)>& apply) {
    RenWin::ShowMe(tag, name, index, parent, apply);
  };
  h.writeEdits = [](QWidget* window) { WriteSnd::WriteEdits(window); };
  h.writeProgram = [](const std::shared_ptr<Rodo_Program>& program) { WriteSnd::WriteProgram(program); };
  h.showNameBox = [](const std::string& tag, const std::string& half0, const std::string& half1,
                     const std::function<void(const std::string&)>& rename) {
    RenWinE::ShowMe(tag, half0, half1, rename);
  };
  // The rename dialog of a phantom program, over the phantom-bank window.
  PhantomHooks.showRename = [](const std::string& name) {
    RenWin::ShowMe("MPHAN", name, 0, PhanSnd::exists() ? &PhanSnd::instance() : nullptr);
  };

  ClassicViewHooks.showBankSelect = [] { uBank::showBankSelect(); };
}

// What the model asks of the window open now. Each answer looks for its
// window at the call, so it holds before the window is built and after it is
// gone: with no window, nothing is running or shown and nothing is selected.
void installWindowAnswers() {
  MidiHooks.parMidiTimerRunning = [] {
    return MBANK::exists() && MBANK::createUnopened()->PArMIDITimer->isActive();
  };
  MidiHooks.classicAdvPanelVisible = [] {
    const MoonLG* w = MoonLG::exists();
    return w != nullptr && w->advancedOpen();
  };
  ToolsHooks.changeBankSelection = [](int64_t slot) {
    if (!MBANK::exists()) return;
    MBANK* w = MBANK::createUnopened();
    const int row = w->PrGrid->viewRowOfKey(slot);
    w->PrGrid->selectViewRows({row});
    w->Change_BankSelection(row);
  };
}

}  // namespace

void InstallModelSeams() {
  ModelBridge::installForwarders();
  installWindowAnswers();
  QtUserDialogs::fill(UserDialogs::current());
  Files_Hooks::hooks().RunBankLoader = [](BankLoaderModel& model) {
    PstLoader window(model, QApplication::activeWindow());
    window.exec();
  };
}

void InstallAll() {
  installMidiWindows();
  installTransferWindows();
  installOpeners();
  // The spoken value of a parameter is the text the editing views show for it.
  Speech_Module::hooks().ParLabel = [](int64_t index) { return Rodo_Edit_Module::ParLabel(index); };
  // The phantom banks' files behind the Open and Save dialogs.
  Phantom_Module::InstallFileHooks();
}

void UninstallAll() {
  Midi_Hooks_Set& m = MidiHooks;
  m.setOnLine = nullptr;
  m.setOffLine = nullptr;
  m.portsChanged = nullptr;
  m.showMidiSetup = nullptr;
  m.startNoteTimer = nullptr;
  m.stopNoteTimer = nullptr;
  m.isKeyDown = nullptr;
  m.recNPBN = nullptr;
  m.recSetStatus = nullptr;
  m.recSetProgress = nullptr;
  m.recFireReq = nullptr;
  m.recTakeAnswer = nullptr;
  m.answerInDoubt = nullptr;
  m.recAnswerDropped = nullptr;
  m.recChangeCurBank = nullptr;
  m.recClose = nullptr;
  m.showReceiveWindow = nullptr;
  m.showTransmitWindow = nullptr;
  m.showUpdateWindow = nullptr;
  m.closeUpdateEdition = nullptr;
  m.showUpdateEdition = nullptr;
  PhantomHooks.showTransmit = nullptr;
  PhantomHooks.showRename = nullptr;
  Speech_Module::hooks().ParLabel = nullptr;
  Files_Hooks::hooks().LoadPhantomBank = nullptr;
  Files_Hooks::hooks().SavePhantomBank = nullptr;
  BankWindowHooks.reset();
  ClassicViewHooks.reset();
}

}  // namespace WindowHooks
