/*
 * Puts the EnvModel envelope on screen. Open runs Initialize once and renders. PaintMeP draws the
 * background, the filled curve, its edges, the handle dots and, while Down, a readout into the
 * off-screen picture SLF. Each paint rereads the parameters, re-renders and copies SLF to the
 * widget at Eleft, ETop. Presses go to MouseDown, and moves and the release reach MouseDrag and
 * MouseUp only when that press grabbed a handle. Values leave through SendParam as paramChange,
 * and table values come back through DrawEnvSnd and the bridge hooks.
 */
#include "ui/controls/EnvClass.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPolygon>

#include "model/core/Module_New_Module.h"
#include "model/core/VdrVirClass.h"
#include "ui/core/ModelBridge.h"
#include "ui/resources/Pictures.h"

EnvClass::EnvClass(QWidget* parent, int typeX) : QWidget(parent) {
  TypeX = typeX;
  setAttribute(Qt::WA_TranslucentBackground);
  resize(262, 84);
}

void EnvClass::Open() {
  if (m_opened) return;
  m_opened = true;
  Initialize(10, 10, 200, 58, 3, true, true);
  PaintMeP();
}

void EnvClass::showEvent(QShowEvent* event) {
  Open();
  QWidget::showEvent(event);
}

void EnvClass::reDraw(bool /*erase*/) { update(); }

void EnvClass::DrawEnvSnd(int param) {
  // Only indices 0 to 200 are read from ParV. An index outside that range, or an empty row, skips
  // TakeParam but still renders and repaints.
  const VdrVirClass* row =
      param >= 0 && param <= 200 ? Module_New_Module::ParV[static_cast<size_t>(param)].get() : nullptr;
  if (row != nullptr) TakeParam(param, row->xValue());
  PaintMeP();
  reDraw(false);
}

void EnvClass::PaintMeP() {
  const qreal dpr = devicePixelRatioF();
  // SLF is rebuilt in device pixels when it is empty or the screen's ratio has changed: at a ratio
  // of 2 it is 570 × 170 pixels that paint as 285 × 85. It is filled transparent only when
  // rebuilt.
  if (SLF.isNull() || SLF.devicePixelRatio() != dpr) {
    SLF = QImage(QSize(qRound(285 * dpr), qRound(85 * dpr)), QImage::Format_ARGB32_Premultiplied);
    SLF.setDevicePixelRatio(dpr);
    SLF.fill(Qt::transparent);
  }
  QPainter g(&SLF);
  if (const QImage* bk = _x_EnvBk::EnvBk()) g.drawImage(QPoint(0, 0), *bk);
  // The polygon takes points 0 to NumberOfLines + 1, so with NumberOfLines 3 it joins five points.
  // Filling closes it back to the first point.
  const int last = NumberOfLines + 1;
  QPolygon poly;
  for (int i = 0; i <= last; ++i) poly << QPoint(XX[static_cast<size_t>(i)], YY[static_cast<size_t>(i)]);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0x092033));
  g.drawPolygon(poly);
  g.setPen(QPen(QColor(0x1868A9), 1));
  g.setBrush(Qt::NoBrush);
  // The edges are drawn one by one rather than as the polygon's outline, so the closing segment
  // from the last point back to the first gets no line.
  for (int j = 0; j < last; ++j) g.drawLine(poly[j], poly[j + 1]);
  // Antialiasing is turned on only after the edges, so the lines stay hard and only the dots are
  // smoothed.
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0x1868A9));
  // A 4 × 4 dot centred on each point whose Box flag is set marks a handle.
  for (int k = 0; k <= last; ++k)
    if (Box[static_cast<size_t>(k)])
      g.drawEllipse(QRect(XX[static_cast<size_t>(k)] - 2, YY[static_cast<size_t>(k)] - 2, 4, 4));
  if (Down) {
    QFont f = font();
    f.setPixelSize(9);
    g.setFont(f);
    g.setPen(QColor(0xF4CFA6));
    g.drawText(QPoint(ReadoutX(), ReadoutBaseline()), QString::fromStdString(Readout()));
  }
}

void EnvClass::paintEvent(QPaintEvent*) {
  Open();
  ReadParams();
  PaintMeP();
  QPainter p(this);
  p.drawImage(QPoint(Eleft, ETop), SLF);
}

void EnvClass::mousePressEvent(QMouseEvent* event) {
  Open();
  const QPoint pt = event->position().toPoint();
  // A press that grabs no handle is kept here all the same (not passed to the
  // host); its moves and release are then left alone.
  m_tracking = MouseDown(pt.x(), pt.y());
}

void EnvClass::mouseMoveEvent(QMouseEvent* event) {
  if (!m_tracking) return;
  const QPoint pt = event->position().toPoint();
  MouseDrag(pt.x(), pt.y());
}

void EnvClass::mouseReleaseEvent(QMouseEvent*) {
  if (!m_tracking) return;
  m_tracking = false;
  MouseUp();
  // The plain style is never shown: every paint renders the picture style.
  PaintMeP();
  reDraw(false);
}

void EnvClass::SendParam(int param, int value) { emit paramChange(param, value); }

void EnvClass::InstallRedrawHooks(EnvClass* envF, EnvClass* envV) {
  ModelBridge& b = ModelBridge::instance();
  if (envF)
    connect(&b, &ModelBridge::classicDrawEnvF, envF, [envF](qint64 index) { envF->DrawEnvSnd(static_cast<int>(index)); });
  if (envV)
    connect(&b, &ModelBridge::classicDrawEnvV, envV, [envV](qint64 index) { envV->DrawEnvSnd(static_cast<int>(index)); });
}
