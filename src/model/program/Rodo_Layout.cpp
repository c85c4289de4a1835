#include "model/program/Rodo_Layout.h"

#include <algorithm>
#include <utility>

namespace Rodo_Layout {

// Ordered by stream position. Parameter numbers are those of the parameter
// table; slot 112 is the category, slots 120-143 the name characters.
constexpr std::array<Run, 139> kRuns = {{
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

// The runs cut at byte boundaries: each piece is `width` bits at bit `shift`
// of data byte `index` (offset 5 + index), holding the value's bits from
// `valueBit` up.
struct Piece {
  uint8_t index;
  uint8_t shift;
  uint8_t mask;
  uint8_t valueBit;
  uint8_t slot;
  uint8_t flags;
};

constexpr int countPieces() {
  int n = 0;
  for (const Run& r : kRuns) {
    int s = r.stream, left = r.width;
    while (left > 0) {
      const int take = std::min(left, 7 - s % 7);
      ++n;
      s += take;
      left -= take;
    }
  }
  return n;
}

constexpr int kPieceCount = countPieces();

constexpr std::array<Piece, kPieceCount> makePieces() {
  std::array<Piece, kPieceCount> out{};
  int n = 0;
  for (const Run& r : kRuns) {
    int s = r.stream, left = r.width, vb = r.valueBit;
    while (left > 0) {
      const int take = std::min(left, 7 - s % 7);
      out[n++] = Piece{static_cast<uint8_t>(s / 7),
                       static_cast<uint8_t>(s % 7),
                       static_cast<uint8_t>((1 << take) - 1),
                       static_cast<uint8_t>(vb),
                       r.slot,
                       r.flags};
      s += take;
      vb += take;
      left -= take;
    }
  }
  return out;
}

constexpr std::array<Piece, kPieceCount> kPieces = makePieces();

// Pieces of the packer: the read-only field left out.
constexpr int countPacked() {
  int n = 0;
  for (const Piece& p : kPieces) n += (p.flags & kReadOnly) ? 0 : 1;
  return n;
}

constexpr std::array<Piece, countPacked()> makePacked() {
  std::array<Piece, countPacked()> out{};
  int n = 0;
  for (const Piece& p : kPieces)
    if (!(p.flags & kReadOnly)) out[n++] = p;
  return out;
}

constexpr auto kPackPieces = makePacked();

constexpr int countLow7() {
  int n = 0;
  for (const Run& r : kRuns) n += (r.flags & kReadLow7) ? 1 : 0;
  return n;
}

constexpr std::array<uint8_t, countLow7()> makeLow7() {
  std::array<uint8_t, countLow7()> out{};
  int n = 0;
  for (const Run& r : kRuns)
    if (r.flags & kReadLow7) out[n++] = r.slot;
  return out;
}

constexpr auto kLow7Slots = makeLow7();

// The runs of the name characters, character k at index k.
constexpr std::array<Run, 24> makeNameRuns() {
  std::array<Run, 24> out{};
  for (const Run& r : kRuns)
    if (r.slot >= kNameSlot) out[r.slot - kNameSlot] = r;
  return out;
}

constexpr std::array<Run, 24> kNameRuns = makeNameRuns();

// Per data byte (d1 at index 0), the bits of it that belong to the name.
constexpr std::array<uint8_t, 143> makeNameBits() {
  std::array<uint8_t, 143> out{};
  for (const Run& r : kNameRuns)
    for (int b = r.stream; b < r.stream + r.width; ++b) out[static_cast<size_t>(b / 7)] |= uint8_t(1u << (b % 7));
  return out;
}

constexpr std::array<uint8_t, 143> kNameBits = makeNameBits();

// Both loops are unrolled at compile time over the constant piece tables, so
// every offset, shift and mask is an immediate.
template <size_t... I>
inline void packPieces(const Slots& slots, uint8_t* out, std::index_sequence<I...>) {
  ((out[kPackPieces[I].index] |= static_cast<uint8_t>(
        ((static_cast<uint64_t>(slots[kPackPieces[I].slot]) >> kPackPieces[I].valueBit) & kPackPieces[I].mask)
        << kPackPieces[I].shift)),
   ...);
}

// True for the first piece of its slot in table order: it sets the slot, the
// others add to it.
constexpr bool firstOfSlot(size_t i) {
  for (size_t j = 0; j < i; ++j)
    if (kPieces[j].slot == kPieces[i].slot) return false;
  return true;
}

template <size_t I>
inline void unpackPiece(const uint8_t* bytes, Slots& slots) {
  constexpr Piece p = kPieces[I];
  const int64_t v = static_cast<int64_t>((bytes[p.index] >> p.shift) & p.mask) << p.valueBit;
  if constexpr (firstOfSlot(I)) {
    slots[p.slot] = v;
  } else {
    slots[p.slot] |= v;
  }
}

template <size_t... I>
inline void unpackPieces(const uint8_t* bytes, Slots& slots, std::index_sequence<I...>) {
  (unpackPiece<I>(bytes, slots), ...);
}

}  // namespace

void Pack(const Slots& slots, uint8_t* out143) {
  std::array<uint8_t, kDataBytes> out{};
  packPieces(slots, out.data(), std::make_index_sequence<kPackPieces.size()>{});
  for (uint16_t s : kFixedOnes) out[s / 7] |= static_cast<uint8_t>(1u << (s % 7));
  std::copy(out.begin(), out.end(), out143);
}

void Unpack(std::string_view data, Slots& slots) {
  // Every piece lies within bits 0-6 of its byte, so a stray bit 7 is never
  // read. A short string is read through a copy padded with zeros.
  std::array<uint8_t, kDataBytes> padded{};
  const uint8_t* bytes = padded.data();
  if (data.size() >= static_cast<size_t>(kFirstDataOffset + kDataBytes)) {
    bytes = reinterpret_cast<const uint8_t*>(data.data()) + kFirstDataOffset;
  } else if (data.size() > static_cast<size_t>(kFirstDataOffset)) {
    std::copy(data.begin() + kFirstDataOffset, data.end(), reinterpret_cast<char*>(padded.data()));
  }
  // Slots of no field (113-119) are 0; every other slot is set by its pieces.
  for (int i = kCategorySlot + 1; i < kNameSlot; ++i) slots[i] = 0;
  unpackPieces(bytes, slots, std::make_index_sequence<kPieces.size()>{});
  // The last character of each half of the name keeps 7 bits.
  for (uint8_t slot : kLow7Slots) slots[slot] &= 0x7F;
}

void ReadName(std::string_view data, std::string& name) {
  name.resize(kNameRuns.size());
  for (size_t k = 0; k < kNameRuns.size(); ++k) {
    const Run& r = kNameRuns[k];
    uint64_t v = 0;
    for (int got = 0, s = r.stream; got < r.width;) {
      const int take = std::min(r.width - got, 7 - s % 7);
      const size_t off = static_cast<size_t>(kFirstDataOffset + s / 7);
      const uint64_t b = off < data.size() ? static_cast<uint8_t>(data[off]) : 0;
      v |= ((b >> (s % 7)) & ((1u << take) - 1)) << got;
      got += take;
      s += take;
    }
    if (r.flags & kReadLow7) v &= 0x7F;
    name[k] = static_cast<char>(v);
  }
}

void WriteName(std::string& data, std::string_view name24) {
  for (size_t k = 0; k < kNameRuns.size() && k < name24.size(); ++k) {
    const Run& r = kNameRuns[k];
    const uint64_t v = static_cast<uint8_t>(name24[k]);
    for (int got = 0, s = r.stream; got < r.width;) {
      const int take = std::min(r.width - got, 7 - s % 7);
      const size_t off = static_cast<size_t>(kFirstDataOffset + s / 7);
      if (off < data.size()) {
        const unsigned mask = ((1u << take) - 1) << (s % 7);
        const unsigned bits = static_cast<unsigned>((v >> got) << (s % 7)) & mask;
        // A byte that holds nothing but name bits is the name's whole: a stray
        // bit 7 goes with the old name. A byte the name shares with other
        // fields keeps every bit that is not the name's, bit 7 included.
        const unsigned keep = kNameBits[static_cast<size_t>(s / 7)] == 0x7F ? 0x7Fu : 0xFFu;
        data[off] = static_cast<char>((static_cast<uint8_t>(data[off]) & ~mask & keep) | bits);
      }
      got += take;
      s += take;
    }
  }
}

}  // namespace Rodo_Layout
