// Loading a factory bank into the current bank.

#include "FilesTestUtil.h"
#include "model/banks/Rodo_Banks.h"
#include "model/files/FactoryBank.h"

using namespace filestest;

namespace {

class FactoryBanks : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    FillBanks(3);
    // Bank C is the current bank, the one the factory loads replace.
    Rodo_Banks::SetCurrentBank(2);
  }
};

TEST_F(FactoryBanks, NameBlockKindsReplaceOnlyTheCurrentBank) {
  const auto bankD = *Rodo_Banks::Slot(3, 0)->DATA;
  const std::string item = MakeBlock(8, "F") + std::string(5000, '\x01');  // longer items read the same
  // Kind 1 reads a block with a name block: data from 149*p, names from 19072 + 24*p, and category
  // 0.
  ASSERT_TRUE(ZZZZA.Load_Rodo_Factory(1, item));
  for (int p = 0; p < 128; ++p) {
    EXPECT_EQ(*Rodo_Banks::Slot(2, p)->DATA, item.substr(149 * p, 149));
    EXPECT_EQ(Rodo_Banks::Slot(2, p)->Name, item.substr(19072 + 24 * p, 24));
    EXPECT_EQ(Rodo_Banks::Slot(2, p)->Cat, 0);
  }
  EXPECT_EQ(*Rodo_Banks::Slot(3, 0)->DATA, bankD);
  EXPECT_EQ(hooks.status, std::vector<std::string>{" Loaded: AutEdPresets"});
  EXPECT_EQ(hooks.bankDisplays, 1);
}

TEST_F(FactoryBanks, DataOnlyKindsNameFromTheData) {
  const std::string item = MakeBlock(9).substr(0, 19072);
  // Kind 7 takes a 19072-byte data-only item, so names come from the data: Data 9-40 for program
  // 40.
  ASSERT_TRUE(ZZZZA.Load_Rodo_Factory(7, item));
  EXPECT_EQ(Rodo_Banks::Slot(2, 40)->Name, Plv_FileM_Module::NameStr("Data 9-40", 24));
  EXPECT_EQ(hooks.status.back(), " Loaded: Bank Update 3.5");
}

TEST_F(FactoryBanks, MissingOrShortItemLeavesTheBankAndSaysSo) {
  const auto before = *Rodo_Banks::Slot(2, 0)->DATA;
  for (int kind : {0, 6}) {
    // Each kind is tried empty and one byte short: 22143 for name-block kind 0, and 19071 for
    // data-only kind 6. Each refusal tells one message.
    for (const std::string& item : {std::string(), MakeBlock(1).substr(0, kind == 0 ? 22143 : 19071)}) {
      dialogs.told.clear();
      EXPECT_FALSE(ZZZZA.Load_Rodo_Factory(kind, item));
      EXPECT_EQ(dialogs.told.size(), 1u);
    }
  }
  EXPECT_EQ(*Rodo_Banks::Slot(2, 0)->DATA, before);
  EXPECT_TRUE(hooks.status.empty());
  // Kind 8 is refused even with a full block.
  EXPECT_FALSE(ZZZZA.Load_Rodo_Factory(8, MakeBlock(1)));
}

TEST_F(FactoryBanks, ItemTable) {
  EXPECT_STREQ(FactoryBank::ItemOf(2)->status, " Loaded: Abrask25");
  EXPECT_STREQ(FactoryBank::ItemOf(3)->status, " Loaded: qel25");
  EXPECT_STREQ(FactoryBank::ItemOf(6)->fileName, "Choice _Series.mvr");
  EXPECT_FALSE(FactoryBank::ItemOf(6)->nameBlock);
  EXPECT_TRUE(FactoryBank::ItemOf(5)->nameBlock);
  // A negative kind has no item.
  EXPECT_EQ(FactoryBank::ItemOf(-1), nullptr);
}

}  // namespace
