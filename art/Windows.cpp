// Pictures of single windows and panels: step boxes, list-box backgrounds, the
// advanced panels' edges, the envelope frames, the program bar, the bank
// window's name plate and markers, the morph pictures and the splash.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "ArtCommon.h"

namespace art {
namespace {

QImage stepBox() {
  QImage img = blank(60, 15, QColor(0x14, 0x15, 0x18));
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x5a, 0x5e, 0x66), 1));
  p.setBrush(verticalShade(15, QColor(0x3a, 0x3d, 0x44), QColor(0x1a, 0x1b, 0x1f)));
  p.drawRoundedRect(QRectF(0.5, 0.5, 59, 14), 3, 3);
  // The step arrow at the right end.
  p.setPen(Qt::NoPen);
  p.setBrush(pal::accent);
  p.drawPolygon(QPolygonF({QPointF(49, 10.5), QPointF(57, 10.5), QPointF(53, 4)}));
  p.end();
  return opaque(img, QColor(0x14, 0x15, 0x18));
}

QImage envelopeFrame() {
  // Frames a 262 x 84 editor placed 10 right of and 6 below the corner.
  QImage img = blank(282, 96);
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x4c, 0x50, 0x58), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(6.5, 2.5, 269, 91), 6, 6);
  p.setPen(QPen(pal::accent, 1.5));
  p.drawLine(QPointF(14, 2.5), QPointF(40, 2.5));
  p.end();
  return forTransparentWhite(img, pal::surface);
}

QImage panelEdge(bool left) {
  QImage img = blank(38, 800, QColor(0x1c, 0x1d, 0x20));
  QPainter p(&img);
  QLinearGradient g(0, 0, 38, 0);
  g.setColorAt(left ? 0.0 : 1.0, pal::wood.darker(150));
  g.setColorAt(0.5, pal::wood.lighter(110));
  g.setColorAt(left ? 1.0 : 0.0, pal::wood.darker(170));
  p.fillRect(QRectF(0, 0, 38, 800), g);
  p.fillRect(QRectF(left ? 36 : 0, 0, 2, 800), QColor(0x0a, 0x0a, 0x0b));
  p.end();
  return opaque(img, Qt::black);
}

QImage labelBack(int w, bool right) {
  QImage img = blank(w, 18, QColor(0x0a, 0x0b, 0x0d));
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x4c, 0x50, 0x58), 1));
  p.setBrush(verticalShade(18, QColor(0x1a, 0x1c, 0x20), QColor(0x0a, 0x0b, 0x0d)));
  // Drawn wider than the piece, so the left piece has no right edge and the
  // right piece no left edge; the two join into one box.
  p.drawRoundedRect(right ? QRectF(-20.5, 0.5, w + 20, 17) : QRectF(0.5, 0.5, w + 20, 17), 4, 4);
  if (right) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xb8, 0x0d));
    p.drawPolygon(QPolygonF({QPointF(w - 13, 7), QPointF(w - 5, 7), QPointF(w - 9, 12)}));
  }
  p.end();
  return opaque(img, QColor(0x0a, 0x0b, 0x0d));
}

QImage programBar() {
  QImage img = blank(440, 310, QColor(0x1c, 0x1d, 0x20));
  QPainter p(&img);
  smooth(p);
  p.fillRect(QRectF(0, 0, 440, 310), verticalShade(310, QColor(0x26, 0x28, 0x2c), QColor(0x16, 0x17, 0x1a)));
  // The part the program bar shows: (177, 61), 246 x 235.
  const QRectF shown(177, 61, 246, 235);
  p.setPen(QPen(QColor(0x4c, 0x50, 0x58), 2));
  p.setBrush(QColor(0x22, 0x24, 0x28));
  p.drawRoundedRect(shown.adjusted(1, 1, -1, -1), 8, 8);
  // Behind the number line, the two name rows and the category line: a dark
  // display field (the rows fill their own lit rectangles).
  drawRecess(p, QRectF(shown.left() + 4, shown.top() + 68, shown.width() - 8, 126), 6, QColor(0x0c, 0x0f, 0x08));
  p.setFont(font(13, true));
  p.setPen(pal::accent);
  centredText(p, QPointF(shown.center().x(), shown.top() + 24), "PROGRAM");
  p.setPen(QPen(QColor(0x4c, 0x50, 0x58), 1));
  p.drawLine(QPointF(shown.left() + 20, shown.top() + 42), QPointF(shown.right() - 20, shown.top() + 42));
  p.end();
  return opaque(img, Qt::black);
}

