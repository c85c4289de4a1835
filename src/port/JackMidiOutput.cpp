#include "port/JackMidiOutput.h"

#if defined(__linux__)
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <algorithm>
#include <cstdint>

#include "port/JackMidiInput.h"
#include "port/JackServerSettings.h"

namespace {
jack_ringbuffer_t* ringOf(void* p) {
  return static_cast<jack_ringbuffer_t*>(p);
}
// Room for a few banks' worth of messages waiting for the next cycle.
constexpr size_t kRingBytes = 1 << 18;
// Room for the records of a few thousand cycles; the GUI thread reads them at
// every send and whenever a transfer asks.
constexpr size_t kRecordBytes = 1 << 18;
}  // namespace

JackMidiOutput::JackMidiOutput(const std::string& clientName, const std::string& portName) {
  ringStore_ = jack_ringbuffer_create(kRingBytes);
  recordStore_ = jack_ringbuffer_create(kRecordBytes);
  KeepJackMessages();
  jack_status_t status{};
  client_ = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
  clientAccount_.opened(status);
  if (client_ == nullptr) {
    clientAccount_.failed("the client \"" + clientName + "\" did not open: status " + JackStatusText(status));
    return;
  }
  if (ringStore_ == nullptr || recordStore_ == nullptr) {
    clientAccount_.failed("no room for the output's rings");
    jack_client_close(client_);
    client_ = nullptr;
    return;
  }
  const JackServerSettings server = JackServerSettingsNow();
  rate_ = std::max<int64_t>(1, jack_get_sample_rate(client_));
  account_.SetServer(rate_, server.stallMs());
  serverTimeoutMs_ = server.timeoutMs;
  serverSynchronous_ = server.synchronous;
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
        client_,
        [](jack_status_t code, const char* reason, void* self) {
          auto* out = static_cast<JackMidiOutput*>(self);
          out->clientAccount_.letGo(code, reason);
          out->tellServerLost();
        },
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
  }
  const char* failed = port_ == nullptr                                                      ? "its port was refused"
                       : jack_set_process_callback(client_, &JackMidiOutput::process, this) != 0 ? "its process callback was refused"
                       : jack_activate(client_) != 0                                          ? "it was not activated"
                                                                                              : nullptr;
  if (failed != nullptr) {
    clientAccount_.failed("the client \"" + clientName + "\" opened, but " + failed);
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
  if (recordStore_ != nullptr) jack_ringbuffer_free(ringOf(recordStore_));
}

int JackMidiOutput::process(unsigned frames, void* self) {
  auto* out = static_cast<JackMidiOutput*>(self);
  const uint32_t raw = jack_last_frame_time(out->client_);
  CycleRecord rec;
  rec.frame = out->clock_.Place(raw);
  rec.frames = frames;
  rec.prevFrame = out->prevFrame_;
  // A dropout told since the last cycle (the xrun callback counts it), or
  // frames the server skipped between this client's cycles.
  const uint64_t xruns = out->dropouts_.load(std::memory_order_relaxed);
  if (xruns != out->seenDropouts_) {
    rec.dropoutSeen = true;
    out->seenDropouts_ = xruns;
  }
  if (out->hadCycle_ && rec.frame != out->prevFrame_ + out->prevFrames_) rec.gap = true;
  out->write(frames, rec);
  // Still running so long that what it wrote may be lost (this thread was
  // held up; JackWireAccount::RanLate). By the server's frame time and by its
  // clock, either of which can lag.
  jack_nframes_t cycleFrames = 0;
  jack_time_t cycleUsecs = 0, nextUsecs = 0;
  float periodUsecs = 0;
  const bool timed = jack_get_cycle_times(out->client_, &cycleFrames, &cycleUsecs, &nextUsecs, &periodUsecs) == 0;
  const auto usOf = [out](int64_t f) { return f * 1000000 / out->rate_; };
  const int64_t ranFrames = static_cast<int32_t>(jack_frame_time(out->client_) - raw);
  rec.late = JackWireAccount::RanLate(usOf(ranFrames), usOf(frames), out->serverSynchronous_, out->serverTimeoutMs_) ||
             (timed && JackWireAccount::RanLate(static_cast<int64_t>(jack_get_time() - cycleUsecs),
                                                static_cast<int64_t>(nextUsecs - cycleUsecs) + 1,
                                                out->serverSynchronous_, out->serverTimeoutMs_));
  if (rec.first > 0 || rec.dropoutSeen || rec.gap || rec.late) out->report(rec);
  out->prevFrame_ = rec.frame;
  out->prevFrames_ = frames;
  out->hadCycle_ = true;
  out->lastFrames_.store(frames, std::memory_order_relaxed);
  out->lastFrame_.store(rec.frame, std::memory_order_release);
  return 0;
}

