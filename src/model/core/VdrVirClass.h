#pragma once
// One entry of the parameter table: the current value of one parameter of the
// edit buffer, with its index, caption and range. A plain record: writing
// xValue sends nothing; a change reaches the instrument through
// RODO_Midi_Module::ChangeParam.

#include <cstdint>
#include <string>

class VdrVirClass {
 public:
  virtual ~VdrVirClass() = default;

  int64_t xValue = 0;
  int64_t xIndex = 0;
  std::string Caption;
  int64_t Max = 0;
  int64_t Min = 0;
  int64_t Group = 0;

  virtual void InitializeMe(int64_t index, const std::string& caption, int64_t minimum, int64_t maximum,
                            int64_t group);
  virtual void setValue(int64_t value, bool flag);
  virtual void ValueChanged(int64_t value);
};
