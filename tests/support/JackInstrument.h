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

#include <algorithm>
#include <atomic>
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
#include <random>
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
#include "port/RtMidiBackend.h"
#include "support/MidiState.h"
#include "support/Pump.h"

namespace zidtest {


// True when the JACK server of that name answers a client.
inline bool jackAnswers(const std::string& server) {
  KeepJackMessages();
  jack_status_t status{};
  jack_client_t* c = jack_client_open("zid-e2e-probe", static_cast<jack_options_t>(JackNoStartServer | JackServerName),
                                      &status, server.c_str());
  if (c == nullptr) return false;
  jack_client_close(c);
  return true;
}

// Counts the xruns the JACK server reports (cycles its clients did not finish
// in time, in which MIDI can be lost), for a test to say with a failure on a
// busy machine. Its own client, with no ports and no process callback, so that
// it costs the server's cycles nothing. A client the server let go, or whose
// server's process is gone, is never closed (closing one can crash inside the
// library): it is left as it is for the rest of the run.
class XrunCounter {
 public:
  // server: the server's name ("" for the one clients find by default).
  explicit XrunCounter(const std::string& server = "") : state_(new State) {
    KeepJackMessages();
    jack_status_t status{};
    const auto options = static_cast<jack_options_t>(JackNoStartServer | (server.empty() ? 0 : JackServerName));
    client_ = jack_client_open("zid-e2e-xruns", options, &status, server.c_str());
    if (client_ == nullptr) return;
    jack_set_xrun_callback(
        client_,
        [](void* state) {
          static_cast<State*>(state)->count.fetch_add(1, std::memory_order_relaxed);
          return 0;
        },
        state_);
    jack_on_info_shutdown(
        client_,
        [](jack_status_t code, const char* reason, void* state) {
          auto* s = static_cast<State*>(state);
          std::snprintf(s->said, sizeof s->said, "status %s%s%s", JackStatusText(code).c_str(),
                        reason != nullptr && *reason != '\0' ? ": " : "", reason != nullptr ? reason : "");
          s->lost.store(true);
        },
        state_);
    if (jack_activate(client_) != 0) {
      jack_client_close(client_);
      client_ = nullptr;
    }
  }
  ~XrunCounter() { release(); }
  XrunCounter(const XrunCounter&) = delete;
  XrunCounter& operator=(const XrunCounter&) = delete;

  // Lets go of the client: closed while its server keeps it, else left with
  // what its callbacks use.
  void release() {
    if (state_ == nullptr) return;
    if (client_ != nullptr && (state_->lost.load() || !serverRuns())) {
      // The library may still call back into the state: it is kept.
      static auto* left = new std::vector<State*>();
      left->push_back(state_);
      client_ = nullptr;
      state_ = nullptr;
      return;
    }
    if (client_ != nullptr) {
      jack_deactivate(client_);
      jack_client_close(client_);
      client_ = nullptr;
    }
    delete state_;
    state_ = nullptr;
  }

  // True while a client counts (count() is 0 without one).
  bool ok() const { return client_ != nullptr && state_ != nullptr; }
  // The xruns so far.
  uint64_t count() const { return ok() ? static_cast<uint64_t>(state_->count.load()) : 0; }
  // True once the server let the client go.
  bool letGo() const { return state_ != nullptr && state_->lost.load(); }

  // "12 xruns", or why there is no count; and what the server said when it
  // let the client go.
  std::string said() const {
    std::string text = !ok() ? std::string("xruns not counted (no client)") : std::to_string(count()) + " xruns";
    if (letGo()) text += " (the server let the counting client go: " + std::string(state_->said) + ")";
    return text;
  }

 private:
  struct State {
    std::atomic<long> count{0};
    std::atomic<bool> lost{false};
    char said[300] = {};
  };
  // True while the process of the test's JACK server runs (see below).
  static bool serverRuns();

