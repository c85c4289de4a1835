// The picture accessors: a call on a kept picture (the paint code asks for its
// pictures on every repaint), and the first opening of every picture.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "ui/resources/Pictures.h"
#include "ui/resources/ResourcePath.h"

namespace {

void KeptPicture(benchmark::State& state) {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  _x_ThumbUp::ThumbUp();
  for (auto _ : state) benchmark::DoNotOptimize(_x_ThumbUp::ThumbUp());
}
BENCHMARK(KeptPicture);

void OpenEveryPicture(benchmark::State& state) {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  for (auto _ : state) {
    Pictures::forgetAll();
    for (int i = 0; i < kPictureItemCount; ++i) benchmark::DoNotOptimize(Pictures::picture(i));
  }
}
BENCHMARK(OpenEveryPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
