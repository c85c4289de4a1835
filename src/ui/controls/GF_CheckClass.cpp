/*
 * Keeps the box's Value and Caption and redraws on each change. With no caption it paints the LED
 * alone at the top left; otherwise it paints the LED (height − 12) / 2 down, beside a caption
 * fitted to the remaining width. Open raises OpenMe once, at the first show.
 */
#include "ui/controls/GF_CheckClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/ControlFonts.h"
#include "ui/resources/Pictures.h"

void GF_CheckClass::Open() {
  if (opened_) return;
  opened_ = true;
  emit OpenMe();
}

void GF_CheckClass::SetValue(bool value) {
  Value = value;
  reDraw(false);
}

void GF_CheckClass::SetCaption(const QString& text) {
  Caption = text;
  reDraw(false);
}

void GF_CheckClass::reDraw(bool) { update(); }

void GF_CheckClass::PaintMe(QPainter& g) {
  const QImage* led = Value ? _x_LED_Ch1::LED_Ch1() : _x_LED_Ch0::LED_Ch0();
  if (Caption.isEmpty()) {
    if (led && !led->isNull()) g.drawImage(QPoint(0, 0), *led);
    return;
  }
  // On a 20-pixel-high box h is 4, so with a tSize of 11 the caption's baseline sits at 15.
  const int h = (height() - 12) / 2;
  if (led && !led->isNull()) g.drawImage(QPoint(0, h), *led);
  g.setPen(QColor(fcolor));
  g.setFont(ControlFonts::Arial(static_cast<int>(tSize)));
  // The caption starts 24 pixels in. As the editor's own text, it may shrink up to kShrink pixels
  // to fit but is never cut.
  ControlFonts::DrawLine(g, QPointF(24, h + tSize), Caption, width() - 24);
}

void GF_CheckClass::showEvent(QShowEvent* e) {
  Open();
  QWidget::showEvent(e);
}

void GF_CheckClass::paintEvent(QPaintEvent*) {
  QPainter g(this);
  PaintMe(g);
}

void GF_CheckClass::mousePressEvent(QMouseEvent*) {
  // The flip happens before Clicked, so receivers read the new Value.
  SetValue(!Value);
  emit Clicked();
}
