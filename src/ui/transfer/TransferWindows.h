#pragma once
// The transfer windows as a group. The model reaches them through the hooks
// the start-up's installer fills (WindowHooks::InstallAll).

namespace TransferWindows {

// Closes the open transfer windows (tests, the end of the run).
void closeAll();

}  // namespace TransferWindows
