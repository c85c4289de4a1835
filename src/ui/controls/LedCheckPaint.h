#pragma once
// The LED-and-caption drawing that the LED check boxes share: the lit or unlit
// LED picture, and the caption to its right.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include "ui/controls/ControlFonts.h"
#include "ui/resources/Pictures.h"

namespace LedCheckPaint {

// The LED at (0, h) with h = (height - 12) / 2 and the caption at x 24 on the
// baseline h + textSize, fitted to the rest of the width; an empty caption puts
// the LED at (0, 0) alone.
inline void Draw(QPainter& g, int width, int height, bool value, const QString& caption, QColor color,
                 int textSize) {
  const QImage* led = value ? _x_LED_Ch1::LED_Ch1() : _x_LED_Ch0::LED_Ch0();
  if (caption.isEmpty()) {
    if (led) g.drawImage(QPoint(0, 0), *led);
    return;
  }
  const int h = (height - 12) / 2;
  if (led) g.drawImage(QPoint(0, h), *led);
  g.setFont(ControlFonts::Arial(textSize));
  g.setPen(color);
  ControlFonts::DrawLine(g, QPointF(24, h + textSize), caption, width - 24);
}

}  // namespace LedCheckPaint
