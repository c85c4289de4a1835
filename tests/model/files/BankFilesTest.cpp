// All-data files, whole-file reads and writes, and the editor data file.

#include <filesystem>

#include "FilesTestUtil.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/Additions_Module.h"
#include "model/files/Rodo_File_Load_Module.h"

namespace fs = std::filesystem;
using namespace filestest;

namespace {

class BankFiles : public FilesTest {};

// Load_File gives empty text for a missing file, an empty file and an empty path, and raises no
// dialog for any of them.
TEST_F(BankFiles, ReadingMissingOrEmptyFileGivesEmptyString) {
  EXPECT_EQ(ZZZZA.Load_File(dir + "/none.mvr"), "");
  WriteBytes(dir + "/empty.mvr", "");
  EXPECT_EQ(ZZZZA.Load_File(dir + "/empty.mvr"), "");
  EXPECT_EQ(ZZZZA.Load_File(""), "");
  EXPECT_TRUE(dialogs.told.empty());
}

// Save_File must truncate: 1000 old bytes replaced by 3 leave a 3-byte file.
TEST_F(BankFiles, SaveReplacesLongerFileByExactlyTheNewContent) {
  const std::string path = dir + "/f.bin";
  WriteBytes(path, std::string(1000, 'x'));
  ASSERT_TRUE(ZZZZA.Save_File(path, "abc"));
  EXPECT_EQ(ReadBytes(path), "abc");
}

// An all-data file is 7 bank blocks of 22144 bytes, 155008 in all. Each block holds 128 data
// records of 149 bytes (19072) followed by 128 name fields of 24 bytes (3072).
TEST_F(BankFiles, AllDataLayoutOffsetsAndNameFields) {
  FillBanks();
  Rodo_Banks::Slot(0, 0)->Name = "Bass";
  Rodo_Banks::Slot(0, 1)->Name = "A name that is far longer than the field";
  const std::string path = dir + "/all.mvr";
  ASSERT_TRUE(ZZZZA.Save_Rodo(path));
  const std::string f = ReadBytes(path);
  ASSERT_EQ(f.size(), 155008u);
  // Bank C (2), slot 5: data at 45,033, name field at 63,480.
  EXPECT_EQ(f.substr(45033, 149), *Rodo_Banks::Slot(2, 5)->DATA);
  // The offsets work out as 2 × 22144 + 5 × 149 = 45033 and 2 × 22144 + 19072 + 5 × 24 = 63480.
  EXPECT_EQ(f.substr(63480, 24), Rodo_Banks::Slot(2, 5)->Name);
  // Names are padded with blanks to 24 bytes and cut after 24.
  EXPECT_EQ(f.substr(19072, 24), "Bass" + std::string(20, ' '));
  EXPECT_EQ(f.substr(19096, 24), "A name that is far longe");
}

// One empty record in bank 4, slot 77 stops the save before anything is written. The message
// letters banks from A and numbers programs from 1.
TEST_F(BankFiles, SavingWithAnEmptySlotWritesNothingAndKeepsOldFile) {
  FillBanks();
  Rodo_Banks::Put(4, 77, std::make_shared<Rodo_Program>());
  const std::string path = dir + "/all.mvr";
  WriteBytes(path, "old content");
  std::string error;
  EXPECT_FALSE(ZZZZA.Save_Rodo(path, &error));
  EXPECT_NE(error.find("bank E, program 78"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(path), "old content");
}

TEST_F(BankFiles, FailedWriteKeepsOldFileAndSaysWhy) {
  FillBanks();
  std::string error;
  EXPECT_FALSE(ZZZZA.Save_Rodo(dir + "/no/such/folder/all.mvr", &error));
  EXPECT_FALSE(error.empty());
}

// --- The editor data file

class EditorData : public FilesTest {
 protected:
  std::string dataPath() const { return Additions_Module::Path_EditorData(); }
  // True only when every slot of the 7 banks holds a record that passes OK and carries the default
  // data.
  static bool AllDefault() {
    const std::string& def = Rodo_Program::DefaultData();
    for (int b = 0; b < 7; ++b) {
      for (int p = 0; p < 128; ++p) {
        const auto& r = Rodo_Banks::Slot(b, p);
        if (!r || !r->OK() || *r->DATA != def) return false;
      }
    }
    return true;
  }
  static void EmptyBanks() {
    for (int b = 0; b < 7; ++b) {
      for (int s = 0; s < 128; ++s) Rodo_Banks::Put(b, s, std::make_shared<Rodo_Program>());
    }
  }
};

// With no editor data file, loading gives defaults and raises no dialog, and the save at quit
// writes a full 155008-byte file.
TEST_F(EditorData, FirstStartGivesDefaultsAndQuitWritesAllData) {
  EmptyBanks();
  Rodo_File_Load_Module::PreLoad_Rodo();
  EXPECT_TRUE(AllDefault());
  EXPECT_NE(Rodo_Banks::Slot(0, 0), Rodo_Banks::Slot(0, 1));  // a record of its own in every slot
  EXPECT_TRUE(dialogs.told.empty());
  ASSERT_TRUE(Rodo_File_Load_Module::PreSave_Rodo());
  EXPECT_EQ(ReadBytes(dataPath()).size(), 155008u);
}

// Saving and loading again must give back each slot's data and its 24-byte name field, even where
// the name differs from the data. Cat is not kept and reads 0.
TEST_F(EditorData, QuitAndStartAgainGivesBackDataNamesAndHeadForms) {
  FillBanks();
  Rodo_Banks::Put(1, 3, MakeProg(77, "Received", 4, /*bankForm=*/true));
  Rodo_Banks::Slot(1, 4)->Name = "Other than the data";  // name field differs from the data
  std::vector<std::string> data, names;
  for (int b = 0; b < 7; ++b) {
    for (int p = 0; p < 128; ++p) {
      data.push_back(*Rodo_Banks::Slot(b, p)->DATA);
      names.push_back(Plv_FileM_Module::NameStr(Rodo_Banks::Slot(b, p)->Name, 24));
    }
  }
  ASSERT_TRUE(Rodo_File_Load_Module::PreSave_Rodo());
  EmptyBanks();
  Rodo_File_Load_Module::PreLoad_Rodo();
  size_t k = 0;
  for (int b = 0; b < 7; ++b) {
    for (int p = 0; p < 128; ++p, ++k) {
      const auto& r = Rodo_Banks::Slot(b, p);
      EXPECT_EQ(*r->DATA, data[k]);
      EXPECT_EQ(r->Name, names[k]);
      EXPECT_EQ(r->Cat, 0);
    }
  }
  EXPECT_EQ(Rodo_Banks::Slot(1, 4)->Name, Plv_FileM_Module::NameStr("Other than the data", 24));
  EXPECT_EQ(static_cast<uint8_t>((*Rodo_Banks::Slot(1, 3)->DATA)[0]), 0x04);
}

// A file of one bank block (22144 bytes) fills only the current bank, here 2, with data at 149 × p
// and names at 19072 + 24 × p. Every other bank gets defaults.
TEST_F(EditorData, OneBankFileFillsCurrentBankAndDefaultsElsewhere) {
  EmptyBanks();
  Rodo_Banks::SetCurrentBank(2);
  const std::string block = MakeBlock(5);
  WriteBytes(dataPath(), block);
  Rodo_File_Load_Module::PreLoad_Rodo();
  for (int p = 0; p < 128; ++p) {
    EXPECT_EQ(*Rodo_Banks::Slot(2, p)->DATA, block.substr(149 * p, 149));
    EXPECT_EQ(Rodo_Banks::Slot(2, p)->Name, block.substr(19072 + 24 * p, 24));
  }
  for (int b : {0, 1, 3, 4, 5, 6}) {
    for (int p = 0; p < 128; ++p) {
      ASSERT_TRUE(Rodo_Banks::Slot(b, p)->OK());
      EXPECT_EQ(*Rodo_Banks::Slot(b, p)->DATA, Rodo_Program::DefaultData());
    }
  }
  EXPECT_TRUE(dialogs.told.empty());
  // And the quit can write it.
  EXPECT_TRUE(Rodo_File_Load_Module::PreSave_Rodo());
}

// A file of any other length is moved aside unread, the user is told once and defaults are used.
// The first kept file is named .unread, the second .unread-2 and the fourth .unread-4.
TEST_F(EditorData, UnacceptedLengthIsKeptAsideToldOnceAndDefaultsUsed) {
  // The data-only layout and one byte more than all data are not editor data files.
  for (size_t len : {size_t{136576}, size_t{155009}, size_t{22145}, size_t{5}}) {
    SCOPED_TRACE(len);
    EmptyBanks();
    dialogs.told.clear();
    const std::string content(len, '\x11');
    WriteBytes(dataPath(), content);
    Rodo_File_Load_Module::PreLoad_Rodo();
    EXPECT_TRUE(AllDefault());
    ASSERT_EQ(dialogs.told.size(), 1u);
    // The data file name is free again, so the save at quit writes a new file without touching the
    // kept one.
    EXPECT_FALSE(fs::exists(dataPath()));
    // The quit then writes a new file beside the kept one.
    ASSERT_TRUE(Rodo_File_Load_Module::PreSave_Rodo());
    EXPECT_EQ(ReadBytes(dataPath()).size(), 155008u);
    fs::remove(dataPath());
  }
  EXPECT_EQ(ReadBytes(dataPath() + ".unread"), std::string(136576, '\x11'));
  EXPECT_EQ(ReadBytes(dataPath() + ".unread-2").size(), 155009u);
  EXPECT_EQ(ReadBytes(dataPath() + ".unread-4").size(), 5u);
}

TEST_F(EditorData, FileThatGivesNothingIsKeptAsideNotReplaced) {
  // Too large to be read (sparse, so nothing is really written).
  fs::create_directories(fs::path(dataPath()).parent_path());
  { std::ofstream(dataPath(), std::ios::binary) << "x"; }
  // At 200 × 1024 × 1024 = 209715200 bytes the file is too large to be read, so it is moved aside
  // whole.
  fs::resize_file(dataPath(), 200u * 1024 * 1024);
  EmptyBanks();
  Rodo_File_Load_Module::PreLoad_Rodo();
  EXPECT_TRUE(AllDefault());
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(fs::file_size(dataPath() + ".unread"), 200u * 1024 * 1024);
  fs::remove(dataPath() + ".unread");
  // An empty file holds nothing to keep.
  dialogs.told.clear();
  WriteBytes(dataPath(), "");
  Rodo_File_Load_Module::PreLoad_Rodo();
  EXPECT_TRUE(dialogs.told.empty());
  EXPECT_FALSE(fs::exists(dataPath() + ".unread"));
}

// With neither XDG_CONFIG_HOME nor HOME set there is no folder for the data file, so loading gives
// defaults and the save fails with a message.
TEST_F(EditorData, WithoutPreferencesFolderNothingIsReadOrWritten) {
  unsetenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string oldHome = home ? home : "";
  unsetenv("HOME");
  EmptyBanks();
  Rodo_File_Load_Module::PreLoad_Rodo();
  EXPECT_TRUE(AllDefault());
  std::string error;
  EXPECT_FALSE(Rodo_File_Load_Module::PreSave_Rodo(&error));
  EXPECT_FALSE(error.empty());
  // HOME is put back only if it was set before.
  if (!oldHome.empty()) setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
