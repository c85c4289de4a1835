#pragma once
// The Qt application of the editor. Every event, timer and queued call (the
// MIDI input that the port layer posts to this thread included) is delivered
// through notify(), which is the boundary for exceptions: one that escapes a
// handler is written to standard error, the event ends there and the editor
// keeps running. A request to quit from the system goes through the
// application object's quit question.

#include <QApplication>

class ZidApplication : public QApplication {
  Q_OBJECT

 public:
  ZidApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // False on a platform that shows no window to anyone (offscreen, minimal).
  static bool showsWindows();

 protected:
  bool event(QEvent* event) override;
};
