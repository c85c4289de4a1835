#pragma once
// Shared set-up of the fuzz targets: a preferences folder of their own, the
// editor's state as start-up builds it, and a check that stops at once.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "support/MidiState.h"

namespace zidfuzz {

// A property that does not hold is a finding: say which and stop.
#define ZID_FUZZ_CHECK(cond)                                                          \
  do {                                                                                \
    if (!(cond)) {                                                                    \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                   \
    }                                                                                 \
  } while (0)

// Points the preferences folder at a temporary folder of this process.
inline std::string usePrivatePrefs() {
  static std::string dir;
  if (dir.empty()) {
    // In memory where there is such a folder: the atomic writes flush to the disk.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    dir = (base / ("zid-fuzz-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    });
  }
  return dir;
}

// Answers every question with its first button and shows nothing.
inline void beQuiet() {
  UserDialogs& d = UserDialogs::current();
  d.onAsk = [](const std::string&, const std::vector<std::string>&) { return 0; };
  d.onTell = [](const std::string&) {};
}

// The shared state as start-up builds it, as the tests reset it.
inline void freshState() { zidtest::resetMidiState(); }

}  // namespace zidfuzz
