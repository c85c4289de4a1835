#include "port/RtMidiBackend.h"

#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "port/JackMidiInput.h"
#include "port/JackMidiOutput.h"
#include "port/JackServerSettings.h"

#if defined(__linux__)
#include <jack/jack.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

std::string g_lastJackFailure;

void ignoreError(RtMidiError::Type, const std::string&, void*) {}

// Index of the last port whose name matches, or -1.
template <typename Port>
int findPort(Port& port, const std::string& name) {
  if (name.empty()) return -1;
  int found = -1;
  unsigned n = port.getPortCount();
  for (unsigned i = 0; i < n; ++i)
    if (MidiBackend::SameName(port.getPortName(i), name)) found = static_cast<int>(i);
  return found;
}

template <typename Port>
std::vector<std::string> listPorts(Port& port) {
  std::vector<std::string> names;
  unsigned n = port.getPortCount();
  for (unsigned i = 0; i < n; ++i) {
    std::string name = port.getPortName(i);
    if (!name.empty() && !RtMidiBackend::isOwnPort(name)) names.push_back(name);
  }
  return names;
}

#if defined(__linux__)
// A running JACK server listens on a socket named after the server and the
// user (JackServerSocket). Asking libjack costs several milliseconds even
// when no server runs, so look for the socket first (it may be stale: then
// libjack still decides).
std::string jackSocket() {
  return JackServerSocket();
}

bool jackSocketExists() { return !jackSocket().empty(); }

// True when a JACK server listens on its socket, however slow it is to take a
// client: the connection is made (or waits in the server's queue). The socket
// of a server that died refuses it. The server takes a connection that closes
// without a word as the check that it runs.
bool jackListens() {
  const std::string path = jackSocket();
  sockaddr_un addr{};
  if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool listens = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 ||
                       errno == EAGAIN || errno == EINPROGRESS;
  ::close(fd);
  return listens;
}

// True when a JACK server is running; never starts one.
bool jackAnswers() {
  if (!jackSocketExists()) return false;
  KeepJackMessages();
  jack_status_t status{};
  jack_client_t* c = jack_client_open("Zidedav Editor probe", JackNoStartServer, &status);
  if (c == nullptr) {
    g_lastJackFailure = "the probe client did not open: status " + JackStatusText(status);
    return false;
  }
  jack_client_close(c);
  return true;
}
#endif

}  // namespace

bool RtMidiBackend::isOwnPort(const std::string& name) {
  return name.rfind(kClientName, 0) == 0;
}

std::string RtMidiBackend::LastJackFailure() {
  if (g_lastJackFailure.empty()) return {};
  const std::string library = JackLibrarySaid();
  return g_lastJackFailure + (library.empty() ? "" : "; the JACK library said: " + library);
}

std::string RtMidiBackend::lostReason() const {
  auto said = [](const JackClientAccount& a) {
    return "status " + JackStatusText(a.lostStatus()) + (a.lostReason().empty() ? "" : ": " + a.lostReason());
  };
  if (jackOut_ && jackOut_->account().lost()) return said(jackOut_->account());
  for (const auto& s : in_)
    if (s.jack && s.jack->account().lost()) return said(s.jack->account());
  return {};
}

std::unique_ptr<RtMidiBackend> RtMidiBackend::createForJack(int tries) {
#if defined(__linux__)
  for (int attempt = 0; attempt < tries && jackSocketExists(); ++attempt) {
    if (attempt > 0) ::usleep(300000);
    if (jackAnswers())
      if (auto b = create(RtMidi::UNIX_JACK)) return b;
  }
#else
  (void)tries;
#endif
  return nullptr;
}

