// The librarian store, library files and the librarian file, and New Library.

#include <sys/stat.h>

#include <filesystem>

#include "FilesTestUtil.h"
#include "model/files/BankBlock.h"
#include "model/files/Plv_Initial_Module.h"

namespace fs = std::filesystem;
using namespace filestest;
using Rodo_Lib_Module::LIB_RODO;
using Rodo_Lib_Module::LIB_SIZE;

namespace {

// Fixture for the librarian tests. Its Record helper builds the byte records that the library file
// tests write and expect to read back.
class Librarian : public FilesTest {
 protected:
  // A 200-byte library record.
  static std::string Record(uint32_t seed, const std::string& name, unsigned char cat) {
    // The layout matches what the round-trip test checks: 149 bytes of program data, 11 filler
    // bytes, the name padded to 24, 15 filler bytes, then the category byte. That makes 149 + 11 +
    // 24 + 15 + 1 = 200 bytes, and the loader files each record by its last byte.
    return seededProgramData(seed, "inside " + name, cat) + "xxxxxyyyyyk" + Plv_FileM_Module::NameStr(name, 24) +
           "nnnnnmmmmmjjjjj" + std::string(1, static_cast<char>(cat));
  }
};

TEST_F(Librarian, AddCopiesWithTargetCategoryAndSourceName) {
  // With category 0 current, adding to 12 touches only 12's count label, not the list on screen.
  A_____A.Cur_Cat = 0;
  auto src = MakeProg(1, "Data name", 5);
  src->Name = "Shown name";
  ASSERT_TRUE(Rodo_Lib_Module::Libra_AddItem(src, 12));
  ASSERT_EQ(LIB_SIZE[12], 1);
  const auto& added = LIB_RODO[12][0];
  // The entry is a new program rather than the source pointer, so later edits to one do not reach
  // the other.
  EXPECT_NE(added, src);
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(*added->DATA), 12);
  EXPECT_EQ(added->Cat, 12);
  // The entry takes the source's Name field, not the name inside its data ("Data name"). Both its
  // data's category and its Cat take the target category.
  EXPECT_EQ(added->Name, "Shown name");
  // The source is unchanged.
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(*src->DATA), 5);
  EXPECT_EQ(src->Cat, 5);
  // Another category than the current one: only its count label changes.
  EXPECT_TRUE(hooks.displayed.empty());
  // A non-empty category's caption reads "(n)"; an empty one reads "-".
  EXPECT_EQ(hooks.caption(12), "(1)");
  // Into the current category: the list is shown again.
  ASSERT_TRUE(Rodo_Lib_Module::Libra_AddItem(src, 0));
  // Adding into the current category redisplays that category's list once.
  EXPECT_EQ(hooks.displayed, std::vector<int64_t>{0});
}

TEST_F(Librarian, InvalidProgramOrFullCategoryChangesNothing) {
  // A program without data, a null pointer and a category past 31 are all refused before any count
  // or caption changes.
  EXPECT_FALSE(Rodo_Lib_Module::Libra_AddItem(std::make_shared<Rodo_Program>(), 3));
  EXPECT_FALSE(Rodo_Lib_Module::Libra_AddItem(nullptr, 3));
  EXPECT_FALSE(Rodo_Lib_Module::Libra_AddItem(MakeProg(1, "x"), 32));
  EXPECT_EQ(LIB_SIZE[3], 0);
  EXPECT_TRUE(hooks.captions.empty());
  // A count of 10001 is taken as full. Compare category 30 below, where 10000 leaves room for
  // exactly one more.
  LIB_SIZE[4] = 10001;
  EXPECT_FALSE(Rodo_Lib_Module::Libra_AddItem(MakeProg(1, "x"), 4));
  EXPECT_EQ(LIB_SIZE[4], 10001);
  EXPECT_TRUE(hooks.captions.empty());
}

