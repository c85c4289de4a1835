#pragma once
// State of the bank transfers started from the bank window, and their openers.

#include <cstdint>
#include <string>

namespace Rodo_Functions_Module {

// True once a receive of all seven banks has completed.
extern bool SaveX;

// Receive of the current bank (k = 0) or of all seven user banks (k = 99):
// sets the kind and shows the receive window, not modally. Any other k does
// nothing.
void RECEIVEALLFUN(int64_t k);
// Transmit of one bank (k = 0) or of all seven (k = 99); any other k keeps the
// kind. The one bank is `bank` (0-6), or the current bank Rodo_Banks::Cur_PBN() when
// bank is outside 0-6. Shows the transmit window, not modally, in every case.
void TRANSMITBANK(int64_t k, int64_t bank = -1);
// The bank a one-bank transmit sends: the bank the last TRANSMITBANK named, or
// Rodo_Banks::Cur_PBN().
int64_t TransmitBank();
// The backup before an update, from the edition window tagged "KBD" or "RME":
// closes that window, receives the current bank (kind 0) or all seven (99)
// modally, offers the save of an all-data file only when the receive of all
// banks completed, then opens a fresh edition window. Sends nothing itself.
void TRANSMITBackUp(int64_t kind, const std::string& tag);

void reset();

}  // namespace Rodo_Functions_Module
