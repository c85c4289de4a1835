#include "ui/views/classic/RodoBarClass.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "model/views/classic/ClassicRules.h"
#include "ui/controls/ControlFonts.h"
#include "ui/controls/MIDIIndicator.h"
#include "ui/views/classic/LabelClass.h"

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
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f = QGuiApplication::font();
  f.setPixelSize(11);
  p.setFont(f);
  // The dark rounded strip.
  QPainterPath strip;
  strip.addRoundedRect(QRectF(0, 0, width(), 20), 2, 2);
  p.fillPath(strip, QColor(0x1D1D1D));
  // The program field; its hover look stays while the mouse is on it.
  const QRect field(12, 1, 220, 18);
  p.fillRect(QRect(12, 1, 220, 16), QColor(0x1D1D1D));
  if (CurM == 1) {
    p.setPen(QColor(0x9A9A9A));
    p.drawRoundedRect(QRectF(field).adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
  }
  p.setPen(CurM == 1 ? QColor(0x0CE7E7) : QColor(0x09B3B3));
  // The program's label and name, up to the status field.
  ControlFonts::DrawLine(p, QPointF(field.left() + 5, field.top() + 13), PatchName, 230 - field.left() - 5 - 2,
                         ControlFonts::Owner::User);
  // The status field's strip, painted after the field so that a long label stops at it.
  p.fillRect(QRect(230, 2, 330, 16), QColor(0x1D1D1D));
  // The "Advanced Settings" button.
  const QRectF button(560.5, 2.5, 105, 15);
  QPainterPath b;
  b.addRoundedRect(button, 1.5, 1.5);
  p.fillPath(b, QColor(Qt::black));
  p.setPen(CurM == 10 ? QColor(0x9A9A9A) : QColor(0x626262));
  p.drawPath(b);
  p.setPen(CurM == 10 ? QColor(0x7DBBEE) : QColor(0x1A72B9));
  // A wide default face gets a smaller size rather than running past the button.
  ControlFonts::DrawLine(p, QPointF(566, 14), QStringLiteral("Advanced Settings"), 96);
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
