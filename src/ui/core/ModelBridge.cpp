/*
 * Turns the model's notification hooks into Qt signals of one process-wide object.
 * installForwarders gives each hook in the MIDI, files, banks, phantom and speech sets a lambda
 * that emits the matching signal with the same arguments. Windows connect to those signals instead
 * of filling hooks. The file also decodes model text for display, trying UTF-8 first and Latin-1
 * second.
 */
#include "ui/core/ModelBridge.h"

#include <QStringDecoder>

#include "model/banks/Banks_Hooks.h"
#include "model/core/Speech_Module.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/Midi_Hooks.h"
#include "model/phantom/Phantom_Hooks.h"
#include "ui/core/Latin1.h"

ModelBridge& ModelBridge::instance() {
  // Allocated and never deleted, so the pointer the forwarders capture cannot dangle while static
  // objects are destroyed at exit.
  static ModelBridge* bridge = new ModelBridge();  // lives as long as the process
  return *bridge;
}

QString ModelBridge::shownText(const std::string& text) {
  // Stateless, so each call decodes the whole text on its own, and hasError tells whether any
  // sequence was invalid. For example, a lone Latin-1 é (the byte 0xE9) is invalid UTF-8, so the
  // text falls back to one character per byte.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString s = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (!utf8.hasError()) return s;
  return Latin1(text);
}

void ModelBridge::installForwarders() {
  // Every lambda captures this one pointer. Calling again overwrites the same hooks, so repeated
  // installs do not stack.
  ModelBridge* b = &instance();

  Midi_Hooks_Set& m = MidiHooks;
  m.flashIn = [b] { emit b->flashIn(); };
  m.flashOut = [b] { emit b->flashOut(); };
  m.flashKbd = [b] { emit b->flashKbd(); };
  m.startParMidiTimer = [b] { emit b->startParMidiTimer(); };
  m.bankSmallDisplayControl = [b](int64_t i) { emit b->bankSmallDisplayControl(i); };
  m.bankSmallShowRodo = [b] { emit b->bankSmallShowRodo(); };
  m.bankDisplayItem = [b](int64_t slot) { emit b->bankDisplayItem(slot); };
  m.bankGridSetRow = [b](int64_t row, const std::string& name, const std::string& category) {
    emit b->bankGridSetRow(row, name, category);
  };
  m.expertDisplayRodo = [b] { emit b->expertDisplayRodo(); };
  m.expertDisplayControl = [b](int64_t i) { emit b->expertDisplayControl(i); };
  m.expertAutoPanel = [b](bool on) { emit b->expertAutoPanel(on); };
  m.smallPanelShowRodo = [b] { emit b->smallPanelShowRodo(); };
  m.smallPanelDisplayControl = [b](int64_t i) { emit b->smallPanelDisplayControl(i); };
  m.classicDisplayRodo = [b] { emit b->classicDisplayRodo(); };
  m.classicDisplayControl = [b](int64_t i) { emit b->classicDisplayControl(i); };
  m.classicDrawEnvF = [b](int64_t i) { emit b->classicDrawEnvF(i); };
  m.classicDrawEnvV = [b](int64_t i) { emit b->classicDrawEnvV(i); };
  m.showStatus = [b](const std::string& t) { emit b->showStatus(t); };
  m.parTalk = [b](int64_t i) { emit b->parTalk(i); };
  m.midiServer = [b](bool onLine, const std::string& t) { emit b->midiServer(onLine, t); };

  Files_Hooks::Hooks& f = Files_Hooks::hooks();
  f.SetStatus = [b](const std::string& t) { emit b->setStatus(t); };
  f.DisplayCat = [b](int64_t cat) { emit b->displayCat(cat); };
  f.SetCountCaption = [b](int64_t cat, const std::string& c) { emit b->setCountCaption(cat, c); };
  f.ClearLibraryList = [b] { emit b->clearLibraryList(); };
  f.BankDisplayAll = [b] { emit b->bankDisplayAll(); };
  f.EnablePaste = [b] { emit b->enablePaste(); };
  f.ShowBankWindow = [b] { emit b->showBankWindow(); };

  // Only the captions hook of the banks set is forwarded here.
  BanksHooks.UpdateCaptions = [b] { emit b->updateCaptions(); };

  Phantom_Hooks_Set& ph = PhantomHooks;
  ph.bankRowChanged = [b](int64_t bank) { emit b->phantomBankRowChanged(bank); };
  ph.gridRowChanged = [b](int64_t slot) { emit b->phantomGridRowChanged(slot); };
  ph.selectBankRow = [b](int64_t bank) { emit b->phantomSelectBankRow(bank); };
  ph.setGridVisible = [b](bool visible) { emit b->phantomSetGridVisible(visible); };

  Speech_Module::hooks().startSpeakTimer = [b] { emit b->startSpeakTimer(); };
}
