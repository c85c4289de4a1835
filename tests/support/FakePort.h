#pragma once
// The recording fake as the editor's MIDI port, with the instrument on it: its
// input "Synth:in", where the editor sends, and its output "Synth:out", where
// the editor listens.

#include <filesystem>
#include <memory>

#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"

namespace zidtest {

// Makes the fake the port that the next Initialize_Midi_OSX opens, with the
// instrument's input and, withOutput, its output; slot is told where each fake
// made is, so it must outlive the port.
inline void useFakePort(FakeMidiBackend*& slot, bool withOutput = true) {
  Midi_OSX_Module::SetBackendFactory([&slot, withOutput] {
    auto f = std::make_unique<FakeMidiBackend>();
    f->destinationNames = {"Synth:in"};
    if (withOutput) f->sourceNames = {"Synth:out"};
    slot = f.get();
    return f;
  });
}

// The editor's MIDI opened on the fake, with no settings file from before and
// the instrument's ports chosen by name. A test ends it with closeFakePort.
inline void openFakePort(FakeMidiBackend*& slot) {
  std::filesystem::remove(Midi_Module::SettingsPath());
  useFakePort(slot);
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_Module::MIDI_IN_STRING = "Synth:out";
  Midi_OSX_Module::Initialize_Midi_OSX();
}

// The port closed, the platform's port layer back in its place and the
// settings file gone.
inline void closeFakePort() {
  Midi_OSX_Module::KillMidi_OSX();
  Midi_OSX_Module::SetBackendFactory(nullptr);
  std::filesystem::remove(Midi_Module::SettingsPath());
}

}  // namespace zidtest
