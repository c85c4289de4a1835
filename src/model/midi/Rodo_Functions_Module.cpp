/*
 * Opens the bank window's transfers. Each opener sets A_____A.Receive_TYPE (1 for the current
 * bank, 7 for all seven) and shows its window through MidiHooks. TRANSMITBackUp wraps a modal
 * receive between closing and reopening an edition window. SaveX carries the all-banks-completed
 * result from that receive back here, and g_transmitBank carries the chosen bank to TransmitBank.
 */
#include "model/midi/Rodo_Functions_Module.h"

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/midi/Midi_Hooks.h"

namespace Rodo_Functions_Module {

bool SaveX = false;

namespace {
int64_t g_transmitBank = -1;  // -1: the current bank
}  // namespace

// For example, TRANSMITBANK(0, 3) makes this 3, while TRANSMITBANK(0) or a bank of 7 falls back to
// Rodo_Banks::Cur_PBN().
int64_t TransmitBank() { return g_transmitBank >= 0 && g_transmitBank <= 6 ? g_transmitBank : Rodo_Banks::Cur_PBN(); }

void RECEIVEALLFUN(int64_t k) {
  if (k != 0 && k != 99) return;
  A_____A.Receive_TYPE = k == 0 ? 1 : 7;
  if (MidiHooks.showReceiveWindow) MidiHooks.showReceiveWindow(false);
}

void TRANSMITBANK(int64_t k, int64_t bank) {
  g_transmitBank = bank >= 0 && bank <= 6 ? bank : -1;
  if (k == 0) A_____A.Receive_TYPE = 1;
  if (k == 99) A_____A.Receive_TYPE = 7;
  if (MidiHooks.showTransmitWindow) MidiHooks.showTransmitWindow();
}

void TRANSMITBackUp(int64_t kind, const std::string& tag) {
  const bool edition = tag == "KBD" || tag == "RME";
  if (edition && MidiHooks.closeUpdateEdition) MidiHooks.closeUpdateEdition(tag);
  // SaveX is cleared before the modal receive, so only that receive can set it for the check after
  // the window returns.
  SaveX = false;
  if (kind == 0) A_____A.Receive_TYPE = 1;
  if (kind == 99) A_____A.Receive_TYPE = 7;
  if (MidiHooks.showReceiveWindow) MidiHooks.showReceiveWindow(true);
  // Only a complete receive of all seven banks is worth a backup file.
  if (SaveX) Plv_FileM_Module::Save_File_As(14, "");
  if (edition && MidiHooks.showUpdateEdition) MidiHooks.showUpdateEdition(tag);
}

void reset() {
  SaveX = false;
  g_transmitBank = -1;
}

}  // namespace Rodo_Functions_Module
