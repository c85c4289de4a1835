/*
 * Tests how GeneratParClass breeds two parents into the 128 children in A_____A.MW_Kid, how it
 * morphs into New_Generat_Module::Morphers, and the lists it builds for the graph. Parents are
 * placed in Rodo_Banks. Generate_noog takes a mode, then the mother's bank and slot, then the
 * father's bank and slot; here these are (0, 0) and (0, 1). Morph_Function reads MOM_P12 and
 * DAD_P12 instead, and the graph test runs it before mh_SetLists picks one of its steps. In the
 * tests that check it, children carry the father's category in their data and the edit buffer's
 * CatBit is left as it was.
 */
#include "GeneratorFixture.h"
#include "model/banks/Rodo_Banks.h"

using zidtest::GeneratorTest;

namespace {

// Puts two programs into bank 0 at 0 (mother) and 1 (father).
void placeParents(const std::shared_ptr<Rodo_Program>& mom, const std::shared_ptr<Rodo_Program>& dad) {
  // Bank 0 slot 0 is the mother and slot 1 is the father, which matches the (0, 0, 0, 1) arguments
  // used below.
  Rodo_Banks::Put(0, 0, mom);
  Rodo_Banks::Put(0, 1, dad);
}

}  // namespace

TEST_F(GeneratorTest, MorphModeRunsFromMotherToFatherButKeepsTheGateController) {
  auto mom = program({{32, 100}, {23, 3}, {94, 70}, {120, 'A'}}, 4);
  auto dad = program({{32, 60000}, {23, 0}, {94, 90}, {120, 'Z'}}, 9);
  placeParents(mom, dad);
  A_____A.CatBit = 17;
  GeneratParClass g;
  // Mode 1 is the morph.
  ASSERT_TRUE(g.Generate_noog(1, 0, 0, 0, 1));
  EXPECT_EQ(A_____A.CatBit, 17);
  const Rodo_Values m = values(mom), f = values(dad);
  const Rodo_Values c0 = values(A_____A.MW_Kid[0]), c127 = values(A_____A.MW_Kid[127]);
  // GenPar_Count is the last row index, so the loop covers every row inclusive.
  for (int64_t r = 0; r <= g.GenPar_Count; ++r) {
    const auto p = static_cast<size_t>(g.GenPar_Inx[static_cast<size_t>(r)]);
    // Parameter 94 is skipped here because every child keeps the mother's 70 there, as checked
    // below.
    if (p == 94) continue;
    // On every other row, child 0 equals the mother and child 127 equals the father.
    EXPECT_EQ(c0[p], m[p]) << p;
    EXPECT_EQ(c127[p], f[p]) << p;
  }
  for (const auto& kid : A_____A.MW_Kid) {
    ASSERT_TRUE(kid && kid->OK());
    EXPECT_EQ(values(kid)[94], 70);
    EXPECT_EQ(category(kid), 9);
  }
}

TEST_F(GeneratorTest, MorphModeStepsDownByFloor) {
  placeParents(program({{23, 10}}), program({{23, 0}}));
  GeneratParClass g;
  ASSERT_TRUE(g.Generate_noog(1, 0, 0, 0, 1));
  // The value goes from 10 down to 0 over 127 steps. Child 1 gets 10 − 10/127 ≈ 9.92, floored to
  // 9. Child 126 gets about 0.08, floored to 0.
  EXPECT_EQ(values(A_____A.MW_Kid[1])[23], 9);
  EXPECT_EQ(values(A_____A.MW_Kid[126])[23], 0);
  EXPECT_EQ(values(A_____A.MW_Kid[127])[23], 0);
}

TEST_F(GeneratorTest, OneParentTwiceGivesEqualChildrenInModesZeroToTwo) {
  auto p = program({{32, 1234}, {23, 2}});
  placeParents(p, p);
  GeneratParClass g;
  for (int mode : {0, 1, 2}) {
    ASSERT_TRUE(g.Generate_noog(mode, 0, 0, 0, 1));
    // The first five bytes are skipped. Past them, each child must equal the single parent in
    // modes 0, 1 and 2.
    for (const auto& kid : A_____A.MW_Kid) EXPECT_EQ(kid->getDataStr().substr(5), p->getDataStr().substr(5)) << mode;
  }
}

