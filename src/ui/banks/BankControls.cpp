#include "ui/banks/BankControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/resources/PictureGlobals.h"

BankControlStandIn::BankControlStandIn(Look look, QWidget* parent) : QWidget(parent), m_look(look) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
}

void BankControlStandIn::setCaption(const QString& caption) {
  Caption = caption;
  update();
}

void BankControlStandIn::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  switch (m_look) {
    case Look::PushButton: {
      p.setPen(QColor(0x60, 0x60, 0x60));
      p.setBrush(QColor(0x3C, 0x3C, 0x3C));
      p.drawRoundedRect(r, 3, 3);
      QFont f = font();
      f.setPixelSize(10);
      f.setBold(true);
      p.setFont(f);
      p.setPen(QColor(0xE0, 0xE0, 0xE0));
      p.drawText(rect(), Qt::AlignCenter, Caption);
      break;
    }
    case Look::Arrow: {
      p.setPen(QColor(0x60, 0x60, 0x60));
      p.setBrush(QColor(0x34, 0x34, 0x34));
      p.drawRoundedRect(r, 4, 4);
      QPainterPath tri;
      const double cx = width() / 2.0, cy = height() / 2.0;
      const double d = Facing == 1 ? 1 : -1;
      tri.moveTo(cx - 8 * d, cy - 12);
      tri.lineTo(cx + 8 * d, cy);
      tri.lineTo(cx - 8 * d, cy + 12);
      tri.closeSubpath();
      p.fillPath(tri, QColor(0xC0, 0x30, 0x30));
      break;
    }
    case Look::MiniPanel: {
      if (!ZZZZA_Pic.MiniV.isNull()) {
        p.drawImage(QPoint(0, 0), ZZZZA_Pic.MiniV);
      } else {
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawRect(r);
      }
      break;
    }
  }
}

void BankControlStandIn::mousePressEvent(QMouseEvent* event) {
  event->accept();
  switch (m_look) {
    case Look::PushButton: emit Changed(); break;
    case Look::Arrow: emit Action(); break;
    case Look::MiniPanel: break;
  }
}

void BankControlStandIn::enterEvent(QEnterEvent*) {
  if (m_look == Look::Arrow) emit MouseEnter();
}

namespace BankControls {

VdrButControl* NewVdrBut(QWidget* parent) {
  auto* c = new BankControlStandIn(BankControlStandIn::Look::PushButton, parent);
  c->setCaption("BANKS");
  return c;
}

ArrowButtonControl* NewArrowButton(QWidget* parent, int facing) {
  auto* c = new BankControlStandIn(BankControlStandIn::Look::Arrow, parent);
  c->Facing = facing;
  return c;
}

SmallRodoControl* NewSmallRodo(QWidget* parent) {
  return new BankControlStandIn(BankControlStandIn::Look::MiniPanel, parent);
}

LedCheckControl* NewLedCheck(QWidget* parent) {
  auto* c = new LedCheckClassLb(parent);
  c->tSize = 11;
  c->fcolor = 0xFFFFFF;
  c->GroupType = 1;
  c->Value = false;
  c->Caption.clear();
  c->setAttribute(Qt::WA_TranslucentBackground);
  c->setFocusPolicy(Qt::NoFocus);
  return c;
}

}  // namespace BankControls
