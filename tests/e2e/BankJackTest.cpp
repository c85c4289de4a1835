// The bank window over real MIDI ports: a JACK server in dummy mode, a second
// JACK client playing the instrument, and the real bank window in this process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <rtmidi/RtMidi.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/banks/Rodo_Bank_Module.h"
#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "port/Midi_OSX_Module.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "ui/banks/BankLists.h"
#include "ui/banks/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/core/App.h"
#include "ui/core/ModelBridge.h"
#include "ui/resources/ResourcePath.h"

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

std::string programData(int seed) {
  std::string s(149, '\0');
  s[0] = '\xF0';
  s[1] = 0x04;
  s[2] = 0x01;
  s[4] = 0x02;
  for (int i = 5; i < 148; ++i) s[static_cast<size_t>(i)] = static_cast<char>((i * 11 + seed * 29 + i * seed) & 0x7F);
  s[148] = '\xF7';
  return s;
}

// The instrument: answers panel and program requests, records everything else.
class Instrument {
 public:
  Instrument() : in_(RtMidi::UNIX_JACK, "Synth In"), out_(RtMidi::UNIX_JACK, "Synth Out") {
    in_.setErrorCallback(&Instrument::onError, this);
    out_.setErrorCallback(&Instrument::onError, this);
    in_.ignoreTypes(false, true, true);
    in_.setCallback(&Instrument::onMessage, this);
    in_.openVirtualPort("midi-in");
    out_.openVirtualPort("midi-out");
  }

  bool ok() const { return error_.empty(); }
  std::string error() const { return error_; }
  ~Instrument() { in_.cancelCallback(); }

  void send(const std::string& m) {
    std::lock_guard<std::mutex> lock(sendMutex_);
    out_.sendMessage(reinterpret_cast<const unsigned char*>(m.data()), m.size());
  }

  std::vector<std::string> received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
  }

  std::string panel = programData(1);

 private:
  static void onError(RtMidiError::Type, const std::string& text, void* user) {
    static_cast<Instrument*>(user)->error_ = text;
  }

  static void onMessage(double, std::vector<unsigned char>* m, void* user) {
    auto* self = static_cast<Instrument*>(user);
    std::string msg(m->begin(), m->end());
    {
      std::lock_guard<std::mutex> lock(self->mutex_);
      self->received_.push_back(msg);
    }
    if (msg.size() == 6 && msg[4] == 0x05) self->send(Rodo_Sysex::PanelDump(0x11, self->panel.substr(5, 143)));
    if (msg.size() == 7 && msg[4] == 0x06) {
      int n = static_cast<unsigned char>(msg[5]);
      self->send(Rodo_Sysex::BankProgram(0x11, n, programData(100 + n).substr(5, 143)));
    }
  }

  RtMidiIn in_;
  RtMidiOut out_;
  std::mutex mutex_, sendMutex_;
  std::vector<std::string> received_;
  std::string error_;
};

// A JACK server that has just answered can still refuse a new client's ports
// ("JACK error creating virtual port"): the instrument tries a few times.
std::unique_ptr<Instrument> MakeInstrument() {
  auto instrument = std::make_unique<Instrument>();
  for (int attempt = 1; attempt < 10 && !instrument->ok(); ++attempt) {
    instrument.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    instrument = std::make_unique<Instrument>();
  }
  return instrument;
}

// Runs the event loop until done() or the time is up; every 500 ms the nudge
// (a request that may have left before the connection was made) is repeated.
bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& nudge = {}, int timeoutMs = 10000) {
  QElapsedTimer t, sinceNudge;
  t.start();
  sinceNudge.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    if (nudge && sinceNudge.elapsed() > 500) {
      nudge();
      sinceNudge.restart();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

std::string hexOf(const std::string& s) {
  std::string out;
  char buf[4];
  for (unsigned char c : s) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  return out;
}

void ClickRow(BankListView* list, int viewRow, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  list->scrollTo(list->model()->index(viewRow, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, list->visualRect(list->model()->index(viewRow, 1)).center());
}

TEST(BankJack, PickingARowCallsTheProgramUpAndWritesReachTheInstrument) {
  JackServer server;
  if (!server.start()) GTEST_SKIP() << "no JACK server could be started here";
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  zidtest::resetMidiState();
  A_____A.NL = "\r";
  Rodo_Lib_Module::reset();
  Rodo_Bank_Module::reset();
  Files_Hooks::reset();
  BankWindowHooks.reset();
  ModelBridge::installForwarders();
  MBANK::ScreenWidth = [] { return 1920; };
  zidtest::ScriptedDialogs dialogs;
  for (int b = 0; b < 7; ++b)
    for (int s = 0; s < 128; ++s) {
      auto p = std::make_shared<Rodo_Program>();
      p->Initialize();
      p->Rename("Stored " + std::to_string(s + 1));
      A_____A.RODO_PRG[b][s] = p;
    }

  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  Midi_Module::MIDI_IN_STRING = "Synth Out:midi-out";
  Midi_Module::MIDI_OUT_STRING = "Synth In:midi-in";
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  Midi_OSX_Module::SetBackendFactory(nullptr);
  Midi_OSX_Module::Initialize_Midi_OSX();
  ASSERT_TRUE(Midi_OSX_Module::ClientOK());
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);

  {
    App app;
    MBANK* w = MBANK::instance();
    w->TimerIntr->stop();
    w->show();
    QApplication::processEvents();

    // Bank C, row 8: bank select, program change, then the request, which the
    // instrument answers with its program 8; it is filed in slot 7 of bank C.
    QTest::mouseClick(w->BankNo[2], Qt::LeftButton);
    // The bank button calls up program 1 of bank C; its request is the last thing it sends.
    ASSERT_TRUE(pumpUntil([&] {
      for (const auto& m : instrument->received())
        if (hexOf(m) == "F0 04 01 00 06 00 F7 ") return true;
      return false;
    }));
    QTest::qWait(100);
    instrument->clear();
    auto pick = [&] { ClickRow(w->PrGrid, 7); };
    pick();
    const std::string answered = programData(107).substr(5, 143);
    ASSERT_TRUE(pumpUntil([&] { return A_____A.RODO_PRG[2][7]->getDataStr().substr(5, 143) == answered; }, pick));
    const auto got = instrument->received();
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(hexOf(got[0]), "B0 00 00 ");
    EXPECT_EQ(hexOf(got[1]), "B0 20 02 ");
    EXPECT_EQ(hexOf(got[2]), "C0 07 ");
    EXPECT_EQ(hexOf(got[3]), "F0 04 01 00 06 07 F7 ");
    const std::string& name = A_____A.RODO_PRG[2][7]->Name;
    EXPECT_EQ(w->PrGridModel->index(7, 1).data().toString(),
              QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));

    // Initialize writes the default program to the slot picked, one 154-byte message.
    instrument->clear();
    bool handled = false;
    QMetaObject::invokeMethod(w, "_mnuIni_Action", Qt::DirectConnection, Q_RETURN_ARG(bool, handled));
    ASSERT_TRUE(pumpUntil([&] { return !instrument->received().empty(); }));
    const std::string m = instrument->received()[0];
    ASSERT_EQ(m.size(), 154u);
    EXPECT_EQ(hexOf(m.substr(0, 6)), "F0 04 01 00 03 07 ");
    EXPECT_EQ(static_cast<unsigned char>(m.back()), 0xF7);
    MBANK::release();
  }
  Midi_OSX_Module::KillMidi_OSX();
  std::filesystem::remove(Midi_Module::SettingsPath());
  ResourcePath::setFolder(QString());
}

}  // namespace
