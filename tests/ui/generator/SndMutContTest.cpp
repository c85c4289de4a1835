// The generator panel: parents, breeding, auditions, top offspring and drags.

#include <QDropEvent>
#include <QMimeData>
#include <QStandardItemModel>

#include "GenWindowSupport.h"
#include "model/core/GonotGuard.h"
#include "support/DragDrop.h"
#include "ui/core/ProgramDrag.h"
#include "model/generator/GeneratParClass.h"
#include "ui/app/WindowHooks.h"
#include "ui/controls/ArrowButton.h"
#include "ui/core/ModelBridge.h"
#include "ui/controls/LedCheckClass.h"
#include "ui/generator/GenFilters_cont.h"
#include "ui/generator/OffspringList.h"
#include "ui/generator/SndMutCont.h"

namespace {

using gentest::GenWindowTest;

// Exercises the SndMutCont generator panel inside SndGen: choosing parents in PrGM and PrGD,
// breeding into the 128-row Kids list, auditioning rows, keeping children in the top-offspring
// list, and dragging programs in and out. SetUp shows the generator and drains the send log, so
// each test sees only its own output. breed() picks parents with AutoSend off and turns it back on
// before pressing a breeding button. dropOn and dragRow deliver a program drag onto a list or
// start one from a row. A_____A holds the shared stores of bank programs, children, top offspring
// and dragged programs.
class SndMutContTest : public GenWindowTest {
 protected:
  void SetUp() override {
    GenWindowTest::SetUp();
    SndGen::ShowGen(false);
    p = SndGen::instance()->SndMut();
    QApplication::processEvents();
    sent();
  }
  // Parents chosen with Auto Audition off, then a breeding.
  void breed(int mode) {
    // With auditions off while the parents are picked, no dump is sent for them; AutoSend is
    // restored before breeding so the children's auditions are live.
    p->AutoSend = false;
    clickGridRow(p->PrGM(), 0);
    clickGridRow(p->PrGD(), 1);
    p->AutoSend = true;
    QTest::mouseClick(p->ButGen(mode), Qt::LeftButton);
  }
  QString kid(int row, int column) const { return p->Kids()->model()->index(row, column).data().toString(); }
  QString top(int row, int column) const { return p->TopList()->model()->index(row, column).data().toString(); }
  static void dropOn(QAbstractItemView* list, const QString& text) {
    std::unique_ptr<QMimeData> mime(ProgramDrag::MakeMimeData(text));
    // dropAccepted tells whether the list took the drop; every call here expects it, even for
    // labels that add nothing.
    EXPECT_TRUE(zidtest::deliverDrop(list->viewport(), mime.get()).dropAccepted) << text.toStdString();
  }
  // A press on row, then a move far enough to start a drag.
  static void dragRow(QAbstractItemView* list, int row) {
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    gentest::press(list->viewport(), at);
    gentest::dragTo(list->viewport(), at + QPoint(0, 30));
    gentest::release(list->viewport(), at + QPoint(0, 30));
  }