QImage namePlate() {
  QImage img = blank(170, 52);
  QPainter p(&img);
  smooth(p);
  p.setFont(font(20, true));
  p.setPen(QColor(0x9a, 0x98, 0x90));
  centredText(p, QPointF(85, 20), "Veza Zidedav");
  p.setPen(QPen(pal::accent, 2));
  p.drawLine(QPointF(14, 38), QPointF(156, 38));
  p.setFont(font(9, true));
  p.setPen(QColor(0x7a, 0x78, 0x72));
  centredText(p, QPointF(85, 46), "ANALOG SYNTHESIZER");
  p.end();
  return forTransparentWhite(img, QColor(0x28, 0x28, 0x28));
}

QImage marker(int w, int h, const QColor& colour, bool pointLeft) {
  QImage img = blank(w, h);
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x10, 0x10, 0x10), 0.8));
  p.setBrush(colour);
  if (pointLeft)
    p.drawPolygon(QPolygonF({QPointF(1, h / 2.0), QPointF(w - 1, 1), QPointF(w - 1, h - 1)}));
  else
    p.drawPolygon(QPolygonF({QPointF(w - 1, h / 2.0), QPointF(1, 1), QPointF(1, h - 1)}));
  p.end();
  return forTransparentWhite(img, QColor(0x28, 0x28, 0x28));
}

// The "Send" cell of the phantom and factory program lists: a small key that
// says what a click does, the word and an arrow out to the instrument.
QImage sendKey() {
  QImage img = blank(51, 14, QColor(0x1e, 0x20, 0x24));
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x5a, 0x5e, 0x66), 1));
  p.setBrush(verticalShade(14, QColor(0x3a, 0x3d, 0x44), QColor(0x1c, 0x1d, 0x21)));
  p.drawRoundedRect(QRectF(0.5, 0.5, 50, 13), 3, 3);
  p.setFont(font(10, true));
  p.setPen(pal::caption);
  p.drawText(QPointF(5, 11), "Send");
  // The arrow: a shaft and a head, pointing right.
  p.setPen(Qt::NoPen);
  p.setBrush(pal::accent);
  p.drawRect(QRectF(36, 5.5, 6, 3));
  p.drawPolygon(QPolygonF({QPointF(41, 2.5), QPointF(47.5, 7), QPointF(41, 11.5)}));
  p.end();
  return opaque(img, Qt::black);
}

QImage morphGraph() {
  QImage img = blank(620, 180, QColor(0x08, 0x0c, 0x12));
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x16, 0x22, 0x2e), 1));
  for (int x = 0; x <= 620; x += 17) p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, 180));
  for (int y = 0; y <= 180; y += 17) p.drawLine(QPointF(0, y + 0.5), QPointF(620, y + 0.5));
  p.setPen(QPen(QColor(0x24, 0x36, 0x48), 1));
  p.drawLine(QPointF(85.5, 0), QPointF(85.5, 170));
  p.drawLine(QPointF(0, 85.5), QPointF(170, 85.5));
  p.end();
  return opaque(img, Qt::black);
}

QImage morphWindow() {
  // The compact morph window (528 x 213, background 0B0B0B): a grip strip along
  // the top, wells for its six sliders and a framed band for the morph controls.
  const QColor back(0x0b, 0x0b, 0x0b);
  QImage img = blank(528, 213);
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x4c, 0x50, 0x58), 2));
  p.setBrush(QColor(0x1a, 0x1b, 0x1e));
  p.drawRoundedRect(QRectF(1, 1, 526, 211), 8, 8);
  QLinearGradient strip(0, 2, 0, 15);
  strip.setColorAt(0, QColor(0x3a, 0x3d, 0x44));
  strip.setColorAt(1, QColor(0x22, 0x24, 0x28));
  p.setPen(Qt::NoPen);
  p.setBrush(strip);
  p.drawRoundedRect(QRectF(3, 3, 522, 12), 4, 4);
  p.setPen(QPen(QColor(0x14, 0x15, 0x18), 1));
  for (int x = 20; x < 200; x += 4) p.drawLine(QPointF(x + 0.5, 6), QPointF(x + 0.5, 12));
  for (int x = 330; x < 508; x += 4) p.drawLine(QPointF(x + 0.5, 6), QPointF(x + 0.5, 12));
  p.setFont(font(9, true));
  p.setPen(pal::accent);
  centredText(p, QPointF(264, 9), "n a n o M");
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      const double x = (col == 0 ? 10 : col == 1 ? 182 : 357), y = row == 0 ? 29 : 88;
      drawRecess(p, QRectF(x - 5, y - 4, 170, 26), 5, QColor(0x10, 0x11, 0x13));
    }
  // Under each well, the part of the panel its slider randomises.
  const char* groups[6] = {"LFO & Glide Rate", "Wheel, Pedal & Shapes", "Oscillators", "Mixer Levels", "Filter",
                           "Envelopes"};
  p.setFont(font(10, true));
  p.setPen(pal::caption);
  for (int i = 0; i < 6; ++i) {
    const double x = (i % 3 == 0 ? 10 : i % 3 == 1 ? 182 : 357), y = i < 3 ? 29 : 88;
    centredText(p, QPointF(x + 80, y + 32), QString::fromLatin1(groups[i]));
  }
  p.setPen(QPen(QColor(0x4c, 0x50, 0x58), 1.5));
  p.setBrush(QColor(0x22, 0x24, 0x28));
  p.drawRoundedRect(QRectF(6, 132, 516, 75), 6, 6);
  p.end();
  return forTransparentWhite(img, back);
}

