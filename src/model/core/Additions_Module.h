#pragma once
// Where the editor keeps its settings: the user's preferences folder and the
// "Quentara" folder inside it. Every call looks the folders up again.

#include <string>

namespace Additions_Module {

// The preferences folder, ending in the folder separator: $XDG_CONFIG_HOME (or
// ~/.config) on Linux, ~/Library/Preferences on macOS. Empty when no home folder
// can be found.
std::string Path_EditorPref();

// The "Quentara" folder inside the preferences folder, created when missing,
// ending in the separator; empty when it is not available.
std::string Path_Pref_Folder();

// The editor data file "rodozid.dat" in the "Quentara" folder; empty when that
// folder is not available (the editor then neither reads nor writes it).
std::string Path_EditorData();

}  // namespace Additions_Module