  SndMutCont* p = nullptr;
};

TEST_F(SndMutContTest, BreedingNeedsBothParents) {
  QTest::mouseClick(p->ButGen(0), Qt::LeftButton);
  clickGridRow(p->PrGM(), 3);
  QTest::mouseClick(p->ButGen(2), Qt::LeftButton);
  // Breeding with no parent, then with only parent 1, tells the user each time; only the first
  // message's text is checked, and nothing is bred.
  ASSERT_EQ(dialogs->told.size(), 2u);
  EXPECT_EQ(dialogs->told[0], "Please select Parent 1 and 2!");
  EXPECT_EQ(p->Kids()->model()->rowCount(), 0);
  EXPECT_FALSE(p->AButton()->isVisible());
}

TEST_F(SndMutContTest, MorphBreedsFromMotherToFatherAndSendsNothing) {
  A_____A.CatBit = 5;
  breed(1);
  // Morph mode 1 sends nothing and leaves CatBit as it was.
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(A_____A.CatBit, 5);
  ASSERT_EQ(p->Kids()->model()->rowCount(), 128);
  struct Case { int row; const char* number; };
  // Child numbers have at least two digits: row 8 shows 09, and row 99 shows 100.
  for (const Case& c : {Case{0, "01"}, Case{8, "09"}, Case{9, "10"}, Case{98, "99"}, Case{99, "100"}, Case{127, "128"}})
    EXPECT_EQ(kid(c.row, 0), c.number);
  // Names are compared as ModelBridge::shownText renders them in the list.
  EXPECT_EQ(kid(5, 1), ModelBridge::shownText(A_____A.MW_Kid[5]->Name));
  // No row is selected after breeding, and the keep arrow appears.
  EXPECT_EQ(p->Kids()->selectedRow(), -1);
  EXPECT_TRUE(p->AButton()->isVisible());

  const Rodo_Values mom = valuesOf(A_____A.RODO_PRG[0][0]->getDataStr());
  const Rodo_Values dad = valuesOf(A_____A.RODO_PRG[0][1]->getDataStr());
  const Rodo_Values first = valuesOf(A_____A.MW_Kid[0]->getDataStr());
  const Rodo_Values last = valuesOf(A_____A.MW_Kid[127]->getDataStr());
  // Child 1 equals the mother in all 112 values.
  for (int i = 0; i < 112; ++i) EXPECT_EQ(first[i], mom[i]) << i;
  // The last child carries the father's value in every bred row, but the gate (94).
  const GeneratParClass& table = *p->GFT()->GEN_OBJ;
  // The loop runs through GenUsablePar_Count inclusive, over the parameter indexes listed in
  // GenPar_Inx.
  for (int64_t r = 0; r <= table.GenUsablePar_Count; ++r) {
    const auto i = static_cast<size_t>(table.GenPar_Inx[static_cast<size_t>(r)]);
    if (i != 94) {
      EXPECT_EQ(last[i], dad[i]) << i;
    }
  }
  // The gate keeps the mother's value even in the last child.
  EXPECT_EQ(last[94], mom[94]);

  // A second breeding replaces the rows; the parents stay chosen.
  QTest::mouseClick(p->ButGen(3), Qt::LeftButton);
  EXPECT_EQ(p->Kids()->model()->rowCount(), 128);
  // Row 0 of PrGM stays selected after the second breeding.
  EXPECT_EQ(p->PrGM()->Row, 0);
}

TEST_F(SndMutContTest, SelectingAChildAuditionsItAndMakesItTheWorkingProgram) {
  breed(0);
  clickRow(p->Kids(), 6);
  auto out = dumps();
  ASSERT_EQ(out.size(), 1u);
  // Clicking child 6 sends exactly its dump, records kdrow, copies the child into EVL_EDIT and
  // leaves GONOT clear.
  EXPECT_EQ(out[0], dumpOf(A_____A.MW_Kid[6]));
  EXPECT_EQ(p->kdrow, 6);
  EXPECT_EQ(New_Generat_Module::EVL_EDIT->getDataStr(), A_____A.MW_Kid[6]->getDataStr());
  EXPECT_FALSE(A_____A.GONOT);

  // The Down key moves the selection, and the next child is auditioned the same way.
  QTest::keyClick(p->Kids(), Qt::Key_Down);
  out = dumps();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], dumpOf(A_____A.MW_Kid[7]));
  EXPECT_EQ(p->kdrow, 7);
}

