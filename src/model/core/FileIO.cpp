#include "model/core/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

bool writeFileAtomic(const std::string& path, const std::string& data, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (path.empty()) return fail("no file name");
  // Saving over a link replaces the file it points to, not the link; the new
  // file keeps the old one's permissions.
  std::string target = path;
  std::error_code ec;
  if (std::filesystem::is_symlink(path, ec)) {
    auto resolved = std::filesystem::weakly_canonical(path, ec);
    if (!ec) target = resolved.string();
  }
  mode_t mode = 0644;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) mode = old.st_mode & 07777;
  std::string tmpl = target + ".tmp-XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return fail(std::strerror(errno));
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(name.data());
      return fail(why);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data reaches the disk before the name moves, so that a crash or a
  // power cut leaves the old file or the new one, never an empty one.
  if (::fsync(fd) != 0) {
    std::string why = std::strerror(errno);
    ::close(fd);
    ::unlink(name.data());
    return fail(why);
  }
  if (syncObserver) syncObserver("data", name.data());
  if (::close(fd) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(name.data());
    return fail(why);
  }
  ::chmod(name.data(), mode);
  if (std::rename(name.data(), target.c_str()) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(name.data());
    return fail(why);
  }
  // And the folder, so that the rename itself survives.
  const std::string dir = std::filesystem::path(target).parent_path().string();
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
    if (syncObserver) syncObserver("folder", dir);
  }
  return true;
}

}  // namespace FileIO
