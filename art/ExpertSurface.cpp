// The Expert view's surface, its legend and close box, and the piano keyboard.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <vector>

#include "ArtCommon.h"
#include "model/core/Module_New_Module.h"

namespace art {
namespace {

struct Box {
  int index, left, top, width, height;
};

// The value boxes of the Expert view (parameter, left, top, width, height).
constexpr Box kValueBoxes[] = {
    {0, 736, 270, 100, 13},  {1, 736, 300, 100, 13},  {2, 734, 317, 51, 14},    {3, 805, 317, 51, 14},
    {4, 736, 351, 100, 13},  {5, 734, 398, 51, 14},   {6, 736, 381, 100, 13},   {7, 805, 397, 51, 14},
    {8, 736, 433, 100, 13},  {9, 734, 479, 51, 14},   {10, 736, 462, 100, 13},  {11, 805, 479, 51, 14},
    {12, 736, 514, 100, 13}, {13, 734, 561, 51, 14},  {14, 736, 544, 100, 13},  {15, 805, 561, 51, 14},
    {17, 14, 32, 119, 11},   {18, 14, 162, 119, 11},  {19, 158, 202, 119, 11},  {20, 302, 202, 119, 11},
    {21, 735, 31, 119, 11},  {22, 878, 32, 119, 11},  {23, 591, 121, 119, 11},  {24, 735, 121, 119, 11},
    {25, 878, 121, 119, 11}, {26, 302, 331, 119, 13}, {27, 23, 263, 152, 13},   {28, 23, 321, 152, 13},
    {29, 23, 372, 152, 13},  {30, 23, 428, 152, 13},  {31, 23, 482, 152, 13},   {32, 302, 286, 119, 13},
    {33, 301, 375, 119, 13}, {34, 446, 538, 119, 13}, {35, 302, 418, 119, 13},  {36, 769, 629, 42, 11},
    {37, 447, 331, 118, 13}, {38, 446, 375, 119, 13}, {39, 446, 418, 119, 13},  {40, 446, 463, 119, 13},
    {41, 590, 331, 119, 13}, {42, 590, 375, 119, 13}, {43, 590, 418, 119, 13},  {44, 590, 463, 119, 13},
    {45, 769, 603, 42, 11},  {46, 14, 83, 119, 12},   {47, 159, 44, 100, 13},   {48, 159, 73, 100, 13},
    {49, 160, 161, 119, 11}, {50, 302, 44, 100, 13},  {51, 302, 73, 100, 13},   {52, 301, 161, 119, 11},
    {53, 591, 75, 119, 12},  {54, 735, 76, 119, 12},  {55, 878, 76, 119, 12},   {56, 661, 210, 35, 11},
    {57, 757, 210, 35, 11},  {58, 850, 210, 35, 11},  {59, 939, 210, 35, 11},   {60, 248, 281, 27, 11},
    {61, 248, 337, 27, 11},  {62, 248, 391, 27, 11},  {63, 248, 446, 27, 11},   {64, 248, 501, 27, 11},
    {65, 306, 541, 119, 13}, {66, 591, 541, 119, 13}, {67, 162, 673, 24, 15},   {68, 162, 624, 24, 15},
    {69, 159, 101, 100, 13}, {70, 159, 132, 100, 13}, {71, 302, 101, 100, 14},  {72, 301, 132, 100, 13},
    {74, 292, 473, 35, 12},  {75, 292, 507, 35, 12},  {76, 15, 598, 100, 13},   {77, 15, 627, 100, 13},
    {78, 966, 619, 24, 15},  {79, 966, 656, 24, 15},  {80, 878, 270, 100, 13},  {81, 947, 316, 51, 14},
    {82, 875, 317, 51, 14},  {83, 878, 300, 100, 13}, {84, 878, 351, 100, 13},  {85, 947, 397, 51, 14},
    {86, 875, 397, 51, 14},  {87, 878, 381, 100, 13}, {88, 878, 433, 100, 13},  {89, 947, 479, 51, 14},
    {90, 875, 479, 51, 14},  {91, 878, 462, 100, 13}, {92, 878, 514, 100, 13},  {93, 947, 561, 51, 14},
    {94, 878, 544, 100, 13}, {95, 15, 132, 100, 13},  {96, 447, 509, 100, 13},  {97, 591, 509, 100, 13},
    {98, 448, 44, 100, 13},  {99, 463, 74, 83, 12},   {100, 447, 132, 100, 13}, {101, 459, 162, 93, 12},
    {102, 15, 656, 100, 13}, {103, 15, 673, 100, 13}, {104, 15, 208, 100, 13},
};

// The parameter controls laid over the surface (parameter, left, top, width, height).
constexpr Box kControls[] = {
    {18, 11, 173, 125, 18},
    {17, 11, 44, 125, 18},
    {46, 35, 95, 80, 18},
    {49, 179, 173, 80, 18},
    {19, 157, 214, 125, 18},
    {52, 323, 173, 80, 18},
    {20, 300, 214, 125, 18},
    {99, 444, 87, 125, 18},
    {101, 444, 173, 125, 18},
    {53, 603, 87, 88, 18},
    {23, 589, 131, 125, 18},
    {54, 747, 87, 88, 18},
    {24, 732, 131, 125, 18},
    {55, 891, 87, 88, 18},
    {25, 875, 131, 125, 18},
    {32, 300, 298, 125, 18},
    {26, 300, 343, 125, 18},
    {33, 300, 387, 125, 18},
    {35, 300, 432, 125, 18},
    {74, 330, 471, 80, 18},
    {75, 330, 507, 80, 18},
    {37, 444, 343, 125, 18},
    {38, 444, 388, 125, 18},
    {39, 444, 432, 125, 18},
    {40, 444, 477, 125, 18},
    {41, 587, 343, 125, 18},
    {42, 587, 388, 125, 18},
    {43, 587, 432, 125, 18},
    {44, 587, 477, 125, 18},
    {34, 444, 554, 125, 18},
    {21, 732, 44, 125, 18},
    {22, 875, 44, 125, 18},
    {27, 15, 279, 160, 18},
    {28, 15, 334, 160, 18},
    {29, 15, 388, 160, 18},
    {30, 15, 444, 160, 18},
    {31, 15, 498, 160, 18},
    {45, 816, 586, 18, 103},
    {36, 841, 586, 18, 103},
    {60, 201, 277, 42, 18},
    {61, 201, 332, 42, 18},
    {62, 201, 387, 42, 18},
    {63, 201, 442, 42, 18},
    {64, 201, 497, 42, 18},
    {65, 340, 556, 42, 18},
    {66, 627, 556, 42, 18},
    {56, 643, 182, 24, 48},
    {57, 735, 182, 24, 48},
    {58, 828, 182, 24, 48},
    {59, 917, 182, 24, 48},
    {78, 914, 616, 42, 18},
    {79, 914, 656, 42, 18},
    {68, 150, 606, 42, 18},
    {67, 150, 653, 42, 18},
    // Piano, wheels, pedal, envelope graphs, program name and lamp.
    {-1, 270, 585, 461, 96},
    {-1, 209, 589, 18, 90},
    {-1, 236, 589, 16, 90},
    {-1, 747, 650, 18, 31},
    {-1, 437, 268, 138, 46},
    {-1, 582, 268, 138, 46},
    {-1, 100, 528, 180, 50},
    {-1, 8, 535, 23, 11},
    {-1, 0, 0, 30, 20},
};

int controlType(int index) {
  switch (index) {
    case 18:
      return 12;
    case 17:
      return 12;
    case 46:
      return 10;
    case 49:
      return 10;
    case 19:
      return 12;
    case 52:
      return 10;
    case 20:
      return 12;
    case 99:
      return 12;
    case 101:
      return 12;
    case 53:
      return 11;
    case 23:
      return 12;
    case 54:
      return 11;
    case 24:
      return 12;
    case 55:
      return 11;
    case 25:
      return 12;
    case 32:
      return 12;
    case 26:
      return 12;
    case 33:
      return 12;
    case 35:
      return 12;
    case 74:
      return 10;
    case 75:
      return 10;
    case 37:
      return 12;
    case 38:
      return 12;
    case 39:
      return 12;
    case 40:
      return 12;
    case 41:
      return 12;
    case 42:
      return 12;
    case 43:
      return 12;
    case 44:
      return 12;
    case 34:
      return 12;
    case 21:
      return 12;
    case 22:
      return 12;
    case 27:
      return 13;
    case 28:
      return 13;
    case 29:
      return 13;
    case 30:
      return 13;
    case 31:
      return 13;
    case 45:
      return 4;
    case 36:
      return 4;
    case 60:
      return 20;
    case 61:
      return 20;
    case 62:
      return 20;
    case 63:
      return 20;
    case 64:
      return 20;
    case 65:
      return 21;
    case 66:
      return 21;
    case 56:
      return 22;
    case 57:
      return 22;
    case 58:
      return 22;
    case 59:
      return 22;
    case 78:
      return 20;
    case 79:
      return 20;
    case 68:
      return 23;
    case 67:
      return 23;
    default:
      return 12;
  }
}

void section(QPainter& p, const QRectF& r, const QString& title, double bandInset = 4) {
  p.save();
  smooth(p);
  p.setPen(QPen(QColor(0x4a, 0x4d, 0x54), 1.5));
  p.setBrush(pal::surface);
  p.drawRoundedRect(r, 6, 6);
  if (!title.isEmpty()) {
    const QRectF band(r.left() + bandInset, r.top() + 2, r.width() - bandInset - 4, 14);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, QColor(0x4a, 0x4c, 0x52));
    g.setColorAt(1, QColor(0x36, 0x38, 0x3d));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(band, 3, 3);
    p.setFont(font(10, true));
    p.setPen(pal::accent);
    centredText(p, band.center(), title);
  }
  p.restore();
}

QImage surface() {
  QImage img = blank(1009, 695, QColor(0x1c, 0x1d, 0x20));
  QPainter p(&img);
  smooth(p);
  section(p, QRectF(4, 1, 144, 232), "LFO", 26);
  section(p, QRectF(151, 1, 433, 232), "MODULATION");
  section(p, QRectF(588, 1, 416, 232), "OSCILLATORS");
  section(p, QRectF(4, 236, 286, 286), "MIXER");
  section(p, QRectF(293, 236, 140, 348), "FILTER");
  section(p, QRectF(437, 236, 282, 348), "ENVELOPES");
  section(p, QRectF(722, 236, 146, 348), "POT MAPPING");
  section(p, QRectF(871, 236, 133, 348), "TOUCH SURFACE");
  section(p, QRectF(4, 525, 286, 57), "");
  section(p, QRectF(4, 586, 1000, 106), "");
  // Program display: a dark field for the (cyan) program number and a lit
  // field for the (black) name and (grey) category.
  drawRecess(p, QRectF(96, 528, 186, 50), 4, QColor(0x0c, 0x16, 0x1c));
  {
    QLinearGradient lit(0, 529, 0, 577);
    lit.setColorAt(0.0, QColor(0xc2, 0xd4, 0x6a));
    lit.setColorAt(1.0, QColor(0xa4, 0xbb, 0x4e));
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawRoundedRect(QRectF(157, 529, 124, 48), 3, 3);
  }

  // Captions over the value boxes where there is room.
  std::vector<QRectF> taken;
  for (const Box& b : kValueBoxes) taken.emplace_back(b.left, b.top, b.width, b.height);
  for (const Box& c : kControls) taken.emplace_back(c.left, c.top, c.width, c.height);
  for (int i = 0; i < 8; ++i) taken.emplace_back(0, i < 3 ? 0 : 236, 1009, 18);
  // Captions stay inside their section.
  for (double x : {149.0, 586.0}) taken.emplace_back(x, 0, 2, 234);
  for (double x : {290.0, 435.0, 720.0, 869.0}) taken.emplace_back(x, 236, 2, 348);
  p.setFont(font(9));
  QFontMetricsF fm(p.font());
  for (const Box& b : kValueBoxes) {
    const QString text = QString::fromLatin1(Module_New_Module::ParamDefinition(b.index).Caption);
    const double w = fm.horizontalAdvance(text);
    QRectF r(b.left + (b.width - w) / 2, b.top - 11, w, 10);
    if (r.left() < b.left - 4) r.moveLeft(b.left);
    bool free = r.left() >= 2 && r.right() <= 1006;
    for (const QRectF& t : taken)
      if (free && t.intersects(r)) free = false;
    if (!free) continue;
    taken.push_back(r);
    p.setPen(QColor(0xb4, 0xb1, 0xa8));
    p.drawText(QPointF(r.left(), r.bottom() - 1), text);
  }
  p.end();
  return forTransparentWhite(img, pal::surface);
}

// Legend of the oscillator switches, drawn at (584, 148); white is transparent.
QImage legend() {
  QImage img = blank(420, 34);
  QPainter p(&img);
  smooth(p);
  p.setFont(font(9, true));
  const struct {
    int x;
    const char* text;
  } items[] = {{59 + 12, "SYNC 1-2"}, {151 + 12, "FM 3-1"}, {244 + 12, "KB CTRL 3"}, {333 + 12, "LO FREQ 3"}};
  for (const auto& it : items) {
    p.setPen(pal::caption);
    centredText(p, QPointF(it.x, 22), QString::fromLatin1(it.text));
    p.setPen(QPen(pal::accent, 1.5));
    p.drawLine(QPointF(it.x - 18, 30), QPointF(it.x + 18, 30));
  }
  p.end();
  return forTransparentWhite(img, pal::surface);
}

QImage closeBox() {
  QImage img = blank(19, 16);
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x0a, 0x0a, 0x0a), 1));
  p.setBrush(QColor(0xd0, 0x3a, 0x30));
  p.drawEllipse(QPointF(9.5, 8), 6.5, 6.5);
  p.setPen(QPen(QColor(0xfa, 0xe8, 0xe0), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 5.5), QPointF(12, 10.5));
  p.drawLine(QPointF(12, 5.5), QPointF(7, 10.5));
  p.end();
  return forTransparentWhite(img, pal::surface);
}

