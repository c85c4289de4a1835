// The Bank Loader: reading an all-data or bank file, the loaded banks and the
// copies into the user banks and the clipboard.

#include "FilesTestUtil.h"
#include "model/banks/Rodo_Banks.h"
#include "model/files/BankBlock.h"
#include "model/files/BankLoaderModel.h"

using namespace filestest;

namespace {

class BankLoader : public FilesTest {
 protected:
  // Banks A-G start from seed 7, so programs loaded from the blocks below differ from the ones
  // already there.
  void SetUp() override {
    FilesTest::SetUp();
    FillBanks(7);
    // These are the 32 category labels that RowTexts shows as its fourth column. For example,
    // program 5 of a block has data category 5 % 32 = 5 and shows Cat5.
    for (int c = 0; c < 32; ++c) A_____A.CatLabel[c] = "Cat" + std::to_string(c);
  }
  // Seven whole blocks of 149*128 + 24*128 = 22144 bytes each make 155008 bytes in all, with seeds
  // 10-16 for banks A-G.
  static std::string AllData() {
    std::string s;
    for (int b = 0; b < 7; ++b) s += MakeBlock(10 + b);
    return s;
  }
  static std::string DataOnly(const std::string& tail = std::string(3072, '\0')) {
    std::string s;
    // Each block is cut to its 19072 data bytes, and one tail of 3072 bytes follows: 7*19072 +
    // 3072 = 136576 bytes by default.
    for (int b = 0; b < 7; ++b) s += MakeBlock(20 + b).substr(0, 19072);
    return s + tail;
  }
  // Runs the load with a scripted window; returns whether the window was shown.
  bool Load(const std::string& content, std::function<void(BankLoaderModel&)> user = nullptr) {
    WriteBytes(dir + "/f.mvr", content);
    bool shown = false;
    // The hook stands in for the window, and the script runs inside it, so its actions happen
    // before the load returns.
    Files_Hooks::hooks().RunBankLoader = [&](BankLoaderModel& m) {
      shown = true;
      if (user) user(m);
    };
    const bool ok = ZZZZA.Load_Rodo_Loader_File(dir + "/f.mvr");
    // A load that succeeds must be exactly one that shows the window.
    EXPECT_EQ(ok, shown);
    return shown;
  }
  static std::vector<std::string> UserBankData(int b) {
    std::vector<std::string> out;
    // Copies of the 128 data strings of user bank b, for comparing before and after a load.
    for (int p = 0; p < 128; ++p) out.push_back(*Rodo_Banks::Slot(b, p)->DATA);
    return out;
  }
};

TEST_F(BankLoader, AcceptedLengths) {
  const std::string all = AllData();
  const std::string block = MakeBlock(3);
  const std::string dataOnly = DataOnly();
  for (const std::string* s : {&all, &block, &dataOnly}) {
    // Each accepted length (155008, 22144, 136576) yields the content itself. One extra leading
    // byte is dropped, so 155009, 22145 and 136577 parse to the same part.
    EXPECT_EQ(BankLoaderModel::ParsedPart(*s), *s);
    EXPECT_EQ(BankLoaderModel::ParsedPart("\x42" + *s), *s);
  }
  // Refused lengths: empty, one byte short of all-data, two bytes over all-data or data-only, one
  // byte short of a block, and an arbitrary 200.
  for (size_t n : {size_t{0}, size_t{155007}, size_t{155010}, size_t{22143}, size_t{136578}, size_t{200}}) {
    EXPECT_FALSE(BankLoaderModel::ParsedPart(std::string(n, 'x'))) << n;
  }
}

TEST_F(BankLoader, RefusedLengthOpensNothingAndChangesNothing) {
  const auto before = UserBankData(0);
  // 155007 is one byte short of an all-data file, so no window opens, no status is set, the grid
  // is not redrawn and bank A keeps its data.
  EXPECT_FALSE(Load(std::string(155007, 'x')));
  EXPECT_TRUE(hooks.status.empty());
  EXPECT_EQ(hooks.bankDisplays, 0);
  EXPECT_EQ(UserBankData(0), before);
}

TEST_F(BankLoader, OneByteMoreParsesLikeItsTwin) {
  const std::string all = AllData();
  std::vector<std::string> a, b;
  // The last program of bank G sits at the end of the parsed part, where a misread extra byte
  // would shift its data or name.
  Load(all, [&](BankLoaderModel& m) { a.push_back(*m.RODO_LOAD[6][127]->DATA + m.RODO_LOAD[6][127]->Name); });
  Load("\xFF" + all, [&](BankLoaderModel& m) { b.push_back(*m.RODO_LOAD[6][127]->DATA + m.RODO_LOAD[6][127]->Name); });
  EXPECT_EQ(a, b);
}

TEST_F(BankLoader, ListShowsNameBlockNamesAndDataCategories) {
  const std::string block = MakeBlock(4, "X");
  Load(block, [&](BankLoaderModel& m) {
    // On opening, source bank A is selected, no destination is chosen and Apply stays hidden.
    EXPECT_EQ(m.Sel_PBN, 0);
    EXPECT_EQ(m.Dest_PBN, -1);
    EXPECT_FALSE(m.ApplyVisible);
    const auto row = m.RowTexts(5);
    // A slot label is the bank letter and the 1-based program number. The name comes from the name
    // block at 19072 + 24*5 = 19192, and the third column is the data's category.
    EXPECT_EQ(row[0], "A-006");
    EXPECT_EQ(row[1], block.substr(19072 + 24 * 5, 24));
    EXPECT_EQ(row[2], "5");
    EXPECT_EQ(row[3], "Cat5");
    EXPECT_EQ(m.RowTexts(127)[0], "A-128");
    // A one-bank file leaves banks B-G unavailable.
    EXPECT_TRUE(m.BankAvailable(0));
    for (int b = 1; b < 7; ++b) EXPECT_FALSE(m.BankAvailable(b));
  });
  EXPECT_EQ(hooks.status, std::vector<std::string>{" Loaded: " + dir + "/f.mvr"});
  EXPECT_EQ(hooks.bankDisplays, 1);
}

TEST_F(BankLoader, DataOnlyLayoutTakesNamesFromDataAndIgnoresItsTail) {
  std::string n1, n2;
  // DataOnly bank D has seed 23, so program 9 is named Data 23-9 from its data, whatever the
  // 3072-byte tail holds.
  Load(DataOnly(), [&](BankLoaderModel& m) { n1 = m.RODO_LOAD[3][9]->Name + *m.RODO_LOAD[3][9]->DATA; });
  Load(DataOnly(std::string(3072, '\x55')), [&](BankLoaderModel& m) {
    n2 = m.RODO_LOAD[3][9]->Name + *m.RODO_LOAD[3][9]->DATA;
    EXPECT_EQ(m.RODO_LOAD[3][9]->Name, Plv_FileM_Module::NameStr("Data 23-9", 24));
  });
  EXPECT_EQ(n1, n2);
}

TEST_F(BankLoader, ApplyCopiesSourceIntoTargetWithNamesFromData) {
  const std::string all = AllData();
  const auto bankA = UserBankData(0);
  Load(all, [&](BankLoaderModel& m) {
    // Choosing source C alone keeps Apply hidden until a destination (F) is pushed.
    m.PushL_Action(2);
    EXPECT_FALSE(m.ApplyVisible);
    m.PushA_Action(5);
    EXPECT_TRUE(m.ApplyVisible);
    m.ButApp_Action();
    m.PushA_Action(6);  // the same source again into G
    m.ButApp_Action();
  });
  for (int p = 0; p < 128; ++p) {
    // Program p of source C starts at 22144*2 + 149*p in the file.
    const std::string src = all.substr(22144 * 2 + 149 * p, 149);
    EXPECT_EQ(*Rodo_Banks::Slot(5, p)->DATA, src);
    EXPECT_EQ(*Rodo_Banks::Slot(6, p)->DATA, src);
    EXPECT_EQ(Rodo_Banks::Slot(5, p)->Name, Rodo_UnPack_Module::NameOf(src));  // not the name block's
    // Applied copies get category 0.
    EXPECT_EQ(Rodo_Banks::Slot(5, p)->Cat, 0);
  }
  // Each destination gets its own program objects, not shared ones.
  EXPECT_NE(Rodo_Banks::Slot(5, 0), Rodo_Banks::Slot(6, 0));
  EXPECT_EQ(UserBankData(0), bankA);
}

TEST_F(BankLoader, CancelRestoresBanksNamesIncluded) {
  // These are set before the load, so the backup must carry this name and category.
  Rodo_Banks::Slot(2, 4)->Name = "A name of the name block";
  Rodo_Banks::Slot(2, 4)->Cat = 9;
  std::vector<std::vector<std::string>> before;
  for (int b = 0; b < 7; ++b) before.push_back(UserBankData(b));
  Load(AllData(), [&](BankLoaderModel& m) {
    m.PushA_Action(2);
    m.ButApp_Action();
    m.ButAll_Action();
    // A change made while the window is open is undone as well, since cancel restores from the
    // backup taken at opening.
    Rodo_Banks::Slot(0, 0)->Name = "changed meanwhile";
    m.ButCancel_Action();
  });
  for (int b = 0; b < 7; ++b) EXPECT_EQ(UserBankData(b), before[b]);
  EXPECT_EQ(Rodo_Banks::Slot(2, 4)->Name, "A name of the name block");
  EXPECT_EQ(Rodo_Banks::Slot(2, 4)->Cat, 9);
  EXPECT_EQ(Rodo_Banks::Slot(0, 0)->Name, SlotName(0, 0));
  // Still reported as loaded, and the grid refreshed.
  EXPECT_EQ(hooks.status.back(), " Loaded: " + dir + "/f.mvr");
  // The grid is refreshed once in all, cancel included.
  EXPECT_EQ(hooks.bankDisplays, 1);
}

TEST_F(BankLoader, LoadAllFromSevenBanksAndFromOneBank) {
  const std::string all = AllData();
  Load(all, [](BankLoaderModel& m) { m.ButAll_Action(); });
  // Load All copies all seven banks, and program 77 of bank b starts at 22144*b + 149*77.
  for (int b = 0; b < 7; ++b) EXPECT_EQ(*Rodo_Banks::Slot(b, 77)->DATA, all.substr(22144 * b + 149 * 77, 149));

  // The banks are refilled with seed 8, so the one-bank load below is compared with fresh
  // contents.
  FillBanks(8);
  const auto bankB = UserBankData(1);
  const std::string block = MakeBlock(5);
  Load(block, [](BankLoaderModel& m) {
    m.PushL_Action(3);  // an unavailable source copies nothing
    m.PushA_Action(4);
    m.ButApp_Action();
    m.ButAll_Action();
  });
  // With a one-bank file, Load All replaces bank A from the block and leaves bank B as it was.
  EXPECT_EQ(*Rodo_Banks::Slot(0, 0)->DATA, block.substr(0, 149));
  EXPECT_EQ(UserBankData(1), bankB);
  for (int b = 0; b < 7; ++b) {
    // The partial loads leave no slot empty or invalid.
    for (int p = 0; p < 128; ++p) ASSERT_TRUE(Rodo_Banks::Slot(b, p)->OK());
  }
}

TEST_F(BankLoader, CopySelectedPutsRowsOnTheClipboardInSlotOrder) {
  const std::string block = MakeBlock(6, "N");
  // A stale clipboard of three entries, the third set to old, is replaced rather than appended to.
  A_____A.COPY_RODO_COUNT = 0;
  A_____A.COPY_RODO[2] = MakeProg(1, "old");
  A_____A.COPY_RODO_COUNT = 3;
  // Rows 10 and 3 are given in that order but land on the clipboard as 3, then 10.
  Load(block, [](BankLoaderModel& m) { m.ButAll1_Action({10, 3}); });
  ASSERT_EQ(A_____A.COPY_RODO_COUNT, 2);
  // Row 3's data starts at 149*3 = 447 in the block.
  EXPECT_EQ(*A_____A.COPY_RODO[0]->DATA, block.substr(149 * 3, 149));
  EXPECT_EQ(A_____A.COPY_RODO[0]->Name, block.substr(19072 + 24 * 3, 24));  // the name the list shows
  EXPECT_EQ(*A_____A.COPY_RODO[1]->DATA, block.substr(149 * 10, 149));
  EXPECT_EQ(hooks.pasteEnables, 1);
  // From an unavailable bank, or with no row selected: an empty clipboard.
  Load(block, [](BankLoaderModel& m) {
    m.PushL_Action(4);
    m.ButAll1_Action({1, 2});
  });
  EXPECT_EQ(A_____A.COPY_RODO_COUNT, 0);
}

TEST_F(BankLoader, BackupIsADeepCopyTakenAtOpening) {
  // Event_Open is called directly, without a window. RODO_BCK must hold its own copies, so later
  // edits to the live slot leave the backup as it was.
  BankLoaderModel m;
  m.Event_Open();
  const std::string data = *Rodo_Banks::Slot(3, 3)->DATA;
  Rodo_Banks::Slot(3, 3)->setDataStr(seededProgramData(999, "changed", 2));
  EXPECT_EQ(*m.RODO_BCK[3][3]->DATA, data);
  EXPECT_NE(m.RODO_BCK[3][3], Rodo_Banks::Slot(3, 3));
}

}  // namespace
