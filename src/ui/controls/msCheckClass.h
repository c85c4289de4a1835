#pragma once
// A bare LED switch of the MIDI set-up window: 20 × 20, the LED centred, no
// caption. A press flips mValue and raises Clicked; SetValue raises nothing.

#include <QWidget>

class msCheckClass : public QWidget {
  Q_OBJECT

 public:
  explicit msCheckClass(QWidget* parent = nullptr);

  bool mValue = false;

  virtual void SetValue(bool value);
  void reDraw(bool erase);
  void Open();

 signals:
  void Clicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool m_opened = false;
};
