// Reusable controls: button faces, scroll bars, slider tracks and thumbs, the
// program grid's row, the arrows and the envelope graph's background.
#include <QLinearGradient>
#include <QPainterPath>
#include <random>

#include "ArtCommon.h"

namespace art {
namespace {

// A button face piece: a rounded face whose right end is the right-hand piece
// (cut from the same face, so the two join seamlessly).
QImage buttonFace(int w, int h, const QColor& top, const QColor& bottom, const QColor& rim, bool leftPiece,
                  int pieceWidth) {
  // Draw a whole face as wide as the left piece plus the right piece, then cut.
  const int whole = leftPiece ? w + pieceWidth : pieceWidth + 40;
  // For the left piece, the face is w + pieceWidth wide and its first w columns are kept, so the
  // rounded right end falls away. ButtSlvL: 410 wide, keeps 0..400. For the right piece it is
  // pieceWidth + 40 wide whatever w is. ButtSlvR: 50 wide, keeps columns 40..50, just the rounded
  // end.
  QImage img = blank(whole, h, pal::surface);
  QPainter p(&img);
  smooth(p);
  // The gradient depends only on y, so faces drawn at different widths still match row by row
  // where the left and right pieces meet.
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0.0, top);
  g.setColorAt(0.5, top.darker(112));
  g.setColorAt(1.0, bottom);
  p.setPen(QPen(rim, 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0.5, 0.5, whole - 1, h - 1), 4, 4);
  p.setPen(QPen(top.lighter(125), 1));
  // The highlight runs at y 1.5 and stops 4–5 px short of each end, clear of the radius-4 corners.
  p.drawLine(QPointF(4, 1.5), QPointF(whole - 5, 1.5));
  p.end();
  const QImage face = opaque(img, pal::surface);
  return leftPiece ? face.copy(0, 0, w, h) : face.copy(whole - pieceWidth, 0, pieceWidth, h);
}

QImage scrollEnd(bool horizontal, bool first) {
  QImage img = blank(16, 16);
  QPainter p(&img);
  smooth(p);
  // The shading runs across the bar: top to bottom for a horizontal bar, left to right for a
  // vertical one.
  QLinearGradient g(0, 0, horizontal ? 0 : 16, horizontal ? 16 : 0);
  g.setColorAt(0, QColor(0x5a, 0x5e, 0x66));
  g.setColorAt(1, QColor(0x32, 0x35, 0x3b));
  p.setPen(QPen(QColor(0x12, 0x12, 0x14), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  QPainterPath arrow;
  // Exactly one branch matches. first means a left or up arrow, otherwise right or down. Each
  // triangle stays within about 4..12 of the 16 px box.
  if (horizontal && first) arrow.addPolygon(QPolygonF({QPointF(5, 8), QPointF(10.5, 4), QPointF(10.5, 12)}));
  if (horizontal && !first) arrow.addPolygon(QPolygonF({QPointF(11, 8), QPointF(5.5, 4), QPointF(5.5, 12)}));
  if (!horizontal && first) arrow.addPolygon(QPolygonF({QPointF(8, 5), QPointF(4, 10.5), QPointF(12, 10.5)}));
  if (!horizontal && !first) arrow.addPolygon(QPolygonF({QPointF(8, 11), QPointF(4, 5.5), QPointF(12, 5.5)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe8, 0xe4, 0xda));
  p.drawPath(arrow);
  p.end();
  return forTransparentWhite(img, pal::surface);
}

QImage scrollThumb(bool horizontal) {
  // The thumb is 42 long along the bar and 16 across.
  const int w = horizontal ? 42 : 16, h = horizontal ? 16 : 42;
  QImage img = blank(w, h, QColor(0x16, 0x17, 0x1a));
  QPainter p(&img);
  smooth(p);
  QLinearGradient g(0, 0, horizontal ? 0 : w, horizontal ? h : 0);
  g.setColorAt(0, QColor(0xc8, 0x7a, 0x2a));
  g.setColorAt(1, QColor(0x8a, 0x4a, 0x12));
  p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 4, 4);
  p.setPen(QPen(QColor(0xf0, 0xc0, 0x80), 1));
  for (int i = -1; i <= 1; ++i) {
    if (horizontal)
      p.drawLine(QPointF(w / 2.0 + i * 4, 5), QPointF(w / 2.0 + i * 4, h - 5));
    else
      p.drawLine(QPointF(5, h / 2.0 + i * 4), QPointF(w - 5, h / 2.0 + i * 4));
  }
  p.end();
  return opaque(img, QColor(0x16, 0x17, 0x1a));
}

// A slider track of the parameter controls: a groove with a scale.
QImage sliderTrack(int w, int h, bool vertical, const QColor& groove) {
  QImage img = blank(w, h, pal::surface);
  QPainter p(&img);
  smooth(p);
  if (vertical) {
    drawRecess(p, QRectF(w / 2.0 - 3, 3, 6, h - 6), 3, groove);
    p.setPen(QPen(pal::captionDim, 1));
    // Eleven ticks are spread evenly from 6 to h − 6. Those at i = 0, 5 and 10 are long (to x 6),
    // the others short (to x 4), mirrored on both sides. For SliderV100: y = 6, 14.8, … 94.
    for (int i = 0; i <= 10; ++i) {
      const double y = 6 + (h - 12) * i / 10.0;
      p.drawLine(QPointF(1, y), QPointF(i % 5 ? 4 : 6, y));
      p.drawLine(QPointF(w - 1, y), QPointF(w - (i % 5 ? 4 : 6), y));
    }
  } else {
    drawRecess(p, QRectF(3, h / 2.0 - 3, w - 6, 6), 3, groove);
    p.setPen(QPen(pal::captionDim, 1));
    for (int i = 0; i <= 10; ++i) {
      // Horizontal tracks get ticks only along the bottom edge. For 95 wide, x = 6 + 8.3 i.
      const double x = 6 + (w - 12) * i / 10.0;
      p.drawLine(QPointF(x, h - 1), QPointF(x, h - (i % 5 ? 3 : 5)));
    }
  }
  p.end();
  return opaque(img, pal::surface);
}

QImage sliderThumb(int w, int h, const QColor& cap, bool transparentWhite) {
  QImage img = blank(w, h);
  QPainter p(&img);
  smooth(p);
  QLinearGradient g(0, 0, w, h);
  g.setColorAt(0, cap.lighter(140));
  g.setColorAt(1, cap.darker(150));
  p.setPen(QPen(QColor(0x0a, 0x0a, 0x0a), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2.5, 2.5);
  p.setPen(QPen(pal::accent, 2));
  // The accent line runs along the thumb's long axis. For ThumbUp (10 x 18) it is vertical at x 5,
  // from y 3 to 15.
  if (w < h)
    p.drawLine(QPointF(w / 2.0, 3), QPointF(w / 2.0, h - 3));
  else
    p.drawLine(QPointF(3, h / 2.0), QPointF(w - 3, h / 2.0));
  p.end();
  return transparentWhite ? forTransparentWhite(img, pal::surface) : opaque(img, pal::surface);
}

QImage arrow(bool left, const QColor& colour, int w, int h) {
  QImage img = blank(w, h);
  QPainter p(&img);
  smooth(p);
  QPainterPath path;
  // One margin, 18% of the width, is used on both axes. For 28 x 31, m = 5.04: the left arrow's
  // tip is (5.04, 15.5) and its base stands at x 22.96 from y 5.04 to 25.96.
  const double m = w * 0.18;
  if (left)
    path.addPolygon(QPolygonF({QPointF(m, h / 2.0), QPointF(w - m, m), QPointF(w - m, h - m)}));
  else
    path.addPolygon(QPolygonF({QPointF(w - m, h / 2.0), QPointF(m, m), QPointF(m, h - m)}));
  path.closeSubpath();
  p.setPen(QPen(QColor(0x0a, 0x0a, 0x0a), 1.2));
  p.setBrush(verticalShade(h, colour.lighter(130), colour.darker(140)));
  p.drawPath(path);
  p.end();
  return forTransparentWhite(img, pal::surface);
}

// A fine texture made of one 100 x 100 tile repeated, so copies of its top-left
// 100 x 100 pixels join without seams, and large enough to cover a control
// drawn from its top-left corner.
QImage textured(int w, int h, const QColor& base, unsigned seed) {
  QImage tile = blank(100, 100, base);
  // The fixed seed makes the engine's sequence the same every run. The mapping to −7..7 through
  // uniform_int_distribution is not fixed by the standard, so the grain can differ between
  // standard libraries.
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> d(-7, 7);
  for (int y = 0; y < 100; ++y) {
    // Writing pixels as QRgb requires the tile to be in a 32-bit-per-pixel format.
    auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
    for (int x = 0; x < 100; ++x) {
      const int n = d(rng);
      // The same offset goes to all three channels, so each pixel only lightens or darkens the
      // base without shifting its hue. The clamp keeps channels in 0..255.
      line[x] = qRgba(std::clamp(base.red() + n, 0, 255), std::clamp(base.green() + n, 0, 255),
                      std::clamp(base.blue() + n, 0, 255), 255);
    }
  }
  QImage img = blank(w, h, base);
  QPainter p(&img);
  // Tiles are placed at multiples of 100, and any tile crossing the edge is clipped. ParGBack (600
  // x 300) takes exactly 6 x 3 whole tiles.
  for (int y = 0; y < h; y += 100)
    for (int x = 0; x < w; x += 100) p.drawImage(x, y, tile);
  p.end();
  return img;
}

QImage envelopeBack() {
  QImage img = blank(285, 85, QColor(0x06, 0x0c, 0x10));
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x14, 0x2a, 0x30), 1));
  // 285 = 15 × 19 and 85 = 5 × 17, so the grid lines (x 0..266, y 0..68) divide the area evenly.
  // The border drawn afterwards lies over the outer lines.
  for (int x = 0; x < 285; x += 19) p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, 85));
  for (int y = 0; y < 85; y += 17) p.drawLine(QPointF(0, y + 0.5), QPointF(285, y + 0.5));
  p.setPen(QPen(QColor(0x3a, 0x56, 0x5c), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 284, 84));
  p.end();
  return opaque(img, Qt::black);
}

