// Writes the seed corpora of the fuzz targets: small valid inputs made by the
// editor's own writers (no file comes from anywhere else).
// Usage: fuzz_seeds <corpus folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/FileIO.h"
#include "model/files/File_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"

namespace fs = std::filesystem;

namespace {

fs::path g_root;

void seed(const std::string& target, const std::string& name, const std::string& bytes) {
  const fs::path dir = g_root / target;
  fs::create_directories(dir);
  std::ofstream f(dir / name, std::ios::binary | std::ios::trunc);
  f << bytes;
}

std::string program(int seed) {
  std::string d = Rodo_Program::DefaultData();
  for (size_t i = 5; i < 148; i += 3 + static_cast<size_t>(seed)) d[i] = static_cast<char>((i * 13 + seed * 7) & 0x7F);
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  g_root = argv[1];
  const std::string prefs = zidfuzz::usePrivatePrefs();
  zidfuzz::freshState();

  // MIDI input: the cut choice, then a stream of dumps and controllers.
  const std::string dump = Rodo_Sysex::PanelDump(0, program(1).substr(5, 143));
  const std::string bank = Rodo_Sysex::BankProgram(0, 5, program(2).substr(5, 143));
  seed("fuzz_midi_input", "dump", std::string("\x05\x40", 2) + dump);
  seed("fuzz_midi_input", "mixed",
       std::string("\x11\x07", 2) + "\xB0\x03\x10\xB0\x23\x20\xC0\x05" + bank + "\xB0\x00\x01\xB0\x20\x02\xF8" + dump);
  seed("fuzz_midi_input", "truncated", std::string("\x03\x10", 2) + dump.substr(0, 60) + "\xB0\x46\x20\x90\x40\x7F");

  // Programs: panel data, a short string, a bank message.
  for (int i = 0; i < 3; ++i) seed("fuzz_program", "program" + std::to_string(i), program(i));
  seed("fuzz_program", "short", program(4).substr(0, 40));
  seed("fuzz_program", "bank", bank);

  // Files: an all-data file and one bank block, a library, the editor data file.
  for (int64_t b = 0; b < Rodo_Banks::kBanks; ++b)
    for (int64_t s = 0; s < Rodo_Banks::kPrograms; ++s) {
      auto p = std::make_shared<Rodo_Program>();
      p->Initialize();
      Rodo_Banks::Put(b, s, std::move(p));
    }
  for (int s = 0; s < 128; s += 17) Rodo_Banks::Slot(0, s)->setDataStr(program(s % 5));
  const std::string all = prefs + "/all.dat";
  if (!ZZZZA.Save_Rodo(all)) return 1;
  const std::string allBytes = FileIO::readFile(all).value_or("");
  seed("fuzz_files", "alldata", std::string(1, '\0') + allBytes);
  seed("fuzz_files", "bank", std::string(1, '\0') + allBytes.substr(0, 22144));
  seed("fuzz_files", "program", std::string(1, '\0') + program(3));
  seed("fuzz_files", "editordata", std::string(1, '\2') + allBytes);
  seed("fuzz_files", "loader", std::string(1, '\3') + allBytes);
  seed("fuzz_files", "loaderparse", std::string(1, '\4') + allBytes.substr(0, 22144));
  Rodo_Lib_Module::reset();
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i < 3; ++i) Rodo_Lib_Module::AddPresetToLibLg(Rodo_Banks::Slot(0, i * 17), c);
  const std::string lib = prefs + "/seed.lib";
  if (!ZZZZA.Save_RodoLib(lib)) return 1;
  seed("fuzz_files", "library", std::string(1, '\1') + FileIO::readFile(lib).value_or(""));

  // Settings: both files as the editor writes them.
  A_____A.CatLabel[0] = "Bass";
  A_____A.Dev_ID = 5;
  seed("fuzz_settings", "duvedid3", std::string(1, '\0') + File_Module::IniText());
  Midi_Module::MIDI_IN_STRING = "Synth:out";
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_Module::VFO_SysexOn = true;
  Midi_Module::ReadWriteMidi("W");
  seed("fuzz_settings", "quenmid", std::string(1, '\1') + FileIO::readFile(Midi_Module::SettingsPath()).value_or(""));
  std::error_code ec;
  fs::remove_all(prefs, ec);
  return 0;
}