TEST_F(SndMutContTest, WithAutoAuditionOffASelectionOnlyMarksTheChild) {
  breed(0);
  clickRow(p->Kids(), 2);
  const std::string auditioned = New_Generat_Module::EVL_EDIT->getDataStr();
  sent();
  // Clicking AutoD at (6, 10) in its own coordinates turns off both AutoSend and the control's
  // Value.
  QTest::mouseClick(p->AutoD(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
  EXPECT_FALSE(p->AutoSend);
  EXPECT_FALSE(p->AutoD()->Value);
  clickRow(p->Kids(), 6);
  // With auditions off, a row click only moves kdrow: nothing is sent, and EVL_EDIT keeps child 2.
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(p->kdrow, 6);
  EXPECT_EQ(New_Generat_Module::EVL_EDIT->getDataStr(), auditioned);

  // The arrow keeps the selected child 6 even though it was never auditioned.
  QTest::mouseClick(p->AButton(), Qt::LeftButton);
  ASSERT_EQ(p->TopList()->model()->rowCount(), 1);
  EXPECT_EQ(top(0, 0), "001");
  EXPECT_EQ(A_____A.TopKids[0]->getDataStr(), A_____A.MW_Kid[6]->getDataStr());

  QTest::mouseClick(p->AutoD(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
  EXPECT_TRUE(p->AutoSend);
  EXPECT_TRUE(p->AutoD()->Value);
}

TEST_F(SndMutContTest, ParentRowsAuditionAsTheyAreChosen) {
  clickGridRow(p->PrGM(), 3);
  auto out = dumps();
  ASSERT_EQ(out.size(), 1u);
  // Picking a parent row sends that bank program's dump at once.
  EXPECT_EQ(out[0], dumpOf(A_____A.RODO_PRG[0][3]));
  QTest::keyClick(p->PrGM(), Qt::Key_Down);
  out = dumps();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], dumpOf(A_____A.RODO_PRG[0][4]));
  EXPECT_EQ(p->PrGM()->Row, 4);
  clickGridRow(p->PrGM(), 127);  // the last program of a bank can be chosen too
  out = dumps();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], dumpOf(A_____A.RODO_PRG[0][127]));

  // A bank button refills the list with no parent chosen.
  QTest::mouseClick(p->BUT_D(2), Qt::LeftButton);
  // Bank button 2 loads bank 2 into PrGD: BN[0] reads 2, no row is chosen and nothing is sent.
  EXPECT_EQ(p->PrGD()->BN[0], 2);
  EXPECT_EQ(p->PrGD()->Row, -1);
  EXPECT_TRUE(sent().empty());
}

TEST_F(SndMutContTest, FromKidsListsASnapshotOfTheChildren) {
  QTest::mouseClick(p->BUT_M(12), Qt::LeftButton);
  EXPECT_EQ(p->PrGM()->BN[0], 0);  // no children yet: unchanged
  breed(2);
  QTest::mouseClick(p->BUT_M(12), Qt::LeftButton);
  // After breeding, BUT_M(12) fills PrGM from the children, with its rows marked bank 8 (BN[127]
  // is 8).
  EXPECT_EQ(p->PrGM()->BN[127], 8);
  EXPECT_EQ(p->PrGM()->Row, -1);
  const std::string child5 = A_____A.MW_Kid[5]->getDataStr();
  clickGridRow(p->PrGM(), 0);
  clickGridRow(p->PrGD(), 1);
  QTest::mouseClick(p->ButGen(3), Qt::LeftButton);
  // The children were copied into RODO_PRG[8], so after a new breeding replaces child 5, slot 5 of
  // bank 8 keeps the old data.
  EXPECT_EQ(A_____A.RODO_PRG[8][5]->getDataStr(), child5);
  EXPECT_NE(A_____A.MW_Kid[5]->getDataStr(), child5);
}

