// The front panel at 1900 x 560: one control set and painted, the whole panel
// set and painted, a rescale, and a knob drag event to its two messages at the
// recording MIDI port.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "ui/resources/ResourcePath.h"
#include "ui/views/classic/MoonClass.h"
#include "support/BenchMain.h"
#include "support/FakePort.h"

namespace {

std::unique_ptr<MoonClass> makePanel() {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  A_____A.PaintLabelON = true;
  // PaintLabelON is set before the panel is built. Resize(1900) and processEvents then settle its
  // layout.
  auto p = std::make_unique<MoonClass>();
  p->Resize(1900);
  QApplication::processEvents();
  return p;
}

void OneControl(benchmark::State& state) {
  auto p = makePanel();
  int64_t v = 0;
  for (auto _ : state) {
    v = (v + 1111) % 65536;
    p->SetValueKB(32, v, true);
    const auto& c = *p->ParC[32];
    // Only the rectangle of control 32 is repainted, with its coordinates converted to int.
    p->repaint(QRect(static_cast<int>(c.Left), static_cast<int>(c.Top), static_cast<int>(c.Width),
                     static_cast<int>(c.Height)));
  }
}
BENCHMARK(OneControl)->Unit(benchmark::kMicrosecond);

void WholePanel(benchmark::State& state) {
  auto p = makePanel();
  int64_t round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 17; i <= 66; ++i) {
      const auto& c = *p->ParC[static_cast<size_t>(i)];
      // Taking the value modulo Max+1 keeps it within 0..Max. With Max 127, round 1 and i 17, this
      // gives 10146 % 128 = 34.
      p->SetValue(i, (round * 7919 + i * 131) % (c.Max + 1), false);
    }
    // Each LCD line is 12 characters long.
    p->SetLCD("Warm Brass  ", "Lead 12     ", false);
    p->reDraw(false);
    p->repaint();
  }
}
BENCHMARK(WholePanel)->Unit(benchmark::kMillisecond);

// Each rescale goes to a width other than the last, so every picture is scaled again.
void ResizeTo1900(benchmark::State& state) {
  auto p = makePanel();
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    // Switching between 1899 and 1900 means no resize ever repeats the previous width.
    p->Resize(odd ? 1899 : 1900);
  }
}
BENCHMARK(ResizeTo1900)->Unit(benchmark::kMillisecond);

void KnobDragToPort(benchmark::State& state) {
  Module_New_Module::ConstructParams();
  FakeMidiBackend* fake = nullptr;
  zidtest::useFakePort(fake, false);
  std::filesystem::remove(Midi_Module::SettingsPath());
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  // The fake port is set up, the settings file removed and the output named before MIDI starts,
  // and all of this happens before the panel exists.
  Midi_OSX_Module::Initialize_Midi_OSX();
  auto p = makePanel();
  // The lambda keeps a raw pointer to the panel. Using the panel as context ends the connection
  // when the panel is destroyed. Each ValueChanged sends that control's current value through
  // ChangeParam.
  QObject::connect(p.get(), &MoonClass::ValueChanged, p.get(), [q = p.get()](int i) {
    RODO_Midi_Module::ChangeParam(i, static_cast<float>(q->ParC[static_cast<size_t>(i)]->Value), false);
  });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(102, 123), QPointF(102, 123), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(p.get(), &press);
  bool up = false;
  for (auto _ : state) {
    up = !up;
    const QPointF at = up ? QPointF(102, 84) : QPointF(142, 123);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The same press and alternating moves as the Classic drag, but sent to the panel itself.
    // Trimming runs with timing paused.
    QApplication::sendEvent(p.get(), &move);
    state.PauseTiming();
    if (fake && fake->sent().size() > 1000) fake->clearSent();
    state.ResumeTiming();
  }
  // The fake port is closed here, and the panel is destroyed afterwards, when p goes out of scope.
  zidtest::closeFakePort();
}
BENCHMARK(KnobDragToPort)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zidbench::RunWindowBenchmarks(argc, argv); }
