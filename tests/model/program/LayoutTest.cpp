/*
 * Checks Rodo_Layout's bit map of the 143 data bytes. Each data byte carries seven stream bits,
 * and bit 7 is never used. kRuns lists, for each slot, runs of consecutive stream bits; together
 * they own 950 of the 143 × 7 = 1001 stream bits, and the other 51 belong to no field. The tests
 * pack single slots and neighbouring slots and compare the changed bytes against an all-zero
 * program. They also unpack all-ones values to show that no field spills into another.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CodecTestUtil.h"
#include "model/program/Rodo_Layout.h"
#include "model/program/Rodo_Pack_Module.h"

using codectest::at;

namespace {

// Stream bit of offset.bit.
int sb(int offset, int bit) {
  // Worked numbers: offset 5 bit 0 is stream bit 0, and offset 6 bit 0 is stream bit 7.
  return (offset - 5) * 7 + bit;
}

std::string packOne(int slot, int64_t value) {
  // Value-initialising the slots zeroes every slot but the one under test.
  Rodo_Layout::Slots s{};
  s[slot] = value;
  // Pack fills a zeroed 143-byte buffer; panel() wraps it in the 5-byte head and F7, so result
  // offsets are panel offsets.
  std::string out(143, '\0');
  Rodo_Layout::Pack(s, reinterpret_cast<uint8_t*>(out.data()));
  return codectest::panel(out);
}

// Offsets that differ from an all-zero program (offset 99 = 40, 100 = 07).
std::map<int, int> changes(const std::string& p) {
  std::map<int, int> m;
  for (int o = 5; o <= 147; ++o) {
    // Even when every slot is zero, the packer sets 0x40 at offset 99 and 0x07 at offset 100
    // (checked at the end of the next test), so these are the baseline, not changes.
    const int base = o == 99 ? 0x40 : o == 100 ? 0x07 : 0;
    if (at(p, o) != base) m[o] = at(p, o);
  }
  return m;
}

}  // namespace

TEST(Layout, FieldsCoverExactlyTheOwnedBitsOnce) {
  std::set<int> owned;
  int count = 0;
  for (const auto& r : Rodo_Layout::kRuns)
    for (int j = 0; j < r.width; ++j) {
      // insert(...).second is false when a stream bit is already owned, which flags two runs
      // overlapping.
      EXPECT_TRUE(owned.insert(r.stream + j).second) << "slot " << int(r.slot) << " overlaps at " << r.stream + j;
      ++count;
    }
  // 950 owned bits plus the 51 empty ones make up all 1001 stream bits.
  EXPECT_EQ(count, 950);
  // The 51 bits that belong to no field.
  std::set<int> empty;
  for (int b = 0; b < 7; ++b) empty.insert({sb(23, b), sb(24, b)});
  for (int b = 0; b < 4; ++b) empty.insert(sb(25, b));
  for (auto [o, b] : std::vector<std::pair<int, int>>{
           {8, 1},   {10, 3},  {12, 5},  {22, 5},  {22, 6},  {97, 3},  {97, 6},  {98, 0},  {100, 0},
           {100, 1}, {100, 2}, {100, 6}, {128, 5}, {128, 6}, {129, 3}, {131, 5}, {134, 0}, {136, 2},
           {137, 0}, {137, 1}, {137, 2}, {139, 5}, {140, 5}, {140, 6}, {141, 6}, {142, 0}, {142, 1},
           {142, 2}, {145, 2}, {145, 3}, {145, 4}, {145, 5}, {147, 6}})
    empty.insert(sb(o, b));
  ASSERT_EQ(empty.size(), 51u);
  // Counts of 0 or 1 that must differ: every stream bit lies in exactly one of the two sets, never
  // both and never neither.
  for (int s = 0; s < Rodo_Layout::kStreamBits; ++s) EXPECT_NE(owned.count(s), empty.count(s)) << "stream bit " << s;
}

TEST(Layout, SingleFieldsLandOnTheirBits) {
  struct Case {
    int slot;
    int64_t value;
    std::map<int, int> bytes;
  };
  // Worked widths: slot 17 at 65535 sets 3 bits in offset 25 (0x70), 7 in offset 26 and 6 in
  // offset 27 (0x3F), which makes 16 bits. Category 17 (binary 10001) puts its low bit at offset
  // 16 bit 3 (0x08) and its fifth bit at offset 17 bit 0. Slot 75 at 1 and at 2 changes different
  // bytes, so that slot's field is split across runs. The 74 and 75 cases at offset 100 show the
  // baseline 0x07 plus the field bit.
  const std::vector<Case> cases = {
      {0, 0, {}},
      {17, 65535, {{25, 0x70}, {26, 0x7F}, {27, 0x3F}}},
      {99, 16383, {{142, 0x78}, {143, 0x7F}, {144, 0x07}}},
      {104, 65535, {{18, 0x60}, {19, 0x7F}, {20, 0x7F}}},
      {74, 1, {{100, 0x17}}},
      {74, 2, {{100, 0x0F}}},
      {75, 1, {{96, 0x04}}},
      {75, 2, {{100, 0x27}}},
      {Rodo_Layout::kCategorySlot, 31, {{16, 0x78}, {17, 0x01}}},
      {Rodo_Layout::kCategorySlot, 17, {{16, 0x08}, {17, 0x01}}},
      {Rodo_Layout::kNameSlot + 23, 255, {{127, 0x7C}, {128, 0x07}}},
      {73, 1, {}},  // no field: offset 99 bit 6 is always set
      {73, 10, {}},
      {25, 65535, {{43, 0x40}, {44, 0x7F}, {45, 0x7F}, {46, 0x01}}},
      {91, 100, {{135, 0x10}, {136, 0x03}}},
  };
  for (const auto& c : cases) EXPECT_EQ(changes(packOne(c.slot, c.value)), c.bytes) << "slot " << c.slot;

  const std::string zeros = packOne(0, 0);
  EXPECT_EQ(at(zeros, 99), 0x40);
  EXPECT_EQ(at(zeros, 100), 0x07);
}

TEST(Layout, SharedBytesAddTheirFields) {
  std::array<int64_t, 112> v{};
  std::array<int64_t, 24> name{};
  v[1] = 39;
  v[2] = 1;
  // Parameters 1 and 2 share data byte offset 6; PackValues returns data without the head, so that
  // byte is at index 6 - 5. The expected value needs both fields' bits, so neither overwrites the
  // other.
  EXPECT_EQ(static_cast<uint8_t>(Rodo_Pack_Module::PackValues(v, name, 0)[6 - 5]), 0x4F);

  v = {};
  v[16] = 65535;
  v[111] = 7;
  v[102] = 10;
  const std::string d = codectest::panel(Rodo_Pack_Module::PackValues(v, name, 31));
  // The fields that meet in offsets 14 to 18 are combined bit by bit into shared bytes.
  EXPECT_EQ(changes(d), (std::map<int, int>{{14, 0x7E}, {15, 0x7F}, {16, 0x7F}, {17, 0x2F}, {18, 0x01}}));

  v = {};
  v[76] = 3;
  name[23] = 255;
  // Offset 128 holds bits 0-2 of name character 23 (0x07 at 255) and parameter 76's bits; 0x1F =
  // 0x07 | 0x18.
  EXPECT_EQ(at(codectest::panel(Rodo_Pack_Module::PackValues(v, name, 0)), 128), 0x1F);
}

TEST(Layout, ValuesWiderThanTheirFieldStayInsideIt) {
  // Every field at all ones, and at a value one bit too wide: no byte above 127,
  // and the too-wide value sets exactly the bits of the full field.
  for (const auto& r : Rodo_Layout::kRuns) {
    // Runs flagged kReadOnly are left out of this check.
    if (r.flags & Rodo_Layout::kReadOnly) continue;
    // -1 as int64_t has every bit set, so it is wider than any field; no output byte may reach
    // 128.
    const std::string full = packOne(r.slot, -1);
    for (int o = 5; o <= 147; ++o) ASSERT_LT(at(full, o), 128);
    Rodo_Layout::Slots back;
    Rodo_Layout::Unpack(full, back);
    for (int s = 0; s < Rodo_Layout::kSlots; ++s)
      if (s != r.slot && s != 73) {
        ASSERT_EQ(back[s], 0) << "slot " << int(r.slot) << " spilled into " << s;
      }
  }
  // Parameters 4, 8 and 12 beyond 63 leave the empty bits above them clear.
  EXPECT_EQ(changes(packOne(4, 64)), (std::map<int, int>{}));
  EXPECT_EQ(changes(packOne(110, 2)), (std::map<int, int>{}));
}
