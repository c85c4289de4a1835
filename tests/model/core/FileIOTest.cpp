#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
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

TEST(FileIO, OnlyTheTemporaryNamesOfASaveAreTakenForLeftovers) {
  struct Case {
    const char* name;
    const char* target;
    bool leftover;
  };
  const std::vector<Case> cases = {
      {"quenmid.ini.tmp-a1B2c3", "quenmid.ini", true},
      {"quenmid.ini.tmp-ZZZZZZ", "", true},
      {"quenmid.ini.tmp-a1B2c", "quenmid.ini", false},    // five
      {"quenmid.ini.tmp-a1B2c3d", "quenmid.ini", false},  // seven
      {"quenmid.ini.tmp-a1B_c3", "quenmid.ini", false},   // not a letter or digit
      {"quenmid.ini.tmp-a1B2c3.bak", "", false},
      {"quenmid.ini.tmp-a1B2c3", "duvedid3.ini", false},  // another file's
      {"xquenmid.ini.tmp-a1B2c3", "quenmid.ini", false},
      {"quenmid.ini.TMP-a1B2c3", "", false},
      {".tmp-a1B2c3", "", false},  // of no file at all
      {"quenmid.ini", "quenmid.ini", false},
      {"", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileIO::isSaveTempName(c.name, c.target), c.leftover) << c.name;

  // And the name a save really gives its temporary file is one.
  const std::string dir = zidtest::makeTempDir("fileio");
  g_syncs.clear();
  FileIO::syncObserver = [](const char* what, const std::string& p) {
    if (std::string(what) == "data") g_syncs.push_back(fs::path(p).filename().string());
  };
  const bool ok = FileIO::writeFileAtomic(dir + "/rzdlib.ini", "lib");
  FileIO::syncObserver = nullptr;
  ASSERT_TRUE(ok);
  ASSERT_EQ(g_syncs.size(), 1u);
  EXPECT_TRUE(FileIO::isSaveTempName(g_syncs[0], "rzdlib.ini")) << g_syncs[0];
}

namespace {

// A save killed once its data is on the disk and before it takes its place,
// as a crash or a kill of the editor leaves it: in a child process.
void interruptedSave(const std::string& path) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    FileIO::syncObserver = [](const char* what, const std::string&) {
      if (std::string(what) == "data") ::kill(::getpid(), SIGKILL);
    };
    FileIO::writeFileAtomic(path, "half-way");
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
}

std::set<std::string> namesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

}  // namespace

TEST(FileIO, LeftoversOfInterruptedSavesGoAndNothingElse) {
  const std::string dir = zidtest::makeTempDir("leftovers");
  ASSERT_TRUE(FileIO::writeFileAtomic(dir + "/quenmid.ini", "ports"));
  for (int i = 0; i < 3; ++i) interruptedSave(dir + "/quenmid.ini");
  interruptedSave(dir + "/rzdlib.ini");
  interruptedSave(dir + "/other.conf");
  ASSERT_EQ(namesIn(dir).size(), 6u);

  // What only looks like a leftover: a link to a file elsewhere, a folder
  // (with a leftover inside, never looked into), a near-miss name.
  const std::string elsewhere = zidtest::makeTempDir("elsewhere");
  ASSERT_TRUE(FileIO::writeFileAtomic(elsewhere + "/precious", "keep"));
  fs::create_symlink(elsewhere + "/precious", dir + "/quenmid.ini.tmp-link00");
  fs::create_symlink(elsewhere + "/missing", dir + "/quenmid.ini.tmp-dangle");
  fs::create_directories(dir + "/quenmid.ini.tmp-folder");
  interruptedSave(dir + "/quenmid.ini.tmp-folder/quenmid.ini");
  ASSERT_TRUE(FileIO::writeFileAtomic(dir + "/quenmid.ini.tmp-12345", "near"));
  // A leftover of another user is not this user's to remove.
  bool otherUser = false;
  if (::geteuid() == 0) {
    const std::string theirs = dir + "/quenmid.ini.tmp-nobody";
    ASSERT_TRUE(FileIO::writeFileAtomic(theirs, "theirs"));
    otherUser = ::chown(theirs.c_str(), 65534, 65534) == 0;
    if (!otherUser) fs::remove(theirs);
  }
  const std::set<std::string> kept = {"quenmid.ini", "quenmid.ini.tmp-link00", "quenmid.ini.tmp-dangle",
                                      "quenmid.ini.tmp-folder", "quenmid.ini.tmp-12345"};

  // Only the named files' leftovers: another program's stays.
  EXPECT_EQ(FileIO::removeSaveLeftovers(dir, {"quenmid.ini", "rzdlib.ini"}), 4u);
  std::set<std::string> left = namesIn(dir);
  if (otherUser) {
    EXPECT_EQ(left.erase("quenmid.ini.tmp-nobody"), 1u);
  }
  ASSERT_EQ(left.size(), kept.size() + 1);
  for (const auto& n : kept) EXPECT_EQ(left.count(n), 1u) << n;
  const std::string other =
      *std::find_if(left.begin(), left.end(), [](const std::string& n) { return n.rfind("other.conf", 0) == 0; });
  EXPECT_TRUE(FileIO::isSaveTempName(other, "other.conf"));

  // With no names, any save's leftover in the folder.
  EXPECT_EQ(FileIO::removeSaveLeftovers(dir), 1u);
  left = namesIn(dir);
  if (otherUser) left.erase("quenmid.ini.tmp-nobody");
  EXPECT_EQ(left, kept);
  EXPECT_EQ(FileIO::readFile(dir + "/quenmid.ini"), std::string("ports"));
  EXPECT_EQ(FileIO::readFile(elsewhere + "/precious"), std::string("keep"));
  EXPECT_EQ(namesIn(dir + "/quenmid.ini.tmp-folder").size(), 1u);

  // A folder that is not there, or not a folder, is no failure.
  EXPECT_EQ(FileIO::removeSaveLeftovers(dir + "/none"), 0u);
  EXPECT_EQ(FileIO::removeSaveLeftovers(dir + "/quenmid.ini"), 0u);
}
