// The MIDI input path: incoming controller pairs and 149-byte panel dumps
// handled per second, by the input filter alone and through the hand-over from
// the platform's thread to the event loop. A MIDI cable carries 3,125 bytes a
// second; the target is at least 100 times that.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <string>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "port/MidiInputRelay.h"
#include "support/MidiState.h"

namespace {

void prepare() {
  zidtest::resetMidiState();
  A_____A.EDIT_EX_ON = true;  // a view to redraw (an empty hook here)
}

std::string panelDump() {
  std::string data(143, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>((i * 37 + 5) & 0x7F);
  return Rodo_Sysex::PanelDump(0, data);
}

const std::string kCoarse("\xB0\x13\x40", 3), kFine("\xB0\x33\x05", 3);

void BM_ControllerPairs_Filter(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    Midi_Duvedid_Module::SysexFilter(kCoarse);
    Midi_Duvedid_Module::SysexFilter(kFine);
    Rodo_Edit_Module::PRMCR->Count = 0;  // the bank window drains it
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * 6);
}
BENCHMARK(BM_ControllerPairs_Filter);

void BM_PanelDumps_Filter(benchmark::State& state) {
  prepare();
  const std::string dump = panelDump();
  for (auto _ : state) Midi_Duvedid_Module::SysexFilter(dump);
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(dump.size()));
}
BENCHMARK(BM_PanelDumps_Filter);

// Posted as the platform's thread posts them, then delivered by the event loop.
void BM_ControllerPairs_Posted(benchmark::State& state) {
  prepare();
  MidiInputRelay relay;
  for (auto _ : state) {
    relay.post(MidiBackend::InstrumentIn, kCoarse);
    relay.post(MidiBackend::InstrumentIn, kFine);
    QCoreApplication::sendPostedEvents();
    Rodo_Edit_Module::PRMCR->Count = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * 6);
}
BENCHMARK(BM_ControllerPairs_Posted);

void BM_PanelDumps_Posted(benchmark::State& state) {
  prepare();
  MidiInputRelay relay;
  const std::string dump = panelDump();
  for (auto _ : state) {
    relay.post(MidiBackend::InstrumentIn, dump);
    QCoreApplication::sendPostedEvents();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(dump.size()));
}
BENCHMARK(BM_PanelDumps_Posted);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