// --- piano: octaves of 124 pixels from F; white keys at these left edges.
constexpr int kWhiteLeft[7] = {0, 18, 36, 54, 72, 90, 107};
constexpr int kWhiteRight[7] = {18, 36, 54, 72, 90, 107, 124};
constexpr int kBlackLeft[5] = {10, 30, 50, 82, 102};
constexpr int kBlackWidth = 11, kBlackHeight = 60, kKeyHeight = 86;
// Three octaves, then F to B and the top C: 44 keys.
constexpr int kPianoWidth = 3 * 124 + 90;

void whiteKey(QPainter& p, const QRectF& r, bool pressed) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, pressed ? QColor(0xc8, 0xc6, 0xbe) : QColor(0xf4, 0xf2, 0xec));
  g.setColorAt(1.0, pressed ? QColor(0xe6, 0xb0, 0x70) : QColor(0xe2, 0xdf, 0xd6));
  p.fillRect(r, g);
}

void blackKey(QPainter& p, const QRectF& r, bool pressed) {
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0.0, pressed ? QColor(0x5a, 0x3a, 0x1a) : QColor(0x30, 0x30, 0x33));
  g.setColorAt(0.5, pressed ? QColor(0xa0, 0x60, 0x20) : QColor(0x16, 0x16, 0x18));
  g.setColorAt(1.0, QColor(0x06, 0x06, 0x07));
  p.fillRect(r, g);
  if (!pressed) p.fillRect(QRectF(r.left() + 2, r.bottom() - 6, r.width() - 4, 4), QColor(0x3a, 0x3a, 0x3e));
}

