#pragma once
// The platform's speech synthesis behind the model's Speaker. The engine is
// made at the first utterance; where no engine exists (or it reports an
// error) nothing is spoken and nothing waits, and the user is told why once.

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

#include "model/core/Speaker.h"

class QTextToSpeech;
class QTimer;

class QtSpeaker : public QObject, public Speaker {
  Q_OBJECT

 public:
  QtSpeaker();
  ~QtSpeaker() override;

  void stop() override;
  void say(const std::string& text) override;

  // True once an engine was looked for and none could speak.
  bool silent() const { return m_silent; }

  // The speech engines Qt can find. Only the plugins' descriptions are read:
  // no engine is loaded and no sound device is opened.
  static QStringList engines();
  // Puts another list in the place of Qt's (tests: a machine without
  // engines); an empty function puts Qt's back. Qt reads its list once a run.
  static void setEngineList(std::function<QStringList()> list);

  // What the user is told, once, when speech is on but nothing can be heard.
  static const char* const kNoEngineText;
  static const char* const kEngineFailedText;

  // Installs a speaker and the 10 ms single-shot timer of Speech_Module::Talk,
  // started by the bridge's startSpeakTimer; the bridge's parTalk (the MIDI
  // layer's and the Classic view's spoken parameters) reaches
  // Speech_Module::ParTalk. Called at start-up; safe to call again.
  static void install();
  // Removes what install() set up.
  static void uninstall();
  // The timer install() made, or nullptr.
  static QTimer* speakTimer();

 private:
  bool ensureEngine();
  // Marks the speaker silent and tells the user text, the first time only.
  void fallSilent(const char* text);
  QTextToSpeech* m_engine = nullptr;
  bool m_tried = false;
  bool m_silent = false;
  bool m_told = false;
};
