/*
 * Creates uniquely named temporary directories and records each one for recursive removal at
 * program exit; on its first call, preparePreferencesFolder makes one of them the preferences
 * folder by pointing XDG_CONFIG_HOME at it.
 */
#include "TestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace zidtest {
namespace {

std::string g_prefs;
std::vector<std::string> g_dirs;

struct Cleanup {
  // Runs at static destruction and removes every recorded directory, ignoring errors through the
  // error_code.
  ~Cleanup() {
    std::error_code ec;
    for (const auto& d : g_dirs) fs::remove_all(d, ec);
  }
} g_cleanup;

}  // namespace

std::string makeTempDir(const std::string& tag) {
  std::string tmpl = (fs::temp_directory_path() / ("zidtest-" + tag + "-XXXXXX")).string();
  // mkdtemp overwrites the trailing XXXXXX in place, so it needs a writable, null-terminated copy.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  g_dirs.emplace_back(buf.data());
  return g_dirs.back();
}

std::string preparePreferencesFolder() {
  // Only the first call creates and exports the folder; until then preferencesFolder returns an
  // empty string.
  if (g_prefs.empty()) {
    g_prefs = makeTempDir("prefs");
    setenv("XDG_CONFIG_HOME", g_prefs.c_str(), 1);
  }
  return g_prefs;
}

const std::string& preferencesFolder() { return g_prefs; }

}  // namespace zidtest
