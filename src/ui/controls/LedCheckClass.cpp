/*
 * The widget is translucent, so wherever the ParGBack picture does not reach, the host shows
 * through.
 */
#include "ui/controls/LedCheckClass.h"

#include <QPainter>

#include "ui/resources/Pictures.h"

LedCheckClass::LedCheckClass(QWidget* parent) : LedCheckBase(parent) { setAttribute(Qt::WA_TranslucentBackground); }

// Drawn also without a caption.
void LedCheckClass::paintBackground(QPainter& g) {
  if (const QImage* bk = _x_ParGBack::ParGBack()) g.drawImage(QPoint(0, 0), *bk);
}
