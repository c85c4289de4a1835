/*
 * Builds three small lamp widgets that read their state through pointers into this object's M_IN,
 * M_OUT, M_KBD and M_OFF, so each paint shows the current flags. A trigger sets a flag, repaints
 * only when the flag changes, and restarts that lamp's single-shot 500 ms timer. The timeout
 * clears the flag and repaints. SetOffLine stops all three timers and clears all three flags.
 * InstallFlashHooks connects the triggers and the server state to ModelBridge signals.
 */
#include "ui/controls/MIDIIndicator.h"

#include <QPainter>
#include <QPointer>

#include "model/midi/Midi_Module.h"
#include "ui/core/ModelBridge.h"

namespace {

constexpr unsigned kUnlit = 0x46350F;
constexpr unsigned kOffLine = 0x5A5A5A;

QTimer* makeTimer(QObject* parent) {
  auto* t = new QTimer(parent);
  t->setInterval(500);
  t->setSingleShot(true);
  return t;
}

// Restarting the timer on every trigger keeps a lamp lit through steady traffic: triggers every
// 100 ms keep it on until 500 ms after the last one.
void trigger(bool offLine, bool& flag, QWidget* lamp, QTimer* timer) {
  if (offLine) return;
  if (!flag) {
    flag = true;
    lamp->update();
  }
  timer->start();  // (re)starts the 500 ms
}

void lampOut(bool& flag, QWidget* lamp) {
  flag = false;
  lamp->update();
}

}  // namespace

// The pointers refer to fields of the parent MIDIIndicator; the lamps are its children and are
// deleted with it.
MIDIIndicator::Lamp::Lamp(QWidget* parent, const bool* lit, unsigned litColour, const bool* offLine)
    : QWidget(parent), m_lit(lit), m_litColour(litColour), m_offLine(offLine) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  resize(7, 7);
}

void MIDIIndicator::Lamp::paintEvent(QPaintEvent*) {
  ++paints;
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  // Off line wins over lit.
  g.setBrush(QColor(*m_offLine ? kOffLine : *m_lit ? m_litColour : kUnlit));
  g.drawEllipse(QRect(0, 0, 7, 7));
}

MIDIIndicator::MIDIIndicator(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  resize(217, 51);
  Timer_IN = makeTimer(this);
  C_IN = new Lamp(this, &M_IN, 0xD9AD48, &M_OFF);
  C_OUT = new Lamp(this, &M_OUT, 0xBADC45, &M_OFF);
  C_KBD = new Lamp(this, &M_KBD, 0xD9AD48, &M_OFF);
  Timer_OUT = makeTimer(this);
  Timer_KBD = makeTimer(this);
  C_IN->move(11, 0);
  C_KBD->move(27, 0);
  // From left to right: In, Controller, Out.
  C_OUT->move(43, 0);
  connect(Timer_IN, &QTimer::timeout, this, &MIDIIndicator::Timer_IN_Action);
  connect(Timer_OUT, &QTimer::timeout, this, &MIDIIndicator::Timer_OUT_Action);
  connect(Timer_KBD, &QTimer::timeout, this, &MIDIIndicator::Timer_KBD_Action);
  SetOffLine(Midi_Module::ServerGone);
}

void MIDIIndicator::SetOffLine(bool off) {
  M_OFF = off;
  const QString tail = off ? QStringLiteral(" - off line") : QString();
  C_IN->setToolTip(QStringLiteral("MIDI In") + tail);
  C_KBD->setToolTip(QStringLiteral("MIDI In Controller") + tail);
  C_OUT->setToolTip(QStringLiteral("MIDI Out") + tail);
  // Pending timeouts are dropped, since the flags are cleared directly here.
  for (QTimer* t : {Timer_IN, Timer_OUT, Timer_KBD}) t->stop();
  M_IN = M_OUT = M_KBD = false;
  for (Lamp* l : {C_IN, C_OUT, C_KBD}) l->update();
}

void MIDIIndicator::ServerChanged(bool onLine, const std::string&) { SetOffLine(!onLine); }

void MIDIIndicator::Timer_IN_Action() { lampOut(M_IN, C_IN); }
void MIDIIndicator::Timer_OUT_Action() { lampOut(M_OUT, C_OUT); }
void MIDIIndicator::Timer_KBD_Action() { lampOut(M_KBD, C_KBD); }
void MIDIIndicator::Trigger_OUT() { trigger(M_OFF, M_OUT, C_OUT, Timer_OUT); }
void MIDIIndicator::Trigger_IN() { trigger(M_OFF, M_IN, C_IN, Timer_IN); }
void MIDIIndicator::Trigger_KBD() { trigger(M_OFF, M_KBD, C_KBD, Timer_KBD); }

void MIDIIndicator::InstallFlashHooks() {
  ModelBridge& b = ModelBridge::instance();
  // UniqueConnection makes repeated calls harmless, and Qt drops these connections when this
  // object is destroyed.
  connect(&b, &ModelBridge::flashIn, this, &MIDIIndicator::Trigger_IN, Qt::UniqueConnection);
  connect(&b, &ModelBridge::flashOut, this, &MIDIIndicator::Trigger_OUT, Qt::UniqueConnection);
  connect(&b, &ModelBridge::flashKbd, this, &MIDIIndicator::Trigger_KBD, Qt::UniqueConnection);
  connect(&b, &ModelBridge::midiServer, this, &MIDIIndicator::ServerChanged, Qt::UniqueConnection);
}
