#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "CodecTestUtil.h"
#include "model/program/Rodo_Layout.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

using codectest::at;
using codectest::hex;

class Codec : public ::testing::Test {
 protected:
  void SetUp() override { codectest::freshState(); }
};

TEST_F(Codec, PackMeBuildsAPanelDumpFromTheArrayAndTheCurrentCategory) {
  std::vector<float> v(201, 0.0f);
  A_____A.Dev_ID = 5;
  Rodo_Program p;
  p.PackMe(v);
  const std::string zeros = p.getDataStr();
  ASSERT_TRUE(p.OK());
  EXPECT_EQ(zeros.substr(0, 5), hex("F0 04 01 05 02"));
  EXPECT_EQ(at(zeros, 148), 0xF7);
  for (int o = 5; o <= 147; ++o) EXPECT_EQ(at(zeros, o), o == 99 ? 0x40 : o == 100 ? 0x07 : 0) << o;
  EXPECT_EQ(p.Name, std::string(24, '\0'));

  // Element 73, 112-119 and 144-200 are not read.
  for (int i : {73, 112, 119, 144, 200}) v[i] = 9.0f;
  p.PackMe(v);
  EXPECT_EQ(p.getDataStr(), zeros);

  // The category is the global's at the time of the call.
  A_____A.CatBit = 5;
  p.PackMe(v);
  const std::string c5 = p.getDataStr();
  A_____A.CatBit = 26;
  p.PackMe(v);
  const std::string c26 = p.getDataStr();
  for (int o = 0; o < 149; ++o)
    if (o != 16 && o != 17) {
      EXPECT_EQ(c5[o], c26[o]);
    }
  EXPECT_NE(c5.substr(16, 2), c26.substr(16, 2));

  // A name code 200 at character 11: the data keeps it, Name shows 72.
  v[131] = 200.0f;
  p.PackMe(v);
  EXPECT_EQ(static_cast<uint8_t>(p.Name[11]), 72);
  EXPECT_EQ(p.UnPackMe()[131], 72.0f);

  // Too short an array: nothing changes.
  const std::string before = p.getDataStr();
  std::vector<float> shortArr(143, 1.0f);
  EXPECT_THROW(p.PackMe(shortArr), std::out_of_range);
  EXPECT_EQ(p.getDataStr(), before);
}

TEST_F(Codec, PackMeTruncatesAndMasksEachValueToItsField) {
  auto packed = [](std::initializer_list<std::pair<int, float>> set) {
    Rodo_Values v{};
    for (auto [i, x] : set) v[i] = x;
    Rodo_Program p;
    p.PackMe(v);
    return p.UnPackMe();
  };
  // A morph halfway between off and on is off, and leaves its neighbours alone.
  Rodo_Values r = packed({{60, 0.5f}, {61, 1.0f}, {62, 0.0f}});
  EXPECT_EQ(r[60], 0.0f);
  EXPECT_EQ(r[61], 1.0f);
  EXPECT_EQ(r[62], 0.0f);
  // Fractions never carry into the next field of the byte.
  r = packed({{1, 10.75f}, {2, 0.5f}});
  EXPECT_EQ(r[1], 10.0f);
  EXPECT_EQ(r[2], 0.0f);
  // Too wide: only the field's bits; the neighbours are untouched.
  r = packed({{60, 2.0f}, {61, 0.0f}, {47, 9.9f}, {48, 0.0f}, {0, 200.0f}});
  EXPECT_EQ(r[60], 0.0f);
  EXPECT_EQ(r[61], 0.0f);
  EXPECT_EQ(r[47], 1.0f);
  EXPECT_EQ(r[48], 0.0f);
  EXPECT_EQ(r[0], 72.0f);
  // Negative values and values that are not numbers stay in their field.
  r = packed({{2, -1.0f},
              {1, std::numeric_limits<float>::quiet_NaN()},
              {17, std::numeric_limits<float>::infinity()},
              {18, -0.9f},
              {19, 1e30f}});
  EXPECT_EQ(r[2], 1.0f);
  EXPECT_EQ(r[1], 0.0f);
  EXPECT_EQ(r[18], 0.0f);
  for (int i : {16, 20}) EXPECT_EQ(r[i], 0.0f);
  // Values up to 2^63 are 64-bit integers: their low bits are what they are.
  r = packed({{17, 9.1e18f}, {18, -9.1e18f}, {19, 5e9f}});
  EXPECT_EQ(r[17], 0.0f);
  EXPECT_EQ(r[18], 0.0f);
  EXPECT_EQ(r[19], static_cast<float>(5000000000LL % 65536));
  // Whole values in range give the same bytes as the integer packer.
  std::array<int64_t, 112> iv{};
  std::array<int64_t, 24> name{};
  iv[17] = 40000;
  iv[95] = 96;
  name[0] = 'Q';
  Rodo_Values fv{};
  fv[17] = 40000.0f;
  fv[95] = 96.0f;
  fv[120] = 'Q';
  A_____A.CatBit = 3;
  Rodo_Program p;
  p.PackMe(fv);
  EXPECT_EQ(p.getDataStr().substr(5, 143), Rodo_Pack_Module::PackValues(iv, name, 3));
}