TEST_F(Librarian, DeleteClosesTheGapInOrder) {
  // Category 3 is not the current one, so deleting from it only updates its caption.
  A_____A.Cur_Cat = 7;
  for (int i = 0; i < 3; ++i) Rodo_Lib_Module::AddPresetToLibLg(MakeProg(i, "P" + std::to_string(i)), 3);
  const auto p1 = LIB_RODO[3][1], p2 = LIB_RODO[3][2];
  // Removing index 0 moves each later entry down one place, keeping their order.
  Rodo_Lib_Module::Libra_DeleteItem(0, 3);
  EXPECT_EQ(LIB_SIZE[3], 2);
  EXPECT_EQ(LIB_RODO[3][0], p1);
  EXPECT_EQ(LIB_RODO[3][1], p2);
  EXPECT_EQ(hooks.caption(3), "(2)");
  Rodo_Lib_Module::Libra_DeleteItems(5, 3);  // outside: nothing
  EXPECT_EQ(LIB_SIZE[3], 2);
  Rodo_Lib_Module::Libra_DeleteItem(1, 3);
  Rodo_Lib_Module::Libra_DeleteItem(0, 3);
  EXPECT_EQ(LIB_SIZE[3], 0);
  // Once the last entries are deleted the count is 0 and the caption falls back to "-".
  EXPECT_EQ(hooks.caption(3), "-");
}

TEST_F(Librarian, AddCurrentStoresEditBufferWithCurrentCategory) {
  Module_New_Module::ConstructParams();
  A_____A.CatBit = 9;  // the edit buffer's own category
  const std::string name = "Edit buffer name        ";
  for (int i = 0; i < 24; ++i) A_____A.PresetName[i] = static_cast<unsigned char>(name[i]);
  A_____A.Cur_Cat = 20;
  // The packed entry goes to the current category, 20, not to the edit buffer's CatBit, 9. Its
  // name is the 24-character PresetName.
  Rodo_Lib_Module::Libra_AddCurrent();
  ASSERT_EQ(LIB_SIZE[20], 1);
  const auto& p = LIB_RODO[20][0];
  // 149 bytes is one packed program, the same length as the data part of a library record.
  EXPECT_EQ(p->DATA->size(), 149u);
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(*p->DATA), 20);
  EXPECT_EQ(p->Cat, 20);
  EXPECT_EQ(p->Name, name);
}

TEST_F(Librarian, ClearCatEmptiesCurrentCategory) {
  A_____A.Cur_Cat = 2;
  Rodo_Lib_Module::AddPresetToLibLg(MakeProg(1, "a"), 2);
  // Clearing the current category empties it, calls the clear hook once and shows the now empty
  // list.
  Rodo_Lib_Module::Libra_ClearCat(2);
  EXPECT_EQ(LIB_SIZE[2], 0);
  EXPECT_EQ(hooks.clears, 1);
  EXPECT_EQ(hooks.caption(2), "-");
  EXPECT_EQ(hooks.displayed, std::vector<int64_t>{2});
}

TEST_F(Librarian, InitCatSetsTheThirtyTwoNames) {
  // Index 32 is outside the 32 names InitCat writes (0 to 31), so it must keep its marker.
  A_____A.CatLabel[32] = "untouched";
  Plv_Initial_Module::InitCat();
  EXPECT_EQ(A_____A.CatLabel[0], "- Not Assigned -");
  EXPECT_EQ(A_____A.CatLabel[12], "Instruments");
  EXPECT_EQ(A_____A.CatLabel[21], "Model D");
  EXPECT_EQ(A_____A.CatLabel[31], "Sound FX");
  EXPECT_EQ(A_____A.CatLabel[32], "untouched");
}

TEST_F(Librarian, CopyFromTopToLib) {
  for (int i = 0; i < 3; ++i) A_____A.TopKids[i] = MakeProg(50 + i, "Kid " + std::to_string(i), 1);
  A_____A.Cur_Cat = 6;
  // An empty store (records left from before a clear are not entries).
  A_____A.TopKidsCount = 0;
  ZZZZA.CopyFromTopToLib();
  EXPECT_EQ(dialogs.told, std::vector<std::string>{"Nothing to paste!"});
  EXPECT_EQ(LIB_SIZE[6], 0);
  A_____A.TopKidsCount = 3;
  // Each of the first TopKidsCount programs is copied into the current category, and each source
  // program's own Cat is set to that category too.
  ZZZZA.CopyFromTopToLib();
  ASSERT_EQ(LIB_SIZE[6], 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(LIB_RODO[6][i]->Name, A_____A.TopKids[i]->Name);
    EXPECT_EQ(A_____A.TopKids[i]->Cat, 6);
  }
  // A successful paste shows the bank window once.
  EXPECT_EQ(hooks.bankWindowShown, 1);
}

// --- Library files

