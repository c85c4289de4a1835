// Start-up to the default window shown, against a bare Qt program that only
// shows an empty window. Each iteration starts a fresh process (this program
// again, told which of the two to be), so both include loading the libraries
// and the toolkit's own start; the editor reads a full editor data file and a
// librarian of 3,000 programs from a temporary preferences folder.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Additions_Module.h"
#include "model/core/ZZZZA.h"
#include "model/files/Rodo_File_Load_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/app/FileTypes.h"
#include "ui/app/ZidApplication.h"
#include "ui/resources/ResourcePath.h"
#include "support/TestEnv.h"

namespace {

int g_argc = 1;
char g_arg0[] = "bench_startup";
char* g_argv[] = {g_arg0, nullptr};

// Waits until the window can be seen (at most two seconds).
void waitShown(QWidget* w) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  do {
    QCoreApplication::processEvents();
  } while (!(w->windowHandle() && w->windowHandle()->isExposed()) && std::chrono::steady_clock::now() < end);
}

[[noreturn]] void bareChild(int out) {
  QApplication app(g_argc, g_argv);
  QWidget window;
  window.resize(1280, 740);
  window.show();
  waitShown(&window);
  (void)!write(out, "x", 1);
  _exit(0);
}

[[noreturn]] void editorChild(int out) {
  ZidApplication qapp(g_argc, g_argv);
  ResourcePath::setFolder(ZID_RESOURCES_DIR);
  _InitFileTypes();
  App app;
  app.Event_Open();
  app.MakeDefaultView();
  waitShown(MBANK::instance());
  (void)!write(out, "x", 1);
  _exit(0);
}

std::string g_self;

// Starts this program as a child of the given kind and returns once it
// reported its window shown (seconds), or -1.
double timeChild(const char* kind) {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  const std::string fd = std::to_string(fds[1]);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    execl(g_self.c_str(), g_self.c_str(), "--startup-child", kind, fd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char c;
  const bool shown = read(fds[0], &c, 1) == 1;
  const auto stop = std::chrono::steady_clock::now();
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!shown) return -1;
  return std::chrono::duration<double>(stop - start).count();
}

void runTimed(benchmark::State& state, const char* kind) {
  for (auto _ : state) {
    const double s = timeChild(kind);
    if (s < 0) {
      state.SkipWithError("the child did not show its window");
      return;
    }
    state.SetIterationTime(s);
  }
}

void BM_BareQtWindow(benchmark::State& state) {
  runTimed(state, "bare");
}
void BM_EditorStartup(benchmark::State& state) {
  runTimed(state, "editor");
}

BENCHMARK(BM_BareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_EditorStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// A preferences folder with a full editor data file and 3,000 programs in the
// librarian, spread over the 32 categories.
std::string preparePreferences() {
  const std::string folder = zidtest::preparePreferencesFolder();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (int b = 0; b <= 6; ++b)
    for (int p = 0; p < 128; ++p) {
      auto prog = std::make_shared<Rodo_Program>();
      prog->Initialize();
      prog->Rename("Bench " + std::to_string(b) + "-" + std::to_string(p));
      Rodo_Banks::Put(b, p, prog);
    }
  std::string why;
  if (!Rodo_File_Load_Module::PreSave_Rodo(&why)) std::fprintf(stderr, "editor data not written: %s\n", why.c_str());
  for (int i = 0; i < 3000; ++i) Rodo_Lib_Module::AddPresetToLibLg(Rodo_Banks::Slot(i % 7, i % 128), i % 32);
  if (!ZZZZA.Save_RodoLib(Rodo_Lib_Module::LibraryFilePath(), &why))
    std::fprintf(stderr, "librarian not written: %s\n", why.c_str());
  Rodo_Lib_Module::reset();
  A_____A.reset();
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--startup-child") {
    const int out = std::atoi(argv[3]);
    if (std::string(argv[2]) == "bare") bareChild(out);
    editorChild(out);
  }
  g_self = std::filesystem::canonical("/proc/self/exe").string();
  const std::string prefs = preparePreferences();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(prefs);
  return 0;
}
