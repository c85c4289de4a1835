#include "model/core/VdrVirClass.h"

#include "model/core/ParamSink.h"

void VdrVirClass::InitializeMe(int64_t index, const std::string& caption, int64_t minimum, int64_t maximum,
                               int64_t group) {
  xIndex = index;
  Caption = caption;
  Min = minimum;
  Max = maximum;
  Group = group;
  xValue = minimum;
}

void VdrVirClass::setValue(int64_t value, bool) {
  int64_t v = value;
  if (Max < v) v = Max;
  if (v < Min) v = Min;
  xValue = v;
  ValueChanged(v);
}

void VdrVirClass::ValueChanged(int64_t value) { ParamSink::ChangeParam(xIndex, static_cast<float>(value), false); }
