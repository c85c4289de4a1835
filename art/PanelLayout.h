#pragma once
// The art program's view of the front panel's layout, and where the miniature
// panel's knobs sit on the 601 x 179 picture.

#include "model/views/classic/FrontPanelLayout.h"

namespace art {

// The front panel's controls come from the one control table of the model; the
// art program only draws them.
using Kind = FrontPanel::Kind;
using PanelControl = FrontPanel::Control;
inline constexpr const auto& kPanelControls = FrontPanel::kControls;

inline int sizeOf(Kind k) { return FrontPanel::nativeWidth(k); }
inline int heightOf(Kind k) { return FrontPanel::nativeHeight(k); }

// The skin's display window and touch surface.
using FrontPanel::kLcdHeight;
using FrontPanel::kLcdLeft;
using FrontPanel::kLcdTop;
using FrontPanel::kLcdWidth;
using FrontPanel::kTouchHeight;
using FrontPanel::kTouchLeft;
using FrontPanel::kTouchTop;
using FrontPanel::kTouchWidth;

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
