#pragma once
// The application's quit confirmation. The colour scheme of the program lists
// of the same module is in ui/core, its path functions in model/core.

#include <string>
#include <vector>

#include "model/core/Additions_Module.h"

namespace Additions_Module {

// Asks "Are you sure you want to exit?". Any answer but Yes: nothing is written
// and true is returned (stay). Yes: the librarian, the settings, the editor
// data and the MIDI settings are saved in that order, each on its own; when any
// of them failed the user sees all the failures together and chooses between
// quitting anyway and staying. Returns false when the quit proceeds (MIDI is
// closed then), true when the user stays.
bool QuitApp();

// What the quit's Yes does, without a question, for a request from the system
// that cannot wait for an answer (a signal, the session manager): a transfer
// under way stops as it does when the MIDI server dies (what waits to leave is
// dropped and nothing more goes out), the same files are saved in the same
// order through the same atomic writes, and MIDI is closed. Every failure, and
// unsaved changes of the phantom bank shown (which only its own question may
// write), go to standard error. Returns one text per failed save.
std::vector<std::string> QuitUnasked();

}  // namespace Additions_Module