TEST_F(Codec, EditBufferDecoderSetsValuesNameAndCategory) {
  const std::string name = Rodo_UnPack_Module::UnPackRodo(Rodo_Program::DefaultData());
  EXPECT_EQ(name, codectest::kDefaultName);
  const auto expected = codectest::defaultValues();
  for (int i = 0; i < 112; ++i) EXPECT_EQ(Module_New_Module::ParV[i]->xValue(), expected[i]) << i;
  EXPECT_EQ(A_____A.CatBit, 0);
  // The name goes through the writer: its entries and the halves shown follow.
  EXPECT_EQ(Module_New_Module::ParV[120]->xValue(), 'P');
  EXPECT_EQ(A_____A.MV_Name[0] + A_____A.MV_Name[1], codectest::kDefaultName);
  Module_New_Module::StoreParam(150, 77, ParamOrigin::Program, false);  // outside the decoded range: untouched
  A_____A.MV_Name = {"stale", "me"};

  // Empty and very short strings zero everything.
  EXPECT_EQ(Rodo_UnPack_Module::UnPackRodo(""), std::string(24, '\0'));
  for (int i = 0; i < 112; ++i) EXPECT_EQ(Module_New_Module::ParV[i]->xValue(), 0);
  EXPECT_EQ(Module_New_Module::ParV[120]->xValue(), 0);
  EXPECT_EQ(Module_New_Module::ParV[150]->xValue(), 77);
  EXPECT_EQ(A_____A.MV_Name[0], std::string(12, '\0'));

  // 85 bytes: the front half only.
  std::string front = Rodo_Program::DefaultData().substr(0, 85);
  front[16] = 0x78;
  front[17] = 0x01;
  Rodo_UnPack_Module::UnPackRodo(front);
  EXPECT_EQ(A_____A.CatBit, 31);
  EXPECT_EQ(Module_New_Module::ParV[17]->xValue(), 39680);
  EXPECT_EQ(Module_New_Module::ParV[43]->xValue(), 0);
  EXPECT_EQ(A_____A.PresetName[0], 0);

  // Values outside a parameter's range are stored as read, and top bits are cleared.
  std::string odd(149, '\0');
  odd[5] = 0x7F;
  odd[18] = 0x1E;
  odd[52] = static_cast<char>(0x80);
  odd[22] = 0x70;
  odd[8] = 0x02;
  odd[92] = static_cast<char>(200);
  Rodo_UnPack_Module::UnPackRodo(odd);
  EXPECT_EQ(Module_New_Module::ParV[0]->xValue(), 127);
  EXPECT_EQ(Module_New_Module::ParV[103]->xValue(), 15);
  EXPECT_EQ(Module_New_Module::ParV[28]->xValue(), 0);
  EXPECT_EQ(Module_New_Module::ParV[110]->xValue(), 1);
  for (int i : {4, 5, 6, 106, 107, 108, 109}) EXPECT_EQ(Module_New_Module::ParV[i]->xValue(), 0) << i;
  EXPECT_EQ(Module_New_Module::ParV[47]->xValue(), 4);
  EXPECT_EQ(Module_New_Module::ParV[48]->xValue(), 4);

  // The halves: A takes the back, B the front.
  const std::string s = Rodo_Program::DefaultData().substr(1);
  Rodo_UnPack_Module::UnPackRodo("");
  Rodo_UnPack_Module::UnPackRodoA(s);
  EXPECT_EQ(Module_New_Module::ParV[45]->xValue(), 49152);
  EXPECT_EQ(Module_New_Module::ParV[99]->xValue(), 8256);
  EXPECT_EQ(Module_New_Module::ParV[17]->xValue(), 0);
  EXPECT_EQ(A_____A.PresetName[0], 'P');
  Rodo_UnPack_Module::UnPackRodoB(s);
  EXPECT_EQ(Module_New_Module::ParV[17]->xValue(), 39680);
  EXPECT_EQ(Module_New_Module::ParV[103]->xValue(), 8);
  EXPECT_EQ(Module_New_Module::ParV[105]->xValue(), 48);

  // Without a parameter table the edit-buffer codec refuses and changes nothing.
  Module_New_Module::reset();
  A_____A.CatBit = 6;
  EXPECT_THROW(Rodo_UnPack_Module::UnPackRodo(Rodo_Program::DefaultData()), NilObjectException);
  EXPECT_THROW(Rodo_Pack_Module::PackRodo(), NilObjectException);
  EXPECT_EQ(A_____A.CatBit, 6);
}

