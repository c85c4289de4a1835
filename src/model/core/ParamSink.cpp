/*
 * Keeps one forwarding function in a function-local static; ChangeParam calls it when installed
 * and otherwise does nothing.
 */
#include "model/core/ParamSink.h"

#include <utility>

namespace ParamSink {

Hooks& hooks() {
  static Hooks h;
  return h;
}

void install(ChangeParamFn fn) { hooks().ChangeParam = std::move(fn); }

void ChangeParam(int64_t index, float value, bool redrawAll) {
  if (hooks().ChangeParam) hooks().ChangeParam(index, value, redrawAll);
}

}  // namespace ParamSink
