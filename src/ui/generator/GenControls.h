#pragma once
// The drawn controls the generator's panels use: a push button, a scroll bar
// and an LED check box. Until the shared drawn controls (VdrBut, LscrollClass,
// GF_CheckClass) are available, plain stand-ins with the same members are made
// here, each behind one factory function; the panels bind the scroll bar to
// their list themselves.

#include <QWidget>
#include <cstdint>

// Push button (style 203: dark background, blue frame, white centred caption).
// It leaves the wheel to its host, which watches for it with an event filter.
class GenButton : public QWidget {
  Q_OBJECT
 public:
  explicit GenButton(QWidget* parent = nullptr);
  void SetMe(const QString& caption, int64_t commandFlag, int64_t style);
  void SetCaption(const QString& caption);
  QString Caption;
  int64_t tag = 0;
  int64_t CommandFlag = 0;

 signals:
  void OpenMe();
  void Changed();

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  bool m_down = false;
  bool m_opened = false;
};

// Vertical scroll bar: a position 0 ... Max moved by presses, drags and the wheel.
class GenScroll : public QWidget {
  Q_OBJECT
 public:
  explicit GenScroll(QWidget* parent = nullptr);
  int64_t Value = 0;
  int64_t Max = 100;
  int64_t LargeChange = 10;
  // Clamped to 0 ... Max; Changed when the position moves.
  void SetPosition(int64_t value);

 signals:
  void Changed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override;

 private:
  int64_t valueAt(int y) const;
};

// LED check box: a press toggles Value, then Clicked.
class GenCheck : public QWidget {
  Q_OBJECT
 public:
  explicit GenCheck(QWidget* parent = nullptr);
  bool Value = false;
  int64_t GroupType = 0;
  void SetValue(bool value);

 signals:
  void OpenMe();
  void Clicked();

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  bool m_opened = false;
};

namespace GenControls {
GenButton* makeButton(QWidget* parent);
GenScroll* makeScroll(QWidget* parent);
GenCheck* makeCheck(QWidget* parent);
// "Arial" at a pixel size.
QFont font(int pixelSize, bool bold = false);
}  // namespace GenControls
