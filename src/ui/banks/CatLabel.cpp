/*
 * Forwards mouse presses and the mouse entering and leaving as signals carrying the label itself,
 * then lets QLabel handle each event as usual.
 */
#include "ui/banks/CatLabel.h"

void CatLabel::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(this, 0, 0);
  QLabel::mousePressEvent(event);
}

void CatLabel::enterEvent(QEnterEvent* event) {
  emit MouseEnter(this);
  QLabel::enterEvent(event);
}

void CatLabel::leaveEvent(QEvent* event) {
  emit MouseExit(this);
  QLabel::leaveEvent(event);
}
