/*
 * Keeps the run going when the last window closes, hands any exception that escapes an event
 * handler to App::Event_UnhandledException, and turns a system Quit into the App object's own quit
 * request.
 */
#include "ui/app/ZidApplication.h"

#include <QEvent>
#include <exception>

#include "ui/app/App.h"

ZidApplication::ZidApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The bank window asks before it closes; the last window closing never ends
  // the run behind the user's back.
  setQuitOnLastWindowClosed(false);
}

bool ZidApplication::showsWindows() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool ZidApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    const char* where = receiver ? receiver->metaObject()->className() : nullptr;
    App::Event_UnhandledException(std::current_exception(), where);
    return false;
  }
}

bool ZidApplication::event(QEvent* event) {
  if (event->type() == QEvent::Quit) {
    App* app = App::instance();
    // Once isQuitting() is true, or no App exists, the Quit event goes on to QApplication and ends
    // the run.
    if (app && !app->isQuitting()) {
      event->ignore();
      app->requestQuit();
      return true;
    }
  }
  return QApplication::event(event);
}
