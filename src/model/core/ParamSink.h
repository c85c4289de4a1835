#pragma once
// The door through which the parameter table sends a value to the instrument.
// The MIDI layer installs RODO_Midi_Module::ChangeParam here at start-up; tests
// install a recorder. With nothing installed, values are stored and not sent.

#include <cstdint>
#include <functional>

namespace ParamSink {

using ChangeParamFn = std::function<void(int64_t index, float value, bool redrawAll)>;

void install(ChangeParamFn fn);
// Calls the installed function, if any.
void ChangeParam(int64_t index, float value, bool redrawAll);

}  // namespace ParamSink
