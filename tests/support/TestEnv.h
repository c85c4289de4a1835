#pragma once
#include <string>

namespace zidtest {

// Points XDG_CONFIG_HOME (the preferences folder) at a fresh temporary directory
// for the whole test run and returns it. Called by the test mains before any test.
std::string preparePreferencesFolder();

// The temporary preferences folder of this run.
const std::string& preferencesFolder();

// A fresh, empty temporary directory for one test; removed at exit.
std::string makeTempDir(const std::string& tag = "t");

}  // namespace zidtest
