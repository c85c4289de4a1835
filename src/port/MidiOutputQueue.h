#pragma once
// The ordered output queue in front of the platform port: the single door where
// messages leave, unchanged. A small message goes out at once; when a large
// send (a bank transmit, an update file) outruns the pace, the rest waits here
// and drains at about the speed of a MIDI cable, so that no driver drops bytes.
// Runs on the GUI thread.
//
// Two lanes share the cable, each keeping its own order:
// - the editor's lane: what the user does, the transfers, and the echoes of
//   incoming messages (the thru switches). Echoes are the one thing of this lane
//   the queue may drop: an echo is taken only while what waits here (with what
//   the last large message still owes the pace) stays within
//   kEchoBacklogSeconds of wire time, counting the echo itself;
// - the keyboard's lane: the playing of a controller keyboard, passed through.
//   It is taken only while its own backlog stays within kKeyboardBacklogSeconds
//   of wire time; the excess is dropped.
// Between two messages the keyboard may go ahead of what waits in the editor's
// lane, but never into a SysEx message that the editor's lane sends in slices
// (an update file): there it waits for the slice that ends it. While both lanes
// wait they share the cable byte for byte, so a flood from the keyboard never
// holds back the user's edits, and a transfer never holds back the playing.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "model/midi/MidiOut.h"

class MidiOutputQueue : public QObject, public MidiOut {
  Q_OBJECT

 public:
  // Sends one message to the port; false when it could not.
  using Sink = std::function<bool(const std::string&)>;

  static constexpr double kWireBytesPerSecond = 3125.0;  // 31,250 baud, 10 bits a byte
  // A burst small enough for one JACK period of the smallest usual size.
  static constexpr double kDefaultBurstBytes = 256.0;
  // The most wire time of waiting messages an echo may join.
  static constexpr double kEchoBacklogSeconds = 1.5;
  // The most wire time of the keyboard's playing that may wait.
  static constexpr double kKeyboardBacklogSeconds = 1.5;

  explicit MidiOutputQueue(Sink sink, QObject* parent = nullptr);

  void Send(const std::string& bytes) override;
  // Queued like Send while the backlog allows it (see above), else dropped.
  void SendEcho(const std::string& bytes) override;
  // Into the keyboard's lane while its backlog allows it, else dropped.
  void SendKeyboard(const std::string& bytes) override;
  // Once the port fails a send, what waits is dropped and every later message
  // too, until the failure is cleared (the port connected again).
  bool SendFailed() const override { return failed_; }
  void ClearSendFailure() override { failed_ = false; }
  uint64_t SendFailures() const override { return failures_; }
  // The port layer found the output's connection gone: recorded as a failed
  // send, and what waits is dropped (it could not arrive).
  void LinkLost();
  // A transfer gave up waiting for what it handed here: every message still
  // waiting in the editor's lane is dropped, and no failure is recorded. The
  // keyboard's lane goes on.
  void DropWaiting();

  // Bytes per second and the burst that may leave at once (tests go faster).
  void setPace(double bytesPerSecond, double burstBytes = kDefaultBurstBytes);
  double pace() const { return rate_; }

  // Messages and bytes that wait in the editor's lane (what a transfer waits for).
  size_t pending() const { return own_.messages.size(); }
  size_t pendingBytes() const { return own_.bytes; }
  // Messages and bytes of the keyboard's playing that wait.
  size_t keyboardPending() const { return keyboard_.messages.size(); }
  size_t keyboardPendingBytes() const { return keyboard_.bytes; }
  // Echoes, and messages of the keyboard, dropped because too much waited.
  uint64_t echoesDropped() const { return echoesDropped_; }
  uint64_t keyboardDropped() const { return keyboardDropped_; }

  // Sends what waits in both lanes, still paced, blocking for at most
  // timeoutMs. True when everything left.
  bool flush(int timeoutMs);

 private:
  struct Lane {
    std::deque<std::string> messages;
    size_t bytes = 0;
  };

  void refill();
  void drain();
  Lane* next();
  double cost(const std::string& m) const;
  // What the last message sent still owes the pace, in bytes.
  double debt() const;
  void fail();
  void push(Lane& lane, const std::string& m);
  void put(const std::string& m);

  Sink sink_;
  Lane own_, keyboard_;
  // The editor's lane has sent the start of a SysEx message but not its end.
  bool sysexOpen_ = false;
  // While both lanes wait: bytes the keyboard's lane has sent more than the
  // editor's (negative when fewer).
  double keyboardLead_ = 0;
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 lastNs_ = 0;
  double rate_ = kWireBytesPerSecond;
  double burst_ = kDefaultBurstBytes;
  double tokens_ = kDefaultBurstBytes;
  bool failed_ = false;
  uint64_t failures_ = 0;
  uint64_t echoesDropped_ = 0;
  uint64_t keyboardDropped_ = 0;
};
