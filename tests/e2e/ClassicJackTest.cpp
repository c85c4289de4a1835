// End to end over real MIDI ports: the Classic view opened as the bank
// window's EDIT button opens it, a JACK server in dummy mode and a second JACK
// client playing the instrument. What the view shows came from the peer, and
// what the user does on the view reaches the peer.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <rtmidi/RtMidi.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <chrono>
#include <cstdio>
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
#include "model/core/ParamSink.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "port/Midi_OSX_Module.h"
#include "support/ScriptedDialogs.h"
#include "ui/banks/BankWindow_Hooks.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/WindowHooks.h"
#include "ui/resources/ResourceFiles.h"
#include "ui/views/classic/AdvCont.h"
#include "ui/views/classic/BarMainClass.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/FrontPanelSupport.h"
#include "ui/views/classic/MoonClass.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/views/classic/RodoBarClass.h"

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

[[maybe_unused]] std::string hexOf(const std::string& s) {
  std::string out;
  char buf[4];
  for (unsigned char c : s) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  return out;
}


std::string bytes3(int a, int b, int c) {
  return std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
}

void dragTo(QWidget* w, QPoint to) {
  QMouseEvent e(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

QPoint boxCentre(const AdvPanel& p, int64_t key) {
  for (const auto& b : p.boxes)
    if (b.key == key) return QPoint(b.left + b.width / 2, b.top + b.height / 2);
  return QPoint(-1, -1);
}

// The last whole-panel dump the instrument received, decoded; nothing when there is none.
bool lastDump(Instrument& instrument, Rodo_UnPack_Module::Decoded& out) {
  const auto r = instrument.received();
  for (auto it = r.rbegin(); it != r.rend(); ++it) {
    if (it->size() == 149) {
      out = Rodo_UnPack_Module::Decode(*it);
      return true;
    }
  }
  return false;
}

TEST(ClassicJack, TheViewShowsThePeerAndTheUsersEditsReachIt) {
  JackServer server;
  if (!server.start()) GTEST_SKIP() << "no JACK server could be started here";
  frontpaneltest::resetState();
  ModelBridge::install();
  WindowHooks::InstallAll();
  ClassicViewHooks.screenWidth = [] { return 1920; };

  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  // The instrument's panel is factory program 3 of the first bank.
  const std::string& bank = ResourceFiles::factoryBank(0);
  ASSERT_GE(bank.size(), 149u * 4);
  instrument->panel = bank.substr(149 * 3, 149);
  const auto factory = Rodo_UnPack_Module::Decode(instrument->panel);
  std::string factoryName;
  for (int64_t c : factory.name) factoryName += static_cast<char>(c);

  Midi_Module::MIDI_IN_STRING = "Synth Out:midi-out";
  Midi_Module::MIDI_OUT_STRING = "Synth In:midi-in";
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  Midi_OSX_Module::SetBackendFactory(nullptr);
  Midi_OSX_Module::Initialize_Midi_OSX();
  ASSERT_TRUE(Midi_OSX_Module::ClientOK());
  ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);

  // EDIT: the Classic view opens and asks the instrument for its panel, which it shows.
  A_____A.Edit_Clasic = true;
  ASSERT_TRUE(BankWindowHooks.showClassicView);
  BankWindowHooks.showClassicView();
  MoonLG* w = MoonLG::exists();
  ASSERT_NE(w, nullptr);
  auto requestPanel = [] { Midi_Duvedid_Module::Dump_Reqest(5, 0); };
  requestPanel();
  ASSERT_TRUE(pumpUntil([&] { return w->MoonC->CName[0] == factoryName.substr(0, 12); }, requestPanel));
  EXPECT_EQ(w->MoonC->CName[1], factoryName.substr(12, 12));
  EXPECT_TRUE(w->MoonBarC->PatchName.endsWith(QString::fromLatin1(factoryName.substr(12, 12))));
  for (int i = 17; i <= 45; ++i) EXPECT_EQ(w->MoonC->ParC[static_cast<size_t>(i)]->Value, factory.values[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(w->MoonC->ParC[61]->Value, 1 - factory.values[61]);

  // A knob drag reaches the peer as its controller pair.
  instrument->clear();
  QTest::mousePress(w->MoonC, Qt::LeftButton, Qt::NoModifier, QPoint(102, 123));
  dragTo(w->MoonC, QPoint(102, 84));
  QTest::mouseRelease(w->MoonC, Qt::LeftButton, Qt::NoModifier, QPoint(102, 84));
  ASSERT_TRUE(pumpUntil([&] { return instrument->received().size() >= 2; }));
  EXPECT_EQ(instrument->received()[0], bytes3(0xB0, 0x03, 32330 / 512));
  EXPECT_EQ(instrument->received()[1], bytes3(0xB0, 0x23, (32330 / 4) % 128));

  // The advanced panel: the "GLOBAL" step and a glide choice each reach it as one dump.
  w->MoonBarC_ShowMenu(10);
  ASSERT_TRUE(pumpUntil([&] { return w->AdvC->isVisible(); }));
  AdvCont& host = *w->AdvC;
  const int64_t global = Module_New_Module::ParV[79]->xValue;
  instrument->clear();
  QTest::mouseClick(host.KEYTSC, Qt::LeftButton, Qt::NoModifier, boxCentre(*host.KEYTSC, 79));
  Rodo_UnPack_Module::Decoded d;
  ASSERT_TRUE(pumpUntil([&] { return lastDump(*instrument, d); }));
  EXPECT_EQ(d.values[79], global == 0 ? 1 : 0);
  {
    zidtest::ScriptedDialogs dialogs;
    dialogs.popUpChoices = {"8 Legato Glide toggling"};
    instrument->clear();
    QTest::mouseClick(host.GlideC, Qt::LeftButton, Qt::NoModifier, boxCentre(*host.GlideC, 111));
    ASSERT_TRUE(pumpUntil([&] { return lastDump(*instrument, d); }));
    EXPECT_EQ(d.values[111], 7);
  }

  // A typed name: the program bar's name editor sends the renamed program.
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  ASSERT_TRUE(w->BarMainC->isVisible());
  QTest::mouseClick(w->BarMainC, Qt::LeftButton, Qt::NoModifier, QPoint(50, 100));
  ASSERT_TRUE(w->RenText->isVisible());
  QTest::mouseClick(w->RenText, Qt::LeftButton);
  w->RenText->selectAll();
  instrument->clear();
  QTest::keyClicks(w->RenText, "Jack Lead");
  ASSERT_TRUE(pumpUntil([&] {
    if (!lastDump(*instrument, d)) return false;
    std::string name;
    for (int64_t c : d.name) name += static_cast<char>(c);
    return name.substr(0, 12) == "Jack Lead   ";
  }));

  // A knob the peer turns is taken and nothing goes back.
  instrument->clear();
  instrument->send(bytes3(0xB0, 0x03, 0x12));
  instrument->send(bytes3(0xB0, 0x23, 0x34));
  ASSERT_TRUE(pumpUntil([] { return Module_New_Module::ParV[17]->xValue == (0x34 + 0x12 * 128) * 4; }));
  pumpUntil([] { return false; }, {}, 300);
  EXPECT_TRUE(instrument->received().empty());
  EXPECT_FALSE(A_____A.GONOT);

  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Midi_OSX_Module::KillMidi_OSX();
  ParamSink::install(nullptr);
  ClassicViewHooks.reset();
  BankWindowHooks.reset();
  instrument.reset();
  server.stop();
}

}  // namespace