  jack_client_t* client_ = nullptr;
  State* state_ = nullptr;
};

// A JACK server of its own, in dummy mode, under a name no earlier process used.
//
// Only one such server at a time for each user of this machine: every JACK
// client of a user shares one metadata database, which a server starting or
// stopping beside another's clients can leave broken or locked for good. CTest
// runs the JACK tests of one run one at a time (their RESOURCE_LOCK); the
// lock here, a file in /tmp named after the user id, keeps two runs apart (two
// worktrees, say). It is held from the start until the server has ended: the
// server inherits it, so a test that is killed gives it back only once its
// server is gone too. A test waits for it up to ZID_JACK_LOCK_WAIT seconds (as
// the build was configured, 20 minutes by default, or as the environment
// variable of that name says; CTest gives the JACK tests the configured wait
// on top of their own time), then fails with the reason.
//
// JACK keeps one table of eight servers for all users of a machine
// (/dev/shm/jack-shm-registry). A server killed without its clean end leaves
// its place taken; JACK gives it back only when a server of the same user and
// name starts. So each start first gives back the places of this user's test
// servers whose process is gone, by starting and stopping a server of that
// name, and a start that finds the table full tries again for a minute before
// it fails with that reason.
class JackServer {
 public:
  // Starts a server under a new name. A lock or a server that cannot be had
  // throws: the test fails rather than run unlocked or skip silently. False
  // only where there is no jackd.
  // period: frames per JACK cycle (a short one for many round trips).
  // rate: frames per second; a port carries at most 4 bytes of MIDI a frame.
  // synchronous: the server waits for every client each cycle (up to its
  // time-out), so a late cycle loses nothing; without it (JACK's own default,
  // as many desktops run it) what a client wrote in or near a period the
  // server dropped may be lost.
  bool start(int period = 1024, int rate = 48000, bool synchronous = true) {
    holdLock();
    if (pid_ > 0) endServer();
    period_ = period;
    rate_ = rate;
    synchronous_ = synchronous;
    name_ = freshName();
    ::setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    ::setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    reclaimStalePlaces();
    return launchOrThrow();
  }

  // Kills the server as a crash would (SIGKILL): it says nothing to its
  // clients before it goes. Its name and the lock stay, for startAgain(); the
  // place it leaves taken in JACK's table is given back by startAgain() or
  // stop().
  void crash() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    ended_ = "it was killed";
    dropCounter();
  }

  // The client time-out of the servers started from now on, in ms (jackd -t);
  // 0: the server's own default (500 ms), as a user's server runs. The tests
  // keep a minute (see launch()).
  void setClientTimeout(int ms) { clientTimeoutMs_ = ms; }

  // Stops the server's process where it stands (SIGSTOP), as a server starved
  // of the processor for good: it still listens on its socket, but answers
  // no request and runs no cycle until thaw() (SIGCONT), or until it is
  // stopped or crashed.
  void freeze() {
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
  }
  void thaw() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
  }

  // A server of the same name, period and rate again, keeping the lock: after
  // crash() (the start takes back the killed one's place in JACK's table), or
  // to start it afresh (a running one is stopped first).
  bool startAgain() {
    if (name_.empty()) throw std::logic_error("startAgain() of a JACK server that never started");
    holdLock();
    if (pid_ > 0) endServer();
    ::setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    return launchOrThrow();
  }

  ~JackServer() { stop(); }

  // Says whether the test has failed: stop() then says first what the server
  // went through (see report()).
  void reportWhen(std::function<bool()> failed) { failed_ = std::move(failed); }

  // Stops the server and gives the lock back; see reportWhen.
  void stop() {
    if (lockFd_ < 0) return;
    if (pid_ > 0 && failed_ && failed_()) std::fprintf(stderr, "%s\n", report().c_str());
    endServer();
    reclaimStalePlaces();  // a server the test killed gives its place back at once
    if (oldServer_.empty())
      ::unsetenv("JACK_DEFAULT_SERVER");
    else
      ::setenv("JACK_DEFAULT_SERVER", oldServer_.c_str(), 1);
    ::close(lockFd_);  // gives the lock back
    lockFd_ = -1;
    if (current_ == this) current_ = nullptr;
  }

  const std::string& name() const { return name_; }

  // The server this process runs now (one at a time: see above), or nullptr.
  static JackServer* current() { return current_; }

  // True while the server's process runs.
  bool running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
    ended_ = WIFSIGNALED(status) ? "it was ended by signal " + std::to_string(WTERMSIG(status))
                                 : "it ended with exit status " + std::to_string(WEXITSTATUS(status));
    pid_ = -1;
    return false;
  }

  // What the server wrote since it started (the last maxBytes of it).
  std::string log(size_t maxBytes = 6000) const {
    if (logFd_ < 0) return {};
    const off_t size = ::lseek(logFd_, 0, SEEK_END);
    if (size <= 0) return {};
    const off_t from = size > static_cast<off_t>(maxBytes) ? size - static_cast<off_t>(maxBytes) : 0;
    std::string text(static_cast<size_t>(size - from), '\0');
    const ssize_t n = ::pread(logFd_, text.data(), text.size(), from);
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (from > 0) text = "[...]" + text.substr(std::min(text.size(), text.find('\n') + 1));
    return text;
  }

  // The dropouts (xruns) the server has told its clients of so far, or -1
  // where they could not be counted.
  long xruns() const { return counter_ ? counter_->count() : -1; }

  // Something a client of the test's was told (see noteLetGo), for the report.
  void note(const std::string& what) { notes_.push_back(what); }

  // For a test that failed: whether the server still runs, its xruns so far,
  // what its clients in this process were told, and what it wrote.
  std::string report() {
    std::string text = "the JACK server " + name_ + (running() ? " is running" : " is gone: " + ended_);
    for (const std::string& n : notes_) text += "; " + n;
    const std::string editor = Midi_OSX_Module::ClientFailure();
    if (editor != editorSaidAtStart_) text += "; the editor's MIDI: " + editor;
    const std::string library = JackLibrarySaid();
    if (!library.empty()) text += "; the JACK library in this process said last: " + library;
    const long x = xruns();
    text += x >= 0 ? "; " + std::to_string(x) + " xruns told so far" : "; its xruns were not counted";
    if (counter_ && counter_->letGo()) text += " (" + counter_->said() + ")";
    const std::string said = log();
    text += said.empty() ? "; it wrote nothing" : "; it wrote:\n" + said;
    return text;
  }

 private:
  enum class Launch { Answered, NoJackd, Ended, Silent };

  static inline JackServer* current_ = nullptr;

  // Seconds to wait for a server to answer, for a free place in JACK's table,
  // and (by default) for the lock.
  static constexpr int kAnswerSeconds = 60;
  static constexpr int kPlaceSeconds = 60;
