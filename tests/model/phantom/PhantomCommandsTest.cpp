// The commands on the programs of the bank shown: copy, paste, rename,
// initialise, categories, the grid's menu, top offspring and the edit buffer.
#include "model/program/Rodo_Pack_Module.h"
#include "model/phantom/PhantomFixture.h"

using namespace phantomtest;

namespace {
// Formats a name with NameStr at width 24, the form that menu texts and grid rows are compared
// against.
std::string name24(const std::string& s) { return Plv_FileM_Module::NameStr(s, 24); }
}  // namespace

// Deletes the list file, opens the bank, and fills bank 0 with programs numbered 900 plus the
// slot, named "P" plus the slot and given category slot mod 32. Slot 5 is left empty so tests can
// act on an empty slot.
class PhantomCommandsTest : public PhantomTest {
 protected:
  void SetUp() override {
    PhantomTest::SetUp();
    std::remove(PM::ListFilePath().c_str());
    open();
    for (int s = 0; s < 128; s += 1)
      if (s != 5) PM::PHANP[0][s] = filestest::MakeProg(900 + s, "P" + std::to_string(s), s % 32);
  }
};

// The menu has five entries, with tags 1 to 4 and a "-" separator, and the slot prints as three
// digits. An empty slot gives a bare "Copy" and "Initialize 005 " with a trailing space. Paste
// names the one clipboard program, or the first and last joined by "...".
TEST_F(PhantomCommandsTest, ContextMenuNamesTheCurrentProgram) {
  PM::PhantomProg = 9;
  auto items = PM::ContextMenu();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].text, "Copy 009 " + name24("P9"));
  EXPECT_EQ(items[1].text, "Paste");
  EXPECT_EQ(items[2].text, "Rename 009 " + name24("P9"));
  EXPECT_EQ(items[3].text, "-");
  EXPECT_EQ(items[4].text, "Initialize 009 " + name24("P9"));
  EXPECT_EQ(items[0].tag, 1);
  EXPECT_EQ(items[1].tag, 2);
  EXPECT_EQ(items[2].tag, 3);
  EXPECT_EQ(items[4].tag, 4);

  PM::PhantomProg = 5;  // an empty slot
  items = PM::ContextMenu();
  EXPECT_EQ(items[0].text, "Copy");
  EXPECT_EQ(items[4].text, "Initialize 005 ");

  A_____A.COPY_RODO[0] = filestest::MakeProg(1, "A");
  A_____A.COPY_RODO_COUNT = 1;
  EXPECT_EQ(PM::ContextMenu()[1].text, "Paste " + name24("A"));
  A_____A.COPY_RODO[1] = filestest::MakeProg(2, "B");
  A_____A.COPY_RODO_COUNT = 2;
  EXPECT_EQ(PM::ContextMenu()[1].text, "Paste " + name24("A") + "..." + name24("B"));
}

// Rows are copied in slot order 3, 7, 10, whatever order they were selected in, and empty slot 5
// is skipped. Each entry is a new object. EnablePaste fires once, and the bank is not marked
// changed.
TEST_F(PhantomCommandsTest, CopyTakesSelectedRowsInOrderAndSkipsEmptySlots) {
  int enables = 0;
  Files_Hooks::hooks().EnablePaste = [&] { ++enables; };
  PM::PhantomProg = 3;
  PM::mnuCopy({3, 10, 7, 5});
  ASSERT_EQ(A_____A.COPY_RODO_COUNT, 3);
  EXPECT_EQ(A_____A.COPY_RODO[0]->getDataStr(), PM::PHANP[0][3]->getDataStr());
  EXPECT_EQ(A_____A.COPY_RODO[1]->getDataStr(), PM::PHANP[0][7]->getDataStr());
  EXPECT_EQ(A_____A.COPY_RODO[2]->getDataStr(), PM::PHANP[0][10]->getDataStr());
  EXPECT_EQ(A_____A.COPY_RODO[2]->Cat, 10);
  EXPECT_NE(A_____A.COPY_RODO[0], PM::PHANP[0][3]);  // a copy, not the record
  EXPECT_EQ(enables, 1);
  EXPECT_FALSE(PM::PhantomBankChg[0]);

  PM::PhantomProg = 5;  // current program empty: the clipboard stays
  PM::mnuCopy({1});
  EXPECT_EQ(A_____A.COPY_RODO_COUNT, 3);
}

// Pasting from slot 126 fills only slots 126 and 127. The third program has no slot and is
// dropped, and the clipboard keeps all three.
TEST_F(PhantomCommandsTest, PasteFromTheCurrentProgramDropsWhatFallsOff) {
  PM::mnuPaste();  // empty clipboard
  EXPECT_FALSE(PM::PhantomBankChg[0]);
  for (int i = 0; i < 3; ++i) A_____A.COPY_RODO[i] = filestest::MakeProg(70 + i, "C" + std::to_string(i));
  A_____A.COPY_RODO_COUNT = 3;
  PM::PhantomProg = 126;
  gridRowsChanged.clear();
  PM::mnuPaste();
  EXPECT_EQ(PM::PHANP[0][126]->getDataStr(), A_____A.COPY_RODO[0]->getDataStr());
  EXPECT_EQ(PM::PHANP[0][127]->getDataStr(), A_____A.COPY_RODO[1]->getDataStr());
  EXPECT_EQ(gridRowsChanged, (std::vector<int64_t>{126, 127}));
  EXPECT_EQ(PM::GridRows[127].Name, name24("C1"));
  EXPECT_TRUE(PM::PhantomBankChg[0]);
  EXPECT_EQ(A_____A.COPY_RODO_COUNT, 3);
}

