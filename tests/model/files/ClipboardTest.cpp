// The program clipboard, the drag list and the editing views' Copy, Paste and Initialize.

#include "FilesTestUtil.h"
#include "model/files/Module_Copy.h"
#include "model/files/Rodo_Functions_Module.h"

using namespace filestest;

namespace {

class Clipboard : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Module_New_Module::ConstructParams();
    // The three QHEAD bytes become the first bytes of a panel copy, followed by Dev_ID and one
    // more fixed byte.
    A_____A.QHEAD = std::string("\xF0\x04\x01", 3);
    // Slot 0 holds an empty program, so a paste with nothing copied has nothing valid to send.
    A_____A.COPY_RODO[0] = std::make_shared<Rodo_Program>();
    // Every preset that a paste or an initialize sends is recorded here.
    RodoProgramHooks.SendPreset = [this](const std::string& d) { sent.push_back(d); };
  }
  void TearDown() override {
    // The hook captures this fixture, so it is cleared before the fixture goes away.
    RodoProgramHooks = Rodo_Program_Hooks{};
    FilesTest::TearDown();
  }
  std::vector<std::string> sent;
};

TEST_F(Clipboard, PasteBeforeAnyCopyDoesNothing) {
  Rodo_Functions_Module::PASTEPANELFUN();
  EXPECT_TRUE(sent.empty());
}

TEST_F(Clipboard, PanelCopyThenPasteSendsWhatWasPacked) {
  A_____A.Dev_ID = 5;
  A_____A.CatBit = 7;
  A_____A.MV_Name = {"Left half   ", "Right half  "};
  // Something copied before is replaced.
  A_____A.COPY_RODO_COUNT = 0;
  // Five bank copies fill the clipboard first, and the panel copy then leaves a count of 1.
  for (int i = 0; i < 5; ++i) Module_Copy::Copy_Program(MakeProg(i, "bank"));
  Rodo_Functions_Module::COPYPANELFUN();
  EXPECT_EQ(A_____A.COPY_RODO_COUNT, 1);
  EXPECT_EQ(hooks.pasteEnables, 1);
  const auto& c = A_____A.COPY_RODO[0];
  ASSERT_TRUE(c->OK());
  EXPECT_EQ(c->Cat, 0);
  // The panel's category goes into the data, while the Cat field stays 0.
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(*c->DATA), 7);
  // The two 12-character halves of MV_Name are joined into the 24-character name.
  EXPECT_EQ(c->Name, "Left half   Right half  ");
  EXPECT_EQ(c->DATA->substr(0, 5), std::string("\xF0\x04\x01\x05\x02", 5));
  // Bytes 5 to 147 are the packed panel, 143 bytes long.
  EXPECT_EQ(c->DATA->substr(5, 143), Rodo_Pack_Module::PackRodo());
  Rodo_Functions_Module::PASTEPANELFUN();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(5, 143), c->DATA->substr(5, 143));
}

TEST_F(Clipboard, BankCopyKeepsOrderAndIsIndependentOfTheSource) {
  std::array<Prog, 8> bank;
  for (int i = 0; i < 8; ++i) bank[i] = MakeProg(i, "Slot " + std::to_string(i), i);
  bank[3]->Name = "Shown name";
  A_____A.COPY_RODO_COUNT = 0;
  EXPECT_TRUE(Module_Copy::Copy_Program(bank[3]));
  EXPECT_TRUE(Module_Copy::Copy_Program(bank[7]));
  ASSERT_EQ(A_____A.COPY_RODO_COUNT, 2);
  // Copies are new objects that keep the source's name and category.
  EXPECT_NE(A_____A.COPY_RODO[0], bank[3]);
  EXPECT_EQ(A_____A.COPY_RODO[0]->Name, "Shown name");
  EXPECT_EQ(A_____A.COPY_RODO[0]->Cat, 3);
  EXPECT_EQ(*A_____A.COPY_RODO[1]->DATA, *bank[7]->DATA);
  const std::string before = *A_____A.COPY_RODO[0]->DATA;
  // Changing the source afterwards leaves the clipboard entry as it was copied.
  bank[3]->setDataStr(seededProgramData(99, "changed", 1));
  EXPECT_EQ(*A_____A.COPY_RODO[0]->DATA, before);
  Rodo_Functions_Module::PASTEPANELFUN();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], before);
  // A copy with nothing selected leaves slot 0 for the paste.
  A_____A.COPY_RODO_COUNT = 0;
  Rodo_Functions_Module::PASTEPANELFUN();
  EXPECT_EQ(sent.size(), 2u);
}

TEST_F(Clipboard, MissingProgramsAndFullListsChangeNothing) {
  A_____A.COPY_RODO_COUNT = 0;
  // A null program and an empty program are both refused, and the count stays 0.
  EXPECT_FALSE(Module_Copy::Copy_Program(nullptr));
  EXPECT_FALSE(Module_Copy::Copy_Program(std::make_shared<Rodo_Program>()));
  EXPECT_EQ(A_____A.COPY_RODO_COUNT, 0);
  // A list that already holds 10001 entries takes no more.
  A_____A.COPY_RODO_COUNT = 10001;
  EXPECT_FALSE(Module_Copy::Copy_Program(MakeProg(1, "x")));
  EXPECT_EQ(A_____A.COPY_RODO_COUNT, 10001);

  A_____A.Drag_Prg_COUNT = 2;
  EXPECT_FALSE(A_____A.DragProgram(nullptr));
  EXPECT_FALSE(A_____A.DragProgram(std::make_shared<Rodo_Program>()));
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 2);
  A_____A.Drag_Prg_COUNT = 10001;
  EXPECT_FALSE(A_____A.DragProgram(MakeProg(1, "x")));
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 10001);
}

TEST_F(Clipboard, DragOfThreeProgramsInSelectionOrder) {
  std::vector<Prog> sel = {MakeProg(1, "one", 1), MakeProg(2, "two", 2), MakeProg(3, "three", 3)};
  A_____A.Drag_Prg_COUNT = 0;
  for (const auto& p : sel) EXPECT_TRUE(A_____A.DragProgram(p));
  ASSERT_EQ(A_____A.Drag_Prg_COUNT, 3);
  for (int i = 0; i < 3; ++i) {
    // Each dragged entry is a new object, equal to its source in data, name and category.
    EXPECT_NE(A_____A.Drag_Prg[i], sel[i]);
    EXPECT_EQ(*A_____A.Drag_Prg[i]->DATA, *sel[i]->DATA);
    EXPECT_EQ(A_____A.Drag_Prg[i]->Name, sel[i]->Name);
    EXPECT_EQ(A_____A.Drag_Prg[i]->Cat, sel[i]->Cat);
  }
}

TEST_F(Clipboard, InitializeSendsTheDefaultAndLeavesTheClipboard) {
  A_____A.COPY_RODO_COUNT = 0;
  Module_Copy::Copy_Program(MakeProg(4, "kept"));
  Rodo_Functions_Module::INITIALPANELFUN();
  ASSERT_EQ(sent.size(), 1u);
  // Initialize sends the default program data and leaves the one copied entry on the clipboard.
  EXPECT_EQ(sent[0], Rodo_Program::DefaultData());
  EXPECT_EQ(A_____A.COPY_RODO_COUNT, 1);
}

}  // namespace
