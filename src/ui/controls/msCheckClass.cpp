#include "ui/controls/msCheckClass.h"

#include <QPainter>

#include "ui/resources/Pictures.h"

msCheckClass::msCheckClass(QWidget* parent) : LampControl(parent) { setAttribute(Qt::WA_TranslucentBackground); }

// Twenty square whatever the layout says.
void msCheckClass::opened() { resize(20, 20); }

void msCheckClass::SetValue(bool value) {
  mValue = value;
  reDraw(false);
}

void msCheckClass::paintControl(QPainter& g) {
  const QImage* lit = _x_LED_Ch1::LED_Ch1();
  const QImage* led = mValue ? lit : _x_LED_Ch0::LED_Ch0();
  if (!led) return;
  // The lit picture's size places both states, to the half pixel.
  const QSizeF s = lit ? lit->deviceIndependentSize() : led->deviceIndependentSize();
  g.drawImage(QPointF((width() - s.width()) / 2.0, (height() - s.height()) / 2.0), *led);
}

void msCheckClass::pressed() {
  SetValue(!mValue);
  emit Clicked();
}
