// The MIDI input path: incoming controller pairs and 149-byte panel dumps
// handled per second, by the input filter alone and through the hand-over from
// the platform's thread to the event loop. A MIDI cable carries 3,125 bytes a
// second; the target is at least 100 times that.
//
// Over JACK: a client that fills every cycle with the playing of a keyboard is
// read in turns by the editor's keyboard input (opened as the editor opens it,
// handing every event over to the event loop) and by a bare client that only
// counts the events in its process callback. Both take from the same source on
// the same server, alternating, so the load of the machine falls on both alike;
// the ratio of events taken per second tells what the editor's input loses.

#include <benchmark/benchmark.h>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <rtmidi/RtMidi.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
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
#include "port/RtMidiBackend.h"
#include "support/JackInstrument.h"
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

// A JACK client with one port: a flood source or a bare reader.
class BareClient {
 public:
  BareClient(const char* name, const char* port, unsigned long flags, JackProcessCallback process) {
    jack_status_t status{};
    client_ = jack_client_open(name, JackNoStartServer, &status);
    if (client_ == nullptr) return;
    port_ = jack_port_register(client_, port, JACK_DEFAULT_MIDI_TYPE, flags, 0);
    if (port_ == nullptr || jack_set_process_callback(client_, process, this) != 0 || jack_activate(client_) != 0) {
      jack_client_close(client_);
      client_ = nullptr;
    }
  }
  ~BareClient() {
    if (client_ != nullptr) jack_client_close(client_);
  }
  bool ok() const { return client_ != nullptr; }
  jack_client_t* client() const { return client_; }
  jack_port_t* port() const { return port_; }
  std::atomic<uint64_t> events{0};

 private:
  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
};

// Writes as much poly aftertouch as one cycle holds.
int floodCycle(jack_nframes_t frames, void* self) {
  auto* c = static_cast<BareClient*>(self);
  void* buffer = jack_port_get_buffer(c->port(), frames);
  jack_midi_clear_buffer(buffer);
  uint64_t n = 0;
  while (jack_midi_data_t* slot = jack_midi_event_reserve(buffer, 0, 3)) {
    slot[0] = 0xA0;
    slot[1] = 0x3C;
    slot[2] = static_cast<jack_midi_data_t>(n++ & 0x7F);
  }
  c->events.fetch_add(n, std::memory_order_relaxed);
  return 0;
}

// Only counts.
int countCycle(jack_nframes_t frames, void* self) {
  auto* c = static_cast<BareClient*>(self);
  c->events.fetch_add(jack_midi_get_event_count(jack_port_get_buffer(c->port(), frames)), std::memory_order_relaxed);
  return 0;
}

void BM_JackKeyboardFlood_EditorAgainstBareReader(benchmark::State& state) {
  prepare();
  zidtest::JackServer server;
  try {
    if (!server.start(256, 48000)) {
      state.SkipWithError("no JACK server here");
      return;
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  {
    BareClient source("flood", "out", JackPortIsOutput, floodCycle);
    BareClient bare("bare", "in", JackPortIsInput, countCycle);
    std::unique_ptr<RtMidiBackend> editor = RtMidiBackend::create(RtMidi::UNIX_JACK);
    if (!source.ok() || !bare.ok() || !editor) {
      state.SkipWithError("the JACK clients could not be made");
      return;
    }
    MidiInputRelay relay;
    std::atomic<uint64_t> taken{0};
    editor->setInputHandler([&](MidiBackend::Input which, std::string bytes) {
      taken.fetch_add(1, std::memory_order_relaxed);
      relay.post(which, std::move(bytes));
    });
    const std::string from = std::string(jack_port_name(source.port()));
    // One turn: what the reader took, and what the source sent, in the window.
    auto turn = [&](const std::function<uint64_t()>& count, double& takenSum, double& sentSum, double& seconds) {
      QCoreApplication::processEvents();
      const uint64_t takenBefore = count(), sentBefore = source.events.load();
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
      }
      takenSum += static_cast<double>(count() - takenBefore);
      sentSum += static_cast<double>(source.events.load() - sentBefore);
      seconds += static_cast<double>(t.nsecsElapsed()) / 1e9;
    };
    double editorTaken = 0, editorSent = 0, editorSeconds = 0, bareTaken = 0, bareSent = 0, bareSeconds = 0;
    for (auto _ : state) {
      if (!editor->openInput(MidiBackend::KeyboardIn, from)) {
        state.SkipWithError("the editor's keyboard input could not be connected");
        return;
      }
      turn([&] { return taken.load(); }, editorTaken, editorSent, editorSeconds);
      editor->closeInput(MidiBackend::KeyboardIn);
      jack_connect(bare.client(), from.c_str(), jack_port_name(bare.port()));
      WaitForJackConnection(bare.port());
      turn([&] { return bare.events.load(); }, bareTaken, bareSent, bareSeconds);
      jack_port_disconnect(bare.client(), bare.port());
    }
    state.counters["editor_events_per_s"] = editorTaken / editorSeconds;
    state.counters["bare_events_per_s"] = bareTaken / bareSeconds;
    state.counters["editor_to_bare"] = (editorTaken / editorSeconds) / (bareTaken / bareSeconds);
    state.counters["editor_took_of_sent"] = editorTaken / editorSent;
    state.counters["bare_took_of_sent"] = bareTaken / bareSent;
    state.counters["relay_dropped"] = static_cast<double>(relay.dropped());
    editor->setInputHandler(nullptr);
    editor.reset();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_JackKeyboardFlood_EditorAgainstBareReader)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
