#pragma once
// The MIDI output written straight to JACK (Linux). Messages go through a lock-
// free ring buffer to JACK's process thread, which writes them in order into
// the next cycle. Unlike RtMidi's JACK output, connecting and disconnecting
// never unregisters the port while the process thread may be using it, so a
// port change or the teardown cannot pull the port from under a running cycle.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

class JackMidiOutput {
 public:
  JackMidiOutput(const std::string& clientName, const std::string& portName);
  ~JackMidiOutput();
  JackMidiOutput(const JackMidiOutput&) = delete;
  JackMidiOutput& operator=(const JackMidiOutput&) = delete;

  // False also once the server has gone.
  bool ok() const { return client_ != nullptr && port_ != nullptr && !lost_.load(); }

  // True once the server has gone (it stopped or crashed). Nothing here calls
  // into the client again then, the destructor included: the library tidies
  // a dead client up itself when the next client opens.
  bool serverLost() const { return lost_.load(); }
  // Called once, on a thread of JACK's, when the server goes; at once when it
  // has gone already. Safe to set from any thread.
  void setServerLostHandler(std::function<void()> handler);

  // Connects to the destination port with this full JACK name, after dropping
  // every other connection. False when it cannot be connected. Returns once
  // the connection shows in connected() (for at most about a second).
  bool connect(const std::string& destination);
  void disconnect();
  // True while the port has a connection: false once the destination's port
  // has gone (its client quit), even if a port of that name has come back.
  bool connected() const;

  // Queues one message for the next cycle; false when it does not fit. A
  // message longer than a cycle can carry leaves in pieces over several cycles.
  bool send(const std::string& bytes);
  // True when every queued message has been written into a cycle.
  bool drained() const;

  // The server's xruns since the client opened: periods it dropped, in which
  // what this port was writing may have been lost. Read from any thread; it
  // never calls into the client, so it holds after the server has gone.
  uint64_t dropouts() const { return dropouts_.load(std::memory_order_relaxed); }
  // How long after a message has left the ring the server may still tell of
  // an xrun that took it: three of the server's periods and some slack for
  // its notice, never less than 50 ms.
  int dropoutNoticeMs() const;

  // Called on JACK's notification thread whenever a port or a client of the
  // server is registered or unregistered. Safe to set from any thread.
  void setPortsChangedHandler(std::function<void()> handler);

  // The full names of the system's MIDI destination ports, in JACK's order.
  std::vector<std::string> destinations() const;

 private:
  static int process(unsigned frames, void* self);
  void tellPortsChanged();
  void tellServerLost();

  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  void* ringStore_ = nullptr;  // a jack_ringbuffer_t (an unnamed struct: not declarable here)
  size_t pieceLeft_ = 0;       // bytes still to go of a message sent in pieces (process thread)
  std::mutex noticeMutex_;
  std::function<void()> portsChanged_;
  std::function<void()> serverLost_;
  std::atomic<bool> lost_{false};
  std::atomic<uint64_t> dropouts_{0};
  std::atomic<uint32_t> periodFrames_{0};  // the frames of the last cycle (process thread)
  uint32_t sampleRate_ = 0;
};
