// Choosing banks, with the question that saves a changed bank; removing and
// filling banks; user banks; dumps; the category pop-up; the quit question.
#include "model/banks/Rodo_Banks.h"
#include "model/phantom/PhantomFixture.h"

using namespace phantomtest;
using filestest::ReadBytes;

namespace {
// kYes and kNo are the positions of "Yes" and "No" in the question's buttons, and a Cancel answer
// is scripted as -1.
constexpr int kYes = 0, kNo = 1, kCancel = -1;
}

// open sets mPhantomBank to -1 first, so choosing bank 0 is a first selection. It asks nothing
// although flags 0 and 1 were set, loads bank 0 from its file and clears bank 0's flag.
TEST_F(PhantomTest, FirstSelectionNeverAsksAndShowsTheFile) {
  const std::string f0 = bankFile("Zero.mvbn", 1);
  filestest::WriteBytes(PM::ListFilePath(), f0 + "\n");
  PM::PhantomBankChg[0] = PM::PhantomBankChg[1] = true;
  open();
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(PM::PhantomPath, f0);
  EXPECT_EQ(PM::GridRows[0].Name, PM::PHANP[0][0]->Name);
  EXPECT_TRUE(PM::PHANP[0][0]->OK());
  EXPECT_FALSE(PM::PhantomBankChg[0]);
  EXPECT_EQ(PM::BankRows[0].File, "Zero.mvbn" + std::string(7, ' '));
}

TEST_F(PhantomTest, SameBankOrCleanBankSwitchWithoutQuestion) {
  filestest::WriteBytes(PM::ListFilePath(), bankFile("A.mvbn", 1) + "\n" + bankFile("B.mvbn", 2) + "\n");
  open();
  // Choosing the bank already shown asks nothing, even with a change, and keeps the flag.
  change(0);
  PM::ChangePhanBank(0);
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_TRUE(PM::PhantomBankChg[0]);
  PM::PhantomBankChg[0] = false;
  // A clean bank switches at once and loads from its file: slot 5 is bytes 745 to 893 of B's
  // block.
  PM::ChangePhanBank(1);
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(PM::PhantomBank, 1);
  EXPECT_EQ(PM::mPhantomBank, 1);
  EXPECT_EQ(PM::PHANP[1][5]->getDataStr(), filestest::MakeBlock(2).substr(149 * 5, 149));
  // A bank without a file switches at once too, and shows empty rows.
  PM::ChangePhanBank(7);
  EXPECT_EQ(PM::PhantomBank, 7);
  EXPECT_EQ(PM::GridRows[5].Name, "");
}

