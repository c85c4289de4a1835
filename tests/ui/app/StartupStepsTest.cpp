#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPointer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/core/Additions_Module.h"
#include "support/Pump.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "ui/app/App.h"
#include "ui/app/EditorLock.h"
#include "ui/app/app_module.h"
#include "ui/banks/MBANK.h"

namespace {

TEST(StartupSteps, AFailingStepIsReportedOnceAndTheLaterStepsStillRun) {
  std::vector<std::string> ran;
  const std::vector<app_module::Step> steps = {
      {"first", [&] { ran.push_back("first"); }},
      {"table",
       [&] {
         ran.push_back("table");
         throw std::out_of_range("index 300 outside the table");
       }},
      {"folder",
       [&] {
         ran.push_back("folder");
         throw app_module::StepProblem("No folder.");
       }},
      {"last", [&] { ran.push_back("last"); }},
  };
  testing::internal::CaptureStderr();
  const auto failures = app_module::RunSteps(steps);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "table", "folder", "last"}));
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0], "table failed: index 300 outside the table");
  EXPECT_EQ(failures[1], "No folder.");  // a problem meant for the user stands as it is
  EXPECT_NE(err.find("index 300 outside the table"), std::string::npos);
}

}  // namespace

// --- the preferences folder at start-up


namespace {

namespace fs = std::filesystem;

// The file system asked as an ordinary user, so that permission bits count
// also when the tests run as root.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
    if (geteuid() == 0) {
      setfsuid(65534);
      switched_ = static_cast<int>(setfsuid(65534)) == 65534;
    }
  }
  ~AsOrdinaryUser() {
    if (switched_) setfsuid(0);
  }

 private:
  bool switched_ = false;
};

// What LoadEditorData tells the user; empty when it has nothing to tell.
std::string StartupProblem() {
  try {
    app_module::LoadEditorData();
  } catch (const app_module::StepProblem& e) {
    return e.what();
  }
  return {};
}

TEST(StartupSteps, APreferencesFolderThatCannotBeWrittenIsNamedAsSuch) {
  enum Quentara { None, Writable, ReadOnly, PlainFile };
  const struct {
    const char* name;
    bool prefsWritable;
    Quentara quentara;
    std::vector<std::string> says;  // parts of the message, in order; none: no message
  } cases[] = {
      {"both writable", true, Writable, {}},
      {"read-only, no data folder", false, None,
       {"The preferences folder \"<prefs>/\" cannot be written.", "neither loaded from nor saved"}},
      {"data folder read-only", true, ReadOnly,
       {"The preferences folder \"<prefs>/Quentara/\" cannot be written.", "the banks will not be saved"}},
      {"preferences folder read-only", false, Writable,
       {"The preferences folder \"<prefs>/\" cannot be written.", "the librarian will not be saved"}},
      {"both read-only", false, ReadOnly, {"\"<prefs>/\" cannot be written.", "\"<prefs>/Quentara/\" cannot be written."}},
      {"a file where the data folder goes", true, PlainFile, {app_module::kNoPreferencesFolder}},
  };
  const char* const xdg = std::getenv("XDG_CONFIG_HOME");
  const std::string kept = xdg ? xdg : "";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string base = zidtest::makeTempDir("prefs-ro");
    const std::string prefs = base + "/config";
    fs::create_directory(prefs);
    if (c.quentara == Writable || c.quentara == ReadOnly) fs::create_directory(prefs + "/Quentara");
    if (c.quentara == PlainFile) std::ofstream(prefs + "/Quentara") << "not a folder";
    chmod(base.c_str(), 0755);
    chmod(prefs.c_str(), c.prefsWritable ? 0777 : 0555);
    if (c.quentara != None && c.quentara != PlainFile)
      chmod((prefs + "/Quentara").c_str(), c.quentara == ReadOnly ? 0555 : 0777);
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    std::string said;
    {
      AsOrdinaryUser user;
      if (!c.prefsWritable && Additions_Module::CanWriteIn(prefs)) {
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
        GTEST_SKIP() << "the file system lets this user write in a read-only folder";
      }
      said = StartupProblem();
    }
    if (c.says.empty()) {
      EXPECT_EQ(said, "");
    } else {
      size_t at = 0;
      for (std::string part : c.says) {
        if (const size_t p = part.find("<prefs>"); p != std::string::npos) part.replace(p, 7, prefs);
        const size_t found = said.find(part, at);
        EXPECT_NE(found, std::string::npos) << "\"" << part << "\" in: " << said;
        if (found != std::string::npos) at = found + part.size();
      }
      if (c.quentara != PlainFile) {
        EXPECT_EQ(said.find("could not be found or made"), std::string::npos) << said;
      }
    }
    // The probes leave nothing behind.
    for (const auto& e : fs::directory_iterator(prefs)) {
      EXPECT_EQ(e.path().filename().string().rfind(".zidedav-probe", 0), std::string::npos) << e.path();
    }
    chmod(prefs.c_str(), 0777);
    if (fs::is_directory(prefs + "/Quentara")) chmod((prefs + "/Quentara").c_str(), 0777);
  }
  setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
}

