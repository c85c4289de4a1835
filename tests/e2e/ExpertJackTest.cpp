// The Expert view end to end over real MIDI ports: a JACK server in dummy
// mode, a second JACK client playing the instrument, and the editor with its
// Expert window in this process. The window's panel request is answered, the
// boxes show the instrument's panel, edits reach the instrument and a switch
// moved on it shows without going back.
#include <gtest/gtest.h>

#include <QPointer>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ParamSink.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/VdrVirClass.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/views/expert/ExpertRules.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "ui/core/ModelBridge.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/ResourcePath.h"
#include "ui/views/expert/MMAIN.h"

namespace {

using namespace zidtest;

class ExpertJack : public zidtest::JackTest {};

bool receivedEnds(Instrument& instrument, const std::string& msg) {
  const auto r = instrument.received();
  return std::find(r.begin(), r.end(), msg) != r.end();
}

TEST_F(ExpertJack, PanelShowsEditsReachTheInstrumentAndNothingEchoes) {
  Rodo_Functions_Module::LoadStrings();
  Plv_Initial_Module::InitCat();
  A_____A.SetSliderZone();
  A_____A.BITRES = 1;
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  A_____A_Pic.FetchPictures();
  ModelBridge::installForwarders();
  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(openEditorPorts());

  // Opening asks for the panel; the instrument's answer fills the boxes.
  const auto expected = Rodo_UnPack_Module::Decode(instrument->panel);
  QPointer<MMAIN> w = MMAIN::open();
  ASSERT_TRUE(pumpUntil([&] { return Module_New_Module::ParV[17]->xValue() == expected.values[17]; },
                        [] { Midi_Duvedid_Module::Dump_Reqest(5, 0); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(w->caption(17), ExpertRules::ParamText(17).value_or(""));
  EXPECT_EQ(w->caption(46), ExpertRules::ParamText(46).value_or(""));
  EXPECT_FALSE(A_____A.GONOT);

  // A switch box stepped with the mouse reaches the instrument as its controller.
  instrument->clear();
  Module_New_Module::StoreParam(56, 0, ParamOrigin::Program, false);
  const auto& b56 = *w->Boxes.ParVL[56];
  QTest::mouseClick(w->Surface, Qt::LeftButton, {}, QPoint(static_cast<int>(b56.Left + b56.Width / 2), static_cast<int>(b56.Top + 5)));
  EXPECT_TRUE(pumpUntil([&] { return receivedEnds(*instrument, std::string{'\xB0', 0x4D, 0x00}); }, {}, 30000));

  // A digit typed into box 17 arrives as the controller pair.
  const auto& b17 = *w->Boxes.ParVL[17];
  QTest::mouseClick(w->Surface, Qt::LeftButton, {}, QPoint(static_cast<int>(b17.Left + 50), static_cast<int>(b17.Top + 5)));
  ASSERT_TRUE(w->ValText->isVisible());
  QTest::keyClick(w->ValText, '1');
  EXPECT_TRUE(pumpUntil([&] { return receivedEnds(*instrument, std::string{'\xB0', 0x23, 0x00}); }, {}, 30000));

  // A switch moved on the instrument shows in its box and is not sent back.
  instrument->clear();
  const int controller = static_cast<int>(Module_New_Module::ParamDefinition(61).Controller);
  const int64_t old = Module_New_Module::ParV[61]->xValue();
  int data = 0;
  for (int d : {0x00, 0x7F}) {
    int64_t index = 0, stored = 0;
    if (Module_New_Module::FromSwitchController(controller, d, index, stored) && stored != old) data = d;
  }
  instrument->send(std::string{'\xB0', static_cast<char>(controller), static_cast<char>(data)});
  ASSERT_TRUE(pumpUntil([&] { return Module_New_Module::ParV[61]->xValue() != old; }, {}, 30000));
  EXPECT_EQ(w->caption(61), ExpertRules::ParamText(61).value_or(""));
  ASSERT_TRUE(zidtest::allArrived(*instrument));
  EXPECT_TRUE(instrument->received().empty());
  EXPECT_FALSE(A_____A.GONOT);

  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
