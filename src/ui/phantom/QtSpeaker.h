#pragma once
// The platform's speech synthesis behind the model's Speaker. The engine is
// made at the first utterance; where no engine exists (or it reports an
// error) nothing is spoken and nothing waits.

#include <QObject>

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
  QTextToSpeech* m_engine = nullptr;
  bool m_tried = false;
  bool m_silent = false;
};
