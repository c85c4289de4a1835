#include "port/JackMidiInput.h"

#if defined(__linux__)
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>
#include <semaphore.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <deque>
#include <mutex>
#include <thread>

// A connection made shows in the port's state from the server's next cycle on:
// waiting for it keeps a send right after connecting from being taken for one
// to a port that has gone.
bool WaitForJackConnection(jack_port_t* port) {
  for (int i = 0; i < 250; ++i) {
    if (jack_port_connected(port) > 0) return true;
    ::usleep(4000);
  }
  return false;
}

namespace {
std::mutex g_messagesMutex;
std::deque<std::string> g_messages;
constexpr size_t kKeptMessages = 8;

void keepJackMessage(const char* text) {
  std::lock_guard<std::mutex> lock(g_messagesMutex);
  g_messages.emplace_back(text != nullptr ? text : "");
  while (g_messages.size() > kKeptMessages) g_messages.pop_front();
}
}  // namespace

void KeepJackMessages() {
  static const bool conversionLoaded = [] {
    std::mbstate_t state{};
    wchar_t first = 0;
    std::mbrtowc(&first, "a", 1, &state);
    return true;
  }();
  (void)conversionLoaded;
  jack_set_error_function(keepJackMessage);
  jack_set_info_function(keepJackMessage);
}

std::string JackLibrarySaid() {
  std::lock_guard<std::mutex> lock(g_messagesMutex);
  std::string said;
  for (const std::string& m : g_messages) said += (said.empty() ? "" : " | ") + m;
  return said;
}

std::string JackStatusText(unsigned status) {
  if (status == 0) return "0";
  static const struct {
    unsigned bit;
    const char* name;
  } kBits[] = {{JackFailure, "Failure"},         {JackInvalidOption, "InvalidOption"},
               {JackNameNotUnique, "NameNotUnique"}, {JackServerStarted, "ServerStarted"},
               {JackServerFailed, "ServerFailed"}, {JackServerError, "ServerError"},
               {JackNoSuchClient, "NoSuchClient"}, {JackLoadFailure, "LoadFailure"},
               {JackInitFailure, "InitFailure"},   {JackShmFailure, "ShmFailure"},
               {JackVersionError, "VersionError"}, {JackBackendError, "BackendError"},
               {JackClientZombie, "ClientZombie"}};
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%x", status);
  std::string names;
  for (const auto& b : kBits)
    if ((status & b.bit) != 0) names += (names.empty() ? "" : ", ") + std::string(b.name);
  return std::string(hex) + " (" + names + ")";
}

bool JackClientAccount::thrownOut() const {
  return (lostStatus() & JackClientZombie) != 0;
}

void JackClientAccount::letGo(unsigned status, const char* reason) {
  if (lost()) return;
  size_t n = 0;
  for (; reason != nullptr && reason[n] != '\0' && n + 1 < sizeof lostText_; ++n) lostText_[n] = reason[n];
  lostText_[n] = '\0';
  lostStatus_ = status;
  lost_.store(true, std::memory_order_release);
}

namespace {
// Each event in the ring is a header (its length, and kAfterGap when events
// were dropped just before it) and its bytes.
constexpr uint32_t kAfterGap = 1u << 31;
// Room for the gaps of some minutes of a stalling client; the GUI thread
// takes them whenever a transfer asks the output's account.
constexpr size_t kGapBytes = 1 << 16;
}  // namespace

struct JackMidiInput::Intake {
  jack_ringbuffer_t* ring = nullptr;
  jack_ringbuffer_t* gaps = nullptr;  // of CycleGap, for takeCycles
  sem_t wake{};
  bool wakeMade = false;
  std::atomic<bool> stop{false};
  std::thread reader;

  Intake() {
    ring = jack_ringbuffer_create(kRingBytes);
    gaps = jack_ringbuffer_create(kGapBytes);
    // Touched once here, so that the process thread never takes a page fault on them.
    if (ring != nullptr) std::memset(ring->buf, 0, ring->size);
    if (gaps != nullptr) std::memset(gaps->buf, 0, gaps->size);
    wakeMade = ::sem_init(&wake, 0, 0) == 0;
  }
  ~Intake() {
    if (reader.joinable()) {
      stop.store(true);
      ::sem_post(&wake);
      reader.join();
    }
    if (wakeMade) ::sem_destroy(&wake);
    if (ring != nullptr) jack_ringbuffer_free(ring);
    if (gaps != nullptr) jack_ringbuffer_free(gaps);
  }
  bool ok() const { return ring != nullptr && gaps != nullptr && wakeMade; }
};

