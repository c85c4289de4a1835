#pragma once
// The drawn controls the generator's panels use: a push button, a scroll bar
// bound to a list and an LED check box. Until the shared drawn controls are
// available, plain stand-ins with the same behaviour are made here, each behind
// one factory function, so the swap touches only these functions.

#include <QPointer>
#include <QTableWidget>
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
  QString Caption() const { return m_caption; }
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
  QString m_caption;
  bool m_down = false;
  bool m_opened = false;
};

// Vertical scroll bar that scrolls a bound list by rows.
class GenScroll : public QWidget {
  Q_OBJECT
 public:
  explicit GenScroll(QWidget* parent = nullptr);
  int Value = 0;
  int Max = 100;
  int LargeChange = 10;
  QPointer<QTableWidget> LSB;
  // Sizes the bar from the bound list; nothing without one.
  void SetMax(bool redraw);
  void SetPosition(int value);

 signals:
  void Changed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override;

 private:
  int valueAt(int y) const;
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
