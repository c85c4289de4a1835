// The generator windows over real MIDI ports: a JACK server in dummy mode, a
// second JACK client recording what the instrument receives, and the editor's
// MIDI layer with the generator windows in this process.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QComboBox>
#include <QPushButton>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/RandomSource.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/VdrVirClass.h"
#include "model/generator/New_Generat_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/controls/LscrollClass.h"
#include "ui/controls/VdrGridCont.h"
#include "ui/app/WindowHooks.h"
#include "ui/generator/MorpherCont.h"
#include "ui/generator/OffspringList.h"
#include "ui/generator/S_H.h"
#include "ui/generator/SndGen.h"
#include "ui/generator/SndMutCont.h"
#include "ui/files/ModalDriver.h"

namespace {

using zidtest::Instrument;
using zidtest::MakeInstrument;
using zidtest::pumpUntil;

class GeneratorJack : public zidtest::JackTest {};

// Seven banks of distinct programs, as the instrument would hold them.
void fillBanks() {
  // Each of the seven banks gets 128 programs whose first 112 values differ by bank, slot and
  // index: v = lo + (b*131 + p*7 + i*3) mod (hi-lo+1). For bank 1, slot 2, value 0 with range
  // 0..127, that is 145 mod 128 = 17. A value whose range has hi <= lo keeps what Initialize gave
  // it.
  for (size_t b = 0; b < 7; ++b)
    for (size_t p = 0; p < 128; ++p) {
      auto prog = std::make_shared<Rodo_Program>();
      prog->Initialize();
      Rodo_Values v = prog->UnPackMe();
      for (size_t i = 0; i < 112; ++i) {
        const auto lo = static_cast<int64_t>(A_____A.SlidMin[i]), hi = static_cast<int64_t>(A_____A.SlidMax[i]);
        if (hi > lo) v[i] = static_cast<float>(lo + static_cast<int64_t>(b * 131 + p * 7 + i * 3) % (hi - lo + 1));
      }
      prog->PackMe(v);
      // Repacks the program's own unpacked values, so its stored bytes are those of one unpack and
      // pack round trip.
      prog->PackMe(prog->UnPackMe());
      prog->Rename("Jack " + std::to_string(b) + "-" + std::to_string(p));
      A_____A.RODO_PRG[b][p] = prog;
    }
}

// The expected bytes for a program: a panel dump built from its data string with the current
// device id, compared byte for byte with what the instrument received.
std::string dumpOf(const std::shared_ptr<Rodo_Program>& p) {
  return Rodo_Sysex::PanelDump(A_____A.Dev_ID, Rodo_Sysex::Data143(p->getDataStr()));
}

// Keeps only messages of 149 bytes, so other messages received alongside them are not counted as
// dumps.
std::vector<std::string> dumpsReceived(Instrument& instrument) {
  std::vector<std::string> out;
  for (const auto& m : instrument.received())
    if (m.size() == 149) out.push_back(m);
  return out;
}

TEST_F(GeneratorJack, ChildrenMorphStepsAndTheCompactMorphReachTheInstrument) {
  Rodo_Functions_Module::LoadStrings();
  // A fixed seed makes the breeding give the same children on every run.
  RandomSource::instance().seed(11);
  zidtest::ScriptedDialogs dialogs;
  fillBanks();
  New_Generat_Module::EVL_EDIT = std::make_shared<Rodo_Program>();

  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(zidtest::openEditorPorts("synth out:MIDI-OUT"));
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  RODO_Midi_Module::InstallSeams();
  WindowHooks::InstallAll();

  // From the bank window's menu: a breeding, then child 64 clicked.
  ASSERT_TRUE(BankWindowHooks.showGeneratorGenetics);
  BankWindowHooks.showGeneratorGenetics();
  SndMutCont* gen = SndGen::instance()->SndMut();
  // AutoSend is off while the two parent rows are set and back on before the breeding button is
  // pressed.
  gen->AutoSend = false;
  gen->PrGM()->Row = 10;
  gen->PrGD()->Row = 20;
  gen->AutoSend = true;
  QTest::mouseClick(gen->ButGen(0), Qt::LeftButton);
  ASSERT_EQ(gen->Kids()->model()->rowCount(), 128);
  // Cleared only after the breeding, so the single message expected below is the clicked child's.
  instrument->clear();
  OffspringList* kids = gen->Kids();
  // Row 63 is the 64th child, held in MW_Kid[63].
  kids->scrollTo(kids->model()->index(63, 0));
  QTest::mouseClick(kids->viewport(), Qt::LeftButton, {}, kids->visualRect(kids->model()->index(63, 0)).center());
  ASSERT_TRUE(pumpUntil([&] { return !instrument->received().empty(); }));
  ASSERT_TRUE(zidtest::allArrived(*instrument));
  ASSERT_EQ(instrument->received().size(), 1u);
  EXPECT_EQ(instrument->received()[0], dumpOf(A_____A.MW_Kid[63]));

  // The morpher's slider swept from 0 to 100: every step once, in order.
  BankWindowHooks.showGeneratorMorpher();
  MorpherCont* m = SndGen::instance()->MorpherC();
  // The slider is put back to 0 and the output queue drained before clearing, so every dump
  // counted afterwards comes from the sweep.
  m->SCR()->SetPosition(0);
  ASSERT_TRUE(pumpUntil([&] { return m->SlidTag == 0 && Midi_OSX_Module::Output()->pending() == 0; }));
  ASSERT_TRUE(zidtest::allArrived(*instrument));
  instrument->clear();
  // Each click near the slider's far end moves it by one step; the check that Value is 100 below
  // confirms that. Dump k of the sweep is compared with Morphers[k], and position 0 is not
  // expected again.
  for (int step = 1; step <= 100; ++step) QTest::mouseClick(m->SCR(), Qt::LeftButton, {}, QPoint(m->SCR()->width() - 4, 8));
  ASSERT_EQ(m->SCR()->Value, 100);
  ASSERT_TRUE(pumpUntil([&] { return dumpsReceived(*instrument).size() >= 100; }, {}, 30000));
  const auto steps = dumpsReceived(*instrument);
  ASSERT_EQ(steps.size(), 100u);
  for (int step = 1; step <= 100; ++step)
    EXPECT_EQ(steps[static_cast<size_t>(step - 1)], dumpOf(New_Generat_Module::Morphers[static_cast<size_t>(step)])) << step;

  // The compact morph window: a morph step, then Keep sends that result again.
  instrument->clear();
  // The driver acts once the modal window is up. It picks entry 30, sets the slider to 600, then
  // presses Command1.
  filesuitest::ModalDriver driver;
  driver.then([](QWidget* modal) {
    auto* w = static_cast<S_H*>(modal);
    w->Combo1()->setCurrentIndex(30);
    w->SCR()->SetPosition(600);
    QTest::mouseClick(w->Command1(), Qt::LeftButton);
  });
  BankWindowHooks.showNanoM();
  ASSERT_TRUE(driver.done());
  // Two dumps are expected: the morph step's, then the same result sent again. Both must equal
  // nanoMstr.
  ASSERT_TRUE(pumpUntil([&] { return dumpsReceived(*instrument).size() >= 2; }));
  const auto nano = dumpsReceived(*instrument);
  ASSERT_EQ(nano.size(), 2u);
  EXPECT_EQ(nano[1], nano[0]);
  EXPECT_EQ(nano[1], A_____A.nanoMstr);

  // The windows are destroyed and the instrument's client closed before the fixture's server goes.
  SndGen::destroyInstance();
  S_H::destroyInstance();
  instrument.reset();
}

}  // namespace
