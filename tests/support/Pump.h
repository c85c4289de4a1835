#pragma once
// Running the Qt event loop in a test until something has happened.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace zidtest {

// Runs the event loop until done() or timeoutMs have passed, and answers done();
// every 500 ms the nudge (say, a request that may have left before its answer
// could come) is repeated.
inline bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& nudge = {},
                      int timeoutMs = 30000) {
  QElapsedTimer t, sinceNudge;
  t.start();
  sinceNudge.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    if (nudge && sinceNudge.elapsed() > 500) {
      nudge();
      sinceNudge.restart();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

inline bool pumpUntil(const std::function<bool()>& done, int timeoutMs) { return pumpUntil(done, {}, timeoutMs); }

}  // namespace zidtest
