#pragma once
// What windows and controls ask of the application object without knowing it:
// whether the editor is quitting, the Quit command and the request to quit, the
// double-click detector and the width of the main screen. The application object (ui/app/App) is the one
// AppBase of the run.

#include <QObject>
#include <cstdint>
#include <functional>

class QAction;

class AppBase : public QObject {
  Q_OBJECT

 public:
  // The application object, or nullptr while none exists.
  static AppBase* instance();

  // --- double-click detector state
  int64_t DB_X = 0;
  int64_t DB_Y = 0;
  int64_t m_Ticks = 0;

  // True when this mouse-down completes a double click (two downs less than 30
  // ticks apart and at most one pixel away in each direction).
  bool is_DoubleClick(int64_t x, int64_t y);

  // The tick count in sixtieths of a second; tests may replace the source.
  static int64_t Ticks();
  static std::function<int64_t()> tickSource;

  // The available width of the main screen, or fallback without one: the bank
  // window's arrangement and the Classic view's size follow it. Tests put a
  // fixed width in its place.
  static std::function<int(int fallback)> ScreenWidth;

  // The Quit command, for the windows' menus.
  QAction* quitAction() const { return m_quit; }
  // Asks, saves and ends the event loop; does nothing when the user stays.
  virtual void requestQuit() = 0;
  // True once the user has confirmed the quit.
  bool isQuitting() const { return m_quitting; }

 protected:
  AppBase();
  ~AppBase() override;

  QAction* m_quit = nullptr;
  bool m_quitting = false;
};
