#pragma once
// End-to-end tests over real MIDI ports: a JACK server of the test's own in
// dummy mode, a second JACK client playing the instrument (it answers panel and
// program requests and records everything else), the fixture every such test
// starts from, the editor's ports opened by name, and (Pump.h) a way to run the
// event loop until something has arrived.

#include <fcntl.h>
#include <jack/jack.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/core/ParamSink.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "port/JackMidiInput.h"
#include "port/JackMidiOutput.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/MidiState.h"
#include "support/Pump.h"

namespace zidtest {

inline void quiet(const char*) {}

inline bool jackAnswers() {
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
  // Only one such server at a time for each user of this machine: every JACK
  // client of a user shares one metadata database, which a server starting or
  // stopping beside another's clients can leave broken or locked for good. The
  // lock is held from the start until the server has stopped, and a crashed
  // test gives it back. A lock that cannot be taken throws: the test fails
  // rather than run its server unlocked. So does a server that does not start;
  // false only where there is no jackd.
  // period: frames per JACK cycle (a short one for many round trips).
  // rate: frames per second; a port carries at most 4 bytes of MIDI a frame.
  bool start(int period = 1024, int rate = 48000) {
    takeLock();
    // A name of its own for every server this process starts: a server started
    // under the name of one that is still going away finds its name taken.
    // The names are the same in every process of a user (the user id and the
    // count), never the process id: JACK's table of servers in /dev/shm is one
    // for all users and has room for eight, and the slot of a server that was
    // killed is given back only when a server of the same user and name
    // starts. With names that never came again, eight killed servers would
    // keep every user's servers from starting for good.
    static int started = 0;
    name_ = "zid-e2e-" + std::to_string(::geteuid()) + "-" + std::to_string(++started);
    if (const char* old = std::getenv("JACK_DEFAULT_SERVER")) oldServer_ = old;
    ::setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    ::setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    period_ = period;
    rate_ = rate;
    return launch(period, rate);
  }

  // Kills the server as a crash would (SIGKILL): it says nothing to its
  // clients before it goes. Its name and the lock stay, for startAgain().
  void crash() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    crashed_ = true;
  }

  // After crash(): a server of the same name again (which also takes back
  // the killed one's slot in JACK's table of servers).
  bool startAgain() {
    crashed_ = false;
    return launch(period_, rate_);
  }

 private:
  bool launch(int period, int rate) {
    // A long client time-out (-t, ms): on a loaded machine a client that is
    // slow to answer one cycle must not be thrown out.
    std::vector<std::string> args = {"jackd", "-n", name_, "-r", "-S", "-t", "10000", "-d", "dummy", "-r", std::to_string(rate), "-p", std::to_string(period)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The server dies with this process however it ends (a crash included):
    // the child asks for SIGTERM on its parent's death before it runs jackd.
    // SIGTERM, not SIGKILL: a server that ends by itself gives its slot in JACK's
    // table of servers back, and that table has room for only a few.
    // The server's output goes to a file without a name, read only to say why
    // a server did not start.
    const int log = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0) {
      pid_ = -1;
      if (log >= 0) ::close(log);
      return false;
    }
    if (pid_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (::getppid() != parent) ::_exit(127);  // the parent is already gone
      const int out = log >= 0 ? log : ::open("/dev/null", O_WRONLY);
      if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
      }
      ::execvp("jackd", argv.data());
      ::_exit(127);
    }
    // Only a machine without jackd skips the test; a server that ends or does
    // not answer fails it, with what the server said (a full table of
    // servers in /dev/shm, say), instead of passing it silently.
    std::string why = "it did not answer within 10 s";
    for (int i = 0; i < 200; ++i) {  // up to 10 s
      if (jackAnswers()) {
        if (log >= 0) ::close(log);
        return true;
      }
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
          if (log >= 0) ::close(log);
          stop();
          return false;
        }
        why = "it ended before it answered";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::string said(4096, '\0');
    const ssize_t n = log >= 0 ? ::pread(log, said.data(), said.size(), 0) : 0;
    said.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (log >= 0) ::close(log);
    stop();
    const std::string text = "the JACK server " + name_ + " did not start: " + why + "; it said:\n" + said;
    std::fprintf(stderr, "%s\n", text.c_str());
    throw std::runtime_error(text);
  }

 public:
  ~JackServer() { stop(); }

  void stop() {
    // A killed server keeps its slot in JACK's table until a server of its
    // name starts: one is started and stopped to give it back.
    if (crashed_ && pid_ <= 0) {
      crashed_ = false;
      try {
        launch(period_, rate_);
      } catch (const std::exception&) {
      }
    }
    if (pid_ > 0) stopServer();
    if (lockFd_ >= 0) ::close(lockFd_);  // gives the lock back
    lockFd_ = -1;
  }

 private:
  // The lock of this user's servers: a file in /tmp named after the user id,
  // made by this user and never reached through a link.
  void takeLock() {
    const std::string path = "/tmp/zid-e2e-jack-" + std::to_string(::geteuid()) + ".lock";
    auto fail = [&](const std::string& why) {
      if (lockFd_ >= 0) ::close(lockFd_);
      lockFd_ = -1;
      const std::string text = "the JACK test lock " + path + " cannot be taken: " + why;
      std::fprintf(stderr, "%s\n", text.c_str());
      throw std::runtime_error(text);
    };
    lockFd_ = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (lockFd_ < 0) fail(std::strerror(errno));
    struct stat st {};
    if (::fstat(lockFd_, &st) != 0) fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) fail("it is not a file of this user's");
    while (::flock(lockFd_, LOCK_EX) != 0)
      if (errno != EINTR) fail(std::strerror(errno));
  }

  void stopServer() {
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
  // clients are still open as the server goes; they carry this run's name,
  // followed by "_" (so server 1's are not server 12's).
  void removeLeftovers() const {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/shm", ec)) {
      const std::string n = e.path().filename().string();
      if (n.find(name_ + "_") != std::string::npos) std::filesystem::remove(e.path(), ec);
    }
  }

 private:
  std::string name_, oldServer_;
  pid_t pid_ = -1;
  int lockFd_ = -1;
  int period_ = 1024, rate_ = 48000;
  bool crashed_ = false;
};