#ifdef ZID_JACK_LOCK_WAIT
  static constexpr int kLockSeconds = ZID_JACK_LOCK_WAIT;
#else
  static constexpr int kLockSeconds = 1200;
#endif

  static std::string userPrefix() { return "zid-e2e-" + std::to_string(::geteuid()) + "-"; }

  // The user, this process, a count and a random part: a process that
  // inherits a pid of an earlier one still finds its names unused.
  static std::string freshName() {
    static int started = 0;
    static const unsigned salt = std::random_device{}();
    char tail[16];
    std::snprintf(tail, sizeof tail, "%08x", salt);
    return userPrefix() + std::to_string(::getpid()) + "-" + std::to_string(++started) + "-" + tail;
  }

  bool launchOrThrow() {
    std::string said;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kPlaceSeconds);
    bool startedAgain = false;
    for (;;) {
      switch (launch(name_, period_, rate_, said)) {
        case Launch::Answered:
          current_ = this;
          counter_ = std::make_unique<XrunCounter>(name_);
          notes_.clear();
          editorSaidAtStart_ = Midi_OSX_Module::ClientFailure();
          return true;
        case Launch::NoJackd:
          return false;
        case Launch::Silent:
          // A server starved of the processor at its start can stay silent for
          // good: it is stopped, and one more is started in its place.
          if (!startedAgain) {
            std::fprintf(stderr, "the JACK server %s did not answer within %d s; starting it again\n", name_.c_str(),
                         kAnswerSeconds);
            startedAgain = true;
            continue;
          }
          fail("it did not answer within " + std::to_string(kAnswerSeconds) + " s, twice", said);
        case Launch::Ended:
          if (said.find("Too many servers already active") == std::string::npos) {
            // A server that ends at once on a starved machine (a client of
            // the one killed before it still going away) is started once more.
            if (!startedAgain) {
              std::fprintf(stderr, "the JACK server %s ended before it answered; starting it again\n", name_.c_str());
              startedAgain = true;
              reclaimStalePlaces();
              std::this_thread::sleep_for(std::chrono::seconds(1));
              continue;
            }
            fail("it ended before it answered, twice", said);
          }
          if (std::chrono::steady_clock::now() > until)
            fail("JACK's table of servers (eight for all users of this machine) stayed full for " +
                     std::to_string(kPlaceSeconds) + " s",
                 said);
          reclaimStalePlaces();
          std::this_thread::sleep_for(std::chrono::seconds(1));
      }
    }
  }

  [[noreturn]] void fail(const std::string& why, const std::string& said) {
    const std::string text = "the JACK server " + name_ + " did not start: " + why + "; it said:\n" + said;
    std::fprintf(stderr, "%s\n", text.c_str());
    throw std::runtime_error(text);
  }

  // Runs jackd under the name and waits until it answers; a server that does
  // not is stopped again. said: what the server wrote (read only to say why).
  // The pid is kept in pid_ while the server runs.
  Launch launch(const std::string& name, int period, int rate, std::string& said) {
    said.clear();
    // A long client time-out (-t, ms): the server waits that long for a
    // client to answer one of its notices (a client opening, a port coming) or
    // to end its cycle, and takes a client that does not for one that failed.
    // On a machine starved of the processor a client's threads can wait many
    // seconds for their turn: a minute, so that only a client that really
    // hangs is taken for failed. -S: synchronous (see start).
    std::vector<std::string> args = {"jackd", "-n", name, "-r", "-d", "dummy", "-r", std::to_string(rate), "-p", std::to_string(period)};
    if (clientTimeoutMs_ > 0) args.insert(args.begin() + 4, {"-t", std::to_string(clientTimeoutMs_)});
    if (synchronous_) args.insert(args.begin() + 4, "-S");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The server's output goes to a file without a name.
    const int log = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
      if (log >= 0) ::close(log);
      said = std::strerror(errno);
      return Launch::Ended;
    }
    if (pid == 0) {
      // The server dies with this process however it ends (a crash, a kill by
      // CTest's time-out): SIGKILL, as a server asked to end whose clients
      // were killed with the test can hang in its shutdown for good, holding
      // the lock. The place it leaves taken in JACK's table is given back by
      // the next start (see above).
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(127);  // the parent is already gone
      if (lockFd_ >= 0) ::fcntl(lockFd_, F_SETFD, 0);  // the server holds the lock too
      const int out = log >= 0 ? log : ::open("/dev/null", O_WRONLY);
      if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
      }
      ::execvp("jackd", argv.data());
      ::_exit(127);
    }
    pid_ = pid;
    auto readLog = [&] {
      std::string text(4096, '\0');
      const ssize_t n = log >= 0 ? ::pread(log, text.data(), text.size(), 0) : 0;
      text.resize(n > 0 ? static_cast<size_t>(n) : 0);
      if (log >= 0) ::close(log);
      return text;
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kAnswerSeconds);
    while (std::chrono::steady_clock::now() < until) {
      if (jackAnswers(name)) {
        if (logFd_ >= 0) ::close(logFd_);
        logFd_ = log;
        return Launch::Answered;
      }
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        pid_ = -1;
        said = readLog();
        if (said.empty())
          said = WIFSIGNALED(status) ? "(nothing; ended by signal " + std::to_string(WTERMSIG(status)) + ")"
                                     : "(nothing; exit status " + std::to_string(WEXITSTATUS(status)) + ")";
        removeLeftovers(name);
        return WIFEXITED(status) && WEXITSTATUS(status) == 127 ? Launch::NoJackd : Launch::Ended;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    endServer(name);
    said = readLog();
    return Launch::Silent;
  }

  void endServer() { endServer(name_); }

  // Lets go of the xrun counter's client (see XrunCounter::release).
  void dropCounter() { counter_.reset(); }

  // Stops the server started last (pid_) and removes what it left.
  void endServer(const std::string& name) {
    dropCounter();
    if (logFd_ >= 0) ::close(logFd_);
    logFd_ = -1;
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::kill(pid_, SIGCONT);  // a frozen server takes the request once it runs
      bool ended = false;
      for (int i = 0; i < 250 && !ended; ++i) {
        ended = ::waitpid(pid_, nullptr, WNOHANG) == pid_;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      if (!ended) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
      }
    }
    pid_ = -1;
    removeLeftovers(name);
  }

  // The server's socket and the clients' semaphores stay in /dev/shm when
  // clients are still open as the server goes, or the server was killed; they
  // carry its name followed by "_" (so server 1's are not server 12's).
  static void removeLeftovers(const std::string& name) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/shm", ec)) {
      const std::string n = e.path().filename().string();
      if (n.find(name + "_") != std::string::npos) std::filesystem::remove(e.path(), ec);
    }
  }

  // The names of this user's test servers that hold a place in JACK's table
  // while their process is gone. The table leads JACK's registry: a header
  // of six 32-bit fields (the fifth its length), then eight places of a pid
  // and a name "jack-<uid>:<server name>:". A registry of another layout is
  // left alone.
  static std::vector<std::string> stalePlaces() {
    std::vector<std::string> names;
    FILE* f = std::fopen("/dev/shm/jack-shm-registry", "rb");
    if (!f) return names;
    std::string head(4096, '\0');
    head.resize(std::fread(head.data(), 1, head.size(), f));
    std::fclose(f);
    constexpr size_t kFirst = 24, kPlaces = 8;
    if (head.size() < kFirst || head.compare(0, 4, "KCAJ") != 0) return names;
    uint32_t headerLength = 0;
    std::memcpy(&headerLength, head.data() + 16, 4);
    if (headerLength <= kFirst || headerLength > head.size() || (headerLength - kFirst) % kPlaces != 0) return names;
    const size_t stride = (headerLength - kFirst) / kPlaces;
    const std::string mine = "jack-" + std::to_string(::geteuid()) + ":" + userPrefix();
    for (size_t i = 0; i < kPlaces; ++i) {
      const char* place = head.data() + kFirst + i * stride;
      int32_t pid = 0;
      std::memcpy(&pid, place, 4);
      const std::string entry(place + 4, strnlen(place + 4, stride - 4));
      if (pid <= 0 || entry.rfind(mine, 0) != 0 || entry.back() != ':') continue;
      if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // still there
      names.push_back(entry.substr(entry.find(':') + 1, entry.size() - entry.find(':') - 2));
    }
    return names;
  }

  // Gives back the places of this user's killed test servers (see above).
  void reclaimStalePlaces() {
    for (const std::string& stale : stalePlaces()) {
      std::string said;
      std::fprintf(stderr, "giving back the place of the killed JACK server %s\n", stale.c_str());
      if (launch(stale, 1024, 48000, said) == Launch::Answered) endServer(stale);
    }
  }

  // The lock, taken unless held, and the server clients find by default as
  // it was before.
  void holdLock() {
    if (lockFd_ >= 0) return;
    takeLock();
    oldServer_.clear();
    if (const char* old = std::getenv("JACK_DEFAULT_SERVER")) oldServer_ = old;
  }

  // Takes this user's lock: a file in /tmp named after the user id, made by
  // this user and never reached through a link.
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
    int seconds = kLockSeconds;
    if (const char* s = std::getenv("ZID_JACK_LOCK_WAIT")) seconds = std::max(0, std::atoi(s));
    const auto start = std::chrono::steady_clock::now();
    bool told = false;
    while (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) fail(std::strerror(errno));
      const auto waited = std::chrono::steady_clock::now() - start;
      if (waited > std::chrono::seconds(seconds))
        fail("another run of this user's JACK tests held it for " + std::to_string(seconds) + " s");
      if (!told && waited > std::chrono::seconds(1)) {
        std::fprintf(stderr, "waiting for the JACK test lock %s (another run of this user's JACK tests)\n", path.c_str());
        told = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  std::string name_, oldServer_, ended_, editorSaidAtStart_;
  std::vector<std::string> notes_;
  std::unique_ptr<XrunCounter> counter_;
  std::function<bool()> failed_;
  int logFd_ = -1;  // what the running server writes
  int period_ = 1024, rate_ = 48000;
  bool synchronous_ = true;
  int clientTimeoutMs_ = 60000;
  pid_t pid_ = -1;
  int lockFd_ = -1;
};

