// The morpher panel: choosing A and B, the steps sent from the slider, the
// exclusions and the working program.

#include <QTableWidget>

#include "GenWindowSupport.h"
#include "model/banks/Rodo_Banks.h"
#include "model/generator/GeneratParClass.h"
#include "model/generator/PadPresetClass.h"
#include "ui/generator/GenFilters_cont.h"
#include "ui/generator/MorpherCont.h"
#include "ui/generator/PadControl.h"

namespace {

using gentest::GenWindowTest;
namespace NG = New_Generat_Module;

class MorpherContTest : public GenWindowTest {
 protected:
  // processEvents lets queued work from showing run before the checks.
  void show() {
    SndGen::ShowGen(true);
    m = SndGen::instance()->MorpherC();
    QApplication::processEvents();
  }
  GeneratParClass& model() { return *m->GFT()->GEN_OBJ; }
  // The parameters behind generator rows 59 and 60 (kept at A's by default).
  std::vector<size_t> excludedParams() {
    // Rows map through GenPar_Inx to positions in the program values, which is where the tests
    // compare A and B.
    return {static_cast<size_t>(model().GenPar_Inx[59]), static_cast<size_t>(model().GenPar_Inx[60])};
  }
  void pressArrow(bool right) {
    GenScroll* s = m->SCR();
    // A click 4 pixels inside the left or right end at mid-height acts as the arrow of that side.
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(right ? s->width() - 4 : 4, s->height() / 2));
  }

  MorpherCont* m = nullptr;
};

TEST_F(MorpherContTest, TheFirstShowingSendsStepZeroThenFortyOneOfTheFirstPair) {
  show();
  const auto out = dumps();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], dumpOf(NG::Morphers[0]));
  EXPECT_EQ(out[1], dumpOf(NG::Morphers[41]));
  const Rodo_Values a = valuesOf(Rodo_Banks::Slot(0, 50)->getDataStr());
  const Rodo_Values step0 = valuesOf(NG::Morphers[0]->getDataStr());
  // Step 0 equals A, slot 50 of bank 0, in its first 112 values.
  for (int i = 0; i < 112; ++i) EXPECT_EQ(step0[i], a[i]) << i;
  EXPECT_EQ(NG::EVL_EDIT->getDataStr(), NG::Morphers[41]->getDataStr());

  EXPECT_EQ(m->SCR()->Value, 41);
  EXPECT_EQ(m->SCR()->GetCaption(), "41 %");
  // The labels give the slot number plus one, so slot 50 shows as 051 and slot 93 as 094.
  EXPECT_EQ(m->mLabelT()->text(), "A: 051  B0 Prog 50");
  EXPECT_EQ(m->mLabelM()->text(), " to -> ");
  EXPECT_EQ(m->mLabelB()->text(), "A: 094  B0 Prog 93");
  EXPECT_TRUE(model().Excluded(59));
  EXPECT_TRUE(model().Excluded(60));
  EXPECT_TRUE(m->GFT()->Mark(59));
  EXPECT_TRUE(m->GFT()->Mark(60));
  EXPECT_EQ(m->PadC()->PadPC->get_Pad_Name(), "Oscillator Wave");
  EXPECT_FALSE(A_____A.GONOT);

  // A second showing rebuilds nothing and sends nothing.
  SndGen::ShowGen(false);
  SndGen::ShowGen(true);
  EXPECT_TRUE(dumps().empty());
  // The A row chosen on the first showing, 50, is still selected.
  EXPECT_EQ(m->PrGA()->Row, 50);
}

TEST_F(MorpherContTest, WithResetLitANewAGoesToStepZeroAndANewBToStepHundred) {
  show();
  dumps();
  // Reset is lit by default, so choosing a new A moves the slider to 0 and sends A itself.
  clickGridRow(m->PrGA(), 3);
  auto out = dumps();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(m->SCR()->Value, 0);
  EXPECT_EQ(valuesOf(out[0].substr(0)), valuesOf(dumpOf(Rodo_Banks::Slot(0, 3))));

  clickGridRow(m->PrGB(), 7);
  out = dumps();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(m->SCR()->Value, 100);
  const Rodo_Values a = valuesOf(Rodo_Banks::Slot(0, 3)->getDataStr());
  const Rodo_Values b = valuesOf(Rodo_Banks::Slot(0, 7)->getDataStr());
  const Rodo_Values step = valuesOf(out[0]);
  // At step 100 every usable row carries B's value except the excluded rows 59 and 60, which keep
  // A's.
  for (int64_t r = 0; r <= model().GenUsablePar_Count; ++r) {
    const auto i = static_cast<size_t>(model().GenPar_Inx[static_cast<size_t>(r)]);
    if (r == 59 || r == 60) {
      EXPECT_EQ(step[i], a[i]) << "excluded row " << r;
    } else {
      EXPECT_EQ(step[i], b[i]) << "row " << r;
    }
  }
  EXPECT_EQ(m->mLabelT()->text(), "A: 004  B0 Prog 3");
  EXPECT_EQ(m->mLabelB()->text(), "A: 008  B0 Prog 7");
}

