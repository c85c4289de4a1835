// The Classic view's front panel skin (3010 x 888) and the miniature panel
// (601 x 179) with its small display.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <cmath>
#include <random>

#include "ArtCommon.h"
#include "PanelLayout.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"

namespace art {

// Reads the label text from the model's string tables, which are loaded on the first call only;
// six-position selectors take table entry 7 - position (position 0 gives entry 7, position 5 gives
// entry 2), four-position ones take entry 4 - position (position 1 gives entry 3, position 4 gives
// entry 0). Positions out of a selector's range and indices not listed here give an empty label.
const char* selectorLabel(int index, int position) {
  // Function-local flag, so the string tables are loaded once per process however many labels are
  // asked for.
  static bool loaded = false;
  if (!loaded) {
    Rodo_Functions_Module::LoadStrings();
    loaded = true;
  }
  const auto& a = A_____A;
  // Six-position selectors: position p sends 7 - p. Four-position selectors use
  // positions 1-4: position q sends 4 - q.
  auto six = [&](const auto& table) -> const char* {
    if (position < 0 || position > 5) return "";
    return table[static_cast<size_t>(7 - position)].c_str();
  };
  auto four = [&](const auto& table) -> const char* {
    if (position < 1 || position > 4) return "";
    return table[static_cast<size_t>(4 - position)].c_str();
  };
  switch (index) {
    case 46:
      return four(a.LFOsyncLab);
    case 47:
    case 50:
      return six(a.ModSrc);
    case 48:
    case 51:
      return six(a.ModDest);
    case 49:
    case 52:
      return four(a.ShapeMod);
    case 53:
    case 54:
    case 55:
      return six(a.OCtaveLab);
    default:
      return "";
  }
}

namespace {

// The parameter's caption from the model's parameter definition, read as Latin-1 and upper-cased
// for the panel.
QString captionOf(int index) {
  return QString::fromLatin1(Module_New_Module::ParamDefinition(index).Caption).toUpper();
}

// Fine brushed texture over the whole panel; fixed seed, so every run is the same.
void brushed(QImage& img, int strength) {
  // The generator is rebuilt with the same seed on each call, so the same image size and strength
  // always give the same noise.
  std::mt19937 rng(20261213u);
  std::uniform_int_distribution<int> d(-strength, strength);
  for (int y = 0; y < img.height(); ++y) {
    // One offset per row gives the horizontal streaks; with strength 6 it lies in -3..3, and the
    // per-pixel term d >> 1 also lies in -3..3, so a pixel moves by at most 6.
    const int rowShift = d(rng) / 2;
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const int n = rowShift + (d(rng) >> 1);
      const QRgb c = line[x];
      // Each colour channel is clamped to 0-255 so bright or dark pixels don't wrap around; alpha
      // is kept as it was.
      line[x] = qRgba(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                      std::clamp(qBlue(c) + n, 0, 255), qAlpha(c));
    }
  }
}

// Outer rounded box in the section colour, then a dark line inset 3 px; the title band is drawn
// only for a non-empty title, and save/restore hands the painter back unchanged.
void sectionFrame(QPainter& p, const QRectF& r, const QString& title, int titleSize) {
  p.save();
  smooth(p);
  p.setPen(QPen(pal::frame, 3));
  p.setBrush(pal::section);
  p.drawRoundedRect(r, 14, 14);
  p.setPen(QPen(QColor(0x0a, 0x0a, 0x0b), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 11, 11);
  if (!title.isEmpty()) {
    // Title band at the top of the section.
    const QRectF band(r.left() + 10, r.top() + 10, r.width() - 20, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x31, 0x36));
    p.drawRoundedRect(band, 6, 6);
    p.setFont(font(titleSize, true));
    p.setPen(pal::accent);
    centredText(p, band.center(), title);
  }
  p.restore();
}

// Eleven ticks spread evenly over the knob's sweep; ticks 0, 5 and 10 are longer, thicker and
// brighter, and the numbers 0-10 sit 23 px outside the body only when asked for.
void knobScale(QPainter& p, const QPointF& c, double R, bool numbers) {
  p.save();
  smooth(p);
  for (int i = 0; i <= 10; ++i) {
    const double a = -kKnobSweep / 2 + kKnobSweep * i / 10.0;
    const bool major = (i % 5) == 0;
    p.setPen(QPen(major ? pal::caption : pal::captionDim, major ? 3.0 : 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(polar(c, R + 3, a), polar(c, R + (major ? 12 : 8), a));
    if (numbers) {
      p.setFont(font(13, false));
      p.setPen(pal::captionDim);
      centredText(p, polar(c, R + 23, a), QString::number(i));
    }
  }
  p.restore();
}

// A dot for each selector position 7 px outside the body; four-position selectors skip positions 0
// and 5, matching the 1-4 range that selectorLabel accepts for them.
void selectorScale(QPainter& p, const QPointF& c, double R, int index, bool four) {
  p.save();
  smooth(p);
  for (int pos = 0; pos < 6; ++pos) {
    if (four && (pos == 0 || pos == 5)) continue;
    const double a = kSelectorAngles[pos];
    p.setPen(Qt::NoPen);
    p.setBrush(pal::caption);
    p.drawEllipse(polar(c, R + 7, a), 3.0, 3.0);
    const QString text = QString::fromLatin1(selectorLabel(index, pos));
    if (text.isEmpty()) continue;
    // Labels more than 50 degrees off the top are side labels: smaller font, narrower limit,
    // closer to the dot, and aligned away from the knob.
    const bool side = std::abs(a) > 50;
    const double maxWidth = side ? 34 : 44;
    p.setFont(font(side ? 9 : 10, true));
    QFontMetricsF fm(p.font());
    // Long labels break at their blanks or slashes so they stay narrow.
    QStringList lines;
    // Greedy wrapping: words are added to a line until the next would pass the limit; a single
    // word wider than the limit still gets its own line, and the slashes split on are not drawn.
    if (fm.horizontalAdvance(text) > maxWidth) {
      QStringList words = text.split(QRegularExpression("[ /]"), Qt::SkipEmptyParts);
      QString line;
      for (const QString& w : words) {
        if (!line.isEmpty() && fm.horizontalAdvance(line + " " + w) > maxWidth) {
          lines << line;
          line.clear();
        }
        line = line.isEmpty() ? w : line + " " + w;
      }
      if (!line.isEmpty()) lines << line;
    } else {
      lines << text;
    }
    const QPointF at = polar(c, R + (side ? 13 : 24), a);
    const double lh = 10;
    // Centres the block of lines on the anchor: with three lines of 10 px, the first is drawn 10
    // px above it.
    const double y0 = at.y() - (lines.size() - 1) * lh / 2;
    p.setPen(pal::captionDim);
    for (int i = 0; i < lines.size(); ++i) {
      const QString line = lines[i];
      const double w = fm.horizontalAdvance(line);
      double x = at.x() - w / 2;
      // Left-side labels end at the anchor and right-side labels start at it, so neither runs back
      // over the knob.
      if (a < -50) x = at.x() - w;
      if (a > 50) x = at.x();
      // Half the cap height lowers the baseline so the letters sit centred on the line's y.
      p.drawText(QPointF(x, y0 + i * lh + fm.capHeight() / 2), line);
    }
  }
  p.restore();
}

void caption(QPainter& p, double cx, double y, const QString& text, int size = 15) {
  p.setFont(font(size, true));
  p.setPen(pal::caption);
  centredText(p, QPointF(cx, y), text);
}

// Bezel, a lit upper area 92 px high and a dark lower band for the category line, all 10 px wider
// than the display itself.
void drawDisplayWindow(QPainter& p) {
  // Bezel around the display; the glass is uniform across its width so the
  // display's background can be cut from it at any horizontal offset.
  const QRectF glass(kLcdLeft, kLcdTop, kLcdWidth + 10, kLcdHeight);
  drawRecess(p, glass.adjusted(-14, -12, 14, 12), 10, QColor(0x08, 0x08, 0x09));
  QLinearGradient lit(0, kLcdTop, 0, kLcdTop + 92);
  lit.setColorAt(0.0, QColor(0xc2, 0xd4, 0x6a));
  lit.setColorAt(1.0, QColor(0xa4, 0xbb, 0x4e));
  p.fillRect(QRectF(kLcdLeft, kLcdTop, kLcdWidth + 10, 92), lit);
  // The band of the category line: dark, so the light category text reads.
  p.fillRect(QRectF(kLcdLeft, kLcdTop + 92, kLcdWidth + 10, kLcdHeight - 92), QColor(0x1e, 0x26, 0x10));
  // A 1 px divider on row 91, over the last row of the gradient, marks the edge of the category
  // band.
  p.fillRect(QRectF(kLcdLeft, kLcdTop + 91, kLcdWidth + 10, 1), QColor(0x6e, 0x80, 0x30));
}

// Recessed pad with a grid at every eighth of its width and height; the centre axes are drawn
// again, brighter and thicker, over the middle grid lines.
void drawTouchSurface(QPainter& p) {
  const QRectF pad(kTouchLeft, kTouchTop, kTouchWidth, kTouchHeight);
  drawRecess(p, pad.adjusted(-8, -8, 8, 8), 12, QColor(0x0a, 0x0a, 0x0b));
  p.save();
  smooth(p);
  QLinearGradient g(pad.topLeft(), pad.bottomRight());
  g.setColorAt(0.0, QColor(0x2c, 0x30, 0x36));
  g.setColorAt(1.0, QColor(0x16, 0x18, 0x1b));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(pad, 6, 6);
  p.setPen(QPen(QColor(0x3a, 0x3f, 0x47), 1));
  for (int i = 1; i < 8; ++i) {
    const double x = pad.left() + pad.width() * i / 8;
    const double y = pad.top() + pad.height() * i / 8;
    p.drawLine(QPointF(x, pad.top() + 4), QPointF(x, pad.bottom() - 4));
    p.drawLine(QPointF(pad.left() + 4, y), QPointF(pad.right() - 4, y));
  }
  p.setPen(QPen(QColor(0x55, 0x5c, 0x66), 2));
  p.drawLine(QPointF(pad.center().x(), pad.top() + 4), QPointF(pad.center().x(), pad.bottom() - 4));
  p.drawLine(QPointF(pad.left() + 4, pad.center().y()), QPointF(pad.right() - 4, pad.center().y()));
  p.setFont(font(15, true));
  p.setPen(pal::captionDim);
  p.drawText(QPointF(pad.right() - 22, pad.bottom() - 10), "X");
  p.drawText(QPointF(pad.left() + 10, pad.top() + 22), "Y");
  p.restore();
}

QImage skin() {
  QImage img = blank(3010, 888, pal::panel);
  // The noise is applied to the bare pixels before the painter opens, so it lies under every
  // section and control drawn after.
  brushed(img, 6);
  QPainter p(&img);
  smooth(p);
  // End cheeks.
  for (double x0 : {0.0, 2974.0}) {
    QLinearGradient wood(x0, 0, x0 + 36, 0);
    wood.setColorAt(0.0, pal::wood.darker(150));
    wood.setColorAt(0.5, pal::wood.lighter(115));
    wood.setColorAt(1.0, pal::wood.darker(170));
    p.fillRect(QRectF(x0, 0, 36, 888), wood);
  }
  // Trim along the top and bottom edges.
  p.fillRect(QRectF(36, 0, 2938, 6), QColor(0x5a, 0x5e, 0x66));
  p.fillRect(QRectF(36, 882, 2938, 6), QColor(0x0a, 0x0a, 0x0b));

  // Framed sections.
  sectionFrame(p, QRectF(56, 64, 210, 806), "CONTROLLERS", 18);
  sectionFrame(p, QRectF(276, 64, 178, 806), "WHEEL", 18);
  sectionFrame(p, QRectF(464, 64, 182, 806), "PEDAL", 18);
  sectionFrame(p, QRectF(656, 64, 552, 806), "OSCILLATORS", 18);
  sectionFrame(p, QRectF(1884, 64, 274, 806), "MIXER", 18);
  sectionFrame(p, QRectF(2166, 64, 200, 806), "FILTER", 18);
  sectionFrame(p, QRectF(2374, 64, 192, 806), "FILTER ENVELOPE", 15);
  sectionFrame(p, QRectF(2570, 64, 186, 806), "VOLUME ENVELOPE", 15);
  sectionFrame(p, QRectF(2764, 64, 190, 806), "OUTPUT", 18);

  // Middle: the instrument's name, the display and the touch surface.
  p.setFont(font(58, true));
  p.setPen(pal::caption);
  centredText(p, QPointF(1530, 78), "Veza Zidedav");
  p.setFont(font(16, true));
  p.setPen(pal::captionDim);
  centredText(p, QPointF(1530, 112), "A N A L O G   S Y N T H E S I Z E R");
  drawDisplayWindow(p);
  caption(p, 1531, 284, "PROGRAM");
  caption(p, kTouchLeft + kTouchWidth / 2.0, kTouchTop - 26, "TOUCH SURFACE");

  // Seats, scales and captions of the controls.
  for (const PanelControl& c : kPanelControls) {
    const int w = sizeOf(c.kind), h = heightOf(c.kind);
    const QPointF centre(c.left + w / 2.0, c.top + h / 2.0);
    const QString cap = captionOf(c.index);
    switch (c.kind) {
      case Kind::BigKnob:
      case Kind::SmallKnob: {
        // Ticks start 3 px beyond this radius, just outside the knob body.
        const double R = w * kKnobBody;
        knobScale(p, centre, R, c.kind == Kind::BigKnob);
        // Big knobs' captions sit lower to clear the scale numbers.
        caption(p, centre.x(), c.top + h + (c.kind == Kind::BigKnob ? 22 : 10), cap);
        break;
      }
      case Kind::Selector4:
      case Kind::Selector6: {
        selectorScale(p, centre, w * kSelectorBody, c.index, c.kind == Kind::Selector4);
        caption(p, centre.x(), c.top + h + 12, cap);
        break;
      }
      case Kind::ToggleV:
      case Kind::SlideBlue:
      case Kind::SlideWide: {
        drawRecess(p, QRectF(c.left - 4, c.top - 4, w + 8, h + 8), 8, QColor(0x10, 0x11, 0x13));
        // " ON/OFF" is seven characters, so left(size - 7) keeps the rest: a caption "NOISE
        // ON/OFF" becomes "NOISE" over a smaller "ON / OFF".
        if (c.kind == Kind::SlideBlue && cap.endsWith(" ON/OFF")) {
          // Two short lines beside the mixer knob's own caption.
          caption(p, centre.x(), c.top + h + 13, cap.left(cap.size() - 7), 13);
          caption(p, centre.x(), c.top + h + 28, "ON / OFF", 11);
        } else {
          caption(p, centre.x(), c.top + h + 14, cap, c.kind == Kind::ToggleV ? 12 : 15);
        }
        break;
      }
    }
  }
  // Drawn after the control loop, so it lies over anything painted before it in its area.
  drawTouchSurface(p);
  p.end();
  return opaque(img, pal::panel);
}

// --- miniature panel

QImage miniPanel() {
  // Same layout idea as the skin at 601 x 179: wood strips, framed sections, name, a small
  // display, the touch surface, knob bodies for the moving dots and seats for the selector and
  // switch pictures.
  QImage img = blank(601, 179, pal::panel);
  QPainter p(&img);
  smooth(p);
  // A scaled-down sectionFrame: thinner outline, smaller corners and a 7 pt title 7 px below the
  // top, with no band.
  auto frame = [&](const QRectF& r, const QString& title) {
    p.setPen(QPen(pal::frame, 1.2));
    p.setBrush(pal::section);
    p.drawRoundedRect(r, 4, 4);
    if (!title.isEmpty()) {
      p.setFont(font(7, true));
      p.setPen(pal::accent);
      centredText(p, QPointF(r.center().x(), r.top() + 7), title);
    }
  };
  // 595 is 601 - 6, so both strips are 6 px wide.
  p.fillRect(QRectF(0, 0, 6, 179), pal::wood);
  p.fillRect(QRectF(595, 0, 6, 179), pal::wood);
  frame(QRectF(12, 12, 46, 163), "CTRL");
  frame(QRectF(58, 12, 38, 163), "WHEEL");
  frame(QRectF(97, 12, 37, 163), "PEDAL");
  frame(QRectF(136, 12, 110, 163), "OSCILLATORS");
  frame(QRectF(368, 12, 64, 163), "MIXER");
  frame(QRectF(433, 12, 36, 163), "FILTER");
  frame(QRectF(471, 12, 34, 163), "F.ENV");
  frame(QRectF(509, 12, 36, 163), "V.ENV");
  frame(QRectF(549, 12, 36, 163), "OUT");
  // Name over the display.
  p.setFont(font(10, true));
  p.setPen(pal::caption);
  centredText(p, QPointF(307, 13), "Veza Zidedav");
  // The display window for the three text lines of a knob drag.
  drawRecess(p, QRectF(255, 100, 104, 53), 4, QColor(0x05, 0x07, 0x05));
  p.fillRect(QRectF(257, 102, 100, 49), QColor(0x06, 0x0a, 0x06));
  // Touch surface.
  drawRecess(p, QRectF(262, 158, 90, 16), 3, QColor(0x1c, 0x1e, 0x22));
  // Knob bodies; the dots move on them.
  for (const MiniKnob& k : kMiniKnobs) {
    // R is the body; dotR is the radius the dot travels on, and the ring 3.5 px inside that marks
    // its path.
    const double R = k.big ? 13.0 : 10.5;
    const double dotR = k.big ? 10.0 : 7.0;
    // Knob 17 at (32, 37) gets its body centred at (33.5, 38.5).
    const QPointF c(k.cx + 1.5, k.cy + 1.5);  // the dot is drawn from its top-left corner
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(c + QPointF(0.8, 1), R + 0.5, R + 0.5);
    QRadialGradient body(c - QPointF(R * 0.3, R * 0.3), R * 1.5);
    body.setColorAt(0.0, QColor(0x44, 0x46, 0x4b));
    body.setColorAt(1.0, QColor(0x10, 0x11, 0x13));
    p.setPen(QPen(QColor(0xb8, 0xbc, 0xc4), 1.1));
    p.setBrush(body);
    p.drawEllipse(c, R, R);
    p.setPen(QPen(QColor(0x2a, 0x2c, 0x30), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, dotR - 3.5, dotR - 3.5);
  }
  // Seats for the selectors and switches.
  for (const MiniPlace& m : kMiniPlaces) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x11, 0x13));
    // Square places (the 30 x 30 selectors) get a round seat 2 px inside; the oblong switches get
    // a rounded seat 1 px larger on each side.
    if (m.width == m.height)
      p.drawEllipse(QRectF(m.left + 2, m.top + 2, m.width - 4, m.height - 4));
    else
      p.drawRoundedRect(QRectF(m.left - 1, m.top - 1, m.width + 2, m.height + 2), 2, 2);
  }
  p.end();
  return opaque(img, pal::panel);
}

// Dark 61 x 28 bezel with a lit 50 x 22 glass at (6, 3), which leaves 2 px of glass around the 46
// x 18 name strip at (8, 5).
QImage smallLcd() {
  QImage img = blank(61, 28, QColor(0x08, 0x08, 0x09));
  QPainter p(&img);
  smooth(p);
  p.setPen(QPen(QColor(0x5a, 0x5e, 0x66), 1));
  p.setBrush(QColor(0x08, 0x08, 0x09));
  p.drawRoundedRect(QRectF(0.5, 0.5, 60, 27), 4, 4);
  // The lit glass; the name strip is drawn at (8, 5), 46 x 18.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf8, 0xf4, 0x55));
  p.drawRect(QRectF(6, 3, 50, 22));
  p.end();
  return opaque(img, QColor(0x08, 0x08, 0x09));
}

}  // namespace

// Stores the panel skin in the gallery under the key the view asks for.
void drawPanelSkin(Gallery& g) {
  g["DuvedidSkin"] = skin();
}

// Two gallery entries: the miniature panel and its small display.
void drawMiniPanel(Gallery& g) {
  g["newmoon"] = miniPanel();
  g["SmallLcd"] = smallLcd();
}

}  // namespace art
