/*
 * Keeps the miniature front panel's layout and the rules that turn pointer positions and values
 * into knob, rotary and switch states. Five global arrays, indexed by parameter number, hold the
 * rotaries' and switches' kinds and rectangles. They stay zero until InitializeSmMoon copies Table
 * A into them. Find_Control searches them before the fixed knob table, so it finds no rotary or
 * switch before that call.
 */
#include "model/controls/uRodo_Module.h"

#include <cmath>

#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"

namespace uRodo_Module {

std::array<int64_t, 128> CntSMType{}, CntSMleft{}, CntSMtop{}, CntSMwidth{}, CntSMheight{};

namespace {

struct Entry {
  int param, kind, left, top, width, height;
};

// Parameters 46-55 are rotaries (kind 1), 56-59 vertical switches, 60-64 black switches and 65-66
// horizontal switches, each given as left, top, width and height.
constexpr std::array<Entry, 21> kTableA{{
    {46, 1, 22, 67, 30, 30},   {47, 1, 62, 27, 30, 30},   {48, 1, 62, 67, 30, 30},
    {49, 1, 61, 106, 30, 30},  {50, 1, 100, 27, 30, 30},  {51, 1, 100, 67, 30, 30},
    {52, 1, 100, 106, 30, 30}, {53, 1, 138, 67, 30, 30},  {54, 1, 176, 67, 30, 30},
    {55, 1, 214, 67, 30, 30},  {56, 2, 146, 145, 9, 20},  {57, 2, 169, 145, 9, 20},
    {58, 2, 198, 145, 9, 20},  {59, 2, 221, 145, 9, 20},  {60, 3, 405, 35, 22, 10},
    {61, 3, 405, 65, 22, 10},  {62, 3, 405, 94, 22, 10},  {63, 3, 405, 123, 22, 10},
    {64, 3, 405, 152, 22, 10}, {65, 4, 440, 152, 22, 10}, {66, 4, 518, 152, 22, 10},
}};

// One entry per knob parameter, 17-45 in order, which KnobOf relies on: parameter, big dot, dot
// centre and hit box corner.
constexpr std::array<Knob, 29> kKnobs{{
    {17, true, 32, 37, 22, 26},     {18, false, 33, 152, 22, 142},  {19, false, 72, 152, 62, 142},
    {20, false, 111, 152, 100, 142}, {21, true, 186, 37, 176, 26},  {22, true, 224, 36, 214, 26},
    {23, false, 148, 117, 138, 106}, {24, false, 186, 117, 176, 106}, {25, false, 223, 117, 214, 106},
    {26, false, 448, 68, 438, 58},  {27, false, 385, 37, 376, 28},  {28, false, 385, 66, 376, 58},
    {29, false, 385, 96, 376, 88},  {30, false, 385, 125, 376, 118}, {31, false, 385, 154, 376, 148},
    {32, true, 448, 37, 438, 26},   {33, false, 448, 97, 438, 88},  {34, false, 488, 155, 478, 148},
    {35, false, 448, 126, 438, 118}, {36, false, 566, 97, 552, 88},  {37, false, 487, 38, 478, 26},
    {38, false, 487, 68, 478, 58},  {39, false, 487, 97, 478, 88},  {40, false, 487, 126, 478, 118},
    {41, false, 526, 38, 516, 26},  {42, false, 526, 68, 516, 58},  {43, false, 526, 97, 516, 88},
    {44, false, 526, 126, 516, 118}, {45, true, 566, 37, 552, 26},
}};

constexpr std::array<int, 50> kShowOrder{{17, 46, 18, 47, 48, 49, 19, 50, 51, 52, 20, 53, 23, 21, 54, 24, 22,
                                          55, 25, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 27, 28, 29, 30,
                                          31, 32, 26, 33, 35, 37, 38, 39, 40, 34, 41, 42, 43, 44, 45, 36}};

}  // namespace

void InitializeSmMoon() {
  for (const Entry& e : kTableA) {
    const auto i = static_cast<size_t>(e.param);
    CntSMType[i] = e.kind;
    CntSMleft[i] = e.left;
    CntSMtop[i] = e.top;
    CntSMwidth[i] = e.width;
    CntSMheight[i] = e.height;
  }
}

void reset() {
  CntSMType.fill(0);
  CntSMleft.fill(0);
  CntSMtop.fill(0);
  CntSMwidth.fill(0);
  CntSMheight.fill(0);
}

const std::array<Knob, 29>& Knobs() { return kKnobs; }

const Knob* KnobOf(int64_t p) {
  if (p < 17 || p > 45) return nullptr;
  // Index p - 17 follows from the table's order; parameter 45 is entry 28.
  return &kKnobs[static_cast<size_t>(p - 17)];
}

const std::array<int, 50>& ShowOrder() { return kShowOrder; }

bool InRect(int64_t p, int64_t x, int64_t y) {
  if (p < 0 || p > 127) return false;
  const auto i = static_cast<size_t>(p);
  // The test is strict on all sides, so an entry left at zero size never matches.
  return CntSMleft[i] < x && x < CntSMleft[i] + CntSMwidth[i] && CntSMtop[i] < y && y < CntSMtop[i] + CntSMheight[i];
}

Hit Find_Control(int64_t x, int64_t y) {
  Hit h;
  // Rotaries and switches win over a knob box at the same point. Knob boxes are inclusive, 27
  // pixels from left to left + 26.
  for (int64_t i = 0; i < 128; ++i) {
    if (InRect(i, x, y)) {
      h.index = i;
      return h;
    }
  }
  for (const Knob& k : kKnobs) {
    if (x >= k.left && x <= k.left + 26 && y >= k.top && y <= k.top + 26) {
      h.index = k.param;
      h.knob = true;
      h.centerX = k.left;
      h.centerY = k.top;
      return h;
    }
  }
  return h;
}

Point DotCorner(bool big, int64_t cx, int64_t cy, int64_t v) {
  // The value falls to q = v / 256, which is 0-255 for 0-65535, and the angle shrinks as q grows.
  // A big knob at v = 0 sits at 35 + 256 × 1.1328125 = 325 degrees, and at 65535 near 36 degrees.
  // Sine gives x and cosine gives y.
  const auto q = static_cast<int64_t>(static_cast<double>(v) / 256.0);
  const float a = big ? 35.0f + static_cast<float>(256 - q) * 1.1328125f : 30.0f + static_cast<float>(256 - q) * 1.171875f;
  const float r = a * 0.017453f;
  const double radius = big ? 10.0 : 7.0;
  return {static_cast<int64_t>(static_cast<double>(cx) + std::sin(static_cast<double>(r)) * radius),
          static_cast<int64_t>(static_cast<double>(cy) + std::cos(static_cast<double>(r)) * radius)};
}

std::optional<int64_t> KnobImg_Turn(int64_t dx, int64_t dy, int64_t max, int64_t half) {
  const int64_t X = dx - half;
  const int64_t Y = dy - half;
  if (X == 0 && Y == 0) return std::nullopt;  // no angle at the middle itself
  const float t = Y == 0 ? 0.0f
                         : static_cast<float>(std::atan(static_cast<double>(X) / static_cast<double>(Y)) * 57.295828);
  float a = 0.0f;
  if (X < 0) {
    // This is the same turn as ParameterRules' knob: 0 at the lower left, 135 straight up and 270
    // at the lower right, clamped and scaled so that 270 degrees gives max.
    a = Y < 0 ? (90.0f - t) + 45.0f : (Y > 0 ? -t - 45.0f : 45.0f);
  } else if (X > 0) {
    a = Y < 0 ? -t + 135.0f : (Y > 0 ? (90.0f - t) + 225.0f : 225.0f);
  } else {
    a = Y < 0 ? 135.0f : t;
  }
  if (a < 0.0f) a = 0.0f;
  if (a > 270.0f) a = 270.0f;
  const float factor = static_cast<float>(max) / 270.0f;
  return static_cast<int64_t>(factor * a);
}

int64_t RotaryStep(int64_t v, float min, float max, int64_t& rotDir) {
  int64_t c = v;
  // rotDir 0 counts down and 1 counts up. Past an end the direction flips and the value bounces
  // one step inside; for example, v = 2 at min 2 going down gives 3 and rotDir 1.
  if (rotDir == 0) {
    c = v - 1;
    if (static_cast<float>(c) < min) {
      rotDir = 1;
      c = static_cast<int64_t>(min + 1.0f);
    }
  } else {
    c = v + 1;
    if (static_cast<float>(c) > max) {
      rotDir = 0;
      c = static_cast<int64_t>(max - 1.0f);
    }
  }
  return c;
}

bool IsFourPosition(int64_t p) { return p == 46 || p == 49 || p == 52; }

int64_t RotaryPosition(int64_t p, int64_t v) {
  if (IsFourPosition(p)) {
    // Only values 0-3 have a four-position picture; the six-position rotaries accept 2-7.
    if (v < 0 || v > 3) return -1;
    return static_cast<int64_t>(A_____A.SwitchMap3[static_cast<size_t>(v)]);
  }
  return v >= 2 && v <= 7 ? v : -1;
}

// 0 and 1 swap; other values have no picture.
int64_t SwitchState(int64_t v) { return v == 0 || v == 1 ? 1 - v : -1; }

// The text is centred in the 100 pixels starting at 257, so ten bytes start at 257 + 25 = 282.
int64_t LineTextX(int64_t bytes) { return 257 + (100 - 5 * bytes) / 2; }

}  // namespace uRodo_Module

namespace uRodo_Module {

Size ThumbPanelSize(int64_t controlHeight) {
  // A 194-pixel control gives scale 1 and the full 601 × 179 panel; smaller heights shrink both
  // sides by the same factor.
  const auto s = static_cast<float>(static_cast<double>(controlHeight - 15) / 179.0);
  const double sd = static_cast<double>(s);
  return {static_cast<int64_t>(601.0 * sd), static_cast<int64_t>(179.0 * sd)};
}

std::string ThumbTitle(int64_t bank, int64_t program, const std::string& name1, const std::string& name2) {
  // Bank 0 gives 'A', and each further bank gives the next letter.
  std::string t(1, static_cast<char>(65 + bank));
  t += ':';
  t += newClassModule::ThreeDigits(program + 1);
  return t + "   " + name1 + name2;
}

}  // namespace uRodo_Module
