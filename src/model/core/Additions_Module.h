#pragma once
// Where the editor keeps its settings: the user's preferences folder and the
// "Quentara" folder inside it. Every call looks the folders up again.

#include <cstdint>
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

// Where the preferences folder stands for the editor's own files. Looks the
// folders up (making them when missing, as Path_Pref_Folder does) and tries a
// write in each that is there.
struct PrefFolderCheck {
  std::string folder;      // the preferences folder, ending in the separator; empty when there is none
  std::string dataFolder;  // the "Quentara" folder in it, likewise; empty when it is not there
  bool folderWritable = false;
  bool dataFolderWritable = false;
};
PrefFolderCheck CheckPreferencesFolder();

// Whether a file can be made in the folder dir: a probe file is made and
// removed again, since permission bits alone do not tell (a read-only mount,
// another owner, access lists).
bool CanWriteIn(const std::string& dir);

// The one reader of a number on a settings line: blanks and tabs, an optional
// sign, then the digits up to the first other character (a fraction is
// dropped). No digits give 0; a number beyond 64 bits is held at the nearest
// end of the 64-bit range. Readers bound it to their own range.
int64_t SettingsNumber(const std::string& line);

}  // namespace Additions_Module
