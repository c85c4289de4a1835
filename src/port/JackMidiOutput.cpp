#include "port/JackMidiOutput.h"

#if defined(__linux__)
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <algorithm>
#include <cstdint>

#include "port/JackMidiInput.h"

namespace {
jack_ringbuffer_t* ringOf(void* p) {
  return static_cast<jack_ringbuffer_t*>(p);
}
// Room for a few banks' worth of messages waiting for the next cycle.
constexpr size_t kRingBytes = 1 << 18;
}  // namespace

JackMidiOutput::JackMidiOutput(const std::string& clientName, const std::string& portName) {
  ringStore_ = jack_ringbuffer_create(kRingBytes);
  jack_status_t status{};
  client_ = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
  if (client_ == nullptr || ringStore_ == nullptr) return;
  port_ = jack_port_register(client_, portName.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  // The server's notices of ports and clients that come and go (set before the
  // client is activated, as JACK requires).
  if (port_ != nullptr) {
    jack_set_port_registration_callback(
        client_, [](jack_port_id_t, int, void* self) { static_cast<JackMidiOutput*>(self)->tellPortsChanged(); },
        this);
    jack_set_client_registration_callback(
        client_, [](const char*, int, void* self) { static_cast<JackMidiOutput*>(self)->tellPortsChanged(); }, this);
    jack_on_info_shutdown(
        client_, [](jack_status_t, const char*, void* self) { static_cast<JackMidiOutput*>(self)->tellServerLost(); },
        this);
    // An xrun: a period the server dropped. Called on a thread of JACK's, so
    // it only counts (no allocation, no lock).
    jack_set_xrun_callback(
        client_,
        [](void* self) {
          static_cast<JackMidiOutput*>(self)->dropouts_.fetch_add(1, std::memory_order_relaxed);
          return 0;
        },
        this);
    periodFrames_ = jack_get_buffer_size(client_);
    sampleRate_ = jack_get_sample_rate(client_);
  }
  if (port_ == nullptr || jack_set_process_callback(client_, &JackMidiOutput::process, this) != 0 ||
      jack_activate(client_) != 0) {
    jack_client_close(client_);
    client_ = nullptr;
    port_ = nullptr;
  }
}

JackMidiOutput::~JackMidiOutput() {
  if (client_ != nullptr && !lost_) {
    jack_deactivate(client_);
    jack_client_close(client_);
  }
  if (ringStore_ != nullptr) jack_ringbuffer_free(ringOf(ringStore_));
}

int JackMidiOutput::process(unsigned frames, void* self) {
  auto* out = static_cast<JackMidiOutput*>(self);
  out->periodFrames_.store(frames, std::memory_order_relaxed);
  void* buffer = jack_port_get_buffer(out->port_, frames);
  if (buffer == nullptr) return 0;
  jack_midi_clear_buffer(buffer);
  jack_ringbuffer_t* ring = ringOf(out->ringStore_);
  // Each message is its length (4 bytes) and its bytes. One that does not fit
  // in this cycle waits for the next; one larger than a whole cycle can ever
  // hold goes in pieces, one a cycle, so that it never blocks what follows.
  bool first = true;  // nothing written in this cycle yet
  for (;;) {
    if (out->pieceLeft_ == 0) {
      uint32_t size = 0;
      if (jack_ringbuffer_read_space(ring) < sizeof size) break;
      jack_ringbuffer_peek(ring, reinterpret_cast<char*>(&size), sizeof size);
      if (jack_ringbuffer_read_space(ring) < sizeof size + size) break;
      if (size <= jack_midi_max_event_size(buffer)) {
        jack_midi_data_t* slot = jack_midi_event_reserve(buffer, 0, size);
        if (slot == nullptr) break;
        jack_ringbuffer_read_advance(ring, sizeof size);
        jack_ringbuffer_read(ring, reinterpret_cast<char*>(slot), size);
        first = false;
        continue;
      }
      if (!first) break;  // an empty buffer next cycle may hold it whole
      jack_ringbuffer_read_advance(ring, sizeof size);
      out->pieceLeft_ = size;
    }
    const size_t n = std::min<size_t>(out->pieceLeft_, jack_midi_max_event_size(buffer));
    jack_midi_data_t* slot = n > 0 ? jack_midi_event_reserve(buffer, 0, n) : nullptr;
    if (slot == nullptr) break;
    jack_ringbuffer_read(ring, reinterpret_cast<char*>(slot), n);
    out->pieceLeft_ -= n;
    break;  // the rest, or what follows, in the next cycle
  }
  return 0;
}

bool JackMidiOutput::send(const std::string& bytes) {
  if (!ok() || bytes.empty()) return false;
  const uint32_t size = static_cast<uint32_t>(bytes.size());
  if (jack_ringbuffer_write_space(ringOf(ringStore_)) < sizeof size + size) return false;
  jack_ringbuffer_write(ringOf(ringStore_), reinterpret_cast<const char*>(&size), sizeof size);
  jack_ringbuffer_write(ringOf(ringStore_), bytes.data(), size);
  return true;
}

bool JackMidiOutput::drained() const {
  return !ok() || jack_ringbuffer_read_space(ringOf(ringStore_)) == 0;
}

int JackMidiOutput::dropoutNoticeMs() const {
  constexpr int kLeastMs = 50;
  constexpr int kSlackMs = 20;  // the notice's way from the server to this client
  const uint32_t frames = periodFrames_.load(std::memory_order_relaxed);
  if (sampleRate_ == 0) return kLeastMs;
  const int64_t periodsMs = 3 * static_cast<int64_t>(frames) * 1000 / sampleRate_;
  return static_cast<int>(std::max<int64_t>(kLeastMs, std::min<int64_t>(periodsMs + kSlackMs, 5000)));
}

bool JackMidiOutput::connect(const std::string& destination) {
  if (!ok()) return false;
  disconnect();
  if (jack_connect(client_, jack_port_name(port_), destination.c_str()) != 0) return false;
  WaitForJackConnection(port_);
  return true;
}

bool JackMidiOutput::connected() const {
  return ok() && jack_port_connected(port_) > 0;
}

void JackMidiOutput::setPortsChangedHandler(std::function<void()> handler) {
  std::lock_guard<std::mutex> lock(noticeMutex_);
  portsChanged_ = std::move(handler);
}

void JackMidiOutput::tellPortsChanged() {
  std::lock_guard<std::mutex> lock(noticeMutex_);
  if (portsChanged_) portsChanged_();
}

void JackMidiOutput::setServerLostHandler(std::function<void()> handler) {
  std::lock_guard<std::mutex> lock(noticeMutex_);
  serverLost_ = std::move(handler);
  if (lost_ && serverLost_) serverLost_();
}

// On JACK's thread, after which it calls nothing of this client's again.
void JackMidiOutput::tellServerLost() {
  lost_ = true;
  std::lock_guard<std::mutex> lock(noticeMutex_);
  if (serverLost_) serverLost_();
}

void JackMidiOutput::disconnect() {
  if (ok()) jack_port_disconnect(client_, port_);
}

std::vector<std::string> JackMidiOutput::destinations() const {
  std::vector<std::string> names;
  if (!ok()) return names;
  const char** ports = jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
  if (ports == nullptr) return names;
  for (size_t i = 0; ports[i] != nullptr; ++i) names.emplace_back(ports[i]);
  jack_free(ports);
  return names;
}
#endif
