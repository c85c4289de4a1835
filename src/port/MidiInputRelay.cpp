#include "port/MidiInputRelay.h"

#include <QMetaObject>

#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"

void MidiInputRelay::post(MidiBackend::Input which, std::string bytes) {
  const size_t i = which == MidiBackend::InstrumentIn ? 0 : 1;
  const size_t charge = bytes.size() + kEventCharge;
  if (waiting_.fetch_add(charge) + charge > kMaxWaitingBytes) {
    waiting_.fetch_sub(charge);
    ++dropped_;
    gap_[i].store(true);
    return;
  }
  const bool afterGap = gap_[i].exchange(false);
  QMetaObject::invokeMethod(
      this,
      [this, which, i, charge, afterGap, b = std::move(bytes)] {
        waiting_.fetch_sub(charge);
        if (afterGap) framers_[i].clear();
        deliver(which, b);
      },
      Qt::QueuedConnection);
}

void MidiInputRelay::deliver(MidiBackend::Input which, const std::string& bytes) {
  MidiInputFramer& f = framers_[which == MidiBackend::InstrumentIn ? 0 : 1];
  if (which == MidiBackend::InstrumentIn)
    f.feed(bytes, [](const std::string& m) { Midi_Duvedid_Module::SysexFilter(m); });
  else
    f.feed(bytes, [](const std::string& m) { Midi_Module::Kbd_Thru(m); });
}

void MidiInputRelay::clear(MidiBackend::Input which) {
  framers_[which == MidiBackend::InstrumentIn ? 0 : 1].clear();
}
