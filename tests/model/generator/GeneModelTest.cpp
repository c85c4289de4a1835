// The genetics window's rules: breeding, exclusion groups, the adjustment over
// the mother's bank and the replacement of a bank by the children.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/RandomSource.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/generator/GeneModel.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "support/TestPrograms.h"

#include "GeneratorFixture.h"

namespace {

using Prog = std::shared_ptr<Rodo_Program>;
using Module_New_Module::ParV;

using zidtest::decodedOf;
using zidtest::makeProgram;

// Fixture for GeneModel. Every slot of every bank starts with an empty program, so any slot a test
// leaves unfilled holds no data. The random source is seeded with 77 so that runs repeat.
class GeneModelTest : public zidtest::GeneratorTest {
 protected:
  GeneModel m;

  void SetUp() override {
    GeneratorTest::SetUp();
    A_____A.Dev_ID = 5;
    A_____A.BITRES = 1;
    for (int64_t b = 0; b < Rodo_Banks::kBanks; ++b)
      for (int64_t s = 0; s < Rodo_Banks::kPrograms; ++s) Rodo_Banks::Put(b, s, std::make_shared<Rodo_Program>());
    RandomSource::instance().seed(77);
  }

  // Mother program mp of bank mb, father fp of bank fb.
  void Parents(int64_t mb, int64_t mp, Prog mother, int64_t fb, int64_t fp, Prog father) {
    Rodo_Banks::Put(mb, mp, std::move(mother));
    Rodo_Banks::Put(fb, fp, std::move(father));
    // GemBankM and PRrow[0] select the mother, and GemBankD and PRrow[1] select the father; Breed
    // and Adjust read their parents from these fields.
    m.GemBankM = mb, m.PRrow[0] = mp;
    m.GemBankD = fb, m.PRrow[1] = fp;
  }
  void FillBank(int64_t bank) {
    for (int k = 0; k < 128; ++k)
      Rodo_Banks::Put(bank, k, makeProgram({{17, 300 * k}, {47, 2 + k % 6}}, "Prog " + std::to_string(k), k % 32));
  }
};

TEST(GeneModelRules, MorphArithmetic) {
  struct Case {
    int64_t m, f, k, want;
  } cases[] = {
      {0, 65535, 127, 65023}, {65535, 0, 127, 511}, {10, 0, 1, 9}, {0, 10, 1, 0},
      {1234, 60000, 0, 1234}, {5, 5, 127, 5},       {0, 127, 127, 126}, {127, 0, 127, 0},
  };
  // MorphValue takes the mother, the father and a child index k. k = 0 gives the mother, and even
  // at k = 127 the result stays short of the father: 0→65535 gives 65023, and 65535→0 gives 511.
  for (const auto& c : cases) EXPECT_EQ(GeneModel::MorphValue(c.m, c.f, c.k), c.want) << c.m << "->" << c.f << " @" << c.k;
}

TEST(GeneModelRules, LabelsAndNumbers) {
  // ParentLabel turns bank 2, slot 5 into "C-006": a letter for the bank, then the slot counted
  // from 1 in three digits.
  EXPECT_EQ(GeneModel::ParentLabel(2, 5), "C-006");
  EXPECT_EQ(GeneModel::ParentLabel(0, 127), "A-128");
  EXPECT_EQ(GeneModel::Number(0), "001");
  EXPECT_EQ(GeneModel::Number(998), "999");
  // Number counts from 1 and uses at least three digits, so index 999 gives "1000".
  EXPECT_EQ(GeneModel::Number(999), "1000");
  EXPECT_EQ(GeneModel::NumberOf("C-006"), 6);
  EXPECT_EQ(GeneModel::NumberOf("017"), 17);
  EXPECT_EQ(GeneModel::NumberOf("1000"), 1000);
  // NumberOf reads the digits at the end of a label; text without digits gives 0.
  EXPECT_EQ(GeneModel::NumberOf(""), 0);
  EXPECT_EQ(GeneModel::NumberOf("abc"), 0);
}

TEST_F(GeneModelTest, MorphRunFromMotherTowardsFather) {
  Parents(2, 0, makeProgram({{32, 0}, {98, 10}, {94, 17}}, "Mother", 3), 2, 1, makeProgram({{32, 65535}, {98, 0}, {94, 200}}, "Father", 9));
  ASSERT_EQ(m.Breed(GeneModel::Morph, RandomSource::instance()), GeneModel::Result::Done);
  // Child 0 is the mother, and child 127 stops at 65023, short of the father's 65535.
  EXPECT_EQ(decodedOf(m.Kid(0)).values[32], 0);
  EXPECT_EQ(decodedOf(m.Kid(127)).values[32], 65023);
  // Going from 10 towards 0, child 1 gets 9.
  EXPECT_EQ(decodedOf(m.Kid(1)).values[98], 9);
  EXPECT_EQ(decodedOf(m.Kid(0)).values, decodedOf(Rodo_Banks::Slot(2, 0)).values) << "child 0 is the mother";

  Parents(2, 0, makeProgram({{32, 65535}, {98, 0}}, "Mother", 3), 2, 1, makeProgram({{32, 0}, {98, 10}}, "Father", 9));
  ASSERT_EQ(m.Breed(GeneModel::Morph, RandomSource::instance()), GeneModel::Result::Done);
  // With the parents swapped, child 127 is 511, and a rise from 0 to 10 still gives 0 at child 1.
  EXPECT_EQ(decodedOf(m.Kid(127)).values[32], 511);
  EXPECT_EQ(decodedOf(m.Kid(1)).values[98], 0);
}

TEST_F(GeneModelTest, EveryMethodMakesPanelDumpsAndLeavesTheEditBufferAlone) {
  Parents(0, 3, makeProgram({{94, 17}, {32, 100}}, "Mother", 3), 4, 9, makeProgram({{94, 200}, {32, 60000}}, "Father", 9));
  // Each edit-buffer parameter i holds i, so any write to the edit buffer would show in the check
  // after the loop.
  for (int i = 0; i < 112; ++i) Module_New_Module::StoreParam(i, i, ParamOrigin::Program, false);
  A_____A.PresetName.fill(65);
  A_____A.CatBit = 21;
  const std::array<int64_t, 24> name = A_____A.PresetName;
  std::array<bool, 128> mwKidEmpty{};
  // Methods 0 to 3 must each fill all 128 children.
  for (int method = 0; method < 4; ++method) {
    ASSERT_EQ(m.Breed(method, RandomSource::instance()), GeneModel::Result::Done);
    for (int k = 0; k < 128; ++k) {
      const Prog& kid = m.Kid(k);
      ASSERT_TRUE(kid->OK());
      const std::string d = kid->getDataStr();
      // Every child is a full dump: the same five leading bytes, and the closing byte at index
      // 148.
      EXPECT_EQ(d.substr(0, 5), std::string("\xF0\x04\x01\x05\x02", 5));
      EXPECT_EQ(static_cast<unsigned char>(d[148]), 0xF7);
      const auto v = decodedOf(kid);
      // Whatever the method, parameter 94 is the mother's in every child. The data carries the
      // father's category 9, while Cat stays 0.
      EXPECT_EQ(v.values[94], 17) << "method " << method << " child " << k;
      EXPECT_EQ(v.category, 9);
      EXPECT_EQ(kid->Cat, 0);
    }
  }
  for (int i = 0; i < 112; ++i) EXPECT_EQ(ParV[i]->xValue(), i);
  EXPECT_EQ(A_____A.PresetName, name);
  EXPECT_EQ(A_____A.CatBit, 21);
  for (int k = 0; k < 128; ++k) mwKidEmpty[k] = A_____A.MW_Kid[k] == nullptr;
  // MW_Kid belongs to the generator panel and stays empty.
  EXPECT_EQ(std::count(mwKidEmpty.begin(), mwKidEmpty.end(), true), 128) << "the generator panel's children are not touched";
}

TEST_F(GeneModelTest, OneProgramAsBothParentsGivesItselfWithinRanges) {
  const Prog p = makeProgram({{47, 0}, {32, 4000}}, "Same Same", 4);
  Parents(1, 7, p, 1, 7, p);
  const auto want = decodedOf(p);
  for (int method : {GeneModel::Mix, GeneModel::Morph, GeneModel::Mutate}) {
    // Clears the exclusion left over from the previous method's second run.
    m.ExcFPar = {};
    ASSERT_EQ(m.Breed(method, RandomSource::instance()), GeneModel::Result::Done);
    for (int k : {0, 64, 127}) {
      auto v = decodedOf(m.Kid(k));
      // The parent's 0 in parameter 47 is below that parameter's range of 2..7, so breeding pulls
      // it up to 2. Every other value equals the parent's.
      EXPECT_EQ(v.values[47], 2) << "pulled to the range, method " << method;
      v.values[47] = want.values[47];
      EXPECT_EQ(v.values, want.values);
      EXPECT_EQ(m.Kid(k)->Name, p->Name);
    }
    // An excluded parameter copies the mother's value without clamping, so 0 stays 0.
    m.ExcFPar[47] = true;  // excluded: the mother's value, unclamped
    ASSERT_EQ(m.Breed(method, RandomSource::instance()), GeneModel::Result::Done);
    EXPECT_EQ(decodedOf(m.Kid(5)).values[47], 0);
  }
}

TEST_F(GeneModelTest, RandomStaysInRangeAndTheNameGroupKeepsTheMothersName) {
  Parents(0, 0, makeProgram({}, "Mommy Name", 1), 0, 1, makeProgram({}, "Daddy Name", 2));
  ASSERT_EQ(m.Breed(GeneModel::Random, RandomSource::instance()), GeneModel::Result::Done);
  std::set<std::string> names;
  for (int k = 0; k < 128; ++k) {
    const auto v = decodedOf(m.Kid(k));
    for (int p = 0; p < 112; ++p) {
      // Parameters 73 and 94 are not range-checked here.
      if (p == 73 || p == 94) continue;
      const auto def = Module_New_Module::ParamDefinition(p);
      EXPECT_GE(v.values[p], def.Min) << p;
      EXPECT_LE(v.values[p], def.Max) << p;
    }
    ASSERT_EQ(m.Kid(k)->Name.size(), 24u);
    // Random names are 24 characters long, and each character is at least 32.
    for (unsigned char c : m.Kid(k)->Name) EXPECT_GE(c, 32);
    names.insert(m.Kid(k)->Name);
  }
  EXPECT_GT(names.size(), 100u);

  // The name group excludes the name characters, so every method keeps the mother's name.
  m.SetGroup(GeneModel::kNameGroup, true);
  for (int method = 0; method < 4; ++method) {
    ASSERT_EQ(m.Breed(method, RandomSource::instance()), GeneModel::Result::Done);
    EXPECT_EQ(m.Kid(100)->Name, Rodo_Banks::Slot(0, 0)->Name);
  }
}

TEST_F(GeneModelTest, MixTakesEachCharacterFromEitherParent) {
  Parents(0, 0, makeProgram({}, "AAAAAAAAAAAAAAAAAAAAAAAA", 1), 0, 1, makeProgram({}, "BBBBBBBBBBBBBBBBBBBBBBBB", 2));
  ASSERT_EQ(m.Breed(GeneModel::Mix, RandomSource::instance()), GeneModel::Result::Done);
  bool mixed = false;
  for (int k = 0; k < 128; ++k) {
    const std::string& n = m.Kid(k)->Name;
    EXPECT_EQ(n.find_first_not_of("AB"), std::string::npos);
    // Each character comes from one parent, and at least one child must hold both letters.
    mixed |= n.find('A') != std::string::npos && n.find('B') != std::string::npos;
  }
  EXPECT_TRUE(mixed);
}

TEST_F(GeneModelTest, AParentWithoutDataChangesNothing) {
  Parents(0, 0, makeProgram({}, "Mother", 1), 0, 1, makeProgram({}, "Father", 2));
  ASSERT_EQ(m.Breed(GeneModel::Mix, RandomSource::instance()), GeneModel::Result::Done);
  const Prog before = m.Kid(3);
  Rodo_Banks::Put(0, 1, std::make_shared<Rodo_Program>());  // the father
  // An empty father, or a mother of only 148 bytes, gives NoData, and the children from the last
  // good run stay.
  EXPECT_EQ(m.Breed(GeneModel::Morph, RandomSource::instance()), GeneModel::Result::NoData);
  Rodo_Banks::Slot(0, 0)->setDataStr(std::string(148, '\0'));  // a short mother
  EXPECT_EQ(m.Breed(GeneModel::Morph, RandomSource::instance()), GeneModel::Result::NoData);
  EXPECT_EQ(m.Kid(3), before);

  GeneModel fresh;
  EXPECT_FALSE(fresh.HasKids());
  // A new model has no children: Kid(0) returns a program without valid data, and ReplaceBank
  // refuses.
  EXPECT_FALSE(fresh.Kid(0)->OK());
  EXPECT_FALSE(fresh.ReplaceBank(0));
}

TEST(GeneModelGroups, ListingsAndMembership) {
  Module_New_Module::ConstructParams();
  // For group 7 the listing is a header line, then for each member its description, its index and
  // a group mark, with a blank line after each member.
  EXPECT_EQ(GeneModel::GroupListing(7, "\n"),
            "index 7  \n"
            "GenPar_Desc.Append(Osc 1 Wave)\nGenPar_Inx.Append(23)\nGenPar_Group.Append( xxxxxxxxxx  )\n\n"
            "GenPar_Desc.Append(Octave osc 1)\nGenPar_Inx.Append(53)\nGenPar_Group.Append( xxxxxxxxxx  )\n\n");
  // Group 16 lists no grid rows, although it has 24 members.
  EXPECT_EQ(GeneModel::GroupListing(16, "\n"), "index 16  \n");

  // No parameter in two groups; eight grid rows in none.
  std::set<int> seen;
  for (int g = 0; g < GeneModel::kGroups; ++g)
    for (int p : GeneModel::GroupMembers(g)) EXPECT_TRUE(seen.insert(p).second) << p;
  std::set<int> loose;
  for (int p = 0; p < 112; ++p)
    if (!seen.count(p)) loose.insert(p);
  // Eight of the parameters below 112 belong to no group.
  EXPECT_EQ(loose, (std::set<int>{18, 36, 45, 46, 73, 95, 105, 106}));
  EXPECT_EQ(GeneModel::GroupMembers(4), (std::vector<int>{26, 32, 33, 35, 65, 74, 75}));
  EXPECT_EQ(GeneModel::GroupMembers(16).size(), 24u);

  GeneModel m;
  // Setting group 16 marks the name characters 120 to 143.
  m.SetGroup(16, true);
  m.ExcFPar[18] = true;
  EXPECT_TRUE(m.ExcFPar[120] && m.ExcFPar[143]);
  // ClearRows clears row 18's exclusion, but the flags set past the 112 parameters stay.
  m.ClearRows();
  EXPECT_FALSE(m.ExcFPar[18]);
  EXPECT_TRUE(m.ExcFPar[120]) << "the name characters have no row";
}

TEST(GeneModelAdjust, RangesTextsAndStoredValues) {
  Module_New_Module::ConstructParams();
  Rodo_Functions_Module::LoadStrings();
  struct Case {
    int item;
    int64_t bitres, pos;
    int64_t min, max;
    std::string text;
    int64_t stored;
  } cases[] = {
      {16, 1, 200, 0, 255, "", 51200},        {16, 256, 200, 0, 255, "", 51200},
      {104, 1, 255, 0, 255, "", 65280},       {17, 256, 100, 0, 255, "100", 25600},
      {17, 1, 1000, 0, 65535, "1000", 1000},  {21, 1, 32768, 0, 65535, "0", 32768},
      {21, 256, 128, 0, 255, "0", 32768},     {111, 1, 5, 0, 7, "", 5},
      {47, 1, 2, 2, 7, A_____A.ModSrc[2], 2},
  };
  // Items 16 and 104 are stored in steps of 256 at both resolutions: 200 → 51200 and 255 → 65280.
  // Items 17 and 21 follow the resolution: at 256 a position from 0 to 255 is multiplied by 256,
  // and at 1 it is used as is. Item 21 reads "0" at its middle, which is 32768 at resolution 1 and
  // 128 at 256.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.item << " bitres " << c.bitres << " pos " << c.pos);
    A_____A.BITRES = c.bitres;  // the texts follow the editors' resolution
    const auto r = GeneModel::AdjRange(c.item, c.bitres);
    EXPECT_TRUE(r.visible);
    EXPECT_EQ(r.min, c.min);
    EXPECT_EQ(r.max, c.max);
    EXPECT_EQ(GeneModel::AdjText(c.item, c.pos, c.bitres), c.text);
    EXPECT_EQ(GeneModel::AdjValue(c.item, c.pos, c.bitres), c.stored);
  }
  // A position left from a one-step range, stored in steps of 256, stays in range.
  EXPECT_EQ(GeneModel::AdjValue(17, 65535, 256), 65535);
  // Item 112 is not visible, and item 130 has no text.
  EXPECT_FALSE(GeneModel::AdjRange(112, 1).visible);
  EXPECT_EQ(GeneModel::AdjText(130, 5, 1), "");

