#pragma once
// One MIDI input read straight from JACK (Linux). RtMidi's JACK input holds
// every event after an F0 that never got its F7 (a cable pulled mid-dump) until
// some later F7 arrives, so knob moves could wait for minutes; this input hands
// each JACK event on as it comes, and the input door (MidiInputFramer) cuts a
// truncated SysEx off at the next status byte.
//
// JACK's process thread is real-time: there the input only copies each event
// into a ring sized once at the start (kRingBytes) and wakes its reader
// thread; it neither allocates nor locks. The reader thread hands the events
// on, in order. What does not fit in the ring is dropped; the next event
// handed on after such a loss is preceded by a lone F5, a status byte that
// carries nothing and that every reader skips, so that no message is made of
// pieces from both sides of the gap.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "port/JackFrameClock.h"

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

// Waits (about a second at most) until a connection just made shows in the
// port's state, which JACK updates from its next cycle on. True when it shows.
bool WaitForJackConnection(jack_port_t* port);

// The JACK library's messages in this process (its errors and notes) go to a
// keeper instead of standard error: the last few are kept, to be said when a
// client fails. Installed by every JACK client of the port layer before it
// opens; safe from any thread. The first call also loads the C library's
// character conversion for the locale set then: closing a JACK client cancels
// the library's threads wherever they are, and one cancelled inside the C
// library's locale code leaves its lock held for good, so that a conversion
// loaded only after that (the first port listing compiles a pattern) would
// wait forever.
void KeepJackMessages();
// The library's last messages, oldest first, joined by " | "; "" when it has
// said nothing.
std::string JackLibrarySaid();

// A JACK status word (jack_status_t) as text: "0x11 (Failure, ServerFailed)",
// or "0" where no bit is set.
std::string JackStatusText(unsigned status);

// What the JACK server said to one client of the port layer: the status of
// its open, and why it let the client go (written on JACK's thread, read from
// any other once lost() is true).
class JackClientAccount {
 public:
  // The status bits of the client's open; 0 where it opened with nothing to say.
  unsigned openStatus() const { return openStatus_; }
  // Where the client did not open or could not be made ready, what failed,
  // else "".
  const std::string& openFailure() const { return openFailure_; }
  // True once the server let the client go (it stopped, crashed or threw the
  // client out), and what it said then: its status bits and reason.
  bool lost() const { return lost_.load(std::memory_order_acquire); }
  unsigned lostStatus() const { return lost() ? lostStatus_ : 0; }
  std::string lostReason() const { return lost() ? std::string(lostText_) : std::string(); }
  // True when the server threw this client out (JackClientZombie) rather
  // than going away itself.
  bool thrownOut() const;

  // For the port layer.
  void opened(unsigned status) { openStatus_ = status; }
  void failed(const std::string& what) { openFailure_ = what; }
  // On JACK's thread: copies, never allocates.
  void letGo(unsigned status, const char* reason);

 private:
  unsigned openStatus_ = 0;
  std::string openFailure_;
  unsigned lostStatus_ = 0;
  char lostText_[256] = {};
  std::atomic<bool> lost_{false};
};

class JackMidiInput {
 public:
  // Called for every event, on the input's reader thread.
  using Handler = std::function<void(const std::string& bytes)>;

  // Room for events waiting for the reader thread: some seconds of the
  // fastest flood a port of a usual JACK server carries.
  static constexpr size_t kRingBytes = 1 << 20;
  // What the reader puts before the first event after a loss.
  static constexpr char kGapMark = '\xF5';

  // A JACK client named clientName with one MIDI input port portName; ok() is
  // false when no JACK server answers.
  JackMidiInput(const std::string& clientName, const std::string& portName, Handler handler);
  ~JackMidiInput();
  JackMidiInput(const JackMidiInput&) = delete;
  JackMidiInput& operator=(const JackMidiInput&) = delete;

  // False also once the server has gone.
  bool ok() const { return client_ != nullptr && port_ != nullptr && !serverLost_.load(); }
  // True once the server has gone (it stopped or crashed): nothing here calls
  // into the client again then, the destructor included.
  bool serverLost() const { return serverLost_.load(); }

  // Connects the source port with this full JACK name ("client:port") after
  // dropping every other connection. False when it cannot be connected.
  // Returns once the connection shows in connected() (at most about a second).
  bool connect(const std::string& source);
  void disconnect();
  // True while the port has a connection (false once its source has gone).
  bool connected() const;
  // True while the port is connected to the source port of that full name.
  bool connectedTo(const std::string& source) const;

  // The full names of the system's MIDI source ports, in JACK's order.
  std::vector<std::string> sources() const;

  // Events dropped so far because the ring was full.
  uint64_t lost() const { return lost_.load(std::memory_order_relaxed); }

  // What the server said to this client (see JackClientAccount).
  const JackClientAccount& account() const { return account_; }

  // The cycles this input's client ran. The server runs it in a cycle only
  // once every client it reads from has ended that cycle, so a cycle it
  // missed is one in which such a client did not run in time. The process
  // thread notes the first frame of each cycle it runs, counted without
  // wrapping by its own JackFrameClock (another client's clock may count the
  // same frame a whole number of 2^32 apart: JackFrameClock::Onto); where
  // frames were skipped since the cycle before, a gap: it ran at prevFrame,
  // then at frame; where it ran again in the same cycle (the cycles owed after
  // a stall), a gap from that cycle to itself.
  struct CycleGap {
    int64_t prevFrame = 0, frame = 0;
  };
  // What the process thread saw since the last call (GUI thread): the gaps,
  // oldest first, and the first frame and length of the last cycle it ran
  // (lastFrames 0: none yet). gapsLost: some gaps were not kept (their ring
  // was full). Read the last cycle first, so every gap before it is taken.
  struct Cycles {
    int64_t lastFrame = 0;
    uint32_t lastFrames = 0;
    std::vector<CycleGap> gaps;
    bool gapsLost = false;
  };
  void takeCycles(Cycles& into);

 private:
  struct Intake;  // the ring, the reader's wake-up and the reader thread
  static int process(unsigned frames, void* self);
  void noteCycle(unsigned frames);
  void read();

  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  Handler handler_;
  std::unique_ptr<Intake> intake_;
  bool gap_ = false;  // an event was dropped since the last one kept (process thread)
  std::atomic<uint64_t> lost_{0};
  std::atomic<bool> serverLost_{false};
  JackClientAccount account_;
  // The cycles (see takeCycles): the process thread's side.
  JackFrameClock clock_;
  bool hadCycle_ = false;
  int64_t prevFrame_ = 0;
  uint32_t prevFrames_ = 0;
  std::atomic<int64_t> lastFrame_{0};
  std::atomic<uint32_t> lastFrames_{0};
  std::atomic<bool> gapsLost_{false};
};
