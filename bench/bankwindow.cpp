// A full repaint of the opened bank window: the bank list showing 128
// programs, the library list showing a category of 10,001 programs, the
// category column, the buttons and the miniature panel. Target: 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <memory>
#include <string>

#include "model/core/A_____A.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/banks/MBANK.h"
#include "ui/core/App.h"
#include "ui/files/FactoryBanks.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/ResourcePath.h"

namespace {

void FullRepaint(benchmark::State& state) {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  App app;
  ZZZZA_Pic.MakeMiniV();
  FactoryBanks::Load_Rodo_Factory(0);
  for (int i = 0; i < 10001; ++i) {
    auto p = std::make_shared<Rodo_Program>();
    p->Name = "Program " + std::to_string(i) + "            ";
    Rodo_Lib_Module::LIB_RODO[3][static_cast<size_t>(i)] = p;
  }
  Rodo_Lib_Module::LIB_SIZE[3] = 10001;
  MBANK* w = MBANK::instance();
  w->TimerIntr->stop();
  w->show();
  Rodo_Lib_Module::Libra_DisplayCat(3);
  QApplication::processEvents();
  QImage target(w->size() * w->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
  target.setDevicePixelRatio(w->devicePixelRatioF());
  for (auto _ : state) {
    QPainter p(&target);
    w->render(&p);
    p.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  MBANK::release();
  Rodo_Lib_Module::reset();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_CONFIG_HOME", QDir::tempPath().toUtf8() + "/zid-bench-bankwindow");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
