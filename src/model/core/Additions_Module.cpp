#include "model/core/Additions_Module.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace Additions_Module {

std::string Path_EditorPref() {
  std::string dir;
#ifdef __APPLE__
  if (const char* home = std::getenv("HOME"); home && *home) dir = std::string(home) + "/Library/Preferences";
#else
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && xdg[0] == '/') {
    dir = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::string(home) + "/.config";
  }
#endif
  if (dir.empty()) return {};
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (dir.back() != '/') dir += '/';
  return dir;
}

std::string Path_Pref_Folder() {
  return Path_Pref_Folder(nullptr);
}

std::string Path_Pref_Folder(std::string* why) {
  const std::string prefs = Path_EditorPref();
  std::error_code ec;
  if (prefs.empty() || !fs::is_directory(prefs, ec)) {
    if (why) *why = "there is no preferences folder";
    return {};
  }
  const std::string folder = prefs + "Quentara";
  if (!fs::is_directory(folder, ec)) {
    ec.clear();
    fs::create_directories(folder, ec);
    std::error_code again;
    if (ec || !fs::is_directory(folder, again)) {
      if (why) {
        // A file where the folder belongs is named as such rather than by the
        // system's "Not a directory" or "File exists".
        std::string reason = ec ? ec.message() : std::string();
        if (fs::exists(fs::symlink_status(folder, again))) reason = "a file of that name is in the way";
        *why = "the banks' folder \"" + folder + "/\" could not be made" + (reason.empty() ? "" : ": " + reason);
      }
      return {};
    }
  }
  return folder + "/";
}

std::string Path_EditorData() {
  const std::string folder = Path_Pref_Folder();
  if (folder.empty()) return {};
  return folder + "rodozid.dat";
}

bool CanWriteIn(const std::string& dir) {
  if (dir.empty()) return false;
  const std::string base = dir.back() == '/' ? dir : dir + "/";
  std::random_device seed;
  std::mt19937 pick(seed());
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string probe = base + ".zidedav-probe-" + std::to_string(pick());
    // "x": made anew or not at all, so that no file of the user's is touched.
    if (std::FILE* f = std::fopen(probe.c_str(), "wx")) {
      std::fclose(f);
      std::error_code ec;
      fs::remove(probe, ec);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool HasRoomIn(const std::string& dir, size_t bytes) {
  if (dir.empty()) return true;
  const std::string base = dir.back() == '/' ? dir : dir + "/";
  std::random_device seed;
  std::mt19937 pick(seed());
  int fd = -1;
  std::string probe;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    probe = base + ".zidedav-probe-" + std::to_string(pick());
    // Made anew or not at all, so that no file of the user's is touched.
    fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return !(errno == ENOSPC || errno == EDQUOT);
  }
  if (fd < 0) return true;
  bool room = true;
  const std::string block(16384, '\0');
  for (size_t left = bytes; left > 0 && room;) {
    const ssize_t n = ::write(fd, block.data(), std::min(left, block.size()));
    if (n > 0) {
      left -= static_cast<size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      room = !(errno == ENOSPC || errno == EDQUOT);
      break;
    }
  }
  // A file system that writes later says it at the close.
  if (::close(fd) != 0 && (errno == ENOSPC || errno == EDQUOT)) room = false;
  ::unlink(probe.c_str());
  return room;
}

namespace {

// True when both folders are on one file system.
bool SameDisk(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

}  // namespace

PrefFolderCheck CheckPreferencesFolder() {
  PrefFolderCheck check;
  const std::string prefs = Path_EditorPref();
  std::error_code ec;
  if (prefs.empty() || !fs::is_directory(prefs, ec)) return check;
  check.folder = prefs;
  check.folderWritable = CanWriteIn(prefs);
  check.dataFolder = Path_Pref_Folder();
  check.dataFolderWritable = !check.dataFolder.empty() && CanWriteIn(check.dataFolder);
  // The "Quentara" folder is probed too only where it lies on another disk:
  // the probe writes the size of the largest save each start.
  check.folderFull = !HasRoomIn(prefs, kRoomForSaves);
  if (!check.dataFolder.empty()) {
    check.dataFolderElsewhere = !SameDisk(prefs, check.dataFolder);
    check.dataFolderFull = check.dataFolderElsewhere ? !HasRoomIn(check.dataFolder, kRoomForSaves) : check.folderFull;
  }
  return check;
}

int64_t SettingsNumber(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) {
    negative = line[i] == '-';
    ++i;
  }
  bool any = false;
  // A number too long for 64 bits is held at the nearest end of the range.
  const uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
  uint64_t magnitude = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    any = true;
    const uint64_t d = static_cast<uint64_t>(line[i] - '0');
    magnitude = magnitude > (limit - d) / 10 ? limit : magnitude * 10 + d;
    ++i;
  }
  if (!any) return 0;
  if (negative) return magnitude == (uint64_t{1} << 63) ? INT64_MIN : -static_cast<int64_t>(magnitude);
  return static_cast<int64_t>(magnitude);  // a fraction after the digits is dropped
}

}  // namespace Additions_Module
