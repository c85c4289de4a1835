// One paint of the program grid: a 210 × 154 grid (seven rows visible) must
// paint in well under 2 ms, and the number of rows it holds must not matter:
// 896 rows paint like 7, since only the visible rows are drawn.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "ui/controls/VdrGridCont.h"
#include "ui/resources/ResourcePath.h"

namespace {

void PaintGrid(benchmark::State& state) {
  VdrGridCont grid;
  grid.Style = 1;
  grid.resize(210, 154);
  grid.Open();
  grid.GetCaption = [](int row, int col) {
    return col == 0 ? QStringLiteral("A:%1").arg(row % 128 + 1, 3, 10, QLatin1Char('0'))
                    : QStringLiteral("Program name %1").arg(row);
  };
  grid.Rows = static_cast<int>(state.range(0));
  grid.ResetTopIndex();
  grid.Row = 2;
  QImage target(210, 154, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter g(&target);
    grid.RePaint(g);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(PaintGrid)->Arg(7)->Arg(128)->Arg(896)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
