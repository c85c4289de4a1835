#include "ui/phantom/QtSpeaker.h"

#include <QTextToSpeech>
#include <QTimer>

#include "model/core/Speech_Module.h"
#include "model/views/classic/ParLabel.h"
#include "ui/core/ModelBridge.h"

namespace {
QtSpeaker* g_speaker = nullptr;
QTimer* g_timer = nullptr;
}  // namespace

QtSpeaker::QtSpeaker() = default;

QtSpeaker::~QtSpeaker() {
  if (Speech_Module::CurrentSpeaker() == this) Speech_Module::SetSpeaker(nullptr);
}

bool QtSpeaker::ensureEngine() {
  if (!m_tried) {
    m_tried = true;
    if (QTextToSpeech::availableEngines().isEmpty()) {
      m_silent = true;
    } else {
      m_engine = new QTextToSpeech(this);
      if (m_engine->state() == QTextToSpeech::Error) m_silent = true;
    }
  }
  if (m_engine && m_engine->state() == QTextToSpeech::Error) m_silent = true;
  return !m_silent && m_engine;
}

void QtSpeaker::stop() {
  if (m_engine && !m_silent) m_engine->stop();
}

void QtSpeaker::say(const std::string& text) {
  if (!ensureEngine()) return;
  // The text reaches the engine only as the utterance.
  m_engine->say(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void QtSpeaker::install() {
  if (!g_speaker) {
    g_speaker = new QtSpeaker();
    // Parameters spoken by the MIDI layer and the Classic view.
    QObject::connect(&ModelBridge::instance(), &ModelBridge::parTalk, g_speaker,
                     [](qint64 index) { Speech_Module::ParTalk(index); });
  }
  Speech_Module::SetSpeaker(g_speaker);
  if (!g_timer) {
    g_timer = new QTimer();
    g_timer->setSingleShot(true);
    g_timer->setInterval(10);
    QObject::connect(g_timer, &QTimer::timeout, [] { Speech_Module::SpeakTmr_Action(); });
    QObject::connect(&ModelBridge::instance(), &ModelBridge::startSpeakTimer, g_timer, [] { g_timer->start(); });
  }
  // The spoken value of a parameter is the text the editing views show for it.
  Speech_Module::hooks().ParLabel = [](int64_t index) { return Rodo_Edit_Module::ParLabel(index); };
}

void QtSpeaker::uninstall() {
  Speech_Module::hooks().ParLabel = nullptr;
  if (Speech_Module::CurrentSpeaker() == g_speaker) Speech_Module::SetSpeaker(nullptr);
  delete g_timer;
  g_timer = nullptr;
  delete g_speaker;
  g_speaker = nullptr;
}

QTimer* QtSpeaker::speakTimer() { return g_timer; }
