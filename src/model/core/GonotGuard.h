#pragma once
// Holds A_____A.GONOT True for a scope and puts back what it found when the
// scope ends, however it ends (a return, an exception). Guards nest: an inner
// guard leaves the flag set for the outer one, which clears it when it ends.
// While it is True the list and text handlers of every window ignore the
// change events they see, and an edit stored then is not sent back to the
// instrument. This guard is the only code that sets the flag.

#include "model/core/A_____A.h"

class GonotGuard {
 public:
  GonotGuard() : found_(A_____A.GONOT) { A_____A.GONOT = true; }
  ~GonotGuard() { A_____A.GONOT = found_; }
  GonotGuard(const GonotGuard&) = delete;
  GonotGuard& operator=(const GonotGuard&) = delete;

 private:
  bool found_;
};
