#pragma once
// Sending update files (the instrument's operating system, factory banks):
// raw SysEx data chosen from disk, sent byte for byte without answer.

#include <cstdint>
#include <functional>
#include <string>

namespace Rodo_Updater_Module {

// The open dialog for a file of this kind; true when one was chosen (its path
// is then in Plv_FileM_Module::FILEMANFileName). Kept in A_____A.Bull.
bool OpenUpdate(int64_t kind, const std::string& name);

// Asks for up to three update files, one after another, and shows the update
// window for each with the file's bytes in A_____A.SYSEXSTR. A cancelled file
// dialog ends it.
void OSUPDATER();

// Sends A_____A.SYSEXSTR in slices of 256 bytes (the last holds the rest).
void SendBigSysex();

}  // namespace Rodo_Updater_Module
