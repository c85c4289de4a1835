#pragma once
// Whole binary files in the editor's own folder inside the preferences folder
// ("Quentara"), by file name. Used by App and by the model's state files.

#include <optional>
#include <string>

namespace PreferenceFiles {

// Writes block as the file name (atomically); nothing when the folder cannot be
// used. Errors are swallowed.
void SaveBin(const std::string& name, const std::string& block);
// The file's bytes; empty when the folder cannot be used or the file is missing
// or empty; nothing after a read error.
std::optional<std::string> LoadBin(const std::string& name);

}  // namespace PreferenceFiles