TEST_F(GeneratorTest, ExcludedRowsAndUnknownModesCopyTheMother) {
  auto mom = program({{32, 5}, {120, 'M'}}, 2);
  auto dad = program({{32, 60000}, {120, 'D'}}, 6);
  placeParents(mom, dad);
  GeneratParClass all;
  // With every row excluded, mode 3 has nothing to draw and copies the mother. Unknown mode 7 does
  // the same with no row excluded.
  for (int64_t r = 0; r <= all.GenPar_Count; ++r) all.set_ParFilter(r, true);
  GeneratParClass plain;
  for (auto [g, mode] : {std::pair{&all, 3}, std::pair{&plain, 7}}) {
    ASSERT_TRUE(g->Generate_noog(mode, 0, 0, 0, 1));
    for (const auto& kid : A_____A.MW_Kid) {
      EXPECT_EQ(values(kid), values(mom)) << mode;
      // Values and name come from the mother, but the category still comes from the father, 6.
      EXPECT_EQ(category(kid), 6) << mode;
      EXPECT_EQ(kid->Name, mom->Name);
    }
  }
}

TEST_F(GeneratorTest, RandomModeKeepsToTheRangesAndRepeatsWithTheSeed) {
  placeParents(program({}), program({}));
  // A range of 300..300 forces parameter 17 to 300 in every random child.
  A_____A.SlidMin[17] = A_____A.SlidMax[17] = 300;
  GeneratParClass g;
  ASSERT_TRUE(g.Generate_noog(3, 0, 0, 0, 1));
  std::vector<std::string> first;
  std::set<std::string> names;  // drawn from 32-255; the codec keeps what a name byte holds
  for (const auto& kid : A_____A.MW_Kid) {
    const Rodo_Values v = values(kid);
    EXPECT_EQ(v[17], 300);
    names.insert(kid->Name);
    first.push_back(kid->getDataStr());
  }
  EXPECT_GT(names.size(), 100u);
  // Reseeding with 1234 must reproduce the first run's 128 children byte for byte.
  RandomSource::instance().seed(1234);
  ASSERT_TRUE(g.Generate_noog(3, 0, 0, 0, 1));
  for (size_t k = 0; k < 128; ++k) EXPECT_EQ(A_____A.MW_Kid[k]->getDataStr(), first[k]);
  // Mix draws differ from the mother somewhere.
  placeParents(program({{32, 0}}), program({{32, 65535}}));
  // Mode 0 takes parameter 32 whole from one parent or the other. So only 0 and 65535 appear, and
  // both of them do.
  ASSERT_TRUE(g.Generate_noog(0, 0, 0, 0, 1));
  std::set<float> seen;
  for (const auto& kid : A_____A.MW_Kid) seen.insert(values(kid)[32]);
  EXPECT_EQ(seen, (std::set<float>{0, 65535}));
}

TEST_F(GeneratorTest, MissingOrDamagedParentsStoreNothing) {
  GeneratParClass g;
  placeParents(program({}), program({}));
  ASSERT_TRUE(g.Generate_noog(0, 0, 0, 0, 1));
  const auto before = A_____A.MW_Kid;
  auto shortOne = std::make_shared<Rodo_Program>();
  shortOne->setDataStr(std::string(10, '\0'));
  Rodo_Banks::Put(1, 5, shortOne);
  // Each row is mother bank, mother slot, father bank, father slot. The short program appears as
  // mother and as father, and other rows name slots that fail, such as bank 9, slot 128 and bank
  // −1.
  const int64_t cases[][4] = {{1, 5, 0, 1}, {0, 0, 1, 5}, {2, 2, 0, 1}, {9, 0, 0, 1}, {0, 128, 0, 1}, {-1, 0, 0, 1}};
  for (const auto& c : cases) EXPECT_FALSE(g.Generate_noog(1, c[0], c[1], c[2], c[3]));
  // A failed call leaves the previous children in place.
  EXPECT_EQ(A_____A.MW_Kid, before);
}