QImage piano() {
  QImage img = blank(kPianoWidth, kKeyHeight, QColor(0x10, 0x10, 0x10));
  QPainter p(&img);
  for (int o = 0; o < 4; ++o)
    for (int k = 0; k < (o < 3 ? 7 : 5); ++k)
      whiteKey(p, QRectF(o * 124 + kWhiteLeft[k] + 1, 0, kWhiteRight[k] - kWhiteLeft[k] - 1, kKeyHeight - 1), false);
  for (int o = 0; o < 4; ++o)
    for (int i = 0; i < (o < 3 ? 5 : 3); ++i)
      blackKey(p, QRectF(o * 124 + kBlackLeft[i], 0, kBlackWidth, kBlackHeight), false);
  p.fillRect(QRectF(0, 0, kPianoWidth, 3), QColor(0x60, 0x14, 0x10));
  p.end();
  return opaque(img, Qt::black);
}

// A pressed white key drawn at the key's left edge; the places of the black
// keys beside it stay white (transparent).
QImage pressedWhite(int width, int notchLeft, int notchRight) {
  QImage img = blank(width, kKeyHeight);
  QPainter p(&img);
  whiteKey(p, QRectF(1, 0, width - 1, kKeyHeight - 1), true);
  if (notchLeft > 0) p.fillRect(QRectF(0, 0, notchLeft, kBlackHeight), Qt::transparent);
  if (notchRight < width) p.fillRect(QRectF(notchRight, 0, width - notchRight, kBlackHeight), Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (notchLeft > 0) p.fillRect(QRectF(0, 0, notchLeft, kBlackHeight), Qt::transparent);
  if (notchRight < width) p.fillRect(QRectF(notchRight, 0, width - notchRight, kBlackHeight), Qt::transparent);
  p.end();
  return forTransparentWhite(img, QColor(0xf0, 0xee, 0xe8));
}

QImage pressedBlack() {
  QImage img = blank(10, kBlackHeight);
  QPainter p(&img);
  blackKey(p, QRectF(0, 0, 10, kBlackHeight), true);
  p.end();
  return forTransparentWhite(img, Qt::black);
}

QImage pianoBack() {
  QImage img = blank(596, 121, QColor(0x1c, 0x1d, 0x20));
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x4a, 0x4d, 0x54), 1.5));
  p.setBrush(pal::surface);
  p.drawRoundedRect(QRectF(4, 3, 588, 115), 6, 6);
  p.fillRect(QRectF(0, 0, 3, 121), pal::wood);
  p.fillRect(QRectF(593, 0, 3, 121), pal::wood);
  drawRecess(p, QRectF(30, 14, 30, 96), 4, QColor(0x10, 0x11, 0x13));
  drawRecess(p, QRectF(71, 14, 29, 96), 4, QColor(0x10, 0x11, 0x13));
  p.setFont(font(9, true));
  p.setPen(pal::captionDim);
  centredText(p, QPointF(45, 10), "PITCH");
  centredText(p, QPointF(86, 10), "MOD");
  p.setPen(pal::accent);
  p.setFont(font(10, true));
  p.drawText(QPointF(250, 16), "Veza Zidedav");
  p.end();
  return opaque(img, pal::surface);
}

}  // namespace