inline bool XrunCounter::serverRuns() {
  JackServer* s = JackServer::current();
  return s != nullptr && s->running();
}

// What the server told a client of the test's (its two JACK clients, in and
// out): why one did not open, or why it was let go; "" when nothing went wrong.
inline std::string clientFailure(const JackClientAccount& in, const JackClientAccount& out) {
  std::string said;
  for (const JackClientAccount* a : {&in, &out}) {
    std::string one = a->openFailure();
    if (a->lost())
      one = "the server let its client go: status " + JackStatusText(a->lostStatus()) +
            (a->lostReason().empty() ? "" : " (" + a->lostReason() + ")");
    if (!one.empty()) said += (said.empty() ? "" : "; ") + one;
  }
  return said;
}

// A client of the test's that the server let go is noted for the server's
// report (see JackServer::report).
inline void noteLetGo(const std::string& who, const JackClientAccount& in, const JackClientAccount& out) {
  if (!in.lost() && !out.lost()) return;
  if (JackServer* s = JackServer::current()) s->note(who + ": " + clientFailure(in, out));
}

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

// A SysEx of no maker's that an instrument of the tests counts and does not
// record: sent through the editor's output queue after everything else, its
// arrival says that all the editor sent before it has arrived (the queue and
// the JACK ports keep the order).
inline const std::string kArrivalMark("\xF0\x7D\x7A\x69\x64\xF7", 6);

