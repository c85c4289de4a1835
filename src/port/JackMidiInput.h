#pragma once
// One MIDI input read straight from JACK (Linux). RtMidi's JACK input holds
// every event after an F0 that never got its F7 (a cable pulled mid-dump) until
// some later F7 arrives, so knob moves could wait for minutes; this input hands
// each JACK event on as it comes, in its process cycle, and the input door
// (MidiInputFramer) cuts a truncated SysEx off at the next status byte.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

// Waits (about a second at most) until a connection just made shows in the
// port's state, which JACK updates from its next cycle on. True when it shows.
bool WaitForJackConnection(jack_port_t* port);

class JackMidiInput {
 public:
  // Called for every event, on JACK's process thread.
  using Handler = std::function<void(const std::string& bytes)>;

  // A JACK client named clientName with one MIDI input port portName; ok() is
  // false when no JACK server answers.
  JackMidiInput(const std::string& clientName, const std::string& portName, Handler handler);
  ~JackMidiInput();
  JackMidiInput(const JackMidiInput&) = delete;
  JackMidiInput& operator=(const JackMidiInput&) = delete;

  // False also once the server has gone.
  bool ok() const { return client_ != nullptr && port_ != nullptr && !lost_.load(); }
  // True once the server has gone (it stopped or crashed): nothing here calls
  // into the client again then, the destructor included.
  bool serverLost() const { return lost_.load(); }

  // Connects the source port with this full JACK name ("client:port") after
  // dropping every other connection. False when it cannot be connected.
  // Returns once the connection shows in connected() (at most about a second).
  bool connect(const std::string& source);
  void disconnect();
  // True while the port has a connection (false once its source has gone).
  bool connected() const;

  // The full names of the system's MIDI source ports, in JACK's order.
  std::vector<std::string> sources() const;

 private:
  static int process(unsigned frames, void* self);

  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  Handler handler_;
  std::atomic<bool> lost_{false};
};
