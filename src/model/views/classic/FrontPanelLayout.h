#pragma once
// The front panel's 50 controls (parameters 17 to 66): what each one is, how far
// it turns and where it sits on the 3010 x 888 skin. The one table that the
// front-panel canvas, the art program and the tests read.

#include <cstdint>

namespace FrontPanel {

// The skin at native size.
inline constexpr int kSkinWidth = 3010, kSkinHeight = 888;

// The LCD window and the touch surface on the skin.
inline constexpr int kLcdLeft = 1414, kLcdTop = 134, kLcdWidth = 232, kLcdHeight = 116;
inline constexpr int kTouchLeft = 1322, kTouchTop = 476, kTouchWidth = 418, kTouchHeight = 318;

// The first and last control index, and how many there are.
inline constexpr int kFirst = 17, kLast = 66, kCount = kLast - kFirst + 1;

// The control kinds as the canvas numbers them (the record's CntType).
inline constexpr int kTypeBigKnob = 3, kTypeSmallKnob = 5, kTypeRotary = 6;
// Switches: 7 red off/on, 8 red on/off, 9 red lo/hi, 10 blue, 11 filter mode, 12 keyboard gate.
inline constexpr int kTypeSwitchRedOffOn = 7, kTypeSwitchRedOnOff = 8, kTypeSwitchRedLoHi = 9, kTypeSwitchBlue = 10,
                     kTypeSwitchRedPass = 11, kTypeSwitchRedKbd = 12;

inline bool isKnobType(int64_t t) { return t == kTypeBigKnob || t == kTypeSmallKnob; }
inline bool isSwitchType(int64_t t) { return t == 1 || (t >= 7 && t <= 12); }

// The drawing groups, each with its own native size.
enum class Kind {
  BigKnob,    // 131 x 131
  SmallKnob,  // 87 x 87
  Selector4,  // rotary selector of four positions, 120 x 120
  Selector6,  // rotary selector of six positions, 120 x 120
  ToggleV,    // red lever switches 56-59, 87 x 87
  SlideBlue,  // blue slide switches 60-64, 100 x 60
  SlideWide,  // wide red slide switches 65-66, 148 x 60
};

struct Control {
  int index;     // the parameter the control edits
  Kind kind;
  int cntType;   // the canvas's kind code
  int max;       // values run 0 to max
  int left, top; // top-left corner on the native skin
  const char* caption;
};

// Ascending by index: kControls[i - kFirst] is control i. The left edges are the
// places in force on the skin.
inline constexpr Control kControls[kCount] = {
    {17, Kind::BigKnob, 3, 65535, 98, 131, "LFO Rate"},
    {18, Kind::SmallKnob, 5, 65535, 121, 730, "Glide Rate"},
    {19, Kind::SmallKnob, 5, 65535, 317, 730, "Mod Wheel Amt"},
    {20, Kind::SmallKnob, 5, 65535, 509, 730, "Pedal Amt"},
    {21, Kind::BigKnob, 3, 65535, 864, 131, "Osc 2 Freq"},
    {22, Kind::BigKnob, 3, 65535, 1053, 131, "Osc 3 Freq"},
    {23, Kind::SmallKnob, 5, 65535, 699, 546, "Osc 1 Wave"},
    {24, Kind::SmallKnob, 5, 65535, 887, 546, "Osc 2 Wave"},
    {25, Kind::SmallKnob, 5, 65535, 1075, 546, "Osc 3 Wave"},
    {26, Kind::SmallKnob, 5, 65535, 2213, 302, "Filter Spacing"},
    {27, Kind::SmallKnob, 5, 65535, 1899, 152, "Ext Audio"},
    {28, Kind::SmallKnob, 5, 65535, 1899, 303, "Osc 1 level"},
    {29, Kind::SmallKnob, 5, 65535, 1899, 448, "Osc 2 level"},
    {30, Kind::SmallKnob, 5, 65535, 1899, 593, "Osc 3 level"},
    {31, Kind::SmallKnob, 5, 65535, 1899, 737, "Noise level"},
    {32, Kind::BigKnob, 3, 65535, 2190, 130, "Filter Cutoff"},
    {33, Kind::SmallKnob, 5, 65535, 2213, 448, "Filter Res"},
    {34, Kind::SmallKnob, 5, 65535, 2410, 738, "Filter Env Amt"},
    {35, Kind::SmallKnob, 5, 65535, 2213, 592, "Filter kb Amt"},
    {36, Kind::SmallKnob, 5, 65535, 2802, 448, "Head Phone Amt"},
    {37, Kind::SmallKnob, 5, 65535, 2410, 152, "Filter Attack"},
    {38, Kind::SmallKnob, 5, 65535, 2410, 302, "Filter Decay"},
    {39, Kind::SmallKnob, 5, 65535, 2410, 448, "Filter Sustain"},
    {40, Kind::SmallKnob, 5, 65535, 2410, 592, "Filter Release"},
    {41, Kind::SmallKnob, 5, 65535, 2602, 152, "Volume Attack"},
    {42, Kind::SmallKnob, 5, 65535, 2602, 302, "Volume Decay"},
    {43, Kind::SmallKnob, 5, 65535, 2602, 448, "Volume Sustain"},
    {44, Kind::SmallKnob, 5, 65535, 2602, 592, "Volume Release"},
    {45, Kind::BigKnob, 3, 65535, 2779, 130, "Master Volume"},
    {46, Kind::Selector4, 6, 3, 104, 335, "LFO Sync"},
    {47, Kind::Selector6, 6, 5, 301, 138, "Wheel Src"},
    {48, Kind::Selector6, 6, 5, 301, 335, "Wheel Dst"},
    {49, Kind::Selector4, 6, 3, 301, 531, "Wheel Shaping"},
    {50, Kind::Selector6, 6, 5, 493, 138, "Pedal Src"},
    {51, Kind::Selector6, 6, 5, 493, 335, "Pedal Dst"},
    {52, Kind::Selector4, 6, 3, 493, 531, "Pedal Shaping"},
    {53, Kind::Selector6, 6, 5, 682, 335, "Octave osc 1"},
    {54, Kind::Selector6, 6, 5, 870, 335, "Octave osc 2"},
    {55, Kind::Selector6, 6, 5, 1059, 335, "Octave osc3"},
    {56, Kind::ToggleV, 7, 1, 722, 721, "Osc 1-2 Sync"},
    {57, Kind::ToggleV, 7, 1, 838, 721, "Osc 3-1 FM"},
    {58, Kind::ToggleV, 8, 1, 982, 721, "Osc 3 KB Ctrl"},
    {59, Kind::ToggleV, 9, 1, 1098, 721, "Osc 3 Lof req"},
    {60, Kind::SlideBlue, 10, 1, 2031, 177, "Ext Audio on/off"},
    {61, Kind::SlideBlue, 10, 1, 2031, 327, "Osc 1 on/off"},
    {62, Kind::SlideBlue, 10, 1, 2031, 472, "Osc 2 on/off"},
    {63, Kind::SlideBlue, 10, 1, 2031, 617, "Osc 3 on/off"},
    {64, Kind::SlideBlue, 10, 1, 2031, 762, "noise on/off"},
    {65, Kind::SlideWide, 11, 1, 2190, 761, "Filter Mode"},
    {66, Kind::SlideWide, 12, 1, 2577, 762, "Env KB Gate"},
};

// Control index, or nullptr outside 17-66.
inline const Control* find(int64_t index) {
  return (index >= kFirst && index <= kLast) ? &kControls[index - kFirst] : nullptr;
}

// Native size of a drawing group on the skin.
inline constexpr int nativeWidth(Kind k) {
  switch (k) {
    case Kind::BigKnob:
      return 131;
    case Kind::SmallKnob:
    case Kind::ToggleV:
      return 87;
    case Kind::Selector4:
    case Kind::Selector6:
      return 120;
    case Kind::SlideBlue:
      return 100;
    case Kind::SlideWide:
      return 148;
  }
  return 0;
}
inline constexpr int nativeHeight(Kind k) {
  return (k == Kind::SlideBlue || k == Kind::SlideWide) ? 60 : nativeWidth(k);
}

}  // namespace FrontPanel
