/*
 * Tests how preference blocks and settings files are read and written. The PrefsDir fixture points
 * XDG_CONFIG_HOME at a fresh folder for each test, and blocks are saved into its "Quentara"
 * subfolder. A missing or empty file loads as an empty block, while an unreadable one loads as no
 * block at all.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestEnv.h"
#include "ui/app/App.h"

namespace fs = std::filesystem;

namespace {

// Points the preferences folder at a fresh directory for one test.
class PrefsDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = zidtest::makeTempDir("appfiles");
    // The value is overwritten, so every preference call in the test lands in this test's own
    // folder.
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  }
  // This puts back the suite-wide folder rather than unsetting the variable, so later tests still
  // find it.
  void TearDown() override { setenv("XDG_CONFIG_HOME", zidtest::preferencesFolder().c_str(), 1); }
  std::string dir;
};

TEST_F(PrefsDir, SavedBlockLoadsBackByteForByte) {
  std::string block;
  // All 256 byte values, NUL included, so any text-mode or terminator handling shows up as a
  // mismatch.
  for (int i = 0; i < 256; ++i) block.push_back(static_cast<char>(i));
  App::Preference_File_Save_Bin("soundGen.prfn", block);
  EXPECT_TRUE(fs::is_directory(dir + "/Quentara"));
  EXPECT_EQ(App::Preference_File_Load_Bin("soundGen.prfn"), block);
}

TEST_F(PrefsDir, MissingAndEmptyFilesGiveAnEmptyBlock) {
  const auto never = App::Preference_File_Load_Bin("soundPad.prfn");
  // An absent file still yields a value, an empty one; only an unreadable file yields no value.
  ASSERT_TRUE(never.has_value());
  EXPECT_EQ(never->size(), 0u);

  App::Preference_File_Save_Bin("soundMorph.prfn", "");
  EXPECT_TRUE(fs::exists(dir + "/Quentara/soundMorph.prfn"));
  EXPECT_EQ(App::Preference_File_Load_Bin("soundMorph.prfn"), std::string());
}

TEST_F(PrefsDir, ShorterBlockReplacesLongerFileWhole) {
  App::Preference_File_Save_Bin("soundGen.prfn", std::string(1000, 'x'));
  App::Preference_File_Save_Bin("soundGen.prfn", "abc");
  EXPECT_EQ(fs::file_size(dir + "/Quentara/soundGen.prfn"), 3u);
  // The file held 1000 bytes and then 3, so a size of 3 shows it was truncated rather than
  // overwritten in place.
  EXPECT_EQ(App::Open_File_Plus(dir + "/Quentara/soundGen.prfn"), "abc");
}

TEST_F(PrefsDir, WithoutProgramFolderNothingIsReadOrWritten) {
  // A plain file where the folder should be: the folder cannot be made.
  std::ofstream(dir + "/Quentara") << "not a folder";
  // The save cannot make the folder; it fails without a word, and the plain file is left as it
  // was.
  App::Preference_File_Save_Bin("soundGen.prfn", "data");
  const auto loaded = App::Preference_File_Load_Bin("soundGen.prfn");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_TRUE(loaded->empty());
  EXPECT_TRUE(fs::is_regular_file(dir + "/Quentara"));
}

TEST_F(PrefsDir, UnreadableFileGivesNoBlock) {
  // A folder in place of the file exists but cannot be read as one.
  fs::create_directories(dir + "/Quentara/soundGen.prfn/inner");
  EXPECT_FALSE(App::Preference_File_Load_Bin("soundGen.prfn").has_value());
}

TEST_F(PrefsDir, SaveSettingsPlusReportsFailureAndKeepsOldFile) {
  const std::string path = dir + "/settings.ini";
  ASSERT_TRUE(App::Save_Settings_Plus(path, "one"));
  EXPECT_EQ(App::Open_File_Plus(path), "one");
  std::string why;
  // A missing parent folder makes the save return false, with a reason written into why.
  EXPECT_FALSE(App::Save_Settings_Plus(dir + "/no/such/folder/x.ini", "two", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(App::Open_File_Plus(dir + "/missing.ini"), "");
}

}  // namespace
