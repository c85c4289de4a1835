/*
 * Checks the built-in default program from three sides. Initialize loads the fixed default data
 * string and leaves the shared edit buffer alone: the parameter table, PresetName and CatBit.
 * UnPackMe decodes that string into 112 values and 24 name codes, and both PackMe and the
 * edit-buffer packer PackRodo rebuild it. The panel form (head F0 04 01 00 02) and the bank form
 * (head 04 01 00 03 2A, one 00 behind) hold the same 143 data bytes and must decode alike. Each
 * test starts from freshState because the tests write to the global A_____A and the parameter
 * table.
 */
#include <gtest/gtest.h>

#include "CodecTestUtil.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

using codectest::at;
using codectest::hex;

class DefaultProgram : public ::testing::Test {
 protected:
  void SetUp() override { codectest::freshState(); }
};

TEST_F(DefaultProgram, InitializeStoresTheDefaultAndLeavesTheEditBufferAlone) {
  ASSERT_EQ(codectest::defaultValues().size(), 112u);
  // Each parameter i is given the value i, which differs from the default, so the check at the end
  // proves Initialize wrote nothing to the edit buffer.
  for (int i = 0; i < 112; ++i) Module_New_Module::StoreParam(i, i, ParamOrigin::Program, false);
  A_____A.PresetName.fill(65);
  A_____A.CatBit = 9;

  Rodo_Program p;
  // An invalid short string and a stale Cat are set first: Initialize replaces the string but does
  // not reset Cat, as the checks below show.
  p.setDataStr("short");
  p.Cat = 5;
  p.Initialize();
  EXPECT_TRUE(p.OK());
  EXPECT_EQ(p.getDataStr(), Rodo_Program::DefaultData());
  // The default string is 149 bytes: 5 head bytes, 143 data bytes at offsets 5-147, and F7 at 148,
  // so substr(144) is the last five bytes.
  EXPECT_EQ(p.getDataStr().substr(0, 16), hex("F0 04 01 00 02 03 4C 1C 5C 11 40 46 02 19 00 00"));
  EXPECT_EQ(p.getDataStr().substr(96, 16), hex("6F 3F 00 00 3A 50 64 15 1B 57 0C 1D 10 20 40 00"));
  EXPECT_EQ(p.getDataStr().substr(144), hex("04 00 20 20 F7"));
  EXPECT_EQ(p.Name, codectest::kDefaultName);
  EXPECT_EQ(p.Cat, 5);
  // GetCategory reads the category from the data and stores it in Cat, so Cat changes from 5 to 0
  // only after this call.
  EXPECT_EQ(p.GetCategory(), 0);
  EXPECT_EQ(p.Cat, 0);

  for (int i = 0; i < 112; ++i) EXPECT_EQ(Module_New_Module::ParV[i]->xValue(), i);
  EXPECT_EQ(A_____A.PresetName[0], 65);
  EXPECT_EQ(A_____A.CatBit, 9);
}

