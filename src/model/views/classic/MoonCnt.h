#pragma once
// The state of one knob, rotary selector or switch of the Classic view's drawn
// front panel (MoonClass keeps one in ParC for each of the controls 17 to 66).
// A plain record: the panel reads and writes its fields. Left, Top, Width and
// Height are the control's rectangle in canvas pixels.

#include <cstdint>
#include <string>

#include "model/views/classic/FrontPanelLayout.h"

struct MoonCnt {
  int64_t Value = 0;
  int64_t Min = 0;
  int64_t Max = 0;
  std::string Caption;  // a knob's value label, a selector's position number
  int64_t Param = 0;
  float Range = 0.0f;  // the span a knob drag maps onto
  int64_t ValueLabWidth = 0;
  std::string ValueLabel;
  int64_t CntType = 0;  // FrontPanel's kind codes
  int64_t ValueLabIndex = 0;
  int64_t SliderZone = 0;
  int64_t offset = 0;
  int64_t KnobIndex = 0;  // the film-strip frame shown
  int64_t mValue = 0;     // the value last painted
  int64_t LabWidth = 0;
  int64_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;

  // Min and Max; a switch kind (1, 7-12) is forced to 0 and 1, a knob or
  // rotary kind (3, 5, 6) takes the span as its Range.
  void SetMinMax(int64_t min, int64_t max) {
    Min = min;
    Max = max;
    if (FrontPanel::isSwitchType(CntType)) {
      Min = 0;
      Max = 1;
    } else if (FrontPanel::isKnobType(CntType) || CntType == FrontPanel::kTypeRotary) {
      Range = static_cast<float>(Max - Min);
    }
  }

  // Nothing drawn yet; the value at Min.
  void Open() {
    mValue = -99;
    Value = Min;
    SetMinMax(Min, Max);
  }
};