TEST_F(SndMutContTest, AParentWithoutDataBreedsNothing) {
  // Bank 1 slot 5 becomes a fresh Rodo_Program with no data loaded.
  A_____A.RODO_PRG[1][5] = std::make_shared<Rodo_Program>();
  QTest::mouseClick(p->BUT_M(1), Qt::LeftButton);
  clickGridRow(p->PrGM(), 5);
  clickGridRow(p->PrGD(), 0);
  sent();
  QTest::mouseClick(p->ButGen(0), Qt::LeftButton);
  // Breeding does nothing: no rows, no child 0, nothing sent and no message shown.
  EXPECT_EQ(p->Kids()->model()->rowCount(), 0);
  EXPECT_FALSE(A_____A.MW_Kid[0]);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(dialogs->told.empty());
}

TEST_F(SndMutContTest, TheArrowKeepsChildrenNumberedOnAndClearStartsAgain) {
  breed(0);
  QTest::mouseClick(p->AButton(), Qt::LeftButton);  // nothing chosen yet: child 1
  QTest::mouseClick(p->AButton(), Qt::LeftButton);
  ASSERT_EQ(p->TopList()->model()->rowCount(), 2);
  EXPECT_EQ(top(0, 0), "001");
  EXPECT_EQ(top(1, 0), "002");
  // Both entries are the same child 0, so their names match, yet each gets its own row and number.
  EXPECT_EQ(top(0, 1), top(1, 1));
  EXPECT_EQ(A_____A.TopKids[1]->getDataStr(), A_____A.MW_Kid[0]->getDataStr());

  // Auditioning a kept entry.
  sent();
  clickRow(p->TopList(), 1);
  auto out = dumps();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], dumpOf(A_____A.TopKids[1]));
  // torow records the auditioned top-offspring row.
  EXPECT_EQ(p->torow, 1);

  // BUT_CT empties the store, the count and TopListLS's value; the next kept child is numbered 001
  // again.
  QTest::mouseClick(p->BUT_CT(), Qt::LeftButton);
  EXPECT_EQ(p->TopList()->model()->rowCount(), 0);
  EXPECT_EQ(A_____A.TopKidsCount, 0);
  EXPECT_EQ(p->TopListLS()->Value, 0);
  clickRow(p->Kids(), 9);
  QTest::mouseClick(p->AButton(), Qt::LeftButton);
  EXPECT_EQ(top(0, 0), "001");
  EXPECT_EQ(A_____A.TopKids[0]->getDataStr(), A_____A.MW_Kid[9]->getDataStr());

  // A full store takes nothing more.
  A_____A.TopKidsCount = TopOffspring::kCapacity;
  // sync makes the model take up the count that was set directly on the store.
  TopOffspringModel::instance().sync();
  QTest::mouseClick(p->AButton(), Qt::LeftButton);
  // Once the store holds kCapacity entries, the arrow adds nothing.
  EXPECT_EQ(A_____A.TopKidsCount, TopOffspring::kCapacity);
}

TEST_F(SndMutContTest, AppendsFromAnotherWindowShowHere) {
  // The model is a single instance, so an append made elsewhere appears in this panel's list.
  TopOffspringModel::instance().append(A_____A.RODO_PRG[3][3]);
  ASSERT_EQ(p->TopList()->model()->rowCount(), 1);
  EXPECT_EQ(top(0, 1).trimmed(), "B3 Prog 3");
}