TEST_F(PhantomTest, LeavingChangedBankByAnswer) {
  struct Case {
    const char* what;
    int answer;
    bool withFile;
    bool writable;
    std::string saveAs;  // for a bank without a file
    bool switched;
    std::vector<std::string> told;
  };
  const std::vector<Case> cases = {
      {"Cancel", kCancel, true, true, "", false, {}},
      {"No", kNo, true, true, "", true, {}},
      {"Yes", kYes, true, true, "", true, {"Changes saved"}},
      {"Yes, write fails", kYes, true, false, "", false, {" Bad file path - changes NOT saved!"}},
      {"Yes without file, dialog cancelled", kYes, false, true, "", false, {}},
      {"Yes without file, saved as", kYes, false, true, "New.mvbn", true, {}},
  };
  // SetUp runs again for each case, so every case starts from a fresh store, hooks and list file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    dialogs.told.clear();
    dialogs.asked.clear();
    const std::string subdir = zidtest::makeTempDir("leave");
    const std::string good = subdir + "/Left.mvbn";
    filestest::WriteBytes(good, filestest::MakeBlock(11));
    // An unwritable case points bank 0 into a folder that does not exist, logged after opening, so
    // the Yes write fails.
    const std::string f0 = c.writable ? good : subdir + "/missing/Left.mvbn";
    if (c.withFile) {
      filestest::WriteBytes(PM::ListFilePath(), good + "\n");
      open();
      ASSERT_EQ(PM::PhantomPath, good);
      if (!c.writable) PM::LogPhantomPath(f0, 0);
      // An empty slot 2 shows that the saved image gets default data there.
      PM::PHANP[0][2] = std::make_shared<Rodo_Program>();  // an empty slot
    } else {
      std::remove(PM::ListFilePath().c_str());
      open();
      PM::PHANP[0][3] = filestest::MakeProg(77, "Only");
    }
    // change(3) sets slot 3's category to 7 and flags the shown bank.
    change(3);
    const std::string saveTarget = c.saveAs.empty() ? "" : subdir + "/" + c.saveAs;
    if (!saveTarget.empty()) dialogs.saveFiles.push_back(saveTarget);
    dialogs.answers.push_back(c.answer);
    selections.clear();
    PM::ChangePhanBank(4);

    ASSERT_EQ(dialogs.asked.size(), 1u);
    // The question names the bank's 16-character short name. A bank without a file gives
    // GetFileName(""), which is 16 spaces.
    EXPECT_EQ(dialogs.asked[0], "Save changes in the bank " + PM::GetFileName(c.withFile ? f0 : ""));
    EXPECT_EQ(dialogs.askedButtons[0], (std::vector<std::string>{"Yes", "No", "Cancel"}));
    EXPECT_EQ(dialogs.told, c.told);
    EXPECT_EQ(PM::PhantomBank, c.switched ? 4 : 0);
    EXPECT_EQ(PM::mPhantomBank, c.switched ? 4 : 0);
    // Cancel, a failed write or a cancelled Save As keep bank 0 shown, ask the window to reselect
    // row 0, and keep the edit and the flag.
    if (!c.switched) {
      EXPECT_EQ(selections, std::vector<int64_t>{0});
      EXPECT_TRUE(PM::PhantomBankChg[0]);
      EXPECT_EQ(PM::PHANP[0][3]->GetCategory(), 7);
      // The bank left stays shown and asks once more when left again.
      PM::ChangePhanBank(0);
      EXPECT_EQ(dialogs.asked.size(), 1u);
    } else if (c.answer == kYes) {
      // Yes writes to the Save As target when one was scripted, else to the bank's own file.
      const std::string written = ReadBytes(saveTarget.empty() ? f0 : saveTarget);
      ASSERT_EQ(written.size(), 22144u);
      EXPECT_EQ(written.substr(149 * 3, 149), PM::PHANP[0][3]->getDataStr());
      EXPECT_EQ(written.substr(149 * 2, 149), Rodo_Program::DefaultData().substr(0, 149));
      EXPECT_FALSE(PM::PhantomBankChg[0]);
      if (!saveTarget.empty()) {
        EXPECT_EQ(PM::BankRows[0].Path, saveTarget);
      }
    } else {
      // No: the changes go when the bank is shown again, from its file.
      EXPECT_TRUE(PM::PhantomBankChg[0]);
      // After No, choosing bank 0 again reloads it from its file and asks nothing. The category
      // edit is lost and the flag clears.
      PM::ChangePhanBank(0);
      EXPECT_EQ(dialogs.asked.size(), 1u);
      EXPECT_EQ(PM::PHANP[0][3]->getDataStr(), filestest::MakeBlock(11).substr(149 * 3, 149));
      EXPECT_FALSE(PM::PhantomBankChg[0]);
    }
  }
}

TEST_F(PhantomTest, YesWritesTheFileTheRowNamesNow) {
  const std::string f0 = bankFile("First.mvbn", 1);
  filestest::WriteBytes(PM::ListFilePath(), f0 + "\n");
  open();
  const std::string f1 = path("Second.mvbn");
  dialogs.saveFiles.push_back(f1);
  // SaveAs repoints bank 0 at the new file, so the later Yes writes Second.mvbn and leaves
  // First.mvbn as it was.
  ASSERT_TRUE(PM::SaveAs());
  EXPECT_EQ(PM::PhantomPath, f1);
  EXPECT_EQ(PM::BankRows[0].File, "Second.mvbn" + std::string(5, ' '));
  change(1);
  dialogs.answers.push_back(kYes);
  PM::ChangePhanBank(1);
  EXPECT_EQ(dialogs.asked.back(), "Save changes in the bank Second.mvbn     ");
  EXPECT_EQ(ReadBytes(f1).substr(149, 149), PM::PHANP[0][1]->getDataStr());
  EXPECT_EQ(ReadBytes(f0), filestest::MakeBlock(1));  // the file linked before stays
}

