// End to end over real MIDI ports: the Classic view opened as the bank
// window's EDIT button opens it, a JACK server in dummy mode and a second JACK
// client playing the instrument. What the view shows came from the peer, and
// what the user does on the view reaches the peer.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPointer>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ParamSink.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "port/Midi_OSX_Module.h"
#include "support/ScriptedDialogs.h"
#include "ui/core/AppBase.h"
#include "ui/core/BankWindow_Hooks.h"
#include "support/JackInstrument.h"
#include "ui/app/WindowHooks.h"
#include "ui/resources/ResourceFiles.h"
#include "ui/views/classic/AdvCont.h"
#include "ui/views/classic/BarMainClass.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/FrontPanelSupport.h"
#include "ui/views/classic/MoonClass.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/views/classic/RodoBarClass.h"

namespace {

using namespace zidtest;

class ClassicJack : public zidtest::JackTest {};

std::string bytes3(int a, int b, int c) {
  return std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
}

void dragTo(QWidget* w, QPoint to) {
  QMouseEvent e(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

QPoint boxCentre(const AdvPanel& p, int64_t key) {
  for (const auto& b : p.boxes)
    if (b.key == key) return QPoint(b.left + b.width / 2, b.top + b.height / 2);
  return QPoint(-1, -1);
}

// The last whole-panel dump the instrument received, decoded; nothing when there is none.
bool lastDump(Instrument& instrument, Rodo_UnPack_Module::Decoded& out) {
  const auto r = instrument.received();
  for (auto it = r.rbegin(); it != r.rend(); ++it) {
    if (it->size() == 149) {
      out = Rodo_UnPack_Module::Decode(*it);
      return true;
    }
  }
  return false;
}

TEST_F(ClassicJack, TheViewShowsThePeerAndTheUsersEditsReachIt) {
  frontpaneltest::resetState();
  WindowHooks::InstallModelSeams();
  WindowHooks::InstallAll();
  AppBase::ScreenWidth = [](int) { return 1920; };

  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  // The instrument's panel is factory program 3 of the first bank.
  const std::string& bank = ResourceFiles::factoryBank(0);
  ASSERT_GE(bank.size(), 149u * 4);
  instrument->panel = bank.substr(149 * 3, 149);
  const auto factory = Rodo_UnPack_Module::Decode(instrument->panel);
  std::string factoryName;
  for (int64_t c : factory.name) factoryName += static_cast<char>(c);

  ASSERT_TRUE(openEditorPorts());
  ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);

  // EDIT: the Classic view opens and asks the instrument for its panel, which it shows.
  A_____A.Edit_Clasic = true;
  ASSERT_TRUE(BankWindowHooks.showClassicView);
  BankWindowHooks.showClassicView();
  QPointer<MoonLG> w = MoonLG::exists();
  ASSERT_NE(w, nullptr);
  auto requestPanel = [] { Midi_Duvedid_Module::Dump_Reqest(5, 0); };
  requestPanel();
  ASSERT_TRUE(pumpUntil([&] { return w->MoonC->CName[0] == factoryName.substr(0, 12); }, requestPanel));
  EXPECT_EQ(w->MoonC->CName[1], factoryName.substr(12, 12));
  EXPECT_TRUE(w->MoonBarC->PatchName.endsWith(QString::fromLatin1(factoryName.substr(12, 12))));
  for (int i = 17; i <= 45; ++i) EXPECT_EQ(w->MoonC->ParC[static_cast<size_t>(i)]->Value, factory.values[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(w->MoonC->ParC[61]->Value, 1 - factory.values[61]);

  // A knob drag reaches the peer as its controller pair.
  instrument->clear();
  QTest::mousePress(w->MoonC, Qt::LeftButton, Qt::NoModifier, QPoint(102, 123));
  dragTo(w->MoonC, QPoint(102, 84));
  QTest::mouseRelease(w->MoonC, Qt::LeftButton, Qt::NoModifier, QPoint(102, 84));
  ASSERT_TRUE(pumpUntil([&] { return instrument->received().size() >= 2; }));
  EXPECT_EQ(instrument->received()[0], bytes3(0xB0, 0x03, 32330 / 512));
  EXPECT_EQ(instrument->received()[1], bytes3(0xB0, 0x23, (32330 / 4) % 128));

  // The advanced panel: the "GLOBAL" step and a glide choice each reach it as one dump.
  w->MoonBarC_ShowMenu(10);
  ASSERT_TRUE(pumpUntil([&] { return w->AdvC->isVisible(); }));
  AdvCont& host = *w->AdvC;
  const int64_t global = Module_New_Module::ParV[79]->xValue();
  instrument->clear();
  QTest::mouseClick(host.KEYTSC, Qt::LeftButton, Qt::NoModifier, boxCentre(*host.KEYTSC, 79));
  Rodo_UnPack_Module::Decoded d;
  ASSERT_TRUE(pumpUntil([&] { return lastDump(*instrument, d); }));
  EXPECT_EQ(d.values[79], global == 0 ? 1 : 0);
  {
    zidtest::ScriptedDialogs dialogs;
    dialogs.popUpChoices = {"8 Legato Glide toggling"};
    instrument->clear();
    QTest::mouseClick(host.GlideC, Qt::LeftButton, Qt::NoModifier, boxCentre(*host.GlideC, 111));
    ASSERT_TRUE(pumpUntil([&] { return lastDump(*instrument, d); }));
    EXPECT_EQ(d.values[111], 7);
  }

  // A typed name: the program bar's name editor sends the renamed program.
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  ASSERT_TRUE(w->BarMainC->isVisible());
  QTest::mouseClick(w->BarMainC, Qt::LeftButton, Qt::NoModifier, QPoint(50, 100));
  ASSERT_TRUE(w->RenText->isVisible());
  QTest::mouseClick(w->RenText, Qt::LeftButton);
  w->RenText->selectAll();
  instrument->clear();
  QTest::keyClicks(w->RenText, "Jack Lead");
  ASSERT_TRUE(pumpUntil([&] {
    if (!lastDump(*instrument, d)) return false;
    std::string name;
    for (int64_t c : d.name) name += static_cast<char>(c);
    return name.substr(0, 12) == "Jack Lead   ";
  }));

  // A knob the peer turns is taken and nothing goes back.
  instrument->clear();
  instrument->send(bytes3(0xB0, 0x03, 0x12));
  instrument->send(bytes3(0xB0, 0x23, 0x34));
  ASSERT_TRUE(pumpUntil([] { return Module_New_Module::ParV[17]->xValue() == (0x34 + 0x12 * 128) * 4; }));
  ASSERT_TRUE(zidtest::allArrived(*instrument));
  EXPECT_TRUE(instrument->received().empty());
  EXPECT_FALSE(A_____A.GONOT);

  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Midi_OSX_Module::KillMidi_OSX();
  ParamSink::install(nullptr);
  ClassicViewHooks.reset();
  BankWindowHooks.reset();
  instrument.reset();
  server.stop();
}

}  // namespace
