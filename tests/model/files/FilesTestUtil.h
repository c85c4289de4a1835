#pragma once
// Shared set-up of the file and librarian tests: a clean state, a fresh
// preferences folder per test, recorded hooks and programs made to order.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ZZZZA.h"
#include "model/files/File_Module.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestPrograms.h"

namespace filestest {

using Prog = std::shared_ptr<Rodo_Program>;

using zidtest::seededProgramData;

inline Prog MakeProg(uint32_t seed, const std::string& name, int64_t cat = 0, bool bankForm = false) {
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(seededProgramData(seed, name, cat, bankForm));
  p->Cat = cat;
  return p;
}

// A 24-byte name for slot p of bank b.
inline std::string SlotName(int b, int p) {
  return Plv_FileM_Module::NameStr("Bank" + std::to_string(b) + " Prog" + std::to_string(p), 24);
}

// Fills banks 0-6 with distinct valid programs.
inline void FillBanks(uint32_t seed = 1) {
  for (int b = 0; b < 7; ++b) {
    for (int p = 0; p < 128; ++p) {
      Rodo_Banks::Put(b, p, MakeProg(seed * 100000 + b * 1000 + p, SlotName(b, p), (b + p) % 32));
    }
  }
}

// A bank block of 128 programs from the seed; names in the name block may
// differ from the names in the data (nameTag goes into the name block).
inline std::string MakeBlock(uint32_t seed, const std::string& nameTag = "") {
  std::string data, names;
  for (int p = 0; p < 128; ++p) {
    data += seededProgramData(seed * 1000 + p, "Data " + std::to_string(seed) + "-" + std::to_string(p), p % 32);
    names += Plv_FileM_Module::NameStr("Field" + nameTag + std::to_string(seed) + "-" + std::to_string(p), 24);
  }
  return data + names;
}

// The lines of a text in which every line ends with `end` (not kept in the
// lines); a text whose last line has no end fails the test.
inline std::vector<std::string> SplitLines(const std::string& text, char end) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == end) {
      out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  EXPECT_EQ(start, text.size()) << "the last line ends with character " << static_cast<int>(end);
  return out;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
  return ZZZZA.Load_File(path);
}

// Records what the file code asks of the windows.
struct HookRecorder {
  std::vector<std::string> status;
  std::vector<int64_t> displayed;
  std::vector<std::pair<int64_t, std::string>> captions;
  int clears = 0;
  int bankDisplays = 0;
  int pasteEnables = 0;
  int bankWindowShown = 0;

  void install() {
    auto& h = Files_Hooks::hooks();
    h.SetStatus = [this](const std::string& s) { status.push_back(s); };
    h.DisplayCat = [this](int64_t c) { displayed.push_back(c); };
    h.SetCountCaption = [this](int64_t c, const std::string& s) { captions.emplace_back(c, s); };
    h.ClearLibraryList = [this] { ++clears; };
    h.BankDisplayAll = [this] { ++bankDisplays; };
    h.EnablePaste = [this] { ++pasteEnables; };
    h.ShowBankWindow = [this] { ++bankWindowShown; };
  }
  // The last caption given to category c's count label, or "" when none.
  std::string caption(int64_t c) const {
    for (auto it = captions.rbegin(); it != captions.rend(); ++it) {
      if (it->first == c) return it->second;
    }
    return {};
  }
};

// Clean state, a fresh preferences folder, recorded hooks and scripted dialogs.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A_____A.reset();
    ZZZZA.reset();
    Module_New_Module::reset();
    Rodo_Lib_Module::reset();
    Files_Hooks::reset();
    Plv_FileM_Module::reset();
    File_Module::reset();
    A_____A.NL = "\r";
    prefs = zidtest::makeTempDir("prefs");
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    dir = zidtest::makeTempDir("files");
    hooks.install();
  }
  void TearDown() override {
    setenv("XDG_CONFIG_HOME", zidtest::preferencesFolder().c_str(), 1);
    Files_Hooks::reset();
    Rodo_Lib_Module::reset();
    A_____A.reset();
  }

  std::string prefs;
  std::string dir;
  HookRecorder hooks;
  zidtest::ScriptedDialogs dialogs;
};

}  // namespace filestest
