#pragma once
// The geometry of the miniature front panel, shared by the editable panel and
// the program thumbnail: the rotaries' and switches' kinds and rectangles
// (indexed by parameter number), the fixed knob table, the hit test, the knob
// dot's place for a value, the knob value for a pointer position and the
// rotary's back-and-forth step. No pixels here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace uRodo_Module {

// Kinds in CntSMType.
enum : int64_t { kNone = 0, kRotary = 1, kSwitchVertical = 2, kSwitchBlack = 3, kSwitchHorizontal = 4 };

// Per parameter number 0-127; all 0 until InitializeSmMoon, then entries 46-66
// hold the rotaries and switches and every other entry stays 0.
extern std::array<int64_t, 128> CntSMType, CntSMleft, CntSMtop, CntSMwidth, CntSMheight;

// Writes the rotaries' and switches' kinds and rectangles (46-66).
void InitializeSmMoon();
// All five arrays back to 0 (tests).
void reset();

// One knob of the miniature panel.
struct Knob {
  int param;
  bool big;    // dot on a circle of radius 10 (else 7)
  int cx, cy;  // dot centre
  int left, top;  // the 27 x 27 hit box's top-left corner, also the drag's reference corner
};
// The 29 knobs, parameters 17 to 45 in order.
const std::array<Knob, 29>& Knobs();
// The knob of parameter p, or nullptr.
const Knob* KnobOf(int64_t p);

// The order in which a whole-panel redraw draws its elements.
const std::array<int, 50>& ShowOrder();

// Inside the open rectangle of Table A entry p (strict on all four sides).
bool InRect(int64_t p, int64_t x, int64_t y);

// Hit test: the rotary or switch whose rectangle holds (x, y), else the knob
// whose box holds it, else none.
struct Hit {
  int64_t index = -1;  // parameter, -1 for none
  bool knob = false;
  int64_t centerX = 0, centerY = 0;  // the knob's reference corner (knobs only)
};
Hit Find_Control(int64_t x, int64_t y);

// Top-left corner of the knob dot for value v.
struct Point {
  int64_t x, y;
  bool operator==(const Point&) const = default;
};
Point DotCorner(bool big, int64_t cx, int64_t cy, int64_t v);

// The knob value for a pointer at (dx, dy) from the reference corner, turning
// about (half, half) over 270 degrees; nothing for the exact middle.
std::optional<int64_t> KnobImg_Turn(int64_t dx, int64_t dy, int64_t max, int64_t half);

// One click on a rotary at value v within min..max: the value to send, with
// rotDir (0 down, 1 up) turned back at each end.
int64_t RotaryStep(int64_t v, float min, float max, int64_t& rotDir);

// The position picture for a rotary value: 3 - v through SwitchMap3 for the
// four-position ones (46, 49, 52), v itself for the six-position ones; -1 when
// that value has no picture.
int64_t RotaryPosition(int64_t p, int64_t v);
bool IsFourPosition(int64_t p);

// The switch picture's state for value v: 1 - v; -1 when v is not 0 or 1.
int64_t SwitchState(int64_t v);

// The x at which a display line's text starts: centred on 5 pixels a byte.
int64_t LineTextX(int64_t bytes);

}  // namespace uRodo_Module

namespace uRodo_Module {
// The program thumbnail's panel size for a control height: 601 x 179 times
// (height - 15) / 179 (single precision, widened to double, each truncated).
struct Size {
  int64_t width, height;
  bool operator==(const Size&) const = default;
};
Size ThumbPanelSize(int64_t controlHeight);
// The thumbnail's title: bank letter, ':', program + 1 as three digits, three
// blanks and the name ("C:010   " + name for bank 2, program 9).
std::string ThumbTitle(int64_t bank, int64_t program, const std::string& name1, const std::string& name2);
}  // namespace uRodo_Module
