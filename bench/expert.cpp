// The Expert view at 1009 x 695: the full refresh and its repaint, a digit
// typed into the open value field to its bytes at the recording MIDI port, and
// one slider drag step to its bytes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <filesystem>
#include <string>

#include <stdlib.h>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/VdrVirClass.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/MidiState.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/ResourcePath.h"
#include "ui/views/expert/ExpertControls.h"
#include "ui/views/expert/MMAIN.h"
#include "support/BenchMain.h"
#include "support/FakePort.h"

namespace {

// useFakePort fills this in and closeWindow clears it. trimSent skips clearing while it is null.
FakeMidiBackend* g_fake = nullptr;

MMAIN* openWindow() {
  zidtest::resetMidiState();
  Rodo_Functions_Module::LoadStrings();
  Plv_Initial_Module::InitCat();
  A_____A.SetSliderZone();
  A_____A.BITRES = 1;
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  A_____A_Pic.FetchPictures();
  // The fake port is set up and the settings file removed before the output is named and MIDI is
  // started.
  zidtest::useFakePort(g_fake, false);
  std::filesystem::remove(Midi_Module::SettingsPath());
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_OSX_Module::Initialize_Midi_OSX();
  Midi_OSX_Module::SetPace(1e9);
  MMAIN* w = MMAIN::open();
  QApplication::processEvents();
  return w;
}

void closeWindow() {
  if (MMAIN* w = MMAIN::exists()) w->close();
  // Deferred deletes are sent even when no window exists, and then the fake port is closed.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  zidtest::closeFakePort();
  g_fake = nullptr;
}

void trimSent(benchmark::State& state) {
  state.PauseTiming();
  if (g_fake && g_fake->sent().size() > 1000) g_fake->clearSent();
  state.ResumeTiming();
}

void FullRefreshAndRepaint(benchmark::State& state) {
  MMAIN* w = openWindow();
  int64_t round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 17; i <= 45; ++i)
      Module_New_Module::StoreParam(i, (round * 7919 + i * 131) % 65536, ParamOrigin::Program, false);
    w->DisplayRodo();
    w->Surface->repaint();
  }
  closeWindow();
}
BENCHMARK(FullRefreshAndRepaint)->Unit(benchmark::kMillisecond);

void DigitToPort(benchmark::State& state) {
  MMAIN* w = openWindow();
  w->LabelMouseUp(17);  // the field open over box 17
  const char digits[] = "123456";
  int k = 0;
  for (auto _ : state) {
    // After six digits the field is cleared with timing paused, so it holds 1, 12, up to 123456
    // and then starts again.
    if (k == 6) {
      state.PauseTiming();
      w->ValText->clear();
      k = 0;
      state.ResumeTiming();
    }
    const char c = digits[k++];
    // Qt's Key_0 to Key_9 are consecutive, so adding the digit gives its key code. The event text
    // carries the same character.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(w->ValText, &press);
    trimSent(state);
  }
  closeWindow();
}
BENCHMARK(DigitToPort)->Unit(benchmark::kMicrosecond);

void SliderStepToPort(benchmark::State& state) {
  MMAIN* w = openWindow();
  MMAIN_ParC* s = w->ParC.at(32);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 9), QPointF(10, 9), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // The press at (10,9) starts the drag on slider 32. The moves then alternate between x 80 and x
  // 20, so each step changes the value.
  QApplication::sendEvent(s, &press);
  bool right = false;
  for (auto _ : state) {
    right = !right;
    const QPointF at = right ? QPointF(80, 9) : QPointF(20, 9);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s, &move);
    trimSent(state);
  }
  closeWindow();
}
BENCHMARK(SliderStepToPort)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zidbench::RunWindowBenchmarks(argc, argv); }
