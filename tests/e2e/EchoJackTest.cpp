// What the instrument sends, over real MIDI ports (a JACK server in dummy mode
// and a second JACK client playing the instrument), with the bank window, the
// Classic view and the Expert view open as the editor opens them: knob
// movements, a panel dump and a bank select with a program change are shown,
// and nothing goes back to the instrument.

#include <gtest/gtest.h>

#include <QPointer>
#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/views/expert/ExpertRules.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/core/ModelBridge.h"
#include "ui/app/WindowHooks.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/ResourcePath.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/MoonClass.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/views/expert/ExpertControls.h"
#include "ui/views/expert/MMAIN.h"

namespace {

using namespace zidtest;

int64_t par(int64_t i) { return Module_New_Module::ParV[static_cast<size_t>(i)]->xValue(); }

std::string hexAll(const std::vector<std::string>& messages) {
  std::string out;
  for (const auto& m : messages) out += hexOf(m) + "| ";
  return out;
}

class EchoJack : public JackTest {};

TEST_F(EchoJack, WhatTheInstrumentSendsIsShownAndNotSentBack) {
  A_____A.NL = "\r";
  Rodo_Functions_Module::LoadStrings();
  Rodo_Functions_Module::LoadStrings1();
  Plv_Initial_Module::InitCat();
  A_____A.SetSliderZone();
  A_____A.BITRES = 1;
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  A_____A_Pic.FetchPictures();
  Rodo_Lib_Module::reset();
  Rodo_Bank_Module::reset();
  Files_Hooks::reset();
  BankWindowHooks.reset();
  ModelBridge::installForwarders();
  ScriptedDialogs dialogs;
  for (int b = 0; b < 7; ++b)
    for (int s = 0; s < 128; ++s) {
      auto p = std::make_shared<Rodo_Program>();
      p->Initialize();
      p->Rename("Stored " + std::to_string(b) + "-" + std::to_string(s + 1));
      Rodo_Banks::Put(b, s, p);
    }

  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(openEditorPorts());

  {
    App app;
    WindowHooks::InstallAll();
    AppBase::ScreenWidth = [](int) { return 1920; };
    MBANK* bank = MBANK::instance();
    bank->TimerIntr->stop();
    bank->show();
    ASSERT_TRUE(BankWindowHooks.showClassicView && BankWindowHooks.showExpertView);
    BankWindowHooks.showClassicView();
    BankWindowHooks.showExpertView();
    QPointer<MoonLG> classic = MoonLG::exists();
    QPointer<MMAIN> expert = MMAIN::exists();
    ASSERT_NE(classic, nullptr);
    ASSERT_NE(expert, nullptr);

    // The openers ask for the panel; once the answer is shown, all is quiet.
    const auto panel = Rodo_UnPack_Module::Decode(instrument->panel);
    ASSERT_TRUE(pumpUntil([&] { return par(17) == panel.values[17]; }, [] { Midi_Duvedid_Module::Dump_Reqest(5, 0); }));
    auto settled = [&] {
      return pumpUntil([] { return Rodo_Edit_Module::PRMCR->Count == 0 && !MBANK::instance()->PArMIDITimer->isActive(); },
                       {}, 30000);
    };
    ASSERT_TRUE(settled());
    ASSERT_TRUE(zidtest::allArrived(*instrument));
    instrument->clear();
    std::vector<bool> gonotAtRedraw;  // the flag as each queued value was redrawn
    // The Expert view is the last view a spooled knob redraws.
    QObject::connect(&ModelBridge::instance(), &ModelBridge::expertDisplayControl, bank,
                     [&] { gonotAtRedraw.push_back(A_____A.GONOT); });

    // Knob movements: one knob's run as controller pairs, then another knob.
    for (int v : {0x10, 0x11, 0x12}) {
      instrument->send(std::string{'\xB0', 3, static_cast<char>(v)});
      instrument->send(std::string{'\xB0', 35, 0x20});
    }
    instrument->send(std::string{'\xB0', 19, 0x40});
    instrument->send(std::string{'\xB0', 51, 0x01});
    ASSERT_TRUE(pumpUntil([] { return par(17) == (0x12 * 128 + 0x20) * 4 && par(32) == (0x40 * 128 + 0x01) * 4; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(classic->MoonC->ParC[17]->Value, par(17));
    EXPECT_EQ(expert->caption(17), ExpertRules::ParamText(17).value_or(""));
    EXPECT_FALSE(gonotAtRedraw.empty());
    EXPECT_EQ(std::count(gonotAtRedraw.begin(), gonotAtRedraw.end(), false), 0)
        << "a view's refresh put the flag down in the middle of the bank window's spool";

    // A panel dump: a program of the instrument's own, shown by every view.
    const std::string program = programData(7);
    const auto decoded = Rodo_UnPack_Module::Decode(program);
    std::string name;
    for (int64_t c : decoded.name) name += static_cast<char>(c);
    instrument->send(Rodo_Sysex::PanelDump(0x11, program.substr(5, 143)));
    ASSERT_TRUE(pumpUntil([&] { return classic->MoonC->CName[0] == name.substr(0, 12); }));
    EXPECT_EQ(expert->CurPName.at(0)->text(), QString::fromLatin1(name.substr(0, 12)));
    for (int64_t i : {17, 21, 46, 56, 99}) EXPECT_EQ(par(i), decoded.values[static_cast<size_t>(i)]) << i;

    // A bank select and a program change: the stored program is shown.
    instrument->send(std::string{'\xB0', 0, 0});
    instrument->send(std::string{'\xB0', 32, 2});
    instrument->send(std::string{'\xC0', 5});
    ASSERT_TRUE(pumpUntil([] { return Rodo_Banks::Cur_PBN() == 2 && Rodo_Banks::Cur_PRG() == 5; }));
    ASSERT_TRUE(pumpUntil([&] { return classic->MoonC->CName[0].substr(0, 10) == "Stored 2-6"; }));
    EXPECT_EQ(expert->CurPName.at(0)->text().left(10), "Stored 2-6");

    // Nothing went back, also after the bank window's request timer.
    ASSERT_TRUE(settled());
    ASSERT_TRUE(pumpUntil([] { return !MBANK::instance()->TimerReq->isActive(); }, {}, 30000));
    ASSERT_TRUE(zidtest::allArrived(*instrument));
    EXPECT_TRUE(instrument->received().empty()) << hexAll(instrument->received());
    EXPECT_FALSE(A_____A.GONOT);

    classic->close();
    expert->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClassicViewHooks.reset();
    MBANK::release();
  }
  std::filesystem::remove(Midi_Module::SettingsPath());
  ResourcePath::setFolder(QString());
}

}  // namespace
