// Several files written at once: each whole or not at all, every file's data on
// the disk before any of them replaces its old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/core/FileIO.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {
std::vector<std::string> g_events;
std::vector<std::string> g_targets;
}  // namespace

TEST(FileIOBatch, WritesEachFileWholeAndKeepsTheOldOnesUntilAllAreFlushed) {
  const std::string dir = zidtest::makeTempDir("fileiobatch");
  const std::string other = zidtest::makeTempDir("fileiobatch2");
  g_targets = {dir + "/a.mvbn", dir + "/b.mvbn", other + "/c.mvbn"};
  for (const auto& t : g_targets) ASSERT_TRUE(FileIO::writeFileAtomic(t, "old"));

  g_events.clear();
  FileIO::syncObserver = [](const char* what, const std::string& p) {
    std::string e = what;
    if (e == "data") {
      // At every flush of new data, every target still holds its old content.
      e += " " + FileIO::readFile(p).value_or("?");
      for (const auto& t : g_targets) e += " " + FileIO::readFile(t).value_or("?");
    }
    g_events.push_back(e);
  };
  std::vector<std::string> errors;
  const auto ok = FileIO::writeFilesAtomic({{g_targets[0], "new a"},
                                           {dir + "/missing/x.mvbn", "lost"},
                                           {g_targets[1], std::string(22144, 'b')},
                                           {g_targets[2], "new c"},
                                           {"", "no name"}},
                                          &errors);
  FileIO::syncObserver = nullptr;

  EXPECT_EQ(ok, (std::vector<bool>{true, false, true, true, false}));
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_TRUE(errors[0].empty());
  EXPECT_FALSE(errors[1].empty());
  EXPECT_FALSE(errors[4].empty());
  EXPECT_EQ(FileIO::readFile(g_targets[0]), std::string("new a"));
  EXPECT_EQ(FileIO::readFile(g_targets[1]), std::string(22144, 'b'));
  EXPECT_EQ(FileIO::readFile(g_targets[2]), std::string("new c"));

  const std::vector<std::string> expected = {"data new a old old old", "data " + std::string(22144, 'b') + " old old old",
                                             "data new c old old old", "folder", "folder"};
  EXPECT_EQ(g_events, expected);
  // No temporary file is left behind, neither for the files written nor for the failed one.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(other), fs::directory_iterator()), 1);

  EXPECT_TRUE(FileIO::writeFilesAtomic({}).empty());
}
