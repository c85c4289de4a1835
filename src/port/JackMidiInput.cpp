#include "port/JackMidiInput.h"

#if defined(__linux__)
#include <jack/jack.h>
#include <jack/midiport.h>
#include <unistd.h>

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

JackMidiInput::JackMidiInput(const std::string& clientName, const std::string& portName, Handler handler)
    : handler_(std::move(handler)) {
  jack_status_t status{};
  client_ = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
  if (client_ == nullptr) return;
  port_ = jack_port_register(client_, portName.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
  jack_on_info_shutdown(
      client_, [](jack_status_t, const char*, void* self) { static_cast<JackMidiInput*>(self)->lost_ = true; }, this);
  if (port_ == nullptr || jack_set_process_callback(client_, &JackMidiInput::process, this) != 0 ||
      jack_activate(client_) != 0) {
    jack_client_close(client_);
    client_ = nullptr;
    port_ = nullptr;
  }
}

JackMidiInput::~JackMidiInput() {
  // Closing the client stops its process thread before the handler goes.
  if (client_ != nullptr && !lost_) {
    jack_deactivate(client_);
    jack_client_close(client_);
  }
}

int JackMidiInput::process(unsigned frames, void* self) {
  auto* in = static_cast<JackMidiInput*>(self);
  void* buffer = jack_port_get_buffer(in->port_, frames);
  if (buffer == nullptr) return 0;
  const uint32_t n = jack_midi_get_event_count(buffer);
  for (uint32_t i = 0; i < n; ++i) {
    jack_midi_event_t event;
    if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0) continue;
    if (in->handler_) in->handler_(std::string(reinterpret_cast<const char*>(event.buffer), event.size));
  }
  return 0;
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
