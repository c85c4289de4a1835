#include "port/MidiInputRelay.h"

#include <QMetaObject>

#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"

void MidiInputRelay::post(MidiBackend::Input which, std::string bytes) {
  QMetaObject::invokeMethod(
      this, [which, b = std::move(bytes)] { deliver(which, b); }, Qt::QueuedConnection);
}

void MidiInputRelay::deliver(MidiBackend::Input which, const std::string& bytes) {
  if (which == MidiBackend::InstrumentIn)
    Midi_Duvedid_Module::SysexFilter(bytes);
  else
    Midi_Module::Kbd_Thru(bytes);
}
