// Phantom banks: loading and saving all 100 bank files (22,144 bytes each) as
// the store does it, without a window; and, on the real window, a click in the
// bank list that reads a bank file and refills and repaints the 128 grid rows.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/core/ModelBridge.h"
#include "ui/phantom/PhanSnd.h"
#include "support/BenchMain.h"

namespace fs = std::filesystem;
namespace PM = Phantom_Module;

namespace {

std::string Folder() {
  static const std::string dir = [] {
    std::string tmpl = (fs::temp_directory_path() / "zidbench-phantom-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return std::string("/tmp");
    setenv("XDG_CONFIG_HOME", tmpl.c_str(), 1);
    return tmpl;
  }();
  return dir;
}

std::string BankPath(int b) { return Folder() + "/Bank" + std::to_string(b) + ".mvbn"; }

// 100 banks of distinct programs in the store, each tied to its file, and the files written.
void Prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  Plv_Initial_Module::InitCat();
  PM::reset();
  std::mt19937 rng(11);
  for (int b = 0; b < PM::kBanks; ++b) {
    for (int s = 0; s < PM::kSlots; ++s) {
      std::string d(149, '\0');
      d[0] = static_cast<char>(0xF0), d[1] = 4, d[2] = 1, d[4] = 2, d[148] = static_cast<char>(0xF7);
      for (int i = 5; i < 148; ++i) d[i] = static_cast<char>(rng() & 0x7F);
      auto p = std::make_shared<Rodo_Program>();
      p->setDataStr(Rodo_Pack_Module::PutName(d, "B" + std::to_string(b) + " P" + std::to_string(s)));
      PM::PHANP[b][s] = p;
    }
    Plv_FileM_Module::Save_FileX(BankPath(b), PM::Save_Phantom_Bank(b));
    PM::LogPhantomPath(BankPath(b), b);
  }
}

void BM_SaveAllBanks(benchmark::State& state) {
  Prepare();
  std::vector<int64_t> all;
  for (int b = 0; b < PM::kBanks; ++b) all.push_back(b);
  for (auto _ : state) {
    if (PM::SaveBanks(all) != 0) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_SaveAllBanks)->Unit(benchmark::kMillisecond);

// The same files saved one after the other, each flushed on its own: what
// BM_SaveAllBanks is measured against on the same machine at the same time.
void BM_SaveAllBanksOneByOne(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    for (int b = 0; b < PM::kBanks; ++b) {
      const std::string image = PM::Save_Phantom_Bank(b);
      if (!Plv_FileM_Module::Save_FileX(BankPath(b), image)) state.SkipWithError("write failed");
    }
  }
}
BENCHMARK(BM_SaveAllBanksOneByOne)->Unit(benchmark::kMillisecond);

void BM_LoadAllBanks(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    for (int b = 0; b < PM::kBanks; ++b) {
      PM::PhantomBank = b;
      PM::PhantomPath = BankPath(b);
      PM::Display_Phantom(b);
    }
  }
  if (!PM::PHANP[99][127]->OK()) state.SkipWithError("bank not loaded");
}
BENCHMARK(BM_LoadAllBanks)->Unit(benchmark::kMillisecond);

void BM_FillGrid(benchmark::State& state) {
  Prepare();
  PM::ReadWritePHAN("W");
  ModelBridge::installForwarders();  // the window's rows follow the store through the bridge
  PhanSnd& w = PhanSnd::instance();
  w.show();
  QApplication::processEvents();
  int row = 0;
  for (auto _ : state) {
    row = 1 - row;
    w.chooseBankRow(row);  // what a click on the row does: the file read, 128 rows filled
    w.repaint();
  }
  if (PM::PhantomBank != row) state.SkipWithError("bank not chosen");
  PhanSnd::release();
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zidbench::RunWindowBenchmarks(argc, argv); }
