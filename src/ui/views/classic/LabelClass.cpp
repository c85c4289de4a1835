/*
 * Keeps a caption and paints it with the chosen colours and size; setCaption and reDraw only
 * schedule that paint.
 */
#include "ui/views/classic/LabelClass.h"

#include <QPainter>

#include "ui/controls/ControlFonts.h"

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
  QFont f = ControlFonts::Arial(12);
  // FontSize 0 keeps the 12-pixel default.
  if (FontSize > 0) f.setPixelSize(FontSize);
  p.setFont(f);
  p.setPen(ForeColor);
  ControlFonts::DrawLine(p, QPointF(3, 12), mCaption, width() - 4);  // one line, a little smaller when too wide
}
