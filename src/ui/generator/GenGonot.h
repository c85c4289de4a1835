#pragma once
// Holds A_____A.GONOT set while a list auditions a program, so the views the
// send refreshes do not send their values back; put back as it was on any exit.

#include "model/core/A_____A.h"

struct GenGonotHold {
  bool saved = A_____A.GONOT;
  GenGonotHold() { A_____A.GONOT = true; }
  ~GenGonotHold() { A_____A.GONOT = saved; }
  GenGonotHold(const GenGonotHold&) = delete;
  GenGonotHold& operator=(const GenGonotHold&) = delete;
};
