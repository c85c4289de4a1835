#pragma once
// The main of a benchmark program of windows: offscreen unless a platform is
// chosen, a preferences folder of its own (the MIDI settings and files a run
// writes never touch the user's), one QApplication.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace zidbench {

inline int RunWindowBenchmarks(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir prefs;
  qputenv("XDG_CONFIG_HOME", prefs.path().toLocal8Bit());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace zidbench