std::unique_ptr<RtMidiBackend> RtMidiBackend::createForPlatform() {
#if defined(__linux__)
  // A busy JACK server can be slow to take a new client: where its socket is
  // there, it is asked again a few times.
  if (auto b = createForJack(3)) return b;
  // One that still listens is busy, not gone: the editor waits for it (it
  // looks again every few seconds, as after a server that died) instead of
  // going over to the ALSA sequencer.
  if (jackListens()) {
    std::unique_ptr<RtMidiBackend> b(new RtMidiBackend());
    b->apiName_ = "JACK";
    b->serverBusy_ = true;
    return b;
  }
  // Without the sequencer device there is no ALSA MIDI: do not spend start-up
  // time probing for it.
  if (::access("/dev/snd/seq", F_OK) != 0) return nullptr;
  return create(RtMidi::LINUX_ALSA);
#else
  return create(RtMidi::UNSPECIFIED);
#endif
}

std::unique_ptr<RtMidiBackend> RtMidiBackend::create(int api) {
  std::unique_ptr<RtMidiBackend> b(new RtMidiBackend());
  const std::string base = kClientName;
  try {
    auto a = static_cast<RtMidi::Api>(api);
    RtMidi::Api got = a;
#if defined(__linux__)
    // Over JACK the output writes to JACK itself (see JackMidiOutput), and so
    // do the inputs below: no RtMidi client is made.
    if (a == RtMidi::UNIX_JACK) {
      b->jackOut_ = std::make_unique<JackMidiOutput>(base, "outport");
      if (!b->jackOut_->ok()) {
        g_lastJackFailure = b->jackOut_->account().openFailure();
        return nullptr;
      }
    }
#endif
    if (!b->jackOut_) {
      b->out_ = std::make_unique<RtMidiOut>(a, base);
      b->out_->setErrorCallback(
          [](RtMidiError::Type type, const std::string& text, void* user) {
            onOutputError(static_cast<int>(type), text, user);
          },
          b.get());
      // RtMidi falls back to another system, or to none, when the one asked for fails.
      got = b->out_->getCurrentApi();
      if (got == RtMidi::RTMIDI_DUMMY || (a != RtMidi::UNSPECIFIED && got != a)) return nullptr;
    }
    const char* suffix[2] = {" In", " Kbd"};
    const char* portName[2] = {"inport", "kbdport"};
    for (int i = 0; i < 2; ++i) {
      InputSlot& s = b->in_[static_cast<size_t>(i)];
      s.owner = b.get();
      s.which = static_cast<Input>(i);
#if defined(__linux__)
      // Over JACK the inputs read JACK's events themselves (see JackMidiInput).
      if (got == RtMidi::UNIX_JACK) {
        RtMidiBackend* owner = b.get();
        const Input which = s.which;
        s.jack = std::make_unique<JackMidiInput>(base + suffix[i], portName[i], [owner, which](const std::string& m) {
          owner->deliver(which, m);
        });
        if (!s.jack->ok()) {
          g_lastJackFailure = s.jack->account().openFailure();
          return nullptr;
        }
        continue;
      }
#endif
      (void)portName;
      s.port = std::make_unique<RtMidiIn>(a, base + suffix[i], 1000);
      s.port->setErrorCallback(ignoreError);
      s.port->ignoreTypes(false, true, true);  // SysEx on; clock and active sensing off
      s.port->setCallback(&RtMidiBackend::onInput, &s);
      if (s.port->getCurrentApi() != got) return nullptr;
    }
    if (b->jackOut_) {
      RtMidiBackend* owner = b.get();
      b->jackOut_->setListenerChoice([owner] { return owner->listener(); });
    }
    b->apiName_ = RtMidi::getApiDisplayName(got);
  } catch (const RtMidiError&) {
    return nullptr;
  }
  return b;
}

RtMidiBackend::~RtMidiBackend() {
  if (jackOut_) jackOut_->setListenerChoice(nullptr);
  if (serverLost()) {
    // Closing a client of a server that has gone can crash inside libjack, and
    // a client that has not heard of the loss yet may still call its parts:
    // they are kept, untouched, for the rest of the run.
    struct Dead {
      std::unique_ptr<JackMidiOutput> out;
      std::unique_ptr<JackMidiInput> in[2];
    };
    static auto* kept = new std::vector<Dead>();
    kept->push_back(Dead{std::move(jackOut_), {std::move(in_[0].jack), std::move(in_[1].jack)}});
  }
  // The inputs' threads stop before anything they call goes.
  for (auto& s : in_) s.jack.reset();
  jackOut_.reset();
  try {
    for (auto& s : in_)
      if (s.port) {
        s.port->cancelCallback();
        s.port->closePort();
      }
    if (out_) out_->closePort();
  } catch (...) {
  }
  for (auto& s : in_) s.port.reset();
  out_.reset();
}

