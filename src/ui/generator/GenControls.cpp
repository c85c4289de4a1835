#include "ui/generator/GenControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "ui/resources/Pictures.h"

namespace GenControls {

GenButton* makeButton(QWidget* parent) { return new GenButton(parent); }
GenScroll* makeScroll(QWidget* parent) { return new GenScroll(parent); }
GenCheck* makeCheck(QWidget* parent) { return new GenCheck(parent); }

QFont font(int pixelSize, bool bold) {
  QFont f("Liberation Sans");
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

}  // namespace GenControls

// --- GenButton

GenButton::GenButton(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void GenButton::SetMe(const QString& caption, int64_t commandFlag, int64_t style) {
  Caption = caption;
  CommandFlag = commandFlag;
  if (style == 203) resize(width(), 17);
}

void GenButton::SetCaption(const QString& caption) {
  Caption = caption;
  update();
}

void GenButton::showEvent(QShowEvent* e) {
  if (!m_opened) {
    m_opened = true;
    m_down = false;
    emit OpenMe();
  }
  QWidget::showEvent(e);
}

void GenButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(m_down ? 0x202020 : 0x352E43));
  p.setPen(QColor(m_down ? 0x000000 : 0x2D8CBA));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setPen(Qt::white);
  p.setFont(GenControls::font(11));
  p.drawText(rect().adjusted(2, 1, -2, 0), Qt::AlignCenter, Caption);
}

void GenButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  m_down = true;
  update();
}

void GenButton::mouseReleaseEvent(QMouseEvent* e) {
  if (!m_down) return;
  m_down = false;
  update();
  if (rect().contains(e->position().toPoint())) emit Changed();
}

// --- GenScroll

GenScroll::GenScroll(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void GenScroll::SetPosition(int64_t value) {
  if (value == Value) return;
  value = std::clamp<int64_t>(value, 0, std::max<int64_t>(0, Max));
  if (value != Value) {
    Value = value;
    emit Changed();
  }
  update();
}

int64_t GenScroll::valueAt(int y) const {
  const int track = std::max(1, height() - 20);
  return static_cast<int64_t>(std::clamp(y - 10, 0, track)) * std::max<int64_t>(0, Max) / track;
}

void GenScroll::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x1A2329));
  p.setPen(QColor(0x3A4A55));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const int track = std::max(1, height() - 20);
  const int y = Max > 0 ? static_cast<int>(Value * track / Max) : 0;
  p.fillRect(QRect(2, y + 2, width() - 4, 16), QColor(0x2D8CBA));
}

void GenScroll::mousePressEvent(QMouseEvent* e) { SetPosition(valueAt(e->position().toPoint().y())); }
void GenScroll::mouseMoveEvent(QMouseEvent* e) { SetPosition(valueAt(e->position().toPoint().y())); }

void GenScroll::wheelEvent(QWheelEvent* e) {
  const int dy = e->angleDelta().y();
  if (dy != 0) SetPosition(Value + (dy < 0 ? 1 : -1));
  e->accept();
}

// --- GenCheck

GenCheck::GenCheck(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TranslucentBackground);
}

void GenCheck::SetValue(bool value) {
  Value = value;
  update();
}

void GenCheck::showEvent(QShowEvent* e) {
  if (!m_opened) {
    m_opened = true;
    emit OpenMe();
  }
  QWidget::showEvent(e);
}

void GenCheck::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The lamps are 14 pixels; the boxes are 12.
  if (const QImage* led = Value ? _x_LED_Ch1::LED_Ch1() : _x_LED_Ch0::LED_Ch0())
    p.drawImage(QRect(0, 0, 12, 12), *led);
}

void GenCheck::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  SetValue(!Value);
  emit Clicked();
}
