#pragma once
// The shared body of the drawn value controls Parameter and SliderN: one
// integer value shown as a horizontal or vertical slider, a two-position
// picture switch, a wheel or (Parameter only) a knob, chosen by CntType.
// Every user change raises ValueChanged; SetValue from the host raises nothing.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

class ValueControl : public QWidget {
  Q_OBJECT
 public:
  int64_t Value = 0;
  int64_t Min = 0;
  int64_t Max = 0;
  QString Caption;
  int64_t mValue = -99;
  float Range = 0.0f;
  int64_t ValueLabWidth = 0;
  QString ValueLabel;
  int64_t Param = 0;
  int64_t CntType = 0;
  int64_t ValueLabIndex = 0;
  int64_t Offset = 0;

  explicit ValueControl(QWidget* parent = nullptr);

  // Runs once before the first paint (or when a host calls it first).
  void Open();
  bool isOpen() const { return opened_; }

  void SetMinMax(int64_t min, int64_t max);
  virtual void SetValue(int64_t value);
  void Increment(int64_t step);
  void reDraw(bool eraseBackground = false);

  // Composes the control's picture as the paint does (tests, benchmarks).
  QImage render();
  using QWidget::render;

 signals:
  void ValueChanged();
  void ShowMenu();

 protected:
  // Whether this class draws a knob (Parameter) or nothing (SliderN) for kind 3.
  virtual bool hasKnob() const = 0;

  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

  void PaintSlider(QPainter& g);
  void PaintSwitch(QPainter& g);
  void PaintVertic(QPainter& g);
  void PaintKnob(QPainter& g);

 private:
  void paintAll(QPainter& g);
  bool mouseDown(int x, int y);
  void mouseDrag(int x, int y);

  bool opened_ = false;
  bool dragging_ = false;
};
