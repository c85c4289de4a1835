#pragma once
// What the benchmark programs over JACK share: one server for the whole run
// (the JACK tests' lock is taken once and held to the end; each case starts
// the server afresh), the lines their cases say, printed as they come and
// again in a summary at the end, and their main.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "model/core/ParamSink.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/Midi_Hooks.h"
#include "port/Midi_OSX_Module.h"
#include "support/BenchMain.h"
#include "support/JackInstrument.h"
#include "ui/app/WindowHooks.h"
#include "ui/resources/ResourcePath.h"

namespace zidbench {

inline zidtest::JackServer g_jackServer;

// Starts the server afresh for a case, asynchronous (as JACK runs by default),
// period frames a cycle at 48 kHz: false with the reason where it could not
// be had. A case of the period of the case before keeps the server's name.
inline bool FreshJackServer(int period, std::string& why) {
  static int started = 0;  // the period of the server started last, 0: none
  try {
    // The server's own client time-out, as a user's server runs: on an
    // asynchronous server it sets how long after a notice the account holds
    // what is written in doubt (the tests' servers wait a minute).
    g_jackServer.setClientTimeout(0);
    const bool up =
        started == period ? g_jackServer.startAgain() : g_jackServer.start(period, 48000, /*synchronous=*/false);
    started = up ? period : 0;
    if (!up) why = "no jackd here";
    return up;
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
}

// Closes the editor's MIDI at the end of a case: its windows' hooks, its
// client and backend, and what the model's MIDI and files were hooked to. The
// case then lets go of its own clients and clears the model's state.
inline void CloseEditorMidi() {
  WindowHooks::UninstallAll();
  Midi_OSX_Module::CloseMidi();
  Midi_OSX_Module::KillMidi_OSX();
  Midi_OSX_Module::SetBackendFactory(nullptr);
  ParamSink::install(nullptr);
  MidiHooks.reset();
  Files_Hooks::reset();
}

inline std::vector<std::string>& SummaryLines() {
  static std::vector<std::string> lines;
  return lines;
}

// Prints a case's line at once, and again in the summary.
inline void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  SummaryLines().push_back(line);
}

// The main: the build's resources, and after the last benchmark the server
// stopped and the summary printed.
inline int RunJackBenchmarks(int argc, char** argv) {
  return RunWindowBenchmarks(
      argc, argv, [] { ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR)); },
      [] {
        g_jackServer.stop();
        std::printf("\nSummary:\n");
        for (const std::string& s : SummaryLines()) std::printf("%s\n", s.c_str());
      });
}

}  // namespace zidbench