TEST_F(MorpherContTest, WithResetOffTheSliderStaysAndTheNewPairIsHeardThere) {
  show();
  // Clicking both reset buttons turns them off; only ResetMBut is checked.
  QTest::mouseClick(m->ResetMBut(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
  QTest::mouseClick(m->ResetDBut(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
  ASSERT_FALSE(m->ResetMBut()->Value);
  dumps();
  clickGridRow(m->PrGA(), 10);
  auto out = dumps();
  ASSERT_EQ(out.size(), 1u);
  // The slider stays at 41 and the step sent there is rebuilt from the new A.
  EXPECT_EQ(m->SCR()->Value, 41);
  EXPECT_EQ(out[0], dumpOf(NG::Morphers[41]));
  EXPECT_EQ(model().MOM_P12->getDataStr(), Rodo_Banks::Slot(0, 10)->getDataStr());
}

TEST_F(MorpherContTest, EachNewSliderStepIsSentOnceInOrder) {
  show();
  m->SCR()->SetPosition(30);
  // Empties the record so only the two arrow steps are counted.
  dumps();
  pressArrow(true);
  pressArrow(false);
  auto out = dumps();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], dumpOf(NG::Morphers[31]));
  EXPECT_EQ(out[1], dumpOf(NG::Morphers[30]));
  // SlidTag follows the last step sent, 31 then back to 30.
  EXPECT_EQ(m->SlidTag, 30);

  // Pressing the thumb without moving it sends nothing.
  GenScroll* s = m->SCR();
  // Three pixels past the thumb's top lands on the thumb itself.
  QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(s->CalculateTop()) + 3, s->height() / 2));
  EXPECT_TRUE(dumps().empty());
  EXPECT_EQ(s->Value, 30);

  // An exclusion changed by the user sends the step at the slider again.
  QTableWidget* grid = m->GFT()->PPGrid();
  // Clicking column 1 of the first grid row excludes row 0; step 30 is sent again with row 0 at
  // A's value.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualItemRect(grid->item(0, 1)).center());
  ASSERT_TRUE(model().Excluded(0));
  out = dumps();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], dumpOf(NG::Morphers[30]));
  const Rodo_Values a = valuesOf(Rodo_Banks::Slot(0, 50)->getDataStr());
  const auto p0 = static_cast<size_t>(model().GenPar_Inx[0]);
  EXPECT_EQ(valuesOf(out[0])[p0], a[p0]);
}

TEST_F(MorpherContTest, ASlotWithoutAProgramMorphsNothing) {
  show();
  dumps();
  const std::string before = NG::Morphers[41]->getDataStr();
  // Slot 3 now holds an empty program, so choosing it sends nothing and leaves the label, step 41
  // and EVL_EDIT as they were.
  Rodo_Banks::Put(0, 3, std::make_shared<Rodo_Program>());
  clickGridRow(m->PrGA(), 3);
  EXPECT_TRUE(dumps().empty());
  EXPECT_EQ(m->mLabelT()->text(), "A: 051  B0 Prog 50");
  EXPECT_EQ(NG::Morphers[41]->getDataStr(), before);
  EXPECT_EQ(NG::EVL_EDIT->getDataStr(), before);
}

TEST_F(MorpherContTest, BankButtonsRefillWithoutChangingThePair) {
  show();
  dumps();
  // Bank button 4 refills the B grid from bank 4 with no row chosen, while label and pair stay.
  QTest::mouseClick(m->BUT_B(4), Qt::LeftButton);
  EXPECT_EQ(m->PrGB()->BN[0], 4);
  EXPECT_EQ(m->PrGB()->Row, -1);
  EXPECT_EQ(m->mLabelB()->text(), "A: 094  B0 Prog 93");
  pressArrow(true);
  EXPECT_EQ(dumps().size(), 1u);  // the old pair still plays
  EXPECT_EQ(m->BUT_A(7), nullptr);

  // After the right arrow the slider is at 42, so the add window receives step 42.
  QTest::mouseClick(m->BUT_ADD1(), Qt::LeftButton);
  ASSERT_NE(AddToWin::instance(), nullptr);
  EXPECT_EQ(AddToWin::instance()->ATL->getDataStr(), NG::Morphers[42]->getDataStr());
}

}  // namespace
