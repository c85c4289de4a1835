#pragma once
// Carries incoming MIDI from the platform's thread to the GUI thread: each
// message is copied and posted as a queued call, so that everything that
// interprets incoming bytes runs on the event loop, one message at a time, in
// arrival order.

#include <QObject>
#include <string>

#include "port/MidiBackend.h"

class MidiInputRelay : public QObject {
  Q_OBJECT

 public:
  explicit MidiInputRelay(QObject* parent = nullptr) : QObject(parent) {}

  // Safe from any thread.
  void post(MidiBackend::Input which, std::string bytes);

  // On the GUI thread: the instrument's messages go to the input filter, the
  // keyboard's to the output.
  static void deliver(MidiBackend::Input which, const std::string& bytes);
};
