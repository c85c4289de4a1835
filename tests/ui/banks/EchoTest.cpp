// What the instrument sends, with the bank window, the Classic view and the
// Expert view open as the editor opens them (the window hooks filled by the
// installer), on the recording MIDI port: knob movements, switches, a panel
// dump and a bank select with a program change are shown, and nothing goes
// back but the echoes the MIDI thru switches ask for.

#include "BankOpsSupport.h"

#include <QPointer>
#include <QLabel>

#include "model/banks/Rodo_Banks.h"
#include "model/core/GonotGuard.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/views/expert/ExpertLayout.h"
#include "model/views/expert/ExpertRules.h"
#include "ui/app/WindowHooks.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/ResourceFiles.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/MoonClass.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/views/expert/ExpertControls.h"
#include "ui/views/expert/MMAIN.h"

namespace banktest {
namespace {

int64_t par(int64_t i) { return Module_New_Module::ParV[static_cast<size_t>(i)]->xValue(); }

class Echo : public BankOps {
 protected:
  QPointer<MoonLG> classic = nullptr;
  QPointer<MMAIN> expert = nullptr;
  std::vector<bool> gonotAtRedraw;  // the flag as each queued value was redrawn

  void SetUp() override {
    BankOps::SetUp();
    Rodo_Functions_Module::LoadStrings();
    Rodo_Functions_Module::LoadStrings1();
    Plv_Initial_Module::InitCat();
    A_____A.SetSliderZone();
    A_____A.BITRES = 1;
    A_____A_Pic.FetchPictures();
    WindowHooks::InstallAll();
    ASSERT_TRUE(BankWindowHooks.showClassicView && BankWindowHooks.showExpertView);
    BankWindowHooks.showClassicView();
    BankWindowHooks.showExpertView();
    classic = MoonLG::exists();
    expert = MMAIN::exists();
    ASSERT_NE(classic, nullptr);
    ASSERT_NE(expert, nullptr);
    // The Expert view is the last view a spooled knob redraws.
    QObject::connect(&ModelBridge::instance(), &ModelBridge::expertDisplayControl, w,
                     [this] { gonotAtRedraw.push_back(A_____A.GONOT); });
    sent();  // the openers' panel requests
    fake->clearSent();
  }
  void TearDown() override {
    for (QWidget* v : {static_cast<QWidget*>(MoonLG::exists()), static_cast<QWidget*>(MMAIN::exists())})
      if (v) v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClassicViewHooks.reset();
    BankOps::TearDown();
  }

