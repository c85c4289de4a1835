#include "port/Midi_OSX_Module.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "model/core/UserDialogs.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "port/MidiInputRelay.h"
#include "port/MidiOutputQueue.h"
#include "port/RtMidiBackend.h"

namespace Midi_OSX_Module {
namespace {

class NoMidi : public MidiBackend {
 public:
  bool ok() const override { return false; }
  std::string apiName() const override { return "none"; }
  std::vector<std::string> sources() override { return {}; }
  std::vector<std::string> destinations() override { return {}; }
  bool openOutput(const std::string&) override { return false; }
  void closeOutput() override {}
  bool openInput(Input, const std::string&) override { return false; }
  void closeInput(Input) override {}
  bool send(const std::string&) override { return false; }
  void setInputHandler(InputHandler) override {}
  bool outputConnected() override { return false; }
  bool inputConnected(Input) override { return false; }
};

// How soon after a notice the ports are looked at (several notices, one look),
// how soon a saved port that is listed but refused is tried again, and how
// often the lists are looked at where the system sends no notices.
// A port that keeps refusing is tried less often after a while.
constexpr int kSettleMs = 100;
constexpr int kRetryMs = 300;
constexpr int kSlowRetryMs = 2000;
constexpr int kQuickRetries = 10;
constexpr int kLookMs = 1000;
// How often, while the MIDI system's server is gone, the editor looks whether
// one runs again.
constexpr int kServerLookMs = 2000;

// What the editor says when the MIDI system's server goes, and when one runs again.
const char* const kServerGoneText = "The MIDI server stopped - MIDI is off line";
const char* const kServerBackText = "The MIDI server is running again - MIDI is on line";

BackendFactory g_factory;
std::unique_ptr<MidiBackend> g_backend;
std::unique_ptr<MidiOutputQueue> g_out;
std::unique_ptr<MidiInputRelay> g_relay;
double g_pace = MidiOutputQueue::kWireBytesPerSecond;
bool g_toldNoClient = false;
// Why the server let the editor's last client go ("" when it has not).
std::string g_lostSaid;

// What each connection is attached to now ("" for nothing).
std::string g_curIn, g_curKbd, g_curOut;
// True while the keyboard's source is not connected only because the
// instrument's input has the same source.
bool g_kbdHeldBack = false;

// The watch over the system's ports, on the GUI thread: notices from the
// platform's thread are posted to it; its timers run the looks.
std::unique_ptr<QObject> g_watch;
QTimer* g_settle = nullptr;  // single shot: the look after a notice, or a retry
QTimer* g_look = nullptr;    // repeating, where the system sends no notices
QTimer* g_server = nullptr;  // repeating while the system's server is gone
int g_refusals = 0;          // looks in a row that found a saved port refusing

// What the MIDI system said of the editor's client, on standard error, for
// whoever looks into why MIDI is off line.
void logClientFailure() {
  const std::string said = ClientFailure();
  if (!said.empty()) std::fprintf(stderr, "zidedav-editor: MIDI: %s\n", said.c_str());
}

void tellNoClient() {
  if (g_toldNoClient) return;
  g_toldNoClient = true;
  logClientFailure();
  const std::string text = "Couldn't create a MIDI Client...";
  if (QCoreApplication::instance() != nullptr)
    QTimer::singleShot(0, QCoreApplication::instance(), [text] { UserDialogs::current().tell(text); });
  else
    UserDialogs::current().tell(text);
}

// Fills one name list; at most 64 ports are named.
void fill(const std::vector<std::string>& names, int64_t& count, std::array<std::string, 65>& list) {
  count = static_cast<int64_t>(std::min<size_t>(names.size(), 64));
  for (int64_t i = 0; i < count; ++i) list[static_cast<size_t>(i + 1)] = names[static_cast<size_t>(i)];
}

// The ALSA sequencer lists a port as "client:port C:P", C:P being the numbers
// it gave the client and the port this time; they change when devices come and
// go. The name without them, or "" when it carries none.
std::string withoutSeqAddress(const std::string& name) {
  size_t i = name.size();
  auto digits = [&name, &i] {
    size_t end = i;
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return i < end;
  };
  if (!digits() || i == 0 || name[i - 1] != ':') return {};
  --i;
  if (!digits() || i == 0 || name[i - 1] != ' ') return {};
  return name.substr(0, i - 1);
}

// The last listed port whose name equals the saved one, or -1. When none does,
// a port whose name differs only in its sequencer numbers is taken.
int64_t lookUp(const std::string& saved, int64_t count, const std::array<std::string, 65>& list) {
  int64_t found = -1;
  if (saved.empty()) return found;
  for (int64_t n = 0; n < count; ++n)
    if (MidiBackend::SameName(saved, list[static_cast<size_t>(n + 1)])) found = n;
  if (found >= 0) return found;
  const std::string base = withoutSeqAddress(saved);
  if (base.empty()) return found;
  for (int64_t n = 0; n < count; ++n)
    if (MidiBackend::SameName(base, withoutSeqAddress(list[static_cast<size_t>(n + 1)]))) found = n;
  return found;
}

// The name of listed port n, or false when n is not a row of the list (a saved
// number or a chosen row beyond the ports present): nothing is then connected.
bool listedName(int64_t n, int64_t count, const std::array<std::string, 65>& list, std::string& name) {
  const int64_t rows = std::min<int64_t>(count, static_cast<int64_t>(list.size()) - 1);
  if (n < 0 || n >= rows) return false;
  name = list[static_cast<size_t>(n + 1)];
  return true;
}

// The keyboard takes its source again once the instrument has let go of it.
void releaseHeldKeyboard() {
  if (!g_kbdHeldBack || !g_backend) return;
  const std::string name = Midi_Module::MIDI_KBD_STRING;
  if (name.empty() || (!g_curIn.empty() && MidiBackend::SameName(g_curIn, name))) return;
  g_kbdHeldBack = false;
  g_curKbd = g_backend->openInput(MidiBackend::KeyboardIn, name) ? name : std::string();
}

// Closes the connection's ports and then the connection itself, which stops
// the platform's threads.
void letGo(std::unique_ptr<MidiBackend> b) {
  b->closeOutput();
  b->closeInput(MidiBackend::InstrumentIn);
  b->closeInput(MidiBackend::KeyboardIn);
  b.reset();
}

// The same at the editor's end, on a thread of its own, waited for at most
// waitMs. Every close is a request to the MIDI system's server, and a server
// stopped where it stands (a JACK server sent SIGSTOP) answers none of them,
// ever: then the thread keeps the connection, whose parts the library's
// threads may still use, and waits on until the process ends. False when it
// was not done in time.
bool letGoWithin(std::unique_ptr<MidiBackend> b, int waitMs) {
  struct Parting {
    std::mutex mutex;
    std::condition_variable doneOrNot;
    bool done = false;
  };
  auto parting = std::make_shared<Parting>();
  MidiBackend* connection = b.release();
  try {
    std::thread([connection, parting] {
      letGo(std::unique_ptr<MidiBackend>(connection));
      std::lock_guard<std::mutex> lock(parting->mutex);
      parting->done = true;
      parting->doneOrNot.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    return false;  // no thread to be had: the connection stays with the process
  }
  std::unique_lock<std::mutex> lock(parting->mutex);
  return parting->doneOrNot.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return parting->done; });
}

// Lets queued output leave (for at most a few seconds) and closes everything.
// endWaitMs >= 0: the editor's end, which waits that long at most for the
// MIDI system to let go of the connection (see letGoWithin).
void closeAll(int endWaitMs = -1) {
  if (g_out) g_out->flush(10000);
  Midi_Module::SetOutput(nullptr);
  if (g_backend) {
    g_backend->setPortsChangedHandler(nullptr);
    g_backend->setServerLostHandler(nullptr);
    g_backend->setInputHandler(nullptr);
    // The platform's threads stop before the relay and the watch go, or, at
    // an end the server does not answer, stay cut off from them (every
    // handler is empty now).
    if (endWaitMs < 0) {
      letGo(std::move(g_backend));
    } else if (!letGoWithin(std::move(g_backend), endWaitMs)) {
      std::fprintf(stderr,
                   "zidedav-editor: MIDI: the MIDI server did not answer within %d s: the editor's clients are left "
                   "to go with the process\n",
                   endWaitMs / 1000);
    }
  }
  g_out.reset();
  g_relay.reset();
  g_settle = g_look = g_server = nullptr;
  g_watch.reset();
  Midi_Module::ServerGone = false;
  g_refusals = 0;
  g_curIn.clear();
  g_curKbd.clear();
  g_curOut.clear();
  g_kbdHeldBack = false;
}

// The last row whose name is exactly this one, or -1.
int64_t exactRow(const std::string& name, int64_t count, const std::array<std::string, 65>& list) {
  int64_t found = -1;
  for (int64_t n = 0; n < std::min<int64_t>(count, 64); ++n)
    if (list[static_cast<size_t>(n + 1)] == name) found = n;
  return found;
}

// What the set-up window shows of the ports: the lists and the connections.
struct PortView {
  std::vector<std::string> in, out;
  std::string curIn, curKbd, curOut;
  int64_t inNumber = 0, outNumber = 0, kbdNumber = 0;
  bool operator==(const PortView&) const = default;
};

PortView portView() {
  PortView v;
  for (int64_t n = 1; n <= Midi_Module::MIDIPORT_IN_COUNT && n < 65; ++n)
    v.in.push_back(Midi_Module::MIDIPORT_IN_NAME[static_cast<size_t>(n)]);
  for (int64_t n = 1; n <= Midi_Module::MIDIPORT_OUT_COUNT && n < 65; ++n)
    v.out.push_back(Midi_Module::MIDIPORT_OUT_NAME[static_cast<size_t>(n)]);
  v.curIn = g_curIn;
  v.curKbd = g_curKbd;
  v.curOut = g_curOut;
  v.inNumber = Midi_Module::MIDI_IN_NUMBER;
  v.outNumber = Midi_Module::MIDI_OUT_NUMBER;
  v.kbdNumber = Midi_Module::MIDI_KBD_NUMBER;
  return v;
}

// True when the saved port is listed but not connected (it refused): worth
// another try soon.
bool refused(const std::string& saved, const std::string& cur, int64_t count,
             const std::array<std::string, 65>& list) {
  return !saved.empty() && cur.empty() && lookUp(saved, count, list) >= 0;
}

void refreshOutput() {
  const int64_t count = Midi_Module::MIDIPORT_OUT_COUNT;
  const auto& list = Midi_Module::MIDIPORT_OUT_NAME;
  if (!g_curOut.empty()) {
    const int64_t row = g_backend->outputConnected() ? exactRow(g_curOut, count, list) : -1;
    if (row >= 0) {
      Midi_Module::MIDI_OUT_NUMBER = row;
      return;
    }
    // Its port has gone, and the connection with it: what waited cannot
    // arrive, and a transfer under way learns that it failed.
    g_backend->closeOutput();
    g_curOut.clear();
    if (g_out) g_out->LinkLost();
  }
  const std::string saved = Midi_Module::MIDI_OUT_STRING;
  if (saved.empty()) return;
  Midi_Module::MIDI_OUT_NUMBER = lookUp(saved, count, list);
  if (Midi_Module::MIDI_OUT_NUMBER >= 0) MIDI_OUT_OSX_ACTIVATE();
}

void refreshInput() {
  const int64_t count = Midi_Module::MIDIPORT_IN_COUNT;
  const auto& list = Midi_Module::MIDIPORT_IN_NAME;
  if (!g_curIn.empty()) {
    const int64_t row =
        g_backend->inputConnected(MidiBackend::InstrumentIn) ? exactRow(g_curIn, count, list) : -1;
    if (row >= 0) {
      Midi_Module::MIDI_IN_NUMBER = row;
      return;
    }
    g_backend->closeInput(MidiBackend::InstrumentIn);
    g_curIn.clear();
  }
  const std::string saved = Midi_Module::MIDI_IN_STRING;
  if (saved.empty()) return;
  Midi_Module::MIDI_IN_NUMBER = lookUp(saved, count, list);
  if (Midi_Module::MIDI_IN_NUMBER >= 0) MIDI_IN_OSX_ACTIVATE();
}

void refreshKeyboard() {
  const int64_t count = Midi_Module::MIDIPORT_IN_COUNT;
  const auto& list = Midi_Module::MIDIPORT_IN_NAME;
  if (!g_curKbd.empty()) {
    const int64_t row =
        g_backend->inputConnected(MidiBackend::KeyboardIn) ? exactRow(g_curKbd, count, list) : -1;
    if (row >= 0) {
      Midi_Module::MIDI_KBD_NUMBER = row;
      return;
    }
    g_backend->closeInput(MidiBackend::KeyboardIn);
    g_curKbd.clear();
  }
  const std::string saved = Midi_Module::MIDI_KBD_STRING;
  if (saved.empty()) return;
  const int64_t found = lookUp(saved, count, list);
  // Held back for the instrument's input, it stays so; only its row follows.
  if (g_kbdHeldBack) {
    if (found >= 0) Midi_Module::MIDI_KBD_NUMBER = found;
    return;
  }
  Midi_Module::MIDI_KBD_NUMBER = found;
  if (found >= 0) MIDI_KBD_OSX_ACTIVATE();
}

// A look after a notice (or a retry, or the look of a system without
// notices): puts the connections right and tells the set-up window when
// something changed. A saved port that is listed but refused is tried again.
void watchPorts() {
  if (!g_backend || !g_watch) return;
  if (RefreshPorts() && MidiHooks.portsChanged) MidiHooks.portsChanged();
  const bool retry =
      refused(Midi_Module::MIDI_OUT_STRING, g_curOut, Midi_Module::MIDIPORT_OUT_COUNT,
              Midi_Module::MIDIPORT_OUT_NAME) ||
      refused(Midi_Module::MIDI_IN_STRING, g_curIn, Midi_Module::MIDIPORT_IN_COUNT, Midi_Module::MIDIPORT_IN_NAME) ||
      (!g_kbdHeldBack &&
       refused(Midi_Module::MIDI_KBD_STRING, g_curKbd, Midi_Module::MIDIPORT_IN_COUNT, Midi_Module::MIDIPORT_IN_NAME));
  g_refusals = retry ? g_refusals + 1 : 0;
  if (retry && g_settle && !g_settle->isActive()) g_settle->start(g_refusals <= kQuickRetries ? kRetryMs : kSlowRetryMs);
}

// From any thread: the platform says ports or clients came or went. Only the
// hand-over to the GUI thread happens here.
void noticePortsChanged() {
  QObject* watch = g_watch.get();
  if (watch == nullptr) return;
  QMetaObject::invokeMethod(
      watch,
      [] {
        if (g_settle && !g_settle->isActive()) g_settle->start(kSettleMs);
      },
      Qt::QueuedConnection);
}

void serverGone();

// From any thread: the MIDI system's server has gone. Only the hand-over to
// the GUI thread happens here.
void noticeServerGone() {
  QObject* watch = g_watch.get();
  if (watch == nullptr) return;
  QMetaObject::invokeMethod(watch, [] { serverGone(); }, Qt::QueuedConnection);
}

// Listens to the connection in use: to its notices of ports that come and go,
// or, where it gives none, looks at its lists once a second; and to its
// server's going.
void watchBackend() {
  if (g_backend->notifiesPortChanges()) {
    if (g_look) g_look->stop();
    g_backend->setPortsChangedHandler([] { noticePortsChanged(); });
  } else if (g_backend->ok()) {
    if (!g_look) {
      g_look = new QTimer(g_watch.get());
      g_look->setInterval(kLookMs);
      QObject::connect(g_look, &QTimer::timeout, [] { watchPorts(); });
    }
    g_look->start();
  }
  g_backend->setServerLostHandler([] { noticeServerGone(); });
}

bool reopen();

void startWatch() {
  g_watch = std::make_unique<QObject>();
  g_settle = new QTimer(g_watch.get());
  g_settle->setSingleShot(true);
  QObject::connect(g_settle, &QTimer::timeout, [] { watchPorts(); });
  g_server = new QTimer(g_watch.get());
  g_server->setInterval(kServerLookMs);
  QObject::connect(g_server, &QTimer::timeout, [] {
    if (reopen() && MidiHooks.portsChanged) MidiHooks.portsChanged();
  });
  watchBackend();
}

// Makes b the connection in use, its input going to the relay; the output
// queue sends to whichever connection is in use. The connection it replaces
// (one whose server has gone) is let go of first.
void attach(std::unique_ptr<MidiBackend> b) {
  if (g_backend) {
    g_backend->setPortsChangedHandler(nullptr);
    g_backend->setServerLostHandler(nullptr);
    g_backend->setInputHandler(nullptr);
  }
  g_backend = std::move(b);
  MidiInputRelay* relay = g_relay.get();
  g_backend->setInputHandler(
      [relay](MidiBackend::Input which, std::string bytes) { relay->post(which, std::move(bytes)); });
  for (auto which : {MidiBackend::InstrumentIn, MidiBackend::KeyboardIn}) relay->clear(which);
}

void connectionsRight();

// On the GUI thread, once for each loss: the MIDI system's server has gone,
// and every connection with it. What waited to leave cannot arrive (a transfer
// under way stops), the lists are emptied and the numbers show no port; the
// saved names stay. The windows are told once; from now on the editor looks
// every few seconds whether a server runs again.
void serverGone() {
  if (Midi_Module::ServerGone || !g_backend || !g_backend->serverLost()) return;
  Midi_Module::ServerGone = true;
  const std::string reason = g_backend->lostReason();
  g_lostSaid = "the server let the editor's client go" + (reason.empty() ? std::string() : ": " + reason);
  logClientFailure();
  if (g_settle) g_settle->stop();
  if (g_look) g_look->stop();
  g_refusals = 0;
  g_curIn.clear();
  g_curKbd.clear();
  g_curOut.clear();
  g_kbdHeldBack = false;
  if (g_out) g_out->LinkLost();
  for (auto which : {MidiBackend::InstrumentIn, MidiBackend::KeyboardIn}) g_relay->clear(which);
  GetDeviceNamesOSX();
  Midi_Module::MIDI_IN_NUMBER = Midi_Module::MIDI_OUT_NUMBER = Midi_Module::MIDI_KBD_NUMBER = -1;
  if (g_server) g_server->start();
  if (MidiHooks.midiServer) MidiHooks.midiServer(false, kServerGoneText);
  if (MidiHooks.portsChanged) MidiHooks.portsChanged();
}

// While the server is gone: when one runs again, the editor's client opens on
// it and the saved ports are connected by name. True when it did.
bool reopen() {
  if (!Midi_Module::ServerGone || !g_backend) return false;
  std::unique_ptr<MidiBackend> b = g_factory ? g_factory() : RtMidiBackend::createForJack(1);
  if (!b || !b->ok()) return false;
  attach(std::move(b));
  Midi_Module::ServerGone = false;
  if (g_server) g_server->stop();
  watchBackend();
  connectionsRight();
  if (MidiHooks.midiServer) MidiHooks.midiServer(true, kServerBackText);
  return true;
}

}  // namespace

void SetBackendFactory(BackendFactory factory) {
  g_factory = std::move(factory);
}

MidiBackend* Backend() {
  return g_backend.get();
}
MidiOutputQueue* Output() {
  return g_out.get();
}
bool ClientOK() {
  return g_backend && g_backend->ok();
}

std::string ClientFailure() {
  const std::string open = RtMidiBackend::LastJackFailure();
  if (open.empty()) return g_lostSaid;
  return g_lostSaid.empty() ? open : g_lostSaid + "; " + open;
}

void SetPace(double bytesPerSecond) {
  g_pace = bytesPerSecond;
  if (g_out) g_out->setPace(bytesPerSecond);
}

void Initialize_Midi_OSX() {
  if (g_backend) closeAll();
  Midi_Module::ReadWriteMidi("R");

  std::unique_ptr<MidiBackend> backend = g_factory ? g_factory() : RtMidiBackend::createForPlatform();
  // A server that runs but has not taken the client yet (a busy one) is
  // waited for as one that has gone: looked for every few seconds.
  bool awaitServer = false;
  if (!backend || !backend->ok()) {
    awaitServer = backend && backend->serverBusy();
    backend = std::make_unique<NoMidi>();
    tellNoClient();
  }

  g_relay = std::make_unique<MidiInputRelay>();
  attach(std::move(backend));
  g_out = std::make_unique<MidiOutputQueue>([](const std::string& m) { return g_backend && g_backend->send(m); });
  g_out->setPace(g_pace);
  Midi_Module::SetOutput(g_out.get());

  GetDeviceNamesOSX();
  Midi_Module::MIDI_IN_NUMBER = Midi_Module::MIDI_OUT_NUMBER = Midi_Module::MIDI_KBD_NUMBER = -1;
  Midi_Module::MIDI_IN_NUMBER =
      lookUp(Midi_Module::MIDI_IN_STRING, Midi_Module::MIDIPORT_IN_COUNT, Midi_Module::MIDIPORT_IN_NAME);
  Midi_Module::MIDI_KBD_NUMBER =
      lookUp(Midi_Module::MIDI_KBD_STRING, Midi_Module::MIDIPORT_IN_COUNT, Midi_Module::MIDIPORT_IN_NAME);
  Midi_Module::MIDI_OUT_NUMBER =
      lookUp(Midi_Module::MIDI_OUT_STRING, Midi_Module::MIDIPORT_OUT_COUNT, Midi_Module::MIDIPORT_OUT_NAME);
  if (Midi_Module::MIDI_OUT_NUMBER >= 0) MIDI_OUT_OSX_ACTIVATE();
  if (Midi_Module::MIDI_IN_NUMBER >= 0) MIDI_IN_OSX_ACTIVATE();
  if (Midi_Module::MIDI_KBD_NUMBER >= 0) MIDI_KBD_OSX_ACTIVATE();
  // From now on a saved port that goes is let go, and one that comes back
  // (or comes late) is connected again, without the user.
  startWatch();
  if (awaitServer) {
    Midi_Module::ServerGone = true;
    g_server->start();
  }
}

namespace {
// Lists the ports again and puts each connection right by its saved name.
void connectionsRight() {
  GetDeviceNamesOSX();
  refreshOutput();
  refreshInput();
  refreshKeyboard();
}
}  // namespace

bool RefreshPorts() {
  if (!g_backend) return false;
  if (Midi_Module::ServerGone) return reopen();
  const PortView before = portView();
  connectionsRight();
  return !(portView() == before);
}

void KillMidi_OSX() {
  Midi_Module::ReadWriteMidi("W");
  CloseMidi();
}

void CloseMidi() {
  closeAll();
}

void EndMidi() {
  closeAll(kEndWaitMs);
}

void GetDeviceNamesOSX() {
  MSBSetupDestinations();
  MSBSetupSources();
}

void MSBSetupDestinations() {
  if (!g_backend) return;
  fill(g_backend->destinations(), Midi_Module::MIDIPORT_OUT_COUNT, Midi_Module::MIDIPORT_OUT_NAME);
}

void MSBSetupSources() {
  if (!g_backend) return;
  fill(g_backend->sources(), Midi_Module::MIDIPORT_IN_COUNT, Midi_Module::MIDIPORT_IN_NAME);
}

void MIDI_IN_OSX_DEACTIVATE() {
  if (g_backend) g_backend->closeInput(MidiBackend::InstrumentIn);
}
void MIDI_KBD_OSX_DEACTIVATE() {
  g_kbdHeldBack = false;
  g_curKbd.clear();
  if (g_backend) g_backend->closeInput(MidiBackend::KeyboardIn);
}
void MIDI_OUT_OSX_DEACTIVATE() {
  if (g_backend) g_backend->closeOutput();
}

void MIDI_IN_OSX_ACTIVATE() {
  MIDI_IN_OSX_DEACTIVATE();
  if (g_relay) g_relay->clear(MidiBackend::InstrumentIn);
  const int64_t n = Midi_Module::MIDI_IN_NUMBER;
  if (n == -1) {
    g_curIn.clear();
    Midi_Module::MIDI_IN_STRING.clear();
    releaseHeldKeyboard();
    return;
  }
  std::string name;
  if (!g_backend || !listedName(n, Midi_Module::MIDIPORT_IN_COUNT, Midi_Module::MIDIPORT_IN_NAME, name)) {
    g_curIn.clear();
    releaseHeldKeyboard();
    return;
  }
  g_curIn = g_backend->openInput(MidiBackend::InstrumentIn, name) ? name : std::string();
  Midi_Module::MIDI_IN_STRING = name;
  // The keyboard must not hear the instrument: its port lets go of a shared source.
  if (!g_curIn.empty() && !g_curKbd.empty() && MidiBackend::SameName(g_curKbd, g_curIn)) {
    MIDI_KBD_OSX_DEACTIVATE();
    g_curKbd.clear();
    g_kbdHeldBack = true;
    return;
  }
  releaseHeldKeyboard();
}

void MIDI_KBD_OSX_ACTIVATE() {
  MIDI_KBD_OSX_DEACTIVATE();
  if (g_relay) g_relay->clear(MidiBackend::KeyboardIn);
  const int64_t n = Midi_Module::MIDI_KBD_NUMBER;
  if (n == -1) {
    g_curKbd.clear();
    Midi_Module::MIDI_KBD_STRING.clear();
    return;
  }
  std::string name;
  if (!g_backend || !listedName(n, Midi_Module::MIDIPORT_IN_COUNT, Midi_Module::MIDIPORT_IN_NAME, name)) {
    g_curKbd.clear();
    return;
  }
  Midi_Module::MIDI_KBD_STRING = name;
  if (!g_curIn.empty() && MidiBackend::SameName(g_curIn, name)) {
    g_curKbd.clear();
    g_kbdHeldBack = true;
    return;
  }
  g_curKbd = g_backend->openInput(MidiBackend::KeyboardIn, name) ? name : std::string();
}

void MIDI_OUT_OSX_ACTIVATE() {
  MIDI_OUT_OSX_DEACTIVATE();
  if (g_out) g_out->ClearSendFailure();
  const int64_t n = Midi_Module::MIDI_OUT_NUMBER;
  if (n == -1) {
    g_curOut.clear();
    Midi_Module::MIDI_OUT_STRING.clear();
    return;
  }
  std::string name;
  if (!g_backend || !listedName(n, Midi_Module::MIDIPORT_OUT_COUNT, Midi_Module::MIDIPORT_OUT_NAME, name)) {
    g_curOut.clear();
    return;
  }
  g_curOut = g_backend->openOutput(name) ? name : std::string();
  Midi_Module::MIDI_OUT_STRING = name;
}

bool KeyboardConnected() {
  return g_backend != nullptr && !g_curKbd.empty() && g_backend->inputConnected(MidiBackend::KeyboardIn);
}

std::string OutputPort() {
  return g_backend && !g_curOut.empty() && g_backend->outputConnected() ? g_curOut : std::string();
}

std::string InputPort() {
  return g_backend && !g_curIn.empty() && g_backend->inputConnected(MidiBackend::InstrumentIn) ? g_curIn
                                                                                                : std::string();
}

size_t InputWaitingBytes() {
  return g_relay ? g_relay->waitingBytes() : 0;
}

uint64_t InputDropped() {
  return g_relay ? g_relay->dropped() : 0;
}

bool OutputDrained() {
  return (!g_out || g_out->pending() == 0) && (!g_backend || g_backend->outputDrained());
}

WireStamps* Wire() {
  return g_backend ? g_backend->wire() : nullptr;
}

void MSBMidiActionOutSYX(const std::string& msg) {
  Midi_Module::Send_sysex(true, msg);
}

void MSBMidiActionOutCC(int status, int data1, int data2) {
  Midi_Module::Send_CC(true, status, data1, data2);
}

}  // namespace Midi_OSX_Module
