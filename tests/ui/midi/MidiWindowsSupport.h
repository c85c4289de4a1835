#pragma once
// Shared set-up of the MIDI window tests: clean MIDI state with a recording
// fake connection, the note-name tables, the pictures of the build, scripted
// dialogs, and helpers to read what reached the output.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/UserDialogs.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "support/Pump.h"
#include "support/Screens.h"
#include "support/ScriptedDialogs.h"
#include "ui/app/WindowHooks.h"
#include "ui/core/NoteKeys.h"
#include "ui/midi/MIDI_IO.h"
#include "ui/midi/VPiano.h"
#include <QTimer>
#include "ui/resources/ResourcePath.h"

namespace miditest {

using zidtest::screensDir;

inline bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
  return zidtest::pumpUntil(done, timeoutMs);
}

inline std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s.push_back(static_cast<char>(x));
  return s;
}

class MidiWindowTest : public ::testing::Test {
 protected:
  FakeMidiBackend* fake = nullptr;
  std::vector<std::string> sources = {"Synth:out", "Keys:out", "Pad:out"};
  std::vector<std::string> destinations = {"Synth:in", "Thru:in"};
  bool serverRuns = true;  // false: the connections made from now on do not open
  zidtest::ScriptedDialogs dialogs;

  void SetUp() override {
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
    A_____A.octave = 60;
    A_____A.MidiVolume = 100;
    std::filesystem::remove(Midi_Module::SettingsPath());
    dialogs.install();
    NoteKeys::clear();
    WindowHooks::InstallAll();
  }

  // Opens the fake connection with the given ports saved.
  void openMidi(const std::string& in = "", const std::string& out = "", const std::string& kbd = "") {
    Midi_Module::MIDI_IN_STRING = in;
    Midi_Module::MIDI_OUT_STRING = out;
    Midi_Module::MIDI_KBD_STRING = kbd;
    Midi_Module::ReadWriteMidi("W");
    Midi_OSX_Module::SetBackendFactory([this] {
      auto f = std::make_unique<FakeMidiBackend>();
      f->clientOk = serverRuns;
      f->sourceNames = sources;
      f->destinationNames = destinations;
      fake = f.get();
      return f;
    });
    Midi_OSX_Module::Initialize_Midi_OSX();
    fake->clearSent();
  }

  // What reached the fake output so far (after letting queued output leave).
  std::vector<std::string> sent() {
    QCoreApplication::processEvents();
    return fake ? fake->sent() : std::vector<std::string>{};
  }

  void TearDown() override {
    MIDI_IO::release();
    VPiano::release();
    zidtest::closeFakePort();
    UserDialogs::current().reset();
    MidiHooks.reset();
    NoteKeys::clear();
  }
};

}  // namespace miditest