JackMidiInput::JackMidiInput(const std::string& clientName, const std::string& portName, Handler handler)
    : handler_(std::move(handler)), intake_(std::make_unique<Intake>()) {
  if (!intake_->ok()) {
    account_.failed("no room for the input's ring");
    return;
  }
  KeepJackMessages();
  jack_status_t status{};
  client_ = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
  account_.opened(status);
  if (client_ == nullptr) {
    account_.failed("the client \"" + clientName + "\" did not open: status " + JackStatusText(status));
    return;
  }
  port_ = jack_port_register(client_, portName.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
  if (port_ != nullptr) intake_->reader = std::thread([this] { read(); });
  jack_on_info_shutdown(
      client_,
      [](jack_status_t code, const char* reason, void* self) {
        auto* in = static_cast<JackMidiInput*>(self);
        in->account_.letGo(code, reason);
        in->serverLost_ = true;
      },
      this);
  const char* failed = port_ == nullptr                                                    ? "its port was refused"
                       : jack_set_process_callback(client_, &JackMidiInput::process, this) != 0 ? "its process callback was refused"
                       : jack_activate(client_) != 0                                        ? "it was not activated"
                                                                                            : nullptr;
  if (failed != nullptr) {
    account_.failed("the client \"" + clientName + "\" opened, but " + failed);
    jack_client_close(client_);
    client_ = nullptr;
    port_ = nullptr;
  }
}

JackMidiInput::~JackMidiInput() {
  // Closing the client stops its process thread; then the reader stops, before
  // the handler goes. A client whose server has gone is never called again.
  if (client_ != nullptr && !serverLost_) {
    jack_deactivate(client_);
    jack_client_close(client_);
  }
  intake_.reset();
}

// On JACK's real-time thread: copies, never allocates, never locks.
int JackMidiInput::process(unsigned frames, void* self) {
  auto* in = static_cast<JackMidiInput*>(self);
  in->noteCycle(frames);
  void* buffer = jack_port_get_buffer(in->port_, frames);
  if (buffer == nullptr) return 0;
  jack_ringbuffer_t* ring = in->intake_->ring;
  const uint32_t n = jack_midi_get_event_count(buffer);
  bool kept = false;
  for (uint32_t i = 0; i < n; ++i) {
    jack_midi_event_t event;
    if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0) continue;
    const uint32_t size = static_cast<uint32_t>(event.size);
    if (size >= kAfterGap || jack_ringbuffer_write_space(ring) < sizeof size + size) {
      in->gap_ = true;
      in->lost_.fetch_add(1, std::memory_order_relaxed);
      continue;
    }
    const uint32_t head = size | (in->gap_ ? kAfterGap : 0);
    in->gap_ = false;
    jack_ringbuffer_write(ring, reinterpret_cast<const char*>(&head), sizeof head);
    jack_ringbuffer_write(ring, reinterpret_cast<const char*>(event.buffer), size);
    kept = true;
  }
  if (kept) ::sem_post(&in->intake_->wake);
  return 0;
}

// On the process thread. A cycle that begins later than the one before ended
// follows a gap. After a stall the server runs the cycles owed one after the
// other, all in the frames of the cycle then current: the client before this
// one runs them too, out of step with what is written to it, so such a run
// again in the same cycle is noted as well (a gap from the cycle to itself).
void JackMidiInput::noteCycle(unsigned frames) {
  const int64_t frame = clock_.Place(jack_last_frame_time(client_));
  if (hadCycle_) {
    const int64_t moved = frame - prevFrame_;
    if (moved < 0) return;
    if (moved == 0 || moved > prevFrames_) {
      const CycleGap gap{prevFrame_, frame};
      if (jack_ringbuffer_write_space(intake_->gaps) < sizeof gap)
        gapsLost_.store(true, std::memory_order_relaxed);
      else
        jack_ringbuffer_write(intake_->gaps, reinterpret_cast<const char*>(&gap), sizeof gap);
    }
    if (moved == 0) return;
  }
  hadCycle_ = true;
  prevFrame_ = frame;
  prevFrames_ = frames;
  lastFrames_.store(frames, std::memory_order_relaxed);
  lastFrame_.store(frame, std::memory_order_release);
}

void JackMidiInput::takeCycles(Cycles& into) {
  into.gaps.clear();
  into.lastFrame = lastFrame_.load(std::memory_order_acquire);
  into.lastFrames = lastFrames_.load(std::memory_order_relaxed);
  into.gapsLost = gapsLost_.exchange(false, std::memory_order_relaxed);
  if (!intake_ || intake_->gaps == nullptr) return;
  CycleGap gap;
  while (jack_ringbuffer_read_space(intake_->gaps) >= sizeof gap) {
    jack_ringbuffer_read(intake_->gaps, reinterpret_cast<char*>(&gap), sizeof gap);
    into.gaps.push_back(gap);
  }
}

// The reader thread: hands on every event the ring holds each time it is woken.
void JackMidiInput::read() {
  Intake& in = *intake_;
  std::string event;
  event.reserve(kRingBytes);  // the largest event the ring can hold: never grows
  const std::string gapMark(1, kGapMark);
  for (;;) {
    while (::sem_wait(&in.wake) != 0 && errno == EINTR) {
    }
    if (in.stop.load()) return;
    uint32_t head = 0;
    for (size_t space; (space = jack_ringbuffer_read_space(in.ring)) >= sizeof head;) {
      jack_ringbuffer_peek(in.ring, reinterpret_cast<char*>(&head), sizeof head);
      const size_t size = head & ~kAfterGap;
      if (space < sizeof head + size) break;  // still being written: the cycle wakes the reader again
      jack_ringbuffer_read_advance(in.ring, sizeof head);
      event.resize(size);
      jack_ringbuffer_read(in.ring, event.data(), size);
      if (!handler_) continue;
      if ((head & kAfterGap) != 0) handler_(gapMark);
      handler_(event);
    }
  }
}

bool JackMidiInput::connect(const std::string& source) {
  if (!ok()) return false;
  disconnect();
  if (jack_connect(client_, source.c_str(), jack_port_name(port_)) != 0) return false;
  WaitForJackConnection(port_);
  return true;
}

bool JackMidiInput::connected() const {
  return ok() && jack_port_connected(port_) > 0;
}

bool JackMidiInput::connectedTo(const std::string& source) const {
  return ok() && jack_port_connected_to(port_, source.c_str()) != 0;
}

void JackMidiInput::disconnect() {
  if (ok()) jack_port_disconnect(client_, port_);
}

std::vector<std::string> JackMidiInput::sources() const {
  std::vector<std::string> names;
  if (!ok()) return names;
  const char** ports = jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
  if (ports == nullptr) return names;
  for (size_t i = 0; ports[i] != nullptr; ++i) names.emplace_back(ports[i]);
  jack_free(ports);
  return names;
}
#endif