TEST_F(PhantomTest, MissingFileIsToldAndTheBankEmptied) {
  const std::string gone = path("Gone.mvbn");
  filestest::WriteBytes(PM::ListFilePath(), gone + "\n");
  open();
  // The message joins its text and the path with A_____A.NL, set to "\r" in SetUp. The missing
  // bank's path, file name and PhantomPath are all cleared.
  EXPECT_EQ(dialogs.told, std::vector<std::string>{"Cannot locate file: \r" + gone});
  EXPECT_EQ(PM::BankRows[0].Path, "");
  EXPECT_EQ(PM::BankRows[0].File, "");
  EXPECT_EQ(PM::PhantomPath, "");
}

TEST_F(PhantomTest, RefusedFileShowsTheBanksOwnRecords) {
  const std::string good = bankFile("Good.mvbn", 2);
  const std::string odd = path("Odd.mvbn");
  // A 22145-byte file is refused silently. Bank 1 then shows its own empty records and keeps the
  // path in its row.
  filestest::WriteBytes(odd, std::string(22145, '\x01'));
  filestest::WriteBytes(PM::ListFilePath(), good + "\n" + odd + "\n");
  open();
  ASSERT_TRUE(PM::PHANP[0][0]->OK());
  PM::ChangePhanBank(1);
  EXPECT_EQ(PM::PhantomBank, 1);
  EXPECT_TRUE(dialogs.told.empty());
  EXPECT_EQ(PM::GridRows[0].Name, "");  // bank 1's own (empty) record, not bank 0's
  EXPECT_EQ(PM::BankRows[1].Path, odd);
}

TEST_F(PhantomTest, RemoveBankEmptiesRowsAndKeepsTheFile) {
  const std::string f0 = bankFile("Keep.mvbn", 5);
  filestest::WriteBytes(PM::ListFilePath(), f0 + "\n");
  open();
  PM::PhantomBankChg[0] = true;
  // Removing the bank clears every grid row, its path, PhantomPath and its flag without a
  // question, and leaves the file's bytes unchanged.
  PM::ClearPhantomBank(PM::PhantomBank);
  for (const auto& row : PM::GridRows) EXPECT_EQ(row.Name, "");
  EXPECT_EQ(PM::BankRows[0].Path, "");
  EXPECT_EQ(PM::PhantomPath, "");
  EXPECT_FALSE(PM::PhantomBankChg[0]);
  EXPECT_EQ(ReadBytes(f0), filestest::MakeBlock(5));
}

TEST_F(PhantomTest, InsertInitialProgramsFillsOnlyEmptySlots) {
  filestest::WriteBytes(PM::ListFilePath(), bankFile("Full.mvbn", 6) + "\n");
  open();
  for (int s : {4, 50, 127}) PM::PHANP[0][s] = std::make_shared<Rodo_Program>();
  gridRowsChanged.clear();
  // Only records that are not OK are replaced with default data. The hook fires for each in slot
  // order, and the flag is set.
  PM::InstertInitialPrograms();
  EXPECT_EQ(gridRowsChanged, (std::vector<int64_t>{4, 50, 127}));
  EXPECT_TRUE(PM::PhantomBankChg[0]);
  EXPECT_EQ(PM::PHANP[0][50]->getDataStr(), Rodo_Program::DefaultData());
  PM::PhantomBankChg[0] = false;
  gridRowsChanged.clear();
  // A second call finds no empty slot, so no hook fires and the flag stays clear.
  PM::InstertInitialPrograms();
  EXPECT_TRUE(gridRowsChanged.empty());
  EXPECT_FALSE(PM::PhantomBankChg[0]);
}

