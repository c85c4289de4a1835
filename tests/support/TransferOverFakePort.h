#pragma once
// The fixture of the transfer windows' tests over the recording fake port:
// the editor's MIDI opened on the fake (the instrument's "Synth:in" and
// "Synth:out"), its output queue at a pace that holds nothing back, the
// model's seams and every window's hooks installed. A test's fixture derives
// from it, fills the banks and plays the instrument in pumpInstrument(), which
// runUntil calls at each look. TearDown closes the transfer windows and the
// port and clears what the hooks, the program's hooks and the model's clock
// were set to.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ModelClock.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Program.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "support/Pump.h"
#include "support/TransferWindowsClosed.h"
#include "ui/app/WindowHooks.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"

namespace zidtest {

class TransferOverFakePort : public ::testing::Test {
 protected:
  FakeMidiBackend* port = nullptr;

  void SetUp() override {
    ZZZZA.reset();
    resetMidiState();
    Plv_Initial_Module::InitCat();
    Rodo_Functions_Module::reset();
    Files_Hooks::reset();
    PhantomHooks.reset();
    Phantom_Module::reset();
    openFakePort(port);
    Midi_OSX_Module::SetPace(1e6);
    RODO_Midi_Module::InstallSeams();
    WindowHooks::InstallAll();
  }
  void TearDown() override {
    closeTransferWindows();
    WindowHooks::UninstallAll();
    closeFakePort();
    Files_Hooks::reset();
    MidiHooks.reset();
    RodoProgramHooks = {};
    ModelClock::Set(nullptr);
    A_____A.reset();
  }

  // Every slot of the seven banks holds a program of its own, stored(b, n)
  // its data; named name where one is given (otherwise as its data says).
  static void fillBanks(const std::function<std::string(int, int)>& stored, const std::string& name = {}) {
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) {
        auto p = std::make_shared<Rodo_Program>();
        p->setDataStr(stored(b, n));
        if (!name.empty()) p->Name = name;
        Rodo_Banks::Put(b, n, p);
      }
  }

  // The instrument reads what the editor sent and answers.
  virtual void pumpInstrument() {}
  // Runs the event loop, the instrument playing, until done() or timeoutMs.
  bool runUntil(const std::function<bool()>& done, int timeoutMs = 60000) {
    return pumpUntil(
        [&] {
          pumpInstrument();
          return done();
        },
        timeoutMs);
  }

  // The receive or transmit window as the menu opens it: of the current
  // bank, or of all seven (kind 7).
  static M_REC* openReceive(int64_t kind) {
    Rodo_Functions_Module::RECEIVEALLFUN(kind == 7 ? 99 : 0);
    QPointer<M_REC> w = M_REC::current();
    EXPECT_NE(w, nullptr);
    QApplication::processEvents();
    return w;
  }
  static M_TRN* openTransmit(int64_t kind) {
    Rodo_Functions_Module::TRANSMITBANK(kind == 7 ? 99 : 0);
    QPointer<M_TRN> w = M_TRN::current();
    EXPECT_NE(w, nullptr);
    QApplication::processEvents();
    return w;
  }
};

}  // namespace zidtest
