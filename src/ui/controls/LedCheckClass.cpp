#include "ui/controls/LedCheckClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/LedCheckPaint.h"
#include "ui/resources/Pictures.h"

LedCheckClass::LedCheckClass(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void LedCheckClass::Open() {
  if (m_opened) return;
  m_opened = true;
  emit OpenMe();
}

void LedCheckClass::showEvent(QShowEvent* event) {
  Open();
  QWidget::showEvent(event);
}

void LedCheckClass::SetValue(bool value) {
  Value = value;
  reDraw(false);
}

void LedCheckClass::SetCaption(const QString& text) {
  Caption = text;
  reDraw(false);
}

void LedCheckClass::reDraw(bool /*erase*/) { update(); }

void LedCheckClass::PaintMe(QPainter& g) {
  if (const QImage* bk = _x_ParGBack::ParGBack()) g.drawImage(QPoint(0, 0), *bk);
  LedCheckPaint::Draw(g, width(), height(), Value, Caption, QColor(fcolor), tSize);
}

void LedCheckClass::paintEvent(QPaintEvent*) {
  Open();
  QPainter g(this);
  PaintMe(g);
}

void LedCheckClass::mousePressEvent(QMouseEvent*) {
  SetValue(!Value);
  emit Clicked();
}

// The second press of a double click has come as a press already.
void LedCheckClass::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
