/*
 * Paints the button from its held flag and Facing, sets the flag on a press and clears it on
 * release, raising Action only when the release lands inside the button.
 */
#include "ui/controls/ArrowButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/resources/Pictures.h"

void ArrowButton::paintOn(QPainter& g) {
  const int W = width(), H = height();
  g.fillRect(QRect(0, 0, W, H), QColor(Arbdowm ? 0x494949 : 0x383838));
  g.setPen(QColor(Arbdowm ? 0x888888 : 0x6A6A6A));
  g.setBrush(Qt::NoBrush);
  g.drawRect(QRect(0, 0, W - 1, H - 1));
  const QImage* arrow = Facing == 0 ? _x_Arrowleft::Arrowleft() : (Facing == 1 ? _x_Arrowright::Arrowright() : nullptr);
  // The offsets centre a 28 × 31 picture: on a 40 × 40 button it is drawn at (6, 4.5).
  if (arrow && !arrow->isNull()) g.drawImage(QPointF((W - 28) / 2.0, (H - 31) / 2.0), *arrow);
}

void ArrowButton::paintEvent(QPaintEvent*) {
  QPainter g(this);
  paintOn(g);
}

void ArrowButton::mousePressEvent(QMouseEvent*) {
  Arbdowm = true;
  repaint();
}

void ArrowButton::mouseReleaseEvent(QMouseEvent* e) {
  Arbdowm = false;
  const QPoint p = e->position().toPoint();
  // The bounds are strict, so a release on the leftmost column or top row (x or y of 0) raises
  // nothing.
  if (p.x() > 0 && p.x() < width() && p.y() > 0 && p.y() < height()) emit Action();
  repaint();
}
