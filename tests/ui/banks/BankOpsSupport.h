#pragma once
// Shared set-up of the bank window's operation tests: the real window with
// seven banks of named programs, a library, scripted boxes and a recording
// MIDI output; helpers that click rows and compare the stores whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Speech_Module.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/tools/Tools_Hooks.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/BankWindowState.h"
#include "support/MidiState.h"
#include "support/Pump.h"
#include "support/Screens.h"
#include "support/ScriptedDialogs.h"
#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/NoteKeys.h"
#include "ui/resources/ResourcePath.h"
#include "ui/tools/RenWin.h"

namespace banktest {

using Prog = std::shared_ptr<Rodo_Program>;

using zidtest::screensDir;

// A valid program named name whose data carries category cat (its Cat stays 0).
inline Prog MakeProg(const std::string& name, int64_t cat) {
  auto p = std::make_shared<Rodo_Program>();
  p->Initialize();
  p->Rename(name);
  p->SetCategory(cat);
  return p;
}

inline std::string bankName(int64_t bank, int64_t slot) {
  return std::string(1, static_cast<char>('A' + bank)) + "-" + std::to_string(slot + 1);
}

// One line per stored record: where, name, category in the data, Cat, and the data.
inline std::vector<std::string> Stores() {
  std::vector<std::string> out;
  auto line = [&out](const std::string& where, const Prog& p) {
    if (!p) {
      out.push_back(where + " -");
      return;
    }
    const std::string data = p->DATA ? *p->DATA : std::string("<none>");
    out.push_back(where + " " + p->Name + " c" +
                  std::to_string(p->DATA && p->OK() ? Rodo_UnPack_Module::GetCategery(data) : -1) + " C" +
                  std::to_string(p->Cat) + " " + data);
  };
  for (int b = 0; b < 7; ++b)
    for (int s = 0; s < 128; ++s) line("b" + std::to_string(b) + "/" + std::to_string(s), Rodo_Banks::Slot(b, s));
  for (int c = 0; c < 32; ++c)
    for (int i = 0; i < Rodo_Lib_Module::LIB_SIZE[c]; ++i)
      line("l" + std::to_string(c) + "/" + std::to_string(i), Rodo_Lib_Module::LIB_RODO[c][i]);
  return out;
}

// The names of category cat, in order, trimmed.
inline std::vector<std::string> Names(int64_t cat) {
  std::vector<std::string> out;
  for (int i = 0; i < Rodo_Lib_Module::LIB_SIZE[cat]; ++i) {
    std::string n = Rodo_Lib_Module::LIB_RODO[cat][i]->Name;
    while (!n.empty() && n.back() == ' ') n.pop_back();
    out.push_back(n);
  }
  return out;
}

// The rename dialog the bank window opened, answered as a user would: the
// name typed over its two halves (12 characters each), then OK.
inline void RenameInDialog(const std::string& name) {
  const QPointer<RenWin> dialog = RenWin::instance();
  ASSERT_TRUE(dialog && dialog->isVisible());
  for (size_t h : {0u, 1u}) {
    QLineEdit* half = dialog->block()->half(static_cast<int>(h));
    QTest::keyClick(half, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(half, QString::fromLatin1(name.substr(std::min(name.size(), 12 * h), 12)));
  }
  QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
}

inline std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s.push_back(static_cast<char>(x));
  return s;
}

class BankOps : public ::testing::Test {
 protected:
  App app;
  zidtest::ScriptedDialogs dialogs;
  FakeMidiBackend* fake = nullptr;
  MBANK* w = nullptr;

  void SetUp() override {
    zidtest::resetForBankWindow();
    dialogs.install();
    for (int b = 0; b < 7; ++b)
      for (int s = 0; s < 128; ++s) Rodo_Banks::Put(b, s, MakeProg(bankName(b, s), (s % 5) + 1));
    openMidi();
    w = MBANK::instance();
    w->TimerIntr->stop();
    w->show();
    QApplication::processEvents();
    fake->clearSent();
  }

