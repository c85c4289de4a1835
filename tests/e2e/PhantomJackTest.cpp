// The phantom-bank window's "Dump Bank to Bank C" over real MIDI ports: a JACK
// server in dummy mode, an instrument client recording what it receives, the
// editor's transmit window sending the bank shown.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <rtmidi/RtMidi.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "port/Midi_OSX_Module.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "ui/core/ModelBridge.h"
#include "ui/menus/PhanBar.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/transfer/M_TRN.h"
#include "ui/transfer/TransferWindows.h"

namespace {

void quiet(const char*) {}

bool jackAnswers() {
  jack_set_error_function(quiet);
  jack_set_info_function(quiet);
  jack_status_t status{};
  jack_client_t* c = jack_client_open("zid-e2e-probe", JackNoStartServer, &status);
  if (c == nullptr) return false;
  jack_client_close(c);
  return true;
}

// A JACK server of its own, in dummy mode, under a name no other run uses.
class JackServer {
 public:
  bool start() {
    std::mt19937 rng(static_cast<unsigned>(::getpid()));
    name_ = "zid-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(rng() % 100000);
    if (const char* old = std::getenv("JACK_DEFAULT_SERVER")) oldServer_ = old;
    ::setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    ::setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    // A long client time-out (-t, ms): on a loaded machine a client that is
    // slow to answer one cycle must not be thrown out.
    std::vector<std::string> args = {"jackd", "-n", name_, "-r", "-S", "-t", "10000", "-d", "dummy", "-r", "48000", "-p", "1024"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The server dies with this process however it ends (a crash included):
    // the child asks for SIGKILL on its parent's death before it runs jackd.
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0) {
      pid_ = -1;
      return false;
    }
    if (pid_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(127);  // the parent is already gone
      const int devnull = ::open("/dev/null", O_WRONLY);
      if (devnull >= 0) {
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
      }
      ::execvp("jackd", argv.data());
      ::_exit(127);
    }
    for (int i = 0; i < 200; ++i) {  // up to 10 s
      if (jackAnswers()) return true;
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  ~JackServer() { stop(); }

  void stop() {
    if (pid_ <= 0) return;
    if (oldServer_.empty())
      ::unsetenv("JACK_DEFAULT_SERVER");
    else
      ::setenv("JACK_DEFAULT_SERVER", oldServer_.c_str(), 1);
    ::kill(pid_, SIGTERM);
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
      ended = ::waitpid(pid_, nullptr, WNOHANG) == pid_;
      if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    removeLeftovers();
  }

  // The server's sockets and the clients' semaphores stay in /dev/shm when
  // clients are still open as the server goes; they carry this run's name.
  void removeLeftovers() const {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/shm", ec)) {
      const std::string n = e.path().filename().string();
      if (n.find(name_) != std::string::npos) std::filesystem::remove(e.path(), ec);
    }
  }

 private:
  std::string name_, oldServer_;
  pid_t pid_ = -1;
};

// The instrument: records every message it receives.
class Recorder {
 public:
  Recorder() : in_(RtMidi::UNIX_JACK, "Synth In"), out_(RtMidi::UNIX_JACK, "Synth Out") {
    in_.setErrorCallback(&Recorder::onError, this);
    out_.setErrorCallback(&Recorder::onError, this);
    in_.ignoreTypes(false, true, true);
    in_.setCallback(&Recorder::onMessage, this);
    in_.openVirtualPort("midi-in");
    out_.openVirtualPort("midi-out");
  }
  ~Recorder() { in_.cancelCallback(); }
  bool ok() const { return error_.empty(); }
  std::string error() const { return error_; }
  std::vector<std::string> received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }

