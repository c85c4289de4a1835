#pragma once
// Carries incoming MIDI from the platform's thread to the GUI thread: each
// event is copied and posted as a queued call, so that everything that
// interprets incoming bytes runs on the event loop, one message at a time, in
// arrival order. On the GUI thread each input's events are read as one byte
// stream (MidiInputFramer): only whole messages, of their proper length and
// with 7-bit data bytes, go on.

#include <QObject>
#include <array>
#include <string>

#include "model/midi/MidiInputFramer.h"
#include "port/MidiBackend.h"

class MidiInputRelay : public QObject {
  Q_OBJECT

 public:
  explicit MidiInputRelay(QObject* parent = nullptr) : QObject(parent) {}

  // Safe from any thread.
  void post(MidiBackend::Input which, std::string bytes);

  // On the GUI thread: one event from an input. The instrument's messages go
  // to the input filter, the keyboard's to the output.
  void deliver(MidiBackend::Input which, const std::string& bytes);

  // Forgets a message in progress on that input (its port changed).
  void clear(MidiBackend::Input which);

 private:
  std::array<MidiInputFramer, 2> framers_;
};
