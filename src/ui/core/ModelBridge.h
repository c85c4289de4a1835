#pragma once
// The one way from the model to the windows. The model calls the windows only
// through its hook sets (MidiHooks, Files_Hooks::hooks(), ParamHooks,
// UserDialogs::current(), PhantomHooks, Speech_Module::hooks(), ParamSink and
// RodoProgramHooks, the last two wired by the model itself), all filled once at
// start-up by the installer of ui/app (WindowHooks). Each hook that only tells
// every window becomes a signal of this object, named after the hook
// (installForwarders), and windows connect to those signals with themselves as
// context, so a window that closes is cut off by Qt:
//
//   connect(&ModelBridge::instance(), &ModelBridge::paramChanged, this,
//           [this](int index, int origin) { ... });
//
// A hook that asks the window now open for an answer (recNPBN, isKeyDown,
// parMidiTimerRunning, ...) is the installer's, which asks that window through
// its static accessor at the call; no window fills a hook itself.

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BankLoaderModel;

class ModelBridge : public QObject {
  Q_OBJECT

 public:
  static ModelBridge& instance();

  // Fills the hooks that only tell with forwarders to this object's signals.
  // Called once at start-up by the installer (again after a test emptied the
  // sets); the hooks that reach one window or open one are the installer's.
  static void installForwarders();

  // A model text made for the screen. The model's texts are bytes: paths from
  // the file system are UTF-8, program names Latin-1 (a byte a character). A
  // text that is valid UTF-8 is read as UTF-8, any other as Latin-1.
  static QString shownText(const std::string& text);

 signals:
  // --- parameters: index 0-199, -1 (a whole program) or -2 (the category), origin a ParamOrigin
  void paramChanged(int index, int origin);

  // --- MidiHooks
  void flashIn();
  void flashOut();
  void flashKbd();
  void startParMidiTimer();
  void bankSmallDisplayControl(qint64 index);
  void bankSmallShowRodo();
  void bankDisplayItem(qint64 slot);
  void bankGridSetRow(qint64 row, const std::string& name, const std::string& category);
  void expertDisplayRodo();
  void expertDisplayControl(qint64 index);
  void expertAutoPanel(bool on);
  void smallPanelShowRodo();
  void smallPanelDisplayControl(qint64 index);
  void classicDisplayRodo();
  void classicDisplayControl(qint64 index);
  void classicDrawEnvF(qint64 index);
  void classicDrawEnvV(qint64 index);
  void showStatus(const std::string& text);
  void parTalk(qint64 index);
  void midiServer(bool onLine, const std::string& text);

  // --- Files_Hooks
  void setStatus(const std::string& text);
  void displayCat(qint64 cat);
  void setCountCaption(qint64 cat, const std::string& caption);
  void clearLibraryList();
  void bankDisplayAll();
  void enablePaste();
  void showBankWindow();
  void updateCaptions();

  // --- PhantomHooks (the window-opening hooks showTransmit and showRename are
  // the installer's)
  void phantomBankRowChanged(qint64 bank);
  void phantomGridRowChanged(qint64 slot);
  void phantomSelectBankRow(qint64 bank);
  void phantomSetGridVisible(bool visible);

  // --- Speech_Module::hooks() (ParLabel is the model's own, filled by the installer)
  void startSpeakTimer();

 private:
  ModelBridge() = default;
};