void JackMidiOutput::write(unsigned frames, CycleRecord& rec) {
  void* buffer = jack_port_get_buffer(port_, frames);
  if (buffer == nullptr) return;
  jack_midi_clear_buffer(buffer);
  jack_ringbuffer_t* ring = ringOf(ringStore_);
  auto touch = [&rec](uint64_t n) {
    if (rec.first == 0) rec.first = n;
    rec.last = n;
  };
  // Each message is its length (4 bytes) and its bytes. One that does not fit
  // in this cycle waits for the next; one larger than a whole cycle can ever
  // hold goes in pieces, one a cycle, so that it never blocks what follows.
  bool empty = true;  // nothing written in this cycle yet
  for (;;) {
    if (pieceLeft_ == 0) {
      uint32_t size = 0;
      if (jack_ringbuffer_read_space(ring) < sizeof size) break;
      jack_ringbuffer_peek(ring, reinterpret_cast<char*>(&size), sizeof size);
      if (jack_ringbuffer_read_space(ring) < sizeof size + size) break;
      if (size <= jack_midi_max_event_size(buffer)) {
        jack_midi_data_t* slot = jack_midi_event_reserve(buffer, 0, size);
        if (slot == nullptr) break;
        jack_ringbuffer_read_advance(ring, sizeof size);
        jack_ringbuffer_read(ring, reinterpret_cast<char*>(slot), size);
        touch(++started_);
        empty = false;
        continue;
      }
      if (!empty) break;  // an empty buffer next cycle may hold it whole
      jack_ringbuffer_read_advance(ring, sizeof size);
      pieceLeft_ = size;
      ++started_;
    }
    const size_t n = std::min<size_t>(pieceLeft_, jack_midi_max_event_size(buffer));
    jack_midi_data_t* slot = n > 0 ? jack_midi_event_reserve(buffer, 0, n) : nullptr;
    if (slot == nullptr) break;
    jack_ringbuffer_read(ring, reinterpret_cast<char*>(slot), n);
    pieceLeft_ -= n;
    touch(started_);
    break;  // the rest, or what follows, in the next cycle
  }
}

// On the process thread: no allocation, no lock. A full ring loses the record,
// and the GUI thread then holds everything so far in doubt.
void JackMidiOutput::report(const CycleRecord& r) {
  jack_ringbuffer_t* ring = ringOf(recordStore_);
  if (jack_ringbuffer_write_space(ring) < sizeof r) {
    recordsLost_.store(true, std::memory_order_relaxed);
    return;
  }
  jack_ringbuffer_write(ring, reinterpret_cast<const char*>(&r), sizeof r);
}

bool JackMidiOutput::send(const std::string& bytes) {
  if (!ok() || bytes.empty()) return false;
  const uint32_t size = static_cast<uint32_t>(bytes.size());
  if (jack_ringbuffer_write_space(ringOf(ringStore_)) < sizeof size + size) return false;
  wire().Hand();  // reading keeps the record ring from filling up
  jack_ringbuffer_write(ringOf(ringStore_), reinterpret_cast<const char*>(&size), sizeof size);
  jack_ringbuffer_write(ringOf(ringStore_), bytes.data(), size);
  return true;
}

bool JackMidiOutput::drained() const {
  return !ok() || jack_ringbuffer_read_space(ringOf(ringStore_)) == 0;
}

WireStamps& JackMidiOutput::wire() {
  if (recordStore_ == nullptr) return account_.wire();
  // The listener as the ports are now; the records read under it are read
  // as it says only where the same listener held at the last reading and
  // still holds once they are read.
  JackMidiInput* const before = choose_ ? choose_() : nullptr;
  // The last cycles first: every record of them and of the cycles before is
  // in the rings by then.
  const int64_t last = lastFrame_.load(std::memory_order_acquire);
  const uint32_t lastFrames = lastFrames_.load(std::memory_order_relaxed);
  if (before != nullptr) before->takeCycles(heard_);
  jack_ringbuffer_t* ring = ringOf(recordStore_);
  batch_.clear();
  CycleRecord r;
  while (jack_ringbuffer_read_space(ring) >= sizeof r) {
    jack_ringbuffer_read(ring, reinterpret_cast<char*>(&r), sizeof r);
    batch_.push_back(r);
  }
  const bool recordsLost = recordsLost_.exchange(false, std::memory_order_relaxed);
  JackMidiInput* const after = choose_ ? choose_() : nullptr;
  // A listener chosen only now has seen cycles from before it was one:
  // they tell nothing of the instrument's client, and are let go.
  if (after != nullptr && after != before) {
    JackMidiInput::Cycles stale;
    after->takeCycles(stale);
  }
  const bool held = account_.Held(before, after);
  const JackWireAccount::ListenerCycles* listened = nullptr;
  if (held && lastFrames > 0) {
    // The listener's frames, counted by its own clock, onto this output's line.
    listened_.gaps.clear();
    listened_.gapsLost = heard_.gapsLost;
    listened_.lastFrames = heard_.lastFrames;
    listened_.lastFrame = heard_.lastFrames == 0 ? 0 : JackFrameClock::Onto(heard_.lastFrame, heard_.lastFrame, last);
    for (const JackMidiInput::CycleGap& g : heard_.gaps)
      listened_.gaps.push_back({JackFrameClock::Onto(g.prevFrame, heard_.lastFrame, last),
                                JackFrameClock::Onto(g.frame, heard_.lastFrame, last)});
    listened = &listened_;
  }
  account_.Read(batch_, last, lastFrames, recordsLost, listened);
  return account_.wire();
}

void JackMidiOutput::choiceChanging() {
  if (!ok()) return;
  wire();
  account_.ChoiceChanging();
}

bool JackMidiOutput::connectedTo(const std::string& destination) const {
  return ok() && jack_port_connected_to(port_, destination.c_str()) != 0;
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
