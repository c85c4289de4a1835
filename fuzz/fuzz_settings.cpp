// Both settings files on any content. Round trip: what was read, written, read
// and written again gives the same file both times (so every field read back
// the same).

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "model/core/FileIO.h"
#include "model/files/File_Module.h"

namespace {

void put(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zidfuzz::usePrivatePrefs();
  zidfuzz::freshState();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  File_Module::reset();

  if (data[0] % 2 == 0) {  // "duvedid3.ini"
    File_Module::ReadIniText(text);
    const std::string first = File_Module::IniText();
    File_Module::ReadIniText(first);
    const std::string second = File_Module::IniText();
    ZID_FUZZ_CHECK(first == second);
  } else {  // "quenmid.ini"
    const std::string path = Midi_Module::SettingsPath();
    put(path, text);
    ZID_FUZZ_CHECK(Midi_Module::ReadWriteMidi("R"));
    ZID_FUZZ_CHECK(Midi_Module::ReadWriteMidi("W"));
    const std::string first = FileIO::readFile(path).value_or("?");
    Midi_Module::reset();
    ZID_FUZZ_CHECK(Midi_Module::ReadWriteMidi("R"));
    ZID_FUZZ_CHECK(Midi_Module::ReadWriteMidi("W"));
    ZID_FUZZ_CHECK(FileIO::readFile(path).value_or("!") == first);
  }
  return 0;
}
