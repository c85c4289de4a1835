/*
 * Composes one review PNG: scaled previews of the front panel, the miniature panel and the Expert
 * view at the top, then a grid of named pictures of 12 columns. The previews look their pictures
 * up by name in the gallery with at(), so each name they use must be present. The sample settings
 * of the controls come from a running counter n through fixed modular formulas, so the output is
 * the same on every run. A picture in the grid is shrunk to fit its cell, or enlarged by a whole
 * factor of 2 to 4 without smoothing.
 */
#include "ContactSheet.h"

#include <QFontMetricsF>
#include <cmath>

#include "PanelLayout.h"

namespace art {
namespace {

// The front panel as the editor shows it: the skin with every control at a
// sample setting (knobs masked by their strip's outline).
QImage panelPreview(const Gallery& g) {
  QImage panel = g.at("DuvedidSkin").convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&panel);
  // The mask's grey level becomes the frame's alpha: black (grey 0) gives opacity 255 and white
  // gives 0. The frame's colour channels are kept as they are.
  auto masked = [&](const QImage& frame, const QImage& mask) {
    QImage out = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < out.width(); ++x) {
        const int opacity = 255 - qGray(mask.pixel(x, y));
        line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), opacity);
      }
    }
    return out;
  };
  // n counts controls from 1 and picks each control's sample setting, so neighbouring controls
  // show different positions.
  int n = 0;
  for (const PanelControl& c : kPanelControls) {
    ++n;
    QImage pic;
    char name[32];
    switch (c.kind) {
      case Kind::BigKnob:
        // The frame is 1 + (7n mod 60), so it lies in 1 to 60, and frame 19 is replaced by 20. For
        // example, n = 3 gives 1 + 21 = 22, which is "Knob_LG3_22".
        std::snprintf(name, sizeof name, "Knob_LG3_%02d", 1 + (n * 7) % 60 == 19 ? 20 : 1 + (n * 7) % 60);
        pic = masked(g.at(name), g.at("KnobLG_Mask"));
        break;
      case Kind::SmallKnob:
        // Small knob frames are 11n mod 63, which lies in 0 to 62.
        std::snprintf(name, sizeof name, "Knob_SM4_%02d", (n * 11) % 63);
        pic = masked(g.at(name), g.at("Knob_SM4_Mask"));
        break;
      case Kind::Selector4:
      case Kind::Selector6:
        // Four-position selectors use rotary2 to rotary5 and six-position ones rotary1 to rotary6.
        pic = masked(g.at("rotary" + std::to_string(c.kind == Kind::Selector4 ? 2 + n % 4 : 1 + n % 6)),
                     g.at("rotarymask"));
        break;
      case Kind::ToggleV:
        // Odd n shows a switch's on picture and even n its other state.
        pic = g.at(n % 2 ? "SwRedVON" : "SwRedV_LO");
        break;
      case Kind::SlideBlue:
        pic = g.at(n % 2 ? "SwBlueON" : "SwBlueOFF");
        break;
      case Kind::SlideWide:
        pic = g.at(n % 2 ? "SwRedHL" : "SwRedKB");
        break;
    }
    // Controls are drawn at their panel coordinates without scaling, onto the skin's own pixels.
    p.drawImage(c.left, c.top, pic);
  }
  // The display's text, as the panel draws it.
  QFont name = font(29, true);
  p.setFont(name);
  p.setPen(Qt::black);
  p.drawText(QPointF(kLcdLeft + 5, 188), "Warm Brass");
  p.drawText(QPointF(kLcdLeft + 5, 218), "Lead 12");
  p.setFont(font(18));
  p.setPen(QColor(0xce, 0xdf, 0x57));
  p.drawText(QPointF(kLcdLeft + 70, 244), "Brass");
  p.end();
  return panel;
}

