#pragma once
// The door through which the parameter table sends a value to the instrument.
// The model wires RODO_Midi_Module::ChangeParam here itself when a MIDI output
// is attached (Midi_Module::SetOutput); tests install a recorder. With the hook
// empty, values are stored and not sent.

#include <cstdint>
#include <functional>

namespace ParamSink {

using ChangeParamFn = std::function<void(int64_t index, float value, bool redrawAll)>;

struct Hooks {
  ChangeParamFn ChangeParam;
  void reset() { *this = Hooks{}; }
};

Hooks& hooks();
// hooks().ChangeParam = fn.
void install(ChangeParamFn fn);
// Calls the installed function, if any.
void ChangeParam(int64_t index, float value, bool redrawAll);

}  // namespace ParamSink