TEST_F(GeneratorTest, MorphStepsRunFromAToBInSinglePrecision) {
  GeneratParClass g;
  g.MOM_P12 = program({{32, 0}, {33, 0}, {23, 0}}, 3);
  g.DAD_P12 = program({{32, 100}, {33, 65535}, {23, 3}}, 8);
  g.set_ParFilter(0, true);  // row 0 is parameter 23
  A_____A.CatBit = 21;
  auto untouched = std::make_shared<Rodo_Program>();
  New_Generat_Module::Morphers[101] = untouched;
  // Morph_Function fills Morphers[0..100] with single-precision steps from A to B. Step 29 of
  // 0→100 is 29. Step 50 of 0→65535 is 32767.5, kept as 32767.
  ASSERT_TRUE(g.Morph_Function());
  EXPECT_EQ(A_____A.CatBit, 21);
  auto& M = New_Generat_Module::Morphers;
  EXPECT_EQ(values(M[0]), values(g.MOM_P12));
  EXPECT_EQ(values(M[100])[32], 100);
  EXPECT_EQ(values(M[100])[33], 65535);
  EXPECT_EQ(values(M[29])[32], 29);
  EXPECT_EQ(values(M[50])[33], 32767);
  for (size_t j = 0; j <= 100; ++j) {
    EXPECT_EQ(values(M[j])[23], 0) << j;  // excluded: A's value
    // Every step takes B's category, 8.
    EXPECT_EQ(category(M[j]), 8);
  }
  // Only indices 0 to 100 are written, so 101 keeps its program and 127 stays null.
  EXPECT_EQ(M[101], untouched);
  EXPECT_EQ(M[127], nullptr);

  GeneratParClass none;
  const auto before = M;
  // With no parents, or with an empty father, Morph_Function returns false and Morphers stays
  // unchanged.
  EXPECT_FALSE(none.Morph_Function());
  none.MOM_P12 = g.MOM_P12;
  none.DAD_P12 = std::make_shared<Rodo_Program>();
  EXPECT_FALSE(none.Morph_Function());
  EXPECT_EQ(M, before);
}

TEST_F(GeneratorTest, GraphListsScaleByTheRangeAndSpaceByRows) {
  GeneratParClass g;
  g.mh_InitializeMe(607, 130);
  EXPECT_EQ(g.mh_Kolory[0], 0xFFFFFFu);
  EXPECT_EQ(g.mh_Kolory[31], 0xFFA54Au);
  EXPECT_EQ(g.mh_Kolory[100], 0xC8C838u);
  EXPECT_EQ(g.mh_Kolory[200], 0u);
  const std::pair<float, int64_t> divisors[] = {{127, 1}, {128, 2}, {255, 2}, {256, 4}, {16383, 128},
                                                {32767, 256}, {32768, 512}, {65535, 512}};
  // mh_Divisor picks a divisor from a parameter's maximum. A maximum of 127 is used as is (divisor
  // 1), and 65535 is divided by 512.
  for (auto [max, d] : divisors) EXPECT_EQ(GeneratParClass::mh_Divisor(max), d) << max;

  g.MOM_P12 = program({{32, 65535}, {23, 3}, {53, 2}});
  g.DAD_P12 = program({{32, 0}, {23, 0}});
  ASSERT_TRUE(g.Morph_Function());
  A_____A.CatBit = 5;
  // mh_SetLists lists step 41 of the morph just made and must leave CatBit alone.
  ASSERT_TRUE(g.mh_SetLists(41));
  EXPECT_EQ(A_____A.CatBit, 5);
  ASSERT_EQ(g.mh_Par_MA.size(), 130u);
  EXPECT_EQ(g.mh_Par_End, 129);
  // The 129 spaces between 130 entries add up to about 602.3.
  EXPECT_NEAR(g.mh_Spacer * 129, 602.3, 0.05);
  EXPECT_EQ(g.mh_Par_MA[27], 127);  // 65535 ÷ 512
  EXPECT_EQ(g.mh_Par_G[27], 6);
  EXPECT_EQ(g.mh_Par_G[129], 100);

  // Only the included rows are listed; a step without a record lists none.
  for (int64_t r = 1; r <= g.GenPar_Count; ++r) g.set_ParFilter(r, true);
  // With only row 0 included, the list ends at index 0 and the spacer is the full 607.
  ASSERT_TRUE(g.mh_SetLists(0));
  EXPECT_EQ(g.mh_Par_End, 0);
  EXPECT_FLOAT_EQ(g.mh_Spacer, 607);
  // Steps 101 and −1 lie outside 0..100 and are refused; the failed call leaves mh_Par_End at −1.
  EXPECT_FALSE(g.mh_SetLists(101));
  EXPECT_FALSE(g.mh_SetLists(-1));
  EXPECT_EQ(g.mh_Par_End, -1);
}
