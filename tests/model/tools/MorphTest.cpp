// The preset morph and the controller send of the edit buffer.

#include <algorithm>

#include "ToolsFixture.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/ZZZZA.h"
#include "model/tools/Rodo_CopyPar.h"

using toolstest::ToolsTest;

namespace {

TEST(MorphValue, FloorsTheShareOfTheDifference) {
  struct Case {
    int64_t a, b, p, want;
  };
  // Each case runs from a to b at p percent: p = 0 gives a and 100 gives b. The result rounds
  // toward the lower value in both directions: 1 to 0 at 50 gives 0, and 100 to 0 at 7 gives 92,
  // not 93.
  for (const Case& c : std::vector<Case>{{0, 100, 29, 28},
                                         {100, 0, 7, 92},
                                         {0, 1, 50, 0},
                                         {1, 0, 50, 0},
                                         {0, 65535, 50, 32767},
                                         {65535, 0, 50, 32767},
                                         {40, 90, 0, 40},
                                         {40, 90, 100, 90}})
    EXPECT_EQ(Rodo_CopyPar::MorphValue(c.a, c.b, c.p), c.want) << c.a << " " << c.b << " " << c.p;
}

class Morph : public ToolsTest {
 protected:
  std::array<int64_t, 112> aValues{}, bValues{};

  void SetUp() override {
    ToolsTest::SetUp();
    // A: every parameter at its minimum; B: at its maximum.
    for (int64_t i = 0; i < 112; ++i) {
      aValues[static_cast<size_t>(i)] = lo(i);
      bValues[static_cast<size_t>(i)] = hi(i);
    }
    // A is called up into the edit buffer with category 2; B is stored at 3, 10, the bank and slot
    // that the morph calls name, with category 17.
    callUp(program(aValues, "AAAAAAAAAAAAAAAAAAAAAAAA", 2));
    file(3, 10, program(bValues, "CCCCCCCCCCCCCCCCCCCCCCCC", 17));
  }

  static std::string name() {
    std::string s;
    for (int64_t c : A_____A.PresetName) s += static_cast<char>(c);
    return s;
  }

