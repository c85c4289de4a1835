// The generator's arithmetic: breeding 128 children, the 101-step morph, a drag
// step of the X-Y pad and a paint of the morph graph. Each should take well
// under a millisecond (1/16 of a 60-Hz frame); the graph, an eighth of a frame.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/ZZZZA.h"
#include "model/generator/GeneratParClass.h"
#include "model/generator/New_Generat_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/program/Rodo_Program.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "ui/generator/MorphGraph.h"
#include "ui/generator/PadControl.h"
#include "support/BenchMain.h"
#include "support/FakePort.h"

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
  Rodo_Banks::Put(0, 0, program(100));
  Rodo_Banks::Put(0, 1, program(60000));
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

// One drag step moving all four 16-bit axes, each value sent to a fake port.
void BM_PadDrag(benchmark::State& state) {
  setUp();
  ZZZZA.KnobMapping();
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  FakeMidiBackend* fake = nullptr;
  zidtest::useFakePort(fake, false);
  Midi_OSX_Module::Initialize_Midi_OSX();
  // A drag is a handful of bytes; unpaced here, so the benchmark's steps are not held back by wire speed.
  Midi_OSX_Module::SetPace(1e12);
  PadControl pad;
  pad.SetMousePad("bench", 27, 28, 34, 35);  // parameters 32, 33, 37, 38
  int64_t i = 0;
  double sent = 0;
  for (auto _ : state) {
    ++i;
    pad.Pad_Drag(10 + (i & 63), 150 - (i & 63));
    if ((i & 1023) == 0 && fake) {
      sent += static_cast<double>(fake->sent().size());
      fake->clearSent();
    }
  }
  state.counters["sent/step"] = sent / static_cast<double>(i);
  Midi_OSX_Module::CloseMidi();
  Midi_OSX_Module::SetBackendFactory(nullptr);
}
BENCHMARK(BM_PadDrag)->Unit(benchmark::kMicrosecond);

// The graph of all 130 rows at 607 × 130.
void BM_MorphGraph(benchmark::State& state) {
  setUp();
  GeneratParClass g;
  g.MOM_P12 = program(100);
  g.DAD_P12 = program(60000);
  g.Morph_Function();
  MorphGraph graph(g);
  graph.mh_InitializeMe(607, 130);
  QImage target(607, 130, QImage::Format_ARGB32);
  int step = 0;
  for (auto _ : state) {
    QPainter p(&target);
    graph.mh_SetGraph(p, step);
    step = (step + 1) % 101;
  }
}
BENCHMARK(BM_MorphGraph)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zidbench::RunWindowBenchmarks(argc, argv); }
