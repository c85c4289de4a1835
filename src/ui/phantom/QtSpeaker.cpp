/*
 * Connects the model's Speech_Module to Qt Text to Speech through one process-wide QtSpeaker and
 * one 10 ms single-shot timer, both held in file-level pointers. install() creates them on its
 * first call and registers the speaker; later calls only register it again. say() goes through
 * ensureEngine, which looks for engines at the first utterance and creates a QTextToSpeech only if
 * the list is non-empty. An error state, whether at creation, by signal or at a later call, makes
 * the speaker silent through fallSilent, which queues a single message. uninstall() unregisters
 * the speaker and deletes both objects.
 */
#include "ui/phantom/QtSpeaker.h"

#include <QTextToSpeech>
#include <QTimer>
#include <string>
#include <utility>

#include "model/core/Speech_Module.h"
#include "model/core/UserDialogs.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/Latin1.h"

namespace {
QtSpeaker* g_speaker = nullptr;
QTimer* g_timer = nullptr;
// When set, this replaces QTextToSpeech::availableEngines in engines().
std::function<QStringList()> g_engineList;
}  // namespace

QtSpeaker::QtSpeaker() = default;

QtSpeaker::~QtSpeaker() {
  // Unregisters only while still current, so the model never keeps a pointer to this destroyed
  // speaker.
  if (Speech_Module::CurrentSpeaker() == this) Speech_Module::SetSpeaker(nullptr);
}

const char* const QtSpeaker::kNoEngineText =
    "Speech is switched on, but no speech engine was found, so nothing can be spoken.\n\n"
    "Install a speech engine for Qt Text to Speech (on Debian: the package qt6-speech-flite-plugin) "
    "and start the editor again.";
const char* const QtSpeaker::kEngineFailedText =
    "Speech is switched on, but the speech engine cannot speak (is there a sound output?), "
    "so nothing will be spoken.";

QStringList QtSpeaker::engines() {
  return g_engineList ? g_engineList() : QTextToSpeech::availableEngines();
}

void QtSpeaker::setEngineList(std::function<QStringList()> list) { g_engineList = std::move(list); }

void QtSpeaker::fallSilent(const char* text) {
  m_silent = true;
  // Repeated failures from the signal or from each say() keep the speaker silent but tell the user
  // only once.
  if (m_told) return;
  m_told = true;
  // Told from the event loop, so that no box opens in the middle of the
  // switch's handler or of a timer's action.
  const std::string message = text;
  // The lambda holds its own copy of the text and runs once control returns to the event loop;
  // with this as the context, it is dropped if the speaker is deleted first.
  QTimer::singleShot(0, this, [message] { UserDialogs::current().tell(message); });
}

bool QtSpeaker::ensureEngine() {
  if (!m_tried) {
    m_tried = true;
    if (engines().isEmpty()) {
      fallSilent(kNoEngineText);
    } else {
      m_engine = new QTextToSpeech(this);
      // An engine that fails later (no sound output, a broken voice) says so
      // by its state.
      connect(m_engine, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Error) fallSilent(kEngineFailedText);
      });
      if (m_engine->state() == QTextToSpeech::Error) fallSilent(kEngineFailedText);
    }
  }
  // This is checked on every call, so an error state reached without a signal still silences the
  // speaker before it speaks.
  if (m_engine && m_engine->state() == QTextToSpeech::Error) fallSilent(kEngineFailedText);
  return !m_silent && m_engine;
}

void QtSpeaker::stop() {
  // This never creates the engine: before the first say(), or once silent, there is nothing to
  // stop.
  if (m_engine && !m_silent) m_engine->stop();
}

void QtSpeaker::say(const std::string& text) {
  if (!ensureEngine()) return;
  // The text reaches the engine only as the utterance.
  m_engine->say(Latin1(text));
}

void QtSpeaker::install() {
  if (!g_speaker) {
    // The parTalk connection is made only with the first speaker, so calling install() again adds
    // no duplicate connection.
    g_speaker = new QtSpeaker();
    // Parameters spoken by the MIDI layer and the Classic view.
    QObject::connect(&ModelBridge::instance(), &ModelBridge::parTalk, g_speaker,
                     [](qint64 index) { Speech_Module::ParTalk(index); });
  }
  // This sits outside the check so that a later install() registers the existing speaker again.
  Speech_Module::SetSpeaker(g_speaker);
  if (!g_timer) {
    g_timer = new QTimer();
    g_timer->setSingleShot(true);
    g_timer->setInterval(10);
    QObject::connect(g_timer, &QTimer::timeout, [] { Speech_Module::SpeakTmr_Action(); });
    // Each startSpeakTimer restarts the single-shot timer, so SpeakTmr_Action runs 10 ms after the
    // last start.
    QObject::connect(&ModelBridge::instance(), &ModelBridge::startSpeakTimer, g_timer, [] { g_timer->start(); });
  }
}

void QtSpeaker::uninstall() {
  if (Speech_Module::CurrentSpeaker() == g_speaker) Speech_Module::SetSpeaker(nullptr);
  delete g_timer;
  g_timer = nullptr;
  delete g_speaker;
  g_speaker = nullptr;
}

QTimer* QtSpeaker::speakTimer() { return g_timer; }
