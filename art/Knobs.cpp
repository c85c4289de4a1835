// Knob film strips, selector pictures and their masks; the miniature panel's
// selectors and knob dot.
#include <cstdio>

#include "ArtCommon.h"

namespace art {
namespace {

using FaceDrawer = void (*)(QPainter&, const QRectF&, double, double);

// One frame of a strip: a face turned to angle on the section colour.
QImage faceFrame(FaceDrawer drawFace, double bodyFraction, int side, double angle) {
  QImage img = blank(side, side, pal::section);
  QPainter p(&img);
  drawFace(p, QRectF(0, 0, side, side), angle, bodyFraction);
  p.end();
  return opaque(img, pal::section);
}

QImage knobFrame(int side, double angle) {
  return faceFrame(drawKnobFace, kKnobBody, side, angle);
}

QImage selectorFrame(int side, double angle) {
  return faceFrame(drawSelectorFace, kSelectorBody, side, angle);
}

// Black disc (opaque) on white (transparent): the outline shared by a strip.
QImage roundMask(int side, double bodyFraction) {
  const double r = side * bodyFraction + 0.5;
  return mask(side, side, [&](QPainter& p) { p.drawEllipse(QPointF(side / 2.0, side / 2.0), r, r); });
}

// A miniature selector: the knob face on the miniature panel's colour, white
// (transparent) around it.
QImage miniSelector(double angle) {
  QImage img = blank(30, 30);
  QPainter p(&img);
  smooth(p);
  const QPointF c(15, 15);
  p.setPen(QPen(QColor(0x9a, 0x9e, 0xa6), 1.2));
  p.setBrush(QColor(0x1c, 0x1d, 0x20));
  p.drawEllipse(c, 11.5, 11.5);
  p.save();
  p.translate(c);
  p.rotate(angle);
  p.setPen(QPen(QColor(0x0c, 0x0c, 0x0d), 0.8));
  p.setBrush(QColor(0xc8, 0xc8, 0xc4));
  p.drawRoundedRect(QRectF(-3.6, -10.5, 7.2, 18), 3, 3);
  p.setPen(QPen(pal::accent, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, -9), QPointF(0, -3));
  p.restore();
  p.end();
  // The panel seats each selector in a dark round recess.
  return forTransparentWhite(img, QColor(0x10, 0x11, 0x13));
}

}  // namespace

void drawKnobs(Gallery& g) {
  // Big knob: frame k (01-60, no 19) is entry k - 1 of the panel's strip, which
  // runs from the lowest setting (entry 0) to the highest (entry 59).
  for (int k = 1; k <= 60; ++k) {
    if (k == 19) continue;
    char name[32];
    std::snprintf(name, sizeof name, "Knob_LG3_%02d", k);
    g[name] = knobFrame(131, -kKnobSweep / 2 + kKnobSweep * (k - 1) / 59.0);
  }
  g["KnobLG_Mask"] = roundMask(131, kKnobBody);
  for (int k = 0; k <= 62; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "Knob_SM4_%02d", k);
    g[name] = knobFrame(87, -kKnobSweep / 2 + kKnobSweep * k / 62.0);
  }
  g["Knob_SM4_Mask"] = roundMask(87, kKnobBody);
  for (int k = 1; k <= 6; ++k) g["rotary" + std::to_string(k)] = selectorFrame(120, kSelectorAngles[k - 1]);
  g["rotarymask"] = roundMask(120, kSelectorBody);

  // Miniature selectors: rotary6k shows position k of six, rotary4k position
  // k + 1 (the four-position selectors use the middle four positions).
  for (int k = 0; k < 6; ++k) g["rotary6" + std::to_string(k)] = miniSelector(kSelectorAngles[k]);
  for (int k = 0; k < 4; ++k) g["rotary4" + std::to_string(k)] = miniSelector(kSelectorAngles[k + 1]);

  // The miniature knobs' pointer dot: 4 x 4, round, white corners transparent.
  QImage tiny(4, 4, QImage::Format_RGB32);
  tiny.fill(QColor(0xff, 0x9a, 0x2a));
  for (QPoint corner : {QPoint(0, 0), QPoint(3, 0), QPoint(0, 3), QPoint(3, 3)}) tiny.setPixel(corner, 0xffffffffu);
  tiny.setPixel(1, 1, qRgb(0xff, 0xe0, 0xb0));
  g["Tiny"] = tiny;
}

}  // namespace art
