// The editor's start-up and quit, end to end and in-process: the preferences
// folder is a fresh temporary directory, the dialogs are scripted, and there is
// no MIDI server, so MIDI must fail softly.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ZZZZA.h"
#include "model/files/File_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/midi/Rodo_Sysex.h"
#include "port/FakeMidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/Pump.h"
#include "support/ScriptedDialogs.h"
#include "support/SignalDuringTheSaves.h"
#include "support/TestEnv.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/app/EditorLock.h"
#include "ui/app/EndRequests.h"
#include "ui/app/FileTypes.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/ResourcePath.h"

namespace fs = std::filesystem;

namespace {

constexpr int kYes = 0, kNo = 1;
constexpr int kQuitAnyway = 0, kStay = 1;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every regular file under dir with its bytes.
std::map<std::string, std::string> snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = slurp(e.path().string());
  return files;
}

// Records the order in which files appear complete in the preferences folder
// and in "Quentara" (a finished atomic save is a rename into place).
class WriteOrder {
 public:
  explicit WriteOrder(const std::vector<std::string>& dirs) {
    fd_ = inotify_init1(IN_NONBLOCK);
    for (const auto& d : dirs) inotify_add_watch(fd_, d.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~WriteOrder() { close(fd_); }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    alignas(inotify_event) char buf[8192];
    for (;;) {
      ssize_t n = read(fd_, buf, sizeof buf);
      if (n <= 0) break;
      for (char* p = buf; p < buf + n;) {
        auto* ev = reinterpret_cast<inotify_event*>(p);
        std::string name = ev->len ? ev->name : "";
        if (!name.empty() && name.find(".tmp") == std::string::npos && (out.empty() || out.back() != name))
          out.push_back(name);
        p += sizeof(inotify_event) + ev->len;
      }
    }
    return out;
  }

 private:
  int fd_ = -1;
};

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs = zidtest::makeTempDir("startup");
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    // The user's runtime folder, where an editor that can make nothing of its
    // own in the preferences folder keeps its lock: one for the whole run.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) keptRuntime_ = runtime;
    static const std::string runtime = zidtest::makeTempDir("runtime");
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ResourcePath::setFolder(ZID_RESOURCES_DIR);
    FileTypes::_Initialize();
    resetState();
  }
  void TearDown() override {
    Midi_OSX_Module::KillMidi_OSX();
    resetState();
    setenv("XDG_CONFIG_HOME", zidtest::preferencesFolder().c_str(), 1);
    if (keptRuntime_)
      setenv("XDG_RUNTIME_DIR", keptRuntime_->c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    ResourcePath::setFolder({});
  }

  // Everything one run of the editor leaves behind in the process.
  static void resetState() {
    MBANK::release();
    A_____A.reset();
    ZZZZA.reset();
    Module_New_Module::reset();
    File_Module::reset();
    Rodo_Lib_Module::reset();
    Midi_Module::reset();
    Midi_Duvedid_Module::reset();
    Rodo_Edit_Module::reset();
    A_____A_Pic.reset();
    ZZZZA_Pic.reset();
  }

  std::string prefs;

 private:
  std::optional<std::string> keptRuntime_;
};

// One run of the editor: the start-up sequence, then the default window.
struct EditorRun {
  zidtest::ScriptedDialogs dialogs;
  App app;
  EditorRun() {
    app.Event_Open();
    app.MakeDefaultView();
    QApplication::processEvents();
  }
  // Answers the quit question (and the failure question, if any); true when
  // the quit was cancelled.
  bool quit(std::deque<int> answers) {
    dialogs.answers = std::move(answers);
    return app.Event_CancelClose();
  }
};

int countMentions(const std::vector<std::string>& texts, const std::string& word) {
  int n = 0;
  for (const auto& t : texts) n += t.find(word) != std::string::npos;
  return n;
}