QImage miniPreview(const Gallery& g) {
  QImage mini = g.at("newmoon").convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&mini);
  // The small display picture is drawn scaled into a 61 x 28 area.
  p.drawImage(QRect(276, 25, 61, 28), g.at("SmallLcd"));
  // Pure white pixels are made fully transparent, which undoes what forTransparentWhite reserved
  // white for.
  auto transparent = [](QImage img) {
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if ((img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) img.setPixel(x, y, 0);
    return img;
  };
  int n = 0;
  for (const MiniPlace& m : kMiniPlaces) {
    ++n;
    std::string pic;
    // Controls 30 wide are selectors: indices 46, 49 and 52 get the four-position pictures
    // rotary40 to rotary43, and all others get rotary60 to rotary65.
    if (m.width == 30)
      pic = (m.index == 46 || m.index == 49 || m.index == 52) ? "rotary4" + std::to_string(n % 4)
                                                              : "rotary6" + std::to_string(n % 6);
    else if (m.width == 9)
      pic = n % 2 ? "switchvron" : "switchvroff";
    else if (m.index <= 64)
      pic = n % 2 ? "switchBon" : "switchBoff";
    else
      pic = n % 2 ? "switchhron" : "switchhroff";
    p.drawImage(m.left, m.top, transparent(g.at(pic)));
  }
  const QImage tiny = transparent(g.at("Tiny"));
  n = 0;
  for (const MiniKnob& k : kMiniKnobs) {
    // q steps by 37 mod 256, so it cycles through 0 to 255 as a sample knob value.
    const int q = (n++ * 37) % 256;
    // In degrees, big knobs sweep 35 + 290 * (256 - q) / 256 and small ones 30 + 300 * (256 - q) /
    // 256. The factor 0.017453 converts to radians. For example, q = 0 on a big knob gives 325
    // degrees.
    const double a = (k.big ? 35 + (256 - q) * 1.1328125 : 30 + (256 - q) * 1.171875) * 0.017453;
    const double R = k.big ? 10 : 7;
    // The dot is offset from the knob centre by sin for x and cos for y at radius 10 or 7. Its
    // top-left corner is placed there, truncated to whole pixels.
    p.drawImage(int(k.cx + std::sin(a) * R), int(k.cy + std::cos(a) * R), tiny);
  }
  // The display is painted as a flat yellow field before its two text lines are drawn.
  p.fillRect(QRect(284, 30, 46, 18), QColor(0xf8, 0xf4, 0x55));
  p.setFont(font(8));
  p.setPen(Qt::black);
  p.drawText(QPointF(284, 38), "Warm Brass");
  p.drawText(QPointF(284, 46), "Lead 12");
  p.setFont(font(10));
  p.setPen(QColor(0x00, 0xff, 0x00));
  p.drawText(QPointF(280, 131), "Filter Res");
  p.end();
  return mini;
}

}  // namespace

bool writeContactSheet(const QString& path, const std::vector<std::pair<std::string, QImage>>& pictures,
                       const Gallery& gallery) {
  const int cellW = 230, cellH = 200, cols = 12;
  // The row count is rounded up: 13 pictures in 12 columns make 2 rows.
  const int rows = (static_cast<int>(pictures.size()) + cols - 1) / cols;
  const QImage panel = panelPreview(gallery);
  const QImage mini = miniPreview(gallery);
  const int panelW = cols * cellW - 20;
  // The panel is scaled to the sheet width less 20, and its height follows the aspect ratio.
  const int panelH = panel.height() * panelW / panel.width();
  const QImage expert = expertPreview(gallery);
  // The grid starts below the panel preview and the band of the other previews, plus their
  // margins.
  const int top = 20 + panelH + 20 + std::max(mini.height() * 2 + 20, expert.height()) + 40;
  QImage sheet(cols * cellW, top + rows * cellH + 20, QImage::Format_RGB32);
  sheet.fill(QColor(0x3c, 0x3e, 0x42));
  QPainter p(&sheet);
  smooth(p);
  p.drawImage(QRect(10, 20, panelW, panelH), panel);
  p.drawImage(QRect(10, 20 + panelH + 20, mini.width() * 2, mini.height() * 2), mini);
  p.drawImage(QRect(10, 20 + panelH + 40 + mini.height() * 2, mini.width(), mini.height()), mini);
  p.drawImage(40 + mini.width() * 2, 20 + panelH + 20, expert);
  p.setFont(font(12));
  for (size_t i = 0; i < pictures.size(); ++i) {
    const auto& [name, img] = pictures[i];
    const int cx = static_cast<int>(i % cols) * cellW, cy = top + static_cast<int>(i / cols) * cellH;
    const QRect box(cx + 8, cy + 4, cellW - 16, cellH - 40);
    p.fillRect(box, QColor(0x30, 0x31, 0x35));
    // Checkerboard under the picture would hide white; a flat mid grey shows both.
    QSize s = img.size();
    // Only pictures larger than the box are shrunk, keeping their aspect ratio.
    if (s.width() > box.width() || s.height() > box.height()) s.scale(box.size(), Qt::KeepAspectRatio);
    const double up = std::min({4.0, double(box.width()) / s.width(), double(box.height()) / s.height()});
    // An enlargement of 2 or more is floored to a whole factor with smoothing off, so pixels stay
    // sharp. For example, 32 x 32 in the 214 x 156 box gives min(4, 6.7, 4.9) = 4, which is 128 x
    // 128.
    if (up >= 2.0) s = QSize(int(s.width() * std::floor(up)), int(s.height() * std::floor(up)));
    const QRect target(box.center().x() - s.width() / 2, box.center().y() - s.height() / 2, s.width(), s.height());
    // Smoothing is on only when the factor is below 2, which is when the picture is shown near its
    // size or shrunk.
    p.setRenderHint(QPainter::SmoothPixmapTransform, up < 2.0);
    p.drawImage(target, img);
    p.setPen(QColor(0xf0, 0xf0, 0xf0));
    p.drawText(QRect(cx, cy + cellH - 34, cellW, 16), Qt::AlignHCenter, QString::fromStdString(name));
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    // The size printed is the picture's own size, not the size drawn on the sheet.
    p.drawText(QRect(cx, cy + cellH - 18, cellW, 16), Qt::AlignHCenter,
               QString("%1 x %2").arg(img.width()).arg(img.height()));
  }
  p.end();
  // The result is whether the PNG was saved; a drawing failure is not reported.
  return sheet.save(path, "PNG");
}

}  // namespace art
