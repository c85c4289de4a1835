#include "ui/controls/LedCheckClassLb.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/LedCheckPaint.h"
#include "ui/resources/ImageOps.h"

LedCheckClassLb::LedCheckClassLb(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void LedCheckClassLb::Open() {
  if (m_opened) return;
  m_opened = true;
  emit OpenMe();
}

void LedCheckClassLb::showEvent(QShowEvent* event) {
  Open();
  QWidget::showEvent(event);
}

void LedCheckClassLb::SetValue(bool value) {
  Value = value;
  reDraw(false);
}

void LedCheckClassLb::reDraw(bool /*erase*/) { update(); }

void LedCheckClassLb::PaintMe(QPainter& g) {
  // The appearance is asked at every paint, so a switch shows at the next repaint.
  if (!ImageOps::IsDarkMode()) g.fillRect(QRect(0, 0, width(), height()), QColor(0x282828));
  LedCheckPaint::Draw(g, width(), height(), Value, Caption, QColor(fcolor), tSize);
}

void LedCheckClassLb::paintEvent(QPaintEvent*) {
  Open();
  QPainter g(this);
  PaintMe(g);
}

void LedCheckClassLb::mousePressEvent(QMouseEvent*) {
  SetValue(!Value);
  emit Clicked();
}

// The second press of a double click has come as a press already.
void LedCheckClassLb::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