  // NameCode takes the first character's code, so "Zed" gives 90. An empty field, control code 1
  // and 0x85 give no code, while 0xE9 is accepted.
  EXPECT_EQ(GeneModel::NameCode(""), std::nullopt);
  EXPECT_EQ(GeneModel::NameCode("Zed"), 90);
  EXPECT_EQ(GeneModel::NameCode("\xE9"), 0xE9);
  EXPECT_EQ(GeneModel::NameCode("\x01"), std::nullopt);
  EXPECT_EQ(GeneModel::NameCode("\x85"), std::nullopt);
}

TEST_F(GeneModelTest, AdjustSetsOneValueAcrossTheMothersBank) {
  FillBank(3);
  m.GemBankM = 3, m.PRrow[0] = 5;
  m.GemBankD = 3, m.PRrow[1] = 6;
  for (int i = 0; i < 112; ++i) Module_New_Module::StoreParam(i, 0, ParamOrigin::Program, false);
  // Adjust takes an item, a position, a name code and a resolution. It sets one value in every
  // program of the mother's bank and returns those programs as the children.
  ASSERT_EQ(m.Adjust(17, 1000, std::nullopt, 1), GeneModel::Result::Done);
  for (int k = 0; k < 128; ++k) {
    auto v = decodedOf(m.Kid(k));
    const auto src = decodedOf(Rodo_Banks::Slot(3, k));
    // Each child is slot k of bank 3 with parameter 17 set to 1000. Its category stays k % 32, and
    // its Cat stays 0.
    EXPECT_EQ(v.values[17], 1000);
    v.values[17] = src.values[17];
    EXPECT_EQ(v.values, src.values);
    EXPECT_EQ(v.category, k % 32);
    EXPECT_EQ(m.Kid(k)->Cat, 0);
  }
  for (int i = 0; i < 112; ++i) EXPECT_EQ(ParV[i]->xValue(), 0) << "edit buffer untouched";

  // Name character 1 set to "Z".
  ASSERT_EQ(m.Adjust(GeneModel::kFirstNameItem, 0, GeneModel::NameCode("Z"), 1), GeneModel::Result::Done);
  for (int k : {0, 77, 127}) {
    std::string want = Rodo_Banks::Slot(3, k)->Name;
    want[0] = 'Z';
    EXPECT_EQ(m.Kid(k)->Name, want);
    EXPECT_EQ(decodedOf(m.Kid(k)).values, decodedOf(Rodo_Banks::Slot(3, k)).values);
  }
  // Name character 24, and an empty field: the names stay.
  ASSERT_EQ(m.Adjust(GeneModel::kItems - 1, 0, GeneModel::NameCode("!"), 1), GeneModel::Result::Done);
  EXPECT_EQ(m.Kid(9)->Name.back(), '!');
  // Passing no code leaves every name as it is in the bank.
  ASSERT_EQ(m.Adjust(GeneModel::kFirstNameItem, 0, std::nullopt, 1), GeneModel::Result::Done);
  EXPECT_EQ(m.Kid(9)->Name, Rodo_Banks::Slot(3, 9)->Name);
}

