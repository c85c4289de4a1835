#pragma once
// One entry of the parameter table: the current value of one parameter of the
// edit buffer, with its index, caption and range. The value is read through
// xValue() and written only by Module_New_Module::StoreParam, the edit
// buffer's one writer, which keeps the program name's home and tells the
// listeners; a change reaches the instrument through
// RODO_Midi_Module::ChangeParam (installed behind ParamSink).

#include <cstdint>
#include <string>

namespace Module_New_Module {
struct ValueWriter;  // the store functions' own door, defined beside them
}  // namespace Module_New_Module

class VdrVirClass {
 public:
  virtual ~VdrVirClass() = default;

  // The parameter's current value.
  int64_t xValue() const { return value_; }

  int64_t xIndex = 0;
  std::string Caption;
  int64_t Max = 0;
  int64_t Min = 0;
  int64_t Group = 0;

  // Sets every field; the value starts at minimum. Nothing is checked.
  virtual void InitializeMe(int64_t index, const std::string& caption, int64_t minimum, int64_t maximum, int64_t group);
  // Clamps value to Max, then to Min (so Min wins when Min > Max), stores it and
  // passes it to ValueChanged. The value is in the entry's own units: on the
  // six-position selectors (47, 48, 50, 51, 53-55) it is turned into the control
  // position ValueChanged expects, so the clamped value is what is stored and
  // sent. The flag has no effect.
  virtual void setValue(int64_t value, bool flag);
  // Converts value (a Classic-surface control position) by the entry's index,
  // stores the converted value and sends it with A_____A.EDIT_QW_ON off during
  // the send; the flag is on again afterwards, also when the send fails. A
  // four-position selector value outside the value map sends nothing.
  virtual void ValueChanged(int64_t value);

  // The value ValueChanged sends for value on parameter index, or false when the
  // value has none (outside the four-position map).
  static bool ConvertForSend(int64_t index, int64_t value, int64_t& sent);

 private:
  friend struct Module_New_Module::ValueWriter;
  int64_t value_ = 0;
};