// Rename marks the bank as soon as the dialog is shown, before any name comes back. RenamePanel
// then writes the name, the category and the grid row.
TEST_F(PhantomCommandsTest, RenameMarksTheBankWhateverTheDialogDid) {
  std::vector<std::string> shown;
  PhantomHooks.showRename = [&](const std::string& n) { shown.push_back(n); };
  PM::PhantomProg = 5;
  PM::mnuRename();  // empty slot: nothing
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(PM::PhantomBankChg[0]);
  PM::PhantomProg = 4;
  PM::mnuRename();
  EXPECT_EQ(shown, std::vector<std::string>{"P4"});
  EXPECT_TRUE(PM::PhantomBankChg[0]);

  PM::RenamePanel("New Name", 12);
  EXPECT_EQ(PM::PHANP[0][4]->Name, name24("New Name"));
  EXPECT_EQ(PM::PHANP[0][4]->GetCategory(), 12);
  EXPECT_EQ(PM::GridRows[4].Name, name24("New Name"));
  EXPECT_EQ(PM::GridRows[4].Category, A_____A.CatLabel[12]);
}

// Dismissing the category chooser with -1, or renaming an empty slot in place, leaves the bank
// unmarked.
TEST_F(PhantomCommandsTest, InitializeAndCategoryAndRenameInPlaceMarkTheBank) {
  struct Case {
    const char* what;
    std::function<void()> run;
    bool marked;
  };
  const std::vector<Case> cases = {
      {"initialise empty slot", [] { PM::PhantomProg = 5; PM::mnuInit(); }, true},
      {"category chosen", [] { PM::PhantomProg = 2; PM::CategoryChosen(4); }, true},
      {"category dismissed", [] { PM::PhantomProg = 2; PM::CategoryChosen(-1); }, false},
      {"rename in place", [] { PM::RenameInPlace(6, "abc"); }, true},
      {"rename in place, empty slot", [] { PM::RenameInPlace(5, "abc"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs again before each case, so every case starts from a freshly filled bank with
    // nothing marked.
    SetUp();
    c.run();
    EXPECT_EQ(PM::PhantomBankChg[0], c.marked);
  }
  // The same calls run once more to check their effects: default data in the slot, the category
  // label in the grid, and a name padded to 24 characters.
  SetUp();
  PM::PhantomProg = 5;
  PM::mnuInit();
  EXPECT_EQ(PM::PHANP[0][5]->getDataStr(), Rodo_Program::DefaultData());
  PM::PhantomProg = 2;
  PM::CategoryChosen(4);
  EXPECT_EQ(PM::PHANP[0][2]->GetCategory(), 4);
  EXPECT_EQ(PM::GridRows[2].Category, A_____A.CatLabel[4]);
  PM::RenameInPlace(6, "abc");
  EXPECT_EQ(PM::PHANP[0][6]->Name, "abc" + std::string(21, ' '));
}

// Without Win_GENE set, the user is told there is nothing to paste. With 20 offspring from slot
// 120, only eight fit, so kid 7 lands in slot 127 and no second message appears.
TEST_F(PhantomCommandsTest, TopOffspringFillFromTheCurrentProgram) {
  PM::PhantomProg = 120;
  PM::PasteTopOffspring();
  EXPECT_EQ(dialogs.told, std::vector<std::string>{"Nothing to paste!"});
  Module_New_Module::Win_GENE = true;
  for (int i = 0; i < 20; ++i) A_____A.TopKids[i] = filestest::MakeProg(300 + i, "Kid" + std::to_string(i));
  A_____A.TopKidsCount = 20;
  gridRowsChanged.clear();
  PM::PasteTopOffspring();
  EXPECT_EQ(gridRowsChanged.size(), 8u);
  EXPECT_EQ(PM::PHANP[0][127]->getDataStr(), A_____A.TopKids[7]->getDataStr());
  EXPECT_TRUE(PM::PhantomBankChg[0]);
  EXPECT_EQ(dialogs.told.size(), 1u);
}

// The stored record is the 149-byte panel: a header with Dev_ID 3 and type 2, the packed edit
// buffer, then F7. Its name joins the two 12-character MV_Name halves.
TEST_F(PhantomCommandsTest, AddCurrentProgramStoresTheEditBuffer) {
  A_____A.Dev_ID = 3;
  A_____A.MV_Name = {"Edit Buffer ", "Half Two    "};
  PM::PhantomProg = 0;
  PM::AddCurrentProgram();
  const auto& p = PM::PHANP[0][0];
  ASSERT_TRUE(p->OK());
  const std::string d = p->getDataStr();
  EXPECT_EQ(d.substr(0, 5), std::string("\xF0\x04\x01\x03\x02", 5));
  EXPECT_EQ(d.substr(5, 143), Rodo_Pack_Module::PackRodo());
  EXPECT_EQ(static_cast<unsigned char>(d[148]), 0xF7);
  EXPECT_EQ(p->Name, "Edit Buffer Half Two    ");
  EXPECT_EQ(PM::GridRows[0].Name, Rodo_UnPack_Module::NameOf(d));
  EXPECT_TRUE(PM::PhantomBankChg[0]);
}
