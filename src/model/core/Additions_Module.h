#pragma once
// Where the editor keeps its settings: the user's preferences folder and the
// "Quentara" folder inside it. Every call looks the folders up again.

#include <cstddef>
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
// The same; when it is not available, *why says what failed, as a save that
// needs it reports it: "there is no preferences folder", or that the banks'
// folder "<preferences folder>Quentara/" could not be made, with the system's
// reason where it gave one.
std::string Path_Pref_Folder(std::string* why);

// The editor data file "rodozid.dat" in the "Quentara" folder; empty when that
// folder is not available (the editor then neither reads nor writes it).
std::string Path_EditorData();

// Where the preferences folder stands for the editor's own files. Looks the
// folders up (making them when missing, as Path_Pref_Folder does), tries a
// write in each that is there, and whether its disk has room for the saves.
struct PrefFolderCheck {
  std::string folder;      // the preferences folder, ending in the separator; empty when there is none
  std::string dataFolder;  // the "Quentara" folder in it, likewise; empty when it is not there
  bool folderWritable = false;
  bool dataFolderWritable = false;
  // The disk of the folder has no room for the largest file the quit saves.
  bool folderFull = false;
  bool dataFolderFull = false;  // false when there is no "Quentara" folder
  // "Quentara" lies on another disk than the preferences folder (it is a link).
  bool dataFolderElsewhere = false;
};
PrefFolderCheck CheckPreferencesFolder();

// Whether a file can be made in the folder dir: a probe file is made and
// removed again, since permission bits alone do not tell (a read-only mount,
// another owner, access lists).
bool CanWriteIn(const std::string& dir);

// The room the quit's saves need at the most: the editor data file, the
// largest of them, is 155,008 bytes.
constexpr size_t kRoomForSaves = 155008;

// False when the disk of the folder dir has no room for a file of that many
// bytes: a probe file of that size is written and removed again, and its write
// failed for want of space (or of the user's quota). True otherwise, also when
// the folder cannot be written for another reason (CanWriteIn tells that).
bool HasRoomIn(const std::string& dir, size_t bytes);

// The one reader of a number on a settings line: blanks and tabs, an optional
// sign, then the digits up to the first other character (a fraction is
// dropped). No digits give 0; a number beyond 64 bits is held at the nearest
// end of the 64-bit range. Readers bound it to their own range.
int64_t SettingsNumber(const std::string& line);

}  // namespace Additions_Module
