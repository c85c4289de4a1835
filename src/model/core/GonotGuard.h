#pragma once
// Holds A_____A.GONOT True for a scope and leaves it False however the scope
// ends (a return, an exception), whatever it was before. While it is True the
// list and text handlers of every window ignore the change events they see,
// and an edit stored then is not sent back to the instrument.

#include "model/core/A_____A.h"

struct GonotGuard {
  GonotGuard() { A_____A.GONOT = true; }
  ~GonotGuard() { A_____A.GONOT = false; }
  GonotGuard(const GonotGuard&) = delete;
  GonotGuard& operator=(const GonotGuard&) = delete;
};
