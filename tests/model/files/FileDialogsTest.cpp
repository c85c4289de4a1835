// File kinds, the open and save dialogs, and the whole-file helpers of the phantom banks.

#include <filesystem>

#include "FilesTestUtil.h"
#include "model/banks/Rodo_Banks.h"

namespace fs = std::filesystem;
using namespace filestest;
namespace FM = Plv_FileM_Module;

namespace {

class FileDialogs : public FilesTest {};

TEST_F(FileDialogs, GetRidOdWildCh) {
  // Slashes, apostrophes and dots become blanks except the last of each. Backslash, comma,
  // semicolon, colon, question mark and asterisk become blanks too.
  const std::pair<std::string, std::string> cases[] = {
      {"a/b/c", "a b/c"},
      {"it's Bob's band's", "it s Bob s band's"},
      {"my.bank.mvbn", "my bank.mvbn"},
      {"plain name", "plain name"},
      {"", ""},
      {"a\\b,c;d:e?f*g", "a b c d e f g"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(FM::GetRidOdWildCh(in), out) << in;
}

TEST_F(FileDialogs, SaveCompletesTheExtensionAndWrites) {
  FillBanks();
  // The first name keeps its own extension in capitals, and the second gets .mvr added.
  dialogs.saveFiles = {dir + "/A.MVR", dir + "/bank"};
  ASSERT_TRUE(FM::Save_File_As(14, ""));
  EXPECT_EQ(dialogs.fileTitles.back(), "Save Duvedid Data");
  EXPECT_EQ(FM::FILEMANFileName, dir + "/A.MVR");
  // Kind 14 writes all seven banks: 7 * 22144 = 155008 bytes.
  EXPECT_EQ(ReadBytes(dir + "/A.MVR").size(), 155008u);
  ASSERT_TRUE(FM::Save_File_As(14, ""));
  EXPECT_EQ(FM::FILEMANFileName, dir + "/bank.mvr");
  EXPECT_EQ(hooks.status, (std::vector<std::string>{dir + "/A.MVR", dir + "/bank.mvr"}));
  EXPECT_TRUE(fs::exists(dir + "/bank.mvr"));
  EXPECT_FALSE(fs::exists(dir + "/bank"));
  // A successful save sets Bull.
  EXPECT_TRUE(A_____A.Bull);
}

TEST_F(FileDialogs, ReplaceQuestionCoversTheCompletedName) {
  FillBanks();
  WriteBytes(dir + "/lib.mvl", "precious");
  // One preset in the library gives a 200-byte file on replace.
  Rodo_Lib_Module::AddPresetToLibLg(MakeProg(1, "x"), 0);
  dialogs.saveFiles = {dir + "/lib"};
  dialogs.answers = {0};  // do not replace
  EXPECT_FALSE(FM::Save_File_As(6, ""));
  ASSERT_EQ(dialogs.asked.size(), 1u);
  // The question names the completed path, not the one typed.
  EXPECT_NE(dialogs.asked[0].find(dir + "/lib.mvl"), std::string::npos);
  EXPECT_EQ(ReadBytes(dir + "/lib.mvl"), "precious");
  EXPECT_EQ(hooks.status.back(), "File not saved");
  dialogs.saveFiles = {dir + "/lib"};
  dialogs.answers = {1};  // replace
  EXPECT_TRUE(FM::Save_File_As(6, ""));
  EXPECT_EQ(ReadBytes(dir + "/lib.mvl").size(), 200u);
}

TEST_F(FileDialogs, FailedWriteSaysSoAndRecordsNothing) {
  FillBanks();
  // An empty slot at bank G, program 128 makes the write fail, and the message names that slot.
  Rodo_Banks::Put(6, 127, nullptr);
  WriteBytes(dir + "/old.mvr", "old");
  FM::FILEMANFileName = "before";
  dialogs.saveFiles = {dir + "/old.mvr"};
  EXPECT_FALSE(FM::Save_File_As(14, ""));
  EXPECT_EQ(hooks.status.back(), "File not saved");
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_NE(dialogs.told[0].find("bank G, program 128"), std::string::npos) << dialogs.told[0];
  EXPECT_EQ(ReadBytes(dir + "/old.mvr"), "old");
  // The failed path is not recorded as the current file.
  EXPECT_NE(FM::FILEMANFileName, dir + "/old.mvr");
  EXPECT_FALSE(A_____A.Bull);
}

TEST_F(FileDialogs, CancelledDialogsSayNotSavedOrNotLoaded) {
  // With no scripted file, the dialog counts as cancelled.
  EXPECT_FALSE(FM::Save_File_As(14, ""));
  EXPECT_EQ(hooks.status.back(), "File not saved");
  FM::Set_FileDial(15, "");
  EXPECT_FALSE(FM::Show_MeOpen(1));
  EXPECT_EQ(hooks.status.back(), "File not loaded");
}

TEST_F(FileDialogs, KindWithoutWriterWritesNothing) {
  dialogs.saveFiles = {dir + "/prog"};
  // Kind 2 has a dialog and an extension but no writer: the completed path is reported and no file
  // appears.
  EXPECT_TRUE(FM::Save_File_As(2, ""));
  EXPECT_EQ(hooks.status.back(), dir + "/prog.mvp");
  EXPECT_FALSE(fs::exists(dir + "/prog.mvp"));
}

TEST_F(FileDialogs, TextFilterOpenTestsTheExtension) {
  FM::Set_FileDial(15, "");
  EXPECT_EQ(FM::FILEMANDialogTitle, "Load Sysex File");
  EXPECT_EQ(FM::FILEMANDefaultExt, ".syx");
  EXPECT_EQ(FM::FILEMANFilter, "application/rodo syx");
  dialogs.openFiles = {"/x/update.SYX", "/x/update.bin"};
  // The extension test ignores case, so .SYX is accepted.
  EXPECT_TRUE(FM::Show_MeOpen(1));
  EXPECT_EQ(FM::FILEMANFileName, "/x/update.SYX");
  EXPECT_EQ(hooks.status.back(), "/x/update.SYX");
  // A file refused for its extension: the status line no longer names the one before.
  EXPECT_FALSE(FM::Show_MeOpen(1));
  EXPECT_EQ(hooks.status.back(), "File not loaded");
  // A kind outside the table leaves the set-up as it was.
  FM::Set_FileDial(99, "name");
  EXPECT_EQ(FM::FILEMANDialogTitle, "Load Sysex File");
  // The name is still taken, even though the set-up is not.
  EXPECT_EQ(FM::FILEMANFileName, "name");
}

TEST_F(FileDialogs, FileTypeOpenHandsTheFileToItsReader) {
  // Fewer than 10 bytes: nothing is loaded.
  WriteBytes(dir + "/short.mvl", std::string(9, '\x03'));
  dialogs.openFiles = {dir + "/short.mvl"};
  // Fewer than 10 bytes are read into FILEMANData but not passed on, and no message is shown.
  FM::F_LOAD(5, "", 0, 0);
  EXPECT_EQ(dialogs.fileTitles.back(), "Load Veza Zidedav Library mvl");
  EXPECT_EQ(FM::FILEMANData.size(), 9u);
  EXPECT_TRUE(dialogs.told.empty());
  EXPECT_EQ(hooks.status.back(), "File not loaded");
  // Ten bytes: the library reader judges them (and refuses).
  hooks.status.push_back("earlier");
  WriteBytes(dir + "/ten.mvl", std::string(10, '\x03'));
  dialogs.openFiles = {dir + "/ten.mvl"};
  FM::F_LOAD(5, "", 0, 0);
  EXPECT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(hooks.status.back(), "File not loaded");
  // A phantom bank file goes to the phantom-bank loader with bank and path.
  std::vector<std::string> loaded;
  Files_Hooks::hooks().LoadPhantomBank = [&](const std::string& content, int64_t bank, const std::string& path) {
    loaded.push_back(std::to_string(content.size()) + "/" + std::to_string(bank) + "/" + path);
  };
  WriteBytes(dir + "/p.mvbn", MakeBlock(1));
  dialogs.openFiles = {dir + "/p.mvbn"};
  // The 42 given here reaches the hook as the bank, along with the 22144 bytes and the path.
  FM::F_LOAD(21, "", 42, 0);
  EXPECT_EQ(dialogs.fileTitles.back(), "Load Veza Zidedav Bank");
  EXPECT_EQ(loaded, std::vector<std::string>{"22144/42/" + dir + "/p.mvbn"});
}

TEST_F(FileDialogs, PhantomBankSave) {
  std::string image;
  Files_Hooks::hooks().SavePhantomBank = [&](int64_t) { return image; };
  // Nothing to save: no dialog, no path.
  FM::F_SAVE(21, "", 0, "");
  EXPECT_TRUE(dialogs.fileTitles.empty());
  EXPECT_EQ(FM::FILEMANFileName, "");
  image = MakeBlock(2);
  dialogs.saveFiles = {dir + "/ph.mvbn"};
  FM::F_SAVE(21, "", 0, "");
  EXPECT_EQ(dialogs.fileTitles.back(), "Save Veza Zidedav Bank As");
  EXPECT_EQ(FM::FILEMANFileName, dir + "/ph.mvbn");
  EXPECT_EQ(ReadBytes(dir + "/ph.mvbn"), image);
  // A write that fails leaves no path to record.
  dialogs.saveFiles = {dir + "/none/ph.mvbn"};
  FM::F_SAVE(21, "", 0, "");
  // A failed write clears the path and tells one message.
  EXPECT_EQ(FM::FILEMANFileName, "");
  EXPECT_EQ(dialogs.told.size(), 1u);
  // Any other kind only empties the path.
  FM::FILEMANFileName = "x";
  FM::F_SAVE(6, "", 0, "");
  EXPECT_EQ(FM::FILEMANFileName, "");
}

TEST_F(FileDialogs, WholeFileHelpers) {
  // A missing file and an empty one both read as an empty string.
  EXPECT_EQ(FM::Open_FileX(dir + "/missing"), "");
  WriteBytes(dir + "/e", "");
  EXPECT_EQ(FM::Open_FileX(dir + "/e"), "");
  WriteBytes(dir + "/f", std::string(100, 'x'));
  // Saving truncates: the 100-byte file holds just ab afterwards, and an empty save leaves a
  // 0-byte file.
  EXPECT_TRUE(FM::Save_FileX(dir + "/f", "ab"));
  EXPECT_EQ(FM::Open_FileX(dir + "/f"), "ab");
  EXPECT_TRUE(FM::Save_FileX(dir + "/f", ""));
  EXPECT_TRUE(fs::exists(dir + "/f"));
  EXPECT_EQ(fs::file_size(dir + "/f"), 0u);
  // A folder that does not exist makes the save fail.
  EXPECT_FALSE(FM::Save_FileX(dir + "/no/f", "ab"));
}

}  // namespace
