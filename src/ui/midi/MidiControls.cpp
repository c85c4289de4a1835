#include "ui/midi/MidiControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>


MidiWheel::MidiWheel(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {
  setCursor(Qt::PointingHandCursor);
}

void MidiWheel::SetValue(int v) {
  m_value = std::clamp(v, 0, 127);
  update();
}

void MidiWheel::setFromY(int y) {
  const int h = std::max(1, height() - 1);
  const int v = std::clamp(static_cast<int>((static_cast<long>(h - y) * 127 + h / 2) / h), 0, 127);
  if (v == m_value) return;
  m_value = v;
  update();
  emit ValueChanged(v);
}

void MidiWheel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, width(), 0);
  g.setColorAt(0, QColor(0x18, 0x18, 0x18));
  g.setColorAt(0.5, QColor(0x4A, 0x4A, 0x4A));
  g.setColorAt(1, QColor(0x18, 0x18, 0x18));
  p.fillRect(rect(), g);
  p.setPen(QColor(0x30, 0x30, 0x30));
  for (int y = 2; y < height(); y += 5) p.drawLine(1, y, width() - 2, y);
  const int h = height() - 1;
  const int y = h - (m_value * h) / 127;
  p.fillRect(QRect(1, std::clamp(y - 3, 0, height() - 6), width() - 2, 6), QColor(0xD8, 0xD8, 0xD8));
}

void MidiWheel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) setFromY(e->position().toPoint().y());
}

void MidiWheel::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) setFromY(e->position().toPoint().y());
}

void MidiWheel::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit Released();
}

namespace MidiControls {
msCheckClass* makeLedSwitch(QWidget* parent) { return new msCheckClass(parent); }
MChannelClass* makeChannelBox(QWidget* parent) { return new MChannelClass(parent); }
MSButton* makeTabButton(const QString& caption, QWidget* parent) {
  auto* b = new MSButton(parent);
  b->Style = 16;
  b->FontSize = 12;
  b->ForeColor = 0x000000;
  b->SetCaption(caption);
  return b;
}
MidiWheel* makeWheel(MidiWheel::Kind kind, QWidget* parent) { return new MidiWheel(kind, parent); }
}  // namespace MidiControls
