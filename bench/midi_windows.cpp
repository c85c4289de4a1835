// The MIDI windows' speed: a V-Piano press and a computer-keyboard key reach
// the output as a note-on well within 1 ms; one pressed key repaints within
// 0.5 ms and the whole V-Piano within 5 ms; listing 64 inputs and 64 outputs
// in the set-up window takes under 20 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "model/core/A_____A.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "ui/app/WindowHooks.h"
#include "ui/banks/MBANK.h"
#include "ui/controls/GrandPiano_Class.h"
#include "ui/midi/MIDI_IO.h"
#include "ui/midi/VPiano.h"
#include "ui/resources/ResourcePath.h"
#include "support/BenchMain.h"

namespace {

FakeMidiBackend* g_fake = nullptr;

// Each call closes any link still open and resets state before saving the new port names with "W".
// Initialize then builds a fresh backend through the factory, so the saved names "Port 0:out" and
// "Port 0:in" are found as soon as ports is at least 1. For example, ports = 2 lists "Port 0:out"
// and "Port 1:out" as sources and "Port 0:in" and "Port 1:in" as destinations.
void openFake(int ports) {
  Midi_OSX_Module::KillMidi_OSX();
  Midi_Module::reset();
  Midi_Module::MIDI_IN_STRING = "Port 0:out";
  Midi_Module::MIDI_OUT_STRING = "Port 0:in";
  Midi_Module::ReadWriteMidi("W");
  Midi_OSX_Module::SetBackendFactory([ports] {
    auto f = std::make_unique<FakeMidiBackend>();
    for (int i = 0; i < ports; ++i) {
      f->sourceNames.push_back("Port " + std::to_string(i) + ":out");
      f->destinationNames.push_back("Port " + std::to_string(i) + ":in");
    }
    // g_fake points at the backend the factory made last. It is read only after openFake has run,
    // and never after that backend is replaced.
    g_fake = f.get();
    return f;
  });
  Midi_OSX_Module::Initialize_Midi_OSX();
  // The raised pace keeps the queue from holding a note-on back to wire speed, so it reaches
  // sent() before the press returns.
  Midi_OSX_Module::SetPace(1e9);
}

// A press carries the left button as held and a release carries none, as real events do. sendEvent
// runs the handler before it returns.
void mouse(QWidget* w, QEvent::Type type, QPoint at) {
  QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void VPianoPressToNoteOn(benchmark::State& state) {
  openFake(2);
  VPiano::Show();
  GrandPiano_Class* g = VPiano::existing()->GrandPiano;
  for (auto _ : state) {
    mouse(g, QEvent::MouseButtonPress, QPoint(80, 70));
    // sent() is checked straight after the press because no event loop runs in between, so a
    // note-on sent later would never be seen.
    if (g_fake->sent().empty()) state.SkipWithError("no note-on");
    // Releasing and clearing are paused, so only the press is timed.
    state.PauseTiming();
    mouse(g, QEvent::MouseButtonRelease, QPoint(80, 70));
    g_fake->clearSent();
    state.ResumeTiming();
  }
  VPiano::release();
}
BENCHMARK(VPianoPressToNoteOn)->Unit(benchmark::kMicrosecond);

void KeyPressToNoteOn(benchmark::State& state) {
  openFake(2);
  MBANK* v = MBANK::instance();
  v->show();
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(v, &press);
    if (g_fake->sent().empty()) state.SkipWithError("no note-on");
    state.PauseTiming();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(v, &release);
    // This runs directly inside the pause, so whatever it sends is cleared before the next key
    // press is timed.
    MIDI_IO::instance()->TimerNote_Action();
    g_fake->clearSent();
    state.ResumeTiming();
  }
  MBANK::release();
  MIDI_IO::release();
}
BENCHMARK(KeyPressToNoteOn)->Unit(benchmark::kMicrosecond);

void RepaintOnePressedKey(benchmark::State& state) {
  GrandPiano_Class g(nullptr);
  // The image is sized in device pixels so the render fits on a scaled screen.
  QImage target(g.size() * g.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    g.PianoZone(80, 70);
    g.PaintKey(7);
    // Only an 18 by 86 strip at CurX is drawn, to time one key and not the whole keyboard.
    g.render(&target, QPoint(g.CurX, 0), QRegion(g.CurX, 0, 18, 86));
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(RepaintOnePressedKey)->Unit(benchmark::kMicrosecond);

void RepaintWholeVPiano(benchmark::State& state) {
  VPiano::Show();
  VPiano* v = VPiano::existing();
  QImage target(v->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    v->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  VPiano::release();
}
BENCHMARK(RepaintWholeVPiano)->Unit(benchmark::kMicrosecond);

void ListSixtyFourPortsEachWay(benchmark::State& state) {
  openFake(64);
  MIDI_IO* w = MIDI_IO::instance();
  // Every iteration lists all 64 sources and 64 destinations again.
  for (auto _ : state) w->DisplayDevices();
  MIDI_IO::release();
}
BENCHMARK(ListSixtyFourPortsEachWay)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The first lambda loads resources, strings and window hooks and sets volume and octave. The
  // second closes the MIDI link.
  return zidbench::RunWindowBenchmarks(
      argc, argv,
      [] {
        ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
        Rodo_Functions_Module::LoadStrings();
        A_____A.MidiVolume = 100;
        A_____A.octave = 60;
        WindowHooks::InstallAll();
      },
      [] { Midi_OSX_Module::KillMidi_OSX(); });
}