TEST_F(Codec, ArrayDecoderLeavesTheEditBufferAndCategoryAlone) {
  std::string d = Rodo_Program::DefaultData();
  d = Rodo_UnPack_Module::SetCategory(d, 17);
  for (int i = 0; i < 112; ++i) Module_New_Module::StoreParam(i, 1, ParamOrigin::Program, false);
  A_____A.PresetName.fill(66);
  A_____A.MV_Name = {"a", "b"};
  A_____A.CatBit = 4;

  std::string n1 = "old", n2;
  int64_t cat = -1;
  const auto arr = Rodo_UnPack_Module::UnPackRodoArr(d, n1, n2, &cat);
  EXPECT_EQ(cat, 17);
  EXPECT_EQ(A_____A.CatBit, 4);
  EXPECT_EQ(Module_New_Module::ParV[17]->xValue(), 1);
  EXPECT_EQ(A_____A.PresetName[0], 66);
  EXPECT_EQ(A_____A.MV_Name[0], "a");
  EXPECT_EQ(n1, "Preset      ");
  EXPECT_EQ(n2, "Default PROG");
  const auto expected = codectest::defaultValues();
  for (int i = 0; i < 112; ++i) EXPECT_EQ(arr[i], static_cast<float>(expected[i])) << i;
  for (int i = 112; i < 257; ++i) EXPECT_EQ(arr[i], 0.0f);

  const auto empty = Rodo_UnPack_Module::UnPackRodoArr(std::string_view(), n1, n2, &cat);
  EXPECT_EQ(empty, (std::array<float, 257>{}));
  EXPECT_EQ(n1, std::string(12, '\0'));
  EXPECT_EQ(n2, std::string(12, '\0'));
  EXPECT_EQ(cat, 0);
}

TEST_F(Codec, BitsOfNoFieldAreIgnoredByEveryDecoder) {
  const std::string base = Rodo_Program::DefaultData();
  const auto ref = Rodo_UnPack_Module::Decode(base);
  std::string noisy = base;
  for (auto [o, mask] : std::vector<std::pair<int, int>>{
           {8, 0x02},   {10, 0x08},  {12, 0x20},  {22, 0x60},  {23, 0x7F},  {24, 0x7F},  {25, 0x0F},  {97, 0x48},
           {98, 0x01},  {100, 0x47}, {128, 0x60}, {129, 0x08}, {131, 0x20}, {134, 0x01}, {136, 0x04}, {137, 0x07},
           {139, 0x20}, {140, 0x60}, {141, 0x40}, {142, 0x07}, {145, 0x3C}, {147, 0x40}})
    noisy[o] = static_cast<char>(static_cast<uint8_t>(noisy[o]) | mask);
  // The top bit of every data byte too.
  for (int o = 5; o <= 147; ++o) noisy[o] = static_cast<char>(static_cast<uint8_t>(noisy[o]) | 0x80);
  const auto got = Rodo_UnPack_Module::Decode(noisy);
  EXPECT_EQ(got.values, ref.values);
  EXPECT_EQ(got.name, ref.name);
  EXPECT_EQ(got.category, ref.category);
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(noisy), Rodo_UnPack_Module::NameOf(base));
}

