#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPointer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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

// The editor's lock claimed as an ordinary user in the preferences folder,
// prefs, made read-only for the claim: whether it was claimed and is held,
// and what standard error said; skipped where the file system lets the user
// write there all the same.
struct LockClaim {
  bool skipped = false, claimed = false, held = false;
  std::string err;
};
LockClaim ClaimAsOrdinaryUser(const std::string& prefs) {
  LockClaim c;
  chmod(prefs.c_str(), 0555);
  {
    AsOrdinaryUser user;
    c.skipped = Additions_Module::CanWriteIn(prefs);
    if (!c.skipped) {
      testing::internal::CaptureStderr();
      c.claimed = EditorLock::Claim();
      c.err = testing::internal::GetCapturedStderr();
      c.held = EditorLock::Held();
    }
  }
  chmod(prefs.c_str(), 0755);
  return c;
}

// What a step of the start-up tells the user; empty when it has nothing to tell.
template <class Step>
std::string ProblemOf(Step step) {
  try {
    step();
  } catch (const app_module::StepProblem& e) {
    return e.what();
  }
  return {};
}

// What LoadEditorData tells the user.
std::string StartupProblem() { return ProblemOf(app_module::LoadEditorData); }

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

// Points the preferences folder and the user's runtime folder at fresh
// directories for one test.
class PreferencesFolder {
 public:
  PreferencesFolder() : path(zidtest::makeTempDir("prefs-lock")), runtime(zidtest::makeTempDir("runtime")) {
    point("XDG_CONFIG_HOME", path, keptConfig_);
    point("XDG_RUNTIME_DIR", runtime, keptRuntime_);
  }
  ~PreferencesFolder() {
    EditorLock::Release();
    putBack("XDG_CONFIG_HOME", keptConfig_);
    putBack("XDG_RUNTIME_DIR", keptRuntime_);
  }
  std::string quentara() const { return path + "/Quentara"; }

  const std::string path;
  const std::string runtime;

 private:
  static void point(const char* name, const std::string& value, std::optional<std::string>& kept) {
    if (const char* v = std::getenv(name)) kept = v;
    setenv(name, value.c_str(), 1);
  }
  static void putBack(const char* name, const std::optional<std::string>& kept) {
    if (kept)
      setenv(name, kept->c_str(), 1);
    else
      unsetenv(name);
  }
  std::optional<std::string> keptConfig_, keptRuntime_;
};

// Another editor's hold on a lock file or a folder, or another program's: an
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

// The process id a lock file names, or 0.
long long recordedProcess(const std::string& path) {
  std::ifstream in(path);
  long long pid = 0;
  return in >> pid ? pid : 0;
}

std::string hostName() {
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  return host;
}

// The id of a process that has ended.
pid_t endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

TEST(EditorLockStep, AStartBesideARunningEditorIsToldAndCallsItsBankWindow) {
  PreferencesFolder prefs;
  zidtest::ScriptedDialogs dialogs;
  ASSERT_TRUE(EditorLock::Claim());
  EXPECT_TRUE(EditorLock::Held());
  EXPECT_EQ(EditorLock::LockPath(), prefs.path + "/zidedav-editor.lock");
  EXPECT_EQ(recordedProcess(EditorLock::LockPath()), getpid());
  EXPECT_EQ(recordedProcess(EditorLock::RuntimeLockPath()), getpid());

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

  // At the quit the folder is let go: the lock files stay, empty and free, and
  // so is "Quentara"; no socket, nobody answers.
  EditorLock::Release();
  EXPECT_FALSE(EditorLock::Held());
  EXPECT_EQ(slurp(EditorLock::LockPath()), "");
  EXPECT_EQ(slurp(EditorLock::RuntimeLockPath()), "");
  EXPECT_TRUE(OtherHolder(EditorLock::LockPath()).take());
  EXPECT_TRUE(OtherHolder(EditorLock::RuntimeLockPath()).take());
  EXPECT_TRUE(OtherHolder(prefs.quentara(), true).take());
  EXPECT_FALSE(fs::exists(EditorLock::CallPath()));
  EXPECT_FALSE(EditorLock::CallRunningEditor());
  MBANK::release();
}

