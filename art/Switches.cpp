// Two-position switches: the front panel's blue and red switches, the
// parameter controls' small switches, the miniature panel's switches and the
// lamps.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "ArtCommon.h"

namespace art {
namespace {

// Paints a round lamp of radius r centred on c. When on, a halo of radius 2.4 r is painted first,
// fading from the lit colour at alpha 110 to fully transparent, so the body covers its middle. For
// r = 3.5 the halo reaches 8.4 px. save/restore leaves the caller's pen and brush as they were.
void led(QPainter& p, const QPointF& c, double r, const QColor& lit, bool on) {
  p.save();
  smooth(p);
  if (on) {
    QRadialGradient glow(c, r * 2.4);
    QColor halo = lit;
    halo.setAlpha(110);
    glow.setColorAt(0.0, halo);
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.4, r * 2.4);
  }
  // The gradient's centre is pulled up and left by 0.3 r and reaches 1.3 r, so the highlight sits
  // towards the top-left. The off colours are fixed dark browns, whatever lit is.
  QRadialGradient body(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  body.setColorAt(0.0, on ? lit.lighter(160) : QColor(0x4a, 0x40, 0x3e));
  body.setColorAt(1.0, on ? lit : QColor(0x1c, 0x18, 0x18));
  // The outline is 0.2 r wide but never under 0.8: r = 3.5 gives 0.8 (0.7 raised), r = 5.5 gives
  // 1.1.
  p.setPen(QPen(QColor(0x08, 0x08, 0x08), std::max(0.8, r * 0.2)));
  p.setBrush(body);
  p.drawEllipse(c, r, r);
  p.restore();
}

// A paddle (cap) of a slide or toggle switch.
void paddle(QPainter& p, const QRectF& r, const QColor& cap, bool vertical) {
  p.save();
  smooth(p);
  // The shading runs across the paddle's short side: a vertical paddle is shaded left to right, a
  // horizontal one top to bottom.
  QLinearGradient g =
      vertical ? QLinearGradient(r.topLeft(), r.topRight()) : QLinearGradient(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, cap.lighter(150));
  g.setColorAt(0.5, cap);
  g.setColorAt(1.0, cap.darker(170));
  p.setPen(QPen(QColor(0x08, 0x08, 0x08), 1.2));
  p.setBrush(g);
  // The corner radius is 22% of the shorter side. For a 42 x 18 small switch the paddle is 22 x
  // 15, so rad = 3.3.
  const double rad = std::min(r.width(), r.height()) * 0.22;
  p.drawRoundedRect(r, rad, rad);
  // Grip lines across the paddle.
  p.setPen(QPen(cap.darker(200), 1.0));
  // Three grip lines, at the centre and at ±18% of the paddle's length, each spanning the middle
  // 60% of the other side.
  for (int i = -1; i <= 1; ++i) {
    if (vertical) {
      const double y = r.center().y() + i * r.height() * 0.18;
      p.drawLine(QPointF(r.left() + r.width() * 0.2, y), QPointF(r.right() - r.width() * 0.2, y));
    } else {
      const double x = r.center().x() + i * r.width() * 0.18;
      p.drawLine(QPointF(x, r.top() + r.height() * 0.2), QPointF(x, r.bottom() - r.height() * 0.2));
    }
  }
  p.restore();
}

// The font and pen are set with no save/restore, so they stay on the caller's painter. The active
// label uses the caption colour and the inactive one a grey.
void stateText(QPainter& p, const QPointF& c, const QString& text, bool active, int size) {
  p.setFont(font(size, true));
  p.setPen(active ? pal::caption : QColor(0x6c, 0x6a, 0x66));
  centredText(p, c, text);
}

// Horizontal front-panel slide switch: paddle left (first state) or right.
QImage slideSwitch(int w, int h, const QColor& cap, const QColor& lamp, const QString& left, const QString& right,
                   bool atRight) {
  QImage img = blank(w, h, pal::section);
  QPainter p(&img);
  smooth(p);
  // The track starts 40% of the way down and is 52% of the height tall, inset 6 at each side. For
  // 100 x 60 it is (6, 24, 88, 31.2), leaving the band above it for labels and lamp.
  const QRectF track(6, h * 0.40, w - 12, h * 0.52);
  drawRecess(p, track, 6, QColor(0x0a, 0x0a, 0x0b));
  // The paddle is 46% of the track width and sits 2 px in from whichever end is active. For 100 x
  // 60 on the right, its left edge is at 94 − 40.48 − 2 = 51.52.
  const double pw = track.width() * 0.46;
  const QRectF cap1(atRight ? track.right() - pw - 2 : track.left() + 2, track.top() + 2, pw, track.height() - 4);
  paddle(p, cap1, cap, false);
  // The label size drops to 9 only below 50 px of height. Every caller passes 60, so 12 is used.
  const int size = h >= 50 ? 12 : 9;
  stateText(p, QPointF(w * 0.25 + 4, h * 0.19), left, !atRight, size);
  stateText(p, QPointF(w * 0.75 - 4, h * 0.19), right, atRight, size);
  // The lamp is always drawn lit but moves to the edge beside the active label (x = 8 or w − 8).
  // The off picture's dimness comes from the colour the caller passes.
  led(p, QPointF(atRight ? w - 8 : 8, h * 0.19), 3.5, lamp, true);
  p.end();
  return opaque(img, pal::section);
}

// Vertical front-panel toggle: paddle up (upper state) or down.
QImage toggleSwitch(int side, const QString& upper, const QString& lower, bool up) {
  QImage img = blank(side, side, pal::section);
  QPainter p(&img);
  smooth(p);
  // The track fills the left third: x from 14%, 34% wide, from 8% to 92% of the height. For side
  // 87 it is (12.18, 6.96, 29.58, 73.08).
  const QRectF track(side * 0.14, side * 0.08, side * 0.34, side * 0.84);
  drawRecess(p, track, 6, QColor(0x0a, 0x0a, 0x0b));
  // The paddle is 48% of the track height (35.08 px at 87), sitting at the top for up and at the
  // bottom otherwise.
  const double ph = track.height() * 0.48;
  const QRectF cap1(track.left() + 2, up ? track.top() + 2 : track.bottom() - ph - 2, track.width() - 4, ph);
  paddle(p, cap1, pal::redCap, true);
  stateText(p, QPointF(side * 0.74, side * 0.22), upper, up, 13);
  stateText(p, QPointF(side * 0.74, side * 0.78), lower, !up, 13);
  // The lamp sits between the two labels, at 38% or 62% of the height, nearer the active one.
  led(p, QPointF(side * 0.74, up ? side * 0.38 : side * 0.62), 4.5, pal::ledRed, true);
  p.end();
  return opaque(img, pal::section);
}

// A small switch of the parameter controls or the miniature panel. The paddle
// sits at the end (right or top) for the "on" picture.
QImage smallSwitch(int w, int h, const QColor& cap, const QColor& bg, bool on, bool transparentWhite) {
  // Orientation comes from the aspect ratio alone. A square counts as horizontal.
  const bool vertical = h > w;
  QImage img = blank(w, h);
  QPainter p(&img);
  smooth(p);
  // The half-pixel inset puts the 1 px outline on pixel centres, so it is not smeared across two
  // pixels.
  const QRectF track(0.5, 0.5, w - 1, h - 1);
  p.setPen(QPen(QColor(0x70, 0x74, 0x7c), 1));
  // When on, the track takes a deep tint of the cap colour. When off it is near black.
  p.setBrush(on ? cap.darker(260) : QColor(0x0c, 0x0c, 0x0d));
  const double rad = std::min(w, h) * 0.3;
  p.drawRoundedRect(track, rad, rad);
  QRectF capR;
  if (vertical) {
    // The paddle covers 55% of the inner length. When on it sits at the top (vertical) or the
    // right (horizontal). For 42 x 18: pw = 22, on x = 42 − 1.5 − 22 = 18.5, off x = 1.5.
    const double ph = (h - 2) * 0.55;
    capR = QRectF(1.5, on ? 1.5 : h - 1.5 - ph, w - 3, ph);
  } else {
    const double pw = (w - 2) * 0.55;
    capR = QRectF(on ? w - 1.5 - pw : 1.5, 1.5, pw, h - 3);
  }
  paddle(p, capR, on ? cap : cap.darker(160), vertical);
  p.end();
  return transparentWhite ? forTransparentWhite(img, bg) : opaque(img, bg);
}

QImage lamp(int w, int h, const QColor& lit, bool on, const QColor& bg) {
  QImage img = blank(w, h, bg);
  QPainter p(&img);
  smooth(p);
  const QRectF r(0.5, 0.5, w - 1, h - 1);
  // The gradient radius is 60% of the larger side: 13.8 for 23 x 11.
  QRadialGradient g(r.center(), std::max(w, h) * 0.6);
  g.setColorAt(0.0, on ? lit.lighter(150) : QColor(0x3c, 0x34, 0x32));
  g.setColorAt(1.0, on ? lit.darker(130) : QColor(0x16, 0x14, 0x14));
  p.setPen(QPen(QColor(0x06, 0x06, 0x06), 1));
  p.setBrush(g);
  // Square lamps become a circle inset one more pixel, as for the 14 x 14 check-box LEDs. Others
  // become a rounded rectangle with radius 3, like the 23 x 11 auto-panel lamp.
  if (w == h)
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
  else
    p.drawRoundedRect(r, 3, 3);
  p.end();
  return opaque(img, bg);
}

}  // namespace

void drawSwitches(Gallery& g) {
  // Front panel: the blue mixer switches, 100 x 60.
  g["SwBlueOFF"] = slideSwitch(100, 60, pal::blueCap, QColor(0x3a, 0x4c, 0x60), "OFF", "ON", false);
  g["SwBlueON"] = slideSwitch(100, 60, pal::blueCap, pal::ledBlue, "OFF", "ON", true);
  // Red toggles, all six at the size of SwRedVOFF, 87 x 87.
  g["SwRedVOFF"] = toggleSwitch(87, "ON", "OFF", false);
  g["SwRedVON"] = toggleSwitch(87, "ON", "OFF", true);
  // The B variants pass the same arguments as SwRedVON and SwRedVOFF, so they come out identical.
  g["SwRedVONB"] = toggleSwitch(87, "ON", "OFF", true);
  g["SwRedVOFFB"] = toggleSwitch(87, "ON", "OFF", false);
  g["SwRedV_HI"] = toggleSwitch(87, "HI", "LO", true);
  g["SwRedV_LO"] = toggleSwitch(87, "HI", "LO", false);
  // Filter mode and envelope gate: 148 x 60 slide switches.
  g["SwRedDL"] = slideSwitch(148, 60, pal::redCap, pal::ledRed, "DUAL LP", "HI / LO", false);
  g["SwRedHL"] = slideSwitch(148, 60, pal::redCap, pal::ledRed, "DUAL LP", "HI / LO", true);
  g["SwRedKB"] = slideSwitch(148, 60, pal::redCap, pal::ledRed, "KEYB", "EXT", false);
  g["SwRedEX"] = slideSwitch(148, 60, pal::redCap, pal::ledRed, "KEYB", "EXT", true);

  // Parameter controls on the Expert surface (&h292929): entry 0 off, 1 on.
  g["pic200"] = smallSwitch(42, 18, pal::blueCap, pal::surface, false, true);
  g["pic201"] = smallSwitch(42, 18, pal::blueCap, pal::surface, true, false);
  g["pic202"] = smallSwitch(42, 18, pal::redCap, pal::surface, false, false);
  g["pic203"] = smallSwitch(42, 18, pal::redCap, pal::surface, true, false);
  g["pic204"] = smallSwitch(42, 18, QColor(0xe8, 0xe6, 0xe0), pal::surface, false, false);
  g["pic205"] = smallSwitch(42, 18, QColor(0xe8, 0xe6, 0xe0), pal::surface, true, false);
  g["pic206"] = smallSwitch(24, 48, pal::redCap, pal::surface, false, false);
  g["pic207"] = smallSwitch(24, 48, pal::redCap, pal::surface, true, false);

  // Miniature panel switches: off (0) and on (1).
  g["switchvroff"] = smallSwitch(9, 20, pal::redCap, pal::section, false, false);
  g["switchvron"] = smallSwitch(9, 20, pal::redCap, pal::section, true, false);
  g["switchhroff"] = smallSwitch(22, 10, pal::redCap, pal::section, false, false);
  g["switchhron"] = smallSwitch(22, 10, pal::redCap, pal::section, true, false);
  g["switchBoff"] = smallSwitch(22, 10, QColor(0x3a, 0x3c, 0x40), pal::section, false, false);
  g["switchBon"] = smallSwitch(22, 10, QColor(0x9a, 0x9e, 0xa6), pal::section, true, false);

  // Lamps: the Expert view's auto-panel lamp (off, on) and the check-box LEDs.
  g["pic109"] = lamp(23, 11, QColor(0x40, 0xe0, 0x60), false, pal::surface);
  g["pic110"] = lamp(23, 11, QColor(0x40, 0xe0, 0x60), true, pal::surface);
  g["LED_Ch0"] = lamp(14, 14, QColor(0xff, 0xa0, 0x20), false, pal::surface);
  g["LED_Ch1"] = lamp(14, 14, QColor(0xff, 0xa0, 0x20), true, pal::surface);

  // Opened at start-up only: small lamps in the same style.
  g["pic111"] = lamp(16, 16, QColor(0x40, 0xe0, 0x60), false, pal::surface);
  g["pic112"] = lamp(16, 16, QColor(0x40, 0xe0, 0x60), true, pal::surface);
  // spare and spareNames are parallel arrays: entry i's colour goes under entry i's name. Both
  // hold 6 entries to match the loop bound.
  const QColor spare[6] = {pal::ledRed,
                           pal::ledBlue,
                           QColor(0x40, 0xe0, 0x60),
                           QColor(0xff, 0xa0, 0x20),
                           QColor(0xe0, 0xe0, 0x60),
                           QColor(0xc0, 0x70, 0xff)};
  const char* spareNames[6] = {"pic301", "pic302", "pic303", "pic304", "pic307", "pic308"};
  for (int i = 0; i < 6; ++i) {
    QImage img = blank(16, 16);
    QPainter p(&img);
    QPainterPath round;
    // The clip circle (radius 7.5 at the centre of the 16 x 16 tile) cuts off the halo. With r =
    // 5.5 the halo would reach 13.2 px, past the tile's edges.
    round.addEllipse(QPointF(8, 8), 7.5, 7.5);
    p.setClipPath(round);
    led(p, QPointF(8, 8), 5.5, spare[i], true);
    p.end();
    g[spareNames[i]] = forTransparentWhite(img, pal::surface);
  }
}

}  // namespace art
