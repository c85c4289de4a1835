/*
 * PaintMe draws from the public fields at each paint. A press flips Value through the virtual
 * SetValue, so an override sees presses too, and then raises Clicked.
 */
#include "ui/controls/LedCheckBase.h"

#include <QPainter>

#include "ui/controls/ControlFonts.h"
#include "ui/resources/Pictures.h"

void LedCheckBase::SetValue(bool value) {
  Value = value;
  reDraw(false);
}

void LedCheckBase::SetCaption(const QString& text) {
  Caption = text;
  reDraw(false);
}

void LedCheckBase::PaintMe(QPainter& g) {
  paintBackground(g);
  const QImage* led = Value ? _x_LED_Ch1::LED_Ch1() : _x_LED_Ch0::LED_Ch0();
  if (Caption.isEmpty()) {
    if (led) g.drawImage(QPoint(0, 0), *led);
    return;
  }
  // With height 24, h = 6: the LED sits at y 6 and the caption baseline at 6 + 11 = 17.
  const int h = (height() - 12) / 2;
  if (led) g.drawImage(QPoint(0, h), *led);
  const int size = static_cast<int>(tSize);
  g.setFont(ControlFonts::Arial(size));
  g.setPen(QColor(static_cast<QRgb>(fcolor)));
  ControlFonts::DrawLine(g, QPointF(24, h + size), Caption, width() - 24);
}

void LedCheckBase::pressed() {
  SetValue(!Value);
  emit Clicked();
}
