#pragma once
// A scroll bar drawn from the project's pictures, vertical or horizontal: a
// position 0 ... Max moved by arrow and page presses, thumb drags and the
// wheel. A horizontal bar shows its host's text in the thumb; a vertical bar
// may be bound to a list (LSB), whose range, height and scroll position it
// then follows.

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QAbstractItemView;

class LscrollClass : public QWidget {
  Q_OBJECT
 public:
  int64_t Value = 0;
  int64_t Max = 100;
  int64_t Orient = 0;  // 0 vertical, anything else horizontal
  QPointer<QAbstractItemView> LSB;  // a list or tree of top-level rows
  int64_t LargeChange = 10;

  // The text for a horizontal bar's thumb; empty answers "".
  std::function<QString()> GetCaption;

  explicit LscrollClass(QWidget* parent = nullptr) : QWidget(parent) {}

  void SetPosition(int64_t position);
  void SetMax(bool redraw);
  void Increase(int64_t step);
  int64_t CalculateTop() const;
  QImage Scroll_Ver();
  QImage Scroll_Hor();
  void PAintMe(QPainter& g);
  bool Mouse_Down(int x, int y);
  void Mouse_Drag(int x, int y);
  bool Mouse_Wheel(int deltaX, int deltaY);
  void reDraw(bool erase = false);

 signals:
  void Changed();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  bool vertical() const { return Orient == 0; }
  int64_t length() const { return vertical() ? height() : width(); }
  QImage track(int w, int h) const;
  bool dragging_ = false;
};
