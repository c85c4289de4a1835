#pragma once
// The status strip: a dark 275 x 20 strip without a frame that shows the note
// velocity or the octave for one second after the computer-keyboard player
// changed it. It is shown without taking the focus, so the window being played
// keeps the keys; keys that still reach it go to the note player. Its timer
// closes and destroys it one second after the last Show.

#include <QWidget>

class QLabel;
class QTimer;

class StatWin : public QWidget {
  Q_OBJECT

 public:
  // The open strip, or nullptr.
  static StatWin* current();
  // Puts text into the strip (created on first use), restarts its one-second
  // timer and shows it.
  static void Show(const QString& text);

  QLabel* Stat = nullptr;
  QTimer* Timer1 = nullptr;

  ~StatWin() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  StatWin();
  void Timer1_Action();
};
