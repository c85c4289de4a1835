/*
 * Turns the skin's native layout into pixels at a canvas scale and turns pointer positions into
 * control values and read-outs. scaleFor gives the scale that geometryFor, controlRect and
 * scaledPictureSize multiply native sizes by, truncating either the double product or its
 * single-precision rounding. knobFrame maps a 16-bit knob value to a film-strip frame. knobTurn,
 * rotary6Turn and rotary4Turn share one angle measure, clockwise from straight down, to turn a
 * drag back into a value or position. touchValues and touchReadout cover the touch surface.
 */
#include "model/views/classic/FrontPanelRules.h"

#include <cmath>

namespace FrontPanel {

namespace {
constexpr double kDegreesPerRadian = 57.295828;

// The clockwise angle from straight down of (dx, dy) = pointer minus centre,
// given e = atan(dx / dy) in degrees (0 down, 90 left, 180 up, 270 right).
template <class T>
T angleFrom(int64_t dx, int64_t dy, T e) {
  // The sign of e already follows the quadrant: (-10, 10) gives e -45 and angle 45, (-10, -10)
  // gives 135, (10, -10) gives 225 and (10, 10) gives 315.
  if (dx < 0) {
    if (dy > 0) return -e;
    if (dy == 0) return T(90);
    return T(180) - e;
  }
  // Pointers on an axis are answered directly, so e is never read where dy is 0 and the quotient
  // is infinite.
  if (dx == 0) return dy < 0 ? T(180) : T(0);
  if (dy < 0) return T(180) - e;
  if (dy == 0) return T(270);
  return T(360) - e;
}

double atanDegrees(int64_t dx, int64_t dy) {
  const double q = static_cast<double>(dx) / static_cast<double>(dy);  // +-inf when dy is 0
  return std::atan(q) * kDegreesPerRadian;
}

int64_t clampTo(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

float scaleFor(int64_t canvasWidth) {
  // A 1505-pixel canvas gives scale 0.5.
  return static_cast<float>(static_cast<double>(canvasWidth) / static_cast<double>(static_cast<float>(kSkinWidth)));
}

int64_t scaled(double native, float scale) { return static_cast<int64_t>(native * static_cast<double>(scale)); }

int64_t scaledSingle(double native, float scale) {
  return static_cast<int64_t>(static_cast<float>(native * static_cast<double>(scale)));
}

Geometry geometryFor(float scale) {
  Geometry g;
  g.scale = scale;
  g.height = scaled(kSkinHeight, scale);
  g.labelSize = scaled(24, scale);
  g.touch = {scaled(kTouchLeft, scale), scaled(kTouchTop, scale), scaled(kTouchWidth, scale),
             scaled(kTouchHeight, scale)};
  // Unlike the other fields, these are not truncated.
  g.lcdSourceX = kLcdLeft * static_cast<double>(scale);
  g.lcdSourceY = kLcdTop * static_cast<double>(scale);
  g.lcdWidth = scaled(kLcdWidth, scale);
  g.lcdHeight = scaled(kLcdHeight, scale);
  g.rotarySize = scaledSingle(120, scale);
  g.bigKnobSize = scaledSingle(131, scale);
  g.smallKnobSize = scaledSingle(87, scale);
  return g;
}

Rect controlRect(int64_t index, float scale) {
  const Control* c = find(index);
  if (!c) return {};
  Rect r{scaled(c->left, scale), scaled(c->top, scale), 0, 0};
  switch (c->kind) {
    case Kind::BigKnob:
    case Kind::SmallKnob:
    case Kind::Selector4:
    case Kind::Selector6:
    case Kind::ToggleV:
      // Squares take the single-precision product; slide switches take the double product for
      // their width and the single one for the 60-pixel height.
      r.width = r.height = scaledSingle(nativeWidth(c->kind), scale);
      break;
    case Kind::SlideBlue:
    case Kind::SlideWide:
      r.width = scaled(nativeWidth(c->kind), scale);
      r.height = scaledSingle(60, scale);
      break;
  }
  return r;
}

Rect scaledPictureSize(int64_t w, int64_t h, float scale) {
  return {0, 0, scaledSingle(static_cast<double>(w), scale), scaledSingle(static_cast<double>(h), scale)};
}

int64_t knobFrameUnclamped(int64_t cntType, int64_t value) {
  double k, c;
  if (cntType == kTypeBigKnob) {
    k = 0.00464;
    c = 4.85;
  } else if (cntType == kTypeSmallKnob) {
    k = 0.0045;
    c = 4.75;
  } else {
    return -1;
  }
  // Frames count back from the top value: big knob 65535 gives 300 / 4.85, truncated to 61, and 0
  // gives -0.84, truncated to 0; small knob 65535 gives 63 and 0 gives 1.
  const double d = static_cast<double>(65535 - value);
  const float n = static_cast<float>(300.0 - d * k);
  return static_cast<int64_t>(static_cast<double>(n) / c);
}

int64_t knobFrame(int64_t cntType, int64_t value) {
  const int64_t f = knobFrameUnclamped(cntType, value);
  // The clamp keeps the top values 61 and 63 within the strips' last frames, 59 and 62.
  if (cntType == kTypeBigKnob) return clampTo(f, 0, 59);
  if (cntType == kTypeSmallKnob) return clampTo(f, 0, 62);
  return -1;
}

// Four-position selectors skip picture 0: value 0 shows picture 1 and value 3 picture 4.
int64_t rotaryFrame(int64_t max, int64_t value) { return clampTo(max == 3 ? value + 1 : value, 0, 5); }

std::string knobLabel(int64_t index, int64_t value) {
  int64_t shown = value / 256;
  // 32768 reads 128 on other knobs and 0 on 21 and 22.
  if (index == 21 || index == 22) shown -= 128;
  return std::to_string(shown);
}

int64_t knobTurn(float range, int64_t x, int64_t y, int64_t r) {
  const int64_t dx = x - r, dy = y - r;
  if (dx == 0 && dy == 0) return -1;
  const float e = static_cast<float>(atanDegrees(dx, dy));
  float a = angleFrom<float>(dx, dy, e);
  // The first 32 degrees past straight down do nothing, the next 300 cover the range and anything
  // beyond is held at the ends; with range 300, a pointer straight above the centre gives 180 - 32
  // = 148.
  a = a - 32.0f;
  if (a < 0) a = 0;
  if (a > 300) a = 300;
  const float step = static_cast<float>(static_cast<double>(range) / 300.0);
  const float product = step * a;
  return static_cast<int64_t>(product);
}

namespace {
int64_t rotaryAngle(int64_t x, int64_t y, int64_t r) {
  const int64_t dx = x - r, dy = y - r;
  // atan is truncated to whole degrees; e is set to 0 only where angleFrom does not read it.
  const int64_t e = (dx == 0 || dy == 0) ? 0 : static_cast<int64_t>(atanDegrees(dx, dy));
  return angleFrom<int64_t>(dx, dy, e);
}
}  // namespace

int64_t rotary6Turn(int64_t x, int64_t y, int64_t r) {
  if (x == r && y == r) return -1;
  const int64_t a = rotaryAngle(x, y, r);
  // Thirty degrees per position from 90, straight left: straight up (180) gives 3, straight right
  // (270) gives 6, clamped to 5, and angles under 90 give 0.
  return clampTo(static_cast<int64_t>((a - 90) / 30.0), 0, 5);
}

int64_t rotary4Turn(int64_t x, int64_t y, int64_t r) {
  if (x == r && y == r) return -1;
  const int64_t a = rotaryAngle(x, y, r);
  // One position further on: straight up gives 2, angles below 150 give 0, and 270 is clamped to
  // 3.
  return clampTo(static_cast<int64_t>((a - 90) / 30.0 - 1), 0, 3);
}

TouchValues touchValues(int64_t x, int64_t y, int64_t w, int64_t h) {
  // A zero or negative surface gives 0, 0 rather than dividing by it.
  if (w <= 0 || h <= 0) return {0, 0};
  const float kx = static_cast<float>(128.0 / static_cast<double>(w));
  const float ky = static_cast<float>(128.0 / static_cast<double>(h));
  TouchValues t;
  t.h = clampTo(static_cast<int64_t>(static_cast<double>(x) * kx), 0, 127);
  // v is flipped, so y 0 gives 127 and y at the bottom edge gives -1, clamped to 0; likewise x at
  // the right edge is held at 127.
  t.v = clampTo(static_cast<int64_t>(127.0 - static_cast<double>(y) * ky), 0, 127);
  return t;
}

std::string touchReadout(char label, int64_t controller, int64_t value) {
  const bool assigned = touchControllerAssigned(controller);
  // Controllers 0 and 255 read as OFF, with no value shown.
  if (!assigned) return std::string("TS-") + label + " Controller OFF";
  const bool wide = label == 'X' || label == 'A';
  return "CC# " + std::to_string(controller) + (wide ? "-   " : "-  ") + label + ":" + std::to_string(value);
}

}  // namespace FrontPanel
