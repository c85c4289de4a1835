// The section clipboard and the section randomiser.

#include <set>

#include "ToolsFixture.h"
#include "model/core/RandomSource.h"
#include "model/tools/Rodo_CopyPar.h"

using toolstest::ToolsTest;

namespace {

// Fixture for the clipboard tests; distinct() gives parameters 0-111 values inside their slider
// ranges, so a pasted value can be told apart from the one it replaces.
class SectionClipboard : public ToolsTest {
 protected:
  // Every parameter 0-111 at a distinct value within its range.
  static std::array<int64_t, 112> distinct(int64_t shift) {
    std::array<int64_t, 112> v{};
    for (int64_t i = 0; i < 112; ++i) {
      const int64_t span = hi(i) - lo(i) + 1;
      // A span of 1 allows only lo; otherwise the offset is (i*7+shift)%span. For example, i=3
      // with span 256 gives 22 for shift 1 and 25 for shift 4. The two programs differ at every
      // span except 1 or 3, where the difference of 3 wraps to zero.
      v[static_cast<size_t>(i)] = lo(i) + (span <= 1 ? 0 : (i * 7 + shift) % span);
    }
    return v;
  }
};

TEST_F(SectionClipboard, PasteGraftsOneSectionOntoTheProgramCalledUp) {
  const std::string a = program(distinct(1), "Program A", 3);
  const std::string q = program(distinct(4), "Program Q", 9);
  callUp(a);
  const auto aValues = tableValues();
  // A copy only fills the clipboard and sends nothing; the dump goes out on the paste.
  Rodo_CopyPar::CopyPar_FUN(2);
  EXPECT_TRUE(out.sent.empty());

  callUp(q);
  const auto qValues = tableValues();
  // The paste sends exactly one 149-byte dump: the called-up program with the copied section's
  // values grafted on.
  Rodo_CopyPar::PastePar_FUN(2);

  ASSERT_EQ(out.sent.size(), 1u);
  ASSERT_EQ(out.sent[0].size(), 149u);
  const auto sent = Rodo_UnPack_Module::Decode(out.sent[0]);
  // Section 2 lists 12 parameters; these carry A's values and every other parameter keeps Q's.
  const auto& slots = Rodo_CopyPar::CopySection(2);
  ASSERT_EQ(slots.size(), 12u);
  const std::set<int64_t> copied(slots.begin(), slots.end());
  for (int64_t i = 0; i < 112; ++i) {
    if (i == 73) continue;  // not carried by a dump
    const int64_t want = copied.count(i) ? aValues[static_cast<size_t>(i)] : qValues[static_cast<size_t>(i)];
    EXPECT_EQ(sent.values[static_cast<size_t>(i)], want) << "parameter " << i;
  }
  // The category stays Q's (9), not the copied program's (3).
  EXPECT_EQ(sent.category, 9);
}

// Valid sections are 0-7. Pasting before any copy, and copying or pasting 8, -1 or 12, must send
// nothing, leave parameter 17 as set and leave every clipboard cell empty.
TEST_F(SectionClipboard, NothingCopiedOrOutOfBoundsDoesNothing) {
  setPar(17, 1234);
  Rodo_CopyPar::PastePar_FUN(2);
  Rodo_CopyPar::CopyPar_FUN(8);
  Rodo_CopyPar::CopyPar_FUN(-1);
  Rodo_CopyPar::PastePar_FUN(8);
  Rodo_CopyPar::PastePar_FUN(-1);
  Rodo_CopyPar::PastePar_FUN(12);
  EXPECT_TRUE(out.sent.empty());
  EXPECT_EQ(par(17), 1234);
  for (const auto& row : A_____A.COPYPAR)
    for (const auto& cell : row) EXPECT_TRUE(cell.empty());
}

// Parameter 96 sits in both section 0 and section 5, so each paste rewrites it and the later paste
// sets its value: 5 after pasting section 5, then 1 after pasting section 0.
TEST_F(SectionClipboard, TheSharedGateSourceFollowsTheLastPaste) {
  setPar(96, 1);
  Rodo_CopyPar::CopyPar_FUN(0);
  setPar(96, 5);
  Rodo_CopyPar::CopyPar_FUN(5);

  Rodo_CopyPar::PastePar_FUN(0);
  Rodo_CopyPar::PastePar_FUN(5);
  EXPECT_EQ(par(96), 5);
  Rodo_CopyPar::PastePar_FUN(5);
  Rodo_CopyPar::PastePar_FUN(0);
  EXPECT_EQ(par(96), 1);
  // Each of the four pastes sends one dump.
  EXPECT_EQ(out.sent.size(), 4u);
}

TEST_F(SectionClipboard, TheSectionsCoverTheirParametersOnce) {
  std::multiset<int64_t> all;
  for (int64_t s = 0; s < 8; ++s)
    for (int64_t p : Rodo_CopyPar::CopySection(s)) all.insert(p);
  // 94 entries over the eight sections, with 96 counted twice, so 93 distinct parameters belong to
  // some section; the listed ones belong to none.
  EXPECT_EQ(all.size(), 94u);
  EXPECT_EQ(all.count(96), 2u);
  for (int64_t none : {16, 36, 45, 67, 68, 73, 76, 77, 95, 102, 111}) EXPECT_EQ(all.count(none), 0u) << none;
}

// Seeding the shared random source with 20 makes the rolls the same on every run.
class Randomiser : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    RandomSource::instance().seed(20);
  }
};