// The splash's outline: a rounded panel with the moon rising over its top edge.
QPainterPath splashShape() {
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0, 24, 627, 217), 18, 18);
  QPainterPath moon;
  moon.addEllipse(QPointF(540, 62), 58, 58);
  return shape.united(moon);
}

QImage splash() {
  QImage img = blank(627, 241, Qt::black);
  QPainter p(&img);
  smooth(p);
  const QPainterPath shape = splashShape();
  p.setPen(Qt::NoPen);
  p.setBrush(verticalShade(241, QColor(0x24, 0x26, 0x2c), QColor(0x0e, 0x0f, 0x12)));
  p.drawPath(shape);
  // The moon.
  QRadialGradient moon(QPointF(525, 48), 70);
  moon.setColorAt(0, QColor(0xf6, 0xf0, 0xd8));
  moon.setColorAt(0.7, QColor(0xd8, 0xce, 0xa8));
  moon.setColorAt(1, QColor(0xa8, 0x9c, 0x78));
  p.setBrush(moon);
  p.drawEllipse(QPointF(540, 62), 54, 54);
  p.setBrush(QColor(0xb8, 0xae, 0x88, 120));
  p.drawEllipse(QPointF(520, 50), 9, 9);
  p.drawEllipse(QPointF(560, 80), 13, 13);
  p.drawEllipse(QPointF(548, 38), 6, 6);
  // A waveform across the panel.
  QPainterPath wave;
  for (int x = 20; x <= 600; ++x) {
    const double y = 166 + 6 * std::sin(x / 18.0) * std::exp(-(x - 20) / 500.0);
    if (x == 20)
      wave.moveTo(x, y);
    else
      wave.lineTo(x, y);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xff, 0x8c, 0x1a, 150), 2));
  p.drawPath(wave);
  // The instrument's name; the version line goes at (40, 62) and three credit
  // lines from (82, 190) downwards, so those places stay plain.
  p.setFont(font(50, true));
  p.setPen(QColor(0xee, 0xea, 0xe0));
  p.drawText(QPointF(40, 128), "Veza Zidedav");
  p.setFont(font(14, true));
  p.setPen(QColor(0xa9, 0xa6, 0x9c));
  p.drawText(QPointF(44, 150), "E D I T O R   &   L I B R A R I A N");
  p.setPen(QPen(QColor(0x5a, 0x5e, 0x66), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);
  p.end();
  return opaque(img, Qt::black);
}

QImage splashMask() {
  return mask(627, 241, [](QPainter& p) { p.drawPath(splashShape()); });
}

}  // namespace

void drawWindows(Gallery& g) {
  g["ButRodoUp"] = stepBox();
  g["envout"] = envelopeFrame();
  g["PanelLeft"] = panelEdge(true);
  g["PanelRight"] = panelEdge(false);
  g["LabelBackL"] = labelBack(100, false);
  g["LabelBackR"] = labelBack(20, true);
  g["DuvedidCCx"] = programBar();
  g["rodo3db"] = namePlate();
  g["libarr"] = marker(12, 12, pal::accent, false);
  g["ArrowRedLeft"] = marker(12, 10, pal::ledRed, true);
  g["SendPh_up"] = sendKey();
  g["morphpic"] = morphGraph();
  g["rivov"] = morphWindow();
  g["Rodomoon"] = splash();
  g["RodomoonMask"] = splashMask();
}

}  // namespace art
