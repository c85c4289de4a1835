/*
 * Draws the read-only envelope from four parameters of the table. setEnvelope reads them, and
 * SetValueX and SetValueY store the values and recompute the pixel points XX and YY through
 * EnvelopSMRules. PaintMe joins those points with lines on black. Open runs Initialize once before
 * any value is placed, fixing the ranges and taking Scale from the widget's height.
 */
#include "ui/controls/EnvelopSM.h"

#include <QPainter>

#include "model/controls/EnvelopSMRules.h"
#include "model/core/Module_New_Module.h"

void EnvelopSM::Open() {
  if (opened_) return;
  opened_ = true;
  Initialize();
}

void EnvelopSM::Initialize() {
  NumberOfLines = 4;
  MaxX = 65535;
  MinY = 0;
  MaxY = 65535;
  Scale = EnvelopSMRules::ScaleFor(height());
}

void EnvelopSM::SetValueX(int64_t index, int64_t value) {
  // Index 0 is refused here, so the first point's x stays 0. SetValueY does accept index 0.
  if (index <= 0 || index > 12) return;
  Open();
  ValueX[static_cast<size_t>(index)] = value;
  XX = EnvelopSMRules::Xs(ValueX, Scale);
  reDraw(false);
}

void EnvelopSM::SetValueY(int64_t index, int64_t value) {
  Open();
  // A level outside MinY to MaxY (0 to 65535) is dropped, and the previous level is kept.
  if (value > MaxY || value < MinY || index < 0 || index > 12) return;
  ValueY[static_cast<size_t>(index)] = value;
  YY = EnvelopSMRules::Ys(ValueY, Scale, height());
  reDraw(false);
}

void EnvelopSM::setEnvelope(int64_t first) {
  auto value = [](int64_t p) {
    const auto& row = Module_New_Module::ParV[static_cast<size_t>(p)];
    return row ? row->xValue() : 0;
  };
  // The four parameters are read as attack, decay, sustain and release: a first of 37 reads 37 to
  // 40.
  const int64_t a = value(first), d = value(first + 1), s = value(first + 2), r = value(first + 3);
  SetValueX(1, a);
  SetValueY(1, 65535);
  SetValueX(2, d);
  SetValueY(2, s);
  // Point 3 ends the sustain at a fixed x of 32000, at the sustain level. Point 4 then gets the
  // release x, and its level is left as it was.
  SetValueX(3, 32000);
  SetValueY(3, s);
  SetValueX(4, r);
}

void EnvelopSM::SetEnvelopeF() { setEnvelope(37); }
void EnvelopSM::SetEnvelopeV() { setEnvelope(41); }

void EnvelopSM::reDraw(bool) { update(); }

void EnvelopSM::PaintMe(QPainter& g) {
  g.fillRect(QRect(0, 0, width(), height()), Qt::black);
  g.setPen(QPen(QColor(0x80FFFF), 1));
  // With NumberOfLines 4 this draws five segments, from point 0 to point 5. The i < 12 bound keeps
  // i + 1 within the 13 entries.
  for (int64_t i = 0; i <= NumberOfLines && i < 12; ++i) {
    const auto a = static_cast<size_t>(i), b = static_cast<size_t>(i + 1);
    g.drawLine(QPointF(XX[a], YY[a]), QPointF(XX[b], YY[b]));
  }
}

void EnvelopSM::showEvent(QShowEvent* e) {
  Open();
  QWidget::showEvent(e);
}

void EnvelopSM::paintEvent(QPaintEvent*) {
  Open();
  QPainter g(this);
  PaintMe(g);
}
