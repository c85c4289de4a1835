// The MIDI link's figures, which the end-to-end tests over JACK check only
// loosely (they may run on a busy machine):
//   an edit made while the echoes of a flood fill the output's backlog leaves
//   within the backlog's wire time and a little: 1.5 s + 0.5 s = 2 s;
//   a click's bank select, program change and request leave within 2 s while
//   the keyboard's lane is full;
//   ports that come back under their names are connected again within 2 s of
//   the platform's notice (the editor's share of "within a second or two");
//   a MIDI server that runs again is opened, with the saved ports connected,
//   within the two seconds between the editor's looks and a little: 2.5 s.
// Each run is one event; its counters give the time and the limit.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/BenchMain.h"
#include "support/MidiState.h"

namespace {

bool runUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QThread::usleep(200);
  }
  return true;
}

void report(benchmark::State& state, double seconds, double limit) {
  state.SetIterationTime(std::max(seconds, 0.0));
  state.counters["seconds"] = seconds;
  state.counters["limit_s"] = limit;
  state.counters["within"] = seconds >= 0 && seconds <= limit ? 1 : 0;
}

// Echoes of 20 bytes offered until the queue drops them (its backlog is
// full), then one edit of the user's: the time until the edit leaves.
void EditBehindAFullEchoBacklog(benchmark::State& state) {
  const double limit = MidiOutputQueue::kEchoBacklogSeconds + 0.5;
  const std::string edit("\xB0\x03\x4E", 3);
  for (auto _ : state) {
    bool left = false;
    MidiOutputQueue q([&](const std::string& m) {
      if (m == edit) left = true;
      return true;
    });
    const std::string echo = "\xF0\x7D" + std::string(17, '\x11') + "\xF7";
    while (q.echoesDropped() == 0) q.SendEcho(echo);
    QElapsedTimer t;
    t.start();
    q.Send(edit);
    const bool done = runUntil([&] { return left; }, 30000);
    const double seconds = done ? t.nsecsElapsed() / 1e9 : -1;
    if (!done) state.SkipWithError("the edit did not leave");
    report(state, seconds, limit);
  }
}
BENCHMARK(EditBehindAFullEchoBacklog)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Aftertouch from the keyboard offered until its lane drops it (full), then a
// click's messages in the editor's lane: the time until the request leaves.
void AClickBesideAFullKeyboardLane(benchmark::State& state) {
  const double limit = 2.0;
  const std::string request("\xF0\x04\x01\x00\x06\x07\xF7", 7);
  for (auto _ : state) {
    bool left = false;
    MidiOutputQueue q([&](const std::string& m) {
      if (m == request) left = true;
      return true;
    });
    for (int i = 0; q.keyboardDropped() == 0; ++i)
      q.SendKeyboard(std::string{'\xA0', static_cast<char>((i >> 7) & 0x7F), static_cast<char>(i & 0x7F)});
    QElapsedTimer t;
    t.start();
    for (const std::string& m : {std::string("\xB0\x00\x00", 3), std::string("\xB0\x20\x00", 3), std::string("\xC0\x07", 2), request})
      q.Send(m);
    const bool done = runUntil([&] { return left; }, 30000);
    const double seconds = done ? t.nsecsElapsed() / 1e9 : -1;
    if (!done) state.SkipWithError("the request did not leave");
    report(state, seconds, limit);
  }
}
BENCHMARK(AClickBesideAFullKeyboardLane)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The fake connection as the editor opens it on the instrument's saved ports;
// running: whether a connection made now finds a server.
struct Link {
  FakeMidiBackend* fake = nullptr;
  bool running = true;
  Link() {
    zidtest::resetMidiState();
    Midi_OSX_Module::SetBackendFactory([this] {
      auto f = std::make_unique<FakeMidiBackend>();
      f->destinationNames = {"Synth:in"};
      f->sourceNames = {"Synth:out"};
      f->clientOk = running;
      fake = f.get();
      return f;
    });
    Midi_Module::MIDI_OUT_STRING = "Synth:in";
    Midi_Module::MIDI_IN_STRING = "Synth:out";
    Midi_Module::ReadWriteMidi("W");
    Midi_OSX_Module::Initialize_Midi_OSX();
  }
  ~Link() {
    Midi_OSX_Module::KillMidi_OSX();
    Midi_OSX_Module::SetBackendFactory(nullptr);
  }
  static bool connected() {
    return Midi_OSX_Module::OutputPort() == "Synth:in" && Midi_OSX_Module::InputPort() == "Synth:out";
  }
};

// The instrument's ports go, then come back under the same names with the
// platform's notice (from its own thread): the time until both are connected
// again.
void PortsThatComeBackAreConnectedAgain(benchmark::State& state) {
  const double limit = 2.0;
  Link link;
  if (!runUntil(Link::connected, 5000)) state.SkipWithError("the ports did not open");
  for (auto _ : state) {
    FakeMidiBackend* fake = link.fake;
    fake->vanish("Synth:in");
    fake->vanish("Synth:out");
    if (!runUntil([] { return Midi_OSX_Module::OutputPort().empty() && Midi_OSX_Module::InputPort().empty(); },
                  10000)) {
      state.SkipWithError("the ports were not let go");
      break;
    }
    QElapsedTimer t;
    t.start();
    std::thread platform([fake] {
      fake->comeBack("Synth:in");
      fake->comeBack("Synth:out");
    });
    platform.join();
    const bool done = runUntil(Link::connected, 30000);
    const double seconds = done ? t.nsecsElapsed() / 1e9 : -1;
    if (!done) state.SkipWithError("the ports were not connected again");
    report(state, seconds, limit);
  }
}
BENCHMARK(PortsThatComeBackAreConnectedAgain)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The MIDI server goes (the platform says so from its own thread) and none
// runs for a while; then one runs again: the time until the editor has opened
// it and connected the saved ports.
void AServerThatRunsAgainIsOpenedAgain(benchmark::State& state) {
  const double limit = 2.5;
  Link link;
  if (!runUntil(Link::connected, 5000)) state.SkipWithError("the ports did not open");
  for (auto _ : state) {
    link.running = false;
    FakeMidiBackend* fake = link.fake;
    std::thread platform([fake] { fake->loseServer(); });
    platform.join();
    if (!runUntil([] { return Midi_Module::ServerGone; }, 10000)) {
      state.SkipWithError("the server's going was not heard");
      break;
    }
    runUntil([] { return false; }, 500);  // a while without a server
    link.running = true;
    QElapsedTimer t;
    t.start();
    const bool done = runUntil(Link::connected, 30000);
    const double seconds = done ? t.nsecsElapsed() / 1e9 : -1;
    if (!done) state.SkipWithError("the server was not opened again");
    report(state, seconds, limit);
  }
}
BENCHMARK(AServerThatRunsAgainIsOpenedAgain)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return zidbench::RunWindowBenchmarks(argc, argv);
}