TEST(EditorLockStep, EveryHoldOfAnotherEditorRefusesTheStartAndNoOtherHoldDoes) {
  enum Hold { LockFile, Quentara, Runtime, Preferences, Nothing };
  const std::string host = hostName();
  const std::string alive = std::to_string(getpid()), ended = std::to_string(endedProcess());
  const struct {
    const char* name;
    Hold hold;
    // Before the start, in the runtime lock where that is held, else in the
    // lock file; none: no such file.
    std::optional<std::string> record;
    bool refused;
    std::string named;  // what standard error names; "" names no process
  } cases[] = {
      {"the lock file, its process alive here", LockFile, alive + " " + host + "\n", true,
       "process " + alive + " on \"" + host + "\""},
      {"the lock file, naming a process that has ended", LockFile, ended + " " + host + "\n", true, ""},
      {"the lock file, naming a process of another host", LockFile, alive + " not-" + host + "\n", true, ""},
      {"the lock file, left empty on a full disk", LockFile, "", true, ""},
      {"Quentara, by an editor that could make no lock file", Quentara, std::nullopt, true, ""},
      {"the runtime lock, by an editor that could make nothing in the folder", Runtime, alive + " " + host + "\n", true,
       "process " + alive + " on \"" + host + "\""},
      {"the preferences folder, by another program", Preferences, ended + " " + host + "\n", false, ""},
      {"nothing: the record of an editor that was killed", Nothing, ended + " " + host + "\n", false, ""},
      {"nothing, and no lock file yet", Nothing, std::nullopt, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreferencesFolder prefs;
    zidtest::ScriptedDialogs dialogs;
    const std::string recordIn = c.hold == Runtime ? EditorLock::RuntimeLockPath() : EditorLock::LockPath();
    if (c.record) std::ofstream(recordIn) << *c.record;
    std::unique_ptr<OtherHolder> other;
    if (c.hold == LockFile) other = std::make_unique<OtherHolder>(EditorLock::LockPath());
    if (c.hold == Runtime) other = std::make_unique<OtherHolder>(EditorLock::RuntimeLockPath());
    if (c.hold == Quentara) {
      fs::create_directory(prefs.quentara());
      other = std::make_unique<OtherHolder>(prefs.quentara(), true);
    }
    if (c.hold == Preferences) other = std::make_unique<OtherHolder>(prefs.path, true);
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
      if (!c.named.empty()) {
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
      } else {
        EXPECT_EQ(err.find("process"), std::string::npos) << err;
      }
      // Hands off: a record stays as it was, and no lock file is made.
      if (c.record) {
        EXPECT_EQ(slurp(recordIn), *c.record);
      }
      if (c.hold != LockFile) {
        EXPECT_FALSE(fs::exists(EditorLock::LockPath()));
      }
    } else {
      EXPECT_TRUE(dialogs.told.empty());
      EXPECT_EQ(err, "");
      // This start holds what is its own, and names itself; the shared
      // preferences folder it leaves alone.
      EXPECT_FALSE(OtherHolder(prefs.quentara(), true).take());
      EXPECT_FALSE(OtherHolder(EditorLock::LockPath()).take());
      EXPECT_FALSE(OtherHolder(EditorLock::RuntimeLockPath()).take());
      if (c.hold != Preferences) {
        EXPECT_TRUE(OtherHolder(prefs.path, true).take());
      }
      EXPECT_EQ(recordedProcess(EditorLock::LockPath()), getpid());
      EXPECT_EQ(recordedProcess(EditorLock::RuntimeLockPath()), getpid());
    }
    EditorLock::Release();
  }
}

TEST(EditorLockStep, EveryStartOnOneFolderNamesTheSameRuntimeLock) {
  PreferencesFolder prefs;
  const std::string lock = EditorLock::RuntimeLockPath();
  EXPECT_EQ(lock.rfind(prefs.runtime + "/zidedav-editor-", 0), 0u) << lock;
  // The same folder spelt otherwise: through a link, with a separator more.
  const std::string link = zidtest::makeTempDir("prefs-link") + "/config";
  fs::create_directory_symlink(prefs.path, link);
  for (const std::string& spelling : {link, prefs.path + "/"}) {
    setenv("XDG_CONFIG_HOME", spelling.c_str(), 1);
    EXPECT_EQ(EditorLock::RuntimeLockPath(), lock) << spelling;
  }
  // Another folder has a lock of its own.
  setenv("XDG_CONFIG_HOME", zidtest::makeTempDir("prefs-other").c_str(), 1);
  EXPECT_NE(EditorLock::RuntimeLockPath(), lock);
}

