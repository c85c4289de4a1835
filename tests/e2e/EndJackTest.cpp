// The editor's end while its JACK server is stopped where it stands (SIGSTOP),
// as a server starved of the processor for good: it still listens, but answers
// nothing. A logout's signal or the quit's Yes saves every file, the windows go
// at once, and the end does not wait for the server. The server is killed
// afterwards.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/File_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/program/Rodo_Program.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/ScriptedDialogs.h"
#include "support/SignalDuringTheSaves.h"
#include "support/TestEnv.h"
#include "ui/app/App.h"
#include "ui/app/EditorLock.h"
#include "ui/banks/MBANK.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/ResourcePath.h"

namespace {

using zidtest::pumpUntil;

// How long an end is given before the test takes it for one that waits on
// the stopped server: far beyond any save on a busy machine.
constexpr int kEndBoundMs = 90000;

// What the editor says when the server did not let go of its clients at the end.
const char* const kLeftToTheEnd = "the editor's clients are left to go with the process";

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fresh preferences folder for one end, XDG_CONFIG_HOME pointing there, with
// the instrument's ports saved in the MIDI settings as an earlier run left
// them: the editor connects them at its start.
class EndPreferences {
 public:
  EndPreferences() : path(zidtest::makeTempDir("end")), runtime(zidtest::makeTempDir("end-runtime")) {
    ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    Midi_Module::MIDI_IN_STRING = "Synth Out:midi-out";
    Midi_Module::MIDI_OUT_STRING = "Synth In:midi-in";
    Midi_Module::ReadWriteMidi("W");
    Midi_Module::reset();
  }
  ~EndPreferences() { ::setenv("XDG_CONFIG_HOME", zidtest::preferencesFolder().c_str(), 1); }

  // Every file of the editor is there whole, the MIDI settings still name the
  // instrument's ports, and no save was cut short.
  void expectEverySaved() const {
    std::error_code ec;
    EXPECT_EQ(std::filesystem::file_size(path + "/Quentara/rodozid.dat", ec), 155008u) << ec.message();
    for (const char* file : {"rzdlib.ini", "duvedid3.ini", "quenmid.ini"})
      EXPECT_TRUE(std::filesystem::exists(path + "/" + file)) << file;
    const std::string midi = fileText(path + "/quenmid.ini");
    EXPECT_NE(midi.find("Synth In:midi-in"), std::string::npos) << midi;
    EXPECT_NE(midi.find("Synth Out:midi-out"), std::string::npos) << midi;
    EXPECT_EQ(zidtest::temporaryFiles(path), std::vector<std::string>{});
  }

  const std::string path;
  const std::string runtime;
};

// The editor's executable on the test's JACK server (JACK_DEFAULT_SERVER, as
// the server set it), where no one sees a window; killed when it outlives its
// case.
class EditorOnTheServer {
 public:
  explicit EditorOnTheServer(const EndPreferences& prefs) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(prefs.path));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(prefs.runtime));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(ZID_EDITOR_EXE, QStringList());
    process.waitForStarted(60000);
  }
  ~EditorOnTheServer() {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(60000);
  }
  bool running() const { return process.state() == QProcess::Running; }
  pid_t pid() const { return static_cast<pid_t>(process.processId()); }

  QProcess process;
};

// Thaws the server when the end under way has not finished within
// kEndBoundMs: an end that waits on the stopped server then finishes, and the
// test says so rather than hang.
class EndWatch {
 public:
  explicit EndWatch(zidtest::JackServer& server)
      : thread_([this, &server] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!doneOrNot_.wait_for(lock, std::chrono::milliseconds(kEndBoundMs), [this] { return ended_; })) {
            thawed_ = true;
            server.thaw();
          }
        }) {}
  ~EndWatch() { ended(); }
  // The end finished; false when it did only once the server ran again.
  bool ended() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ended_ = true;
    }
    doneOrNot_.notify_all();
    if (thread_.joinable()) thread_.join();
    return !thawed_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable doneOrNot_;
  bool ended_ = false;
  bool thawed_ = false;
  std::thread thread_;
};

// Everything one run of the editor in this process leaves behind.
void resetEditorState() {
  MBANK::release();
  A_____A.reset();
  ZZZZA.reset();
  File_Module::reset();
  Rodo_Lib_Module::reset();
  Midi_Module::reset();
  A_____A_Pic.reset();
  ZZZZA_Pic.reset();
}

class EndJack : public zidtest::JackTest {
 protected:
  // The instrument's clients let go once the server that was stopped is
  // killed, and a fresh server of the same name for the next case.
  void killServerAndStartAgain(std::unique_ptr<zidtest::Instrument>& instrument) {
    server.crash();
    ASSERT_TRUE(pumpUntil([&] { return instrument->serverLost(); }, 60000)) << "the instrument never heard";
    instrument.reset();
    ASSERT_TRUE(server.startAgain());
  }
};

enum class EndBy { Signal, Yes };

struct EndCase {
  const char* name;
  EndBy by;
  int sig;           // the signal that ends the editor's process
  const char* said;  // its name, as standard error says it
  int again;         // a second signal, sent during the saves; 0: none
};

