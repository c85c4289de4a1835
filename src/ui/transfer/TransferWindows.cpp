#include "ui/transfer/TransferWindows.h"

#include <QApplication>

#include "model/core/A_____A.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "ui/transfer/M_UP.h"
#include "ui/transfer/OS_Firmware340.h"
#include "ui/transfer/StatWin.h"
#include "ui/core/ModelBridge.h"

namespace TransferWindows {

void install() {
  MidiHooks.recNPBN = [] { return M_REC::current() ? M_REC::current()->N_PBN : A_____A.Cur_PBN; };
  MidiHooks.recSetStatus = [](const std::string& text) {
    if (M_REC* w = M_REC::current()) w->SetStatus(QString::fromStdString(text));
  };
  MidiHooks.recSetProgress = [](int64_t value) {
    if (M_REC* w = M_REC::current()) w->SetProgress(value);
  };
  MidiHooks.recFireReq = [](int64_t req, int64_t hh, int64_t ll) {
    if (M_REC* w = M_REC::current()) w->Fire_Req(req, hh, ll);
  };
  MidiHooks.recTakeAnswer = [](int64_t slot) {
    M_REC* w = M_REC::current();
    return w == nullptr || w->TakeAnswer(slot);
  };
  MidiHooks.recChangeCurBank = [](int64_t bank) {
    if (M_REC* w = M_REC::current())
      w->ChangeCurBank(bank);
    else
      RODO_Midi_Module::SelectBank(bank);
  };
  MidiHooks.recClose = [] {
    if (M_REC* w = M_REC::current()) w->Finish();
  };
  MidiHooks.showReceiveWindow = [](bool modal) { M_REC::ShowWindow(modal); };
  MidiHooks.showTransmitWindow = [] { M_TRN::ShowWindow(); };
  PhantomHooks.showTransmit = [] { M_TRN::ShowWindow(); };
  MidiHooks.showUpdateWindow = [] { M_UP::ShowModal(); };
  MidiHooks.closeUpdateEdition = [](const std::string& tag) { OS_FirmwareEdition::CloseWindow(tag); };
  MidiHooks.showUpdateEdition = [](const std::string& tag) { OS_FirmwareEdition::ShowWindow(tag); };
  // The status strip opens on the note player's first velocity or octave key.
  static bool statusConnected = false;
  if (!statusConnected) {
    statusConnected = true;
    QObject::connect(&ModelBridge::instance(), &ModelBridge::showStatus, &ModelBridge::instance(),
                     [](const std::string& text) { StatWin::Show(ModelBridge::shownText(text)); });
  }
}

void uninstall() {
  MidiHooks.recNPBN = nullptr;
  MidiHooks.recSetStatus = nullptr;
  MidiHooks.recSetProgress = nullptr;
  MidiHooks.recFireReq = nullptr;
  MidiHooks.recTakeAnswer = nullptr;
  MidiHooks.recChangeCurBank = nullptr;
  MidiHooks.recClose = nullptr;
  MidiHooks.showReceiveWindow = nullptr;
  MidiHooks.showTransmitWindow = nullptr;
  PhantomHooks.showTransmit = nullptr;
  MidiHooks.showUpdateWindow = nullptr;
  MidiHooks.closeUpdateEdition = nullptr;
  MidiHooks.showUpdateEdition = nullptr;
}

void closeAll() {
  if (M_REC* w = M_REC::current()) {
    w->close();
    delete w;
  }
  if (M_TRN* w = M_TRN::current()) {
    w->close();
    delete w;
  }
  delete M_UP::current();
}

}  // namespace TransferWindows
