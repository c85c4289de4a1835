#pragma once
// Carries incoming MIDI from the platform's thread to the GUI thread: each
// event is copied into a list that the event loop empties, so that everything
// that interprets incoming bytes runs on the event loop, one message at a time,
// in arrival order. One queued call is posted while the list holds anything,
// not one for each event, and each call hands over at most the events that
// were there when it began, so that a flood never keeps the event loop from
// the user's clicks. On the GUI thread each input's events are read as one byte
// stream (MidiInputFramer): only whole messages, of their proper length and
// with 7-bit data bytes, go on.
//
// What waits to be handed over is bounded (kMaxWaitingBytes): a flood faster
// than the GUI thread can read is dropped at the door instead of piling up in
// memory, and the input's framer starts afresh after such a gap, so no message
// is made of pieces from both sides of it.

#include <QObject>
#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <string>

#include "model/midi/MidiInputFramer.h"
#include "port/MidiBackend.h"

class MidiInputRelay : public QObject {
  Q_OBJECT

 public:
  explicit MidiInputRelay(QObject* parent = nullptr) : QObject(parent) {}

  // Bytes (with a small charge for each event) that may wait for the GUI thread.
  static constexpr size_t kMaxWaitingBytes = 1 << 20;
  static constexpr size_t kEventCharge = 128;

  // Safe from any thread.
  void post(MidiBackend::Input which, std::string bytes);
  // Bytes now waiting for the GUI thread, and events dropped so far for lack of room.
  size_t waitingBytes() const { return waiting_.load(); }
  uint64_t dropped() const { return dropped_.load(); }

  // On the GUI thread: one event from an input. The instrument's messages go
  // to the input filter, the keyboard's to the output.
  void deliver(MidiBackend::Input which, const std::string& bytes);

  // Forgets a message in progress on that input (its port changed).
  void clear(MidiBackend::Input which);

 private:
  struct Event {
    MidiBackend::Input which = MidiBackend::InstrumentIn;
    size_t charge = 0;
    bool afterGap = false;
    std::string bytes;
  };
  // On the GUI thread: hands over the events that wait now.
  void take();

  std::mutex mutex_;  // guards waitingEvents_ and scheduled_
  std::deque<Event> waitingEvents_;
  bool scheduled_ = false;  // a call of take() is posted and has not begun
  std::array<MidiInputFramer, 2> framers_;
  std::atomic<size_t> waiting_{0};
  std::atomic<uint64_t> dropped_{0};
  std::array<std::atomic<bool>, 2> gap_{};  // an event of that input was dropped
};