TEST_F(Startup, FirstRunAndQuitWritesEveryFileInOrderWithDefaults) {
  std::vector<std::string> told;
  {
    EditorRun run;
    EXPECT_TRUE(A_____A.Edit_Clasic);
    EXPECT_EQ(A_____A.BITRES, 1);
    EXPECT_EQ(A_____A.MidiVolume, 100);
    EXPECT_EQ(A_____A.octave, 60);
    EXPECT_EQ(A_____A.QHEAD, std::string("\xF0\x04\x01", 3));
    EXPECT_EQ(A_____A.NL, "\r");
    for (int b = 0; b <= 6; ++b)
      for (int p = 0; p < 128; ++p) ASSERT_TRUE(Rodo_Banks::Slot(b, p) && Rodo_Banks::Slot(b, p)->OK());
    EXPECT_FALSE(Rodo_Banks::Slot(7, 0));
    EXPECT_FALSE(Rodo_Banks::Slot(8, 0));
    ASSERT_NE(Module_New_Module::ParV[0], nullptr);

    ASSERT_TRUE(MBANK::exists());
    EXPECT_TRUE(MBANK::instance()->isVisible());
    EXPECT_EQ(MBANK::instance()->windowTitle(), "Quentara");
    EXPECT_EQ(MBANK::instance()->Stat->text(), "-");

    WriteOrder order({prefs, prefs + "/Quentara"});
    EXPECT_FALSE(run.quit({kYes}));
    EXPECT_EQ(run.dialogs.asked.front(), "Are you sure you want to exit?");
    EXPECT_EQ(run.dialogs.askedButtons.front(), (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(run.dialogs.asked.size(), 1u) << "no failure question after clean saves";
    EXPECT_EQ(order.names(), (std::vector<std::string>{"rzdlib.ini", "duvedid3.ini", "rodozid.dat", "quenmid.ini"}));
    told = run.dialogs.told;
  }
  // Without a MIDI server the MIDI start-up says so at most once and goes on.
  EXPECT_LE(countMentions(told, "MIDI"), 1);

  const std::string data = slurp(prefs + "/Quentara/rodozid.dat");
  ASSERT_EQ(data.size(), 155008u);
  int defaults = 0;
  for (int b = 0; b < 7; ++b)
    for (int p = 0; p < 128; ++p) defaults += data.compare(b * 22144 + p * 149, 149, Rodo_Program::DefaultData()) == 0;
  EXPECT_EQ(defaults, 896);
  EXPECT_TRUE(fs::exists(prefs + "/rzdlib.ini"));
  EXPECT_TRUE(fs::exists(prefs + "/duvedid3.ini"));
  EXPECT_TRUE(fs::exists(prefs + "/quenmid.ini"));
}

TEST_F(Startup, SecondRunReadsTheFilesBackUnchanged) {
  {
    EditorRun first;
    // Some work of the session: a renamed program, a librarian entry, settings.
    Rodo_Banks::Slot(2, 5)->Rename("Second Run Check");
    ASSERT_TRUE(Rodo_Lib_Module::AddPresetToLibLg(Rodo_Banks::Slot(2, 5), 3));
    A_____A.Midi_CH = 5;
    A_____A.BITRES = 256;
    A_____A.Edit_Clasic = false;
    ASSERT_FALSE(first.quit({kYes}));
  }
  const auto written = snapshot(prefs);
  ASSERT_EQ(written.size(), 4u);
  resetState();
  {
    EditorRun second;
    EXPECT_TRUE(Rodo_Banks::Slot(3, 77)->OK());
    EXPECT_EQ(Rodo_Banks::Slot(3, 77)->getDataStr(), Rodo_Program::DefaultData());
    EXPECT_EQ(Rodo_Banks::Slot(2, 5)->Name, "Second Run Check        ");
    EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[3], 1);
    EXPECT_EQ(Rodo_Lib_Module::LIB_RODO[3][0]->Name, "Second Run Check        ");
    EXPECT_EQ(A_____A.Midi_CH, 5);
    EXPECT_EQ(A_____A.BITRES, 256);
    EXPECT_FALSE(A_____A.Edit_Clasic);
    ASSERT_FALSE(second.quit({kYes}));
  }
  EXPECT_EQ(snapshot(prefs), written);
}

TEST_F(Startup, QuitAnsweredNoWritesNothing) {
  EditorRun run;
  const auto before = snapshot(prefs);
  EXPECT_TRUE(run.quit({kNo}));
  EXPECT_TRUE(run.quit({}));  // the box closed without a choice
  EXPECT_EQ(snapshot(prefs), before);
  EXPECT_FALSE(fs::exists(prefs + "/rzdlib.ini"));
  EXPECT_FALSE(fs::exists(prefs + "/Quentara/rodozid.dat"));
}

TEST_F(Startup, UnwritableDataFolderIsReportedAndTheOtherFilesAreWritten) {
  EditorRun run;
  // Nothing can be put in place of the editor data file.
  fs::create_directories(prefs + "/Quentara/rodozid.dat/blocker");
  chmod((prefs + "/Quentara").c_str(), 0555);

  EXPECT_TRUE(run.quit({kYes, kStay}));  // staying keeps the editor running
  ASSERT_EQ(run.dialogs.asked.size(), 2u);
  EXPECT_NE(run.dialogs.asked[1].find("rodozid.dat"), std::string::npos);
  EXPECT_EQ(run.dialogs.askedButtons[1], (std::vector<std::string>{"Quit Anyway", "Stay"}));

  fs::remove(prefs + "/rzdlib.ini");
  fs::remove(prefs + "/duvedid3.ini");
  fs::remove(prefs + "/quenmid.ini");
  EXPECT_FALSE(run.quit({kYes, kQuitAnyway}));
  chmod((prefs + "/Quentara").c_str(), 0755);
  EXPECT_TRUE(fs::exists(prefs + "/rzdlib.ini"));
  EXPECT_TRUE(fs::exists(prefs + "/duvedid3.ini"));
  EXPECT_TRUE(fs::exists(prefs + "/quenmid.ini"));
  EXPECT_TRUE(fs::is_directory(prefs + "/Quentara/rodozid.dat"));
}

TEST_F(Startup, UnwritableMidiSettingsSayWhy) {
  EditorRun run;
  // A folder in the settings file's place: nothing can be put there.
  fs::create_directories(prefs + "/quenmid.ini/blocker");
  EXPECT_TRUE(run.quit({kYes, kStay}));
  ASSERT_EQ(run.dialogs.asked.size(), 2u);
  const std::string& text = run.dialogs.asked[1];
  EXPECT_NE(text.find(std::string("quenmid.ini: ") + std::strerror(EISDIR)), std::string::npos) << text;
  EXPECT_EQ(text.find("could not be written"), std::string::npos) << text;
  EXPECT_EQ(text.find("rodozid.dat"), std::string::npos) << text;
  fs::remove_all(prefs + "/quenmid.ini");
  EXPECT_FALSE(run.quit({kYes}));
}

// A file as a save that was killed before it took its place leaves it.
std::string leftover(const std::string& target) {
  std::string name = target + ".tmp-XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return {};
  (void)!write(fd, "half", 4);
  close(fd);
  return name;
}

TEST_F(Startup, LeftoversOfInterruptedSavesAreGoneAfterTheStart) {
  // The phantom banks' files lie in a folder of the user's, named in the list.
  const std::string banks = zidtest::makeTempDir("banks");
  std::ofstream(prefs + "/mzidphan.ini") << banks << "/Mine.mvbn\n\n" << banks << "/Also.mvbn\n";
  std::ofstream(banks + "/Mine.mvbn") << "bank";
  fs::create_directories(prefs + "/Quentara/sub");
  std::vector<std::string> gone;
  for (const std::string& t : {prefs + "/quenmid.ini", prefs + "/quenmid.ini", prefs + "/duvedid3.ini",
                               prefs + "/rzdlib.ini", prefs + "/mzidphan.ini", prefs + "/Quentara/rodozid.dat",
                               prefs + "/Quentara/soundGen.prfn", banks + "/Mine.mvbn", banks + "/Also.mvbn"})
    gone.push_back(leftover(t));
  // Not the editor's, or not where it saves: another program's in the shared
  // preferences folder, one in a sub-folder, one beside a file no bank names.
  const std::vector<std::string> kept = {
      leftover(prefs + "/other-program.conf"), leftover(prefs + "/Quentara/sub/rodozid.dat"),
      leftover(banks + "/NotListed.mvbn"), banks + "/Mine.mvbn", prefs + "/mzidphan.ini"};
  for (const auto& f : gone) ASSERT_TRUE(fs::is_regular_file(f)) << f;
  for (const auto& f : kept) ASSERT_TRUE(fs::is_regular_file(f)) << f;

  EditorRun run;
  for (const auto& f : gone) EXPECT_FALSE(fs::exists(f)) << f;
  for (const auto& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_EQ(countMentions(run.dialogs.told, "tmp"), 0);
}

TEST_F(Startup, LeftoversBesideTheFilesLinksPointToAreGoneAfterTheStart) {
  // The user keeps some of the editor's files elsewhere and links them in: a
  // save through a link writes its temporary file beside the file linked to.
  const std::string elsewhere = zidtest::makeTempDir("linked");
  fs::create_directories(elsewhere + "/deeper");
  fs::create_directories(prefs + "/Quentara");
  std::ofstream(elsewhere + "/midi.conf") << "ports";
  std::ofstream(elsewhere + "/deeper/state.bin") << "state";
  std::ofstream(elsewhere + "/Linked.mvbn") << "bank";
  fs::create_symlink(elsewhere + "/midi.conf", prefs + "/quenmid.ini");
  // A link to a link: the save goes to the end of the chain.
  fs::create_symlink(elsewhere + "/deeper/state.bin", elsewhere + "/hop");
  fs::create_symlink(elsewhere + "/hop", prefs + "/Quentara/soundGen.prfn");
  // A phantom bank's file that is a link.
  fs::create_symlink(elsewhere + "/Linked.mvbn", prefs + "/Bank.mvbn");
  std::ofstream(prefs + "/mzidphan.ini") << prefs << "/Bank.mvbn\n";

  const std::vector<std::string> gone = {leftover(elsewhere + "/midi.conf"), leftover(elsewhere + "/deeper/state.bin"),
                                         leftover(elsewhere + "/Linked.mvbn")};
  // Not the temporary files of a file the editor saves: another file's beside
  // a target, and the link in the middle of the chain (no save writes there).
  const std::vector<std::string> kept = {leftover(elsewhere + "/other.conf"), leftover(elsewhere + "/hop"),
                                         elsewhere + "/midi.conf", elsewhere + "/deeper/state.bin"};
  for (const auto& f : gone) ASSERT_TRUE(fs::is_regular_file(f)) << f;

  EditorRun run;
  for (const auto& f : gone) EXPECT_FALSE(fs::exists(f)) << f;
  for (const auto& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
  // And the saves through the links still land on the files linked to.
  ASSERT_FALSE(run.quit({kYes}));
  EXPECT_TRUE(fs::is_symlink(prefs + "/quenmid.ini"));
  EXPECT_NE(slurp(elsewhere + "/midi.conf"), "ports");
}

TEST_F(Startup, QuitFromTheBankMenuEndsTheEventLoopAfterSaving) {
  EditorRun run;
  ASSERT_TRUE(MBANK::instance()->FileMenu->actions().contains(run.app.quitAction()));
  run.dialogs.answers = {kYes};
  QTimer::singleShot(0, run.app.quitAction(), &QAction::trigger);
  QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // never hang the suite
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(run.app.isQuitting());
  EXPECT_EQ(run.dialogs.asked.size(), 1u);
  EXPECT_EQ(fs::file_size(prefs + "/Quentara/rodozid.dat"), 155008u);
  EXPECT_TRUE(fs::exists(prefs + "/quenmid.ini"));
}

TEST_F(Startup, NoPreferencesFolderIsSaidAndTheEditorDataIsLeftAlone) {
  // A plain file where the "Quentara" folder belongs: it cannot be made.
  std::ofstream(prefs + "/Quentara") << "x";
  EditorRun run;
  EXPECT_EQ(countMentions(run.dialogs.told, "preferences folder"), 1);
  EXPECT_TRUE(Rodo_Banks::Slot(0, 0)->OK()) << "the banks still start with the default program";
  EXPECT_FALSE(fs::exists("rodozid.dat"));
  EXPECT_TRUE(fs::is_regular_file(prefs + "/Quentara"));
}

// --- a request from the system to end: the quit's Yes, without asking

using zidtest::SignalDuringTheSaves;
using zidtest::temporaryFiles;

int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct SignalCase {
  const char* name;
  int sig;
  bool again;  // a second one during the saves
};
const SignalCase kSignalCases[] = {
    {"SIGTERM", SIGTERM, false},
    {"SIGHUP", SIGHUP, false},
    {"SIGINT", SIGINT, false},
    {"SIGTERM", SIGTERM, true},
};

// The signals' handling, installed once: as in the editor, it stays until the
// process (here the test's own) ends.
struct EndRequestsInstalled {
  bool installed = EndRequests::Install();
};

TEST_F(Startup, ASignalSavesTheSessionsWorkWithoutAskingAndEndsTheEventLoop) {
  int n = 0;
  for (const SignalCase& c : kSignalCases) {
    SCOPED_TRACE(std::string(c.name) + (c.again ? ", and another during the saves" : ""));
    prefs = zidtest::makeTempDir("signal");
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    resetState();
    const std::string name = "Kept At Logout " + std::to_string(++n);
    std::string said;
    {
      EditorRun run;
      Rodo_Banks::Slot(2, 5)->Rename(name);
      Rodo_Banks::Slot(6, 127)->Rename(name + "b");
      int code = -1;
      {
        EndRequestsInstalled handling;
        ASSERT_TRUE(handling.installed);
        std::optional<SignalDuringTheSaves> second;
        if (c.again) second.emplace(std::vector<std::string>{prefs, prefs + "/Quentara"}, getpid(), c.sig);
        testing::internal::CaptureStderr();
        QTimer::singleShot(0, [&c] { ::kill(getpid(), c.sig); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });  // never hang the suite
        guard.start(30000);
        code = QApplication::exec();
        // The second signal is taken while the handling is still in place.
        if (second) {
          EXPECT_TRUE(second->sent());
        }
        QApplication::processEvents();
        said = testing::internal::GetCapturedStderr();
      }
      EXPECT_EQ(code, 0) << said;
      EXPECT_TRUE(run.app.isQuitting());
      EXPECT_TRUE(run.dialogs.asked.empty()) << "a question nobody can answer: " << run.dialogs.asked.front();
      EXPECT_EQ(occurrences(said, std::string(c.name) + ": saving without asking, then ending"), 1) << said;
      EXPECT_EQ(said.find("not saved"), std::string::npos) << said;
    }
    const std::string data = slurp(prefs + "/Quentara/rodozid.dat");
    EXPECT_EQ(data.size(), 155008u);
    EXPECT_NE(data.find(name), std::string::npos);
    EXPECT_NE(data.find(name + "b"), std::string::npos);
    for (const char* file : {"rzdlib.ini", "duvedid3.ini", "quenmid.ini"})
      EXPECT_TRUE(fs::exists(prefs + "/" + file)) << file;
    EXPECT_EQ(temporaryFiles(prefs), std::vector<std::string>{});
  }
}

// What was sent through the fake port, counted when the port layer lets it go.
class CountedPort : public FakeMidiBackend {
 public:
  explicit CountedPort(size_t* count) : count_(count) { destinationNames = {"Synth:in"}; }
  ~CountedPort() override { *count_ = sent().size(); }

 private:
  size_t* count_;
};

TEST_F(Startup, ASignalDuringATransmitStopsItInsteadOfSendingTheRest) {
  EditorRun run;
  size_t sent = 0;
  std::filesystem::remove(Midi_Module::SettingsPath());
  Midi_OSX_Module::SetBackendFactory([&sent] { return std::make_unique<CountedPort>(&sent); });
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_OSX_Module::Initialize_Midi_OSX();
  // 64 programs at a pace of about six a second: most of them wait.
  Midi_OSX_Module::SetPace(1000);
  constexpr size_t kPrograms = 64;
  for (size_t p = 0; p < kPrograms; ++p)
    ASSERT_TRUE(Midi_Module::Send_sysex(true, Rodo_Sysex::BankProgram(0, static_cast<int64_t>(p),
                                                                        std::string(143, '\x11'))));
  ASSERT_NE(Midi_OSX_Module::Output(), nullptr);
  ASSERT_GT(Midi_OSX_Module::Output()->pending(), kPrograms / 2);

  int code = -1;
  {
    EndRequestsInstalled handling;
    ASSERT_TRUE(handling.installed);
    QTimer::singleShot(0, [] { ::kill(getpid(), SIGTERM); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(30000);
    testing::internal::CaptureStderr();
    code = QApplication::exec();
    testing::internal::GetCapturedStderr();
  }
  Midi_OSX_Module::SetBackendFactory(nullptr);
  Midi_OSX_Module::SetPace(MidiOutputQueue::kWireBytesPerSecond);
  EXPECT_EQ(code, 0);
  // What waited was dropped, as when the server dies, not sent out at the close.
  EXPECT_EQ(Midi_OSX_Module::Output(), nullptr) << "MIDI is closed";
  EXPECT_LT(sent, kPrograms / 2);
  EXPECT_EQ(fs::file_size(prefs + "/Quentara/rodozid.dat"), 155008u);
}

// --- one editor per preferences folder, with the editor itself

// Every entry under dir: a file's bytes and modification time, a link or a
// folder as such.
std::map<std::string, std::string> entries(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(e.path(), dir).string();
    if (e.is_symlink())
      out[name] = "link to " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      out[name] = slurp(e.path().string()) + " at " + std::to_string(e.last_write_time().time_since_epoch().count());
    else
      out[name] = "folder";
  }
  return out;
}

// The editor's executable, started on the preferences folder prefs where no
// one sees a window and no MIDI server answers (it never joins another test's
// JACK server); killed when the test ends, if it still runs.
class Editor {
 public:
  explicit Editor(const std::string& prefs) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(prefs));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("JACK_DEFAULT_SERVER", QString("zid-no-server-%1").arg(QCoreApplication::applicationPid()));
    process.setProcessEnvironment(env);
    process.start(ZID_EDITOR_EXE, QStringList());
    process.waitForStarted(60000);
    pid_ = process.processId();
  }
  ~Editor() {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(60000);
  }
  // Waits (generously) for the editor to end by itself.
  bool ends() { return process.waitForFinished(120000); }
  bool running() const { return process.state() == QProcess::Running; }
  // Its process id, kept after it ended.
  qint64 pid() const { return pid_; }
  std::string errors() { return process.readAllStandardError().toStdString(); }

  QProcess process;

 private:
  qint64 pid_ = 0;
};

// True once said holds the whole line with what in it: standard error can
// come in pieces.
bool saidWhole(const std::string& said, const std::string& what) {
  const size_t at = said.find(what);
  return at != std::string::npos && said.find('\n', at) != std::string::npos;
}

// The process named in the preferences folder's lock file, or 0 when there is
// none.
qint64 lockHolder() {
  std::ifstream in(EditorLock::LockPath());
  qint64 pid = 0;
  return in >> pid ? pid : 0;
}

std::string hostName() {
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  return host;
}

// The lock file held as another editor holds it: an advisory lock through a
// handle of its own.
class HeldLock {
 public:
  explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
  ~HeldLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool take() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int fd_;
};

TEST_F(Startup, ASecondEditorSaysItIsAlreadyRunningAndEndsWithoutTouchingAFile) {
  // The folder as an earlier run left it, and a save cut short that a start's
  // clean-up would remove.
  {
    EditorRun earlier;
    ASSERT_FALSE(earlier.quit({kYes}));
  }
  const std::string cut = leftover(prefs + "/quenmid.ini");
  // The editor that runs: this test, holding the folder's lock.
  HeldLock running(EditorLock::LockPath());
  ASSERT_TRUE(running.take());
  const auto before = entries(prefs);
  ASSERT_GE(before.size(), 7u);

  Editor second(prefs);
  ASSERT_TRUE(second.ends()) << "the second editor keeps running";
  EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.process.exitCode(), 1);
  const std::string said = second.errors();
  EXPECT_NE(said.find("Zidedav Editor is already running."), std::string::npos) << said;
  EXPECT_EQ(entries(prefs), before) << said;
  EXPECT_TRUE(fs::exists(cut));
}

TEST_F(Startup, TwoEditorsOnOneFolderAndAKilledEditorsLockIsTakenOver) {
  Editor first(prefs);
  ASSERT_TRUE(zidtest::pumpUntil([&] { return lockHolder() == first.pid() || !first.running(); }, 60000));
  ASSERT_EQ(lockHolder(), first.pid()) << first.errors();
  // Once its bank window is up it answers later starts.
  ASSERT_TRUE(zidtest::pumpUntil([] { return fs::exists(EditorLock::CallPath()); }, 60000)) << first.errors();

  Editor second(prefs);
  ASSERT_TRUE(second.ends()) << "the second editor keeps running";
  EXPECT_EQ(second.process.exitCode(), 1);
  const std::string said = second.errors();
  EXPECT_NE(said.find("Zidedav Editor is already running."), std::string::npos) << said;
  EXPECT_NE(said.find("in use by process " + std::to_string(first.pid()) + " on \"" + hostName() + "\""),
            std::string::npos)
      << said;
  EXPECT_TRUE(first.running());
  EXPECT_EQ(lockHolder(), first.pid());

  // Killed, the first leaves its lock and its socket behind; the next start
  // takes the folder over at once, and answers on a socket of its own.
  first.process.kill();
  ASSERT_TRUE(first.process.waitForFinished(60000));
  ASSERT_EQ(lockHolder(), first.pid());
  Editor third(prefs);
  ASSERT_TRUE(zidtest::pumpUntil([&] { return lockHolder() == third.pid() || !third.running(); }, 60000));
  EXPECT_TRUE(third.running()) << third.errors();
  EXPECT_EQ(lockHolder(), third.pid());
  EXPECT_TRUE(zidtest::pumpUntil([] { return EditorLock::CallRunningEditor(); }, 60000));
  const std::string thirdSaid = third.errors();
  EXPECT_EQ(thirdSaid.find("already running"), std::string::npos) << thirdSaid;
}

TEST_F(Startup, AnotherProgramHoldingThePreferencesFolderDoesNotStopTheEditor) {
  // A script or a sync tool holds the folder that every program of the user
  // shares, as "flock -x ~/.config" does.
  const int shared = ::open(prefs.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(shared, 0);
  ASSERT_EQ(::flock(shared, LOCK_EX | LOCK_NB), 0);
  Editor editor(prefs);
  // Up once its bank window answers later starts.
  const bool up = zidtest::pumpUntil([&] { return fs::exists(EditorLock::CallPath()) || !editor.running(); }, 60000);
  ::close(shared);
  ASSERT_TRUE(up);
  const std::string said = editor.errors();
  EXPECT_TRUE(editor.running()) << said;
  EXPECT_EQ(said.find("already running"), std::string::npos) << said;
  EXPECT_EQ(lockHolder(), editor.pid());
}

// --- the editor itself ended by the system

TEST_F(Startup, TheEditorEndedByASignalSavesEveryFileAndLeavesNoTemporaryFile) {
  for (const SignalCase& c : kSignalCases) {
    SCOPED_TRACE(std::string(c.name) + (c.again ? ", and another during the saves" : ""));
    prefs = zidtest::makeTempDir("signalled");
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    Editor editor(prefs);
    // Up once its bank window answers later starts.
    ASSERT_TRUE(zidtest::pumpUntil([&] { return fs::exists(EditorLock::CallPath()) || !editor.running(); }, 60000));
    ASSERT_TRUE(editor.running()) << editor.errors();
    // Nothing is written before the end: every file below is the end's.
    ASSERT_FALSE(fs::exists(prefs + "/Quentara/rodozid.dat"));
    std::optional<SignalDuringTheSaves> second;
    if (c.again)
      second.emplace(std::vector<std::string>{prefs, prefs + "/Quentara"}, static_cast<pid_t>(editor.pid()), c.sig);
    ASSERT_EQ(::kill(static_cast<pid_t>(editor.pid()), c.sig), 0);
    ASSERT_TRUE(editor.ends()) << "the editor keeps running";
    const std::string said = editor.errors();
    EXPECT_EQ(editor.process.exitStatus(), QProcess::NormalExit) << said;
    EXPECT_EQ(editor.process.exitCode(), 0) << said;
    if (second) {
      EXPECT_TRUE(second->sent());
    }
    EXPECT_EQ(occurrences(said, std::string(c.name) + ": saving without asking, then ending"), 1) << said;
    EXPECT_EQ(fs::file_size(prefs + "/Quentara/rodozid.dat"), 155008u);
    for (const char* file : {"rzdlib.ini", "duvedid3.ini", "quenmid.ini"})
      EXPECT_TRUE(fs::exists(prefs + "/" + file)) << file;
    EXPECT_EQ(temporaryFiles(prefs), std::vector<std::string>{});
    // It let the folder go as at any quit.
    EXPECT_FALSE(fs::exists(EditorLock::CallPath()));
    EXPECT_EQ(lockHolder(), 0);
  }
}

// A small file system of its own on a fresh folder, taken away with the
// object. Mounting one needs the right to mount: root, or a user and mount
// namespace of the test's own (see kCannotMount).
// What a test that needs a small disk says where none can be mounted.
const char* const kCannotMount =
    "no small file system can be mounted here: mounting a tmpfs needs root or the right to mount (run the tests as "
    "root, or these as any user in a user and mount namespace of their own: unshare -rm build/bin/test_e2e "
    "--gtest_filter='Startup.OnAFullDisk*:Startup.WithQuentaraOnADisk*:Startup.OnAReadOnlyFolder*:"
    "Startup.WhereQuentaraCouldNotBeMade*')";

class SmallDisk {
 public:
  explicit SmallDisk(const std::string& options, unsigned long flags = 0) : dir(zidtest::makeTempDir("small-disk")) {
    mounted_ = ::mount("zid-small-disk", dir.c_str(), "tmpfs", flags, options.c_str()) == 0;
    if (!mounted_) why_ = std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(dir.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

  // Fills it: one file as long as there is a block, then empty files while
  // there is an inode.
  void fill() {
    const std::string block(4096, 'x');
    const int fd = ::open((dir + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0) ::close(fd);
    for (int i = 0; i < 100000; ++i) {
      const int e = ::open((dir + "/filler-" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (e < 0) break;
      ::close(e);
    }
  }
  // Makes room again.
  void empty() {
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("filler", 0) == 0) fs::remove(e.path());
  }

  const std::string dir;

 private:
  bool mounted_ = false;
  std::string why_;
};

TEST_F(Startup, OnAFullDiskASecondEditorIsRefusedAndTheStartSaysNothingCanBeSaved) {
  const struct {
    const char* name;
    const char* options;
    bool lockFileMade;
    const char* socketNotMade;  // why the socket later starts call on could not be made; "": it was made
  } cases[] = {
      {"no block left", "size=256k,mode=0755", true, ""},
      {"no block and no inode left", "size=256k,nr_inodes=32,mode=0755", false, "No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SmallDisk disk(c.options);
    if (!disk.mounted()) GTEST_SKIP() << kCannotMount << ": " << disk.why();
    prefs = disk.dir;
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    disk.fill();

    Editor first(prefs);
    // The start-up says it once the folder is the first's.
    std::string firstSaid;
    ASSERT_TRUE(zidtest::pumpUntil(
        [&] {
          firstSaid += first.errors();
          return saidWhole(firstSaid, "is full") || !first.running();
        },
        60000))
        << firstSaid;
    ASSERT_TRUE(first.running()) << firstSaid;
    EXPECT_NE(firstSaid.find("The disk of the preferences folder \"" + prefs + "/\" is full: nothing can be saved."),
              std::string::npos)
        << firstSaid;
    EXPECT_EQ(firstSaid.find("cannot be made"), std::string::npos) << firstSaid;
    EXPECT_EQ(fs::exists(EditorLock::LockPath()), c.lockFileMade);
    // Once its bank window is up it answers later starts, or says in words why it cannot.
    const std::string cannotCall = "a later start cannot call this editor: ";
    ASSERT_TRUE(zidtest::pumpUntil(
        [&] {
          firstSaid += first.errors();
          return fs::exists(EditorLock::CallPath()) || saidWhole(firstSaid, cannotCall) || !first.running();
        },
        60000))
        << firstSaid;
    if (*c.socketNotMade) {
      EXPECT_NE(firstSaid.find(cannotCall + "its socket \"" + EditorLock::CallPath() + "\" could not be made: " +
                               c.socketNotMade + "\n"),
                std::string::npos)
          << firstSaid;
    } else {
      EXPECT_TRUE(fs::exists(EditorLock::CallPath())) << firstSaid;
    }
    EXPECT_EQ(firstSaid.find("Unknown error"), std::string::npos) << firstSaid;
    EXPECT_FALSE(HeldLock(EditorLock::RuntimeLockPath()).take()) << "a second editor could run beside the first";

    Editor second(prefs);
    ASSERT_TRUE(second.ends()) << "the second editor keeps running";
    EXPECT_EQ(second.process.exitCode(), 1);
    const std::string secondSaid = second.errors();
    EXPECT_NE(secondSaid.find("Zidedav Editor is already running."), std::string::npos) << secondSaid;

    // When space comes back, a later start is refused all the same (where the
    // first could make neither "Quentara" nor the lock file, this one makes
    // both, and the runtime folder's lock refuses it).
    disk.empty();
    Editor third(prefs);
    ASSERT_TRUE(third.ends()) << "the third editor keeps running";
    EXPECT_EQ(third.process.exitCode(), 1);
    EXPECT_NE(third.errors().find("Zidedav Editor is already running."), std::string::npos);
    EXPECT_TRUE(first.running());

    // And the first saves its work now that there is room.
    ASSERT_EQ(::kill(static_cast<pid_t>(first.pid()), SIGTERM), 0);
    ASSERT_TRUE(first.ends());
    EXPECT_EQ(first.process.exitCode(), 0) << first.errors();
    EXPECT_EQ(fs::file_size(prefs + "/Quentara/rodozid.dat"), 155008u);
    EXPECT_EQ(temporaryFiles(prefs), std::vector<std::string>{});
  }
}

TEST_F(Startup, OnAReadOnlyFolderWithoutRuntimeFolderASecondEditorIsRefused) {
  // A read-only preferences folder without "Quentara", and no runtime folder
  // named: the editor can make nothing of its own there, and keeps its lock in
  // the temporary folder.
  SmallDisk disk("size=256k,mode=0755", MS_RDONLY);
  if (!disk.mounted()) GTEST_SKIP() << kCannotMount << ": " << disk.why();
  struct stat own {};
  if (::stat(("/run/user/" + std::to_string(geteuid())).c_str(), &own) == 0 && own.st_uid == geteuid())
    GTEST_SKIP() << "this user has a runtime folder of the system's";
  prefs = disk.dir;
  setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
  unsetenv("XDG_RUNTIME_DIR");
  const std::string temporary = zidtest::makeTempDir("tmp");
  const char* const tmp = std::getenv("TMPDIR");
  const std::optional<std::string> keptTmp = tmp ? std::optional<std::string>(tmp) : std::nullopt;
  setenv("TMPDIR", temporary.c_str(), 1);
  struct PutBack {
    std::optional<std::string> kept;
    ~PutBack() {
      if (kept)
        setenv("TMPDIR", kept->c_str(), 1);
      else
        unsetenv("TMPDIR");
    }
  } putBack{keptTmp};

  Editor first(prefs);
  std::string firstSaid;
  ASSERT_TRUE(zidtest::pumpUntil(
      [&] {
        firstSaid += first.errors();
        return saidWhole(firstSaid, "cannot be written") || !first.running();
      },
      60000))
      << firstSaid;
  ASSERT_TRUE(first.running()) << firstSaid;
  EXPECT_EQ(firstSaid.find("starting without it"), std::string::npos) << firstSaid;
  const std::string lock = EditorLock::RuntimeLockPath();
  EXPECT_EQ(lock.rfind(temporary + "/zidedav-editor-", 0), 0u) << lock;
  EXPECT_FALSE(HeldLock(lock).take()) << "a second editor could run beside the first";

  Editor second(prefs);
  ASSERT_TRUE(second.ends()) << "the second editor keeps running";
  EXPECT_EQ(second.process.exitCode(), 1);
  const std::string secondSaid = second.errors();
  EXPECT_NE(secondSaid.find("Zidedav Editor is already running."), std::string::npos) << secondSaid;
  EXPECT_NE(secondSaid.find("in use by process " + std::to_string(first.pid())), std::string::npos) << secondSaid;
  EXPECT_TRUE(first.running());
  EXPECT_TRUE(fs::is_empty(prefs));
}

TEST_F(Startup, OnAReadOnlyFolderALockInTheTemporaryFolderNotTakenIsToldAtTheStart) {
  // A read-only preferences folder without "Quentara", and no runtime folder:
  // the editor's one lock would be in the temporary folder, where something
  // not the user's own has its name. The start says that a second editor
  // cannot be kept out, and why.
  const struct {
    const char* name;
    bool link;        // a link there, else a file of another user
    mode_t mode;      // of that file
    const char* why;  // what follows the lock's name
  } cases[] = {
      {"a link", true, 0, "could not be taken: it is a link"},
      {"a file of another user", false, 0644, "could not be taken: it belongs to another user"},
      {"a private file of another user", false, 0600, "could not be taken: it belongs to another user"},
  };
  struct stat own {};
  if (::stat(("/run/user/" + std::to_string(geteuid())).c_str(), &own) == 0 && own.st_uid == geteuid())
    GTEST_SKIP() << "this user has a runtime folder of the system's";
  const char* const tmp = std::getenv("TMPDIR");
  struct PutBack {
    std::optional<std::string> kept;
    void now() const {
      if (kept)
        setenv("TMPDIR", kept->c_str(), 1);
      else
        unsetenv("TMPDIR");
    }
    ~PutBack() { now(); }
  } putBack{tmp ? std::optional<std::string>(tmp) : std::nullopt};
  unsetenv("XDG_RUNTIME_DIR");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    putBack.now();
    SmallDisk disk("size=256k,mode=0755", MS_RDONLY);
    if (!disk.mounted()) GTEST_SKIP() << kCannotMount << ": " << disk.why();
    prefs = disk.dir;
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    const std::string temporary = zidtest::makeTempDir("tmp"), elsewhere = zidtest::makeTempDir("elsewhere");
    chmod(temporary.c_str(), 01777);
    setenv("TMPDIR", temporary.c_str(), 1);
    const std::string lock = EditorLock::RuntimeLockPath();
    ASSERT_EQ(lock.rfind(temporary + "/zidedav-editor-", 0), 0u) << lock;
    if (c.link) {
      fs::create_symlink(elsewhere + "/a-file", lock);
    } else {
      std::ofstream(lock) << "";
      chmod(lock.c_str(), c.mode);
      // The last cases: the link's has run.
      if (::chown(lock.c_str(), 65533, 65533) != 0)
        GTEST_SKIP() << "no file can be given to another user here: " << std::strerror(errno);
    }

    const std::string readOnly = std::strerror(EROFS);
    // The start-up's message box, which goes to standard error where no one
    // sees a window: the read-only folder, then the lock.
    const std::vector<std::string> told = {
        "The editor started with these problems:\nThe preferences folder \"" + prefs + "/\" cannot be written.",
        "\nA second Zidedav Editor started on the preferences folder \"" + prefs +
            "/\" could not be kept out: no lock could be taken (the banks' folder \"" + prefs +
            "/Quentara/\" could not be made: " + readOnly + "; the lock \"" + lock + "\" " + c.why +
            "; the lock file \"" + prefs + "/zidedav-editor.lock\" could not be made: " + readOnly + ").\n"};
    Editor editor(prefs);
    std::string said;
    zidtest::pumpUntil(
        [&] {
          said += editor.errors();
          for (const std::string& t : told)
            if (said.find(t) == std::string::npos) return !editor.running();
          return true;
        },
        60000);
    EXPECT_TRUE(editor.running()) << said;
    for (const std::string& t : told) EXPECT_NE(said.find(t), std::string::npos) << t << "\nin:\n" << said;
    EXPECT_TRUE(fs::is_empty(prefs));
  }
}

TEST_F(Startup, WhereQuentaraCouldNotBeMadeTheQuitSaysSoForTheBanks) {
  const struct {
    const char* name;
    bool readOnly;       // the preferences folder on a read-only disk, else a file where "Quentara" goes
    const char* reason;  // what the quit says after "could not be made: "
  } cases[] = {
      {"a file where \"Quentara\" goes", false, "a file of that name is in the way"},
      {"a read-only preferences folder", true, "Read-only file system"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<SmallDisk> disk;
    if (c.readOnly) {
      disk.emplace("size=256k,mode=0755", MS_RDONLY);
      // The last case: the ones before it have run.
      if (!disk->mounted()) GTEST_SKIP() << kCannotMount << ": " << disk->why();
      prefs = disk->dir;
    } else {
      prefs = zidtest::makeTempDir("in-the-way");
      std::ofstream(prefs + "/Quentara") << "x";
    }
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    resetState();
    std::string failures;
    {
      EditorRun run;
      EXPECT_FALSE(run.quit({kYes, kQuitAnyway}));
      ASSERT_EQ(run.dialogs.asked.size(), 2u);
      failures = run.dialogs.asked[1];
    }
    EXPECT_NE(failures.find("\nrodozid.dat: the banks' folder \"" + prefs + "/Quentara/\" could not be made: " +
                            c.reason + "\n"),
              std::string::npos)
        << failures;
    EXPECT_EQ(failures.find("there is no preferences folder"), std::string::npos) << failures;
  }
}

TEST_F(Startup, WithQuentaraOnADiskOfItsOwnTheStartNamesTheFullDiskAndWhatIsLostThere) {
  const struct {
    const char* name;
    bool prefsFull;
    bool quentaraFull;
    std::vector<std::string> notSaved;  // what the quit then cannot save
  } cases[] = {
      {"only the disk of \"Quentara\"", false, true, {"rodozid.dat"}},
      {"only the disk of the preferences folder", true, false, {"rzdlib.ini", "duvedid3.ini", "quenmid.ini"}},
      {"both disks", true, true, {"rzdlib.ini", "duvedid3.ini", "rodozid.dat", "quenmid.ini"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SmallDisk prefsDisk("size=256k,mode=0755"), quentaraDisk("size=256k,mode=0755");
    if (!prefsDisk.mounted()) GTEST_SKIP() << kCannotMount << ": " << prefsDisk.why();
    ASSERT_TRUE(quentaraDisk.mounted()) << quentaraDisk.why();
    // "Quentara" is a link to a folder on another disk.
    prefs = c.prefsFull ? prefsDisk.dir : zidtest::makeTempDir("roomy-prefs");
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    fs::create_directory_symlink(c.quentaraFull ? quentaraDisk.dir : zidtest::makeTempDir("roomy-quentara"),
                                 prefs + "/Quentara");
    if (c.prefsFull) prefsDisk.fill();
    if (c.quentaraFull) quentaraDisk.fill();
    resetState();

    std::string said, failures;
    {
      EditorRun run;
      for (const auto& t : run.dialogs.told)
        if (t.find("is full") != std::string::npos) said += t;
      // Something in the librarian, whose file is then not empty.
      ASSERT_TRUE(Rodo_Lib_Module::AddPresetToLibLg(Rodo_Banks::Slot(2, 5), 3));
      EXPECT_FALSE(run.quit({kYes, kQuitAnyway}));
      ASSERT_EQ(run.dialogs.asked.size(), 2u);
      failures = run.dialogs.asked[1];
    }
    std::string expected;
    if (c.prefsFull)
      expected = "The disk of the preferences folder \"" + prefs +
                 "/\" is full: nothing can be saved there. Make room on it before you quit, or the changes to the "
                 "settings, the MIDI settings and the librarian will be lost.";
    if (c.quentaraFull)
      expected += (expected.empty() ? "" : "\n") + std::string("The disk of the banks' folder \"") + prefs +
                  "/Quentara/\" is full: nothing can be saved there. Make room on it before you quit, or the changes "
                  "to the banks will be lost.";
    EXPECT_NE(said.find(expected), std::string::npos) << said;
    EXPECT_EQ(occurrences(said, "is full"), int(c.prefsFull) + int(c.quentaraFull)) << said;
    for (const char* file : {"rzdlib.ini", "duvedid3.ini", "rodozid.dat", "quenmid.ini"}) {
      const bool lost = std::find(c.notSaved.begin(), c.notSaved.end(), file) != c.notSaved.end();
      EXPECT_EQ(failures.find(file) != std::string::npos, lost) << file << " in: " << failures;
    }
  }
}

}  // namespace