TEST_F(DefaultProgram, DecodesToItsValuesAndRepacksWithFiveBytesChanged) {
  Rodo_Program p;
  p.Initialize();
  // CatBit is set to a nonzero value so the next check shows that UnPackMe writes the decoded
  // category (0) into the shared CatBit.
  A_____A.CatBit = 7;
  // As read here, the result holds parameters at indices 0-111, zeros at 112-119 and the 24 name
  // character codes at 120-143.
  const Rodo_Values v = p.UnPackMe();
  EXPECT_EQ(A_____A.CatBit, 0);
  const auto expected = codectest::defaultValues();
  for (int i = 0; i < 112; ++i) EXPECT_EQ(v[i], static_cast<float>(expected[i])) << "parameter " << i;
  for (int i = 112; i < 120; ++i) EXPECT_EQ(v[i], 0.0f);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(v[120 + k], static_cast<uint8_t>(codectest::kDefaultName[k]));

  // Packing the same values: every data byte the same but the bits of no field
  // and the fixed bits.
  Rodo_Program q;
  q.PackMe(v);
  const std::string a = p.getDataStr(), b = q.getDataStr();
  ASSERT_EQ(b.size(), 149u);
  // Each entry maps an offset to (default byte, repacked byte). For example, the default has 0x3F
  // at offset 24, but all seven bits of offset 24 belong to no field, so the packer writes 0
  // there.
  const std::map<int, std::pair<int, int>> expectDiff = {
      {24, {0x3F, 0x00}}, {25, {0x03, 0x00}}, {97, {0x3F, 0x37}}, {99, {0x00, 0x40}}, {100, {0x3A, 0x3F}}};
  std::map<int, std::pair<int, int>> diff;
  for (int o = 0; o < 149; ++o)
    if (a[o] != b[o]) diff[o] = {at(a, o), at(b, o)};
  EXPECT_EQ(diff, expectDiff);

  // The edit-buffer packer gives the same bytes from the same edit buffer.
  for (int i = 0; i < 112; ++i) Module_New_Module::StoreParam(i, expected[i], ParamOrigin::Program, false);
  for (int k = 0; k < 24; ++k) A_____A.PresetName[k] = static_cast<uint8_t>(codectest::kDefaultName[k]);
  A_____A.CatBit = 0;
  EXPECT_EQ(Rodo_Pack_Module::PackRodo(), b.substr(5, 143));
}

TEST_F(DefaultProgram, BothHeadsDecodeAlikeEverywhere) {
  const std::string panel = Rodo_Program::DefaultData();
  // Both heads are five bytes long, so offset 16 is the same data byte in the bank string and the
  // panel string, and 5 + 143 + 1 = 149 bytes.
  std::string bank = hex("04 01 00 03 2A") + panel.substr(5, 143) + hex("00");
  bank[16] = static_cast<char>(0x48);  // category 9, so it is not just zeros
  std::string panel9 = panel;
  panel9[16] = static_cast<char>(0x48);

  EXPECT_EQ(Rodo_UnPack_Module::Decode(panel9).values, Rodo_UnPack_Module::Decode(bank).values);
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(bank), 9);
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(panel9), 9);
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(bank), codectest::kDefaultName);
  // The bank-program message itself: F0 in front, four 00 and F7 behind.
  const std::string message = hex("F0") + bank + hex("00 00 00 F7");
  // The length is 1 + 149 + 4 = 154.
  ASSERT_EQ(message.size(), 154u);
  EXPECT_EQ(Rodo_UnPack_Module::GetPresetName(message), codectest::kDefaultName);
  // With F0 in front of the bank form, and a space in front of the panel form, the data starts at
  // offset 6 in both, so GetPresetName reads the same name bytes.
  EXPECT_EQ(Rodo_UnPack_Module::GetPresetName(" " + panel), codectest::kDefaultName);

  // Dev_ID is changed first; the bank and panel decodes must still agree.
  A_____A.Dev_ID = 77;
  Rodo_Program rb, rp;
  rb.setDataStr(bank);
  rp.setDataStr(panel9);
  EXPECT_EQ(rb.UnPackMe(), rp.UnPackMe());
  // UnPackMe leaves the last decoded category, 9 from rp, in CatBit.
  EXPECT_EQ(A_____A.CatBit, 9);
  EXPECT_EQ(rb.GetCategory(), 9);
  EXPECT_EQ(rb.Name, rp.Name);

  // UnPackRodo returns the name and also writes it into A_____A.PresetName; the copy taken here
  // shows that decoding the panel form leaves the same codes.
  const std::string n1 = Rodo_UnPack_Module::UnPackRodo(bank);
  const auto fromBank = A_____A.PresetName;
  EXPECT_EQ(Rodo_UnPack_Module::UnPackRodo(panel9), n1);
  EXPECT_EQ(A_____A.PresetName, fromBank);
  EXPECT_EQ(n1, codectest::kDefaultName);
}
