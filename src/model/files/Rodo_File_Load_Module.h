#pragma once
// The editor data file "rodozid.dat": the seven user banks, read once at
// start-up and written once at a confirmed quit.

#include <string>

namespace Rodo_File_Load_Module {

// Fills banks 0-6 of the banks (Rodo_Banks) from the editor data file: 155,008 bytes
// fill all seven banks, 22,144 bytes (one bank block) the current bank, and
// every slot not filled so holds the default program. A file of any other
// length is kept aside (renamed with a suffix), the user is told once, and every
// slot gets the default program. Without a preferences folder nothing is read.
void PreLoad_Rodo();

// Writes banks 0-6 to the editor data file (atomically). False, with the reason
// in *error, when it could not be written, there is no preferences folder or
// the "Quentara" folder could not be made (Path_Pref_Folder says why).
bool PreSave_Rodo(std::string* error = nullptr);

// Renames a file that could not be read out of the way, to path + ".unread"
// (or ".unread-2", ...), so that the next save does not replace it. Returns the
// new path, or "" when the rename failed.
std::string KeepAside(const std::string& path);

// True when something other than an empty regular file stands at path: after
// a read that gave nothing, such a file could not be read (or is too large to
// be one of ours) and must not be replaced unseen.
bool HoldsUnreadData(const std::string& path);

}  // namespace Rodo_File_Load_Module
