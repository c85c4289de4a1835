#pragma once
// The ordered output queue in front of the platform port. Messages leave in the
// order they were given, unchanged. A small message goes out at once; when a
// large send (a bank transmit, an update file) outruns the pace, the rest waits
// here and drains at about the speed of a MIDI cable, so that no driver drops
// bytes. Runs on the GUI thread.
//
// Echoes of incoming messages (the thru switches) are the one thing the queue
// may drop: an echo is taken only while what waits (with what the last large
// message still owes the pace) stays within kEchoBacklogSeconds of wire time,
// counting the echo itself. So a flood from the other side never grows the
// queue, and what the user does is never dropped and never waits behind more
// than that much echo.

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

  explicit MidiOutputQueue(Sink sink, QObject* parent = nullptr);

  void Send(const std::string& bytes) override;
  // Queued like Send while the backlog allows it (see above), else dropped.
  void SendEcho(const std::string& bytes) override;
  // Once the port fails a send, what waits is dropped and every later message
  // too, until the failure is cleared (the port connected again).
  bool SendFailed() const override { return failed_; }
  void ClearSendFailure() override { failed_ = false; }
  uint64_t SendFailures() const override { return failures_; }
  // The port layer found the output's connection gone: recorded as a failed
  // send, and what waits is dropped (it could not arrive).
  void LinkLost();

  // Bytes per second and the burst that may leave at once (tests go faster).
  void setPace(double bytesPerSecond, double burstBytes = kDefaultBurstBytes);
  double pace() const { return rate_; }

  size_t pending() const { return queue_.size(); }
  // Bytes of the messages that wait.
  size_t pendingBytes() const { return queuedBytes_; }
  // Echoes dropped because too much waited.
  uint64_t echoesDropped() const { return echoesDropped_; }

  // Sends what waits, still paced, blocking for at most timeoutMs. True when
  // everything left.
  bool flush(int timeoutMs);

 private:
  void refill();
  void drain();
  double cost(const std::string& m) const;
  void fail();
  void push(const std::string& m);

  Sink sink_;
  std::deque<std::string> queue_;
  size_t queuedBytes_ = 0;
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 lastNs_ = 0;
  double rate_ = kWireBytesPerSecond;
  double burst_ = kDefaultBurstBytes;
  double tokens_ = kDefaultBurstBytes;
  bool failed_ = false;
  uint64_t failures_ = 0;
  uint64_t echoesDropped_ = 0;

  void put(const std::string& m);
};
