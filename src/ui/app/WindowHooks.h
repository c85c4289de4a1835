#pragma once
// Fills, once at start-up, the hooks through which windows open one another
// and the model opens windows: the MIDI windows, the transfer windows and the
// items of the bank window that open a window built elsewhere.

namespace WindowHooks {

void InstallAll();

}  // namespace WindowHooks
