// End to end over JACK for the genetics window: a child auditioned from its
// list and a bank written over by the children reach the instrument.

#include <gtest/gtest.h>

#include <QPointer>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "model/core/A_____A.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/program/Rodo_Program.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "ui/generator/Gene.h"
#include "ui/generator/MenuGen.h"
#include "ui/transfer/M_TRN.h"
#include "ui/app/WindowHooks.h"

namespace {

using namespace zidtest;

class GeneJack : public zidtest::JackTest {};

TEST_F(GeneJack, AChildAndTheReplacedBankReachTheInstrument) {
  Rodo_Functions_Module::LoadStrings();
  A_____A.BITRES = 1;
  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();

  ASSERT_TRUE(openEditorPorts("synth out:MIDI-OUT"));
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  Midi_OSX_Module::SetPace(10000);
  RODO_Midi_Module::InstallSeams();
  WindowHooks::InstallAll();
  zidtest::ScriptedDialogs dialogs;

  for (int b = 0; b < 7; ++b)
    for (int k = 0; k < 128; ++k) {
      auto p = std::make_shared<Rodo_Program>();
      p->setDataStr(programData(300 + 128 * b + k));
      A_____A.RODO_PRG[b][k] = p;
    }

  Gene::ShowMe();
  Gene& w = Gene::instance();
  auto clickRow = [](GeneList* l, int64_t number) {
    const QModelIndex i = l->model()->index(l->rowOfNumber(number), 1);
    l->scrollTo(i);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(i).center());
  };
  w.Bar->item("MommyBankC")->trigger();
  w.Bar->item("DaddyBankC")->trigger();
  QTest::mouseClick(w.AutoA, Qt::LeftButton, {}, w.AutoA->rect().center());
  clickRow(w.PrList[0], 1);
  clickRow(w.PrList[1], 2);
  QTest::mouseClick(w.GenQ[GeneModel::Morph], Qt::LeftButton);
  ASSERT_EQ(w.Kids->rows(), 128);

  // The child "065" is heard: its panel dump reaches the instrument.
  QTest::mouseClick(w.AutoA, Qt::LeftButton, {}, w.AutoA->rect().center());
  instrument->clear();
  clickRow(w.Kids, 65);
  ASSERT_TRUE(pumpUntil([&] { return !instrument->received().empty(); }));
  EXPECT_EQ(hexOf(instrument->received()[0]), hexOf(w.Model.Kid(64)->getDataStr()));

  // Replace, OK, Start: bank C selected, then the 128 children written into it.
  A_____A.Cur_PBN = 0;
  dialogs.questionAnswers = {1};
  w.Bar->item("FileReplaceDuvedidBankwithKids")->trigger();
  QPointer<M_TRN> trn = M_TRN::current();
  ASSERT_TRUE(trn);
  instrument->clear();
  QTest::mouseClick(trn->StartCom, Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([&] { return instrument->received().size() >= 130; }, {}, 30000))
      << instrument->received().size();
  const auto got = instrument->received();
  EXPECT_EQ(hexOf(got[0]), "B0 00 00 ");
  EXPECT_EQ(hexOf(got[1]), "B0 20 02 ");
  for (int slot = 0; slot < 128; ++slot) {
    const std::string& m = got[static_cast<size_t>(slot + 2)];
    ASSERT_EQ(m.size(), 154u) << slot;
    EXPECT_EQ(static_cast<unsigned char>(m[5]), slot);
    EXPECT_EQ(m.substr(6, 143), w.Model.Kid(slot)->getDataStr().substr(5, 143)) << slot;
  }
  trn->close();
  Gene::release();
}

}  // namespace
