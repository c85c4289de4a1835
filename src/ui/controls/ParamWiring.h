#pragma once
// Drawn controls never send MIDI: a control that edits a parameter emits
// paramChange(index, value) once per change, and its host wires that signal to
// the instrument here, the same way for every host.

#include <QObject>

#include "model/midi/RODO_Midi_Module.h"

namespace ParamWiring {

// Connects control's paramChange(int index, int value) to ChangeParam.
template <class Control>
QMetaObject::Connection ConnectToInstrument(Control* control) {
  return QObject::connect(control, &Control::paramChange, control, [](int index, int value) {
    RODO_Midi_Module::ChangeParam(index, static_cast<float>(value), false);
  });
}

}  // namespace ParamWiring
