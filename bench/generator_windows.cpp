// The generator windows' speed, on the real 1113 × 620 window with the fake
// port (its pace raised: the wire itself takes 48 ms a dump): a "Mix" breeding
// listed and painted, one step of a morph sweep sent and its graph repainted,
// and a new program A morphed in 101 steps, sent and drawn: each within one
// 60 fps frame (16 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/RandomSource.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/generator/New_Generat_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/program/Rodo_Program.h"
#include "port/FakeMidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "ui/controls/LscrollClass.h"
#include "ui/controls/VdrGridCont.h"
#include "ui/generator/MorpherCont.h"
#include "ui/generator/OffspringList.h"
#include "ui/generator/SndGen.h"
#include "ui/generator/SndMutCont.h"
#include "ui/resources/ResourcePath.h"

namespace {

FakeMidiBackend* g_fake = nullptr;

void prepare() {
  zidtest::resetMidiState();
  Rodo_Functions_Module::LoadStrings();
  RandomSource::instance().seed(5);
  Midi_OSX_Module::KillMidi_OSX();
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  zidtest::useFakePort(g_fake, false);
  Midi_OSX_Module::Initialize_Midi_OSX();
  Midi_OSX_Module::SetPace(1e9);
  RODO_Midi_Module::InstallSeams();
  for (size_t b = 0; b < 7; ++b)
    for (size_t p = 0; p < 128; ++p) {
      auto prog = std::make_shared<Rodo_Program>();
      prog->Initialize();
      Rodo_Values v = prog->UnPackMe();
      for (size_t i = 0; i < 112; ++i) {
        const auto lo = static_cast<int64_t>(A_____A.SlidMin[i]), hi = static_cast<int64_t>(A_____A.SlidMax[i]);
        if (hi > lo) v[i] = static_cast<float>(lo + static_cast<int64_t>(b * 131 + p * 7 + i * 3) % (hi - lo + 1));
      }
      prog->PackMe(v);
      prog->Rename("Bench " + std::to_string(b) + "-" + std::to_string(p));
      Rodo_Banks::Put(b, p, prog);
    }
  New_Generat_Module::EVL_EDIT = std::make_shared<Rodo_Program>();
}

// True once a message has reached the port (what still waits in the queue is let out).
bool reached() {
  if (g_fake->sent().empty()) Midi_OSX_Module::Output()->flush(100);
  return !g_fake->sent().empty();
}

SndGen* window(bool morpher) {
  SndGen::ShowGen(morpher);
  SndGen* w = SndGen::instance();
  w->resize(1113, 620);
  QApplication::processEvents();
  g_fake->clearSent();
  return w;
}

void BM_Breed128(benchmark::State& state) {
  SndMutCont* gen = window(false)->SndMut();
  gen->PrGM()->Row = 4;
  gen->PrGD()->Row = 90;
  for (auto _ : state) {
    gen->Generate(0);
    gen->Kids()->viewport()->repaint();
    if (gen->Kids()->model()->rowCount() != 128) state.SkipWithError("no children listed");
  }
  SndGen::destroyInstance();
}
BENCHMARK(BM_Breed128)->Unit(benchmark::kMillisecond);

void BM_MorphStep(benchmark::State& state) {
  MorpherCont* m = window(true)->MorpherC();
  int step = static_cast<int>(m->SCR()->Value), dir = 1;
  for (auto _ : state) {
    if (step + dir > 100 || step + dir < 0) dir = -dir;
    step += dir;
    m->SCR()->SetPosition(step);
    m->MMSF()->repaint();
    if (!reached()) {
      state.SkipWithError("no dump at the port");
      break;
    }
    state.PauseTiming();
    g_fake->clearSent();
    state.ResumeTiming();
  }
  SndGen::destroyInstance();
}
BENCHMARK(BM_MorphStep)->Unit(benchmark::kMillisecond);

void BM_MorphPair(benchmark::State& state) {
  MorpherCont* m = window(true)->MorpherC();
  int row = 0;
  for (auto _ : state) {
    m->PrGA()->Row = row;
    row = (row + 1) % 128;
    m->SetPrograms(0);
    m->MMSF()->repaint();
    if (!reached()) {
      state.SkipWithError(("no dump at the port for A " + std::to_string(row)).c_str());
      break;
    }
    state.PauseTiming();
    g_fake->clearSent();
    state.ResumeTiming();
  }
  SndGen::destroyInstance();
}
BENCHMARK(BM_MorphPair)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir prefs;  // the panels' state files go here, not into the user's folder
  qputenv("XDG_CONFIG_HOME", prefs.path().toLocal8Bit());
  QApplication app(argc, argv);
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  prepare();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Midi_OSX_Module::KillMidi_OSX();
  return 0;
}