// Points $TMPDIR, the temporary folder, at dir for one scope.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& dir) {
    if (const char* v = std::getenv("TMPDIR")) kept_ = v;
    setenv("TMPDIR", dir.c_str(), 1);
  }
  ~TemporaryFolder() {
    if (kept_)
      setenv("TMPDIR", kept_->c_str(), 1);
    else
      unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> kept_;
};

// No runtime folder, and a temporary folder of the test's own that every user
// may write in, as /tmp: the editor's lock goes there.
struct LockInTemporaryFolder {
  const std::string folder = zidtest::makeTempDir("tmp");
  const int shared = chmod(folder.c_str(), 01777);
  const TemporaryFolder pointed{folder};
  const int unset = unsetenv("XDG_RUNTIME_DIR");
  const std::string lock = EditorLock::RuntimeLockPath();
};

// Where the system gives this user a runtime folder of its own, an unset or
// unusable $XDG_RUNTIME_DIR leads there rather than to the temporary folder.
bool systemRuntimeFolder() {
  struct stat st {};
  const std::string dir = "/run/user/" + std::to_string(geteuid());
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
}

TEST(EditorLockStep, AReadOnlyFolderIsHeldThroughALockOfTheEditorsOwn) {
  enum Held { QuentaraFolder, RuntimeLock, TemporaryLock, None };
  enum Runtime { Usable, Missing, Unset };
  const struct {
    const char* name;
    bool quentara;    // "Quentara" is there before the start
    Runtime runtime;  // $XDG_RUNTIME_DIR
    bool temporaryWritable;
    Held held;
  } cases[] = {
      {"\"Quentara\" there: it is locked", true, Usable, true, QuentaraFolder},
      {"no \"Quentara\": the runtime folder's lock", false, Usable, true, RuntimeLock},
      {"no runtime folder: the temporary folder's lock", false, Missing, true, TemporaryLock},
      {"no runtime folder named: the temporary folder's lock", false, Unset, true, TemporaryLock},
      {"neither a runtime folder nor room in the temporary one: the start goes on without a lock", false, Unset,
       false, None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.runtime != Usable && systemRuntimeFolder()) continue;
    PreferencesFolder prefs;
    zidtest::ScriptedDialogs dialogs;
    const std::string temporary = zidtest::makeTempDir("tmp");
    TemporaryFolder pointed(temporary);
    if (c.quentara) fs::create_directory(prefs.quentara());
    if (c.runtime == Missing) setenv("XDG_RUNTIME_DIR", (prefs.runtime + "/missing").c_str(), 1);
    if (c.runtime == Unset) unsetenv("XDG_RUNTIME_DIR");
    chmod(prefs.runtime.c_str(), 0777);  // the runtime folder of the user below
    chmod(temporary.c_str(), c.temporaryWritable ? 01777 : 0555);
    const LockClaim claim = ClaimAsOrdinaryUser(prefs.path);
    if (claim.skipped) GTEST_SKIP() << "the file system lets this user write in a read-only folder";
    const bool claimed = claim.claimed, held = claim.held;
    const std::string& err = claim.err;
    const std::string unguarded = EditorLock::Unguarded();
    EXPECT_TRUE(claimed);
    EXPECT_EQ(held, c.held != None);
    EXPECT_TRUE(dialogs.told.empty());
    EXPECT_FALSE(fs::exists(EditorLock::LockPath()));
    EXPECT_EQ(fs::is_directory(prefs.quentara()), c.quentara);
    const std::string lock = EditorLock::RuntimeLockPath();
    EXPECT_EQ(lock.rfind((c.runtime == Usable ? prefs.runtime : temporary) + "/zidedav-editor-", 0), 0u) << lock;
    // Never the shared preferences folder.
    EXPECT_TRUE(OtherHolder(prefs.path, true).take());
    if (c.held == QuentaraFolder) {
      EXPECT_FALSE(OtherHolder(prefs.quentara(), true).take()) << "another editor would run beside this one";
    }
    if (c.held == RuntimeLock || c.held == TemporaryLock) {
      EXPECT_FALSE(OtherHolder(lock).take()) << "another editor would run beside this one";
    }
    if (c.held == TemporaryLock) {
      // Made as a file in a folder every user shares must be: no one else may write it.
      struct stat st {};
      ASSERT_EQ(::lstat(lock.c_str(), &st), 0);
      EXPECT_TRUE(S_ISREG(st.st_mode));
      EXPECT_EQ(st.st_mode & 0777, 0600u);
      EXPECT_EQ(lock.find("zidedav-editor-" + std::to_string(geteuid()) + "-"), temporary.size() + 1) << lock;
    }
    if (c.held == None) {
      // Every lock is named with its reason, the one in the temporary folder too.
      EXPECT_NE(err.find("no lock could be taken on the preferences folder; starting without one: "), std::string::npos)
          << err;
      EXPECT_NE(err.find("the lock \"" + lock + "\" could not be made: " + std::strerror(EACCES)), std::string::npos)
          << err;
      EXPECT_NE(unguarded.find("could not be kept out"), std::string::npos) << unguarded;
    } else {
      EXPECT_EQ(unguarded, "") << "a start that holds a lock keeps a second editor out";
    }
    EditorLock::Release();
    if (c.held == QuentaraFolder) {
      EXPECT_TRUE(OtherHolder(prefs.quentara(), true).take());
    }
    if (c.held == RuntimeLock || c.held == TemporaryLock) {
      EXPECT_TRUE(OtherHolder(lock).take());
    }
    chmod(temporary.c_str(), 0755);
  }
}