TEST_F(Librarian, LoadFilesRecordsByCategoryByte) {
  // Category 0 is current, so after loading its list is shown once; category 3 only gets its
  // caption.
  A_____A.Cur_Cat = 0;
  const std::string path = dir + "/two.mvl";
  WriteBytes(path, Record(1, "Lead", 3) + Record(2, "Pad", 0));
  ASSERT_TRUE(ZZZZA.Load_RodoLib_File(path));
  ASSERT_EQ(LIB_SIZE[3], 1);
  ASSERT_EQ(LIB_SIZE[0], 1);
  // A short name comes back padded with spaces to 24 characters.
  EXPECT_EQ(LIB_RODO[3][0]->Name, "Lead" + std::string(20, ' '));
  EXPECT_EQ(LIB_RODO[3][0]->Cat, 3);
  EXPECT_EQ(hooks.caption(3), "(1)");
  EXPECT_EQ(hooks.displayed, std::vector<int64_t>{0});
  // After a successful load, the status line names the loaded path.
  EXPECT_EQ(hooks.status, std::vector<std::string>{" Loaded: " + path});
  // Loading twice files the programs twice.
  ASSERT_TRUE(ZZZZA.Load_RodoLib_File(path));
  // There is no duplicate check, so a second load of the same file adds the same programs again.
  EXPECT_EQ(LIB_SIZE[3], 2);
}

TEST_F(Librarian, BankBlockGoesIntoCurrentCategory) {
  A_____A.Cur_Cat = 5;
  // A bank block holds 128 programs. First come 128 data blocks of 149 bytes, then 128 names of 24
  // bytes starting at 149 × 128 = 19072.
  const std::string block = MakeBlock(3);
  WriteBytes(dir + "/bank.mvbn", block);
  ASSERT_TRUE(ZZZZA.Load_RodoLib_File(dir + "/bank.mvbn"));
  // The whole block goes into the current category, 5, whatever category the data holds.
  ASSERT_EQ(LIB_SIZE[5], 128);
  EXPECT_EQ(LIB_RODO[5][127]->Cat, 5);
  EXPECT_EQ(LIB_RODO[5][127]->Name, block.substr(19072 + 24 * 127, 24));
  EXPECT_EQ(*LIB_RODO[5][127]->DATA, block.substr(149 * 127, 149));
}

