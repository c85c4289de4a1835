// The generators' program-list fillers and small shared routines.

#include <gtest/gtest.h>

#include "model/banks/Rodo_Banks.h"
#include "model/controls/VdrGridModel.h"
#include "model/generator/New_Generat_Module.h"
#include "support/ScriptedDialogs.h"
#include "GeneratorFixture.h"

namespace {

namespace NG = New_Generat_Module;

// Fills banks 0 to 6 with 128 default programs each, all of category 1, names the 32 category
// labels Cat0 to Cat31, and gives the grid a height of 154 with 22-pixel rows.
class ProgramListsTest : public zidtest::GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    for (int b = 0; b < 7; ++b)
      for (int p = 0; p < 128; ++p) {
        auto prog = program({});
        prog->Cat = 1;
        Rodo_Banks::Put(b, p, prog);
      }
    for (int i = 0; i < 32; ++i) A_____A.CatLabel[i] = "Cat" + std::to_string(i);
    list.Height = 154;
    list.RowHeight = 22;
  }
  VdrGridModel list;
};

// Filling a bank gives 128 rows with bank and program numbers, and sets Row to -1 and TopIndex to
// 0 even when they were set before. ProgramAt returns the very object held in the bank slot, and
// with no row selected SelectedProgram is null.
TEST_F(ProgramListsTest, BankFillNamesEveryProgramAndDropsTheSelection) {
  NG::Populate_Bank(0, list);
  list.Row = 40;
  list.TopIndex = 30;
  NG::Populate_Bank(2, list);
  ASSERT_EQ(list.Rows, 128);
  ASSERT_EQ(list.BN.size(), 128u);
  for (int r : {0, 77, 127}) {
    EXPECT_EQ(list.BN[r], 2);
    EXPECT_EQ(list.PR[r], r);
  }
  EXPECT_EQ(list.Row, -1);
  EXPECT_EQ(list.TopIndex, 0);
  EXPECT_EQ(NG::ProgramAt(list, 5).get(), Rodo_Banks::Slot(2, 5).get());
  EXPECT_EQ(NG::SelectedProgram(list), nullptr);
}

// Matches are gathered bank by bank, then in program order within each bank, so bank 1 comes
// before bank 2; bank 7 is not searched. A category with no matches leaves zero rows and no
// selection.
TEST_F(ProgramListsTest, CategoryFillGoesBankByBankInProgramOrder) {
  Rodo_Banks::Slot(2, 3)->Cat = 9;
  Rodo_Banks::Slot(1, 40)->Cat = 9;
  Rodo_Banks::Slot(2, 40)->Cat = 9;
  Rodo_Banks::Put(7, 0, program({}));
  Rodo_Banks::Slot(7, 0)->Cat = 9;  // bank H is not searched
  NG::Populate_Cat(9, list);
  ASSERT_EQ(list.Rows, 3);
  EXPECT_EQ(list.BN, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(list.PR, (std::vector<int>{40, 3, 40}));

  NG::Populate_Cat(20, list);
  EXPECT_EQ(list.Rows, 0);
  EXPECT_EQ(list.Row, -1);
}

// The menu offers the first 26 labels, each tagged with its index. An empty answer leaves the rows
// and the selection as they were; choosing Cat25 lists only program 4 of bank 4.
TEST_F(ProgramListsTest, CategoryMenuOffersTwentySixBareNamesAndADismissKeepsTheList) {
  zidtest::ScriptedDialogs dialogs;
  Rodo_Banks::Slot(4, 4)->Cat = 25;
  NG::Populate_Bank(3, list);
  list.Row = 7;

  dialogs.popUpChoices = {""};
  NG::Populate_Cat_Menu(list);
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  const auto& items = dialogs.popUps[0].items;
  ASSERT_EQ(items.size(), 26u);
  EXPECT_EQ(items[0].text, "Cat0");
  EXPECT_EQ(items[25].text, "Cat25");
  EXPECT_EQ(items[25].tag, 25);
  EXPECT_EQ(list.Rows, 128);
  EXPECT_EQ(list.BN[0], 3);
  EXPECT_EQ(list.Row, 7);

  dialogs.popUpChoices = {"Cat25"};
  NG::Populate_Cat_Menu(list);
  ASSERT_EQ(list.Rows, 1);
  EXPECT_EQ(list.BN[0], 4);
  EXPECT_EQ(list.PR[0], 4);
}

// While no children exist, the list and its selection stay as they were. Once every MW_Kid slot is
// filled, bank 8 takes copies of them: distinct objects holding the same data, so a later change
// to MW_Kid does not show in the bank.
TEST_F(ProgramListsTest, FromKidsIsASnapshotTakenOnlyOnceChildrenExist) {
  NG::Populate_Bank(1, list);
  list.Row = 3;
  NG::Populate_FromKids(list);
  EXPECT_EQ(list.BN[0], 1);
  EXPECT_EQ(list.Row, 3);

  for (int k = 0; k < 128; ++k) A_____A.MW_Kid[k] = program({{17, static_cast<float>(k)}});
  NG::Populate_FromKids(list);
  ASSERT_EQ(list.Rows, 128);
  EXPECT_EQ(list.BN[127], 8);
  EXPECT_EQ(list.Row, -1);
  const auto child5 = A_____A.MW_Kid[5];
  EXPECT_NE(Rodo_Banks::Slot(8, 5).get(), child5.get());
  EXPECT_EQ(Rodo_Banks::Slot(8, 5)->getDataStr(), child5->getDataStr());

  A_____A.MW_Kid[5] = program({{17, 99}});  // a later breeding
  EXPECT_EQ(Rodo_Banks::Slot(8, 5)->getDataStr(), child5->getDataStr());
}

// FormatPrg shows the bank letter and the program number counted from 1 in three digits; bank 8
// gets no letter. AssertString pads with spaces or cuts, always to exactly n characters.
TEST_F(ProgramListsTest, LabelsTilesAndStrings) {
  EXPECT_EQ(NG::FormatPrg(0, 50), "A: 051");
  EXPECT_EQ(NG::FormatPrg(6, 127), "G: 128");
  EXPECT_EQ(NG::FormatPrg(8, 0), "001");

  EXPECT_EQ(NG::BackGroundTiles(250, 100),
            (std::vector<std::pair<int, int>>{{0, 0}, {0, 100}, {100, 0}, {100, 100}, {200, 0}, {200, 100}}));

  struct Case { const char* text; size_t n; const char* expected; };
  for (const Case& c : {Case{"abc", 5, "abc  "}, Case{"abcdef", 4, "abcd"}, Case{"abc", 3, "abc"},
                        Case{"abc", 0, ""}}) {
    EXPECT_EQ(NG::AssertString(c.text, c.n), c.expected) << c.text << " " << c.n;
  }
}

}  // namespace
