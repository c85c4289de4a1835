#pragma once
// Whole-file reads and atomic whole-file writes. Every file the editor writes
// goes through writeFileAtomic: the bytes go to a temporary file beside the
// target, which then replaces it, so a failed save never destroys the previous
// file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace FileIO {

// The whole content of a regular file, read at once, or nothing when it is
// missing, is not a regular file (a named pipe would wait for a writer), is
// larger than maxBytes, or cannot be read.
std::optional<std::string> readFile(const std::string& path, size_t maxBytes = SIZE_MAX);

// Writes data to path atomically. On failure returns false, leaves any previous
// file untouched and, when error is given, stores a short reason there.
// The temporary file's data is flushed to the disk before the rename, and the
// folder after it, so that a crash or a power cut never leaves an empty or
// half-written file in place of the old one.
bool writeFileAtomic(const std::string& path, const std::string& data, std::string* error = nullptr);

// Writes several files at once, each as writeFileAtomic does: every file's
// data is flushed to the disk before any of them replaces its target, and each
// folder is flushed once at the end. The flushes go together, so many files
// cost little more than one. Returns, in the order given, true for each file
// written; a file that was not written keeps its previous content, and its
// entry of errors (when given: one entry a file, "" for success) says why.
std::vector<bool> writeFilesAtomic(const std::vector<std::pair<std::string, std::string>>& files,
                                   std::vector<std::string>* errors = nullptr);

// True when name is the name writeFileAtomic gives the temporary file of a
// save of target (a file name without its folder): target, ".tmp-", then six
// letters or digits. With target empty, the temporary file of any target.
bool isSaveTempName(const std::string& name, const std::string& target = {});

// Removes what interrupted saves left in folder: the regular files (never a
// link) of this user named as isSaveTempName says for one of targets, or for
// any target when targets is empty. Nothing else in the folder is touched and
// no sub-folder is looked into; a file that cannot be removed is skipped.
// Returns how many were removed.
size_t removeSaveLeftovers(const std::string& folder, const std::vector<std::string>& targets = {});

// The file a save of path replaces: path itself, or for a link the file it
// points to (every link on the way followed); writeFileAtomic puts its
// temporary file beside that file.
std::string saveTarget(const std::string& path);

// Removes what interrupted saves of the files at paths left: the temporary
// files of each file in its folder and, for a link, those of the file it points
// to beside that file, as removeSaveLeftovers does. Each folder is read once.
// Returns how many were removed.
size_t removeSaveLeftoversOf(const std::vector<std::string>& paths);

// Tests: called after each flush to the disk with "data" and the temporary
// file's path, or "folder" and the folder's; nullptr (the default) for none.
extern void (*syncObserver)(const char* what, const std::string& path);

}  // namespace FileIO
