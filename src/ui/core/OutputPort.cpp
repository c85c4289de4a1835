/*
 * Answers questions about MIDI output by first checking whether the model's output is the port
 * layer's paced queue. Only then are the queue, the port connection and the wire account
 * consulted. With another output installed, it counts as connected with nothing waiting, and every
 * fate is Arrived.
 */
#include "ui/core/OutputPort.h"

#include <cmath>

#include "model/midi/Midi_Module.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"

namespace OutputPort {

namespace {
bool portLayerOutput() {
  MidiOutputQueue* q = Midi_OSX_Module::Output();
  // An identity comparison: any other MidiOut in the model turns off every port-layer query.
  return q != nullptr && Midi_Module::Output() == static_cast<MidiOut*>(q);
}

// The account of the port layer's output, brought up to date; nullptr where
// there is none (no port layer, or a system that tells nothing of its cycles).
WireStamps* wire() {
  return portLayerOutput() ? Midi_OSX_Module::Wire() : nullptr;
}
}  // namespace

bool OutputConnected() {
  if (Midi_Module::Output() == nullptr) return false;
  if (portLayerOutput()) return !Midi_OSX_Module::OutputPort().empty();
  return true;
}

size_t OutputPending() {
  if (!portLayerOutput()) return 0;
  // 3 queued messages with bytes still in the platform port give 4.
  return Midi_OSX_Module::Output()->pending() + (Midi_OSX_Module::OutputDrained() ? 0 : 1);
}

LinkMark MarkLink() {
  return LinkMark{Midi_Module::SendFailures()};
}

bool LinkFailedSince(const LinkMark& mark) {
  return Midi_Module::SendFailed() || Midi_Module::SendFailures() != mark.failures || !OutputConnected();
}

size_t Port::Waiting() const {
  return portLayerOutput() ? Midi_OSX_Module::Output()->pending() : 0;
}

uint64_t Port::Handed() const {
  const WireStamps* w = wire();
  return w != nullptr ? w->handed() : 0;
}

WireStamps::Fate Port::FateOf(uint64_t from, uint64_t to) const {
  const WireStamps* w = wire();
  return w != nullptr ? w->FateOf(from, to) : WireStamps::Fate::Arrived;
}

int64_t Port::WaitingWireMs() const {
  if (!portLayerOutput()) return 0;
  const MidiOutputQueue* q = Midi_OSX_Module::Output();
  const double bytes = static_cast<double>(q->pendingBytes() + q->keyboardPendingBytes());
  // Milliseconds to send the queued bytes at the queue's pace in bytes per second. For example,
  // 310 bytes at 3125 give ceil(99.2) = 100 ms.
  return static_cast<int64_t>(std::ceil(1000.0 * bytes / q->pace()));
}

void Port::DropWaiting() const {
  if (portLayerOutput()) Midi_OSX_Module::Output()->DropWaiting();
}

bool Port::Calm() const {
  const WireStamps* w = wire();
  return w == nullptr || w->Calm();
}

}  // namespace OutputPort