// The instrument: answers panel and program requests, records everything else.
// Its ports are JACK's own (the port layer's JACK classes), which hand each
// event over in the process cycle and never pull a port from under a cycle.
class Instrument {
 public:
  Instrument()
      : in_("Synth In", "midi-in", [this](const std::string& m) { onMessage(m); }),
        out_("Synth Out", "midi-out") {}

  ~Instrument() { noteLetGo("the instrument", in_.account(), out_.account()); }

  bool ok() const { return in_.ok() && out_.ok(); }
  std::string error() const { return ok() ? std::string() : "the instrument's JACK ports could not be made: " + failure(); }
  // What its JACK clients were told: why one did not open, or why the
  // server let one go; "" when nothing went wrong.
  std::string failure() const { return clientFailure(in_.account(), out_.account()); }
  // True once both its JACK clients have heard that their server went.
  bool serverLost() const { return in_.serverLost() && out_.serverLost(); }
  // True while both its ports are connected (to the editor's, in a test).
  bool linked() const { return in_.connected() && out_.connected(); }
  // Every MIDI port the server lists: its sources, then its destinations.
  std::vector<std::string> listed() const {
    std::vector<std::string> names = in_.sources();
    for (std::string& n : out_.destinations()) names.push_back(std::move(n));
    return names;
  }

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
  // What arrived since the last take (or clear), handed over and forgotten:
  // under a flood the record then stays small.
  std::vector<std::string> take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> got;
    got.swap(received_);
    return got;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
  }

  std::string panel = programData(1);

  // Arrival marks received so far (see kArrivalMark).
  int marks() const { return marks_.load(); }

 private:
  // On JACK's process thread. A program written into a slot is kept and is
  // what a later request for that slot gets back.
  void onMessage(const std::string& msg) {
    if (msg == kArrivalMark) {
      ++marks_;
      return;
    }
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
  std::atomic<int> marks_{0};
  JackMidiInput in_;
  JackMidiOutput out_;
};

