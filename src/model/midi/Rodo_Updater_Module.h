#pragma once
// Sending update files (the instrument's operating system, factory banks):
// raw SysEx data chosen from disk, sent byte for byte without answer.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Rodo_Updater_Module {

// The open dialog for a file of this kind; true when one was chosen (its path
// is then in Plv_FileM_Module::FILEMANFileName). Kept in A_____A.Bull.
bool OpenUpdate(int64_t kind, const std::string& name);

// Asks for up to three update files, one after another, and shows the update
// window for each with the file's bytes in A_____A.SYSEXSTR. A cancelled file
// dialog ends it.
void OSUPDATER();

// Sends A_____A.SYSEXSTR in slices of 256 bytes, or of the size the update
// window's slider chose, from the first byte, every byte once (the last slice
// holds the rest). The slices go to the paced output queue: this returns at
// once, and a window that reports the end waits until they have left. The one
// loop that slices an update, for every window that sends one.
constexpr size_t kUpdateSlice = 256;
void SendBigSysex(size_t slice = kUpdateSlice);

}  // namespace Rodo_Updater_Module