QImage expertPreview(const Gallery& g) {
  auto transparent = [](QImage img) {
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x)
        if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
    }
    return img;
  };
  QImage view(g.at("picSurfN").size(), QImage::Format_RGB32);
  view.fill(pal::surface);
  QPainter p(&view);
  p.drawImage(0, 0, transparent(g.at("picSurfN")));
  p.drawImage(270, 585, g.at("PianoBitmap"));
  p.drawImage(584, 148, transparent(g.at("moDsrc_bmp")));
  p.drawImage(5, 2, transparent(g.at("closeim")));
  p.drawImage(8, 535, g.at("pic110"));
  p.drawImage(209, 589, g.at("SliderVBlue"));
  p.drawImage(213, 620, g.at("ThumbBlue"));
  p.drawImage(236, 589, g.at("SliderVBlue"));
  p.drawImage(240, 660, g.at("ThumbBlue"));
  p.fillRect(QRect(747, 650, 18, 31), QColor(0x66, 0x66, 0x66));
  p.fillRect(QRect(437, 268, 138, 46), QColor(0x10, 0x10, 0x10));
  p.fillRect(QRect(582, 268, 138, 46), QColor(0x10, 0x10, 0x10));
  p.setFont(font(9));
  int n = 0;
  for (const Box& b : kValueBoxes) {
    const bool list = b.width == 100 && b.height <= 14;
    const QColor back = list ? QColor(0x00, 0x00, 0x2b) : (b.width == 51 ? Qt::black : pal::surface);
    p.fillRect(QRect(b.left, b.top, b.width, b.height), back);
    p.setPen(list ? QColor(0xff, 0x80, 0x00) : Qt::white);
    p.drawText(QPointF(b.left + 2, b.top + b.height - 2), QString::number(b.index * 97 % 128));
  }
  for (const Box& c : kControls) {
    if (c.index < 0) continue;
    ++n;
    const int type = controlType(c.index);
    const char* track = type == 10   ? "SliderH95"
                        : type == 11 ? "SliderH100"
                        : type == 12 ? "SliderH120"
                        : type == 13 ? "SliderH160"
                                     : nullptr;
    if (track) {
      const QImage& t = g.at(track);
      p.drawImage(c.left, c.top, t);
      const QImage thumb = transparent(g.at("ThumbUp"));
      p.drawImage(c.left + (n * 37) % (t.width() - thumb.width()), c.top, thumb);
    } else if (type == 4) {
      p.drawImage(c.left, c.top, g.at("SliderV100"));
      p.drawImage(c.left, c.top + 3 + (n * 13) % 80, transparent(g.at("ThumbVUp")));
    } else {
      const char* names[4][2] = {
          {"pic200", "pic201"}, {"pic202", "pic203"}, {"pic206", "pic207"}, {"pic204", "pic205"}};
      const char* name = names[type - 20][n % 2];
      p.drawImage(c.left, c.top, transparent(g.at(name)));
    }
  }
  p.setFont(font(14, true));
  p.setPen(Qt::cyan);
  p.drawText(QPointF(100, 546), "A-012");
  p.setPen(Qt::black);
  p.drawText(QPointF(161, 546), "Warm Brass");
  p.drawText(QPointF(161, 562), "Lead 12");
  p.end();
  return view;
}

void drawExpertSurface(Gallery& g) {
  g["picSurfN"] = surface();
  g["moDsrc_bmp"] = legend();
  g["closeim"] = closeBox();
}

void drawPiano(Gallery& g) {
  g["PianoBitmap"] = piano();
  // Key pictures, each drawn at its key's left edge: F and C (black key on the
  // right from 10), G and D (black keys on both sides), A, B and E (black key
  // on the left), the top C whole, and the black keys.
  g["keyCM"] = pressedWhite(18, 0, 10);
  g["keyDM"] = pressedWhite(18, 2, 11);
  g["keyAM"] = pressedWhite(18, 5, 14);
  g["keyBM"] = pressedWhite(17, 7, 17);
  g["keyCW"] = pressedWhite(18, 0, 18);
  g["keySH"] = pressedBlack();
  g["Piano_Back"] = pianoBack();
}

}  // namespace art