const EndCase kEndCases[] = {
    {"SIGTERM", EndBy::Signal, SIGTERM, "SIGTERM", 0},
    {"SIGINT, and a SIGTERM during the saves", EndBy::Signal, SIGINT, "SIGINT", SIGTERM},
    {"the quit's Yes", EndBy::Yes, 0, "", 0},
};

TEST_F(EndJack, TheEndSavesEveryFileAndFinishesWhileTheServerIsStopped) {
  for (const EndCase& c : kEndCases) {
    SCOPED_TRACE(c.name);
    auto instrument = zidtest::MakeInstrument();
    ASSERT_TRUE(instrument->ok()) << instrument->error();
    EndPreferences prefs;

    if (c.by == EndBy::Signal) {
      EditorOnTheServer editor(prefs);
      // Up once its bank window answers later starts and its ports are
      // connected to the instrument's.
      ASSERT_TRUE(pumpUntil(
          [&] { return (std::filesystem::exists(EditorLock::CallPath()) && instrument->linked()) || !editor.running(); },
          60000))
          << server.report();
      ASSERT_TRUE(editor.running()) << editor.process.readAllStandardError().toStdString();
      // Nothing is saved before the end: every file below is the end's.
      ASSERT_FALSE(std::filesystem::exists(prefs.path + "/Quentara/rodozid.dat"));

      server.freeze();
      std::optional<zidtest::SignalDuringTheSaves> second;
      if (c.again) second.emplace(std::vector<std::string>{prefs.path, prefs.path + "/Quentara"}, editor.pid(), c.again);
      ASSERT_EQ(::kill(editor.pid(), c.sig), 0);
      const bool ended = editor.process.waitForFinished(kEndBoundMs);
      if (!ended) server.thaw();
      EXPECT_TRUE(ended) << "the end waits for the stopped server";
      if (!ended) editor.process.waitForFinished(60000);
      const std::string said = editor.process.readAllStandardError().toStdString();
      EXPECT_EQ(editor.process.exitStatus(), QProcess::NormalExit) << said;
      EXPECT_EQ(editor.process.exitCode(), 0) << said;
      if (second) {
        EXPECT_TRUE(second->sent());
      }
      EXPECT_NE(said.find(std::string(c.said) + ": saving without asking, then ending"), std::string::npos) << said;
      EXPECT_NE(said.find(kLeftToTheEnd), std::string::npos) << "the server answered during the end: " << said;
      EXPECT_EQ(said.find("not saved"), std::string::npos) << said;
      prefs.expectEverySaved();
      // It let the folder go as at any end.
      EXPECT_FALSE(std::filesystem::exists(EditorLock::CallPath()));
      EXPECT_EQ(fileText(EditorLock::LockPath()), "");
    } else {
      ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
      resetEditorState();
      const std::string kept = "Saved While Stopped";
      {
        zidtest::ScriptedDialogs dialogs;
        App app;
        app.Event_Open();
        app.MakeDefaultView();
        ASSERT_TRUE(pumpUntil(
            [&] {
              return instrument->linked() && !Midi_OSX_Module::OutputPort().empty() &&
                     !Midi_OSX_Module::InputPort().empty();
            },
            60000))
            << zidtest::linkReport();
        ASSERT_TRUE(MBANK::exists() && MBANK::instance()->isVisible());
        Rodo_Banks::Slot(2, 5)->Rename(kept);

        server.freeze();
        dialogs.answers = {0};  // "Yes"
        testing::internal::CaptureStderr();
        QTimer::singleShot(0, app.quitAction(), &QAction::trigger);
        int code = -1;
        {
          EndWatch watch(server);
          code = QApplication::exec();
          EXPECT_TRUE(watch.ended()) << "the end waited for the stopped server";
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0) << said;
        EXPECT_TRUE(app.isQuitting());
        EXPECT_EQ(dialogs.asked, std::vector<std::string>{"Are you sure you want to exit?"});
        for (QWidget* w : QApplication::topLevelWidgets())
          EXPECT_FALSE(w->isVisible()) << "still on screen: " << w->metaObject()->className() << " \""
                                       << w->windowTitle().toStdString() << "\"";
        EXPECT_EQ(Midi_OSX_Module::Output(), nullptr) << "MIDI is closed";
        EXPECT_NE(said.find(kLeftToTheEnd), std::string::npos) << "the server answered during the end: " << said;
        prefs.expectEverySaved();
        EXPECT_NE(fileText(prefs.path + "/Quentara/rodozid.dat").find(kept), std::string::npos);

        // The close that was left goes on once the server runs again: the
        // editor's ports go before the server does.
        server.thaw();
        EXPECT_TRUE(pumpUntil(
            [&] {
              for (const std::string& port : instrument->listed())
                if (port.rfind("Zidedav Editor", 0) == 0) return false;
              return true;
            },
            60000))
            << "the editor's clients stay with the server that runs again; " << server.report();
        MBANK::release();
      }
      resetEditorState();
      ResourcePath::setFolder(QString());
    }
    if (&c != &kEndCases[std::size(kEndCases) - 1]) killServerAndStartAgain(instrument);
  }
}

}  // namespace