TEST_F(PhantomTest, LoadFromUserBankThenSaveOrCancel) {
  filestest::FillBanks();
  open();
  // No save target is scripted, so the dialog is cancelled and bank 0 stays empty with no path.
  PM::LoadFromBankToPhantom(2, 0);  // the save dialog is cancelled
  EXPECT_FALSE(PM::PHANP[0][0]->OK());
  EXPECT_EQ(PM::BankRows[0].Path, "");
  EXPECT_EQ(PM::GridRows[0].Name, "");

  const std::string f = path("FromC.mvbn");
  dialogs.saveFiles.push_back(f);
  Rodo_Banks::Put(2, 9, std::make_shared<Rodo_Program>());  // an empty user slot
  // With a target, user bank 2 is copied into phantom bank 0, written to the file and left
  // unflagged. Empty user slot 9 is written as default data.
  PM::LoadFromBankToPhantom(2, 0);
  EXPECT_EQ(PM::PHANP[0][1]->getDataStr(), Rodo_Banks::Slot(2, 1)->getDataStr());
  EXPECT_EQ(PM::GridRows[1].Name, Rodo_Banks::Slot(2, 1)->Name);
  EXPECT_EQ(PM::BankRows[0].Path, f);
  EXPECT_FALSE(PM::PhantomBankChg[0]);
  const std::string written = ReadBytes(f);
  ASSERT_EQ(written.size(), 22144u);
  EXPECT_EQ(written.substr(149 * 9, 149), Rodo_Program::DefaultData());
}

TEST_F(PhantomTest, DumpSetsTheReceiveTypeAndShowsTheTransmitWindow) {
  // A dump from bank 2 sets Receive_TYPE and shows the transmit window once. Bank 7 slot 0 shows
  // nothing more.
  PM::DumpPhantomBank(2, 55);
  EXPECT_EQ(A_____A.Receive_TYPE, 1002);
  EXPECT_EQ(transmits, 1);
  PM::DumpPhantomBank(7, 0);
  EXPECT_EQ(transmits, 1);
}

TEST_F(PhantomTest, CategoryPopUp) {
  // The pop-up lists all 32 category labels. With no choice scripted the result is -1, and
  // choosing label 4 returns 4.
  EXPECT_EQ(PM::SetCategory(), -1);
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  ASSERT_EQ(dialogs.popUps[0].items.size(), 32u);
  EXPECT_EQ(dialogs.popUps[0].items[4].text, A_____A.CatLabel[4]);
  dialogs.popUpChoices.push_back(A_____A.CatLabel[4]);
  EXPECT_EQ(PM::SetCategory(), 4);
}

TEST_F(PhantomTest, QuitAsksAboutTheBankShown) {
  open();
  // Nothing has changed here, so quitting is allowed without a question.
  EXPECT_TRUE(PM::ConfirmQuit());  // nothing changed
  PM::PHANP[0][0] = filestest::MakeProg(1, "Q");
  change(0);
  // The answers go in turn: Cancel refuses quitting, No allows it without saving, and Yes on a
  // bank without a file refuses when Save As gets no target.
  dialogs.answers = {kCancel, kNo, kYes};
  EXPECT_FALSE(PM::ConfirmQuit());
  EXPECT_TRUE(PM::ConfirmQuit());
  EXPECT_FALSE(PM::ConfirmQuit());  // Yes, but the Save As dialog was cancelled
  const std::string f = path("Quit.mvbn");
  dialogs.answers = {kYes};
  dialogs.saveFiles = {f};
  // Yes with a target writes the full 22144-byte image and allows quitting. Four questions were
  // asked, since the first call asked none.
  EXPECT_TRUE(PM::ConfirmQuit());
  EXPECT_EQ(ReadBytes(f).size(), 22144u);
  EXPECT_EQ(dialogs.asked.size(), 4u);
}
