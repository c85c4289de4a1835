// The bank window over real MIDI ports: a JACK server in dummy mode, a second
// JACK client playing the instrument, and the real bank window in this process.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "port/Midi_OSX_Module.h"
#include "support/BankListClicks.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/core/ModelBridge.h"
#include "ui/resources/ResourcePath.h"

namespace {

using zidtest::hexOf;
using zidtest::MakeInstrument;
using zidtest::programData;
using zidtest::pumpUntil;

class BankJack : public zidtest::JackTest {};

TEST_F(BankJack, PickingARowCallsTheProgramUpAndWritesReachTheInstrument) {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  A_____A.NL = "\r";
  Rodo_Lib_Module::reset();
  Rodo_Bank_Module::reset();
  Files_Hooks::reset();
  BankWindowHooks.reset();
  ModelBridge::installForwarders();
  AppBase::ScreenWidth = [](int) { return 1920; };
  zidtest::ScriptedDialogs dialogs;
  for (int b = 0; b < 7; ++b)
    for (int s = 0; s < 128; ++s) {
      auto p = std::make_shared<Rodo_Program>();
      p->Initialize();
      p->Rename("Stored " + std::to_string(s + 1));
      Rodo_Banks::Put(b, s, p);
    }

  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(zidtest::openEditorPorts());
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);

  {
    App app;
    MBANK* w = MBANK::instance();
    w->TimerIntr->stop();
    w->show();
    QApplication::processEvents();

    // Bank C, row 8: bank select, program change, then the request, which the
    // instrument answers with its program 8; it is filed in slot 7 of bank C.
    QTest::mouseClick(w->BankNo[2], Qt::LeftButton);
    // The bank button calls up program 1 of bank C; its request is the last thing it sends.
    ASSERT_TRUE(pumpUntil([&] {
      for (const auto& m : instrument->received())
        if (hexOf(m) == "F0 04 01 00 06 00 F7 ") return true;
      return false;
    }));
    ASSERT_TRUE(zidtest::allArrived(*instrument));
    instrument->clear();
    auto pick = [&] { zidtest::clickBankRow(w->PrGrid, 7); };
    pick();
    const std::string answered = programData(107).substr(5, 143);
    ASSERT_TRUE(pumpUntil([&] { return Rodo_Banks::Slot(2, 7)->getDataStr().substr(5, 143) == answered; }, pick));
    const auto got = instrument->received();
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(hexOf(got[0]), "B0 00 00 ");
    EXPECT_EQ(hexOf(got[1]), "B0 20 02 ");
    EXPECT_EQ(hexOf(got[2]), "C0 07 ");
    EXPECT_EQ(hexOf(got[3]), "F0 04 01 00 06 07 F7 ");
    const std::string& name = Rodo_Banks::Slot(2, 7)->Name;
    EXPECT_EQ(w->PrGridModel->index(7, 1).data().toString(),
              QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));

    // Initialize writes the default program to the slot picked, one 154-byte message.
    instrument->clear();
    bool handled = false;
    QMetaObject::invokeMethod(w, "_mnuIni_Action", Qt::DirectConnection, Q_RETURN_ARG(bool, handled));
    ASSERT_TRUE(pumpUntil([&] { return !instrument->received().empty(); }));
    const std::string m = instrument->received()[0];
    ASSERT_EQ(m.size(), 154u);
    EXPECT_EQ(hexOf(m.substr(0, 6)), "F0 04 01 00 03 07 ");
    EXPECT_EQ(static_cast<unsigned char>(m.back()), 0xF7);
    MBANK::release();
  }
  std::filesystem::remove(Midi_Module::SettingsPath());
  ResourcePath::setFolder(QString());
}

}  // namespace