 private:
  static void onError(RtMidiError::Type, const std::string& text, void* user) {
    static_cast<Recorder*>(user)->error_ = text;
  }
  static void onMessage(double, std::vector<unsigned char>* m, void* user) {
    auto* self = static_cast<Recorder*>(user);
    std::lock_guard<std::mutex> lock(self->mutex_);
    self->received_.emplace_back(m->begin(), m->end());
  }
  RtMidiIn in_;
  RtMidiOut out_;
  std::mutex mutex_;
  std::vector<std::string> received_;
  std::string error_;
};

// A JACK server that has just answered can still refuse a new client's ports.
std::unique_ptr<Recorder> MakeRecorder() {
  auto r = std::make_unique<Recorder>();
  for (int attempt = 1; attempt < 10 && !r->ok(); ++attempt) {
    r.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    r = std::make_unique<Recorder>();
  }
  return r;
}

bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

std::string ghost(int seed) {
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::string d(149, '\0');
  d[0] = static_cast<char>(0xF0), d[1] = 4, d[2] = 1, d[4] = 2, d[148] = static_cast<char>(0xF7);
  for (int i = 5; i < 148; ++i) d[static_cast<size_t>(i)] = static_cast<char>(rng() & 0x7F);
  return Rodo_Pack_Module::PutName(d, "Ghost " + std::to_string(seed));
}

}  // namespace

TEST(PhantomJack, DumpBankToBankCArrivesWhole) {
  JackServer server;
  if (!server.start()) GTEST_SKIP() << "no JACK server could be started here";

  zidtest::resetMidiState();
  Plv_Initial_Module::InitCat();
  zidtest::ScriptedDialogs dialogs;
  auto synth = MakeRecorder();
  ASSERT_TRUE(synth->ok()) << synth->error();

  Midi_Module::MIDI_IN_STRING = "Synth Out:midi-out";
  Midi_Module::MIDI_OUT_STRING = "Synth In:midi-in";
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  Midi_OSX_Module::SetBackendFactory(nullptr);
  Midi_OSX_Module::Initialize_Midi_OSX();
  ASSERT_TRUE(Midi_OSX_Module::ClientOK());
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  RODO_Midi_Module::InstallSeams();

  Phantom_Module::reset();
  PhantomHooks.reset();
  ModelBridge::installForwarders();
  TransferWindows::install();
  std::filesystem::remove(Phantom_Module::ListFilePath());
  PhanSnd& w = PhanSnd::instance();
  w.show();
  for (int s = 0; s < 10; ++s) {
    Phantom_Module::PHANP[0][static_cast<size_t>(s)] = std::make_shared<Rodo_Program>();
    Phantom_Module::PHANP[0][static_cast<size_t>(s)]->setDataStr(ghost(s));
  }

  w.Bar->item("MIDIDumpBanktoBank", 2)->trigger();
  M_TRN* trn = M_TRN::current();
  ASSERT_NE(trn, nullptr);
  QCoreApplication::processEvents();
  QTest::mouseClick(trn->StartCom, Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([&] { return trn->Stat->text() == "Bank Sent!"; }));
  // The last program may still be on its way through the server.
  auto writes = [&] {
    std::vector<std::string> out;
    for (const auto& m : synth->received())
      if (m.size() == 154 && m[4] == 0x03) out.push_back(m);
    return out;
  };
  ASSERT_TRUE(pumpUntil([&] { return writes().size() >= 10; }, 5000));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  // Bank C is selected (controller 32, value 2) before the first program.
  const auto got = synth->received();
  size_t firstWrite = got.size(), bankSelect = got.size();
  for (size_t i = 0; i < got.size(); ++i) {
    if (firstWrite == got.size() && got[i].size() == 154) firstWrite = i;
    if (got[i].size() == 3 && got[i][1] == 0x20) {
      EXPECT_EQ(got[i], std::string("\xB0\x20\x02", 3));
      if (bankSelect == got.size()) bankSelect = i;
    }
  }
  EXPECT_LT(bankSelect, firstWrite);
  const auto programs = writes();
  ASSERT_EQ(programs.size(), 10u);
  for (int s = 0; s < 10; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(static_cast<unsigned char>(programs[static_cast<size_t>(s)][5]), s);
    EXPECT_EQ(programs[static_cast<size_t>(s)].substr(6, 143), ghost(s).substr(5, 143));
  }

  TransferWindows::closeAll();
  TransferWindows::uninstall();
  PhanSnd::release();
  Phantom_Module::reset();
  PhantomHooks.reset();
  Midi_OSX_Module::KillMidi_OSX();
  synth.reset();
  server.stop();
}
