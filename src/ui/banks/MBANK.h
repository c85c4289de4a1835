#pragma once
// The bank manager window, the editor's default window: one instance for the
// run, created on first use. This is its frame: title, size, background, menu
// bar with the Quit command and the status line Stat. The window refuses to
// close on its own; closing it asks to quit the editor.

#include <QMainWindow>
#include <QString>

class QLabel;
class QMenu;
class QWidget;

class MBANK : public QMainWindow {
  Q_OBJECT

 public:
  // The single instance, created (and opened) on first use.
  static MBANK* instance();
  // True when the instance exists.
  static bool exists();
  // Destroys the instance (tests, and the end of the run).
  static void release();

  // Design size and limits of the window.
  static constexpr int kWidth = 1280, kHeight = 740;
  static constexpr int kMinWidth = 600, kMinHeight = 600;

  QWidget* Canvas = nullptr;  // the area the controls are placed on
  QLabel* Stat = nullptr;     // the status line
  QMenu* FileMenu = nullptr;  // "&Bank"

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;  // plays notes (NoteKeys)

 private:
  MBANK();
  ~MBANK() override;
  void Layout();
  void Event_Open();
};
