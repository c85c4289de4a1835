#include "model/core/VdrVirClass.h"

#include "model/core/A_____A.h"
#include "model/core/ParamSink.h"

namespace {

// Turns EDIT_QW_ON back on when ValueChanged leaves, by any path.
struct QuickRefreshGuard {
  QuickRefreshGuard() { A_____A.EDIT_QW_ON = false; }
  ~QuickRefreshGuard() { A_____A.EDIT_QW_ON = true; }
  QuickRefreshGuard(const QuickRefreshGuard&) = delete;
  QuickRefreshGuard& operator=(const QuickRefreshGuard&) = delete;
};

// 7 - v with wrapping arithmetic: a wild value from outside must not overflow.
int64_t sevenMinus(int64_t v) {
  return static_cast<int64_t>(uint64_t{7} - static_cast<uint64_t>(v));
}

bool isSixPositionSelector(int64_t index) {
  return index == 47 || index == 48 || (index >= 50 && index <= 51) || (index >= 53 && index <= 55);
}

}  // namespace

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
  // A six-position selector's value is clamped in its own units (2 to 7), while
  // ValueChanged takes the position of its control and sends 7 - position: hand
  // it the position of v, so the instrument and the entry get v itself.
  ValueChanged(isSixPositionSelector(xIndex) ? sevenMinus(v) : v);
}

bool VdrVirClass::ConvertForSend(int64_t index, int64_t value, int64_t& sent) {
  switch (index) {
    case 46:
    case 49:
    case 52: {
      const auto& map = A_____A.SwitchMap3;
      if (value < 0 || value >= static_cast<int64_t>(map.size())) return false;
      sent = static_cast<int64_t>(map[static_cast<size_t>(value)]);
      return true;
    }
    case 47:
    case 48:
    case 50:
    case 51:
    case 53:
    case 54:
    case 55:
      sent = sevenMinus(value);
      return true;
    default:
      break;
  }
  if (index >= 58 && index <= 66) {
    sent = value == 0 ? 1 : 0;
    return true;
  }
  sent = value;  // 56, 57 and every other index
  return true;
}

void VdrVirClass::ValueChanged(int64_t value) {
  QuickRefreshGuard guard;
  int64_t sent = 0;
  if (!ConvertForSend(xIndex, value, sent)) return;
  // The entry holds what the instrument is sent, also when no sender is installed.
  xValue = sent;
  ParamSink::ChangeParam(xIndex, static_cast<float>(sent), false);
}
