/*
 * Builds the button face at every paint: a transparent image at the device pixel ratio, the left
 * and right end pictures over it, the result darkened while Down, then the caption. Open runs
 * once, at the first show or paint. A press sets Down; release clears it and raises Changed
 * through Clicked only for a point inside.
 */
#include "ui/controls/MSButton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/ControlFonts.h"
#include "ui/resources/ImageOps.h"
#include "ui/resources/Pictures.h"

MSButton::MSButton(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void MSButton::Open() {
  if (m_opened) return;
  m_opened = true;
  // Opening overwrites ForeColor, topOffset and Down, including any values the host set before the
  // first show or paint.
  ForeColor = 0x000000;
  topOffset = 0;
  Down = false;
  emit OpenMe();
}

void MSButton::showEvent(QShowEvent* event) {
  Open();
  QWidget::showEvent(event);
}

void MSButton::SetCaption(const QString& caption) {
  Caption = caption;
  reDraw(false);
}

void MSButton::reDraw(bool /*erase*/) { update(); }

void MSButton::PaintMe(QPainter& g) {
  const QFont f = ControlFonts::Arial(11);
  const int W = width();
  // Any other style draws nothing at all, the caption included.
  if (Style != 16 && Style != 18) return;
  const QImage* left = Style == 16 ? _x_msButtSlvL::msButtSlvL() : _x_msButtSlvL18::msButtSlvL18();
  const QImage* right = Style == 16 ? _x_msButtSlvR::msButtSlvR() : _x_msButtSlvR18::msButtSlvR18();
  const qreal dpr = devicePixelRatioF();
  QImage P(QSize(qMax(1, qRound(W * dpr)), qMax(1, qRound(height() * dpr))), QImage::Format_ARGB32_Premultiplied);
  P.fill(Qt::transparent);  // the fresh picture: clear, so the host shows where no piece reaches
  P = ImageOps::Lighten(P);
  P.setDevicePixelRatio(dpr);
  {
    QPainter pp(&P);
    if (left) pp.drawImage(QPoint(0, 0), *left);
    if (right) pp.drawImage(QPoint(W - 10, 0), *right);
  }
  if (Down) {
    P = ImageOps::Darken(P);
    P.setDevicePixelRatio(dpr);
  }
  g.drawImage(QPoint(0, 0), P);
  g.setFont(f);
  g.setPen(QColor(ForeColor));
  // Centred between the rounded ends.
  ControlFonts::DrawLine(g, QPointF(2, topOffset + FontSize), Caption, W - 4, ControlFonts::Owner::Editor,
                         Qt::AlignHCenter);
}

void MSButton::paintEvent(QPaintEvent*) {
  Open();
  QPainter g(this);
  PaintMe(g);
}

void MSButton::mousePressEvent(QMouseEvent*) {
  Down = true;
  reDraw(false);
}

// The second press of a double click has come as a press already.
void MSButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void MSButton::mouseReleaseEvent(QMouseEvent* event) {
  Down = false;
  reDraw(false);
  const QPoint pt = event->position().toPoint();
  // A release from x 1 to width and y 0 to height counts; dragging off before release gives no
  // Changed.
  if (pt.x() > 0 && pt.x() <= width() && pt.y() >= 0 && pt.y() <= height()) Clicked();
}
