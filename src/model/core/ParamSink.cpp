#include "model/core/ParamSink.h"

#include <utility>

namespace ParamSink {
namespace {
ChangeParamFn g_fn;
}

void install(ChangeParamFn fn) { g_fn = std::move(fn); }

void ChangeParam(int64_t index, float value, bool redrawAll) {
  if (g_fn) g_fn(index, value, redrawAll);
}

}  // namespace ParamSink
