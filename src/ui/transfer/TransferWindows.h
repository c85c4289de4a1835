#pragma once
// Connects the transfer windows to the model: the receive window's rec* hooks
// (which only refresh an open window, never create one) and the openers of
// the receive, transmit and update windows.

namespace TransferWindows {

void install();
void uninstall();
// Closes the open transfer windows (tests, the end of the run).
void closeAll();

}  // namespace TransferWindows