// Runs the event loop until everything the editor has sent so far has reached
// the instrument: an arrival mark sent after it has. False after timeoutMs, or
// when the editor's output is closed or failed.
template <class T>
bool allArrived(T& instrument, int timeoutMs = 60000) {
  MidiOutputQueue* out = Midi_OSX_Module::Output();
  if (out == nullptr || out->SendFailed()) return false;
  const int before = instrument.marks();
  out->Send(kArrivalMark);
  return pumpUntil([&] { return instrument.marks() > before; }, timeoutMs);
}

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
  // A synchronous server (see JackServer::start), unless a test needs the
  // losses of an asynchronous one.
  virtual bool synchronous() const { return true; }

  void SetUp() override {
    // CTest gives the tests whose suite is named "...Jack..." their lock and
    // their time to wait for this user's lock (tests/CMakeLists.txt).
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    if (suite.find("Jack") == std::string::npos)
      throw std::logic_error("the suite " + suite + " of a JACK test must have \"Jack\" in its name");
    server.reportWhen([] { return ::testing::Test::HasFailure(); });
    if (!server.start(period(), rate(), synchronous())) GTEST_SKIP() << "no JACK server could be started here";
    closeEditorPorts.emplace();
    resetMidiState();
  }

  // Ends an editor opened through startEditorThrough: its ports close and its
  // client and backend go, then the test's own clients (let go of in the order
  // given), then the server.
  template <class... Clients>
  void endEditorThrough(Clients&... clients) {
    closeEditorPorts.reset();
    Midi_OSX_Module::KillMidi_OSX();
    Midi_OSX_Module::SetBackendFactory(nullptr);
    (clients.reset(), ...);
    server.stop();
  }
};

