#pragma once
// Where the front panel's 50 controls sit on the 3010 x 888 skin, and the
// miniature panel's knobs on the 601 x 179 picture.

namespace art {

enum class Kind { BigKnob, SmallKnob, Selector4, Selector6, ToggleV, SlideBlue, SlideWide };

struct PanelControl {
  int index;  // parameter number
  Kind kind;
  int left, top;
};

inline constexpr PanelControl kPanelControls[] = {
    {17, Kind::BigKnob, 98, 131},     {18, Kind::SmallKnob, 121, 730},  {19, Kind::SmallKnob, 317, 730},
    {20, Kind::SmallKnob, 509, 730},  {21, Kind::BigKnob, 864, 131},    {22, Kind::BigKnob, 1053, 131},
    {23, Kind::SmallKnob, 699, 546},  {24, Kind::SmallKnob, 887, 546},  {25, Kind::SmallKnob, 1075, 546},
    {26, Kind::SmallKnob, 2213, 302}, {27, Kind::SmallKnob, 1899, 152}, {28, Kind::SmallKnob, 1899, 303},
    {29, Kind::SmallKnob, 1899, 448}, {30, Kind::SmallKnob, 1899, 593}, {31, Kind::SmallKnob, 1899, 737},
    {32, Kind::BigKnob, 2190, 130},   {33, Kind::SmallKnob, 2213, 448}, {34, Kind::SmallKnob, 2410, 738},
    {35, Kind::SmallKnob, 2213, 592}, {36, Kind::SmallKnob, 2802, 448}, {37, Kind::SmallKnob, 2410, 152},
    {38, Kind::SmallKnob, 2410, 302}, {39, Kind::SmallKnob, 2410, 448}, {40, Kind::SmallKnob, 2410, 592},
    {41, Kind::SmallKnob, 2602, 152}, {42, Kind::SmallKnob, 2602, 302}, {43, Kind::SmallKnob, 2602, 448},
    {44, Kind::SmallKnob, 2602, 592}, {45, Kind::BigKnob, 2779, 130},   {46, Kind::Selector4, 104, 335},
    {47, Kind::Selector6, 301, 138},  {48, Kind::Selector6, 301, 335},  {49, Kind::Selector4, 301, 531},
    {50, Kind::Selector6, 493, 138},  {51, Kind::Selector6, 493, 335},  {52, Kind::Selector4, 493, 531},
    {53, Kind::Selector6, 682, 335},  {54, Kind::Selector6, 870, 335},  {55, Kind::Selector6, 1059, 335},
    {56, Kind::ToggleV, 722, 721},    {57, Kind::ToggleV, 838, 721},    {58, Kind::ToggleV, 982, 721},
    {59, Kind::ToggleV, 1098, 721},   {60, Kind::SlideBlue, 2031, 177}, {61, Kind::SlideBlue, 2031, 327},
    {62, Kind::SlideBlue, 2031, 472}, {63, Kind::SlideBlue, 2031, 617}, {64, Kind::SlideBlue, 2031, 762},
    {65, Kind::SlideWide, 2190, 761}, {66, Kind::SlideWide, 2577, 762},
};

inline int sizeOf(Kind k) {
  switch (k) {
    case Kind::BigKnob:
      return 131;
    case Kind::SmallKnob:
      return 87;
    case Kind::Selector4:
    case Kind::Selector6:
      return 120;
    case Kind::ToggleV:
      return 87;
    case Kind::SlideBlue:
      return 100;
    case Kind::SlideWide:
      return 148;
  }
  return 0;
}
inline int heightOf(Kind k) {
  return (k == Kind::SlideBlue || k == Kind::SlideWide) ? 60 : sizeOf(k);
}

// The skin's display window and touch surface.
inline constexpr int kLcdLeft = 1414, kLcdTop = 134, kLcdWidth = 232, kLcdHeight = 116;
inline constexpr int kTouchLeft = 1322, kTouchTop = 476, kTouchWidth = 418, kTouchHeight = 318;

// Miniature panel knobs: parameter, centre of the dot's circle, big (radius 10) or small (7).
struct MiniKnob {
  int index, cx, cy;
  bool big;
};
inline constexpr MiniKnob kMiniKnobs[] = {
    {17, 32, 37, true},   {18, 33, 152, false},  {19, 72, 152, false},  {20, 111, 152, false}, {21, 186, 37, true},
    {22, 224, 36, true},  {23, 148, 117, false}, {24, 186, 117, false}, {25, 223, 117, false}, {26, 448, 68, false},
    {27, 385, 37, false}, {28, 385, 66, false},  {29, 385, 96, false},  {30, 385, 125, false}, {31, 385, 154, false},
    {32, 448, 37, true},  {33, 448, 97, false},  {34, 488, 155, false}, {35, 448, 126, false}, {36, 566, 97, false},
    {37, 487, 38, false}, {38, 487, 68, false},  {39, 487, 97, false},  {40, 487, 126, false}, {41, 526, 38, false},
    {42, 526, 68, false}, {43, 526, 97, false},  {44, 526, 126, false}, {45, 566, 37, true},
};

// Miniature panel selectors and switches: parameter, left, top, width, height.
struct MiniPlace {
  int index, left, top, width, height;
};
inline constexpr MiniPlace kMiniPlaces[] = {
    {46, 22, 67, 30, 30},   {47, 62, 27, 30, 30},   {48, 62, 67, 30, 30},   {49, 61, 106, 30, 30},
    {50, 100, 27, 30, 30},  {51, 100, 67, 30, 30},  {52, 100, 106, 30, 30}, {53, 138, 67, 30, 30},
    {54, 176, 67, 30, 30},  {55, 214, 67, 30, 30},  {56, 146, 145, 9, 20},  {57, 169, 145, 9, 20},
    {58, 198, 145, 9, 20},  {59, 221, 145, 9, 20},  {60, 405, 35, 22, 10},  {61, 405, 65, 22, 10},
    {62, 405, 94, 22, 10},  {63, 405, 123, 22, 10}, {64, 405, 152, 22, 10}, {65, 440, 152, 22, 10},
    {66, 518, 152, 22, 10},
};

// The position labels of selector index (empty when unknown), position 0-5.
const char* selectorLabel(int index, int position);

}  // namespace art