QImage listRow() {
  QImage img = blank(208, 45, QColor(0x22, 0x24, 0x28));
  QPainter p(&img);
  // The shaded fill is drawn first; the 1 px dark bottom line and light top line then sit over it
  // to separate stacked rows.
  p.fillRect(QRectF(0, 0, 208, 45), verticalShade(45, QColor(0x30, 0x33, 0x38), QColor(0x1e, 0x20, 0x24)));
  p.fillRect(QRectF(0, 44, 208, 1), QColor(0x0c, 0x0c, 0x0e));
  p.fillRect(QRectF(0, 0, 208, 1), QColor(0x46, 0x4a, 0x50));
  p.end();
  return opaque(img, Qt::black);
}

}  // namespace

void drawWidgets(Gallery& g) {
  // Each colour set yields matched left/right pieces at heights 24 and 18. Right pieces ignore the
  // 400 passed as w.
  const QColor silverTop(0xdc, 0xdd, 0xe0), silverBottom(0x9c, 0xa0, 0xa8), rim(0x2a, 0x2c, 0x30);
  g["ButtSlvL"] = buttonFace(400, 24, silverTop, silverBottom, rim, true, 10);
  g["ButtSlvR"] = buttonFace(400, 24, silverTop, silverBottom, rim, false, 10);
  g["ButtSlvL18"] = buttonFace(400, 18, silverTop, silverBottom, rim, true, 10);
  g["ButtSlvR18"] = buttonFace(400, 18, silverTop, silverBottom, rim, false, 10);
  const QColor msTop(0xd2, 0xd8, 0xe0), msBottom(0x8e, 0x9a, 0xaa);
  g["msButtSlvL"] = buttonFace(400, 24, msTop, msBottom, rim, true, 10);
  g["msButtSlvR"] = buttonFace(400, 24, msTop, msBottom, rim, false, 10);
  g["msButtSlvL18"] = buttonFace(400, 18, msTop, msBottom, rim, true, 10);
  g["msButtSlvR18"] = buttonFace(400, 18, msTop, msBottom, rim, false, 10);
  const QColor djTop(0x4c, 0x44, 0x60), djBottom(0x26, 0x20, 0x32), djRim(0x2d, 0x8c, 0xba);
  // The DJ pieces use a 3 px right end, against 10 for the silver ones.
  g["ButtDjL"] = buttonFace(150, 24, djTop, djBottom, djRim, true, 3);
  g["ButtDjR"] = buttonFace(150, 24, djTop, djBottom, djRim, false, 3);

  g["ParGBack"] = textured(600, 300, QColor(0x2a, 0x2b, 0x2e), 7u);

  g["Left_Hor"] = scrollEnd(true, true);
  g["right_Hor"] = scrollEnd(true, false);
  g["Top_Ver"] = scrollEnd(false, true);
  g["Bottom_Ver"] = scrollEnd(false, false);
  g["Thumb_Hor"] = scrollThumb(true);
  g["Thumb_Ver"] = scrollThumb(false);
  g["Plistrow"] = listRow();
  g["Arrowleft"] = arrow(true, QColor(0xc8, 0xca, 0xd0), 28, 31);
  g["Arrowright"] = arrow(false, QColor(0xc8, 0xca, 0xd0), 28, 31);
  g["EnvBk"] = envelopeBack();

  // Parameter control tracks (18 high) and thumbs.
  const QColor groove(0x06, 0x06, 0x07);
  g["SliderH95"] = sliderTrack(95, 18, false, groove);
  g["SliderH100"] = sliderTrack(100, 18, false, groove);
  g["SliderH120"] = sliderTrack(120, 18, false, groove);
  g["SliderH160"] = sliderTrack(160, 18, false, groove);
  g["SliderV100"] = sliderTrack(18, 100, true, groove);
  g["SliderVBlue"] = sliderTrack(18, 90, true, QColor(0x0c, 0x1a, 0x30));
  g["ThumbUp"] = sliderThumb(10, 18, QColor(0xb0, 0xb4, 0xbc), true);
  g["ThumbVUp"] = sliderThumb(18, 10, QColor(0xb0, 0xb4, 0xbc), true);
  g["ThumbBlue"] = sliderThumb(10, 16, pal::blueCap, false);
}

}  // namespace art