TEST_F(SndMutContTest, ProgramDragsDroppedOnTheTopOffspring) {
  // The 128 programs of bank 2 are queued as dragged, and one entry already exists, so the drop
  // brings the list to 129.
  for (int i = 0; i < 128; ++i) A_____A.DragProgram(A_____A.RODO_PRG[2][i]);
  TopOffspringModel::instance().append(A_____A.RODO_PRG[0][0]);
  dropOn(p->TopList(), "Bank Preset");
  ASSERT_EQ(p->TopList()->model()->rowCount(), 129);
  EXPECT_EQ(top(128, 0), "129");
  EXPECT_EQ(top(128, 1).trimmed(), "B2 Prog 127");
  // A handled drop empties the drag queue.
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 0);
  EXPECT_TRUE(p->TopListLS()->isVisibleTo(p));

  struct Case { const char* text; int added; };
  // Drops labelled The Kid and Lib Panel add the dragged program, while Top Offspring (this list's
  // own drag label) and an unknown label add nothing; every case still clears the queue.
  for (const Case& c : {Case{"The Kid", 1}, Case{"Lib Panel", 1}, Case{"Top Offspring", 0}, Case{"Other", 0}}) {
    const int before = p->TopList()->model()->rowCount();
    A_____A.Drag_Prg_COUNT = 0;
    A_____A.DragProgram(A_____A.RODO_PRG[4][4]);
    dropOn(p->TopList(), c.text);
    EXPECT_EQ(p->TopList()->model()->rowCount(), before + c.added) << c.text;
    EXPECT_EQ(A_____A.Drag_Prg_COUNT, 0) << c.text;
  }
  QMimeData plain;
  plain.setText("Bank Preset");
  // A plain-text drop with the same words is refused when it enters, so only ProgramDrag's mime
  // data is taken.
  EXPECT_FALSE(zidtest::deliverDrop(p->TopList()->viewport(), &plain).enterAccepted);
}

TEST_F(SndMutContTest, RowsDragOutAsTheProgramOfTheRowPressed) {
  breed(0);
  QString dragged;
  // setDragStarter swaps the real drag for a lambda that records the label.
  OffspringList::setDragStarter([&](QWidget*, const QString& text) { dragged = text; });
  clickRow(p->Kids(), 2);
  // Row 2 is selected but row 9 is pressed, and the drag carries row 9, the row under the press.
  dragRow(p->Kids(), 9);
  EXPECT_EQ(dragged, "The Kid");
  ASSERT_EQ(A_____A.Drag_Prg_COUNT, 1);
  EXPECT_EQ(A_____A.Drag_Prg[0]->getDataStr(), A_____A.MW_Kid[9]->getDataStr());

  TopOffspringModel::instance().append(A_____A.RODO_PRG[0][7]);
  TopOffspringModel::instance().append(A_____A.RODO_PRG[0][8]);
  dragged.clear();
  {
    GonotGuard quiet;  // the press's selection change stops early
    dragRow(p->TopList(), 1);
  }
  EXPECT_EQ(dragged, "Top Offspring");
  ASSERT_EQ(A_____A.Drag_Prg_COUNT, 1);
  // Row 1 holds the copy of bank 0 program 8, which the drag takes.
  EXPECT_EQ(A_____A.Drag_Prg[0]->getDataStr(), A_____A.RODO_PRG[0][8]->getDataStr());
}

TEST_F(SndMutContTest, WriteAndAddToLibActOnlyOnAnAuditionedProgram) {
  WindowHooks::InstallAll();  // Write opens the Write Panel through the start-up's hook
  // Cleanup removes the hooks even when an assertion returns early.
  struct Cleanup {
    ~Cleanup() { WindowHooks::UninstallAll(); }
  } cleanup;
  // With no child auditioned, Write and Add open nothing.
  QTest::mouseClick(p->BUT_WRITE(), Qt::LeftButton);
  QTest::mouseClick(p->BUT_ADD(), Qt::LeftButton);
  EXPECT_EQ(WriteSnd::instance(), nullptr);
  EXPECT_EQ(AddToWin::instance(), nullptr);

  breed(0);
  clickRow(p->Kids(), 4);
  QTest::mouseClick(p->BUT_ADD(), Qt::LeftButton);
  ASSERT_NE(AddToWin::instance(), nullptr);
  // The Add window takes the auditioned child 4.
  EXPECT_EQ(AddToWin::instance()->ATL->getDataStr(), A_____A.MW_Kid[4]->getDataStr());
  QTest::mouseClick(p->BUT_WRITE(), Qt::LeftButton);
  EXPECT_NE(WriteSnd::instance(), nullptr);
}

}  // namespace
