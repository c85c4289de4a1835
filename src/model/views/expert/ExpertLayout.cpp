#include "model/views/expert/ExpertLayout.h"

namespace ExpertLayout {
namespace {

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

void LabelLoad(Boxes& b) {
  for (const BoxDef& d : kBoxes) {
    auto box = std::make_unique<LabelObject>();
    box->Left = d.left;
    box->Top = d.top;
    box->Width = d.width;
    box->Height = d.height;
    box->TextColor = d.orange ? kOrange : kWhite;
    b.ParVL[static_cast<size_t>(d.index)] = std::move(box);
  }
  for (int64_t i = 0; i <= kLastBox; ++i) {
    if (auto& box = b.ParVL[static_cast<size_t>(i)]) box->BackColor = box->TextColor == kWhite ? kGreyBack : kListBack;
    b.Align[static_cast<size_t>(i)] = true;
  }
  for (int64_t i : kDarkBoxes) b.ParVL[static_cast<size_t>(i)]->BackColor = kDarkBack;
  for (int64_t i : kWideClick) b.WidthCor[static_cast<size_t>(i)] = 18;
  for (int64_t i : kLeftAligned) b.Align[static_cast<size_t>(i)] = false;
}

int64_t CheckParIndex(const Boxes& b, int64_t x, int64_t y) {
  for (int64_t i = 0; i <= kLastBox; ++i) {
    const auto& box = b.ParVL[static_cast<size_t>(i)];
    if (!box) continue;
    if (box->Left < x && x < box->Left + box->Width + b.WidthCor[static_cast<size_t>(i)] && box->Top < y &&
        y < box->Top + box->Height)
      return i;
  }
  return -1;
}

int64_t ParamOfBox(int64_t box) { return box == 104 ? 111 : box; }

int64_t BoxOfParam(int64_t param) {
  if (param == 111) return 104;
  if (param < 0 || param > 103 || param == 16) return -1;
  return param;
}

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

const ControlDef* ControlOf(int64_t index) {
  for (const ControlDef& c : Controls())
    if (c.index == index) return &c;
  return nullptr;
}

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

}  // namespace ExpertLayout