// Runs the event loop until the editor's MIDI client is open (the editor looks
// for a busy server again every two seconds by itself). One that did not open
// within timeoutMs says why: what the server told the editor's client, and
// the server's state.
inline bool editorClientOpened(int timeoutMs = 60000) {
  if (pumpUntil([] { return Midi_OSX_Module::ClientOK(); }, timeoutMs)) return true;
  std::string text = "the editor's MIDI client did not open within " + std::to_string(timeoutMs / 1000) + " s";
  const std::string said = Midi_OSX_Module::ClientFailure();
  text += said.empty() ? "; the MIDI system said nothing" : ": " + said;
  text += Midi_Module::ServerGone ? "; the editor is waiting for the server" : "; the editor is not waiting for a server";
  if (JackServer* s = JackServer::current()) text += "; " + s->report();
  std::fprintf(stderr, "%s\n", text.c_str());
  return false;
}

// Starts the editor's MIDI on the platform's port layer and waits until its
// JACK client is open: a busy server can be slow to take it, and the editor
// then looks for the server again every two seconds by itself. False when the
// client did not open within timeoutMs.
inline bool startEditorMidi(int timeoutMs = 60000) {
  Midi_OSX_Module::SetBackendFactory(nullptr);
  Midi_OSX_Module::Initialize_Midi_OSX();
  return editorClientOpened(timeoutMs);
}

// Opens the editor's MIDI on the ports named, through a backend of type Tally
// wrapped around the platform's own (a test's count of what leaves or comes),
// and waits until its JACK client is open (see editorClientOpened). The names
// are saved as a previous run saved them: opening reads them back (a file an
// earlier test left would name other ports).
template <class Tally>
bool startEditorThrough(const std::string& input, const std::string& output) {
  Midi_Module::MIDI_IN_STRING = input;
  Midi_Module::MIDI_OUT_STRING = output;
  Midi_Module::ReadWriteMidi("W");
  Midi_OSX_Module::SetBackendFactory([]() -> std::unique_ptr<MidiBackend> {
    auto b = RtMidiBackend::createForPlatform();
    if (!b) return nullptr;
    return std::make_unique<Tally>(std::move(b));
  });
  Midi_OSX_Module::Initialize_Midi_OSX();
  return editorClientOpened();
}

// The state of the editor's link, for a test that found it down: its client,
// its connections, what the MIDI system said, and the server's report.
inline std::string linkReport() {
  std::string text = Midi_OSX_Module::ClientOK() ? "the editor's MIDI client is open" : "the editor's MIDI client is not open";
  const std::string out = Midi_OSX_Module::OutputPort(), in = Midi_OSX_Module::InputPort();
  text += ", its output connected to " + (out.empty() ? std::string("nothing") : "\"" + out + "\"");
  text += ", its input to " + (in.empty() ? std::string("nothing") : "\"" + in + "\"");
  if (JackServer* s = JackServer::current())
    text += "; " + s->report();
  else if (!Midi_OSX_Module::ClientFailure().empty())
    text += "; the MIDI system said: " + Midi_OSX_Module::ClientFailure();
  return text;
}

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
  return startEditorMidi();
}

// A JACK server that has just answered, or one starved of the processor, can
// refuse a new client or its ports for a while: the instrument is made again
// until it is whole or a minute has passed, and one that could not be made
// says why, with the server's state. A test may play it with an instrument
// class of its own that has ok() and failure().
template <class T = Instrument>
std::unique_ptr<T> MakeInstrument(int timeoutMs = 60000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  auto instrument = std::make_unique<T>();
  while (!instrument->ok() && std::chrono::steady_clock::now() < until) {
    instrument.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    instrument = std::make_unique<T>();
  }
  if (!instrument->ok()) {
    std::string text = "the instrument's JACK clients could not be made within " + std::to_string(timeoutMs / 1000) +
                       " s: " + instrument->failure();
    if (JackServer* s = JackServer::current()) text += "; " + s->report();
    std::fprintf(stderr, "%s\n", text.c_str());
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
