#pragma once
// Whole-file reads and atomic whole-file writes. Every file the editor writes
// goes through writeFileAtomic: the bytes go to a temporary file beside the
// target, which then replaces it, so a failed save never destroys the previous
// file.

#include <optional>
#include <string>

namespace FileIO {

// The whole content of path, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

// Writes data to path atomically. On failure returns false, leaves any previous
// file untouched and, when error is given, stores a short reason there.
bool writeFileAtomic(const std::string& path, const std::string& data, std::string* error = nullptr);

}  // namespace FileIO