  void inject(const std::vector<std::string>& messages) {
    for (const auto& m : messages) fake->inject(MidiBackend::InstrumentIn, m);
  }
  // Waits until what came in has been handled and the bank window's queue is empty.
  bool handled(const std::function<bool()>& shown) {
    return QTest::qWaitFor(
        [&] { return shown() && Rodo_Edit_Module::PRMCR->Count == 0 && !w->PArMIDITimer->isActive(); }, 30000);
  }
  // Each view shows parameter i as its own refresh would show it.
  void expectShown(int64_t i) {
    SCOPED_TRACE(i);
    const int64_t box = ExpertLayout::BoxOfParam(i);
    if (box >= 0) {
      EXPECT_EQ(expert->caption(box), ExpertRules::ParamText(i).value_or(""));
    }
    const auto& control = classic->MoonC->ParC[static_cast<size_t>(i)];
    if (control) {
      const int64_t shown = control->Value;
      classic->DisplayRodo();
      EXPECT_EQ(control->Value, shown);
    }
  }
};

TEST_F(Echo, WhatTheInstrumentSendsIsShownAndNotSentBack) {
  // Knob movements: controller pairs, one knob's run and two knobs in turn.
  inject({bytes({0xB0, 3, 0x12}), bytes({0xB0, 35, 0x34}), bytes({0xB0, 19, 0x40}), bytes({0xB0, 51, 0x01}),
          bytes({0xB0, 3, 0x13}), bytes({0xB0, 35, 0x00}), bytes({0xB0, 7, 0x7F}), bytes({0xB0, 39, 0x7F})});
  ASSERT_TRUE(handled([] { return par(17) == (0x13 * 128) * 4 && par(45) == 65532; }));
  EXPECT_EQ(par(32), (0x01 + 0x40 * 128) * 4);
  EXPECT_EQ(classic->MoonC->ParC[17]->Value, par(17));
  for (int64_t i : {17, 32, 45}) expectShown(i);
  EXPECT_FALSE(gonotAtRedraw.empty());
  EXPECT_EQ(std::count(gonotAtRedraw.begin(), gonotAtRedraw.end(), false), 0)
      << "a view's refresh put the flag down in the middle of the bank window's spool";
  EXPECT_TRUE(sent().empty());

  // Switches and selectors, stored and redrawn at once.
  inject({bytes({0xB0, 77, 0x00}), bytes({0xB0, 82, 0x7F}), bytes({0xB0, 67, 0x20}), bytes({0xB0, 68, 0x30})});
  ASSERT_TRUE(handled([] { return par(56) == 1 && par(61) == 0 && par(46) == 2 && par(47) == 4; }));
  for (int64_t i : {56, 61, 46, 47}) expectShown(i);
  EXPECT_TRUE(sent().empty());

  // A panel dump: a factory program, shown by every view.
  const std::string dump = ResourceFiles::factoryBank(0).substr(149 * 3, 149);
  const auto program = Rodo_UnPack_Module::Decode(dump);
  std::string name;
  for (int64_t c : program.name) name += static_cast<char>(c);
  inject({dump});
  ASSERT_TRUE(handled([&] { return classic->MoonC->CName[0] == name.substr(0, 12); }));
  EXPECT_EQ(expert->CurPName.at(0)->text().toStdString(), name.substr(0, 12));
  for (int64_t i = 0; i < 112; ++i) EXPECT_EQ(par(i), program.values[static_cast<size_t>(i)]) << i;
  for (int64_t i : {17, 21, 46, 56, 99}) expectShown(i);
  EXPECT_TRUE(sent().empty());

  // A bank select and a program change: the stored program is shown, nothing
  // is sent and no dump is asked for.
  Rodo_Banks::SetCurrentBank(0);
  Rodo_Banks::SetCurrentProgram(0);
  inject({bytes({0xB0, 0, 0}), bytes({0xB0, 32, 2}), bytes({0xC0, 5})});
  ASSERT_TRUE(handled([] { return Rodo_Banks::Cur_PBN() == 2 && Rodo_Banks::Cur_PRG() == 5; }));
  EXPECT_EQ(A_____A.MV_Name[0].substr(0, 3), "C-6");
  ASSERT_TRUE(QTest::qWaitFor([&] { return classic->MoonC->CName[0].substr(0, 3) == "C-6"; }, 30000));
  EXPECT_EQ(expert->CurPName.at(0)->text().left(3), "C-6");
  EXPECT_TRUE(sent().empty());  // sent() waits out the bank window's request timer
  EXPECT_FALSE(A_____A.GONOT);

  // With the thru switches on, each message comes back once as it came, and
  // nothing else goes out.
  Midi_Module::VFO_MidiINOn = true;
  Midi_Module::VFO_CCOn = true;
  Midi_Module::VFO_SysexOn = true;
  const std::vector<std::string> messages = {bytes({0xB0, 3, 0x20}), bytes({0xB0, 35, 0x10}),
                                             bytes({0xB0, 77, 0x7F}), dump,
                                             bytes({0xB0, 0, 0}),     bytes({0xB0, 32, 4}),
                                             bytes({0xC0, 9})};
  inject(messages);
  ASSERT_TRUE(handled([] { return Rodo_Banks::Cur_PBN() == 4 && Rodo_Banks::Cur_PRG() == 9; }));
  EXPECT_EQ(sent(), messages);
  EXPECT_FALSE(A_____A.GONOT);
}

// A refresh under another refresh's guard leaves the flag up until the outer
// guard ends, whichever view it is.
TEST_F(Echo, ARefreshInsideAnotherLeavesTheFlagToIt) {
  {
    GonotGuard outer;
    expert->DisplayControl(17);
    EXPECT_TRUE(A_____A.GONOT);
    expert->DisplayRodo();
    EXPECT_TRUE(A_____A.GONOT);
    classic->DisplayRodo();
    EXPECT_TRUE(A_____A.GONOT);
    MidiHooks.bankSmallShowRodo();
    EXPECT_TRUE(A_____A.GONOT);
    RODO_Midi_Module::ChangeParam(17, 1000.0f, false);  // a control moved by a redraw
  }
  EXPECT_FALSE(A_____A.GONOT);
  EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace banktest
