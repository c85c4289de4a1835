#pragma once
// The drawn value control of the Expert view and the piano window: sliders,
// picture switches, wheels and a knob (kind 3), one integer value each.

#include "ui/controls/ValueControl.h"

class Parameter : public ValueControl {
  Q_OBJECT
 public:
  explicit Parameter(QWidget* parent = nullptr) : ValueControl(parent) {}

 protected:
  bool hasKnob() const override { return true; }
};
