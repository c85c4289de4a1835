#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "model/core/FileIO.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

TEST(FileIO, WritesWholeAndReadsBackEveryByte) {
  const std::string dir = zidtest::makeTempDir("fileio");
  const std::string path = dir + "/a.bin";
  std::string data;
  for (int i = 0; i < 256; ++i) data += static_cast<char>(i);
  ASSERT_TRUE(FileIO::writeFileAtomic(path, data));
  EXPECT_EQ(FileIO::readFile(path), data);
  ASSERT_TRUE(FileIO::writeFileAtomic(path, "short"));
  EXPECT_EQ(FileIO::readFile(path), std::string("short"));
  // No temporary file is left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_FALSE(FileIO::readFile(dir + "/missing").has_value());
}

TEST(FileIO, FailedWriteKeepsThePreviousFileAndSaysWhy) {
  const std::string dir = zidtest::makeTempDir("fileio");
  const std::string path = dir + "/keep.dat";
  ASSERT_TRUE(FileIO::writeFileAtomic(path, "old bank"));
  std::string why;
  // The target's folder cannot take the temporary file: writing fails.
  EXPECT_FALSE(FileIO::writeFileAtomic(dir + "/no-such-folder/keep.dat", "x", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(FileIO::writeFileAtomic("", "x", &why));
  EXPECT_EQ(FileIO::readFile(path), std::string("old bank"));
}

TEST(FileIO, SavingOverALinkReplacesItsTargetAndKeepsPermissions) {
  const std::string dir = zidtest::makeTempDir("fileio");
  const std::string real = dir + "/real.ini";
  const std::string link = dir + "/link.ini";
  ASSERT_TRUE(FileIO::writeFileAtomic(real, "one"));
  ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
  fs::create_symlink(real, link);
  ASSERT_TRUE(FileIO::writeFileAtomic(link, "two"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(FileIO::readFile(real), std::string("two"));
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

namespace {
std::vector<std::string> g_syncs;
}

TEST(FileIO, TheNewDataIsOnTheDiskBeforeItTakesTheOldFilesPlace) {
  const std::string dir = zidtest::makeTempDir("fileio");
  const std::string path = dir + "/bank.dat";
  ASSERT_TRUE(FileIO::writeFileAtomic(path, "old"));
  g_syncs.clear();
  FileIO::syncObserver = [](const char* what, const std::string& p) {
    // At the flush of the data the old file is still in place, the new one whole beside it.
    const std::string dirOfPath = fs::path(p).parent_path().string();
    if (std::string(what) == "data")
      g_syncs.push_back("data " + FileIO::readFile(p).value_or("?") + " " +
                        FileIO::readFile(dirOfPath + "/bank.dat").value_or("?"));
    else
      g_syncs.push_back(std::string(what) + " " + FileIO::readFile(p + "/bank.dat").value_or("?"));
  };
  const bool ok = FileIO::writeFileAtomic(path, "new data");
  FileIO::syncObserver = nullptr;
  ASSERT_TRUE(ok);
  EXPECT_EQ(g_syncs, (std::vector<std::string>{"data new data old", "folder new data"}));
}
