#pragma once
// The Expert view's fixed layout without pixels: the 104 value boxes (where
// each stands, its colours, how its text is aligned and how far its click area
// reaches), the 54 parameter controls with their kind and range, the other
// controls of the window and the hit test of the boxes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/core/LabelObject.h"

namespace ExpertLayout {

constexpr int64_t kWidth = 1009;   // the designed surface, also the largest window
constexpr int64_t kHeight = 695;
constexpr int64_t kMinSize = 64;
constexpr int64_t kBoxCount = 104;  // boxes 0-104 without 16
constexpr int64_t kLastBox = 104;

constexpr uint32_t kOrange = 0xFF8000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kListBack = 0x00002B;
constexpr uint32_t kDarkBack = 0x000000;
constexpr uint32_t kGreyBack = 0x292929;
constexpr uint32_t kSurfaceFill = 0x292929;  // under the surface picture
constexpr uint32_t kBufferFill = 0x1E1E1E;   // a new buffer, beyond the surface

// The window's three arrays, indexed by parameter number 0-127.
struct Boxes {
  std::array<std::unique_ptr<LabelObject>, 128> ParVL{};
  std::array<int64_t, 128> WidthCor{};
  std::array<bool, 128> Align{};
};

// Fills the value boxes, their colours, WidthCor and Align.
void LabelLoad(Boxes& b);

// The box under (x, y) of the window's content, or -1: strict comparisons,
// Left < x < Left + Width + WidthCor and Top < y < Top + Height, lowest first.
int64_t CheckParIndex(const Boxes& b, int64_t x, int64_t y);

// The parameter a box shows: box 104 shows parameter 111, every other box its own.
int64_t ParamOfBox(int64_t box);
// The box that shows a parameter, or -1 for 16, 104-110, 112 and above and
// negative numbers.
int64_t BoxOfParam(int64_t param);

struct Rect {
  int64_t left, top, width, height;
};

// One of the 54 parameter controls, in creation order.
struct ControlDef {
  int64_t index;  // the parameter it edits
  int64_t cntType;
  int64_t min, max, value;
  Rect rect;
};
const std::vector<ControlDef>& Controls();
// The control of parameter index, or nullptr.
const ControlDef* ControlOf(int64_t index);

// The eight section headers (index 0-7) and their tooltips.
struct HeaderDef {
  int64_t index;
  Rect rect;
  const char* tooltip;  // "" for none
};
const std::vector<HeaderDef>& Headers();

// The single controls.
constexpr Rect kGrandP{270, 585, 100, 103};
constexpr Rect kPedal{747, 650, 18, 31};
constexpr Rect kAutoPl{8, 535, 23, 11};
constexpr Rect kCurPName1{161, 545, 114, 18};
constexpr Rect kCurPName0{161, 530, 114, 20};
constexpr Rect kCurPNo{100, 532, 56, 18};
constexpr Rect kPopV{462, 18, 119, 14};
constexpr Rect kCanvas1{5, 2, 19, 16};
constexpr Rect kCurCatLab{157, 559, 122, 17};
constexpr Rect kFLEnv{437, 268, 138, 46};
constexpr Rect kVLEnv{582, 268, 138, 46};
constexpr Rect kModC{236, 589, 16, 90};
constexpr Rect kWheelC{209, 589, 18, 90};
constexpr Rect kValText{558, 182, 57, 17};
constexpr Rect kPopList{828, 12, 126, 20};
// Where the legend picture is drawn on the surface.
constexpr int64_t kLegendX = 584, kLegendY = 148;

// The framed sections of the surface picture. A section with a title carries
// it on a band 14 pixels high, 2 below its top edge, from bandInset to 4
// pixels short of its right edge.
struct SectionDef {
  Rect rect;
  const char* title;  // "" for none
  int64_t bandInset;
};
const std::vector<SectionDef>& Sections();
// The title band of a section; a zero rectangle for one without a title.
Rect TitleBand(const SectionDef& s);

// The names painted on the surface beside the controls. Every value box and
// every control is named by one caption; a box and the slider or switch of the
// same parameter share it. The performance strip's wheels and pedal, which have
// no parameter, go by the ids below.
constexpr int64_t kPitchWheel = -2;
constexpr int64_t kModWheel = -3;
constexpr int64_t kFootPedal = -4;
constexpr int64_t kCaptionPixelSize = 9;     // the captions' font size, in pixels
constexpr int64_t kSubCaptionPixelSize = 8;  // the direction and amount boxes' short names
struct CaptionDef {
  std::array<int64_t, 2> names;           // the parameters (or ids) named; the second -1 when only one
  const char* text;                       // nullptr: the caption of the first parameter in the parameter table
  Rect rect;                              // the line's box: the text is centred in it, its baseline 1 above the bottom
  bool legend;                            // drawn bold by the oscillator switches' legend instead of the surface
  int64_t pixelSize = kCaptionPixelSize;  // the font's size in pixels
};
const std::vector<CaptionDef>& Captions();
// The text a caption shows.
std::string CaptionText(const CaptionDef& c);

}  // namespace ExpertLayout