inline std::string programData(int seed) {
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
// Its ports are JACK's own (the port layer's JACK classes), which hand each
// event over in the process cycle and never pull a port from under a cycle.
class Instrument {
 public:
  Instrument()
      : in_("Synth In", "midi-in", [this](const std::string& m) { onMessage(m); }),
        out_("Synth Out", "midi-out") {}

  bool ok() const { return in_.ok() && out_.ok(); }
  std::string error() const { return ok() ? std::string() : "the instrument's JACK ports could not be made"; }
  // True once both its JACK clients have heard that their server went.
  bool serverLost() const { return in_.serverLost() && out_.serverLost(); }

  void send(const std::string& m) {
    std::lock_guard<std::mutex> lock(sendMutex_);
    out_.send(m);
  }
  // As send, but says whether the message fitted in the port's queue (a
  // flood waits for room); safe from any thread.
  bool offer(const std::string& m) {
    std::lock_guard<std::mutex> lock(sendMutex_);
    return out_.send(m);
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
  // On JACK's process thread. A program written into a slot is kept and is
  // what a later request for that slot gets back.
  void onMessage(const std::string& msg) {
    std::string answer;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      received_.push_back(msg);
      if (msg.size() == 154 && msg[4] == 0x03) kept_[static_cast<unsigned char>(msg[5]) & 127] = msg.substr(6, 143);
      if (msg.size() == 7 && msg[4] == 0x06) {
        const int n = static_cast<unsigned char>(msg[5]) & 127;
        const auto k = kept_.find(n);
        answer = k != kept_.end() ? Rodo_Sysex::BankProgram(static_cast<unsigned char>(msg[3]), n, k->second)
                                  : Rodo_Sysex::BankProgram(0x11, n, programData(100 + n).substr(5, 143));
      }
    }
    if (msg.size() == 6 && msg[4] == 0x05) answer = Rodo_Sysex::PanelDump(0x11, panel.substr(5, 143));
    if (!answer.empty()) send(answer);
  }

  std::mutex mutex_, sendMutex_;
  std::vector<std::string> received_;
  std::map<int, std::string> kept_;
  JackMidiInput in_;
  JackMidiOutput out_;
};

// Closes the editor's ports when a test ends, also when an assertion ends it
// early. Declared after the server, it runs before the server stops, so the
// editor's JACK client never outlives the server it talks to.
struct EditorPortsClosed {
  ~EditorPortsClosed() {
    Midi_OSX_Module::CloseMidi();
    // A test that paced the output faster leaves the next one the cable's pace.
    Midi_OSX_Module::SetPace(MidiOutputQueue::kWireBytesPerSecond);
    ParamSink::install(nullptr);
    MidiHooks.reset();
  }
};

// What every end-to-end test over JACK starts with: a server of its own (the
// test is skipped only where there is no jackd), the editor's ports closed when
// the test ends and before the server stops, and clean MIDI state. A fixture
// that needs more derives from it and returns from its SetUp when this one
// skipped the test.
class JackTest : public ::testing::Test {
 protected:
  JackServer server;
  std::optional<EditorPortsClosed> closeEditorPorts;

  // Frames per JACK cycle, and per second (a port carries at most 4 bytes of
  // MIDI a frame).
  virtual int period() const { return 1024; }
  virtual int rate() const { return 48000; }

  void SetUp() override {
    if (!server.start(period(), rate())) GTEST_SKIP() << "no JACK server could be started here";
    closeEditorPorts.emplace();
    resetMidiState();
  }
};

// Opens the editor's MIDI over the server on the instrument's ports, named as a
// previous run saved them: the names are written to the MIDI settings file and
// forgotten, so that opening reads them back and connects them by name. False
// when the editor's JACK client did not open.
inline bool openEditorPorts(const std::string& input = "Synth Out:midi-out",
                            const std::string& output = "Synth In:midi-in") {
  Midi_Module::MIDI_IN_STRING = input;
  Midi_Module::MIDI_OUT_STRING = output;
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  Midi_OSX_Module::SetBackendFactory(nullptr);
  Midi_OSX_Module::Initialize_Midi_OSX();
  return Midi_OSX_Module::ClientOK();
}

// A JACK server that has just answered can still refuse a new client's ports
// ("JACK error creating virtual port"): the instrument tries a few times. A
// test may play it with an instrument class of its own that has ok().
template <class T = Instrument>
std::unique_ptr<T> MakeInstrument() {
  auto instrument = std::make_unique<T>();
  for (int attempt = 1; attempt < 10 && !instrument->ok(); ++attempt) {
    instrument.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    instrument = std::make_unique<T>();
  }
  return instrument;
}

// This process's resident memory in kilobytes (0 where it cannot be read).
inline long residentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The bytes of s in hexadecimal, each followed by a blank: "B0 03 4E ".
inline std::string hexOf(const std::string& s) {
  std::string out;
  char buf[4];
  for (unsigned char c : s) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  return out;
}

}  // namespace zidtest
