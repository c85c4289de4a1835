#include "ui/midi/MidiControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "model/core/UserDialogs.h"

MidiLedSwitch::MidiLedSwitch(QWidget* parent) : QWidget(parent) {
  resize(20, 20);
  setCursor(Qt::PointingHandCursor);
}

void MidiLedSwitch::SetValue(bool on) {
  if (m_value == on) return;
  m_value = on;
  update();
}

void MidiLedSwitch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
  p.setBrush(m_value ? QColor(0x3C, 0xFF, 0x50) : QColor(0x1E, 0x3A, 0x22));
  p.drawEllipse(r);
}

void MidiLedSwitch::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  m_value = !m_value;
  update();
  emit Clicked();
}

MidiChannelBox::MidiChannelBox(QWidget* parent) : QWidget(parent) {
  resize(110, 18);
  setCursor(Qt::PointingHandCursor);
}

void MidiChannelBox::SetChannel(int channel) {
  m_channel = std::clamp(channel, 0, 15);
  m_caption = QStringLiteral("Channel %1").arg(m_channel + 1);
  update();
}

void MidiChannelBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x1C, 0x1C, 0x1C));
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont f = font();
  f.setPixelSize(12);
  p.setFont(f);
  p.setPen(QColor(0xFF, 0x9D, 0x3C));
  p.drawText(rect().adjusted(6, 0, -14, 0), Qt::AlignVCenter | Qt::AlignLeft, m_caption);
  QPolygon tri;
  const int x = width() - 11, y = height() / 2 - 2;
  tri << QPoint(x, y) << QPoint(x + 7, y) << QPoint(x + 3, y + 4);
  p.setBrush(QColor(0xC0, 0xC0, 0xC0));
  p.setPen(Qt::NoPen);
  p.drawPolygon(tri);
}

void MidiChannelBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  std::vector<std::string> texts;
  for (int i = 1; i <= 16; ++i) texts.push_back("Channel " + std::to_string(i));
  const QPoint g = mapToGlobal(QPoint(0, height()));
  const int chosen = UserDialogs::current().popUpMenu(PopUpEntry::list(texts), g.x(), g.y());
  if (chosen < 0 || chosen > 15) return;
  SetChannel(chosen);
  emit Changed(chosen);
}

MidiTabButton::MidiTabButton(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption) {
  resize(198, 16);
}

void MidiTabButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, m_down ? QColor(0x8A, 0x8A, 0x8A) : QColor(0xEE, 0xEE, 0xEE));
  g.setColorAt(1, m_down ? QColor(0x6A, 0x6A, 0x6A) : QColor(0xC4, 0xC4, 0xC4));
  p.fillRect(rect(), g);
  p.setPen(QColor(0x55, 0x55, 0x55));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // The caption's size, made smaller where a long caption would not fit.
  QFont f = font();
  for (int px = 12; px >= 8; --px) {
    f.setPixelSize(px);
    if (QFontMetrics(f).horizontalAdvance(m_caption) <= width() - 8) break;
  }
  p.setFont(f);
  p.setPen(QColor(0, 0, 0));
  p.drawText(rect(), Qt::AlignCenter, m_caption);
}

void MidiTabButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  m_down = true;
  update();
}

void MidiTabButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !m_down) return;
  m_down = false;
  update();
  if (rect().contains(e->position().toPoint())) emit Changed();
}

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
MidiLedSwitch* makeLedSwitch(QWidget* parent) { return new MidiLedSwitch(parent); }
MidiChannelBox* makeChannelBox(QWidget* parent) { return new MidiChannelBox(parent); }
MidiTabButton* makeTabButton(const QString& caption, QWidget* parent) { return new MidiTabButton(caption, parent); }
MidiWheel* makeWheel(MidiWheel::Kind kind, QWidget* parent) { return new MidiWheel(kind, parent); }
}  // namespace MidiControls
