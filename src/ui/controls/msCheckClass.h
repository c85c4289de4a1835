#pragma once
// A bare LED switch of the MIDI set-up window: 20 × 20, the LED centred, no
// caption. A press flips mValue and raises Clicked; SetValue raises nothing,
// and so does its opening.

#include "ui/controls/LampControl.h"

class msCheckClass : public LampControl {
  Q_OBJECT

 public:
  explicit msCheckClass(QWidget* parent = nullptr);

  bool mValue = false;

  virtual void SetValue(bool value);

 signals:
  void Clicked();

 protected:
  void opened() override;
  void paintControl(QPainter& g) override;
  void pressed() override;
};
