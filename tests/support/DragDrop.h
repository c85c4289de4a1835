#pragma once
// Delivers a drag's enter, move and drop events to a target widget, as the
// window system would at the end of a drag (offscreen, QDrag::exec returns
// at once and nothing arrives by itself). As with a real drag, the events go
// through the application, so only a widget that accepts drops (the target or
// a parent) sees them. The data stays the caller's.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace zidtest {

struct DropResult {
  bool enterAccepted = false;
  bool moveAccepted = false;
  bool dropAccepted = false;
};

// Enter, move and (when the move was accepted) drop at pos in target's
// coordinates (the centre when pos is null), with the copy action offered.
inline DropResult deliverDrop(QWidget* target, const QMimeData* data, QPoint pos = {},
                              Qt::DropActions actions = Qt::CopyAction) {
  DropResult r;
  if (pos.isNull()) pos = target->rect().center();
  const QPointF p(pos);
  QDragEnterEvent enter(pos, actions, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  r.enterAccepted = enter.isAccepted();
  if (!r.enterAccepted) return r;
  // As the window system does: the move starts with the enter's answer.
  QDragMoveEvent move(pos, actions, data, Qt::LeftButton, Qt::NoModifier);
  move.setAccepted(true);
  QApplication::sendEvent(target, &move);
  r.moveAccepted = move.isAccepted();
  if (!r.moveAccepted) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(target, &leave);
    return r;
  }
  QDropEvent drop(p, actions, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  r.dropAccepted = drop.isAccepted();
  return r;
}

}  // namespace zidtest
