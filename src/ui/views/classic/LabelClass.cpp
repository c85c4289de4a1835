#include "ui/views/classic/LabelClass.h"

#include <QPainter>

LabelClass::LabelClass(QWidget* parent) : QWidget(parent) {}

void LabelClass::setCaption(const QString& text) {
  mCaption = text;
  reDraw(false);
}

void LabelClass::reDraw(bool) { update(); }

void LabelClass::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), BackColor);
  if (mCaption.isEmpty()) return;
  QFont f("Liberation Sans");
  f.setStyleHint(QFont::SansSerif);
  if (FontSize > 0) f.setPixelSize(FontSize);
  p.setFont(f);
  p.setPen(ForeColor);
  p.drawText(QPointF(3, 12), mCaption);  // one line, clipped at the right edge
}