  // Parameter 73 is skipped because it has no field in the data.
  void expectEditBufferIsA() {
    for (int64_t i = 0; i <= 110; ++i) {
      if (i == 73) continue;
      EXPECT_EQ(par(i), aValues[static_cast<size_t>(i)]) << "parameter " << i;
    }
    // A's name in every home: the codes, the table's entries and the halves shown.
    EXPECT_EQ(name(), "AAAAAAAAAAAAAAAAAAAAAAAA");
    for (int64_t i = 120; i <= 143; ++i) EXPECT_EQ(par(i), 'A') << "name entry " << i;
    EXPECT_EQ(A_____A.MV_Name[0] + A_____A.MV_Name[1], "AAAAAAAAAAAAAAAAAAAAAAAA");
  }
};

TEST_F(Morph, WholePanelSendsOneDumpAndPutsABack) {
  // At 100, the blend is B's values except parameter 94, which stays A's, with B's name and
  // category. It is sent as one 149-byte dump, kept in nanoMstr, and afterwards the edit buffer is
  // A again, while CatBit takes 17.
  const std::string result = Rodo_CopyPar::MorthPar(100, 3, 10);
  ASSERT_EQ(result.size(), 149u);
  EXPECT_EQ(result, A_____A.nanoMstr);
  ASSERT_EQ(out.sent.size(), 1u);
  EXPECT_EQ(out.sent[0], result);

  const auto blend = Rodo_UnPack_Module::Decode(result);
  for (int64_t i = 0; i < 112; ++i) {
    if (i == 73) continue;
    const int64_t want = i == 94 ? aValues[94] : bValues[static_cast<size_t>(i)];
    EXPECT_EQ(blend.values[static_cast<size_t>(i)], want) << "parameter " << i;
  }
  EXPECT_EQ(blend.name[0], 'C');
  EXPECT_EQ(blend.category, 17);

  expectEditBufferIsA();
  EXPECT_EQ(A_____A.CatBit, 17);
}

TEST_F(Morph, AtNoneThePanelIsAsButTheCategoryIsBs) {
  // At 0, every value is A's, but the category still comes from B.
  const auto blend = Rodo_UnPack_Module::Decode(Rodo_CopyPar::MorthPar(0, 3, 10));
  for (int64_t i = 0; i < 112; ++i) {
    if (i == 73) continue;
    EXPECT_EQ(blend.values[static_cast<size_t>(i)], aValues[static_cast<size_t>(i)]) << i;
  }
  EXPECT_EQ(blend.name[5], 'A');
  EXPECT_EQ(blend.category, 17);
}

TEST_F(Morph, HalfwayBlendsTheNameToo) {
  // Halfway from 'A' (0x41) to 'C' (0x43) is 'B'; parameter 32 becomes 32767, as MorphValue gives
  // for 0 to 65535 at 50.
  const auto blend = Rodo_UnPack_Module::Decode(Rodo_CopyPar::MorthPar(50, 3, 10));
  EXPECT_EQ(blend.name[0], 'B');
  EXPECT_EQ(blend.values[32], 32767);
  expectEditBufferIsA();
}

TEST_F(Morph, ControllersOnlyBlendsTheControllerSetAndKeepsTheCategory) {
  // With channel 2, every controller message starts with status byte 0xB0 | 2 = 0xB2.
  A_____A.Midi_CH = 2;
  const std::string result = Rodo_CopyPar::MorthCC(100, 3, 10);
  ASSERT_EQ(result.size(), 149u);
  const auto blend = Rodo_UnPack_Module::Decode(result);
  for (int64_t i = 0; i < 112; ++i) {
    if (i == 73) continue;
    // Only parameters 17-35 and 37-68 take B's values; the name and category stay A's.
    const bool controller = (i >= 17 && i <= 35) || (i >= 37 && i <= 68);
    const int64_t want = controller ? bValues[static_cast<size_t>(i)] : aValues[static_cast<size_t>(i)];
    EXPECT_EQ(blend.values[static_cast<size_t>(i)], want) << "parameter " << i;
  }
  EXPECT_EQ(blend.name[0], 'A');
  EXPECT_EQ(blend.category, 2);
  EXPECT_EQ(A_____A.CatBit, 2);

  ASSERT_FALSE(out.sent.empty());
  // Every message is a 3-byte controller change, and there are at most 79 of them.
  EXPECT_LE(out.sent.size(), 79u);
  for (const std::string& m : out.sent) {
    ASSERT_EQ(m.size(), 3u) << toolstest::hex(m);
    EXPECT_EQ(static_cast<unsigned char>(m[0]), 0xB2);
  }
  // The first pair is the LFO rate's, coarse then fine, at B's maximum.
  EXPECT_EQ(toolstest::hex(out.sent[0]), "B2 03 7F");
  EXPECT_EQ(toolstest::hex(out.sent[1]), "B2 23 7F");
  expectEditBufferIsA();
}

TEST_F(Morph, ABWithoutAProgramDoesNothing) {
  const std::string before = A_____A.nanoMstr;
  // In each of these calls slot B holds no program or no data, so nothing is sent and nanoMstr,
  // CatBit and the edit buffer stay as A left them.
  EXPECT_TRUE(Rodo_CopyPar::MorthPar(50, 3, 11).empty());
  EXPECT_TRUE(Rodo_CopyPar::MorthCC(50, 3, 11).empty());
  auto empty = std::make_shared<Rodo_Program>();
  Rodo_Banks::Put(3, 12, empty);
  EXPECT_TRUE(Rodo_CopyPar::MorthPar(50, 3, 12).empty());
  EXPECT_TRUE(Rodo_CopyPar::MorthPar(50, 9, 10).empty());
  EXPECT_TRUE(Rodo_CopyPar::MorthPar(50, 3, 128).empty());
  EXPECT_TRUE(out.sent.empty());
  EXPECT_EQ(A_____A.nanoMstr, before);
  EXPECT_EQ(A_____A.CatBit, 2);
  expectEditBufferIsA();
}

class ControllerSend : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    // Only the parameter under test sends: the switches at a value without a controller byte.
    for (int64_t i = 0; i <= 100; ++i) setPar(i, 0);
    for (int64_t i : {46, 49, 52}) setPar(i, 9);
    for (int64_t i = 47; i <= 55; ++i)
      if (i != 49 && i != 52) setPar(i, 9);
  }
};

TEST_F(ControllerSend, PairsGoCoarseThenFineAsSingleEditsDo) {
  struct Case {
    int64_t index, value;
    std::vector<std::string> pair;
  };
  // The three cases fit coarse = value >> 9 and fine = (value >> 2) & 0x7F: 65535 gives 7F 7F, 256
  // gives 00 40 and 2 gives 00 00.
  for (const Case& c : std::vector<Case>{{32, 65535, {"B0 13 7F", "B0 33 7F"}},
                                          {32, 256, {"B0 13 00", "B0 33 40"}},
                                          {32, 2, {"B0 13 00", "B0 33 00"}}}) {
    out.sent.clear();
    setPar(c.index, c.value);
    Rodo_CopyPar::SendAllCCPar();
    const auto sent = sentHex();
    // The coarse message is found first, and the very next message must be its fine partner.
    const auto at = std::find(sent.begin(), sent.end(), c.pair[0]);
    ASSERT_NE(at, sent.end()) << c.value;
    ASSERT_NE(at + 1, sent.end());
    EXPECT_EQ(*(at + 1), c.pair[1]) << c.value;
  }
}

TEST_F(ControllerSend, SwitchesSendTheirPositionByteOrNothing) {
  setPar(46, 3);
  Rodo_CopyPar::SendAllCCPar();
  auto sent = sentHex();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "B0 43 00"), sent.end());
  for (const std::string& m : sent) EXPECT_NE(m.substr(0, 5), "B0 44") << "47 at 9 sends nothing";
  // 28 controller pairs; of the 23 switches the ten selectors set out of their map send nothing, 46 at 3 does.
  EXPECT_EQ(sent.size(), 28u * 2 + (23u - 10u) + 1u);
}

}  // namespace