TEST(EditorLockStep, ALockInTheTemporaryFolderIsTakenOnlyAsAFileOfTheUsersOwn) {
  if (systemRuntimeFolder()) GTEST_SKIP() << "this user has a runtime folder of the system's";
  enum Found { NothingThere, OwnFile, LinkToAFile, FileOfAnotherUser, FileOthersCanWrite };
  const struct {
    const char* name;
    Found found;
    bool taken;
  } cases[] = {
      {"nothing there: made and taken", NothingThere, true},
      {"the user's own, left by an earlier editor: taken", OwnFile, true},
      {"a link put in its place: not followed", LinkToAFile, false},
      {"a file of another user: not taken", FileOfAnotherUser, false},
      {"a file others can write: not taken", FileOthersCanWrite, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreferencesFolder prefs;
    zidtest::ScriptedDialogs dialogs;
    const LockInTemporaryFolder temporary;
    const std::string& lock = temporary.lock;
    ASSERT_EQ(lock.rfind(temporary.folder + "/", 0), 0u) << lock;
    const std::string target = zidtest::makeTempDir("elsewhere") + "/a-file-of-the-user";
    std::ofstream(target) << "kept\n";
    if (c.found == OwnFile || c.found == FileOfAnotherUser || c.found == FileOthersCanWrite) {
      std::ofstream(lock) << "";
      chmod(lock.c_str(), c.found == FileOthersCanWrite ? 0666 : 0600);
      // Only root can give a file away; another user runs the case as nothing there.
      if (c.found == FileOfAnotherUser && (geteuid() != 0 || ::chown(lock.c_str(), 65534, 65534) != 0)) continue;
    }
    if (c.found == LinkToAFile) fs::create_symlink(target, lock);

    ASSERT_TRUE(EditorLock::Claim());
    // The folder's own locks hold in every case.
    EXPECT_FALSE(OtherHolder(prefs.quentara(), true).take());
    EXPECT_FALSE(OtherHolder(EditorLock::LockPath()).take());
    EXPECT_EQ(recordedProcess(lock) == getpid(), c.taken);
    EXPECT_EQ(slurp(target), "kept\n");
    EXPECT_TRUE(OtherHolder(target).take()) << "the link was followed";
    if (c.found == LinkToAFile) {
      EXPECT_TRUE(fs::is_symlink(lock));
    }
    if (c.taken) {
      EXPECT_FALSE(OtherHolder(lock).take());
    }
    EditorLock::Release();
  }
}

// What the start-up says, as a problem of the start, when the start took no lock.
std::string LockProblem() { return ProblemOf(app_module::CheckEditorLock); }

TEST(EditorLockStep, WithoutAnyLockTheStartSaysASecondEditorCannotBeKeptOutAndWhy) {
  if (systemRuntimeFolder()) GTEST_SKIP() << "this user has a runtime folder of the system's";
  // The preferences folder is read-only, without "Quentara": the editor can make
  // neither its folder nor its lock file, and its lock in the temporary folder
  // is not taken either.
  enum Found { FileOfAnotherUser, LinkToAFile, FileOthersCanWrite };
  const struct {
    const char* name;
    Found found;
    mode_t mode;      // of the file in its place
    const char* why;  // what follows the lock's name
  } cases[] = {
      {"a file of another user in its place", FileOfAnotherUser, 0644,
       "could not be taken: it belongs to another user"},
      // This user may not even read it: it is still named by its owner.
      {"a private file of another user in its place", FileOfAnotherUser, 0600,
       "could not be taken: it belongs to another user"},
      {"a file of another user that anyone can write in its place", FileOfAnotherUser, 0666,
       "could not be taken: it belongs to another user"},
      {"a link in its place", LinkToAFile, 0, "could not be taken: it is a link"},
      {"a file others can write in its place", FileOthersCanWrite, 0666, "could not be taken: others can write it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreferencesFolder prefs;
    zidtest::ScriptedDialogs dialogs;
    const LockInTemporaryFolder temporary;
    const std::string& lock = temporary.lock;
    ASSERT_EQ(lock.rfind(temporary.folder + "/", 0), 0u) << lock;
    if (c.found == LinkToAFile) {
      const std::string target = zidtest::makeTempDir("elsewhere") + "/a-file";
      std::ofstream(target) << "";
      fs::create_symlink(target, lock);
    } else {
      std::ofstream(lock) << "";
      chmod(lock.c_str(), c.mode);
      // Only root can give a file away.
      if (c.found == FileOfAnotherUser && (geteuid() != 0 || ::chown(lock.c_str(), 65533, 65533) != 0)) continue;
    }
    const LockClaim claim = ClaimAsOrdinaryUser(prefs.path);
    if (claim.skipped) GTEST_SKIP() << "the file system lets this user write in a read-only folder";
    const bool claimed = claim.claimed, held = claim.held;
    const std::string& err = claim.err;
    // The start goes on, saying nothing yet: nothing of it is another editor's.
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(held);
    EXPECT_TRUE(dialogs.told.empty());
    const std::string denied = std::strerror(EACCES);
    const std::string reasons = "the banks' folder \"" + prefs.quentara() + "/\" could not be made: " + denied +
                                "; the lock \"" + lock + "\" " + c.why + "; the lock file \"" +
                                EditorLock::LockPath() + "\" could not be made: " + denied;
    // Standard error names every lock with its reason, and so does the start-up.
    EXPECT_NE(err.find("starting without one: " + reasons + "\n"), std::string::npos) << err;
    EXPECT_EQ(LockProblem(), "A second Zidedav Editor started on the preferences folder \"" + prefs.path +
                                 "/\" could not be kept out: no lock could be taken (" + reasons + ").");
    EditorLock::Release();
    EXPECT_EQ(LockProblem(), "");
  }
}

TEST(EditorLockStep, ASocketThatCannotBeMadeIsSaidInWords) {
  const struct {
    const char* name;
    bool longPath;  // a preferences folder whose socket's path is too long for a socket
    const char* why;
  } cases[] = {
      {"a path too long for a socket", true, "File name too long"},
      {"a folder this user cannot write in", false, "Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreferencesFolder prefs;
    zidtest::ScriptedDialogs dialogs;
    if (c.longPath) {
      const std::string deep = prefs.path + "/" + std::string(100, 'd');
      fs::create_directory(deep);
      setenv("XDG_CONFIG_HOME", deep.c_str(), 1);
    }
    ASSERT_TRUE(EditorLock::Claim());
    const std::string path = EditorLock::CallPath();
    const std::string folder = fs::path(path).parent_path().string();
    if (!c.longPath) chmod(folder.c_str(), 0555);
    bool answering = true;
    std::string err;
    {
      std::optional<AsOrdinaryUser> user;
      if (!c.longPath) user.emplace();
      testing::internal::CaptureStderr();
      answering = EditorLock::AnswerLaterStarts([] {});
      err = testing::internal::GetCapturedStderr();
    }
    chmod(folder.c_str(), 0755);
    EXPECT_FALSE(answering);
    EXPECT_EQ(err, "zidedav-editor: a later start cannot call this editor: its socket \"" + path +
                       "\" could not be made: " + c.why + "\n");
    EXPECT_FALSE(fs::exists(path));
    EditorLock::Release();
  }
}

}  // namespace