// Every parameter 0-143 starts at its minimum and is rolled 200 times. The set that ever left its
// minimum must equal mayChange exactly, so each listed parameter must move at least once. Sections
// 6 and -1 move nothing.
TEST_F(Randomiser, RollsOnlyTheSectionsParametersAndSendsNothing) {
  struct Case {
    int64_t section;
    std::set<int64_t> mayChange;
  };
  const std::vector<Case> cases = {
      {6, {}}, {-1, {}}, {5, {37, 38, 39, 40, 41, 42, 43, 44}}, {2, {21, 22, 23, 24, 55}}};
  for (const Case& c : cases) {
    for (int64_t i = 0; i < 144; ++i) setPar(i, lo(i));
    std::set<int64_t> changed;
    for (int roll = 0; roll < 200; ++roll) {
      Rodo_CopyPar::RandomPar_FUN(c.section);
      for (int64_t i = 0; i < 144; ++i)
        if (par(i) != lo(i)) changed.insert(i);
    }
    EXPECT_EQ(changed, c.mayChange) << "section " << c.section;
  }
  // Randomising only changes the table; no MIDI goes out.
  EXPECT_TRUE(out.sent.empty());
}

TEST_F(Randomiser, ReplacedValuesLieInRangeAndKeptOnesStayAsTheyWere) {
  setPar(55, 99);  // outside 2-7
  int kept = 0;
  for (int roll = 0; roll < 200; ++roll) {
    // A roll either keeps the old value, even one outside the range, or replaces it with a value
    // in 2-7. The loop stops at the first replacement, and kept < 200 proves one happened.
    Rodo_CopyPar::RandomPar(55);
    if (par(55) == 99) {
      ++kept;
    } else {
      EXPECT_GE(par(55), 2);
      EXPECT_LE(par(55), 7);
      break;
    }
  }
  EXPECT_LT(kept, 200);

  // A parameter whose range is one value ends at it or keeps its old value.
  A_____A.SlidMin[17] = 500;
  A_____A.SlidMax[17] = 500;
  for (int roll = 0; roll < 50; ++roll) {
    setPar(17, 7);
    Rodo_CopyPar::RandomPar(17);
    EXPECT_TRUE(par(17) == 7 || par(17) == 500) << par(17);
  }
}

// Over 10000 rolls of section 0, parameters 17 and 18 must each keep their value in 4800 to 5200
// rolls, 48 to 52 percent.
TEST_F(Randomiser, EachValueIsKeptInAboutHalfTheRolls) {
  int keptRate = 0, keptGlide = 0;
  const int rolls = 10000;
  for (int roll = 0; roll < rolls; ++roll) {
    setPar(17, 1000);
    setPar(18, 60000);
    Rodo_CopyPar::RandomPar_FUN(0);
    keptRate += par(17) == 1000;
    keptGlide += par(18) == 60000;
  }
  EXPECT_GE(keptRate, rolls * 48 / 100);
  EXPECT_LE(keptRate, rolls * 52 / 100);
  EXPECT_GE(keptGlide, rolls * 48 / 100);
  EXPECT_LE(keptGlide, rolls * 52 / 100);
}

}  // namespace
