#include "model/core/VdrVirClass.h"

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ParamSink.h"

namespace {

// Turns EDIT_QW_ON back on when ValueChanged leaves, by any path.
struct QuickRefreshGuard {
  QuickRefreshGuard() { A_____A.EDIT_QW_ON = false; }
  ~QuickRefreshGuard() { A_____A.EDIT_QW_ON = true; }
  QuickRefreshGuard(const QuickRefreshGuard&) = delete;
  QuickRefreshGuard& operator=(const QuickRefreshGuard&) = delete;
};

}  // namespace

void VdrVirClass::InitializeMe(int64_t index, const std::string& caption, int64_t minimum, int64_t maximum,
                               int64_t group) {
  xIndex = index;
  Caption = caption;
  Min = minimum;
  Max = maximum;
  Group = group;
  value_ = minimum;
}

void VdrVirClass::setValue(int64_t value, bool) {
  int64_t v = value;
  if (Max < v) v = Max;
  if (v < Min) v = Min;
  Module_New_Module::StoreParam(xIndex, v, ParamOrigin::Editor, false);
  // A six-position selector's value is clamped in its own units (2 to 7), while
  // ValueChanged takes the position of its control and sends 7 - position: hand
  // it the position of v, so the instrument and the entry get v itself.
  int64_t position = v;
  if (Module_New_Module::ParamDefinition(xIndex).Kind == Module_New_Module::ParamKind::Selector6)
    Module_New_Module::ValueFromPosition(xIndex, v, position);  // 7 - v both ways
  ValueChanged(position);
}

bool VdrVirClass::ConvertForSend(int64_t index, int64_t value, int64_t& sent) {
  return Module_New_Module::ValueFromPosition(index, value, sent);
}

void VdrVirClass::ValueChanged(int64_t value) {
  QuickRefreshGuard guard;
  int64_t sent = 0;
  if (!ConvertForSend(xIndex, value, sent)) return;
  // The entry holds what the instrument is sent, also when no sender is installed.
  // The installed sender stores it again and tells the listeners; without one,
  // the store tells them.
  const bool sender = static_cast<bool>(ParamSink::hooks().ChangeParam);
  Module_New_Module::StoreParam(xIndex, sent, ParamOrigin::Editor, !sender);
  ParamSink::ChangeParam(xIndex, static_cast<float>(sent), false);
}