std::vector<std::string> RtMidiBackend::sources() {
  if (serverLost()) return {};
  if (in_[0].jack) {
    std::vector<std::string> names;
    for (auto& n : in_[0].jack->sources())
      if (!isOwnPort(n)) names.push_back(n);
    return names;
  }
  if (!in_[0].port) return {};
  try {
    listedSources_ = listPorts(*in_[0].port);
  } catch (...) {
    listedSources_.clear();
  }
  return listedSources_;
}

std::vector<std::string> RtMidiBackend::destinations() {
  if (serverLost()) return {};
  if (jackOut_) {
    std::vector<std::string> names;
    for (auto& n : jackOut_->destinations())
      if (!isOwnPort(n)) names.push_back(n);
    return names;
  }
  if (!out_) return {};
  try {
    listedDestinations_ = listPorts(*out_);
  } catch (...) {
    listedDestinations_.clear();
  }
  return listedDestinations_;
}

bool RtMidiBackend::openOutput(const std::string& name) {
  if (jackOut_) {
    if (!serverLost()) jackOut_->choiceChanging();
    closeOutput();
    if (name.empty() || isOwnPort(name) || serverLost()) return false;
    std::string found;
    for (const auto& n : jackOut_->destinations())
      if (SameName(n, name)) found = n;
    outOpen_ = !found.empty() && jackOut_->connect(found);
    if (outOpen_) outName_ = found;
    return outOpen_;
  }
  if (!out_) return false;
  closeOutput();
  try {
    int i = findPort(*out_, name);
    if (i < 0 || isOwnPort(name)) return false;
    const std::string listed = out_->getPortName(static_cast<unsigned>(i));
    out_->openPort(static_cast<unsigned>(i), "outport");
    outOpen_ = out_->isPortOpen();
    if (outOpen_) outName_ = listed;
  } catch (...) {
    outOpen_ = false;
  }
  return outOpen_;
}

void RtMidiBackend::closeOutput() {
  if (jackOut_) {
    if (!serverLost()) jackOut_->choiceChanging();
    if (outOpen_ && !serverLost()) jackOut_->disconnect();
    outOpen_ = false;
    return;
  }
  if (!out_ || !outOpen_) return;
  try {
    out_->closePort();
  } catch (...) {
  }
  outOpen_ = false;
}

bool RtMidiBackend::openInput(Input which, const std::string& name) {
  InputSlot& s = in_[static_cast<size_t>(which)];
  if (s.jack) {
    if (which == InstrumentIn && jackOut_ && !serverLost()) jackOut_->choiceChanging();
    closeInput(which);
    if (name.empty() || isOwnPort(name) || serverLost()) return false;
    // The last listed source of that name (letter case ignored).
    std::string found;
    for (const auto& n : s.jack->sources())
      if (SameName(n, name)) found = n;
    s.open = !found.empty() && s.jack->connect(found);
    if (s.open) s.name = found;
    return s.open;
  }
  if (!s.port) return false;
  closeInput(which);
  try {
    int i = findPort(*s.port, name);
    if (i < 0 || isOwnPort(name)) return false;
    const std::string listed = s.port->getPortName(static_cast<unsigned>(i));
    s.port->openPort(static_cast<unsigned>(i), which == InstrumentIn ? "inport" : "kbdport");
    s.open = s.port->isPortOpen();
    if (s.open) s.name = listed;
  } catch (...) {
    s.open = false;
  }
  return s.open;
}