  void TearDown() override {
    MBANK::release();
    std::filesystem::remove(Rodo_Lib_Module::LibraryFilePath());
    zidtest::closeFakePort();
    Rodo_Lib_Module::reset();
    MidiHooks.reset();
    ToolsHooks.reset();
    BankWindowHooks.reset();
    A_____A.reset();
    ZZZZA.reset();
    NoteKeys::clear();
    ResourcePath::setFolder(QString());
  }

  void openMidi() {
    Midi_Module::MIDI_IN_STRING = "Synth:out";
    Midi_Module::MIDI_OUT_STRING = "Synth:in";
    Midi_Module::MIDI_KBD_STRING = "";
    Midi_Module::ReadWriteMidi("W");
    Midi_OSX_Module::SetBackendFactory([this] {
      auto f = std::make_unique<FakeMidiBackend>();
      f->sourceNames = {"Synth:out"};
      f->destinationNames = {"Synth:in"};
      fake = f.get();
      return f;
    });
    Midi_OSX_Module::Initialize_Midi_OSX();
  }

  // Runs the event loop until the bank window has sent what it will: its
  // program request is out and the paced output queue has drained.
  void settle() {
    EXPECT_TRUE(zidtest::pumpUntil(
        [this] { return !w->TimerReq->isActive() && !w->PArMIDITimer->isActive() && Midi_OSX_Module::OutputDrained(); },
        30000))
        << "the bank window's output did not drain";
  }
  // What reached the output, once the bank window has settled.
  std::vector<std::string> sent() {
    if (!fake) return {};
    settle();
    return fake->sent();
  }
  // The program writes (154-byte F0 04 01 dev 03 slot ... F7) among what was sent: their slots.
  std::vector<int> writtenSlots() {
    std::vector<int> out;
    for (const std::string& m : sent()) {
      if (m.size() == 154 && static_cast<unsigned char>(m[0]) == 0xF0 && m[1] == 0x04 && m[2] == 0x01 &&
          m[4] == 0x03 && static_cast<unsigned char>(m.back()) == 0xF7 && m.substr(149, 4) == std::string(4, '\0'))
        out.push_back(static_cast<unsigned char>(m[5]));
    }
    return out;
  }

  // Library category cat filled with n programs "L<cat>-<i>" (i from 1).
  void fillLib(int cat, int n) {
    for (int i = 0; i < n; ++i) {
      auto p = MakeProg("L" + std::to_string(cat) + "-" + std::to_string(i + 1), cat);
      p->Cat = cat;
      Rodo_Lib_Module::LIB_RODO[cat][Rodo_Lib_Module::LIB_SIZE[cat]++] = p;
    }
    Rodo_Lib_Module::Libra_DispNumsInCat();
  }
  void showCat(int cat) { Rodo_Lib_Module::Libra_DisplayCat(cat); }

  // Real clicks: the row shown at view row r (1-based rows of the tables are r - 1), with modifiers.
  void clickRow(BankListView* list, int viewRow, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    list->scrollTo(list->model()->index(viewRow, 0));
    const QRect r = list->visualRect(list->model()->index(viewRow, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, r.center());
  }
  // Selects view rows by clicks (the first plain, the others with Ctrl).
  void pickRows(BankListView* list, const std::vector<int>& viewRows) {
    bool first = true;
    for (int r : viewRows) {
      clickRow(list, r, first ? Qt::NoModifier : Qt::ControlModifier);
      first = false;
    }
  }
  // Picks a bank row by a click and forgets what the pick sent.
  void pickBank(int slot) {
    clickRow(w->PrGrid, slot);
    settle();  // the program request goes out
    fake->clearSent();
  }
  bool menu(const char* handler) {
    bool r = false;
    QMetaObject::invokeMethod(w, handler, Qt::DirectConnection, Q_RETURN_ARG(bool, r));
    return r;
  }
};

}  // namespace banktest
