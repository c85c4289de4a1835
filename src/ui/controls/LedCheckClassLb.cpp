#include "ui/controls/LedCheckClassLb.h"

#include <QPainter>

#include "ui/resources/ImageOps.h"

LedCheckClassLb::LedCheckClassLb(QWidget* parent) : LedCheckBase(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void LedCheckClassLb::paintBackground(QPainter& g) {
  // The appearance is asked at every paint, so a switch shows at the next repaint.
  if (!ImageOps::IsDarkMode()) g.fillRect(QRect(0, 0, width(), height()), QColor(0x282828));
}
