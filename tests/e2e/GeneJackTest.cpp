// End to end over JACK for the genetics window: a child auditioned from its
// list and a bank written over by the children reach the instrument.

#include <gtest/gtest.h>

#include <QPointer>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/Transfer_Rules.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "support/TransferTexts.h"
#include "support/TransmitOnce.h"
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
      Rodo_Banks::Put(b, k, p);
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
  Rodo_Banks::SetCurrentBank(0);
  dialogs.questionAnswers = {1};
  w.Bar->item("FileReplaceDuvedidBankwithKids")->trigger();
  QPointer<M_TRN> trn = M_TRN::current();
  ASSERT_TRUE(trn);
  instrument->clear();
  const long x0 = server.xruns();
  ASSERT_GE(x0, 0) << "the server's dropouts are not counted";
  const std::string text = zidtest::TransmitOnce(trn, "Bank Sent!", 60000);
  ASSERT_FALSE(text.empty()) << "the transmit handed nothing on for minutes: " << trn->Stat->text().toStdString();
  ASSERT_TRUE(zidtest::allArrived(*instrument));
  // Where the server told of a dropout (a busy machine), what it can have
  // spoilt was written again: a bank select in doubt before any program, a
  // program after the last. Bank C only is ever selected, before the first
  // program, and every write holds its slot's child; said done, each slot's
  // last write holds it.
  const auto got = instrument->received();
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(hexOf(got[0]), "B0 00 00 ");
  EXPECT_EQ(hexOf(got[1]), "B0 20 02 ");
  std::map<int, std::string> last;
  for (const std::string& m : got) {
    if (m.size() == 3) {
      EXPECT_TRUE(hexOf(m) == "B0 00 00 " || hexOf(m) == "B0 20 02 ") << hexOf(m);
      continue;
    }
    ASSERT_EQ(m.size(), 154u) << hexOf(m);
    const int slot = static_cast<unsigned char>(m[5]);
    EXPECT_EQ(m.substr(6, 143), w.Model.Kid(slot)->getDataStr().substr(5, 143)) << slot;
    last[slot] = m.substr(6, 143);
  }
  bool holdsAll = last.size() == 128;
  for (int slot = 0; slot < 128 && holdsAll; ++slot)
    holdsAll = last[slot] == w.Model.Kid(slot)->getDataStr().substr(5, 143);
  if (text != zidtest::kTransmitCancelled) {
    EXPECT_EQ(zidtest::JudgedOnceTold(
                  [&] {
                    return zidtest::TransmitEndFault(text, "Bank Sent!", Transfer_Rules::TransmitDroppedOut(1),
                                                     holdsAll, static_cast<uint64_t>(server.xruns() - x0));
                  },
                  [&] { return server.xruns() > x0; }),
              "");
  }
  if (trn) trn->close();
  Gene::release();
}

}  // namespace
