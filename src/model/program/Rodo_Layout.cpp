#include "model/program/Rodo_Layout.h"

namespace Rodo_Layout {

// Ordered by stream position. Parameter numbers are those of the parameter
// table; slot 112 is the category, slots 120-143 the name characters.
const std::array<Run, 139> kRuns = {{
    {0, 7, 0, kNone, 0},         {2, 1, 0, kNone, 7},        {1, 6, 0, kNone, 8},      {3, 2, 0, kNone, 14},
    {4, 6, 0, kNone, 16},        {5, 1, 0, kNone, 23},       {6, 6, 0, kNone, 24},     {7, 2, 0, kNone, 30},
    {8, 6, 0, kNone, 32},        {9, 1, 0, kNone, 39},       {10, 6, 0, kNone, 40},    {11, 2, 0, kNone, 46},
    {12, 6, 0, kNone, 48},       {13, 1, 0, kNone, 55},      {14, 6, 0, kNone, 56},    {15, 2, 0, kNone, 62},
    {16, 16, 0, kNone, 64},      {112, 5, 0, kNone, 80},     {111, 3, 0, kNone, 85},   {102, 4, 0, kNone, 88},
    {103, 4, 0, kNone, 92},      {104, 16, 0, kNone, 96},    {105, 7, 0, kNone, 112},  {106, 1, 0, kNone, 119},
    {107, 1, 0, kNone, 120},     {108, 1, 0, kNone, 121},    {109, 1, 0, kNone, 122},  {110, 1, 0, kNone, 123},
    {17, 16, 0, kNone, 144},     {18, 16, 0, kNone, 160},    {19, 16, 0, kNone, 176},  {20, 16, 0, kNone, 192},
    {21, 16, 0, kNone, 208},     {22, 16, 0, kNone, 224},    {23, 16, 0, kNone, 240},  {24, 16, 0, kNone, 256},
    {25, 16, 0, kNone, 272},     {26, 16, 0, kNone, 288},    {27, 16, 0, kNone, 304},  {28, 16, 0, kNone, 320},
    {29, 16, 0, kNone, 336},     {30, 16, 0, kNone, 352},    {31, 16, 0, kNone, 368},  {32, 16, 0, kNone, 384},
    {33, 16, 0, kNone, 400},     {34, 16, 0, kNone, 416},    {35, 16, 0, kNone, 432},  {36, 16, 0, kNone, 448},
    {37, 16, 0, kNone, 464},     {38, 16, 0, kNone, 480},    {39, 16, 0, kNone, 496},  {40, 16, 0, kNone, 512},
    {41, 16, 0, kNone, 528},     {42, 16, 0, kNone, 544},    {43, 16, 0, kNone, 560},  {44, 16, 0, kNone, 576},
    {45, 16, 0, kNone, 592},     {46, 2, 0, kNone, 608},     {47, 3, 0, kNone, 610},   {48, 3, 0, kNone, 613},
    {49, 2, 0, kNone, 616},      {50, 3, 0, kNone, 618},     {51, 3, 0, kNone, 621},   {52, 2, 0, kNone, 624},
    {53, 3, 0, kNone, 626},      {54, 3, 0, kNone, 629},     {55, 3, 0, kNone, 632},   {56, 1, 0, kNone, 635},
    {57, 1, 0, kNone, 636},      {58, 1, 0, kNone, 637},     {59, 1, 0, kNone, 638},   {75, 1, 0, kNone, 639},
    {60, 1, 0, kNone, 640},      {61, 1, 0, kNone, 641},     {62, 1, 0, kNone, 642},   {63, 1, 0, kNone, 643},
    {64, 1, 0, kNone, 644},      {65, 1, 0, kNone, 645},     {66, 1, 0, kNone, 646},   {67, 1, 0, kNone, 648},
    {68, 1, 0, kNone, 649},      {69, 3, 0, kNone, 652},     {70, 3, 0, kNone, 655},   {71, 3, 0, kNone, 658},
    {72, 3, 0, kNone, 661},      {73, 1, 0, kReadOnly, 664}, {74, 1, 1, kNone, 668},   {74, 1, 0, kNone, 669},
    {75, 1, 1, kNone, 670},      {120, 8, 0, kNone, 672},    {121, 8, 0, kNone, 680},  {122, 8, 0, kNone, 688},
    {123, 8, 0, kNone, 696},     {124, 8, 0, kNone, 704},    {125, 8, 0, kNone, 712},  {126, 8, 0, kNone, 720},
    {127, 8, 0, kNone, 728},     {128, 8, 0, kNone, 736},    {129, 8, 0, kNone, 744},  {130, 8, 0, kNone, 752},
    {131, 8, 0, kReadLow7, 760}, {132, 8, 0, kNone, 768},    {133, 8, 0, kNone, 776},  {134, 8, 0, kNone, 784},
    {135, 8, 0, kNone, 792},     {136, 8, 0, kNone, 800},    {137, 8, 0, kNone, 808},  {138, 8, 0, kNone, 816},
    {139, 8, 0, kNone, 824},     {140, 8, 0, kNone, 832},    {141, 8, 0, kNone, 840},  {142, 8, 0, kNone, 848},
    {143, 8, 0, kReadLow7, 856}, {76, 2, 0, kNone, 864},     {77, 1, 0, kNone, 868},   {78, 1, 0, kNone, 869},
    {79, 1, 0, kNone, 870},      {80, 5, 0, kNone, 872},     {81, 2, 0, kNone, 877},   {82, 1, 0, kNone, 879},
    {83, 7, 0, kNone, 880},      {84, 5, 0, kNone, 888},     {85, 2, 0, kNone, 893},   {86, 1, 0, kNone, 895},
    {87, 7, 0, kNone, 896},      {88, 5, 0, kNone, 904},     {89, 2, 0, kNone, 909},   {90, 1, 0, kNone, 911},
    {91, 7, 0, kNone, 912},      {92, 4, 0, kNone, 920},     {93, 1, 0, kNone, 927},   {94, 8, 0, kNone, 928},
    {95, 7, 0, kNone, 936},      {96, 3, 0, kNone, 944},     {97, 3, 0, kNone, 947},   {98, 6, 0, kNone, 952},
    {99, 14, 0, kNone, 962},     {100, 6, 0, kNone, 976},    {101, 14, 0, kNone, 986},
}};

const std::array<uint16_t, 4> kFixedOnes = {664, 665, 666, 667};

namespace {

constexpr int kWords = (kStreamBits + 63) / 64 + 1;  // one spare word for reads across the end
using Stream = std::array<uint64_t, kWords>;

inline uint64_t lowMask(int width) {
  return (uint64_t{1} << width) - 1;
}

inline uint64_t extract(const Stream& w, int pos, int width) {
  const int word = pos >> 6, shift = pos & 63;
  uint64_t x = w[word] >> shift;
  if (shift + width > 64) x |= w[word + 1] << (64 - shift);
  return x & lowMask(width);
}

inline void deposit(Stream& w, int pos, uint64_t bits) {
  const int word = pos >> 6, shift = pos & 63;
  w[word] |= bits << shift;
  if (shift != 0) w[word + 1] |= bits >> (64 - shift);
}

}  // namespace

void Pack(const Slots& slots, uint8_t* out143) {
  Stream w{};
  for (const Run& r : kRuns) {
    if (r.flags & kReadOnly) continue;
    const uint64_t v = (static_cast<uint64_t>(slots[r.slot]) >> r.valueBit) & lowMask(r.width);
    deposit(w, r.stream, v);
  }
  for (uint16_t s : kFixedOnes) deposit(w, s, 1);
  for (int i = 0; i < kDataBytes; ++i) out143[i] = static_cast<uint8_t>(extract(w, 7 * i, 7));
}

void Unpack(std::string_view data, Slots& slots) {
  Stream w{};
  const size_t n = data.size();
  for (int i = 0; i < kDataBytes; ++i) {
    const size_t off = static_cast<size_t>(kFirstDataOffset + i);
    if (off >= n) break;
    const uint64_t b = static_cast<uint8_t>(data[off]) & 0x7Fu;
    deposit(w, 7 * i, b);
  }
  slots.fill(0);
  for (const Run& r : kRuns) {
    uint64_t v = extract(w, r.stream, r.width);
    if (r.flags & kReadLow7) v &= 0x7F;
    slots[r.slot] |= static_cast<int64_t>(v << r.valueBit);
  }
}

}  // namespace Rodo_Layout
