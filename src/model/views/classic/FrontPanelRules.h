#pragma once
// The front panel's rules without pixels: the scale and the rectangles at a
// canvas width, the hit tests, the knob film-strip frame for a value, the knob
// labels, the angle maps of a knob or selector drag and the touch surface's
// controller values. The canvas (MoonClass) draws and handles the mouse with them.

#include <cstdint>
#include <string>

#include "model/views/classic/FrontPanelLayout.h"

namespace FrontPanel {

struct Rect {
  int64_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// Strictly inside: a point on an edge is outside.
inline bool strictlyInside(const Rect& r, int64_t x, int64_t y) {
  return r.left < x && x < r.left + r.width && r.top < y && y < r.top + r.height;
}

// The scale of a canvas width: width / 3010, divided in double precision and
// kept in single precision.
float scaleFor(int64_t canvasWidth);

// trunc(native x scale), the product taken in double precision.
int64_t scaled(double native, float scale);
// trunc(single(native x scale)): the product rounded to single precision first.
int64_t scaledSingle(double native, float scale);

// Everything that depends on the scale alone.
struct Geometry {
  float scale = 0;
  int64_t height = 0;        // the canvas height
  int64_t labelSize = 0;     // text size of the knob labels
  Rect touch;                // the touch surface
  double lcdSourceX = 0, lcdSourceY = 0;  // where the LCD background is cut from (fractions kept)
  int64_t lcdWidth = 0, lcdHeight = 0;    // its size
  int64_t rotarySize = 0, bigKnobSize = 0, smallKnobSize = 0;  // the square picture sizes
};
Geometry geometryFor(float scale);

// The rectangle of control index at the scale (empty for an index outside 17-66).
Rect controlRect(int64_t index, float scale);

// Scaled size of a picture whose native size is w x h: trunc(single(w x scale)) x trunc(single(h x scale)).
Rect scaledPictureSize(int64_t w, int64_t h, float scale);

// The edge band of a canvas w x h: 15 pixels along all four edges.
inline bool inEdgeBand(int64_t x, int64_t y, int64_t w, int64_t h) {
  return y < 15 || x < 15 || y > h - 15 || x > w - 15;
}

// The film-strip frame of a knob value, before the clamp: big knobs (type 3)
// and small knobs (type 5); -1 for another type.
int64_t knobFrameUnclamped(int64_t cntType, int64_t value);
// The same, clamped to the strip: 0-59 for big knobs, 0-62 for small.
int64_t knobFrame(int64_t cntType, int64_t value);
// The picture of a rotary selector at a value: four-position selectors (max 3)
// show pictures 1-4, six-position ones 0-5; clamped to 0-5.
int64_t rotaryFrame(int64_t max, int64_t value);

// A knob's label: value / 256, less 128 for the two oscillator frequencies 21 and 22.
std::string knobLabel(int64_t index, int64_t value);

// The drag maps: the pointer (x, y) relative to the control's top-left corner,
// r half its width. Each returns -1 for the centre itself, which has no direction.
int64_t knobTurn(float range, int64_t x, int64_t y, int64_t r);
int64_t rotary6Turn(int64_t x, int64_t y, int64_t r);
int64_t rotary4Turn(int64_t x, int64_t y, int64_t r);

// The touch surface's two 7-bit values for the pointer (x, y) relative to its
// top-left corner on a surface w x h: h runs 0-127 left to right, v 127-0 top to bottom.
struct TouchValues {
  int64_t h = 0, v = 0;
};
TouchValues touchValues(int64_t x, int64_t y, int64_t w, int64_t h);

// A touch controller number counts as assigned at 1-127 (0 and the gate's 255 are "OFF").
inline bool touchControllerAssigned(int64_t n) { return n >= 1 && n <= 127; }

// One line of the touch read-out: label is "X", "Y", "A" or "G"; assigned
// "CC# 12-   X:63" (three blanks for X and A, two for Y and G), otherwise
// "TS-X Controller OFF".
std::string touchReadout(char label, int64_t controller, int64_t value);

}  // namespace FrontPanel
