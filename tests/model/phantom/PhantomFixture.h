#pragma once
// Shared set-up of the phantom-bank tests: a clean store, scripted dialogs, a
// fresh folder for bank files and recorders on the store's hooks.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/files/FilesTestUtil.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "model/phantom/Phantom_Module.h"

namespace phantomtest {

namespace PM = Phantom_Module;

class PhantomTest : public ::testing::Test {
 protected:
  zidtest::ScriptedDialogs dialogs;
  std::string dir;
  std::vector<int64_t> gridRowsChanged;
  std::vector<int64_t> bankRowsChanged;
  std::vector<int64_t> selections;
  int transmits = 0;

  void SetUp() override {
    A_____A.reset();
    Module_New_Module::reset();
    Module_New_Module::ConstructParams();
    Plv_Initial_Module::InitCat();
    A_____A.NL = "\r";
    A_____A.QHEAD = std::string("\xF0\x04\x01", 3);
    Plv_FileM_Module::reset();
    Files_Hooks::reset();
    PM::reset();
    PM::InstallFileHooks();
    PhantomHooks.reset();
    PhantomHooks.gridRowChanged = [this](int64_t s) { gridRowsChanged.push_back(s); };
    PhantomHooks.bankRowChanged = [this](int64_t b) { bankRowsChanged.push_back(b); };
    PhantomHooks.selectBankRow = [this](int64_t b) { selections.push_back(b); };
    PhantomHooks.showTransmit = [this] { ++transmits; };
    dir = zidtest::makeTempDir("phan");
    std::remove(PM::ListFilePath().c_str());  // each test starts without a bank list
  }
  void TearDown() override {
    PhantomHooks.reset();
    Files_Hooks::reset();
    PM::reset();
  }

  std::string path(const std::string& name) const { return dir + "/" + name; }

  // A bank file of 128 programs from the seed; returns its path.
  std::string bankFile(const std::string& name, uint32_t seed) {
    const std::string p = path(name);
    filestest::WriteBytes(p, filestest::MakeBlock(seed));
    return p;
  }

  // Opens the window's lists as the window does: rows made, list file read,
  // bank 0 chosen.
  void open() {
    PM::mPhantomBank = -1;
    PM::ReadWritePHAN("R");
    PM::ChangePhanBank(0);
  }

  // Makes a change in slot s of the bank shown, as a grid edit does.
  void change(int64_t s) {
    PM::PHANP[PM::PhantomBank][s]->SetCategory(7);
    PM::SlotChanged(s);
  }
};

}  // namespace phantomtest
