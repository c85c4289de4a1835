#pragma once
// The application's quit confirmation. The colour scheme of the program lists
// of the same module is in ui/core, its path functions in model/core.

#include "model/core/Additions_Module.h"

namespace Additions_Module {

// Asks "Are you sure you want to exit?". Any answer but Yes: nothing is written
// and true is returned (stay). Yes: the librarian, the settings, the editor
// data and the MIDI settings are saved in that order, each on its own; when any
// of them failed the user sees all the failures together and chooses between
// quitting anyway and staying. Returns false when the quit proceeds (MIDI is
// closed then), true when the user stays.
bool QuitApp();

}  // namespace Additions_Module
