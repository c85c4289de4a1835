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

#include "model/transfer/WireStamps.h"
#include "port/JackMidiInput.h"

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
  // Each message queued is numbered in the account (wire()).
  bool send(const std::string& bytes);
  // True when every queued message has been written into a cycle.
  bool drained() const;

  // The server's account of the messages sent here (see WireStamps), brought
  // up to date with what the process thread has reported. GUI thread only.
  //
  // Each cycle the process thread stamps the messages it writes into the
  // port's buffer with the cycle's first frame, and notes the server's
  // dropouts (its count of xruns rose since the cycle before) and gaps in the
  // frame times between two cycles of this client. How far each reaches, and
  // which cycles are heard, WireStamps says: by the notices and the output's
  // own cycles (NoticeMargins), or, where an input reads from the client this
  // output writes to (setListener), by that client's own cycles as the input
  // saw them (ClientMargins).
  WireStamps& wire();
  // The input that reads from the very client this output writes to, or
  // nullptr where there is none. It must outlive its place here. GUI thread.
  void setListener(JackMidiInput* input) { listener_ = input; }

  // Called on JACK's notification thread whenever a port or a client of the
  // server is registered or unregistered. Safe to set from any thread.
  void setPortsChangedHandler(std::function<void()> handler);

  // The full names of the system's MIDI destination ports, in JACK's order.
  std::vector<std::string> destinations() const;

  // What the server said to this client (see JackClientAccount).
  const JackClientAccount& account() const { return account_; }

 private:
  // What the process thread reports of one cycle (see wire()).
  struct CycleRecord {
    uint32_t frame = 0;       // the cycle's first frame (wraps)
    uint32_t frames = 0;      // its length
    uint64_t first = 0;       // messages written in it, whole or in part: first to last
    uint64_t last = 0;        // (none when last < first)
    uint32_t prevFrame = 0;   // the first frame of this client's cycle before
    uint8_t dropoutSeen = 0;  // the server's count of xruns rose since that cycle
    uint8_t gap = 0;          // frames were skipped since that cycle
  };

  static int process(unsigned frames, void* self);
  void write(unsigned frames, CycleRecord& rec);
  void report(const CycleRecord& r);
  int64_t unwrap(uint32_t frame);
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
  JackClientAccount account_;
  std::atomic<uint64_t> dropouts_{0};  // the server's xruns, counted by its xrun callback
  // The process thread's side of the account.
  void* recordStore_ = nullptr;   // a jack_ringbuffer_t of CycleRecords
  uint64_t started_ = 0;          // messages begun so far
  uint64_t seenDropouts_ = 0;     // the xrun count at the last cycle
  bool hadCycle_ = false;
  uint32_t prevFrame_ = 0, prevFrames_ = 0;
  std::atomic<uint32_t> lastFrame_{0};    // the first frame of the last cycle run
  std::atomic<uint32_t> lastFrames_{0};   // and its length (0: none yet)
  std::atomic<bool> recordsLost_{false};  // the record ring was full
  // The GUI thread's side.
  WireStamps wire_;
  int64_t rate_ = 48000;  // the server's frames a second
  JackMidiInput* listener_ = nullptr;
  JackMidiInput::Cycles heard_;  // what the listener's process thread saw, taken at each reading
  bool unwrapped_ = false;
  uint32_t lastRaw_ = 0;
  int64_t lastUnwrapped_ = 0;
};
