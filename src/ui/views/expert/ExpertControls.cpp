/*
 * Left-button handling for the Expert window's small controls. Each label, canvas and pedal turns
 * a left press or release into a signal, carrying its index where it has one. Every other button
 * goes to the base class. The canvas paints its backdrop picture, and the pedal paints its fill
 * colour under a bevelled border.
 */
#include "ui/views/expert/ExpertControls.h"

#include <QMouseEvent>
#include <QPainter>

ExpertLabel::ExpertLabel(int64_t index, QWidget* parent) : QLabel(parent), Index(index) {
  setAttribute(Qt::WA_TranslucentBackground);
  setTextInteractionFlags(Qt::NoTextInteraction);
}

void ExpertLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QLabel::mousePressEvent(e);
  // The receiver gets both the local and the global point, so it can place a menu at the label's
  // left edge: global x minus local x.
  emit MouseDown(Index, e->position().toPoint(), e->globalPosition().toPoint());
}

void ExpertLabel::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(e);
  emit MouseUp(Index, e->position().toPoint());
}

ExpertCanvas::ExpertCanvas(int64_t index, QWidget* parent) : QWidget(parent), Index(index) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void ExpertCanvas::setBackdrop(const QImage* picture) {
  m_backdrop = picture;
  update();
}

void ExpertCanvas::paintEvent(QPaintEvent*) {
  if (!m_backdrop) return;
  QPainter p(this);
  // The picture is drawn at its own size from the top-left corner, not stretched to the canvas.
  p.drawImage(QRect(0, 0, m_backdrop->width(), m_backdrop->height()), *m_backdrop);
}

void ExpertCanvas::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  emit MouseDown(Index);
}

ExpertPedal::ExpertPedal(QWidget* parent) : QWidget(parent) {}

void ExpertPedal::setFill(QColor fill) {
  m_fill = fill;
  update();
}

void ExpertPedal::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  p.fillRect(rect(), m_fill);
  // A border 3 pixels thick: light on the top and left, black on the bottom and right.
  p.fillRect(QRect(0, 0, w, 3), QColor(0x33, 0x33, 0x33));
  p.fillRect(QRect(0, 0, 3, h), QColor(0x33, 0x33, 0x33));
  p.fillRect(QRect(0, h - 3, w, 3), Qt::black);
  p.fillRect(QRect(w - 3, 0, 3, h), Qt::black);
}

void ExpertPedal::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  m_down = true;
  emit MouseDown();
}

void ExpertPedal::mouseReleaseEvent(QMouseEvent* e) {
  // MouseUp is sent only after a left press on this pedal, so a release that began elsewhere sends
  // nothing.
  if (e->button() != Qt::LeftButton || !m_down) return QWidget::mouseReleaseEvent(e);
  m_down = false;
  emit MouseUp();
}