TEST(StartupSteps, WithoutAnyPreferencesFolderTheOldWordingStays) {
  const char* const xdg = std::getenv("XDG_CONFIG_HOME");
  const char* const home = std::getenv("HOME");
  const std::string keptXdg = xdg ? xdg : "", keptHome = home ? home : "";
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  const std::string said = StartupProblem();
  setenv("XDG_CONFIG_HOME", keptXdg.c_str(), 1);
  if (home) setenv("HOME", keptHome.c_str(), 1);
  EXPECT_EQ(said, app_module::kNoPreferencesFolder);
}

// --- one editor per preferences folder

// Points the preferences folder at a fresh directory for one test.
class PreferencesFolder {
 public:
  PreferencesFolder() : path(zidtest::makeTempDir("prefs-lock")) {
    const char* const xdg = std::getenv("XDG_CONFIG_HOME");
    kept_ = xdg ? xdg : "";
    setenv("XDG_CONFIG_HOME", path.c_str(), 1);
  }
  ~PreferencesFolder() {
    EditorLock::Release();
    setenv("XDG_CONFIG_HOME", kept_.c_str(), 1);
  }
  const std::string path;

 private:
  std::string kept_;
};

// Another editor's hold on the lock file or on the folder itself: an
// advisory lock through a handle of its own, as another process has.
class OtherHolder {
 public:
  explicit OtherHolder(const std::string& path, bool folder = false)
      : fd_(::open(path.c_str(), folder ? O_RDONLY | O_DIRECTORY | O_CLOEXEC : O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
  ~OtherHolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Takes the lock without waiting; false when someone holds it.
  bool take() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int fd_;
};

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(EditorLockStep, AStartBesideARunningEditorIsToldAndCallsItsBankWindow) {
  PreferencesFolder prefs;
  zidtest::ScriptedDialogs dialogs;
  ASSERT_TRUE(EditorLock::Claim());
  EXPECT_TRUE(EditorLock::Held());
  EXPECT_EQ(EditorLock::LockPath(), prefs.path + "/zidedav-editor.lock");
  EXPECT_TRUE(fs::exists(EditorLock::LockPath()));
  EXPECT_EQ(EditorLock::HolderProcess(), getpid());

  App app;
  app.MakeDefaultView();
  QPointer<MBANK> bank = MBANK::instance();
  bank->showMinimized();
  bank->hide();
  // What a second start does when it finds the lock held: here the call reaches this editor.
  ASSERT_TRUE(EditorLock::CallRunningEditor());
  ASSERT_TRUE(zidtest::pumpUntil([&] { return bank && bank->isVisible(); }, 30000));
  EXPECT_FALSE(bank->isMinimized());
  EXPECT_TRUE(dialogs.told.empty());

  // At the quit the folder is let go: the lock file stays, empty and free; no
  // socket, nobody answers.
  EditorLock::Release();
  EXPECT_FALSE(EditorLock::Held());
  EXPECT_EQ(slurp(EditorLock::LockPath()), "");
  EXPECT_TRUE(OtherHolder(EditorLock::LockPath()).take());
  EXPECT_TRUE(OtherHolder(prefs.path, true).take());
  EXPECT_FALSE(fs::exists(EditorLock::CallPath()));
  EXPECT_FALSE(EditorLock::CallRunningEditor());
  MBANK::release();
}

TEST(EditorLockStep, EveryHoldOfAnotherEditorRefusesTheStartAndALeftRecordDoesNot) {
  enum Hold { File, Folder, Nothing };
  const struct {
    const char* name;
    Hold hold;
    const char* record;  // in the lock file before the start; nullptr: no lock file
    bool refused;
    const char* named;  // what standard error names; "" names no process
  } cases[] = {
      {"the lock file, its process named", File, "4242 otherhost\n", true, "process 4242 on \"otherhost\""},
      {"the lock file, left empty on a full disk", File, "", true, ""},
      {"the folder, by an editor that could make no lock file", Folder, nullptr, true, ""},
      {"the folder, with a lock file that no one holds", Folder, "", true, ""},
      {"nothing: the record of an editor that was killed", Nothing, "4242 otherhost\n", false, ""},
      {"nothing, and no lock file yet", Nothing, nullptr, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreferencesFolder prefs;
    zidtest::ScriptedDialogs dialogs;
    if (c.record) std::ofstream(EditorLock::LockPath()) << c.record;
    std::optional<OtherHolder> other;
    if (c.hold == File) other.emplace(EditorLock::LockPath());
    if (c.hold == Folder) other.emplace(prefs.path, true);
    if (other) {
      ASSERT_TRUE(other->take());
    }

    testing::internal::CaptureStderr();
    const bool claimed = EditorLock::Claim();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(claimed, !c.refused);
    EXPECT_EQ(EditorLock::Held(), !c.refused);
    if (c.refused) {
      EXPECT_EQ(dialogs.told, (std::vector<std::string>{"Zidedav Editor is already running."}));
      EXPECT_NE(err.find("in use"), std::string::npos) << err;
      if (*c.named) {
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
      } else {
        EXPECT_EQ(err.find("process"), std::string::npos) << err;
      }
      // Hands off: the record stays as it was, and no lock file is made.
      if (c.record) {
        EXPECT_EQ(slurp(EditorLock::LockPath()), c.record);
      } else {
        EXPECT_FALSE(fs::exists(EditorLock::LockPath()));
      }
    } else {
      EXPECT_TRUE(dialogs.told.empty());
      EXPECT_EQ(err, "");
      // This start holds both the file and the folder, and names itself.
      EXPECT_FALSE(OtherHolder(EditorLock::LockPath()).take());
      EXPECT_FALSE(OtherHolder(prefs.path, true).take());
      EXPECT_EQ(EditorLock::HolderProcess(), getpid());
    }
  }
}

TEST(EditorLockStep, AFolderWhereNoLockFileCanBeMadeIsLockedItself) {
  PreferencesFolder prefs;
  zidtest::ScriptedDialogs dialogs;
  chmod(prefs.path.c_str(), 0555);
  bool claimed = false, held = false, otherTook = true;
  {
    AsOrdinaryUser user;
    if (Additions_Module::CanWriteIn(prefs.path)) {
      chmod(prefs.path.c_str(), 0755);
      GTEST_SKIP() << "the file system lets this user write in a read-only folder";
    }
    testing::internal::CaptureStderr();
    claimed = EditorLock::Claim();
    testing::internal::GetCapturedStderr();
    held = EditorLock::Held();
    otherTook = OtherHolder(prefs.path, true).take();
  }
  chmod(prefs.path.c_str(), 0755);
  EXPECT_TRUE(claimed);
  EXPECT_TRUE(held);
  EXPECT_FALSE(otherTook) << "another editor would run beside this one";
  EXPECT_FALSE(fs::exists(EditorLock::LockPath()));
  EXPECT_TRUE(dialogs.told.empty());
  EditorLock::Release();
  EXPECT_TRUE(OtherHolder(prefs.path, true).take());
}

}  // namespace
