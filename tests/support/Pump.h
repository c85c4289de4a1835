#pragma once
// Running the Qt event loop in a test until something has happened.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <string>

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

// How a wait for something that goes on step by step (a transfer) ended.
enum class Went {
  Done,     // done() came
  Stalled,  // no step for stallMs: it neither ended nor went on
  StillOn,  // it took a step after capMs
};

// Longer than a transfer ever waits on one program or message before it goes
// on or gives up, with a wide margin for a starved machine: one that takes no
// step for so long has hung (pumpWhileGoing's stallMs).
constexpr int kTransferStallMs = 180000;

// Runs the event loop until done(). A busy machine may slow a transfer down
// as much as it likes; one that takes no step (step() the same) for longer
// than its own bounds allow has hung: stallMs is those bounds with a margin.
// After capMs the wait ends at the next step: the test has seen enough of it.
inline Went pumpWhileGoing(const std::function<bool()>& done, const std::function<std::string()>& step, int stallMs,
                           int capMs) {
  QElapsedTimer t, still;
  t.start();
  still.start();
  std::string last = step();
  while (!done()) {
    std::string now = step();
    if (now != last) {
      if (t.elapsed() > capMs) return Went::StillOn;
      last = std::move(now);
      still.restart();
    }
    if (still.elapsed() > stallMs) return Went::Stalled;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return Went::Done;
}

}  // namespace zidtest
