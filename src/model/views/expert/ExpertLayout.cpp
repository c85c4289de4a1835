/*
 * Holds the Expert view's layout as constant tables and builds live objects from them. LabelLoad
 * creates one LabelObject per value box in a Boxes record, in the slot of its box number, and
 * CheckParIndex later hit-tests those same objects. Box numbers equal parameter numbers except box
 * 104, which shows parameter 111; ParamOfBox and BoxOfParam convert between the two. The control,
 * header, section and caption tables are function-local statics built on the first call and never
 * changed, so the references and pointers they hand out stay valid for the rest of the program.
 */
#include "model/views/expert/ExpertLayout.h"

#include "model/core/Module_New_Module.h"

namespace ExpertLayout {
namespace {

// One row of kBoxes: the box number, which is also its slot in Boxes, its rectangle in window
// pixels, and whether its text is orange. LabelLoad also uses that colour to choose the
// background.
struct BoxDef {
  int64_t index, left, top, width, height;
  bool orange;
};

// Parameter, left, top, width, height, orange text (a list box).
constexpr BoxDef kBoxes[] = {
    {0, 736, 270, 100, 13, true},   {1, 736, 300, 100, 13, true},   {2, 734, 317, 51, 14, false},
    {3, 805, 317, 51, 14, false},   {4, 736, 351, 100, 13, true},   {5, 734, 398, 51, 14, false},
    {6, 736, 381, 100, 13, true},   {7, 805, 397, 51, 14, false},   {8, 736, 433, 100, 13, true},
    {9, 734, 479, 51, 14, false},   {10, 736, 462, 100, 13, true},  {11, 805, 479, 51, 14, false},
    {12, 736, 514, 100, 13, true},  {13, 734, 561, 51, 14, false},  {14, 736, 544, 100, 13, true},
    {15, 805, 561, 51, 14, false},  {17, 14, 32, 119, 11, false},   {18, 14, 162, 119, 11, false},
    {19, 158, 202, 119, 11, false}, {20, 302, 202, 119, 11, false}, {21, 735, 31, 119, 11, false},
    {22, 878, 32, 119, 11, false},  {23, 591, 121, 119, 11, false}, {24, 735, 121, 119, 11, false},
    {25, 878, 121, 119, 11, false}, {26, 302, 331, 119, 13, false}, {27, 23, 263, 152, 13, false},
    {28, 23, 321, 152, 13, false},  {29, 23, 372, 152, 13, false},  {30, 23, 428, 152, 13, false},
    {31, 23, 482, 152, 13, false},  {32, 302, 286, 119, 13, false}, {33, 301, 375, 119, 13, false},
    {34, 446, 538, 119, 13, false}, {35, 302, 418, 119, 13, false}, {36, 769, 629, 42, 11, false},
    {37, 447, 331, 118, 13, false}, {38, 446, 375, 119, 13, false}, {39, 446, 418, 119, 13, false},
    {40, 446, 463, 119, 13, false}, {41, 590, 331, 119, 13, false}, {42, 590, 375, 119, 13, false},
    {43, 590, 418, 119, 13, false}, {44, 590, 463, 119, 13, false}, {45, 769, 603, 42, 11, false},
    {46, 14, 83, 119, 12, false},   {47, 159, 44, 100, 13, true},   {48, 159, 73, 100, 13, true},
    {49, 160, 161, 119, 11, false}, {50, 302, 44, 100, 13, true},   {51, 302, 73, 100, 13, true},
    {52, 301, 161, 119, 11, false}, {53, 591, 75, 119, 12, false},  {54, 735, 76, 119, 12, false},
    {55, 878, 76, 119, 12, false},  {56, 661, 210, 35, 11, false},  {57, 757, 210, 35, 11, false},
    {58, 850, 210, 35, 11, false},  {59, 939, 210, 35, 11, false},  {60, 248, 281, 27, 11, false},
    {61, 248, 337, 27, 11, false},  {62, 248, 391, 27, 11, false},  {63, 248, 446, 27, 11, false},
    {64, 248, 501, 27, 11, false},  {65, 306, 541, 119, 13, false}, {66, 591, 541, 119, 13, false},
    {67, 162, 673, 24, 15, false},  {68, 162, 624, 24, 15, false},  {69, 159, 101, 100, 13, true},
    {70, 159, 132, 100, 13, true},  {71, 302, 101, 100, 14, true},  {72, 301, 132, 100, 13, true},
    {73, -1500, 669, 100, 15, true}, {74, 292, 473, 35, 12, false}, {75, 292, 507, 35, 12, false},
    {76, 15, 598, 100, 13, true},   {77, 15, 627, 100, 13, true},   {78, 966, 619, 24, 15, false},
    {79, 966, 656, 24, 15, false},  {80, 878, 270, 100, 13, true},  {81, 947, 316, 51, 14, false},
    {82, 875, 317, 51, 14, false},  {83, 878, 300, 100, 13, true},  {84, 878, 351, 100, 13, true},
    {85, 947, 397, 51, 14, false},  {86, 875, 397, 51, 14, false},  {87, 878, 381, 100, 13, true},
    {88, 878, 433, 100, 13, true},  {89, 947, 479, 51, 14, false},  {90, 875, 479, 51, 14, false},
    {91, 878, 462, 100, 13, true},  {92, 878, 514, 100, 13, true},  {93, 947, 561, 51, 14, false},
    {94, 878, 544, 100, 13, true},  {95, 15, 132, 100, 13, true},   {96, 447, 509, 100, 13, true},
    {97, 591, 509, 100, 13, true},  {98, 448, 44, 100, 13, true},   {99, 463, 74, 83, 12, false},
    {100, 447, 132, 100, 13, true}, {101, 459, 162, 93, 12, false}, {102, 15, 656, 100, 13, true},
    {103, 15, 673, 100, 13, true},  {104, 15, 208, 100, 13, true},
};
// Box 16 has no row while 0-15 and 17-104 do, so the table holds exactly kBoxCount (104) rows.
// Adding or dropping a row without changing kBoxCount fails the compile here.
static_assert(sizeof kBoxes / sizeof kBoxes[0] == kBoxCount);

// The pot-mapping and touch-surface direction and amount boxes, on black.
constexpr int64_t kDarkBoxes[] = {2, 3, 5, 7, 9, 11, 13, 15, 81, 82, 85, 86, 89, 90, 93};
// List boxes whose click area reaches 18 pixels past their right edge.
constexpr int64_t kWideClick[] = {0,  1,  4,  6,  8,  10, 12, 14, 47, 48, 50, 51, 69, 70, 71, 72, 73,
                                  76, 77, 80, 83, 84, 87, 88, 91, 92, 94, 95, 96, 97, 98, 100, 102};
// Boxes whose text starts at the left edge instead of being centred.
constexpr int64_t kLeftAligned[] = {0,  1,  4,  6,  8,  10, 12, 14, 47, 48, 50, 51, 69, 70, 71, 72, 73, 74, 75,
                                    76, 77, 80, 83, 84, 87, 88, 91, 92, 94, 95, 96, 97, 98, 99, 100, 101, 104};

}  // namespace

// Runs in passes whose order matters. It creates every box with its rectangle and text colour,
// then derives each background from that text colour and marks slots 0-104 as centred. It then
// overwrites the kDarkBoxes backgrounds, and last it widens the kWideClick areas and left-aligns
// kLeftAligned. The black backgrounds survive only because they are set after the colour pass.
// Calling it again replaces each box and destroys the old one.
void LabelLoad(Boxes& b) {
  for (const BoxDef& d : kBoxes) {
    auto box = std::make_unique<LabelObject>();
    // Rectangles are copied as given; box 73's left of -1500 puts its whole click area, 100 + 18
    // pixels wide, left of x = 0.
    box->Left = d.left;
    box->Top = d.top;
    box->Width = d.width;
    box->Height = d.height;
    box->TextColor = d.orange ? kOrange : kWhite;
    // Each box lands in the slot of its own number, so slot 16 and slots 105-127 stay empty.
    b.ParVL[static_cast<size_t>(d.index)] = std::move(box);
  }
  for (int64_t i = 0; i <= kLastBox; ++i) {
    // White-text boxes get the grey background and orange list boxes the list background. The
    // empty slot 16 is skipped here, though Align[16] is still set.
    if (auto& box = b.ParVL[static_cast<size_t>(i)]) box->BackColor = box->TextColor == kWhite ? kGreyBack : kListBack;
    b.Align[static_cast<size_t>(i)] = true;
  }
  // Each number here must have a row in kBoxes, because the slot is dereferenced without a check;
  // every listed number does.
  for (int64_t i : kDarkBoxes) b.ParVL[static_cast<size_t>(i)]->BackColor = kDarkBack;
  // Only these slots are widened; other WidthCor entries keep what the Boxes record already held,
  // which is zero for a fresh record.
  for (int64_t i : kWideClick) b.WidthCor[static_cast<size_t>(i)] = 18;
  for (int64_t i : kLeftAligned) b.Align[static_cast<size_t>(i)] = false;
}

// Scans slots 0-104 in order and returns the first box containing the point, so where rectangles
// overlap the lower number wins. The comparisons are strict, so a point on an edge misses. Box 2
// (left 734, width 51) answers for x from 735 to 784, and box 0 (left 736, width 100, widening 18)
// for x from 737 to 853. The result is a box number; ParamOfBox turns it into a parameter.
int64_t CheckParIndex(const Boxes& b, int64_t x, int64_t y) {
  for (int64_t i = 0; i <= kLastBox; ++i) {
    const auto& box = b.ParVL[static_cast<size_t>(i)];
    // Empty slots, 16 and any not yet loaded, never match.
    if (!box) continue;
    if (box->Left < x && x < box->Left + box->Width + b.WidthCor[static_cast<size_t>(i)] && box->Top < y &&
        y < box->Top + box->Height)
      return i;
  }
  return -1;
}

// Box 104 and parameter 111 map to each other and round-trip through BoxOfParam; every other
// number passes through unchanged, even one that has no box.
int64_t ParamOfBox(int64_t box) { return box == 104 ? 111 : box; }

int64_t BoxOfParam(int64_t param) {
  if (param == 111) return 104;
  // Parameter 104 gets -1 because its box number belongs to parameter 111.
  if (param < 0 || param > 103 || param == 16) return -1;
  return param;
}

// The 54 controls in creation order. Each row holds the parameter it edits, its kind code, its
// min, max and starting value, and its rectangle. Kind 12, 13 and 4 rows span 0-65355, and the
// kind 10 and kind 20-23 rows span 0-3. The three kind 11 rows, for 53-55, span 2-7 and start at
// 2. The two kind 4 rows are the only tall ones, 18 by 103.
const std::vector<ControlDef>& Controls() {
  static const std::vector<ControlDef> table = {
      {18, 12, 0, 65355, 0, {11, 173, 125, 18}},  {17, 12, 0, 65355, 0, {11, 44, 125, 18}},
      {46, 10, 0, 3, 0, {35, 95, 80, 18}},        {49, 10, 0, 3, 0, {179, 173, 80, 18}},
      {19, 12, 0, 65355, 0, {157, 214, 125, 18}}, {52, 10, 0, 3, 0, {323, 173, 80, 18}},
      {20, 12, 0, 65355, 0, {300, 214, 125, 18}}, {99, 12, 0, 16383, 0, {444, 87, 125, 18}},
      {101, 12, 0, 16383, 0, {444, 173, 125, 18}}, {53, 11, 2, 7, 2, {603, 87, 88, 18}},
      {23, 12, 0, 65355, 0, {589, 131, 125, 18}}, {54, 11, 2, 7, 2, {747, 87, 88, 18}},
      {24, 12, 0, 65355, 0, {732, 131, 125, 18}}, {55, 11, 2, 7, 2, {891, 87, 88, 18}},
      {25, 12, 0, 65355, 0, {875, 131, 125, 18}}, {32, 12, 0, 65355, 0, {300, 298, 125, 18}},
      {26, 12, 0, 65355, 0, {300, 343, 125, 18}}, {33, 12, 0, 65355, 0, {300, 387, 125, 18}},
      {35, 12, 0, 65355, 0, {300, 432, 125, 18}}, {74, 10, 0, 3, 0, {330, 471, 80, 18}},
      {75, 10, 0, 3, 0, {330, 507, 80, 18}},      {37, 12, 0, 65355, 0, {444, 343, 125, 18}},
      {38, 12, 0, 65355, 0, {444, 388, 125, 18}}, {39, 12, 0, 65355, 0, {444, 432, 125, 18}},
      {40, 12, 0, 65355, 0, {444, 477, 125, 18}}, {41, 12, 0, 65355, 0, {587, 343, 125, 18}},
      {42, 12, 0, 65355, 0, {587, 388, 125, 18}}, {43, 12, 0, 65355, 0, {587, 432, 125, 18}},
      {44, 12, 0, 65355, 0, {587, 477, 125, 18}}, {34, 12, 0, 65355, 0, {444, 554, 125, 18}},
      {21, 12, 0, 65355, 0, {732, 44, 125, 18}},  {22, 12, 0, 65355, 0, {875, 44, 125, 18}},
      {27, 13, 0, 65355, 0, {15, 279, 160, 18}},  {28, 13, 0, 65355, 0, {15, 334, 160, 18}},
      {29, 13, 0, 65355, 0, {15, 388, 160, 18}},  {30, 13, 0, 65355, 0, {15, 444, 160, 18}},
      {31, 13, 0, 65355, 0, {15, 498, 160, 18}},  {45, 4, 0, 65355, 0, {816, 586, 18, 103}},
      {36, 4, 0, 65355, 0, {841, 586, 18, 103}},  {60, 20, 0, 3, 0, {201, 277, 42, 18}},
      {61, 20, 0, 3, 0, {201, 332, 42, 18}},      {62, 20, 0, 3, 0, {201, 387, 42, 18}},
      {63, 20, 0, 3, 0, {201, 442, 42, 18}},      {64, 20, 0, 3, 0, {201, 497, 42, 18}},
      {65, 21, 0, 3, 0, {340, 556, 42, 18}},      {66, 21, 0, 3, 0, {627, 556, 42, 18}},
      {56, 22, 0, 3, 0, {643, 182, 24, 48}},      {57, 22, 0, 3, 0, {735, 182, 24, 48}},
      {58, 22, 0, 3, 0, {828, 182, 24, 48}},      {59, 22, 0, 3, 0, {917, 182, 24, 48}},
      {78, 20, 0, 3, 0, {914, 616, 42, 18}},      {79, 20, 0, 3, 0, {914, 656, 42, 18}},
      {68, 23, 0, 3, 0, {150, 606, 42, 18}},      {67, 23, 0, 3, 0, {150, 653, 42, 18}},
  };
  return table;
}

// Linear search by parameter number. It returns a pointer to the first matching row of the static
// table, which stays valid. A parameter without a control, such as list box 0 or 47, gets nullptr.
const ControlDef* ControlOf(int64_t index) {
  for (const ControlDef& c : Controls())
    if (c.index == index) return &c;
  return nullptr;
}

// Headers 0-2 carry no tooltip; 3-7 name the sections of the lower half, and their rectangles all
// start at top 238.
const std::vector<HeaderDef>& Headers() {
  static const std::vector<HeaderDef> table = {
      {0, {36, 2, 111, 14}, ""},
      {1, {150, 2, 425, 14}, ""},
      {2, {593, 5, 408, 11}, ""},
      {3, {6, 238, 282, 14}, "Mixer Parameters"},
      {4, {294, 238, 137, 14}, "Filter Parameters"},
      {5, {439, 238, 278, 14}, "Envelopes Parameters"},
      {6, {723, 238, 142, 14}, "Pot Map Parameters"},
      {7, {875, 238, 142, 14}, "Touch Surface Parameters"},
  };
  return table;
}

// Ten framed sections. The LFO title band is inset 26 pixels from the left, where every other
// titled section uses 4, and the two lowest frames have no title.
const std::vector<SectionDef>& Sections() {
  static const std::vector<SectionDef> table = {
      {{4, 1, 144, 232}, "LFO", 26},
      {{151, 1, 433, 232}, "MODULATION", 4},
      {{588, 1, 416, 232}, "OSCILLATORS", 4},
      {{4, 236, 286, 286}, "MIXER", 4},
      {{293, 236, 140, 348}, "FILTER", 4},
      {{437, 236, 282, 348}, "ENVELOPES", 4},
      {{722, 236, 146, 348}, "POT MAPPING", 4},
      {{871, 236, 133, 348}, "TOUCH SURFACE", 4},
      {{4, 525, 286, 57}, "", 4},
      {{4, 586, 1000, 106}, "", 4},
  };
  return table;
}

// title must not be null; the table uses an empty string for none, which yields the zero
// rectangle. LFO {4, 1, 144, 232} with inset 26 gives {30, 3, 114, 14}, and MIXER {4, 236, 286,
// 286} gives {8, 238, 278, 14}.
Rect TitleBand(const SectionDef& s) {
  if (s.title[0] == '\0') return {0, 0, 0, 0};
  return {s.rect.left + s.bandInset, s.rect.top + 2, s.rect.width - s.bandInset - 4, 14};
}

// Entries with null text take their words from the parameter table through CaptionText. Every
// negative id carries its own text, so no negative number reaches that lookup. The entry for
// parameter 111 names box 104, and the single {102, 103} entry names both pitch bend boxes.
const std::vector<CaptionDef>& Captions() {
  // Most captions stand centred over their value box. Where a box has a
  // neighbour right above it, its caption goes where there is room: over the
  // switch it reports (the mixer's, glide and release, the touch surface's
  // mod bus and global), beside it (master volume and head phone), under the
  // pair it names (the direction and amount boxes), or shared with the box
  // above (the pitch bend amounts).
  static const std::vector<CaptionDef> table = {
      // LFO
      {{17, -1}, nullptr, {52, 21, 43, 10}, false},
      {{46, -1}, nullptr, {51, 72, 44, 10}, false},
      {{95, -1}, nullptr, {34, 121, 62, 10}, false},
      {{18, -1}, nullptr, {49, 151, 49, 10}, false},
      {{111, -1}, nullptr, {38, 197, 53, 10}, false},
      // Modulation
      {{47, -1}, nullptr, {185, 33, 48, 10}, false},
      {{48, -1}, nullptr, {184, 62, 49, 10}, false},
      {{69, -1}, nullptr, {173, 90, 71, 10}, false},
      {{70, -1}, nullptr, {173, 121, 72, 10}, false},
      {{49, -1}, nullptr, {184, 150, 70, 10}, false},
      {{19, -1}, nullptr, {180, 191, 74, 10}, false},
      {{50, -1}, nullptr, {330, 33, 44, 10}, false},
      {{51, -1}, nullptr, {329, 62, 45, 10}, false},
      {{71, -1}, nullptr, {318, 90, 67, 10}, false},
      {{72, -1}, nullptr, {317, 121, 68, 10}, false},
      {{52, -1}, nullptr, {327, 150, 66, 10}, false},
      {{20, -1}, nullptr, {337, 191, 48, 10}, false},
      {{98, -1}, nullptr, {457, 33, 82, 10}, false},
      {{99, -1}, nullptr, {467, 63, 74, 10}, false},
      {{100, -1}, nullptr, {456, 121, 82, 10}, false},
      {{101, -1}, nullptr, {468, 151, 74, 10}, false},
      // Oscillators; the four switches' names belong to the legend.
      {{21, -1}, nullptr, {769, 20, 50, 10}, false},
      {{22, -1}, nullptr, {912, 21, 50, 10}, false},
      {{53, -1}, nullptr, {620, 64, 61, 10}, false},
      {{54, -1}, nullptr, {764, 65, 61, 10}, false},
      {{55, -1}, nullptr, {908, 65, 58, 10}, false},
      {{23, -1}, nullptr, {623, 110, 55, 10}, false},
      {{24, -1}, nullptr, {767, 110, 55, 10}, false},
      {{25, -1}, nullptr, {910, 110, 55, 10}, false},
      {{56, -1}, nullptr, {621, 160, 67, 10}, true},
      {{57, -1}, nullptr, {718, 160, 58, 10}, true},
      {{58, -1}, nullptr, {806, 160, 68, 10}, true},
      {{59, -1}, nullptr, {894, 160, 69, 10}, true},
      // Mixer: each level over its box, each on/off switch over the switch.
      {{27, -1}, nullptr, {76, 253, 45, 10}, false},
      {{28, -1}, nullptr, {73, 310, 52, 10}, false},
      {{29, -1}, nullptr, {73, 361, 52, 10}, false},
      {{30, -1}, nullptr, {73, 417, 52, 10}, false},
      {{31, -1}, nullptr, {73, 471, 52, 10}, false},
      {{60, -1}, nullptr, {201, 266, 74, 10}, false},
      {{61, -1}, nullptr, {209, 321, 57, 10}, false},
      {{62, -1}, nullptr, {209, 376, 57, 10}, false},
      {{63, -1}, nullptr, {209, 431, 57, 10}, false},
      {{64, -1}, nullptr, {210, 486, 55, 10}, false},
      // Filter
      {{32, -1}, nullptr, {334, 275, 55, 10}, false},
      {{26, -1}, nullptr, {330, 320, 63, 10}, false},
      {{33, -1}, nullptr, {338, 364, 44, 10}, false},
      {{35, -1}, nullptr, {331, 407, 60, 10}, false},
      {{74, -1}, nullptr, {294, 462, 30, 10}, false},
      {{75, -1}, nullptr, {294, 496, 31, 10}, false},
      {{65, -1}, nullptr, {339, 530, 52, 10}, false},
      // Envelopes
      {{37, -1}, nullptr, {478, 320, 56, 10}, false},
      {{38, -1}, nullptr, {477, 364, 56, 10}, false},
      {{39, -1}, nullptr, {475, 407, 61, 10}, false},
      {{40, -1}, nullptr, {474, 452, 63, 10}, false},
      {{41, -1}, nullptr, {616, 320, 67, 10}, false},
      {{42, -1}, nullptr, {616, 364, 67, 10}, false},
      {{43, -1}, nullptr, {613, 407, 72, 10}, false},
      {{44, -1}, nullptr, {612, 452, 74, 10}, false},
      {{96, -1}, nullptr, {472, 498, 49, 10}, false},
      {{97, -1}, nullptr, {616, 498, 50, 10}, false},
      {{34, -1}, nullptr, {472, 527, 66, 10}, false},
      {{66, -1}, nullptr, {621, 530, 58, 10}, false},
      // Pot mapping: source and destination over their boxes, direction and
      // amount under theirs.
      {{0, -1}, nullptr, {754, 259, 64, 10}, false},
      {{1, -1}, nullptr, {753, 289, 65, 10}, false},
      {{2, -1}, "dir", {753, 331, 14, 9}, false, kSubCaptionPixelSize},
      {{3, -1}, "amt", {820, 331, 20, 9}, false, kSubCaptionPixelSize},
      {{4, -1}, nullptr, {754, 340, 64, 10}, false},
      {{6, -1}, nullptr, {755, 370, 62, 10}, false},
      {{5, -1}, "dir", {753, 412, 14, 9}, false, kSubCaptionPixelSize},
      {{7, -1}, "amt", {820, 411, 20, 9}, false, kSubCaptionPixelSize},
      {{8, -1}, nullptr, {755, 422, 61, 10}, false},
      {{10, -1}, nullptr, {755, 451, 62, 10}, false},
      {{9, -1}, "dir", {753, 493, 14, 9}, false, kSubCaptionPixelSize},
      {{11, -1}, "amt", {820, 493, 20, 9}, false, kSubCaptionPixelSize},
      {{12, -1}, nullptr, {755, 503, 61, 10}, false},
      {{14, -1}, nullptr, {755, 533, 62, 10}, false},
      {{13, -1}, "dir", {753, 575, 14, 8}, false, kSubCaptionPixelSize},
      {{15, -1}, "amt", {820, 575, 20, 8}, false, kSubCaptionPixelSize},
      // Touch surface
      {{80, -1}, nullptr, {900, 259, 56, 10}, false},
      {{83, -1}, nullptr, {899, 289, 57, 10}, false},
      {{82, -1}, "dir", {893, 331, 14, 9}, false, kSubCaptionPixelSize},
      {{81, -1}, "amt", {962, 330, 20, 9}, false, kSubCaptionPixelSize},
      {{84, -1}, nullptr, {900, 340, 55, 10}, false},
      {{87, -1}, nullptr, {900, 370, 56, 10}, false},
      {{86, -1}, "dir", {893, 411, 14, 9}, false, kSubCaptionPixelSize},
      {{85, -1}, "amt", {962, 411, 20, 9}, false, kSubCaptionPixelSize},
      {{88, -1}, nullptr, {900, 422, 56, 10}, false},
      {{91, -1}, nullptr, {899, 451, 57, 10}, false},
      {{90, -1}, "dir", {893, 493, 14, 9}, false, kSubCaptionPixelSize},
      {{89, -1}, "amt", {962, 493, 20, 9}, false, kSubCaptionPixelSize},
      {{92, -1}, nullptr, {900, 503, 56, 10}, false},
      {{94, -1}, nullptr, {905, 533, 45, 10}, false},
      {{93, -1}, "dir", {930, 563, 14, 10}, false, kSubCaptionPixelSize},
      // Performance strip
      {{76, -1}, nullptr, {40, 587, 49, 10}, false},
      {{77, -1}, nullptr, {37, 616, 55, 10}, false},
      {{102, 103}, "Ptcb Up / Dn Amt", {25, 645, 80, 10}, false},
      {{68, -1}, nullptr, {144, 595, 54, 10}, false},
      {{67, -1}, nullptr, {138, 642, 66, 10}, false},
      {{kPitchWheel, -1}, "Pitch", {206, 681, 24, 10}, false},
      {{kModWheel, -1}, "Mod", {233, 681, 21, 10}, false},
      {{kFootPedal, -1}, "Foot Pedal", {733, 681, 49, 10}, false},
      {{45, -1}, nullptr, {744, 592, 69, 10}, false},
      {{36, -1}, nullptr, {735, 618, 78, 10}, false},
      {{78, -1}, nullptr, {924, 605, 55, 10}, false},
      {{79, -1}, nullptr, {929, 645, 45, 10}, false},
  };
  return table;
}

// Given text wins. Otherwise it uses the Caption of the first named parameter, or an empty string
// when that has none. The second name is never read, so a caption shared by two parameters needs
// its own text.
std::string CaptionText(const CaptionDef& c) {
  if (c.text) return c.text;
  const char* caption = Module_New_Module::ParamDefinition(c.names[0]).Caption;
  return caption ? caption : "";
}

}  // namespace ExpertLayout
