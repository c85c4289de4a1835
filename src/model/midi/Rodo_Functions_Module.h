#pragma once
// State of the bank transfers started from the bank window, and their openers.

#include <cstdint>

namespace Rodo_Functions_Module {

// True once a receive of all seven banks has completed.
extern bool SaveX;

// Receive of the current bank (k = 0) or of all seven user banks (k = 99):
// sets the kind and shows the receive window, not modally. Any other k does
// nothing.
void RECEIVEALLFUN(int64_t k);
// Transmit of the current bank (k = 0) or of all seven (k = 99); any other k
// keeps the kind. Shows the transmit window, not modally, in every case.
void TRANSMITBANK(int64_t k);

void reset();

}  // namespace Rodo_Functions_Module
