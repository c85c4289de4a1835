#include "model/core/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace FileIO {

std::optional<std::string> readFile(const std::string& path, size_t maxBytes) {
  struct stat before {};
  if (path.empty() || ::stat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return std::nullopt;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::optional<std::string> data;
  struct stat st {};
  if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= maxBytes) {
    data.emplace(static_cast<size_t>(st.st_size), '\0');
    data->resize(std::fread(data->data(), 1, data->size(), f));
    if (std::ferror(f) != 0) data.reset();
  }
  std::fclose(f);
  return data;
}

void (*syncObserver)(const char* what, const std::string& path) = nullptr;

namespace {

// A save's temporary file: the target's name, the mark, then the characters
// mkstemp puts in place of as many X's. The start-up clean-up looks for it.
constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempRandom = 6;

// One file on its way to the disk: its bytes in a temporary file beside the
// target, which replaces the target once the bytes are flushed.
struct Pending {
  std::string target;
  std::vector<char> temp;  // the temporary file's name, 0-terminated
  int fd = -1;
  mode_t mode = 0644;
  int syncError = 0;  // errno of a failed flush
  std::string error;  // why the file was not written; empty while all went well
};

// Writes data to a new temporary file beside path's target; false (with
// p.error set, nothing left behind) on failure.
bool writeTemp(const std::string& path, const std::string& data, Pending& p) {
  if (path.empty()) {
    p.error = "no file name";
    return false;
  }
  // Saving over a link replaces the file it points to, not the link; the new
  // file keeps the old one's permissions.
  p.target = saveTarget(path);
  struct stat old {};
  if (::stat(p.target.c_str(), &old) == 0) p.mode = old.st_mode & 07777;
  const std::string tmpl = p.target + std::string(kTempMark) + std::string(kTempRandom, 'X');
  p.temp.assign(tmpl.begin(), tmpl.end());
  p.temp.push_back('\0');
  p.fd = mkstemp(p.temp.data());
  if (p.fd < 0) {
    p.error = std::strerror(errno);
    return false;
  }
  const char* at = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(p.fd, at, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      p.error = std::strerror(errno);
      ::close(p.fd);
      p.fd = -1;
      ::unlink(p.temp.data());
      return false;
    }
    at += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// After the flush: closes the temporary file and moves it over the target;
// on failure removes it and keeps the target as it was.
bool replaceTarget(Pending& p) {
  auto fail = [&](int err) {
    p.error = std::strerror(err);
    if (p.fd >= 0) ::close(p.fd);
    p.fd = -1;
    ::unlink(p.temp.data());
    return false;
  };
  if (p.syncError != 0) return fail(p.syncError);
  const int fd = p.fd;
  p.fd = -1;
  if (::close(fd) != 0) return fail(errno);
  ::chmod(p.temp.data(), p.mode);
  if (std::rename(p.temp.data(), p.target.c_str()) != 0) return fail(errno);
  return true;
}

// Flushes a folder, so that the renames in it survive a crash.
void syncFolder(const std::string& dir) {
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
  if (syncObserver) syncObserver("folder", dir);
}

std::string folderOf(const std::string& target) {
  return std::filesystem::path(target).parent_path().string();
}

}  // namespace

std::string saveTarget(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_symlink(path, ec)) return path;
  const auto resolved = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : resolved.string();
}

bool isSaveTempName(const std::string& name, const std::string& target) {
  constexpr size_t kRandom = kTempRandom;
  constexpr std::string_view kMark = kTempMark;
  if (name.size() <= kMark.size() + kRandom) return false;
  const size_t base = name.size() - kMark.size() - kRandom;
  if (name.compare(base, kMark.size(), kMark) != 0) return false;
  for (size_t i = name.size() - kRandom; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return target.empty() || (target.size() == base && name.compare(0, base, target) == 0);
}

size_t removeSaveLeftovers(const std::string& folder, const std::vector<std::string>& targets) {
  const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return 0;
  DIR* dir = ::fdopendir(dfd);
  if (!dir) {
    ::close(dfd);
    return 0;
  }
  const uid_t me = ::geteuid();
  size_t removed = 0;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN) continue;
    bool ours = targets.empty() && isSaveTempName(name);
    for (size_t i = 0; !ours && i < targets.size(); ++i) ours = isSaveTempName(name, targets[i]);
    if (!ours) continue;
    // Only a regular file of this user; a link is never followed.
    struct stat st {};
    if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me) continue;
    if (::unlinkat(dfd, e->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);  // closes dfd too
  return removed;
}

size_t removeSaveLeftoversOf(const std::vector<std::string>& paths) {
  // Folder -> the names whose temporary files are looked for there.
  std::map<std::string, std::vector<std::string>> folders;
  auto add = [&](const std::string& file) {
    const std::filesystem::path p(file);
    if (p.has_filename()) folders[p.parent_path().string()].push_back(p.filename().string());
  };
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    add(path);
    if (const std::string target = saveTarget(path); target != path) add(target);
  }
  size_t removed = 0;
  for (const auto& [folder, names] : folders) removed += removeSaveLeftovers(folder, names);
  return removed;
}

bool writeFileAtomic(const std::string& path, const std::string& data, std::string* error) {
  Pending p;
  // The data reaches the disk before the name moves, so that a crash or a
  // power cut leaves the old file or the new one, never an empty one.
  if (writeTemp(path, data, p)) {
    if (::fsync(p.fd) != 0)
      p.syncError = errno;
    else if (syncObserver)
      syncObserver("data", p.temp.data());
  }
  if (!p.error.empty() || !replaceTarget(p)) {
    if (error) *error = p.error;
    return false;
  }
  // And the folder, so that the rename itself survives.
  syncFolder(folderOf(p.target));
  return true;
}

std::vector<bool> writeFilesAtomic(const std::vector<std::pair<std::string, std::string>>& files,
                                   std::vector<std::string>* errors) {
  std::vector<Pending> pending(files.size());
  std::vector<Pending*> written;
  for (size_t i = 0; i < files.size(); ++i)
    if (writeTemp(files[i].first, files[i].second, pending[i])) written.push_back(&pending[i]);

  // Every temporary file is flushed before any target is replaced. The
  // flushes run side by side: the file system then commits them together
  // instead of one after the other.
  const size_t workers = std::min<size_t>(written.size(), 8);
  std::atomic<size_t> next{0};
  auto flush = [&] {
    for (size_t i; (i = next.fetch_add(1)) < written.size();)
      if (::fsync(written[i]->fd) != 0) written[i]->syncError = errno;
  };
  std::vector<std::thread> helpers;
  for (size_t k = 1; k < workers; ++k) helpers.emplace_back(flush);
  flush();
  for (auto& t : helpers) t.join();
  if (syncObserver)
    for (const Pending* p : written)
      if (p->syncError == 0) syncObserver("data", p->temp.data());

  std::vector<bool> ok(files.size(), false);
  std::set<std::string> folders;
  for (size_t i = 0; i < files.size(); ++i) {
    Pending& p = pending[i];
    if (!p.error.empty() || !replaceTarget(p)) continue;
    ok[i] = true;
    folders.insert(folderOf(p.target));
  }
  for (const auto& dir : folders) syncFolder(dir);
  if (errors) {
    errors->clear();
    for (const auto& p : pending) errors->push_back(p.error);
  }
  return ok;
}

}  // namespace FileIO
