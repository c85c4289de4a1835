/*
 * Implements the drawing helpers that the art program's picture groups share: a fixed font, blank
 * and flattened pictures, masks, polar geometry, and the knob, selector and recess faces. The face
 * functions save the painter on entry and restore it on exit, so the pen, brush and clip that
 * drawShadowedBody leaves behind do not reach the caller. forTransparentWhite and opaque finish a
 * picture by turning an alpha drawing into an opaque one. forTransparentWhite also reserves pure
 * white for the pixels that were fully transparent.
 */
#include "ArtCommon.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace art {

QFont font(int pixelSize, bool bold) {
  // The family is named and hinting is off, so glyph shapes do not depend on the screen's hinting
  // settings.
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QImage blank(int w, int h, const QColor& fill) {
  // A premultiplied format is the one QPainter draws into fastest; the flattening functions
  // convert away from it before they read channels.
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

void smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void centredText(QPainter& p, const QPointF& centre, const QString& text) {
  QFontMetricsF fm(p.font());
  const double w = fm.horizontalAdvance(text);
  // The baseline sits half a cap height below the centre, so capital letters are centred
  // vertically; descenders hang below.
  p.drawText(QPointF(centre.x() - w / 2, centre.y() + fm.capHeight() / 2), text);
}

QImage forTransparentWhite(const QImage& drawing, const QColor& bg) {
  // Converting to non-premultiplied ARGB32 makes qRed/qGreen/qBlue return straight colour values,
  // which the blend below needs.
  QImage src = drawing.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  const int br = bg.red(), bgG = bg.green(), bb = bg.blue();
  for (int y = 0; y < src.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(in[x]);
      // Only alpha exactly 0 becomes white. A pixel with alpha 1 is blended like any other pixel.
      if (a == 0) {
        o[x] = qRgb(255, 255, 255);
        continue;
      }
      // Integer "over" blend against bg. For example, red 255 at alpha 128 over bg red 0x29 (41)
      // gives (255*128 + 41*127) / 255 = 37847 / 255 = 148.
      int r = (qRed(in[x]) * a + br * (255 - a)) / 255;
      int g = (qGreen(in[x]) * a + bgG * (255 - a)) / 255;
      int b = (qBlue(in[x]) * a + bb * (255 - a)) / 255;
      // An opaque white pixel, or a blend that lands on white, is nudged to blue 254 so it stays
      // visible instead of turning transparent.
      if (r == 255 && g == 255 && b == 255) b = 254;
      o[x] = qRgb(r, g, b);
    }
  }
  return out;
}

QImage opaque(const QImage& drawing, const QColor& bg) {
  QImage out(drawing.size(), QImage::Format_RGB32);
  out.fill(bg);
  QPainter p(&out);
  // Straight SourceOver onto a bg-filled picture; unlike forTransparentWhite, white in the drawing
  // stays white.
  p.drawImage(0, 0, drawing);
  return out;
}

// The shape is painted black on a white field with antialiasing, so its edges come out as grey
// levels for the reader to use as partial opacity.
QImage mask(int w, int h, const std::function<void(QPainter&)>& drawShape) {
  QImage img = blank(w, h, Qt::white);
  QPainter p(&img);
  smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  drawShape(p);
  p.end();
  return opaque(img, Qt::white);
}

QPointF polar(const QPointF& c, double r, double angleDeg) {
  const double a = angleDeg * M_PI / 180.0;
  // Sine for x and minus cosine for y, because y grows downward. For example, angle 0 gives (c.x,
  // c.y - r) and angle 90 gives (c.x + r, c.y).
  return QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
}

namespace {

// What knob and selector faces share: the drop shadow and the round body of
// radius R, lit from the upper left (light to dark). Leaves the pen off and the
// painter clipped to the body's outline.
void drawShadowedBody(QPainter& p, const QPointF& c, double side, double R, const QColor& light, const QColor& dark) {
  // The shadow is offset down and to the right and is 8% larger than the body, fading from alpha
  // 160 at 85% of its radius to nothing at its rim.
  QRadialGradient shadow(c + QPointF(side * 0.02, side * 0.03), R * 1.08);
  shadow.setColorAt(0.85, QColor(0, 0, 0, 160));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(c + QPointF(side * 0.02, side * 0.03), R * 1.08, R * 1.08);
  // The gradient's centre sits up and to the left of the body's centre, which gives the
  // lit-from-upper-left look.
  QRadialGradient body(c - QPointF(R * 0.3, R * 0.35), R * 1.5);
  body.setColorAt(0.0, light);
  body.setColorAt(1.0, dark);
  p.setBrush(body);
  p.drawEllipse(c, R, R);
  QPainterPath outline;
  outline.addEllipse(c, R, R);
  // The clip stays in force for the caller's later strokes, so nothing drawn afterwards spills
  // past the body.
  p.setClipPath(outline);
}

}  // namespace

void drawKnobFace(QPainter& p, const QRectF& box, double angle, double bodyFraction) {
  p.save();
  smooth(p);
  const QPointF c = box.center();
  const double side = box.width();
  const double R = side * bodyFraction;
  // Skirt: dark, knurled. Whatever turns with the knob stays inside its
  // outline (the strip's mask).
  drawShadowedBody(p, c, side, R, QColor(0x3a, 0x3c, 0x41), QColor(0x0e, 0x0f, 0x11));
  p.setPen(QPen(QColor(0x05, 0x05, 0x06, 150), std::max(1.0, R * 0.035)));
  // 36 knurl lines, 10 degrees apart, offset by angle, so the knurling turns with the pointer.
  for (int i = 0; i < 36; ++i) {
    const double a = i * 10.0 + angle;
    p.drawLine(polar(c, R * 0.80, a), polar(c, R * 0.97, a));
  }
  // Bright edge so the outline reads at small sizes.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xc4, 0xc8, 0xd0), std::max(1.2, R * 0.055)));
  // The edge is inset by 3% of R so the stroke's width stays inside the clip.
  p.drawEllipse(c, R - R * 0.03, R - R * 0.03);
  // Cap: light metal, so a dark value label reads on it.
  const double capR = R * 0.70;
  QRadialGradient cap(c - QPointF(capR * 0.35, capR * 0.45), capR * 1.6);
  cap.setColorAt(0.0, QColor(0xee, 0xee, 0xea));
  cap.setColorAt(0.6, QColor(0xbd, 0xbe, 0xbd));
  cap.setColorAt(1.0, QColor(0x86, 0x88, 0x8b));
  p.setPen(QPen(QColor(0x20, 0x21, 0x24), std::max(1.0, R * 0.03)));
  p.setBrush(cap);
  p.drawEllipse(c, capR, capR);
  // Pointer: a bright bar from the cap's middle out over the skirt, with a dark rim.
  const double w = std::max(2.0, R * 0.14);
  const QPointF inner = polar(c, R * 0.28, angle);
  const QPointF outer = polar(c, R * 0.93, angle);
  // Three strokes on one line: a wider dark rim, the accent bar, then a thin light highlight on
  // the outer part only (from 0.74R).
  p.setPen(QPen(QColor(0x10, 0x10, 0x10), w + std::max(1.0, R * 0.05), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(inner, outer);
  p.setPen(QPen(pal::accent, w, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(inner, outer);
  p.setPen(QPen(QColor(0xff, 0xe2, 0xb0), w * 0.45, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(polar(c, R * 0.74, angle), outer);
  p.restore();
}

void drawSelectorFace(QPainter& p, const QRectF& box, double angle, double bodyFraction) {
  p.save();
  smooth(p);
  const QPointF c = box.center();
  const double side = box.width();
  const double R = side * bodyFraction;
  // Round base.
  drawShadowedBody(p, c, side, R, QColor(0x44, 0x46, 0x4c), QColor(0x12, 0x13, 0x15));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xb0, 0xb4, 0xbc), std::max(1.2, R * 0.05)));
  p.drawEllipse(c, R * 0.97, R * 0.97);
  // Bar-shaped grip across the knob, pointing at the position.
  p.save();
  p.translate(c);
  p.rotate(angle);
  QPainterPath bar;
  const double bw = R * 0.34;
  // The bar runs from -0.90R to +0.75R in the rotated frame, so its longer end points toward
  // angle.
  bar.addRoundedRect(QRectF(-bw, -R * 0.90, 2 * bw, R * 1.65), bw * 0.8, bw * 0.8);
  QLinearGradient g(-bw, 0, bw, 0);
  g.setColorAt(0.0, QColor(0x9a, 0x9c, 0xa0));
  g.setColorAt(0.45, QColor(0xe4, 0xe4, 0xe0));
  g.setColorAt(1.0, QColor(0x70, 0x72, 0x76));
  p.setPen(QPen(QColor(0x0c, 0x0c, 0x0d), std::max(1.0, R * 0.04)));
  p.setBrush(g);
  p.drawPath(bar);
  // Pointer line in the bar.
  p.setPen(QPen(pal::accent, std::max(2.0, R * 0.12), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, -R * 0.78), QPointF(0, -R * 0.25));
  p.restore();
  p.restore();
}

QLinearGradient verticalShade(double h, const QColor& top, const QColor& bottom) {
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

void drawRecess(QPainter& p, const QRectF& r, double radius, const QColor& fill) {
  p.save();
  smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  // The shadow is 2 pixels larger on every side, with its corner radius grown to match; the
  // plate's gradient is darker at the top, which reads as sunk in.
  p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, fill.darker(140));
  g.setColorAt(1.0, fill);
  p.setBrush(g);
  p.setPen(QPen(QColor(0x5a, 0x5e, 0x66), 1));
  p.drawRoundedRect(r, radius, radius);
  p.restore();
}

}  // namespace art
