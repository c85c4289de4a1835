// The Classic window at 1900 x 678 on the recording MIDI port: a knob drag
// event to its two messages, a panel dump at the input to the repainted
// window (advanced panel closed and open), a step-box press to its dump and
// box, and one tick of the advanced panel's slide.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>

#include "support/MidiState.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "ui/app/WindowHooks.h"
#include "ui/core/AppBase.h"
#include "ui/resources/ResourcePath.h"
#include "ui/views/classic/AdvCont.h"
#include "ui/views/classic/MoonClass.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/views/classic/RodoBarClass.h"
#include "support/BenchMain.h"

namespace {

// The backend factory sets this when the MIDI module builds its backend, and closeWindow clears
// it. It is null before that, which is why trimSent checks it.
FakeMidiBackend* g_fake = nullptr;

// A fresh edit buffer, the fake port and the window, settled.
MoonLG* openWindow() {
  zidtest::resetMidiState();
  Rodo_Functions_Module::LoadStrings();
  Rodo_Functions_Module::LoadStrings1();
  Plv_Initial_Module::InitCat();
  A_____A.BITRES = 1;
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  WindowHooks::InstallModelSeams();
  // This deletes any settings file left by an earlier run, so setup does not depend on it.
  std::filesystem::remove(Midi_Module::SettingsPath());
  // Each factory call makes a new fake whose port names match MIDI_OUT_STRING and MIDI_IN_STRING
  // below. It keeps a raw pointer in g_fake while the unique_ptr hands ownership to the MIDI
  // module. The factory must be installed before Initialize_Midi_OSX.
  Midi_OSX_Module::SetBackendFactory([] {
    auto f = std::make_unique<FakeMidiBackend>();
    f->destinationNames = {"Synth:in"};
    f->sourceNames = {"Synth:out"};
    g_fake = f.get();
    return f;
  });
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_Module::MIDI_IN_STRING = "Synth:out";
  Midi_OSX_Module::Initialize_Midi_OSX();
  // Output() can be null, so the pace is set only when a queue exists.
  if (MidiOutputQueue* q = Midi_OSX_Module::Output()) q->setPace(1e9, 1e9);
  // The width callback ignores its argument and always reports 1920, so the window layout does not
  // depend on the machine's screen.
  AppBase::ScreenWidth = [](int) { return 1920; };
  MoonLG* w = MoonLG::open();
  QApplication::processEvents();
  return w;
}

void closeWindow() {
  if (MoonLG* w = MoonLG::exists()) {
    w->close();
    // Sending the DeferredDelete events destroys the closed window now, before MIDI is shut down
    // and the factory removed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Midi_OSX_Module::KillMidi_OSX();
  Midi_OSX_Module::SetBackendFactory(nullptr);
  g_fake = nullptr;
  std::filesystem::remove(Midi_Module::SettingsPath());
}

void trimSent(benchmark::State& state) {
  state.PauseTiming();
  // Once more than 1000 messages are recorded they are cleared, with timing paused. This keeps the
  // record from growing across many iterations without counting the clear.
  if (g_fake && g_fake->sent().size() > 1000) g_fake->clearSent();
  state.ResumeTiming();
}

void openAdvanced(MoonLG* w) {
  w->MoonBarC_ShowMenu(10);
  while (!w->AdvC->isVisible()) w->tTimer_Action();
  QApplication::processEvents();
}

void KnobDragToTwoMessages(benchmark::State& state) {
  MoonLG* w = openWindow();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(102, 123), QPointF(102, 123), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // The single press before the loop makes every later move a drag. Moves alternate between 39 px
  // above it and 40 px to its right. flush(100) pushes the queued bytes to the fake before
  // trimming.
  QApplication::sendEvent(w->MoonC, &press);
  bool up = false;
  for (auto _ : state) {
    up = !up;
    const QPointF at = up ? QPointF(102, 84) : QPointF(142, 123);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->MoonC, &move);
    if (MidiOutputQueue* q = Midi_OSX_Module::Output()) q->flush(100);
    trimSent(state);
  }
  closeWindow();
}
BENCHMARK(KnobDragToTwoMessages)->Unit(benchmark::kMicrosecond);

void PanelDumpToRepaintedWindow(benchmark::State& state) {
  MoonLG* w = openWindow();
  if (state.range(0) != 0) openAdvanced(w);
  std::array<int64_t, 112> values{};
  std::array<int64_t, 24> name{};
  const std::string text = "Bench Lead  Second Half ";
  // Each character goes through unsigned char so bytes above 127 stay positive. The text is
  // exactly 24 characters long.
  for (size_t k = 0; k < 24; ++k) name[k] = static_cast<unsigned char>(text[k]);
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    for (int i = 0; i < 112; ++i) {
      const auto min = static_cast<int64_t>(A_____A.SlidMin[static_cast<size_t>(i)]);
      const auto max = static_cast<int64_t>(A_____A.SlidMax[static_cast<size_t>(i)]);
      // Each value stays within [min, max] and changes every round. For example, with min 0, max
      // 127, round 1 and i 2: (7919+262)%128 = 117.
      values[static_cast<size_t>(i)] = min + (round * 7919 + i * 131) % (max - min + 1);
    }
    values[73] = 0;
    // The dump is built with timing paused. The timed part is injecting it at the instrument
    // input, handling events and a synchronous repaint.
    const std::string dump = Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, name, round % 32));
    state.ResumeTiming();
    g_fake->inject(MidiBackend::InstrumentIn, dump);
    QApplication::processEvents();
    w->repaint();
  }
  closeWindow();
}
// range(0) picks the case: 0 leaves the advanced panel closed, 1 opens it before the loop.
BENCHMARK(PanelDumpToRepaintedWindow)->Arg(0)->Arg(1)->ArgName("advanced")->Unit(benchmark::kMillisecond);

void StepBoxToDumpAndBox(benchmark::State& state) {
  MoonLG* w = openWindow();
  openAdvanced(w);
  AdvPanel* keyboard = w->AdvC->KEYTSC;
  QPoint at;
  for (const auto& b : keyboard->boxes)
    if (b.key == 79) at = QPoint(b.left + b.width / 2, b.top + b.height / 2);
  for (auto _ : state) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(keyboard, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(keyboard, &release);
    if (MidiOutputQueue* q = Midi_OSX_Module::Output()) q->flush(100);
    keyboard->repaint();
    trimSent(state);
  }
  closeWindow();
}
BENCHMARK(StepBoxToDumpAndBox)->Unit(benchmark::kMicrosecond);

// Each iteration times one slide tick and its repaint. Once the panel is fully visible, two
// untimed menu calls restart the slide, so every timed tick belongs to a slide in progress.
void OneSlideTick(benchmark::State& state) {
  MoonLG* w = openWindow();
  w->MoonBarC_ShowMenu(10);
  for (auto _ : state) {
    w->tTimer_Action();
    w->repaint();
    if (w->AdvC->isVisible()) {
      state.PauseTiming();
      w->MoonBarC_ShowMenu(10);  // closed
      w->MoonBarC_ShowMenu(10);  // and sliding again from the start
      state.ResumeTiming();
    }
  }
  closeWindow();
}
BENCHMARK(OneSlideTick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zidbench::RunWindowBenchmarks(argc, argv); }
