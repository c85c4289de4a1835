#pragma once
// A dark push button with a left or right arrow centred on its face; its face
// lightens while held, and a release inside raises Action.

#include <QWidget>
#include <cstdint>

class ArrowButton : public QWidget {
  Q_OBJECT
 public:
  bool Arbdowm = false;
  int64_t Facing = 0;  // 0 left arrow, 1 right arrow, anything else none

  explicit ArrowButton(QWidget* parent = nullptr) : QWidget(parent) {}

  void paintOn(QPainter& g);

 signals:
  void Action();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};
