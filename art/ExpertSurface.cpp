// The Expert view's surface, its legend and close box, and the piano keyboard.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <vector>

#include "ArtCommon.h"
#include "model/views/expert/ExpertLayout.h"

namespace art {
namespace {

using ExpertLayout::Rect;

// Converts a layout rectangle to Qt's floating-point one, keeping left, top, width and height.
QRectF rectF(const Rect& r) {
  return QRectF(static_cast<double>(r.left), static_cast<double>(r.top), static_cast<double>(r.width),
                static_cast<double>(r.height));
}

// A caption's text centred in its line box, the baseline one pixel above the
// box's bottom edge; offset moves it into a picture drawn elsewhere.
void drawCaption(QPainter& p, const ExpertLayout::CaptionDef& c, const QPointF& offset = {}) {
  // Caption text is read as Latin-1, so characters outside it cannot come from the layout.
  const QString text = QString::fromLatin1(ExpertLayout::CaptionText(c).c_str());
  const QRectF r = rectF(c.rect).translated(offset);
  const double w = QFontMetricsF(p.font()).horizontalAdvance(text);
  // x is centred from the measured advance in the current font; the caller must set the font
  // first.
  p.drawText(QPointF(r.left() + (r.width() - w) / 2, r.bottom() - 1), text);
}

void section(QPainter& p, const ExpertLayout::SectionDef& s) {
  const QRectF r = rectF(s.rect);
  const QString title = QString::fromLatin1(s.title);
  p.save();
  smooth(p);
  p.setPen(QPen(QColor(0x4a, 0x4d, 0x54), 1.5));
  p.setBrush(pal::surface);
  p.drawRoundedRect(r, 6, 6);
  // A section with an empty title gets only its frame, with no title band.
  if (!title.isEmpty()) {
    const QRectF band = rectF(ExpertLayout::TitleBand(s));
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
  // The surface is filled with an opaque dark colour, so the flattening at the end only keeps pure
  // white out of it.
  QImage img = blank(1009, 695, QColor(0x1c, 0x1d, 0x20));
  QPainter p(&img);
  smooth(p);
  for (const ExpertLayout::SectionDef& sec : ExpertLayout::Sections()) section(p, sec);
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

  // The captions; the oscillator switches' are the legend's.
  p.setPen(QColor(0xb4, 0xb1, 0xa8));
  for (const ExpertLayout::CaptionDef& c : ExpertLayout::Captions()) {
    // Legend captions are skipped here; legend() draws them into their own picture.
    if (c.legend) continue;
    p.setFont(font(static_cast<int>(c.pixelSize)));
    drawCaption(p, c);
  }
  p.end();
  return forTransparentWhite(img, pal::surface);
}

// Legend of the oscillator switches, drawn at (584, 148); white is transparent.
QImage legend() {
  // Unlike the surface, the legend starts transparent, so everything around the text becomes pure
  // white and shows as transparent.
  QImage img = blank(420, 34);
  QPainter p(&img);
  smooth(p);
  // Captions are laid out in surface coordinates; shifting by minus the legend's position places
  // them inside this picture.
  const QPointF origin(-static_cast<double>(ExpertLayout::kLegendX), -static_cast<double>(ExpertLayout::kLegendY));
  for (const ExpertLayout::CaptionDef& c : ExpertLayout::Captions()) {
    if (!c.legend) continue;
    p.setFont(font(static_cast<int>(c.pixelSize), true));
    p.setPen(pal::caption);
    drawCaption(p, c, origin);
    // An accent line under the name, over the switch.
    const double x = rectF(c.rect).center().x() + origin.x();
    p.setPen(QPen(pal::accent, 1.5));
    // The line is 36 pixels wide, centred under the caption, at y = 30 in the legend picture.
    p.drawLine(QPointF(x - 18, 30), QPointF(x + 18, 30));
  }
  p.end();
  return forTransparentWhite(img, pal::surface);
}

QImage closeBox() {
  // The 19 x 16 picture starts transparent; the flattening turns its corners white so only the red
  // disc and cross show.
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
// Black keys are 11 wide and 60 high, over white keys 86 high. kBlackLeft gives five black keys
// per octave, starting at x 10.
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
  // Three full octaves of 7 white keys, then 5 white keys (F to C): 26 white keys. Each key is
  // inset 1 pixel at the left and the bottom, so the dark background shows as the gaps between
  // keys.
  for (int o = 0; o < 4; ++o)
    for (int k = 0; k < (o < 3 ? 7 : 5); ++k)
      whiteKey(p, QRectF(o * 124 + kWhiteLeft[k] + 1, 0, kWhiteRight[k] - kWhiteLeft[k] - 1, kKeyHeight - 1), false);
  // 3 x 5 + 3 = 18 black keys are drawn over the white ones, which with the 26 white keys makes
  // the 44 keys.
  for (int o = 0; o < 4; ++o)
    for (int i = 0; i < (o < 3 ? 5 : 3); ++i)
      blackKey(p, QRectF(o * 124 + kBlackLeft[i], 0, kBlackWidth, kBlackHeight), false);
  // A dark red strip 3 pixels high across the top edge of the keyboard.
  p.fillRect(QRectF(0, 0, kPianoWidth, 3), QColor(0x60, 0x14, 0x10));
  p.end();
  return opaque(img, Qt::black);
}

// A pressed white key drawn at the key's left edge; the places of the black
// keys beside it stay white (transparent).
QImage pressedWhite(int width, int notchLeft, int notchRight) {
  QImage img = blank(width, kKeyHeight);
  QPainter p(&img);
  // The inset leaves column 0 and the bottom row transparent, so they turn white after flattening.
  whiteKey(p, QRectF(1, 0, width - 1, kKeyHeight - 1), true);
  if (notchLeft > 0) p.fillRect(QRectF(0, 0, notchLeft, kBlackHeight), Qt::transparent);
  if (notchRight < width) p.fillRect(QRectF(notchRight, 0, width - notchRight, kBlackHeight), Qt::transparent);
  // Source mode replaces pixels instead of blending, so the transparent fill clears the notches.
  // For example, keyDM (18, 2, 11) keeps only x 2 to 11 in the top 60 rows and the full width
  // below.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (notchLeft > 0) p.fillRect(QRectF(0, 0, notchLeft, kBlackHeight), Qt::transparent);
  if (notchRight < width) p.fillRect(QRectF(notchRight, 0, width - notchRight, kBlackHeight), Qt::transparent);
  p.end();
  // Cleared pixels have alpha 0 and become pure white; the key's own colours are nudged off pure
  // white.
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
  // Wooden cheeks 3 pixels wide at both ends, drawn over the ends of the rounded frame.
  p.fillRect(QRectF(0, 0, 3, 121), pal::wood);
  p.fillRect(QRectF(593, 0, 3, 121), pal::wood);
  // Recesses for the pitch and modulation wheels, with their captions centred above them at y =
  // 10.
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
  // Pictures finished with forTransparentWhite get their pure white turned back to transparent
  // before they are drawn, as the editor shows them.
  auto transparent = [](QImage img) {
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x)
        if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
    }
    return img;
  };
  // The view takes the surface picture's size and is filled with the surface colour first, so
  // transparent areas show it.
  QImage view(g.at("picSurfN").size(), QImage::Format_RGB32);
  view.fill(pal::surface);
  QPainter p(&view);
  p.drawImage(0, 0, transparent(g.at("picSurfN")));
  p.drawImage(270, 585, g.at("PianoBitmap"));
  // The legend is placed at (584, 148), the position legend() takes its captions from.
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
  ExpertLayout::Boxes boxes;
  ExpertLayout::LabelLoad(boxes);
  // Boxes 0 to kLastBox inclusive; entries that LabelLoad left empty are skipped.
  for (int64_t i = 0; i <= ExpertLayout::kLastBox; ++i) {
    const auto& b = boxes.ParVL[static_cast<size_t>(i)];
    if (!b) continue;
    // A box whose text colour is the layout's orange is drawn with an orange pen; all other boxes
    // get white.
    const bool list = b->TextColor == ExpertLayout::kOrange;
    const QRect r(static_cast<int>(b->Left), static_cast<int>(b->Top), static_cast<int>(b->Width),
                  static_cast<int>(b->Height));
    p.fillRect(r, QColor::fromRgb(static_cast<QRgb>(b->BackColor)));
    p.setPen(list ? QColor(0xff, 0x80, 0x00) : Qt::white);
    // The sample value is 97i mod 128. For example, box 3 shows 291 mod 128 = 35.
    p.drawText(QPointF(r.left() + 2, r.bottom() - 1), QString::number(i * 97 % 128));
  }
  int n = 0;
  for (const ExpertLayout::ControlDef& c : ExpertLayout::Controls()) {
    ++n;
    const int type = static_cast<int>(c.cntType);
    const int left = static_cast<int>(c.rect.left), top = static_cast<int>(c.rect.top);
    // Control types 10 to 13 are horizontal sliders, each type with its own track picture.
    const char* track = type == 10   ? "SliderH95"
                        : type == 11 ? "SliderH100"
                        : type == 12 ? "SliderH120"
                        : type == 13 ? "SliderH160"
                                     : nullptr;
    if (track) {
      const QImage& t = g.at(track);
      p.drawImage(left, top, t);
      const QImage thumb = transparent(g.at("ThumbUp"));
      // The thumb's offset is 37n mod (track width - thumb width), which keeps it on the track.
      p.drawImage(left + (n * 37) % (t.width() - thumb.width()), top, thumb);
    } else if (type == 4) {
      p.drawImage(left, top, g.at("SliderV100"));
      // Type 4 is a vertical slider; its thumb's top is 3 to 82 pixels below the control's top.
      p.drawImage(left, top + 3 + (n * 13) % 80, transparent(g.at("ThumbVUp")));
    } else {
      const char* names[4][2] = {
          {"pic200", "pic201"}, {"pic202", "pic203"}, {"pic206", "pic207"}, {"pic204", "pic205"}};
      // Other types index the table by type - 20, which has rows for types 20 to 23. The parity of
      // n picks one picture of the row's pair.
      const char* name = names[type - 20][n % 2];
      p.drawImage(left, top, transparent(g.at(name)));
    }
  }
  p.setFont(font(14, true));
  p.setPen(Qt::cyan);
  // The program number and name are drawn in the program display painted by surface(): the number
  // in the dark field, the name in the lit one.
  p.drawText(QPointF(100, 546), "A-012");
  p.setPen(Qt::black);
  p.drawText(QPointF(161, 546), "Warm Brass");
  p.drawText(QPointF(161, 562), "Lead 12");
  p.end();
  return view;
}

void drawExpertSurface(Gallery& g) {
  // The gallery keys are the names that expertPreview looks up with at().
  g["picSurfN"] = surface();
  g["moDsrc_bmp"] = legend();
  g["closeim"] = closeBox();
}

void drawPiano(Gallery& g) {
  // The key pictures below, together with PianoBitmap, give the keyboard at rest and each pressed
  // key.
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