void RtMidiBackend::closeInput(Input which) {
  InputSlot& s = in_[static_cast<size_t>(which)];
  if (s.jack) {
    if (which == InstrumentIn && jackOut_ && !serverLost()) jackOut_->choiceChanging();
    if (s.open && !serverLost()) s.jack->disconnect();
    s.open = false;
    return;
  }
  if (!s.port || !s.open) return;
  try {
    s.port->closePort();
  } catch (...) {
  }
  s.open = false;
}

void RtMidiBackend::onOutputError(int type, const std::string&, void* user) {
  // Warnings (a port list that changed under us) are not failures of a send.
  if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING) return;
  if (user != nullptr) static_cast<RtMidiBackend*>(user)->outError_ = true;
}

bool RtMidiBackend::send(const std::string& bytes) {
  // Over JACK a send to a port that has lost its connection fails: nothing
  // would arrive.
  if (jackOut_) return outOpen_ && !serverLost() && jackOut_->connected() && jackOut_->send(bytes);
  if (!out_ || !outOpen_ || bytes.empty()) return false;
  outError_ = false;
  try {
    out_->sendMessage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  } catch (...) {
    return false;
  }
  return !outError_;
}

// Without a state of the platform's for the connection, an output or input is
// taken as connected while the port it was opened on is still listed under
// the same name (the sequencer's numbers in it included) in the last listing,
// which the port layer renews once a second.
namespace {
bool stillListed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

bool RtMidiBackend::outputConnected() {
  if (!outOpen_) return false;
  if (jackOut_) return !serverLost() && jackOut_->connected();
  return stillListed(listedDestinations_, outName_);
}

bool RtMidiBackend::inputConnected(Input which) {
  InputSlot& s = in_[static_cast<size_t>(which)];
  if (!s.open) return false;
  if (s.jack) return !serverLost() && s.jack->connected();
  return stillListed(listedSources_, s.name);
}

bool RtMidiBackend::outputDrained() {
  return !jackOut_ || jackOut_->drained();
}

WireStamps* RtMidiBackend::wire() {
  if (!jackOut_ || !jackOut_->ok()) return nullptr;
  return &jackOut_->wire();
}

// Asked by the output at every reading of its account, so the choice is the
// one the ports hold then, however they changed: by the editor (an input or
// output opened on other ports, or closed), or by the server (a connection
// gone with its client, or changed by another program).
JackMidiInput* RtMidiBackend::listener() {
  InputSlot& s = in_[InstrumentIn];
  if (!jackOut_ || !s.jack || !outOpen_ || !s.open || serverLost()) return nullptr;
  // A JACK port's full name is its client's name, a colon and the port's own.
  auto client = [](const std::string& port) { return port.substr(0, port.find(':')); };
  if (client(outName_) != client(s.name) || !s.jack->connectedTo(s.name) || !jackOut_->connectedTo(outName_))
    return nullptr;
  return s.jack.get();
}

void RtMidiBackend::setPortsChangedHandler(PortsChangedHandler handler) {
  if (jackOut_) jackOut_->setPortsChangedHandler(std::move(handler));
}

void RtMidiBackend::setServerLostHandler(ServerLostHandler handler) {
  if (jackOut_) jackOut_->setServerLostHandler(std::move(handler));
}

bool RtMidiBackend::serverLost() const {
  if (jackOut_ && jackOut_->serverLost()) return true;
  for (const auto& s : in_)
    if (s.jack && s.jack->serverLost()) return true;
  return false;
}

void RtMidiBackend::setInputHandler(InputHandler handler) {
  std::lock_guard<std::mutex> lock(handlerMutex_);
  handler_ = std::move(handler);
}

void RtMidiBackend::onInput(double, std::vector<unsigned char>* message, void* user) {
  auto* s = static_cast<InputSlot*>(user);
  if (s == nullptr || message == nullptr || message->empty()) return;
  s->owner->deliver(s->which, std::string(message->begin(), message->end()));
}

void RtMidiBackend::deliver(Input which, std::string bytes) {
  InputHandler h;
  {
    std::lock_guard<std::mutex> lock(handlerMutex_);
    h = handler_;
  }
  if (h) h(which, std::move(bytes));
}
