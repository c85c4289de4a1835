#pragma once
// State of the bank transfers started from the bank window.

namespace Rodo_Functions_Module {

// True once a receive of all seven banks has completed.
extern bool SaveX;

void reset();

}  // namespace Rodo_Functions_Module
