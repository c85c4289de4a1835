#include "ui/views/classic/RodoBarClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "model/views/classic/ClassicRules.h"
#include "ui/controls/MIDIIndicator.h"
#include "ui/views/classic/LabelClass.h"

namespace {
QFont arial(int px, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}
}  // namespace

RodoBarClass::RodoBarClass(QWidget* parent) : QWidget(parent) {
  setFixedSize(1000, 20);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  Stat = new LabelClass(this);
  Stat->setGeometry(247, 3, 237, 16);
  Stat->BackColor = QColor(0x1B1B1B);
  Stat->ForeColor = QColor(0xFF9D3C);
  Stat->FontSize = 11;
  M_INDI = new MIDIIndicator(this);
  M_INDI->setGeometry(494, 3, 156, 16);
}

void RodoBarClass::SetPatchName(const QString& text) {
  PatchName = text;
  update(12, 1, 220, 18);
}

void RodoBarClass::SetParamerStat(const QString& text) { Stat->setCaption(text); }

void RodoBarClass::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath strip;
  strip.addRoundedRect(QRectF(0, 0, width(), 20), 2, 2);
  p.fillPath(strip, QColor(0x1D1D1D));
  // The program field.
  const QRect field(12, 1, 220, 18);
  p.fillRect(field, CurM == 1 ? QColor(0x2E3B4A) : QColor(0x101010));
  p.setPen(QColor(0x0DD2AB));
  p.setFont(arial(11));
  p.drawText(field.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
             p.fontMetrics().elidedText(PatchName, Qt::ElideRight, field.width() - 6));
  // The button.
  const QRectF button(560.5, 2.5, 105, 15);
  QPainterPath b;
  b.addRoundedRect(button, 3, 3);
  p.fillPath(b, CurM == 10 ? QColor(0x5A5A5A) : QColor(0x3A3A3A));
  p.setPen(QColor(0x808080));
  p.drawPath(b);
  p.setPen(CurM == 10 ? QColor(0xFFFFFF) : QColor(0xD0D0D0));
  p.setFont(arial(10, true));
  p.drawText(button, Qt::AlignCenter, QStringLiteral("Advanced Settings"));
}

void RodoBarClass::mousePressEvent(QMouseEvent* e) {
  const auto pos = e->position().toPoint();
  const int64_t i = ClassicRules::topBarHit(pos.x(), pos.y());
  e->ignore();
  if (i >= 0) emit ShowMenu(static_cast<int>(i));
}

void RodoBarClass::mouseMoveEvent(QMouseEvent* e) {
  const auto pos = e->position().toPoint();
  const int64_t i = ClassicRules::topBarHit(pos.x(), pos.y());
  const int now = i < 0 ? 0 : static_cast<int>(i);
  if (now != CurM) {
    CurM = now;
    update();
  }
}

void RodoBarClass::leaveEvent(QEvent*) {
  if (CurM != 0) {
    CurM = 0;
    update();
  }
}
