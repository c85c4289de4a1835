// The bank list file, bank images and the short file names.
#include <fstream>

#include "model/core/FileIO.h"
#include "model/phantom/PhantomFixture.h"

using namespace phantomtest;
using filestest::ReadBytes;
using filestest::WriteBytes;

// GetFileName keeps the text after the last slash, drops a ".syx" ending but keeps ".mvbn", and
// pads or cuts it to 16 characters. A path with no slash, one ending in a slash, or an empty path
// gives 16 spaces. For example, the 20-letter name keeps its first 16 letters.
TEST(PhantomFileName, ShortNames) {
  struct Case {
    const char* path;
    std::string want;
  } cases[] = {
      {"/home/u/Bank.syx", "Bank" + std::string(12, ' ')},
      {"/home/u/Bank.mvbn", "Bank.mvbn" + std::string(7, ' ')},
      {"/x/Abcd", "Abcd" + std::string(12, ' ')},
      {"/x/ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
      {"Bank.syx", std::string(16, ' ')},
      {"/home/u/", std::string(16, ' ')},
      {"", std::string(16, ' ')},
  };
  for (const auto& c : cases) EXPECT_EQ(Phantom_Module::GetFileName(c.path), c.want) << c.path;
}

// Both labels are one-based: index 0 shows "1.", and slot 127 shows "S128" with the slot number
// padded to three digits.
TEST(PhantomLabels, RowNumbers) {
  EXPECT_EQ(Phantom_Module::BankLabel(0), "1.");
  EXPECT_EQ(Phantom_Module::BankLabel(99), "100.");
  EXPECT_EQ(Phantom_Module::SlotLabel(0), "S001");
  EXPECT_EQ(Phantom_Module::SlotLabel(127), "S128");
}

TEST_F(PhantomTest, WithoutListFileEveryBankIsEmpty) {
  // Without the list file, reading gives every bank an empty path, bank 0 is chosen, and its first
  // record is not OK.
  std::remove(PM::ListFilePath().c_str());
  open();
  for (const auto& row : PM::BankRows) EXPECT_EQ(row.Path, "");
  EXPECT_EQ(PM::PhantomBank, 0);
  EXPECT_EQ(PM::GridRows[0].Name, "");
  EXPECT_FALSE(PM::PHANP[0][0]->OK());
}

TEST_F(PhantomTest, ListFileGivesLinesToBanksInOrder) {
  // Lines end at "\n" with a trailing "\r" dropped, so the blank "\r\n" line leaves bank 1 empty.
  // Bank 2's short name loses ".syx".
  WriteBytes(PM::ListFilePath(), "p0\n\r\n/a/p2.syx\r\n");
  PM::ReadWritePHAN("R");
  EXPECT_EQ(PM::BankRows[0].Path, "p0");
  EXPECT_EQ(PM::BankRows[1].Path, "");
  EXPECT_EQ(PM::BankRows[2].Path, "/a/p2.syx");
  EXPECT_EQ(PM::BankRows[2].File, "p2" + std::string(14, ' '));

  ASSERT_TRUE(PM::ReadWritePHAN("W"));
  // Writing skips empty paths, so after reset and reading again "/a/p2.syx" moves up from bank 2
  // to bank 1.
  EXPECT_EQ(ReadBytes(PM::ListFilePath()), "p0\n/a/p2.syx\n");
  PM::reset();
  PM::ReadWritePHAN("R");
  EXPECT_EQ(PM::BankRows[0].Path, "p0");
  EXPECT_EQ(PM::BankRows[1].Path, "/a/p2.syx");
  EXPECT_EQ(PM::BankRows[2].Path, "");
}

TEST_F(PhantomTest, ListFileLinesPastTheHundredthAreIgnored) {
  std::string text;
  // 101 lines go in, but only banks 0 to 99 take a path, and writing back gives exactly 100 lines.
  for (int i = 0; i < 101; ++i) text += "/b/f" + std::to_string(i) + "\n";
  WriteBytes(PM::ListFilePath(), text);
  PM::ReadWritePHAN("R");
  EXPECT_EQ(PM::BankRows[99].Path, "/b/f99");
  ASSERT_TRUE(PM::ReadWritePHAN("W"));
  const auto lines = filestest::SplitLines(ReadBytes(PM::ListFilePath()), '\n');
  EXPECT_EQ(lines.size(), 100u);
}

TEST_F(PhantomTest, NoFilesWriteAnEmptyListThatReadsBackAsOneEmptyLine) {
  // With no paths set, writing still creates the list file, and it is empty.
  ASSERT_TRUE(PM::ReadWritePHAN("W"));
  std::ifstream in(PM::ListFilePath());
  ASSERT_TRUE(in.good());
  EXPECT_EQ(ReadBytes(PM::ListFilePath()), "");
  PM::ReadWritePHAN("R");
  EXPECT_EQ(PM::BankRows[0].Path, "");
  // An empty file name reads back as 16 spaces, as GetFileName gives for "".
  EXPECT_EQ(PM::BankRows[0].File, std::string(16, ' '));
  // A mode other than "R" or "W", here "x", still returns true.
  EXPECT_TRUE(PM::ReadWritePHAN("x"));
}

TEST_F(PhantomTest, ImageHoldsDataThenNamesAndFillsEmptySlots) {
  open();
  for (int s = 0; s < 10; ++s)
    PM::PHANP[0][s] = filestest::MakeProg(500 + s, "Slot " + std::to_string(s), s);
  const std::string image = PM::Save_Phantom_Bank(0);
  // 128 records of 149 bytes fill 19072 bytes. 128 names of 24 bytes follow, 3072 bytes, so 22144
  // in all. Slot s's name starts at 19072 + 24 * s.
  ASSERT_EQ(image.size(), 22144u);
  for (int s = 0; s < 10; ++s) {
    EXPECT_EQ(image.substr(149 * s, 149), PM::PHANP[0][s]->getDataStr());
    EXPECT_EQ(image.substr(19072 + 24 * s, 24), Plv_FileM_Module::NameStr("Slot " + std::to_string(s), 24));
  }
  const std::string& def = Rodo_Program::DefaultData();
  // Saving writes default data into the empty slots 10 to 127 of PHANP itself, so they become OK
  // and fire the grid-row hook.
  for (int s = 10; s < 128; ++s) {
    EXPECT_EQ(image.substr(149 * s, 149), def);
    EXPECT_TRUE(PM::PHANP[0][s]->OK());
  }
  // The filled slots show the default program; the others were not touched.
  EXPECT_EQ(PM::GridRows[10].Name, PM::PHANP[0][10]->Name);
  EXPECT_FALSE(PM::GridRows[10].Name.empty());
  EXPECT_EQ(PM::GridRows[0].Name, "");
  EXPECT_EQ(gridRowsChanged.size(), 128u + 118u);  // emptied on open, then 118 filled
  // The flag is the caller's to clear once the image is written.
  EXPECT_TRUE(PM::PhantomBankChg[0]);
  EXPECT_TRUE(dialogs.told.empty());

  // Loaded into another bank: the same data strings and names.
  const std::string file = path("Copy.mvbn");
  // Loading the image into bank 5 gives the same data, names padded by NameStr, bank 5's path set
  // to the file and its change flag cleared.
  WriteBytes(file, image);
  Plv_FileM_Module::FILEMANFileName = file;
  PM::Load_Phantom_Bank("", 5, file);
  for (int s = 0; s < 128; ++s) {
    EXPECT_EQ(PM::PHANP[5][s]->getDataStr(), PM::PHANP[0][s]->getDataStr());
    EXPECT_EQ(PM::PHANP[5][s]->Name, Plv_FileM_Module::NameStr(PM::PHANP[0][s]->Name, 24));
  }
  EXPECT_EQ(PM::BankRows[5].Path, file);
  EXPECT_FALSE(PM::PhantomBankChg[5]);
}

TEST_F(PhantomTest, EmptyBankHasNothingToSave) {
  open();
  PM::PhantomBankChg[0] = true;
  // With no OK record the image is empty, the user is told "Nothing to save.", and the flag set
  // above stays.
  EXPECT_EQ(PM::Save_Phantom_Bank(0), "");
  EXPECT_EQ(dialogs.told, std::vector<std::string>{"Nothing to save."});
  EXPECT_TRUE(PM::PhantomBankChg[0]);
}

TEST_F(PhantomTest, NameBlockWinsUntilRowIsRefreshed) {
  open();
  const std::string file = path("Names.mvbn");
  // The block's name area is compared with the record data's own name through NameOf below.
  const std::string block = filestest::MakeBlock(3, "X");
  WriteBytes(file, block);
  Plv_FileM_Module::FILEMANFileName = file;
  PM::Load_Phantom_Bank("", 0, file);
  const std::string field = block.substr(19072 + 24 * 4, 24);
  // After a load, grid row 4 shows the 24-byte field from the name block, and saving writes that
  // field back unchanged.
  EXPECT_EQ(PM::GridRows[4].Name, field);
  EXPECT_EQ(PM::Save_Phantom_Bank(0).substr(19072 + 24 * 4, 24), field);
  // PhanList refreshes row 4 from the record's data, so the row now shows the name inside the
  // data.
  PM::PhanList(0, 4);
  EXPECT_EQ(PM::GridRows[4].Name, Rodo_UnPack_Module::NameOf(block.substr(149 * 4, 149)));
  EXPECT_EQ(PM::PHANP[0][4]->Name, field);  // the record keeps its name
}

TEST_F(PhantomTest, FilesOfOtherLengthsChangeNothing) {
  open();
  PM::PHANP[0][3] = filestest::MakeProg(9, "Kept");
  PM::PhantomBankChg[0] = true;
  // These lengths are one byte short of and one byte over 22144. Neither load fires a hook,
  // replaces slot 3, clears the change flag or tells the user anything.
  for (size_t len : {22143u, 22145u}) {
    const std::string file = path("Odd" + std::to_string(len));
    WriteBytes(file, std::string(len, '\x01'));
    Plv_FileM_Module::FILEMANFileName = file;
    gridRowsChanged.clear();
    bankRowsChanged.clear();
    PM::Load_Phantom_Bank("", 0, file);
    EXPECT_TRUE(gridRowsChanged.empty());
    EXPECT_TRUE(bankRowsChanged.empty());
    EXPECT_EQ(PM::PHANP[0][3]->Name, Plv_FileM_Module::NameStr("Kept", 24));
    EXPECT_TRUE(PM::PhantomBankChg[0]);
  }
  EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(PhantomTest, LoadBankDataThroughTheOpenDialog) {
  open();
  const std::string file = bankFile("Open.mvbn", 4);
  dialogs.openFiles.push_back(file);
  // LoadBankData takes its path from the scripted open dialog and loads it into the shown bank 0.
  // It records the path both in the bank row and in PhantomPath.
  PM::LoadBankData();
  EXPECT_TRUE(PM::PHANP[0][127]->OK());
  EXPECT_EQ(PM::BankRows[0].Path, file);
  EXPECT_EQ(PM::PhantomPath, file);
}

TEST_F(PhantomTest, SaveBanksWritesEveryBankWithAFileAndSomethingInIt) {
  open();
  // Each bank case appears once below: written, empty, unwritable folder, no file, and the
  // out-of-range bank 200.
  const std::string a = bankFile("A.mvbn", 1), b = bankFile("B.mvbn", 2), c = bankFile("C.mvbn", 3);
  PM::LogPhantomPath(a, 3);
  PM::LogPhantomPath(b, 4);
  PM::LogPhantomPath(c, 5);                         // bank 5 stays empty: its file is left alone
  PM::LogPhantomPath(path("gone/D.mvbn"), 6);        // a folder that does not exist
  for (int64_t bank : {3, 4, 6, 7}) {              // bank 7 has no file
    PM::PHANP[bank][0] = filestest::MakeProg(700 + bank, "Bank " + std::to_string(bank), 2);
    PM::PhantomBankChg[bank] = true;
  }
  // Bank 5's bytes are read before the save to show that an empty bank leaves its file as it was.
  const std::string before = *FileIO::readFile(c);

  EXPECT_EQ(PM::SaveBanks({3, 4, 5, 6, 7, 200}), 1);
  for (int64_t bank : {3, 4}) {
    const auto written = FileIO::readFile(PM::BankRows[bank].Path);
    ASSERT_TRUE(written.has_value());
    ASSERT_EQ(written->size(), 22144u);
    EXPECT_EQ(written->substr(0, 149), PM::PHANP[bank][0]->getDataStr());
    EXPECT_EQ(written->substr(19072, 24), Plv_FileM_Module::NameStr("Bank " + std::to_string(bank), 24));
    // Only the banks actually written get their change flag cleared.
    EXPECT_FALSE(PM::PhantomBankChg[bank]);
  }
  EXPECT_EQ(*FileIO::readFile(c), before);
  EXPECT_TRUE(PM::PhantomBankChg[6]) << "not written: still marked";
  EXPECT_TRUE(PM::PhantomBankChg[7]);
  EXPECT_TRUE(dialogs.told.empty());
}
