/*
 * Draws the scroll bar anew at every paint: the end arrow pictures and, between them, a grey track
 * with the thumb at an offset from LscrollRules. Those rules map between Value, Max and the bar's
 * length for clamping, thumb placement, press zones and drags. A press on an arrow or page area
 * steps Value through Increase, while a press on the thumb starts a drag that follows the mouse
 * until release. SetPosition is where Value changes: it clamps, raises Changed and moves a bound
 * list to the same row.
 */
#include "ui/controls/LscrollClass.h"

#include <QFontMetrics>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "model/controls/LscrollRules.h"
#include "ui/controls/ControlFonts.h"
#include "ui/resources/Pictures.h"

namespace {
void drawAt(QPainter& g, int x, int y, const QImage* p) {
  if (p && !p->isNull()) g.drawImage(QPoint(x, y), *p);
}
}  // namespace

int64_t LscrollClass::CalculateTop() const { return LscrollRules::ThumbTop(Value, length(), Max); }

void LscrollClass::Increase(int64_t step) { SetPosition(LscrollRules::Clamp(Value + step, Max)); }

// The second check catches a request that clamps back to the current value, e.g. Value = Max and
// position Max + 5, so Changed is not raised.
void LscrollClass::SetPosition(int64_t position) {
  if (position == Value) return;
  position = LscrollRules::Clamp(position, Max);
  if (position == Value) return;
  Value = position;
  emit Changed();
  if (LSB) {
    SetMax(false);
    // Scrolling per item makes the list's scroll bar count rows, so Value becomes the top visible
    // row; SetMax first brings Max up to date from the list.
    LSB->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    LSB->verticalScrollBar()->setValue(static_cast<int>(Value));
  }
  reDraw(false);
}

// Example: 20 rows of 16 pixels in a 160-pixel list give rows 10 and Max = 20 + 1 − 10 = 11, and
// the bar shows since 19 ≥ 10. The row height falls back to the font height when the list is
// empty.
void LscrollClass::SetMax(bool redraw) {
  if (LSB) {
    const int64_t n = LSB->model() ? LSB->model()->rowCount(LSB->rootIndex()) : 0;
    int rowHeight = n > 0 ? LSB->sizeHintForRow(0) : 0;
    if (rowHeight <= 0) rowHeight = LSB->fontMetrics().height();
    const int64_t rows = rowHeight > 0 ? LSB->height() / rowHeight : 0;
    setVisible(n - 1 >= rows);
    Max = n + 1 - rows;
    resize(width(), LSB->height());
  }
  if (redraw) reDraw(false);
}

void LscrollClass::reDraw(bool) { update(); }

QImage LscrollClass::track(int w, int h) const {
  const qreal dpr = devicePixelRatioF();
  QImage img(qMax(1, qRound(w * dpr)), qMax(1, qRound(h * dpr)), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(QColor(0x808080));
  return img;
}

QImage LscrollClass::Scroll_Ver() {
  // A bar too short for its two 16-pixel arrows still gets a 10-pixel track.
  const int h = height() - 32 < 0 ? 10 : height() - 32;
  QImage img = track(16, h);
  QPainter g(&img);
  drawAt(g, 0, static_cast<int>(LscrollRules::ThumbOffset(Value, length(), Max)), _x_Thumb_Ver::Thumb_Ver());
  return img;
}

QImage LscrollClass::Scroll_Hor() {
  const int w = qMax(1, width() - 32);
  QImage img = track(w, 16);
  QPainter g(&img);
  g.setPen(QColor(0x616161));
  g.drawRect(QRect(0, 0, w - 1, 15));
  const int t = static_cast<int>(LscrollRules::ThumbOffset(Value, length(), Max));
  drawAt(g, t, 0, _x_Thumb_Hor::Thumb_Hor());
  const QString text = GetCaption ? GetCaption() : QString();
  if (!text.isEmpty()) {
    g.setFont(ControlFonts::Arial(11));
    g.setPen(Qt::white);
    ControlFonts::DrawLine(g, QPointF(t, 12), text, 42, ControlFonts::Owner::Editor, Qt::AlignHCenter);
  }
  return img;
}

void LscrollClass::PAintMe(QPainter& g) {
  if (vertical()) {
    drawAt(g, 0, 0, _x_Top_Ver::Top_Ver());
    drawAt(g, 0, height() - 16, _x_Bottom_Ver::Bottom_Ver());
    g.drawImage(QPoint(0, 16), Scroll_Ver());
  } else {
    drawAt(g, 0, 0, _x_Left_Hor::Left_Hor());
    drawAt(g, width() - 16, 0, _x_right_Hor::right_Hor());
    g.drawImage(QPoint(16, 0), Scroll_Hor());
  }
}

bool LscrollClass::Mouse_Down(int x, int y) {
  if (LSB) SetMax(true);
  const int64_t p = vertical() ? y : x;
  const int64_t s = vertical() ? width() : height();
  using Z = LscrollRules::Zone;
  switch (LscrollRules::PressZone(p, s, length(), CalculateTop())) {
    // s, the bar's thickness, is the arrow size. Vertical arrows move a page, horizontal ones a
    // single step.
    case Z::FirstArrow: Increase(vertical() ? -LargeChange : -1); return false;
    case Z::LastArrow: Increase(vertical() ? LargeChange : 1); return false;
    case Z::BeforeThumb: Increase(-LargeChange); return false;
    case Z::AfterThumb: Increase(LargeChange); return false;
    case Z::Thumb: return true;
  }
  return false;
}

void LscrollClass::Mouse_Drag(int x, int y) {
  SetPosition(LscrollRules::DragValue(vertical() ? y : x, length(), Max));
}

bool LscrollClass::Mouse_Wheel(int, int deltaY) {
  if (deltaY < 0) Increase(1);
  else if (deltaY > 0) Increase(-1);
  return false;
}

void LscrollClass::paintEvent(QPaintEvent*) {
  QPainter g(this);
  PAintMe(g);
}

void LscrollClass::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  dragging_ = Mouse_Down(p.x(), p.y());
}

void LscrollClass::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) return;
  const QPoint p = e->position().toPoint();
  Mouse_Drag(p.x(), p.y());
}

void LscrollClass::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void LscrollClass::wheelEvent(QWheelEvent* e) {
  // Mouse_Wheel returns false, so the event is ignored even after scrolling and may reach the
  // parent; a downward wheel raises Value by 1.
  if (!Mouse_Wheel(e->angleDelta().x(), e->angleDelta().y())) e->ignore();
}
