/*
 * Turns mouse events into drag-by-edge moves. Unless Locked, a press within 15 pixels of the top
 * or left edge starts a drag, and moves with a button held then shift the widget by the pointer's
 * offset from the press point. Hovering within 15 pixels of any edge shows the move cursor.
 */
#include "ui/views/classic/Movable.h"

#include <QMouseEvent>

Movable::Movable(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

bool Movable::Event_MouseDown(int64_t x, int64_t y) {
  if (Locked) return false;
  if (y < 15 || x < 15) {
    CurX = x;
    CurY = y;
    CDrag = true;
    return true;
  }
  return false;
}

void Movable::Event_MouseDrag(int64_t x, int64_t y) {
  if (!CDrag) return;
  // Event coordinates are local to this widget, so a press at (5, 5) followed by a move reported
  // at (8, 9) shifts the widget 3 right and 4 down.
  move(this->x() + static_cast<int>(x - CurX), this->y() + static_cast<int>(y - CurY));
}

void Movable::Event_MouseMove(int64_t x, int64_t y) {
  if (Locked) return;
  if (y < 15 || x < 15 || y > height() - 15 || x > width() - 15)
    setCursor(Qt::SizeAllCursor);
  else
    unsetCursor();
}

void Movable::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  pressKept_ = Event_MouseDown(p.x(), p.y());
  if (pressKept_)
    event->accept();
  else
    event->ignore();
}

void Movable::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // A held-button move drags only if this widget kept the press. A press it ignored went on to the
  // parent, so that drag is left alone here.
  if (event->buttons() != Qt::NoButton) {
    if (pressKept_) Event_MouseDrag(p.x(), p.y());
    return;
  }
  Event_MouseMove(p.x(), p.y());
}

void Movable::mouseReleaseEvent(QMouseEvent*) { pressKept_ = false; }
