// The program tools' arithmetic: one "Change" of the Single Parameter
// Adjustment over a whole bank, the two preset morphs sent to a fake output and
// the value texts of every adjustment entry. A Change over 128 programs should
// take at most 5 ms (a third of a 60-fps frame); a morph, like the 135 value
// texts, at most 1 ms, so one can run per frame while a slider is dragged.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/generator/Gene_Module.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Midi_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/tools/Rodo_CopyPar.h"
#include "model/tools/SpaRules.h"
#include "support/MidiState.h"

namespace {

// Counts what would go out; keeps nothing.
struct CountingOut : MidiOut {
  int64_t bytes = 0;
  void Send(const std::string& b) override { bytes += static_cast<int64_t>(b.size()); }
};

std::string programData(int64_t level, const std::string& name, int64_t category) {
  std::array<int64_t, 112> values{};
  for (size_t i = 0; i < 112; ++i) {
    const int64_t lo = static_cast<int64_t>(A_____A.SlidMin[i]);
    const int64_t hi = static_cast<int64_t>(A_____A.SlidMax[i]);
    values[i] = lo + (hi - lo) * level / 100;
  }
  std::array<int64_t, 24> codes{};
  for (size_t i = 0; i < 24; ++i) codes[i] = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
  return Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, codes, category));
}

void setUp(CountingOut& out) {
  zidtest::resetMidiState();
  Rodo_Functions_Module::LoadStrings();
  A_____A.BITRES = 1;
  Midi_Module::SetOutput(&out);
  for (int64_t slot = 0; slot < 128; ++slot) {
    auto p = std::make_shared<Rodo_Program>();
    p->setDataStr(programData(slot % 100, "Bench " + std::to_string(slot), slot % 32));
    Rodo_Banks::Put(0, slot, p);
  }
  Rodo_UnPack_Module::UnPackRodo(programData(10, "Edit Buffer", 3));
}

void tearDown() {
  Midi_Module::SetOutput(nullptr);
  Rodo_Banks::Clear();
}

void BM_SPA_Change(benchmark::State& state) {
  CountingOut out;
  setUp(out);
  std::vector<int64_t> selected;
  for (int64_t s = 0; s < 128; ++s) selected.push_back(s);
  int64_t v = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SpaRules::Adjust(0, selected, 32, v, ""));
    v = (v + 1) & 0xFFFF;
  }
  tearDown();
}
BENCHMARK(BM_SPA_Change)->Unit(benchmark::kMillisecond);

void BM_MorthPar(benchmark::State& state) {
  CountingOut out;
  setUp(out);
  for (auto _ : state) benchmark::DoNotOptimize(Rodo_CopyPar::MorthPar(50, 0, 77));
  state.counters["bytes/morph"] = static_cast<double>(out.bytes) / static_cast<double>(state.iterations());
  tearDown();
}
BENCHMARK(BM_MorthPar)->Unit(benchmark::kMicrosecond);

void BM_MorthCC(benchmark::State& state) {
  CountingOut out;
  setUp(out);
  for (auto _ : state) benchmark::DoNotOptimize(Rodo_CopyPar::MorthCC(50, 0, 77));
  state.counters["bytes/morph"] = static_cast<double>(out.bytes) / static_cast<double>(state.iterations());
  tearDown();
}
BENCHMARK(BM_MorthCC)->Unit(benchmark::kMicrosecond);

void BM_ValueTexts(benchmark::State& state) {
  CountingOut out;
  setUp(out);
  for (auto _ : state) {
    size_t total = 0;
    for (int64_t p = 0; p < SpaRules::kEntries; ++p) {
      const SpaRules::Range r = SpaRules::SliderRange(p);
      total += SpaRules::ValueText(p, (r.min + r.max) / 2).size();
    }
    benchmark::DoNotOptimize(total);
  }
  tearDown();
}
BENCHMARK(BM_ValueTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
