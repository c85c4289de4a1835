#include "ui/controls/msCheckClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/resources/Pictures.h"

msCheckClass::msCheckClass(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void msCheckClass::Open() {
  if (m_opened) return;
  m_opened = true;
  resize(20, 20);
}

void msCheckClass::showEvent(QShowEvent* event) {
  Open();
  QWidget::showEvent(event);
}

void msCheckClass::SetValue(bool value) {
  mValue = value;
  reDraw(false);
}

void msCheckClass::reDraw(bool /*erase*/) { update(); }

void msCheckClass::paintEvent(QPaintEvent*) {
  Open();
  const QImage* lit = _x_LED_Ch1::LED_Ch1();
  const QImage* led = mValue ? lit : _x_LED_Ch0::LED_Ch0();
  if (!led) return;
  // The lit picture's size places both states, to the half pixel.
  const QSizeF s = lit ? lit->deviceIndependentSize() : led->deviceIndependentSize();
  QPainter g(this);
  g.drawImage(QPointF((width() - s.width()) / 2.0, (height() - s.height()) / 2.0), *led);
}

void msCheckClass::mousePressEvent(QMouseEvent*) {
  SetValue(!mValue);
  emit Clicked();
}

// The second press of a double click has come as a press already.
void msCheckClass::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
