#pragma once
// The plain drawn value control: Parameter's behaviour without the knob. A
// kind 3 SliderN draws nothing and never records a drawn value, so its drag
// raises ValueChanged at every step.

#include "ui/controls/ValueControl.h"

class SliderN : public ValueControl {
  Q_OBJECT
 public:
  explicit SliderN(QWidget* parent = nullptr) : ValueControl(parent) {}

  void SetValue(int64_t value) override;
  void Repaint() {}

 protected:
  bool hasKnob() const override { return false; }
};
