// The generator windows over real MIDI ports: a JACK server in dummy mode, a
// second JACK client recording what the instrument receives, and the editor's
// MIDI layer with the generator windows in this process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <rtmidi/RtMidi.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QComboBox>
#include <QPushButton>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/RandomSource.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/VdrVirClass.h"
#include "model/generator/New_Generat_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "ui/banks/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/controls/LscrollClass.h"
#include "ui/controls/VdrGridCont.h"
#include "ui/core/WindowHooks.h"
#include "ui/generator/MorpherCont.h"
#include "ui/generator/OffspringList.h"
#include "ui/generator/S_H.h"
#include "ui/generator/SndGen.h"
#include "ui/generator/SndMutCont.h"
#include "ui/files/ModalDriver.h"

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


// Seven banks of distinct programs, as the instrument would hold them.
void fillBanks() {
  for (size_t b = 0; b < 7; ++b)
    for (size_t p = 0; p < 128; ++p) {
      auto prog = std::make_shared<Rodo_Program>();
      prog->Initialize();
      Rodo_Values v = prog->UnPackMe();
      for (size_t i = 0; i < 112; ++i) {
        const auto lo = static_cast<int64_t>(A_____A.SlidMin[i]), hi = static_cast<int64_t>(A_____A.SlidMax[i]);
        if (hi > lo) v[i] = static_cast<float>(lo + static_cast<int64_t>(b * 131 + p * 7 + i * 3) % (hi - lo + 1));
      }
      prog->PackMe(v);
      prog->PackMe(prog->UnPackMe());
      prog->Rename("Jack " + std::to_string(b) + "-" + std::to_string(p));
      A_____A.RODO_PRG[b][p] = prog;
    }
}

std::string dumpOf(const std::shared_ptr<Rodo_Program>& p) {
  return Rodo_Sysex::PanelDump(A_____A.Dev_ID, Rodo_Sysex::Data143(p->getDataStr()));
}

std::vector<std::string> dumpsReceived(Instrument& instrument) {
  std::vector<std::string> out;
  for (const auto& m : instrument.received())
    if (m.size() == 149) out.push_back(m);
  return out;
}

TEST(GeneratorJack, ChildrenMorphStepsAndTheCompactMorphReachTheInstrument) {
  JackServer server;
  if (!server.start()) GTEST_SKIP() << "no JACK server could be started here";

  zidtest::resetMidiState();
  Rodo_Functions_Module::LoadStrings();
  RandomSource::instance().seed(11);
  zidtest::ScriptedDialogs dialogs;
  fillBanks();
  New_Generat_Module::EVL_EDIT = std::make_shared<Rodo_Program>();

  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  Midi_Module::MIDI_IN_STRING = "synth out:MIDI-OUT";
  Midi_Module::MIDI_OUT_STRING = "Synth In:midi-in";
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  Midi_OSX_Module::SetBackendFactory(nullptr);
  Midi_OSX_Module::Initialize_Midi_OSX();
  ASSERT_TRUE(Midi_OSX_Module::ClientOK());
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  RODO_Midi_Module::InstallSeams();
  WindowHooks::InstallAll();

  // From the bank window's menu: a breeding, then child 64 clicked.
  ASSERT_TRUE(BankWindowHooks.showGeneratorGenetics);
  BankWindowHooks.showGeneratorGenetics();
  SndMutCont* gen = SndGen::instance()->SndMut();
  gen->AutoSend = false;
  gen->PrGM()->Row = 10;
  gen->PrGD()->Row = 20;
  gen->AutoSend = true;
  QTest::mouseClick(gen->ButGen(0), Qt::LeftButton);
  ASSERT_EQ(gen->Kids()->model()->rowCount(), 128);
  instrument->clear();
  OffspringList* kids = gen->Kids();
  kids->scrollTo(kids->model()->index(63, 0));
  QTest::mouseClick(kids->viewport(), Qt::LeftButton, {}, kids->visualRect(kids->model()->index(63, 0)).center());
  ASSERT_TRUE(pumpUntil([&] { return !instrument->received().empty(); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  QCoreApplication::processEvents();
  ASSERT_EQ(instrument->received().size(), 1u);
  EXPECT_EQ(instrument->received()[0], dumpOf(A_____A.MW_Kid[63]));

  // The morpher's slider swept from 0 to 100: every step once, in order.
  BankWindowHooks.showGeneratorMorpher();
  MorpherCont* m = SndGen::instance()->MorpherC();
  m->SCR()->SetPosition(0);
  ASSERT_TRUE(pumpUntil([&] { return m->SlidTag == 0 && Midi_OSX_Module::Output()->pending() == 0; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  QCoreApplication::processEvents();
  instrument->clear();
  for (int step = 1; step <= 100; ++step) QTest::mouseClick(m->SCR(), Qt::LeftButton, {}, QPoint(m->SCR()->width() - 4, 8));
  ASSERT_EQ(m->SCR()->Value, 100);
  ASSERT_TRUE(pumpUntil([&] { return dumpsReceived(*instrument).size() >= 100; }, {}, 30000));
  const auto steps = dumpsReceived(*instrument);
  ASSERT_EQ(steps.size(), 100u);
  for (int step = 1; step <= 100; ++step)
    EXPECT_EQ(steps[static_cast<size_t>(step - 1)], dumpOf(New_Generat_Module::Morphers[static_cast<size_t>(step)])) << step;

  // The compact morph window: a morph step, then Keep sends that result again.
  instrument->clear();
  filesuitest::ModalDriver driver;
  driver.then([](QWidget* modal) {
    auto* w = static_cast<S_H*>(modal);
    w->Combo1()->setCurrentIndex(30);
    w->SCR()->SetPosition(600);
    QTest::mouseClick(w->Command1(), Qt::LeftButton);
  });
  BankWindowHooks.showNanoM();
  ASSERT_TRUE(driver.done());
  ASSERT_TRUE(pumpUntil([&] { return dumpsReceived(*instrument).size() >= 2; }));
  const auto nano = dumpsReceived(*instrument);
  ASSERT_EQ(nano.size(), 2u);
  EXPECT_EQ(nano[1], nano[0]);
  EXPECT_EQ(nano[1], A_____A.nanoMstr);

  SndGen::destroyInstance();
  S_H::destroyInstance();
  Midi_OSX_Module::KillMidi_OSX();
  instrument.reset();
  server.stop();
}

}  // namespace
