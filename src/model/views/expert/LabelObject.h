#pragma once
// A plain record: a rectangle with a caption and two colours. The Expert view
// holds its painted value boxes as these records. A new record holds an empty
// caption and 0 in every number and colour.

#include <cstdint>
#include <string>

struct LabelObject {
  std::string Caption;
  int64_t Top = 0;
  int64_t Left = 0;
  int64_t Width = 0;
  int64_t Height = 0;
  uint32_t TextColor = 0;  // 0xRRGGBB
  uint32_t BackColor = 0;  // 0xRRGGBB
  int64_t Type = 0;
  int64_t Value = 0;
  int64_t mValue = 0;
  int64_t Min = 0;
  int64_t Max = 0;

  void SetLabel() {}
};
