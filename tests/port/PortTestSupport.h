#pragma once
// A Qt event loop for the port tests, and a way to run it until a condition holds.

#include <QCoreApplication>
#include <functional>

#include "support/Pump.h"

namespace porttest {

inline QCoreApplication& app() {
  static int argc = 1;
  static char name[] = "test_port";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* a = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  (void)a;
  return *QCoreApplication::instance();
}

// Runs the event loop until done() or the time is up; answers done().
inline bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
  app();
  return zidtest::pumpUntil(done, timeoutMs);
}

// Runs the event loop for ms milliseconds.
inline void wait(int ms) {
  pumpUntil([] { return false; }, ms);
}

}  // namespace porttest
