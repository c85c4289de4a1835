#include "ui/controls/SliderN.h"

void SliderN::SetValue(int64_t value) {
  if (CntType == 3) {
    Value = value;  // drawn by nothing, so no value is ever recorded as drawn
    return;
  }
  ValueControl::SetValue(value);
}
