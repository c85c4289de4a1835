#pragma once
// The settings file "duvedid3.ini" in the preferences folder: 50 lines, one
// value a line, read once at start-up and written once at a confirmed quit.

#include <array>
#include <cstdint>
#include <string>

namespace File_Module {

// The lines of the settings file as last read (lines 0 and 1 are written back unchanged).
extern std::array<std::string, 101> IniLines;
// A value that only the settings file keeps (line 47).
extern int64_t CategoryType;

// Mode "R" reads the file into the settings globals (a missing file changes
// nothing); values are bounded before use: channel 0-15, device id 0-127,
// resolution 1 or 256. Mode "W" writes the file anew from the globals
// (atomically); false, with the reason in *error, when it could not be written.
// Any other mode does nothing. Without a preferences folder nothing is read or written.
bool ReadWriteIni(const std::string& mode, std::string* error = nullptr);

// The settings file's path; "" without a preferences folder.
std::string IniPath();

// The text of the file that mode "W" writes.
std::string IniText();
// Sets the globals from the text of a settings file (lines split at CR, LF or CR LF).
void ReadIniText(const std::string& text);
// The number at the start of a line, truncated toward zero; 0 when there is none.
int64_t LineNumber(const std::string& line);

// Empties the line buffer and CategoryType (tests).
void reset();

}  // namespace File_Module
