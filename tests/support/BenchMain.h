#pragma once
// The main of a benchmark program of windows: offscreen unless a platform is
// chosen, a preferences folder of its own (the MIDI settings and files a run
// writes never touch the user's), one QApplication; prepare runs once the
// application stands, finish after the last benchmark.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <functional>

namespace zidbench {

inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {},
                               const std::function<void()>& finish = {}) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir prefs;
  qputenv("XDG_CONFIG_HOME", prefs.path().toLocal8Bit());
  QApplication app(argc, argv);
  if (prepare) prepare();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (finish) finish();
  return 0;
}

}  // namespace zidbench
