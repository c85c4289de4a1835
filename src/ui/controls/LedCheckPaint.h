#pragma once
// The LED-and-caption drawing that the LED check boxes share: the lit or unlit
// LED picture, and the caption to its right.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include "ui/resources/Pictures.h"

namespace LedCheckPaint {

// The LED at (0, h) with h = (height - 12) / 2 and the caption at x 24 on the
// baseline h + textSize; an empty caption puts the LED at (0, 0) alone.
inline void Draw(QPainter& g, int height, bool value, const QString& caption, QColor color, int textSize) {
  const QImage* led = value ? _x_LED_Ch1::LED_Ch1() : _x_LED_Ch0::LED_Ch0();
  if (caption.isEmpty()) {
    if (led) g.drawImage(QPoint(0, 0), *led);
    return;
  }
  const int h = (height - 12) / 2;
  if (led) g.drawImage(QPoint(0, h), *led);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(qMax(1, textSize));
  g.setFont(f);
  g.setPen(color);
  g.drawText(QPoint(24, h + textSize), caption);
}

}  // namespace LedCheckPaint
