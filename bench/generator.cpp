// The generator's arithmetic: breeding 128 children, the 101-step morph, a drag
// step of the X-Y pad and a paint of the morph graph. Each should take well
// under a millisecond (1/16 of a 60-Hz frame); the graph, an eighth of a frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/generator/GeneratParClass.h"
#include "model/program/Rodo_Program.h"

namespace {

std::shared_ptr<Rodo_Program> program(float level) {
  auto p = std::make_shared<Rodo_Program>();
  p->Initialize();
  Rodo_Values v = p->UnPackMe();
  for (int k = 17; k <= 44; ++k) v[static_cast<size_t>(k)] = level;
  p->PackMe(v);
  return p;
}

void setUp() {
  A_____A.reset();
  Module_New_Module::ConstructParams();
  Rodo_Functions_Module::LoadStrings();
  A_____A.QHEAD = std::string("\xF0\x04\x01", 3);
}

void BM_Generate_noog(benchmark::State& state) {
  setUp();
  A_____A.RODO_PRG[0][0] = program(100);
  A_____A.RODO_PRG[0][1] = program(60000);
  GeneratParClass g;
  for (auto _ : state) benchmark::DoNotOptimize(g.Generate_noog(state.range(0), 0, 0, 0, 1));
}
BENCHMARK(BM_Generate_noog)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_Morph_Function(benchmark::State& state) {
  setUp();
  GeneratParClass g;
  g.MOM_P12 = program(100);
  g.DAD_P12 = program(60000);
  for (auto _ : state) benchmark::DoNotOptimize(g.Morph_Function());
}
BENCHMARK(BM_Morph_Function)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
