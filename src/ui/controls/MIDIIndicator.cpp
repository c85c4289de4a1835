#include "ui/controls/MIDIIndicator.h"

#include <QPainter>
#include <QPointer>

#include "ui/core/ModelBridge.h"

namespace {

constexpr unsigned kUnlit = 0x46350F;

QTimer* makeTimer(QObject* parent) {
  auto* t = new QTimer(parent);
  t->setInterval(500);
  t->setSingleShot(true);
  return t;
}

void trigger(bool& flag, QWidget* lamp, QTimer* timer) {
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

MIDIIndicator::Lamp::Lamp(QWidget* parent, const bool* lit, unsigned litColour)
    : QWidget(parent), m_lit(lit), m_litColour(litColour) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  resize(7, 7);
}

void MIDIIndicator::Lamp::paintEvent(QPaintEvent*) {
  ++paints;
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(*m_lit ? m_litColour : kUnlit));
  g.drawEllipse(QRect(0, 0, 7, 7));
}

MIDIIndicator::MIDIIndicator(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  resize(217, 51);
  Timer_IN = makeTimer(this);
  C_IN = new Lamp(this, &M_IN, 0xD9AD48);
  C_OUT = new Lamp(this, &M_OUT, 0xBADC45);
  C_KBD = new Lamp(this, &M_KBD, 0xD9AD48);
  Timer_OUT = makeTimer(this);
  Timer_KBD = makeTimer(this);
  C_IN->move(11, 0);
  C_KBD->move(27, 0);
  C_OUT->move(43, 0);
  C_IN->setToolTip(QStringLiteral("MIDI In"));
  C_KBD->setToolTip(QStringLiteral("MIDI In Controller"));
  C_OUT->setToolTip(QStringLiteral("MIDI Out"));
  connect(Timer_IN, &QTimer::timeout, this, &MIDIIndicator::Timer_IN_Action);
  connect(Timer_OUT, &QTimer::timeout, this, &MIDIIndicator::Timer_OUT_Action);
  connect(Timer_KBD, &QTimer::timeout, this, &MIDIIndicator::Timer_KBD_Action);
}

void MIDIIndicator::Timer_IN_Action() { lampOut(M_IN, C_IN); }
void MIDIIndicator::Timer_OUT_Action() { lampOut(M_OUT, C_OUT); }
void MIDIIndicator::Timer_KBD_Action() { lampOut(M_KBD, C_KBD); }
void MIDIIndicator::Trigger_OUT() { trigger(M_OUT, C_OUT, Timer_OUT); }
void MIDIIndicator::Trigger_IN() { trigger(M_IN, C_IN, Timer_IN); }
void MIDIIndicator::Trigger_KBD() { trigger(M_KBD, C_KBD, Timer_KBD); }

void MIDIIndicator::InstallFlashHooks() {
  ModelBridge& b = ModelBridge::instance();
  connect(&b, &ModelBridge::flashIn, this, &MIDIIndicator::Trigger_IN, Qt::UniqueConnection);
  connect(&b, &ModelBridge::flashOut, this, &MIDIIndicator::Trigger_OUT, Qt::UniqueConnection);
  connect(&b, &ModelBridge::flashKbd, this, &MIDIIndicator::Trigger_KBD, Qt::UniqueConnection);
}
