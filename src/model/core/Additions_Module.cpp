#include "model/core/Additions_Module.h"

#include <cstdlib>
#include <filesystem>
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
  const std::string prefs = Path_EditorPref();
  if (prefs.empty()) return {};
  const std::string folder = prefs + "Quentara";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) return {};
  }
  return folder + "/";
}

std::string Path_EditorData() {
  const std::string folder = Path_Pref_Folder();
  if (folder.empty()) return {};
  return folder + "rodozid.dat";
}

}  // namespace Additions_Module
