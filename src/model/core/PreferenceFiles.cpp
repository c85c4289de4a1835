/*
 * Reads and writes whole files under the preference folder path; a path shorter than six
 * characters counts as unusable, so SaveBin gives up silently and LoadBin returns an empty string.
 */
#include "model/core/PreferenceFiles.h"

#include <filesystem>
#include <system_error>

#include "model/core/Additions_Module.h"
#include "model/core/FileIO.h"

namespace PreferenceFiles {

namespace {
constexpr size_t kUsablePrefix = 6;
}

void SaveBin(const std::string& name, const std::string& block) {
  try {
    const std::string prefix = Additions_Module::Path_Pref_Folder();
    if (prefix.size() < kUsablePrefix) return;
    FileIO::writeFileAtomic(prefix + name, block);
  } catch (...) {
  }
}

std::optional<std::string> LoadBin(const std::string& name) {
  try {
    const std::string prefix = Additions_Module::Path_Pref_Folder();
    if (prefix.size() < kUsablePrefix) return std::string();
    const std::string path = prefix + name;
    std::error_code ec;
    // A missing file reads as an empty string, not as nothing, so callers cannot tell it from an
    // empty file.
    if (!std::filesystem::exists(path, ec)) return std::string();
    return FileIO::readFile(path);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace PreferenceFiles
