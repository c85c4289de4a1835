#pragma once
// A strip the user picks up by a 15-pixel band along its top or left edge and
// drags anywhere in its window. It paints nothing itself: its host draws it.

#include <QWidget>
#include <cstdint>

class Movable : public QWidget {
  Q_OBJECT

 public:
  explicit Movable(QWidget* parent = nullptr);

  int64_t CurX = 0, CurY = 0;
  bool CDrag = false;
  bool Locked = false;

  bool Event_MouseDown(int64_t x, int64_t y);
  void Event_MouseDrag(int64_t x, int64_t y);
  void Event_MouseMove(int64_t x, int64_t y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressKept_ = false;
};