TEST_F(Librarian, RefusedFilesAddNothingAndSayWhy) {
  Rodo_Lib_Module::AddPresetToLibLg(MakeProg(9, "kept"), 1);
  struct Case {
    const char* what;
    std::string content;
  };
  LIB_SIZE[30] = 10000;  // room for one more
  // The second case fails at its second record, yet category 3 stays empty, so no record is filed
  // until the whole file has passed.
  const std::vector<Case> cases = {
      {"length not a multiple of 200", Record(1, "a", 1) + "x"},
      {"category byte 40 after a good record", Record(1, "a", 3) + Record(2, "b", 40)},
      {"no room for two in category 30", Record(1, "a", 2) + Record(2, "b", 30) + Record(3, "c", 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.told.clear();
    hooks.status.clear();
    WriteBytes(dir + "/bad.mvl", c.content);
    // A refused file returns false, shows one message, sets no status line and changes no count.
    EXPECT_FALSE(ZZZZA.Load_RodoLib_File(dir + "/bad.mvl"));
    EXPECT_EQ(dialogs.told.size(), 1u);
    EXPECT_TRUE(hooks.status.empty());
    EXPECT_EQ(LIB_SIZE[1], 1);
    EXPECT_EQ(LIB_SIZE[2], 0);
    EXPECT_EQ(LIB_SIZE[3], 0);
    EXPECT_EQ(LIB_SIZE[30], 10000);
  }
  // A missing or empty file is silent.
  dialogs.told.clear();
  // A missing file returns false without a message, unlike a refused one.
  EXPECT_FALSE(ZZZZA.Load_RodoLib_File(dir + "/missing.mvl"));
  EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(Librarian, StartUpLoadKeepsARefusedLibrarianFileAside) {
  const std::string path = Rodo_Lib_Module::LibraryFilePath();
  WriteBytes(path, Record(1, "a", 1) + "xyz");
  EXPECT_FALSE(ZZZZA.Load_RodoLib_File(path, /*fromMenu=*/false));
  // A refused librarian file loaded at start-up is renamed to its path plus ".unread", keeping all
  // its 200 + 3 = 203 bytes.
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(ReadBytes(path + ".unread").size(), 203u);
  EXPECT_EQ(dialogs.told.size(), 1u);
}

TEST_F(Librarian, StartUpLoadKeepsALibrarianFileThatGivesNothingAside) {
  const std::string path = Rodo_Lib_Module::LibraryFilePath();
  fs::create_directory(path);  // there, but nothing the reader can take
  EXPECT_FALSE(ZZZZA.Load_RodoLib_File(path, /*fromMenu=*/false));
  // The directory is moved aside to ".unread" the same way, with one message.
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::is_directory(path + ".unread"));
  EXPECT_EQ(dialogs.told.size(), 1u);
  // An empty librarian file is simply empty.
  dialogs.told.clear();
  WriteBytes(path, "");
  // The empty file returns false but stays where it is, with no message.
  EXPECT_FALSE(ZZZZA.Load_RodoLib_File(path, /*fromMenu=*/false));
  EXPECT_TRUE(fs::exists(path));
  EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(Librarian, NamedPipeIsNotOpened) {
  // Opening a pipe for reading would wait for a writer forever.
  const std::string path = dir + "/pipe.mvl";
  // 0600 lets only the owner read and write the pipe.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // For the pipe, Load_File returns an empty string instead of blocking.
  EXPECT_EQ(ZZZZA.Load_File(path), "");
}

TEST_F(Librarian, SaveAndLoadRoundTrip) {
  // Three categories with three programs each make nine records, 9 × 200 = 1800 bytes.
  for (int c : {0, 4, 31}) {
    for (int i = 0; i < 3; ++i) {
      auto p = MakeProg(c * 10 + i, "Prog" + std::to_string(i), c);
      p->Name = "Name " + std::to_string(c) + "/" + std::to_string(i);  // shorter than 24
      Rodo_Lib_Module::AddPresetToLibLg(p, c);
    }
  }
  const std::string path = dir + "/lib.mvl";
  ASSERT_TRUE(ZZZZA.Save_RodoLib(path));
  const std::string f = ReadBytes(path);
  ASSERT_EQ(f.size(), 9u * 200);
  // The first record's fillers sit at their offsets: the 11 after the data at 149, and the 15
  // before the category byte at 184.
  EXPECT_EQ(f.substr(149, 11), "xxxxxyyyyyk");
  EXPECT_EQ(f.substr(184, 15), "nnnnnmmmmmjjjjj");
  // Records are saved category by category in order. So the first holds category 0, and the ninth,
  // at 200 × 8 + 199 = 1799, holds category 31.
  EXPECT_EQ(f[199], 0);
  EXPECT_EQ(f[200 * 8 + 199], 31);
  std::vector<std::string> before;
  for (int c : {0, 4, 31}) {
    for (int i = 0; i < 3; ++i) before.push_back(*LIB_RODO[c][i]->DATA);
  }
  // reset empties the library so that the load alone fills it.
  Rodo_Lib_Module::reset();
  ASSERT_TRUE(ZZZZA.Load_RodoLib_File(path));
  size_t k = 0;
  for (int c : {0, 4, 31}) {
    ASSERT_EQ(LIB_SIZE[c], 3);
    for (int i = 0; i < 3; ++i, ++k) {
      EXPECT_EQ(*LIB_RODO[c][i]->DATA, before[k]);
      // Names are padded to 24 with NameStr when saved, so they come back padded.
      EXPECT_EQ(LIB_RODO[c][i]->Name,
                Plv_FileM_Module::NameStr("Name " + std::to_string(c) + "/" + std::to_string(i), 24));
      EXPECT_EQ(LIB_RODO[c][i]->Cat, c);
    }
  }
}

TEST_F(Librarian, EmptyLibrarySavesZeroBytesWhichLoadsAsNothing) {
  const std::string path = dir + "/empty.mvl";
  // Saving an empty library still succeeds and writes a zero-byte file; loading that file returns
  // false.
  ASSERT_TRUE(ZZZZA.Save_RodoLib(path));
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);
  EXPECT_FALSE(ZZZZA.Load_RodoLib_File(path));
}

TEST_F(Librarian, TopOffspringFileFilesEachByItsOwnCategory) {
  A_____A.TopKidsCount = 3;
  // All three programs have category 0 in their data, but their Cat fields are set differently
  // below, and the file records those Cat values.
  for (int i = 0; i < 3; ++i) A_____A.TopKids[i] = MakeProg(i, "Top", 0);
  A_____A.TopKids[0]->Cat = 2;
  A_____A.TopKids[1]->Cat = 9;
  A_____A.TopKids[2]->Cat = 2;
  const std::string path = dir + "/top.mvl";
  ASSERT_TRUE(ZZZZA.Save_RodoTop(path));
  // Three records of 200 bytes each.
  EXPECT_EQ(ReadBytes(path).size(), 600u);
  ASSERT_TRUE(ZZZZA.Load_RodoLib_File(path));
  // On reload, each record goes by its category byte: two into category 2, one into category 9.
  EXPECT_EQ(LIB_SIZE[2], 2);
  EXPECT_EQ(LIB_SIZE[9], 1);
}

// --- New library

class NewLibrary : public Librarian {
 protected:
  void SetUp() override {
    Librarian::SetUp();
    // Four programs alternate between categories 0 and 1 (i % 2), two in each.
    for (int i = 0; i < 4; ++i) Rodo_Lib_Module::AddPresetToLibLg(MakeProg(i, "p"), i % 2);
  }
  // Sums every category count, giving the whole library's size.
  static int64_t Total() {
    int64_t n = 0;
    for (int64_t s : LIB_SIZE) n += s;
    return n;
  }
};

TEST_F(NewLibrary, CancelKeepsEverything) {
  // Answer 0 is Cancel. There is one question, offering Cancel, OK and No, and nothing is removed.
  dialogs.questionAnswers = {0};
  Rodo_Lib_Module::Libra_NewLibrary();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "Would you like to save changes to the library?");
  EXPECT_TRUE(dialogs.questions[0].showCancel && dialogs.questions[0].showOK && dialogs.questions[0].showNO);
  EXPECT_EQ(Total(), 4);
  // A box closed without a click keeps everything too.
  A_____A.OKselect = 2;
  Rodo_Lib_Module::Libra_NewLibrary();
  EXPECT_EQ(A_____A.OKselect, 0);
  EXPECT_EQ(Total(), 4);
}

TEST_F(NewLibrary, NoEmptiesWithoutWriting) {
  // Answer 2 is No. Every category is emptied, the clear hook runs once, every caption becomes "-"
  // and no save dialog opens.
  dialogs.questionAnswers = {2};
  Rodo_Lib_Module::Libra_NewLibrary();
  EXPECT_EQ(Total(), 0);
  EXPECT_EQ(hooks.clears, 1);
  for (int c = 0; c < 32; ++c) EXPECT_EQ(hooks.caption(c), "-");
  EXPECT_TRUE(dialogs.fileTitles.empty());
}

TEST_F(NewLibrary, EmptiedOnlyAfterASuccessfulSave) {
  // OK, then the save dialog is cancelled: the library stays.
  dialogs.questionAnswers = {1};
  Rodo_Lib_Module::Libra_NewLibrary();
  EXPECT_EQ(hooks.status.back(), "File not saved");
  EXPECT_EQ(Total(), 4);
  // OK, then a save that fails: the library stays.
  dialogs.questionAnswers = {1};
  // A path in a folder that does not exist makes the save fail, so the library is kept.
  dialogs.saveFiles = {dir + "/missing-folder/lib"};
  Rodo_Lib_Module::Libra_NewLibrary();
  EXPECT_EQ(Total(), 4);
  EXPECT_EQ(hooks.status.back(), "File not saved");
  // OK, then a save that succeeds: emptied, and the file holds the old library.
  dialogs.questionAnswers = {1};
  dialogs.saveFiles = {dir + "/lib"};
  Rodo_Lib_Module::Libra_NewLibrary();
  EXPECT_EQ(Total(), 0);
  // The chosen name gets ".mvl" appended, and the file holds the four old programs: 4 × 200 = 800
  // bytes.
  EXPECT_EQ(ReadBytes(dir + "/lib.mvl").size(), 800u);
}

TEST_F(NewLibrary, EmptyLibraryOnlySaysSo) {
  Rodo_Lib_Module::reset();
  // With nothing in the library, a note is shown and no question is asked.
  Rodo_Lib_Module::Libra_NewLibrary();
  EXPECT_EQ(dialogs.notes, std::vector<std::string>{"Nothing in the Library!"});
  EXPECT_TRUE(dialogs.questions.empty());
}

}  // namespace