TEST_F(GeneModelTest, AdjustRefusesABankWithAnEmptyProgramOrAnEmptyFather) {
  FillBank(3);
  m.GemBankM = 3, m.PRrow[0] = 0;
  m.GemBankD = 5, m.PRrow[1] = 0;  // bank F holds no data
  // Bank 5 slot 0, the father, is still empty, so Adjust refuses.
  EXPECT_EQ(m.Adjust(17, 5, std::nullopt, 1), GeneModel::Result::NoData);
  Rodo_Banks::Put(5, 0, makeProgram({}, "Father", 0));
  Rodo_Banks::Put(3, 100, std::make_shared<Rodo_Program>());  // not the selected one
  // One empty program anywhere in the mother's bank, even one that is not selected, also gives
  // NoData and no children.
  EXPECT_EQ(m.Adjust(17, 5, std::nullopt, 1), GeneModel::Result::NoData);
  EXPECT_FALSE(m.HasKids());
  Rodo_Banks::Put(3, 100, makeProgram({}, "Back", 0));
  EXPECT_EQ(m.Adjust(17, 5, std::nullopt, 1), GeneModel::Result::Done);
}

TEST_F(GeneModelTest, ReplacedBanksHoldRecordsOfTheirOwn) {
  FillBank(0);
  m.GemBankM = 0, m.GemBankD = 0;
  ASSERT_EQ(m.Adjust(17, 5, std::nullopt, 1), GeneModel::Result::Done);
  // ReplaceBank copies the children into the bank given; bank 7 is refused.
  ASSERT_TRUE(m.ReplaceBank(1));
  ASSERT_TRUE(m.ReplaceBank(3));
  EXPECT_FALSE(m.ReplaceBank(7));
  // Renaming a program in bank 1 changes neither bank 3 nor the children, so each replaced bank
  // holds copies of its own.
  Rodo_Banks::Slot(1, 4)->Rename("Renamed");
  EXPECT_EQ(Rodo_Banks::Slot(3, 4)->Name, m.Kid(4)->Name);
  EXPECT_NE(Rodo_Banks::Slot(1, 4)->Name, m.Kid(4)->Name);
  EXPECT_NE(Rodo_Banks::Slot(1, 4), m.Kid(4));
  EXPECT_EQ(Rodo_Banks::Slot(3, 127)->getDataStr(), m.Kid(127)->getDataStr());
}

}  // namespace
