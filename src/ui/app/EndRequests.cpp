#include "ui/app/EndRequests.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "ui/app/App.h"

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace EndRequests {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// [0]: written by the handler; [1]: read by the event loop. Made once and open
// until the process ends.
int g_pair[2] = {-1, -1};
std::unique_ptr<QSocketNotifier> g_notifier;
bool g_installed = false;

// Runs in the signal's context: only async-signal-safe calls, errno kept.
extern "C" void onSignal(int sig) {
  const int kept = errno;
  const char byte = static_cast<char>(sig);
  // Non-blocking: with the socket full, the request is already there.
  [[maybe_unused]] const ssize_t n = ::write(g_pair[0], &byte, 1);
  errno = kept;
}

const char* signalName(int sig) {
  switch (sig) {
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    case SIGINT:
      return "SIGINT";
    default:
      return "a signal";
  }
}

bool makePair() {
  if (g_pair[0] >= 0) return true;
  int fds[2];
#if defined(SOCK_CLOEXEC) && defined(SOCK_NONBLOCK)
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) return false;
#else
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return false;
  for (int fd : fds) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
#endif
  g_pair[0] = fds[0];
  g_pair[1] = fds[1];
  return true;
}

// The first signal waiting in the socket, or 0; reads every byte that waits.
int takeWaiting() {
  int first = 0;
  char bytes[64];
  for (;;) {
    const ssize_t n = ::read(g_pair[1], bytes, sizeof bytes);
    if (n > 0) {
      if (first == 0) first = static_cast<unsigned char>(bytes[0]);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return first;
  }
}

// On the GUI thread: a signal came.
void signalled() {
  const int sig = takeWaiting();
  if (sig == 0) return;
  App* app = App::instance();
  if (app == nullptr) {
    // Nothing of the editor's is open yet (the start found another editor):
    // nothing to save.
    QCoreApplication::exit(1);
    return;
  }
  app->endWithoutAsking(signalName(sig));
}

}  // namespace

bool Install() {
  if (g_installed) return true;
  if (!makePair()) {
    std::cerr << "zidedav-editor: SIGTERM, SIGHUP and SIGINT end the editor without saving: "
              << std::strerror(errno) << std::endl;
    return false;
  }
  g_notifier = std::make_unique<QSocketNotifier>(g_pair[1], QSocketNotifier::Read);
  QObject::connect(g_notifier.get(), &QSocketNotifier::activated, g_notifier.get(), [] { signalled(); });

  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted calls go on: a save under way is never cut by a signal.
  action.sa_flags = SA_RESTART;
  bool all = true;
  for (size_t i = 0; i < kSignals.size(); ++i) {
    if (::sigaction(kSignals[i], &action, nullptr) != 0) {
      std::cerr << "zidedav-editor: " << signalName(kSignals[i])
                << " ends the editor without saving: " << std::strerror(errno) << std::endl;
      all = false;
    }
  }

#if QT_CONFIG(sessionmanager)
  // The desktop's session manager is ending the session: the data is saved
  // before this returns, as the manager expects, and the editor then ends.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QObject::connect(gui, &QGuiApplication::commitDataRequest, gui, [](QSessionManager&) {
      if (App* app = App::instance()) app->endWithoutAsking("the session manager's request");
    });
#endif
  g_installed = true;
  return all;
}

}  // namespace EndRequests
