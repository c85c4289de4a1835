// Packing and unpacking whole programs: the codec runs over every program of a
// full librarian when sorting or breeding.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace {

// A set of distinct programs: the default program with random values packed in.
std::vector<std::string> programs(size_t n) {
  // The fixed seed 7 gives the same program set on every run.
  std::mt19937 rng(7);
  std::vector<std::string> out;
  Rodo_Program p;
  p.Initialize();
  Rodo_Values base = p.UnPackMe();
  for (size_t i = 0; i < n; ++i) {
    Rodo_Values v = base;
    // Indexes 17 to 45 get 0 to 65535, and indexes 120 to 143 get 32 to 121, since 32 is added to
    // a value from 0 to 89.
    for (int k = 17; k <= 45; ++k) v[k] = static_cast<float>(rng() % 65536);
    for (int k = 120; k < 144; ++k) v[k] = static_cast<float>(32 + rng() % 90);
    Rodo_Program q;
    q.PackMe(v);
    out.push_back(q.getDataStr());
  }
  return out;
}

void BM_PackMe(benchmark::State& state) {
  A_____A.QHEAD = std::string("\xF0\x04\x01", 3);
  Rodo_Program p;
  p.Initialize();
  Rodo_Values v = p.UnPackMe();
  Rodo_Program target;
  float x = 0;
  for (auto _ : state) {
    v[17] = x;
    // v[17] counts from 0 to 65535 and then wraps to 0, so each pack sees a changed value.
    x = x < 65535 ? x + 1 : 0;
    target.PackMe(v);
    benchmark::DoNotOptimize(target.DATA);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PackMe);

void BM_UnPackMe(benchmark::State& state) {
  const auto data = programs(256);
  std::vector<Rodo_Program> recs(data.size());
  for (size_t i = 0; i < data.size(); ++i) recs[i].setDataStr(data[i]);
  size_t i = 0;
  for (auto _ : state) {
    Rodo_Values v = recs[i].UnPackMe();
    benchmark::DoNotOptimize(v);
    // Masking with 255 cycles through exactly the 256 programs, going from 255 back to 0. This
    // depends on programs(256).
    i = (i + 1) & 255;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnPackMe);

void BM_PackRodo(benchmark::State& state) {
  Module_New_Module::ConstructParams();
  // Unpacking the default data sets the current state that every PackRodo call then packs
  // unchanged.
  Rodo_UnPack_Module::UnPackRodo(Rodo_Program::DefaultData());
  for (auto _ : state) {
    std::string d = Rodo_Pack_Module::PackRodo();
    benchmark::DoNotOptimize(d);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PackRodo);

void BM_UnPackRodo(benchmark::State& state) {
  Module_New_Module::ConstructParams();
  const auto data = programs(256);
  size_t i = 0;
  for (auto _ : state) {
    std::string name = Rodo_UnPack_Module::UnPackRodo(data[i]);
    benchmark::DoNotOptimize(name);
    i = (i + 1) & 255;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnPackRodo);

void BM_UnPackRodoArr(benchmark::State& state) {
  const auto data = programs(256);
  std::string n1, n2;
  size_t i = 0;
  for (auto _ : state) {
    // n1 and n2 are reused as output strings on every call.
    auto arr = Rodo_UnPack_Module::UnPackRodoArr(data[i], n1, n2);
    benchmark::DoNotOptimize(arr);
    i = (i + 1) & 255;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnPackRodoArr);

}  // namespace

BENCHMARK_MAIN();
