// One knob turn of the drawn controls, with its paint: a kind 3 Parameter
// given a new value, and the miniature panel's redraw of knob 17
// (DisplayControl) followed by the repaint of what it marked. Each should stay
// within half a millisecond.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "model/controls/uRodo_Module.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "ui/controls/Parameter.h"
#include "ui/controls/SmallRodoClass.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/ResourcePath.h"
#include "support/BenchMain.h"

namespace {

void setUpPictures() {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  A_____A_Pic.FetchPictures();
  ZZZZA_Pic.MakeMiniV();
}

void ParameterKnobTurn(benchmark::State& state) {
  setUpPictures();
  Parameter knob;
  knob.CntType = 3;
  knob.Min = 0;
  knob.Max = 127;
  knob.resize(27, 44);
  knob.show();
  QImage screen(knob.size(), QImage::Format_ARGB32_Premultiplied);
  int64_t v = 0;
  for (auto _ : state) {
    v = (v + 37) % 128;
    knob.SetValue(v);
    knob.render(&screen);  // the paint the repaint runs
  }
}
BENCHMARK(ParameterKnobTurn)->Unit(benchmark::kMicrosecond);

void MiniatureKnob17(benchmark::State& state) {
  setUpPictures();
  Module_New_Module::ConstructParams();
  Rodo_Functions_Module::LoadStrings();
  uRodo_Module::InitializeSmMoon();
  SmallRodoClass panel;
  panel.show();
  panel.ShowRodo(true);
  QImage screen(panel.size(), QImage::Format_ARGB32_Premultiplied);
  const QRegion dot(20, 20, 30, 30);  // both places of the dot
  int64_t v = 0;
  for (auto _ : state) {
    v = (v + 7919) % 65536;
    Module_New_Module::StoreParam(17, v, ParamOrigin::Program, false);
    panel.DisplayControl(17, true);
    panel.render(&screen, QPoint(20, 20), dot);
  }
}
BENCHMARK(MiniatureKnob17)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zidbench::RunWindowBenchmarks(argc, argv); }
