// The opened bank window: a full repaint with the bank list showing 128
// programs and the library list a category of 10,001 (target 16 ms); that
// category shown in the library list (100 ms) and sorted by "Preset" (50 ms);
// Select All and Delete of its 10,001 programs (100 ms); a bank-row pick to
// the program change at the MIDI output (2 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <memory>
#include <string>

#include "model/core/A_____A.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Midi_Module.h"
#include "ui/banks/BankLists.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/core/ModelBridge.h"
#include "ui/resources/FactoryBanks.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/ResourcePath.h"
#include "support/BenchMain.h"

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
  // Stopping the window's timer keeps its timeouts from firing during the processEvents calls, so
  // timer work does not run inside the measured paints.
  w->TimerIntr->stop();
  w->show();
  Rodo_Lib_Module::Libra_DisplayCat(3);
  // Pending show and layout events are handled here, so the widget has its final size before the
  // target image is sized from it.
  QApplication::processEvents();
  // The image is sized in device pixels: a 1000 x 700 widget at ratio 2 gives a 2000 x 1400 image.
  // Setting the same ratio on the image lets render draw in logical coordinates. Only the paint is
  // timed, because the lists were filled before the loop.
  QImage target(w->size() * w->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
  target.setDevicePixelRatio(w->devicePixelRatioF());
  for (auto _ : state) {
    QPainter p(&target);
    w->render(&p);
    p.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  // Releasing the singleton and resetting the library give each later benchmark an empty starting
  // state.
  MBANK::release();
  Rodo_Lib_Module::reset();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

// Category 3 filled with 10,001 valid programs with names in no order.
void FillBigCategory() {
  // Each entry copies the data string of one initialized program, so all 10,001 entries hold the
  // same valid data and differ only in name.
  auto base = std::make_shared<Rodo_Program>();
  base->Initialize();
  for (int i = 0; i < 10001; ++i) {
    auto p = std::make_shared<Rodo_Program>();
    p->setDataStr(base->getDataStr());
    // 7919 and 10001 share no factor, so (i*7919)%10001 hits each number from 0 to 10000 exactly
    // once. For example, i=1 gives 7919 and i=2 gives 5837. The names are unique but not in order.
    p->Name = "Program " + std::to_string((i * 7919) % 10001) + "            ";
    Rodo_Lib_Module::LIB_RODO[3][static_cast<size_t>(i)] = p;
  }
  Rodo_Lib_Module::LIB_SIZE[3] = 10001;
}

// The forwarders are installed before the singleton is created. The window comes back shown, with
// its timer stopped and pending events handled.
MBANK* OpenWindow() {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  ModelBridge::installForwarders();
  MBANK* w = MBANK::instance();
  w->TimerIntr->stop();
  w->show();
  QApplication::processEvents();
  return w;
}

// Each iteration first switches to category 0 with timing paused. That way the timed switch to
// category 3 always changes category and fills in 10,001 rows.
void ShowBigCategory(benchmark::State& state) {
  App app;
  FillBigCategory();
  MBANK* w = OpenWindow();
  for (auto _ : state) {
    state.PauseTiming();
    Rodo_Lib_Module::Libra_DisplayCat(0);
    QApplication::processEvents();
    state.ResumeTiming();
    Rodo_Lib_Module::Libra_DisplayCat(3);
    QApplication::processEvents();
  }
  // Reading the row count after the loop keeps the model's result in use.
  benchmark::DoNotOptimize(w->LbGridModel->rowCount());
  MBANK::release();
  Rodo_Lib_Module::reset();
}
BENCHMARK(ShowBigCategory)->Unit(benchmark::kMillisecond);

void SortBigCategoryByName(benchmark::State& state) {
  App app;
  FillBigCategory();
  MBANK* w = OpenWindow();
  Rodo_Lib_Module::Libra_DisplayCat(3);
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    // In Qt's proxy, sort(-1) returns to source order. Every timed ascending sort by column 1
    // therefore starts from the scrambled names.
    w->LbGrid->proxy()->sort(-1);
    QApplication::processEvents();
    state.ResumeTiming();
    w->LbGrid->proxy()->sort(1, Qt::AscendingOrder);
    QApplication::processEvents();
  }
  MBANK::release();
  Rodo_Lib_Module::reset();
}
BENCHMARK(SortBigCategoryByName)->Unit(benchmark::kMillisecond);

void SelectAllAndDelete(benchmark::State& state) {
  App app;
  MBANK* w = OpenWindow();
  for (auto _ : state) {
    state.PauseTiming();
    // The fill and display are redone with timing paused because the timed delete empties the
    // category.
    FillBigCategory();
    Rodo_Lib_Module::Libra_DisplayCat(3);
    QApplication::processEvents();
    state.ResumeTiming();
    bool r = false;
    // DirectConnection runs the slot at once on this thread. Q_RETURN_ARG requires a bool return,
    // and r is never checked.
    QMetaObject::invokeMethod(w, "_LibrarianSelectAll_Action", Qt::DirectConnection, Q_RETURN_ARG(bool, r));
    QMetaObject::invokeMethod(w, "_mnuLDel_Action", Qt::DirectConnection, Q_RETURN_ARG(bool, r));
    QApplication::processEvents();
  }
  MBANK::release();
  Rodo_Lib_Module::reset();
}
BENCHMARK(SelectAllAndDelete)->Unit(benchmark::kMillisecond);

// The output of the MIDI layer: counts what arrives.
struct CountingOut : MidiOut {
  int programChanges = 0;
  void Send(const std::string& bytes) override {
    // Only messages whose first byte has a high nibble of 0xC are counted, which is the MIDI
    // program-change status. 0xC3 counts; 0xB0 does not.
    if (!bytes.empty() && (static_cast<unsigned char>(bytes[0]) & 0xF0) == 0xC0) ++programChanges;
  }
};

void BankRowPickToProgramChange(benchmark::State& state) {
  App app;
  FactoryBanks::Load_Rodo_Factory(0);
  MBANK* w = OpenWindow();
  CountingOut out;
  Midi_Module::SetOutput(&out);
  int row = 0;
  for (auto _ : state) {
    // Adding before the pick makes the first pick row 1 and wraps 127 back to 0, so each pick
    // differs from the one before it.
    row = (row + 1) % 128;
    w->PrGrid->selectViewRows({row});  // the list's selection change, as a click makes it
  }
  w->TimerReq->stop();
  // The output is set back to null because out is a local that ends with this function. The check
  // then needs one program change per iteration.
  Midi_Module::SetOutput(nullptr);
  if (out.programChanges != static_cast<int>(state.iterations())) state.SkipWithError("a pick sent no program change");
  MBANK::release();
}
BENCHMARK(BankRowPickToProgramChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zidbench::RunWindowBenchmarks(argc, argv); }
