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
#include "port/JackFrameClock.h"
#include "port/JackMidiInput.h"
#include "port/JackWireAccount.h"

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
  // dropouts (its count of xruns rose since the cycle before), gaps in the
  // frame times between two cycles of this client, and a cycle that ended
  // after its period had run out. How far each reaches, and which cycles are
  // heard, JackWireAccount and WireStamps say: by the notices and the output's
  // own cycles (NoticeMargins, as far after a notice as the server's client
  // time-out allows a stall to last), or, where an input reads from the
  // client this output writes to, by that client's own cycles as the input
  // saw them (ClientMargins). Which input that is the listener choice says,
  // asked at every reading; what was reported while the choice changed is
  // read by the notices.
  WireStamps& wire();
  // The input that reads from the very client this output writes to, or
  // nullptr where there is none, asked at every reading (it must answer what
  // holds at that moment: the ports' connections as they are). The input it
  // names must outlive its place here. GUI thread.
  using ListenerChoice = std::function<JackMidiInput*()>;
  void setListenerChoice(ListenerChoice choose) { choose_ = std::move(choose); }
  // Called just before the editor changes the ports the choice looks at:
  // what was reported so far is read under the choice that held, and what is
  // reported from now until the next reading by the notices.
  void choiceChanging();
  // True while the port is connected to the port of that full name.
  bool connectedTo(const std::string& destination) const;
  // The server's client time-out and mode, as the account goes by them (see
  // JackServerSettings).
  int64_t serverTimeoutMs() const { return serverTimeoutMs_; }
  bool serverSynchronous() const { return serverSynchronous_; }

  // Called on JACK's notification thread whenever a port or a client of the
  // server is registered or unregistered. Safe to set from any thread.
  void setPortsChangedHandler(std::function<void()> handler);

  // The full names of the system's MIDI destination ports, in JACK's order.
  std::vector<std::string> destinations() const;

  // What the server said to this client (see JackClientAccount).
  const JackClientAccount& account() const { return clientAccount_; }

 private:
  // What the process thread reports of one cycle (see wire()).
  using CycleRecord = JackWireAccount::OutputCycle;

  static int process(unsigned frames, void* self);
  void write(unsigned frames, CycleRecord& rec);
  void report(const CycleRecord& r);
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
  JackClientAccount clientAccount_;
  std::atomic<uint64_t> dropouts_{0};  // the server's xruns, counted by its xrun callback
  // The process thread's side of the account.
  void* recordStore_ = nullptr;   // a jack_ringbuffer_t of CycleRecords
  uint64_t started_ = 0;          // messages begun so far
  uint64_t seenDropouts_ = 0;     // the xrun count at the last cycle
  JackFrameClock clock_;
  bool hadCycle_ = false;
  int64_t prevFrame_ = 0;
  uint32_t prevFrames_ = 0;
  std::atomic<int64_t> lastFrame_{0};     // the first frame of the last cycle run
  std::atomic<uint32_t> lastFrames_{0};   // and its length (0: none yet)
  std::atomic<bool> recordsLost_{false};  // the record ring was full
  static_assert(std::atomic<int64_t>::is_always_lock_free);
  // The GUI thread's side.
  JackWireAccount account_;
  // Read by the process thread too: set before the client is activated.
  int64_t serverTimeoutMs_ = 0;
  bool serverSynchronous_ = false;
  int64_t rate_ = 48000;
  ListenerChoice choose_;
  std::vector<CycleRecord> batch_;    // the records of one reading
  JackMidiInput::Cycles heard_;       // what the listener's process thread saw, taken at each reading
  JackWireAccount::ListenerCycles listened_;
};
