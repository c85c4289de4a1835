/*
 * Both showEvent and paintEvent call Open, and m_opened lets opened run only on the first of them;
 * a press goes to pressed, and a double-click is accepted and dropped.
 */
#include "ui/controls/LampControl.h"

#include <QMouseEvent>
#include <QPainter>

void LampControl::Open() {
  if (m_opened) return;
  m_opened = true;
  opened();
}

void LampControl::reDraw(bool /*erase*/) { update(); }

void LampControl::showEvent(QShowEvent* event) {
  Open();
  QWidget::showEvent(event);
}

void LampControl::paintEvent(QPaintEvent*) {
  Open();
  QPainter g(this);
  paintControl(g);
}

void LampControl::mousePressEvent(QMouseEvent*) { pressed(); }

void LampControl::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
