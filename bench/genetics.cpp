// The genetics window: a press of a breeding button (Mix, Morph, Mutate,
// Random) that breeds 128 children and repaints their list, and a press of
// "Change" over the mother's bank of 128 programs. Each holds the event loop
// for its whole run, so it has one frame (16 ms) to finish.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <memory>
#include <random>
#include <string>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/RandomSource.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "support/TestEnv.h"
#include "ui/generator/Gene.h"

namespace {

Gene& Window() {
  static Gene* w = [] {
    zidtest::preparePreferencesFolder();
    Module_New_Module::ConstructParams();
    Rodo_Functions_Module::LoadStrings();
    A_____A.QHEAD = std::string("\xF0\x04\x01", 3);
    A_____A.BITRES = 1;
    std::mt19937 rng(5);
    for (int k = 0; k < 128; ++k) {
      std::string d(149, '\0');
      d[0] = static_cast<char>(0xF0), d[1] = 4, d[2] = 1, d[4] = 2, d[148] = static_cast<char>(0xF7);
      for (int i = 5; i < 148; ++i) d[i] = static_cast<char>(rng() & 0x7F);
      auto p = std::make_shared<Rodo_Program>();
      p->setDataStr(Rodo_Pack_Module::PutName(d, "Bench " + std::to_string(k)));
      Rodo_Banks::Put(0, k, p);
    }
    RandomSource::instance().seed(9);
    Gene::ShowMe();
    Gene* g = &Gene::instance();
    g->Model.PRrow = {3, 70};
    QApplication::processEvents();
    return g;
  }();
  return *w;
}

void Breed(benchmark::State& state) {
  Gene& w = Window();
  QPushButton* button = w.GenQ[static_cast<size_t>(state.range(0))];
  for (auto _ : state) {
    button->click();  // what a mouse click on it runs
    w.Kids->repaint();
  }
  if (!w.Model.HasKids()) state.SkipWithError("no children");
}
BENCHMARK(Breed)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void Adjust(benchmark::State& state) {
  Gene& w = Window();
  w.AdjBox->setCurrentIndex(17);
  w.AdjSlid->setValue(1000);
  for (auto _ : state) {
    w.PushButton2->click();
    w.Kids->repaint();
  }
  if (!w.Model.HasKids()) state.SkipWithError("no children");
}
BENCHMARK(Adjust)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Gene::release();
  return 0;
}
