// Loading and saving a full librarian (32 categories x 10,001 programs, 64 MB)
// and the editor data file (seven banks, 155,008 bytes).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Additions_Module.h"
#include "model/core/ZZZZA.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Rodo_File_Load_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

std::string Folder() {
  // The static local prepares the folder only on the first call. Every later call returns the same
  // path.
  static const std::string dir = zidtest::preparePreferencesFolder();
  return dir;
}

std::shared_ptr<Rodo_Program> Program(std::mt19937& rng, int n) {
  std::string d(149, '\0');
  // This builds a 149-byte message that opens with 0xF0 and closes with 0xF7, the MIDI
  // system-exclusive bounds. Bytes 1, 2 and 4 are fixed and byte 3 stays 0. The random bytes are
  // masked to 7 bits, so none has the top bit set.
  d[0] = static_cast<char>(0xF0), d[1] = 4, d[2] = 1, d[4] = 2, d[148] = static_cast<char>(0xF7);
  for (int i = 5; i < 148; ++i) d[i] = static_cast<char>(rng() & 0x7F);
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(Rodo_Pack_Module::PutName(d, "Program " + std::to_string(n)));
  return p;
}

void FillLibrarian() {
  std::mt19937 rng(7);
  // Resetting first keeps repeated fills from adding up. The fixed seed repeats the same 320,032
  // programs (32 x 10,001).
  Rodo_Lib_Module::reset();
  for (int c = 0; c < 32; ++c) {
    for (int i = 0; i < 10001; ++i) Rodo_Lib_Module::AddPresetToLibLg(Program(rng, i), c);
  }
}

std::string LibraryFile() {
  // The lambda runs once: it fills the librarian and writes the file, and later calls reuse the
  // path.
  static const std::string path = [] {
    const std::string p = Folder() + "/full.mvl";
    FillLibrarian();
    ZZZZA.Save_RodoLib(p);
    return p;
  }();
  return path;
}

void BM_LibrarianSave(benchmark::State& state) {
  const std::string path = LibraryFile();
  // Refilling means the save always writes a full librarian, whatever state an earlier load left
  // behind.
  FillLibrarian();
  for (auto _ : state) {
    if (!ZZZZA.Save_RodoLib(Folder() + "/out.mvl")) state.SkipWithError("save failed");
  }
  // Throughput is counted as 320,032 programs at 200 bytes each per iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 320032 * 200);
}
BENCHMARK(BM_LibrarianSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LibrarianLoad(benchmark::State& state) {
  const std::string path = LibraryFile();
  for (auto _ : state) {
    state.PauseTiming();
    // The reset is untimed, so each timed load starts from an empty librarian.
    Rodo_Lib_Module::reset();
    state.ResumeTiming();
    if (!ZZZZA.Load_RodoLib_File(path)) state.SkipWithError("load failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 320032 * 200);
}
BENCHMARK(BM_LibrarianLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void FillBanks() {
  std::mt19937 rng(3);
  for (int b = 0; b < 7; ++b) {
    for (int p = 0; p < 128; ++p) Rodo_Banks::Put(b, p, Program(rng, b * 128 + p));
  }
}

void BM_EditorDataSave(benchmark::State& state) {
  Folder();
  FillBanks();
  for (auto _ : state) {
    if (!Rodo_File_Load_Module::PreSave_Rodo()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_EditorDataSave)->Unit(benchmark::kMicrosecond);

void BM_EditorDataLoad(benchmark::State& state) {
  Folder();
  FillBanks();
  // One save before the loop makes sure there is a file to load.
  Rodo_File_Load_Module::PreSave_Rodo();
  for (auto _ : state) Rodo_File_Load_Module::PreLoad_Rodo();
  // Slot (6,127) received program 6*128+127 = 895. rfind with position 0 tests for the prefix
  // "Program 895".
  if (!Rodo_Banks::Slot(6, 127) || Rodo_Banks::Slot(6, 127)->Name.rfind("Program 895", 0) != 0) {
    state.SkipWithError("load gave other programs");
  }
}
BENCHMARK(BM_EditorDataLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
