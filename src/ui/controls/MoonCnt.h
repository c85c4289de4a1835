#pragma once
// The state of one knob, rotary selector or switch of the Classic view's drawn
// front panel. A plain record: the panel reads and writes its fields.

#include <QImage>
#include <QString>
#include <cstdint>

struct MoonCnt {
  int64_t Value = 0;
  int64_t Min = 0;
  int64_t Max = 0;
  QString Caption;
  int64_t Param = 0;
  float Range = 0.0f;
  int64_t ValueLabWidth = 0;
  QString ValueLabel;
  int64_t CntType = 0;
  int64_t ValueLabIndex = 0;
  int64_t SliderZone = 0;
  int64_t offset = 0;
  QImage PicLab;
  int64_t KnobIndex = 0;
  int64_t mValue = 0;
  int64_t LabWidth = 0;
  int64_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;

  // Min and Max; a switch kind (1, 7-12) is forced to 0 and 1, a knob or
  // rotary kind (3, 5, 6) takes the span as its Range.
  void SetMinMax(int64_t min, int64_t max) {
    Min = min;
    Max = max;
    if (CntType == 1 || (CntType >= 7 && CntType <= 12)) {
      Min = 0;
      Max = 1;
    } else if (CntType == 3 || CntType == 5 || CntType == 6) {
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
