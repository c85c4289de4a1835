#pragma once
// What the small lamp-like controls share (the LED check boxes, the bare LED
// switch and the MIDI channel field): they open once, at their first show or
// first paint, whichever comes first; a paint draws the whole control; a press
// is the control's only mouse input, and a double-click event is not taken as
// a further press; reDraw asks for a repaint.

#include <QWidget>

class QPainter;

class LampControl : public QWidget {
  Q_OBJECT

 public:
  explicit LampControl(QWidget* parent = nullptr) : QWidget(parent) {}

  // The control's opening: once, before the first paint.
  void Open();
  void reDraw(bool erase);

 signals:
  void OpenMe();

 protected:
  // What opening does; by default it raises OpenMe.
  virtual void opened() { emit OpenMe(); }
  // Draws the whole control.
  virtual void paintControl(QPainter& g) = 0;
  // A mouse press anywhere on the control.
  virtual void pressed() = 0;

  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool m_opened = false;
};