TEST_F(Codec, RandomProgramsSurvivePackAndUnpack) {
  std::mt19937 rng(20261213);
  auto draw = [&](int bits) { return static_cast<int64_t>(rng() & ((1u << bits) - 1)); };
  // Field width of each parameter from the layout.
  std::array<int, 112> width{};
  for (const auto& r : Rodo_Layout::kRuns)
    if (r.slot < 112) width[r.slot] += r.width;

  for (int round = 0; round < 2000; ++round) {
    std::array<int64_t, 112> v{};
    std::array<int64_t, 24> name{};
    for (int i = 0; i < 112; ++i) v[i] = draw(width[i]);
    for (int k = 0; k < 24; ++k) name[k] = draw(8);
    const int64_t cat = draw(5);

    // Edit buffer -> PackRodo -> UnPackRodo.
    for (int i = 0; i < 112; ++i) Module_New_Module::StoreParam(i, v[i], ParamOrigin::Program, false);
    for (int k = 0; k < 24; ++k) A_____A.PresetName[k] = name[k];
    A_____A.CatBit = cat;
    const std::string data = Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackRodo());
    for (int o = 5; o <= 147; ++o) ASSERT_LT(at(data, o), 128);
    A_____A.CatBit = -1;
    const std::string back = Rodo_UnPack_Module::UnPackRodo(data);
    ASSERT_EQ(A_____A.CatBit, cat);
    for (int i = 0; i < 112; ++i) ASSERT_EQ(Module_New_Module::ParV[i]->xValue(), i == 73 ? 1 : v[i]) << i;
    for (int k = 0; k < 24; ++k) {
      const int64_t want = (k == 11 || k == 23) ? (name[k] & 0x7F) : name[k];
      ASSERT_EQ(A_____A.PresetName[k], want);
      ASSERT_EQ(static_cast<uint8_t>(back[k]), want);
    }

    // The name and category readers agree with the full decoder, and a new
    // name changes nothing else.
    ASSERT_EQ(Rodo_UnPack_Module::NameOf(data), back);
    ASSERT_EQ(Rodo_UnPack_Module::GetCategery(data), cat);
    std::string other(24, '\0');
    for (auto& ch : other) ch = static_cast<char>(draw(8));
    const std::string renamed = Rodo_Pack_Module::PutName(data, other);
    const auto before = Rodo_UnPack_Module::Decode(data), after = Rodo_UnPack_Module::Decode(renamed);
    ASSERT_EQ(after.values, before.values);
    ASSERT_EQ(after.category, before.category);
    for (int k = 0; k < 24; ++k) {
      const int64_t code = static_cast<uint8_t>(other[k]);
      ASSERT_EQ(after.name[k], (k == 11 || k == 23) ? (code & 0x7F) : code);
    }
    ASSERT_EQ(renamed.substr(129), data.substr(129));
    ASSERT_EQ(at(renamed, 128) & 0xF8, at(data, 128) & 0xF8);

    // Record: unpack, pack again: the same bytes when characters 11 and 23 are below 128.
    Rodo_Program p;
    p.setDataStr(data);
    const Rodo_Values arr = p.UnPackMe();
    ASSERT_EQ(A_____A.CatBit, cat);
    Rodo_Program q;
    q.PackMe(arr);
    if (name[11] < 128 && name[23] < 128) {
      ASSERT_EQ(q.getDataStr(), data);
    }
    ASSERT_EQ(q.UnPackMe(), arr);
  }
}
