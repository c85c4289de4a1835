// The bank window's operations on the real window, through real clicks on the
// lists and the menu handlers: every store compared whole before and after,
// and what reached the recording MIDI output.

#include "BankOpsSupport.h"

#include <QPointer>
#include <QAction>
#include <QPushButton>
#include <deque>
#include <fstream>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "model/banks/Rodo_Banks.h"
#include "model/files/Plv_FileM_Module.h"
#include "ui/banks/CatLabel.h"
#include "ui/core/HelpOnLine.h"
#include "ui/core/ProgramDrag.h"
#include "ui/tools/SPA.h"
#include "ui/app/ToolsWiring.h"
#include <QHeaderView>
#include <QItemSelectionModel>
#include <functional>
#include "support/TestEnv.h"
#include "ui/menus/MenuBank.h"
#include "model/phantom/Phantom_Hooks.h"
#include "ui/app/WindowHooks.h"
#include "ui/generator/Gene.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/transfer/M_UP.h"
#include "ui/views/expert/MMAIN.h"
#include "support/DragDrop.h"

namespace banktest {
namespace {

// Rewrites the expected picture of a store after an operation.
void Put(std::vector<std::string>& expect, const std::vector<std::string>& after, const std::string& where) {
  // Each store line is taken to begin with its key and a space, so a key such as "l7/0" picks out
  // only lines starting "l7/0 " and never "l7/01 ...". Each matching line of after replaces its
  // counterpart in expect.
  for (size_t i = 0; i < after.size(); ++i) {
    // rfind with a start position of 0 can only match at the very start, so this is a starts-with
    // test.
    if (after[i].rfind(where + " ", 0) == 0) {
      bool found = false;
      for (auto& e : expect)
        if (e.rfind(where + " ", 0) == 0) {
          // Every entry of expect with that key is overwritten, not only the first one.
          e = after[i];
          found = true;
        }
      // A key that did not exist before, such as a library row the operation created, is appended.
      // The whole-vector comparison that follows therefore expects it after all the keys already
      // present.
      if (!found) expect.push_back(after[i]);
    }
  }
}

TEST_F(BankOps, BankCopyThenLibraryPasteKeepsEachProgramsCategory) {
  showCat(7);
  // Picked as slot 4 first, then slot 1. The names checked below come out in slot order (A-2
  // before A-5), not in pick order.
  pickRows(w->PrGrid, {4, 1});  // A-005, then A-002
  const auto before = Stores();
  ASSERT_TRUE(menu("_mnuCopy_Action"));
  EXPECT_TRUE(w->mnuPaste->isEnabled());
  // A bank copy fills a clipboard that both the bank paste and the library paste accept.
  EXPECT_TRUE(w->mnuLPaste->isEnabled());
  ASSERT_TRUE(menu("_mnuLPaste_Action"));
  // The library paste files the copied programs under the category shown, 7.
  EXPECT_EQ(Names(7), (std::vector<std::string>{"A-2", "A-5"}));
  for (int i = 0; i < 2; ++i) {
    // The new category is written both into the packed program data and into the record's Cat
    // field.
    EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Lib_Module::LIB_RODO[7][i]->getDataStr()), 7);
    EXPECT_EQ(Rodo_Lib_Module::LIB_RODO[7][i]->Cat, 7);
  }
  // Nothing else changed; the bank's own records kept their categories (2 and 5).
  auto after = Stores();
  auto expect = before;
  // Only the two new rows of category 7 may differ from the earlier picture.
  Put(expect, after, "l7/0");
  Put(expect, after, "l7/1");
  EXPECT_EQ(after, expect);
  // Slots 1 and 4 give 1 % 5 + 1 = 2 and 4 % 5 + 1 = 5, so the clipboard records were not retagged
  // by the paste.
  EXPECT_EQ(A_____A.COPY_RODO[0]->Cat, 2);
  EXPECT_EQ(A_____A.COPY_RODO[1]->Cat, 5);
  // The counter beside a category shows its size in brackets.
  EXPECT_EQ(w->CatNu[7]->text(), "(2)");
  // A library paste stays local: nothing is sent to the instrument.
  EXPECT_TRUE(writtenSlots().empty());
}

TEST_F(BankOps, LibraryDeleteCutAndPaste) {
  fillLib(3, 6);
  showCat(3);
  // Rows 1, 3 and 4 of L3-1 to L3-6 hold L3-2, L3-4 and L3-5.
  pickRows(w->LbGrid, {1, 3, 4});
  ASSERT_TRUE(menu("_mnuLDel_Action"));
  EXPECT_EQ(Names(3), (std::vector<std::string>{"L3-1", "L3-3", "L3-6"}));
  // The counter and the grid both follow the delete.
  EXPECT_EQ(w->CatNu[3]->text(), "(3)");
  EXPECT_EQ(w->LbGridModel->rowCount(), 3);

  // The category is refilled so the cut starts from the same six programs.
  Rodo_Lib_Module::reset();
  fillLib(3, 6);
  showCat(3);
  pickRows(w->LbGrid, {1, 3});
  ASSERT_TRUE(menu("_mnuLCut_Action"));
  ASSERT_TRUE(menu("_mnuLPaste_Action"));
  // The cut removes L3-2 and L3-4. The paste appends them after the four that stayed, in their
  // original order.
  EXPECT_EQ(Names(3), (std::vector<std::string>{"L3-1", "L3-3", "L3-5", "L3-6", "L3-2", "L3-4"}));
  // Pasting again adds them again; Select All and Delete empties the category.
  ASSERT_TRUE(menu("_mnuLPaste_Action"));
  // The clipboard survives the first paste: 4 + 2 + 2 = 8.
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[3], 8);
  ASSERT_TRUE(menu("_LibrarianSelectAll_Action"));
  ASSERT_TRUE(menu("_mnuLDel_Action"));
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[3], 0);
  // An empty category shows "-" rather than "(0)".
  EXPECT_EQ(w->CatNu[3]->text(), "-");
}

TEST_F(BankOps, RightArrowCopiesBankRowsToTheCategoryShown) {
  fillLib(4, 2);
  showCat(4);
  // Slots 9, 2 and 6 hold A-10, A-3 and A-7. They land in slot order after the two existing rows.
  pickRows(w->PrGrid, {9, 2, 6});
  const auto before = Stores();
  QTest::mouseClick(w->ArrowB_R, Qt::LeftButton);
  EXPECT_EQ(Names(4), (std::vector<std::string>{"L4-1", "L4-2", "A-3", "A-7", "A-10"}));
  for (int i = 2; i < 5; ++i)
    EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Lib_Module::LIB_RODO[4][i]->getDataStr()), 4);
  auto after = Stores();
  auto expect = before;
  // Only the new rows l4/2 to l4/4 may differ.
  for (int i = 2; i < 5; ++i) Put(expect, after, "l4/" + std::to_string(i));
  EXPECT_EQ(after, expect);
}

TEST_F(BankOps, LeftArrowWritesFromTheBankRowPickedAsItsQuestionSays) {
  fillLib(2, 6);
  showCat(2);
  // Answer 0 is Cancel and 1 is OK.
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    pickRows(w->LbGrid, {0, 1, 2, 3, 4});
    // Five rows are picked, but slot 126 leaves only slots 126 and 127 of the 128. The question
    // names just those two, shown one-based as 127 and 128.
    pickBank(126);
    fake->clearSent();
    dialogs.questions.clear();
    dialogs.questionAnswers = {answer};
    const auto before = Stores();
    QTest::mouseClick(w->ArrowB_L, Qt::LeftButton);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text,
              "Write/Replace Program: \rA: 127  A-127 and A: 128  A-128\r in the Bank A ?");
    // This question offers no NO button.
    EXPECT_FALSE(dialogs.questions[0].showNO);
    if (answer == 0) {
      // Cancel leaves every store and the MIDI output untouched.
      EXPECT_EQ(Stores(), before);
      EXPECT_TRUE(writtenSlots().empty());
    } else {
      EXPECT_EQ(writtenSlots(), (std::vector<int>{126, 127}));
      EXPECT_EQ(Rodo_Banks::Slot(0, 126)->Name.substr(0, 4), "L2-1");
      EXPECT_EQ(Rodo_Banks::Slot(0, 127)->Name.substr(0, 4), "L2-2");
      // Column 3 of the bank grid shows the category label the written programs carried from
      // library category 2.
      EXPECT_EQ(w->PrGridModel->index(127, 3).data().toString().toStdString(), A_____A.CatLabel[2]);
    }
  }
}

TEST_F(BankOps, SortedBankListWritesFromTheSlotOfTheRowPicked) {
  fillLib(2, 2);
  showCat(2);
  // Sort the bank list by name descending: the first rows show ...
  w->PrGrid->proxy()->sort(1, Qt::DescendingOrder);
  // Maps slot 40 to the row where the sorted view now shows it.
  const int row = w->PrGrid->viewRowOfKey(40);
  pickRows(w->LbGrid, {0, 1});
  clickRow(w->PrGrid, row);
  settle();
  fake->clearSent();
  // OK for the question the left arrow raises.
  dialogs.questionAnswers = {1};
  QTest::mouseClick(w->ArrowB_L, Qt::LeftButton);
  // The two library rows go to slot 40 and the slot after it, whatever the sort order.
  EXPECT_EQ(writtenSlots(), (std::vector<int>{40, 41}));
}

// One row of the drop table below.
struct BankDropCase {
  int picked;  // slot of the bank row picked
  int answer;  // 0 Cancel, 1 OK, 2 NO
  const char* question;
  // The slots expected to be sent to the instrument, in order.
  std::vector<int> written;
  // The transfer notes expected. An empty list means the notes are not checked.
  std::vector<std::string> notes;
};

TEST_F(BankOps, DroppingLibraryRowsOnTheBankListAsksOnceThenWrites) {
  // Library rows 0, 2, 3 and 4 dropped with slot 2 picked fill slots 2 to 5, named 003 to 006.
  // From slot 125 only three slots remain, so the fourth row is left out.
  const std::vector<BankDropCase> cases = {
      {2, 1, "Write/Replace Presets: \r003 to 006\r in the Duvedid Bank?", {2, 3, 4, 5},
       {"Transmitting...", "Transmitting... 2", "Transmitting... 3", "Transmitting... 4", "Transmitting... 5"}},
      {2, 2, "Write/Replace Presets: \r003 to 006\r in the Duvedid Bank?", {}, {}},
      {2, 0, "Write/Replace Presets: \r003 to 006\r in the Duvedid Bank?", {}, {}},
      {125, 1, "Write/Replace Presets: \r126 to 128\r in the Duvedid Bank?", {125, 126, 127}, {}},
  };
  fillLib(6, 5);
  showCat(6);
  std::vector<std::string> notes;
  // Transfer notes are collected here instead of being shown.
  BankWindowHooks.showTransferNote = [&notes](QWidget*, const std::string& t) { notes.push_back(t); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question + std::to_string(c.answer));
    pickBank(c.picked);
    pickRows(w->LbGrid, {0, 2, 3, 4});
    const auto before = Stores();
    notes.clear();
    dialogs.questions.clear();
    dialogs.questionAnswers = {c.answer};
    // The drag starts on a library row; the drop lands anywhere on the bank list.
    A_____A.Drag_Prg_COUNT = 0;
    // The drag count is reset, then the first picked library row is registered as the dragged
    // program. The MIME data built next is tagged as coming from the library panel.
    A_____A.DragProgram(Rodo_Lib_Module::LIB_RODO[6][0]);
    std::unique_ptr<QMimeData> data(ProgramDrag::MakeMimeData("Lib Panel"));
    fake->clearSent();
    // The point lies inside the viewport but names no particular row. The written slots therefore
    // come from the bank row picked.
    const auto r = zidtest::deliverDrop(w->PrGrid->viewport(), data.get(), QPoint(5, 30));
    EXPECT_TRUE(r.dropAccepted);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, c.question);
    EXPECT_EQ(writtenSlots(), c.written);
    if (c.written.empty()) {
      // When nothing was sent, every store must also be unchanged. NO here leaves the bank alone.
      EXPECT_EQ(Stores(), before);
    }
    if (!c.notes.empty()) {
      EXPECT_EQ(notes, c.notes);
    }
    for (size_t k = 0; k < c.written.size(); ++k) {
      // The k-th written slot gets the k-th picked library row: L6-1, L6-3, L6-4, L6-5.
      const std::string want = "L6-" + std::to_string(std::vector<int>{1, 3, 4, 5}[k]);
      EXPECT_EQ(Rodo_Banks::Slot(0, c.written[k])->Name.substr(0, want.size()), want);
    }
  }
}

TEST_F(BankOps, DroppingOneLibraryRowOnTheBankListAsksForThatSlot) {
  fillLib(6, 3);
  showCat(6);
  for (int answer : {1, 2}) {
    SCOPED_TRACE(answer);
    // Slot 9 is reset each round, so the question always names the program "old".
    Rodo_Banks::Put(0, 9, MakeProg("old", 1));
    pickBank(9);
    pickRows(w->LbGrid, {1});
    dialogs.questions.clear();
    dialogs.questionAnswers = {answer};
    A_____A.Drag_Prg_COUNT = 0;
    A_____A.DragProgram(Rodo_Lib_Module::LIB_RODO[6][1]);
    std::unique_ptr<QMimeData> data(ProgramDrag::MakeMimeData("Lib Panel"));
    fake->clearSent();
    zidtest::deliverDrop(w->PrGrid->viewport(), data.get());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text,
              "Write -L6-2                    - to\r010 old                     \r in the Duvedid Bank?");
    EXPECT_EQ(Rodo_Banks::Slot(0, 9)->Name.substr(0, 4), "L6-2");
    EXPECT_EQ(writtenSlots(), (answer == 1 ? std::vector<int>{9} : std::vector<int>{}));
  }
}

TEST_F(BankOps, MovesIntoACategoryTakeFromTheSourceOnlyWhatTheTargetTook) {
  fillLib(0, 6);
  showCat(0);
  // Bank rows dragged onto label 9, then library rows 2, 4, 5 of 6.
  pickRows(w->PrGrid, {3, 4, 5});
  A_____A.Drag_Prg_COUNT = 0;
  for (int s : {3, 4, 5}) A_____A.DragProgram(Rodo_Banks::Slot(0, s));
  std::unique_ptr<QMimeData> bankDrag(ProgramDrag::MakeMimeData("Bank Preset"));
  // Dropping bank rows on a category label copies them into that category.
  EXPECT_TRUE(zidtest::deliverDrop(w->CatN[9], bankDrag.get()).dropAccepted);
  // Rows 1, 3 and 4 hold L0-2, L0-4 and L0-5. Dropped on label 9, they move out of category 0.
  pickRows(w->LbGrid, {1, 3, 4});
  A_____A.Drag_Prg_COUNT = 0;
  A_____A.DragProgram(Rodo_Lib_Module::LIB_RODO[0][1]);
  std::unique_ptr<QMimeData> libDrag(ProgramDrag::MakeMimeData("Lib Panel"));
  EXPECT_TRUE(zidtest::deliverDrop(w->CatN[9], libDrag.get()).dropAccepted);
  EXPECT_EQ(Names(9), (std::vector<std::string>{"A-4", "A-5", "A-6", "L0-2", "L0-4", "L0-5"}));
  EXPECT_EQ(Names(0), (std::vector<std::string>{"L0-1", "L0-3", "L0-6"}));
  EXPECT_EQ(w->CatNu[9]->text(), "(6)");
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Lib_Module::LIB_RODO[9][i]->getDataStr()), 9);

  // A full target keeps the rest in place, and the user hears how many stayed.
  for (int i = Rodo_Lib_Module::LIB_SIZE[12]; i < 10001; ++i)
    Rodo_Lib_Module::LIB_RODO[12][i] = Rodo_Lib_Module::LIB_RODO[0][0];
  // After this count, a move of three rows takes in one (10000 + 1 = 10001) and leaves two behind.
  Rodo_Lib_Module::LIB_SIZE[12] = 10000;
  showCat(0);
  pickRows(w->LbGrid, {0, 1, 2});
  const auto before = Names(0);
  // Chooses category 12 through its counter label; SSCommand1 then carries out the move of the
  // three picked rows.
  w->CatNu_MouseDown(w->CatNu[12]);
  QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[12], 10001);
  // Of L0-1, L0-3 and L0-6, only the first picked row moved.
  EXPECT_EQ(Names(0), (std::vector<std::string>{"L0-3", "L0-6"}));
  ASSERT_FALSE(dialogs.told.empty());
  // The message counts the rows that stayed: 3 picked - 1 taken = 2.
  EXPECT_NE(dialogs.told.back().find("2 presets did not fit"), std::string::npos);

  // Library rows on their own category, bank rows on the bank: nothing changes.
  const auto stores = Stores();
  pickRows(w->LbGrid, {0});
  A_____A.Drag_Prg_COUNT = 0;
  A_____A.DragProgram(Rodo_Lib_Module::LIB_RODO[0][0]);
  // The earlier MIME payloads are reused after the drag count is reset. Library rows go onto their
  // own category and onto the library area, and a bank row goes onto the bank list.
  zidtest::deliverDrop(w->CatN[0], libDrag.get());
  zidtest::deliverDrop(w->LCan, libDrag.get());
  A_____A.Drag_Prg_COUNT = 0;
  A_____A.DragProgram(Rodo_Banks::Slot(0, 3));
  zidtest::deliverDrop(w->PrGrid->viewport(), bankDrag.get());
  EXPECT_EQ(Stores(), stores);
}

TEST_F(BankOps, ForeignDropsAreRefused) {
  fillLib(0, 1);
  A_____A.Drag_Prg_COUNT = 0;
  A_____A.DragProgram(Rodo_Banks::Slot(0, 3));
  QMimeData plain;
  plain.setText("Bank Preset");
  QMimeData otherRun;
  // A payload of the program MIME type whose content differs from what MakeMimeData builds.
  otherRun.setData(ProgramDrag::kMimeType, QByteArray("00000000000000000000000000000000\nBank Preset"));
  const auto before = Stores();
  for (QWidget* target : {static_cast<QWidget*>(w->LCan), static_cast<QWidget*>(w->CatN[5]),
                          w->LbGrid->viewport(), w->PrGrid->viewport()}) {
    for (const QMimeData* d : {&plain, &otherRun}) {
      const auto r = zidtest::deliverDrop(target, d);
      // Each target must refuse at the enter as well as at the drop.
      EXPECT_FALSE(r.enterAccepted || r.dropAccepted) << target->objectName().toStdString();
    }
  }
  EXPECT_EQ(Stores(), before);
}

TEST_F(BankOps, BankPasteAsksThenWritesOrStoresOwnRecords) {
  for (int answer : {1, 2}) {
    SCOPED_TRACE(answer);
    // Slots 10 to 12 hold A-11 to A-13. From slot 126 only slots 126 and 127 remain.
    pickRows(w->PrGrid, {10, 11, 12});
    ASSERT_TRUE(menu("_mnuCopy_Action"));
    pickBank(126);
    dialogs.questions.clear();
    dialogs.questionAnswers = {answer};
    fake->clearSent();
    ASSERT_TRUE(menu("_mnuPaste_Action"));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Send selected programs to Duvedid and replace A-127...A-128 ?");
    EXPECT_EQ(writtenSlots(), (answer == 1 ? std::vector<int>{126, 127} : std::vector<int>{}));
    EXPECT_EQ(Rodo_Banks::Slot(0, 126)->Name.substr(0, 5), "A-11 ");
    EXPECT_EQ(Rodo_Banks::Slot(0, 127)->Name.substr(0, 5), "A-12 ");
    // Each its own record, keeping the category its data carried (slot 10: 10 % 5 + 1).
    EXPECT_NE(Rodo_Banks::Slot(0, 126), A_____A.COPY_RODO[0]);
    EXPECT_NE(Rodo_Banks::Slot(0, 126), Rodo_Banks::Slot(0, 10));
    // Slot 10 gives 10 % 5 + 1 = 1.
    EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Banks::Slot(0, 126)->getDataStr()), 10 % 5 + 1);
    // Restore for the next round.
    Rodo_Banks::Put(0, 126, MakeProg("A-127", 2));
    Rodo_Banks::Put(0, 127, MakeProg("A-128", 3));
  }
  // A short record on the clipboard is neither filed nor sent.
  A_____A.COPY_RODO[1]->setDataStr(std::string(40, 'x'));
  pickBank(20);
  dialogs.questionAnswers = {1};
  ASSERT_TRUE(menu("_mnuPaste_Action"));
  EXPECT_EQ(writtenSlots(), (std::vector<int>{20, 21}));
  // The short A-12 is skipped, so A-13 moves up to slot 21 and only two slots are written.
  EXPECT_EQ(Rodo_Banks::Slot(0, 21)->Name.substr(0, 5), "A-13 ");
}

TEST_F(BankOps, NewBankResetsOnlyOnceItsProgramsAreSafe) {
  // Bank C is index 2.
  QTest::mouseClick(w->BankNo[2], Qt::LeftButton);  // bank C
  const auto before = Stores();
  // OK, then the save cancelled: nothing changes.
  dialogs.questionAnswers = {1};
  // OK asks where to save the bank first. An empty file name cancels that save, and the reset with
  // it.
  dialogs.saveFiles = {""};
  ASSERT_TRUE(menu("_BankNewBank_Action"));
  EXPECT_EQ(Stores(), before);
  // NO: 128 default programs in bank C, each a record of its own; nothing sent.
  fake->clearSent();
  // Answer 2 (NO) resets the bank without saving it.
  dialogs.questionAnswers = {2};
  ASSERT_TRUE(menu("_BankNewBank_Action"));
  auto def = std::make_shared<Rodo_Program>();
  def->Initialize();
  for (int s = 0; s < 128; ++s) {
    EXPECT_EQ(Rodo_Banks::Slot(2, s)->getDataStr(), def->getDataStr()) << s;
    if (s > 0) {
      // Every slot equals the default data, but each is a distinct record from slot 0.
      EXPECT_NE(Rodo_Banks::Slot(2, s), Rodo_Banks::Slot(2, 0));
    }
  }
  auto after = Stores();
  auto expect = before;
  // All 128 keys of bank C may change, and nothing else.
  for (int s = 0; s < 128; ++s) Put(expect, after, "b2/" + std::to_string(s));
  EXPECT_EQ(after, expect);
  EXPECT_TRUE(writtenSlots().empty());
}

TEST_F(BankOps, SortingTheBankIntoTheLibrary) {
  showCat(20);
  // OK files each bank program under its own category. Slots 0 to 127 carry slot % 5 + 1, so
  // categories 1 to 3 get 26 each and 4 and 5 get 25 each (78 + 50 = 128).
  dialogs.questionAnswers = {1};
  ASSERT_TRUE(menu("_mnuLFUB_Action"));
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[c], c <= 3 ? 26 : 25) << c;
    EXPECT_EQ(w->CatNu[c]->text().toStdString(), "(" + std::to_string(c <= 3 ? 26 : 25) + ")");
  }
  // Slot 0 has category 0 % 5 + 1 = 1 and comes first there.
  EXPECT_EQ(Names(1).front(), "A-1");
  EXPECT_TRUE(w->LbGrid->isVisible());

  Rodo_Lib_Module::reset();
  showCat(20);
  // NO files all 128 under the category shown, 20. Doing it twice appends the bank again, giving
  // 256.
  dialogs.questionAnswers = {2, 2};
  ASSERT_TRUE(menu("_mnuLFUB_Action"));
  ASSERT_TRUE(menu("_mnuLFUB_Action"));
  ASSERT_EQ(Rodo_Lib_Module::LIB_SIZE[20], 256);
  // Row i holds slot i % 128, so the second copy repeats the names A-1 to A-128.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(Names(20)[i], "A-" + std::to_string(i % 128 + 1));
  // Filed under the category shown, each keeps the category its data carried.
  EXPECT_EQ(Rodo_Lib_Module::LIB_RODO[20][7]->Cat, 20);
  // Slot 7 gives 7 % 5 + 1 = 3 in its data while it is filed under 20.
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Lib_Module::LIB_RODO[20][7]->getDataStr()), 7 % 5 + 1);
  dialogs.questionAnswers = {0};
  // Cancel makes the handler report failure and adds nothing.
  EXPECT_FALSE(menu("_mnuLFUB_Action"));
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[20], 256);
}

TEST_F(BankOps, RenameAndInitialize) {
  WindowHooks::InstallAll();  // the rename dialog opens through the start-up's hooks
  // The guard removes the hooks even when an ASSERT ends the test early.
  struct Uninstall {
    ~Uninstall() { WindowHooks::UninstallAll(); }
  } uninstall;
  // Initialize before any pick: slot 0, preceded by the bank select of the bank shown.
  ASSERT_TRUE(menu("_mnuIni_Action"));
  auto def = std::make_shared<Rodo_Program>();
  def->Initialize();
  // The comparison starts at offset 5 and covers 143 bytes, leaving the first five bytes out.
  EXPECT_EQ(Rodo_Banks::Slot(0, 0)->getDataStr().substr(5, 143), def->getDataStr().substr(5, 143));
  auto s = sent();
  // Two bank-select controller messages, numbers 0 and 32 with value 0, then the program itself.
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0], bytes({0xB0, 0, 0}));
  EXPECT_EQ(s[1], bytes({0xB0, 32, 0}));
  EXPECT_EQ(writtenSlots(), (std::vector<int>{0}));

  // Rename slot 6 after a pick: the name padded or cut to 24, one write.
  struct Case {
    std::string typed, stored;
  };
  for (const Case& c : {Case{"Warm Pad", "Warm Pad                "},
                        Case{"A name far longer than twenty-four", "A name far longer than t"}}) {
    pickBank(6);
    ASSERT_TRUE(menu("_mnuRen_Action"));
    RenameInDialog(c.typed);
    EXPECT_EQ(Rodo_Banks::Slot(0, 6)->Name, c.stored);
    // A rename keeps the category in the data: 6 % 5 + 1 = 2.
    EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Banks::Slot(0, 6)->getDataStr()), 6 % 5 + 1);
    EXPECT_EQ(writtenSlots(), (std::vector<int>{6}));
    EXPECT_EQ(w->PrGridModel->index(6, 1).data().toString().toStdString(), c.stored);
  }
  // The dialog renames the program it was opened for, only while it stands there.
  pickBank(8);
  ASSERT_TRUE(menu("_mnuRen_Action"));
  // Slot 8 gets a new record while the dialog is open, and the pick then moves to slot 9.
  Rodo_Banks::Put(0, 8, MakeProg("replaced", 1));
  pickBank(9);
  RenameInDialog("Late");
  // The late name reaches neither slot 8's new record nor slot 9, and nothing is sent.
  EXPECT_EQ(Rodo_Banks::Slot(0, 8)->Name.substr(0, 8), "replaced");
  EXPECT_EQ(Rodo_Banks::Slot(0, 9)->Name.substr(0, 4), "A-10");
  EXPECT_TRUE(writtenSlots().empty());
}

TEST_F(BankOps, CategoryNameKeepsTheLastKey) {
  showCat(7);
  ASSERT_TRUE(menu("_mnuRenCat_Action"));
  ASSERT_TRUE(w->EditCat->isVisible());
  // The edit field sits exactly over the label it renames.
  EXPECT_EQ(w->EditCat->geometry().topLeft(), w->CatN[7]->geometry().topLeft());
  w->EditCat->selectAll();
  QTest::keyClicks(w->EditCat, "Bass");
  // Clicking away: the field hides and the name holds every key typed.
  QTest::mouseClick(w->CatN[3], Qt::LeftButton);
  EXPECT_FALSE(w->EditCat->isVisible());
  EXPECT_EQ(A_____A.CatLabel[7], "Bass");
  EXPECT_EQ(w->CatN[7]->text(), "Bass");
  EXPECT_EQ(A_____A.Cur_Cat, 3);
  // Default names restore categories 1-31 only.
  ASSERT_TRUE(menu("_LibrarianDefaultCategoryNames_Action"));
  EXPECT_NE(w->CatN[7]->text(), "Bass");
  EXPECT_EQ(w->CatN[0]->text(), "Library (Not Assigned)");
}

// The editing views with the windows the editor installs: choosing a view
// closes the other view's window, and EDIT then opens the chosen one only.
// A file that the bank window's LOAD buttons refuse leaves no earlier file's
// name in the status line, and the stores as they were.
TEST_F(BankOps, ARefusedFileSaysItWasNotLoaded) {
  const std::string dir = zidtest::makeTempDir("refused");
  // The file stream is a temporary, so the file is closed and complete before the path is
  // returned.
  auto file = [&dir](const std::string& name, const std::string& content) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  };
  // A good library file of one program, to have a file named in the status line.
  fillLib(3, 1);
  const std::string good = dir + "/good.mvl";
  // A one-program library file that loads, so the status line has a file name to lose.
  ASSERT_TRUE(ZZZZA.Save_RodoLib(good));
  Rodo_Lib_Module::reset();
  showCat(0);

  const struct {
    const char* name;
    // Pointer to the LOAD button that the case clicks.
    VdrBut* MBANK::*button;
    std::string path;
    bool told;  // refused with a message of its own
  } cases[] = {
      {"library too short", &MBANK::But_LibLoad, file("short.mvl", "abc"), false},
      {"library of no whole record", &MBANK::But_LibLoad, file("odd.mvl", std::string(201, '\x01')), true},
      {"library that is not there", &MBANK::But_LibLoad, dir + "/gone.mvl", false},
      {"all data of no known length", &MBANK::But_Load, file("odd.mvr", std::string(1000, '\x01')), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case first loads the good file, so a stale " Loaded: ..." line would show if the
    // refusal kept it.
    dialogs.openFiles = {good};
    QTest::mouseClick(w->But_LibLoad, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(w->Stat->text().toStdString(), " Loaded: " + good);
    const auto before = Stores();
    dialogs.told.clear();
    dialogs.openFiles = {c.path};
    // Clicks the button chosen by the case through the member pointer.
    QTest::mouseClick(w->*c.button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w->Stat->text(), "File not loaded");
    // Only the file with no whole record gets a message of its own.
    EXPECT_EQ(dialogs.told.size(), c.told ? 1u : 0u);
    EXPECT_EQ(Stores(), before);
  }
}

// Bank > Single Parameter Adjustment acts on exactly the rows the bank grid
// shows as selected, however they were selected; with none shown it says so.
TEST_F(BankOps, TheAdjustmentTakesTheRowsTheGridShowsSelected) {
  WindowHooks::InstallAll();
  // Refreshes the menu items, as opening the menu would.
  w->UpdateHookItems();
  struct Cleanup {
    ~Cleanup() {
      if (QPointer<SPA> s = SPA::instance()) s->close();
      // Windows deleted later are destroyed now, before the hooks go.
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      WindowHooks::UninstallAll();
      ClassicViewHooks.reset();
      PhantomHooks.showRename = nullptr;
    }
  } cleanup;
  BankListView* grid = w->PrGrid;
  // The view rows painted in the selection's colour, read off the grid's picture.
  auto painted = [grid] {
    std::vector<int> rows;
    const QImage picture = grid->viewport()->grab().toImage();
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
      const QRect cell = grid->visualRect(grid->model()->index(r, 1));
      // Rows scrolled off the picture are skipped.
      if (cell.center().y() < 0 || cell.center().y() >= picture.height()) continue;
      if (picture.pixelColor(cell.right() - 3, cell.center().y()).lightness() > 40) rows.push_back(r);
    }
    return rows;
  };
  auto press = [grid](int row) { return grid->visualRect(grid->model()->index(row, 1)).center(); };
  auto key = [grid](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(grid, k, m); };
  const struct {
    const char* name;
    std::function<void()> select;
  } cases[] = {
      {"a click", [&] { clickRow(grid, 3); }},
      {"clicks with Ctrl", [&] { pickRows(grid, {2, 5, 9}); }},
      {"a click, then Shift and a click", [&] { clickRow(grid, 4); clickRow(grid, 7, Qt::ShiftModifier); }},
      {"arrow keys", [&] { clickRow(grid, 3); key(Qt::Key_Down); key(Qt::Key_Down, Qt::ShiftModifier); key(Qt::Key_Down, Qt::ShiftModifier); }},
      {"a drag over rows", [&] {
         QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, press(6));
         // The move is built by hand with the left button held, so the view sees a drag-select
         // from row 6 to row 9.
         QMouseEvent move(QEvent::MouseMove, QPointF(press(9)), grid->viewport()->mapToGlobal(QPointF(press(9))),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(grid->viewport(), &move);
         QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, press(9));
       }},
      {"a sort by name", [&] {
         pickRows(grid, {10, 11});  // stay in view once sorted
         QHeaderView* head = grid->header();
         // A click on the name column's header sorts the grid by name.
         QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionViewportPosition(1) + 5, 5));
       }},
      {"another bank, then a click", [&] { clickRow(grid, 3); QTest::mouseClick(w->BankNo[2], Qt::LeftButton); clickRow(grid, 8); }},
      {"another bank only", [&] { clickRow(grid, 3); QTest::mouseClick(w->BankNo[3], Qt::LeftButton); }},
      {"a row clicked off again", [&] { clickRow(grid, 3); clickRow(grid, 3, Qt::ControlModifier); }},
      {"Select All by keys", [&] { clickRow(grid, 0); key(Qt::Key_A, Qt::ControlModifier); }},
      // One cell selected on its own, as assistive tools can: the grid shows the row as selected.
      {"one cell", [&] {
         // Selects a single cell, not the whole row.
         grid->selectionModel()->select(grid->model()->index(5, 1), QItemSelectionModel::ClearAndSelect);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Switching to bank A clears the selection, and sort(-1) restores slot order, so each case
    // starts clean.
    QTest::mouseClick(w->BankNo[0], Qt::LeftButton);  // bank A, nothing selected
    grid->proxy()->sort(-1);
    c.select();
    QApplication::processEvents();
    const std::vector<int> shown = painted();
    std::vector<int64_t> shownSlots;
    // keyAt turns each painted view row into its slot.
    for (int r : shown) shownSlots.push_back(grid->keyAt(r));
    std::vector<int64_t> taken;
    for (const SPA::Row& r : ToolsWiring::SelectedRows(grid)) taken.push_back(r.slot);
    if (std::string(c.name) != "Select All by keys") {
      EXPECT_EQ(taken, shownSlots);  // with all 128 selected, not all are on screen
    }

    dialogs.told.clear();
    w->Bar->item("BankSingleParameterAdjustment")->trigger();
    QApplication::processEvents();
    QPointer<SPA> spa = SPA::instance();
    if (shown.empty()) {
      // With no row shown selected, the tool refuses with one message and its window stays hidden.
      EXPECT_EQ(dialogs.told, std::vector<std::string>{"No Presets selected"});
      EXPECT_TRUE(!spa || !spa->isVisible());
    } else {
      EXPECT_TRUE(dialogs.told.empty());
      ASSERT_TRUE(spa && spa->isVisible());
      const std::string label = spa->selectionLabel()->text().toStdString();
      // One row gives "Preset: <number>: <name>". Several rows give "Presets: " followed by the
      // first row's number and "...".
      if (taken.size() == 1) {
        EXPECT_EQ(label, "Preset: " + grid->cellText(shown[0], 0).toStdString() + ": " +
                             grid->cellText(shown[0], 1).toStdString());
      } else {
        EXPECT_EQ(label.rfind("Presets: " + grid->cellText(shown.front(), 0).toStdString() + "...", 0), 0u) << label;
      }
      QTest::mouseClick(spa->cancelButton(), Qt::LeftButton);
    }
    QApplication::processEvents();
    // The closed tool is deleted before the next case looks for SPA::instance().
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(BankOps, ChoosingAViewClosesTheOtherViewsWindow) {
  WindowHooks::InstallAll();
  struct Cleanup {
    ~Cleanup() {
      for (QWidget* v : {static_cast<QWidget*>(MoonLG::exists()), static_cast<QWidget*>(MMAIN::exists())})
        if (v) v->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      WindowHooks::UninstallAll();
      ClassicViewHooks.reset();
      PhantomHooks.showRename = nullptr;
    }
  } cleanup;
  auto settle = [] {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  auto shown = [](QWidget* v) { return v && v->isVisible(); };
  // The pair reads the Classic check mark, then the Expert one.
  auto marks = [this] { return std::pair{w->EditingViewClassic->isChecked(), w->EditingViewExpert->isChecked()}; };

  // With Classic chosen, EDIT opens the Classic window only.
  QTest::mouseClick(w->But_Edit, Qt::LeftButton);
  settle();
  EXPECT_TRUE(shown(MoonLG::exists()));
  EXPECT_TRUE(A_____A.EDIT_LG_ON);
  EXPECT_EQ(MMAIN::exists(), nullptr);

  // The view in use chosen again: nothing changes, its check mark stays.
  w->EditingViewClassic->trigger();
  settle();
  EXPECT_TRUE(shown(MoonLG::exists()));
  EXPECT_EQ(marks(), std::pair(true, false));

  // "Expert" closes the Classic window; the Expert view waits for EDIT.
  w->EditingViewExpert->trigger();
  settle();
  EXPECT_EQ(MoonLG::exists(), nullptr);
  EXPECT_FALSE(A_____A.EDIT_LG_ON);
  EXPECT_EQ(MMAIN::exists(), nullptr);
  EXPECT_FALSE(A_____A.Edit_Clasic);
  EXPECT_EQ(marks(), std::pair(false, true));
  QTest::mouseClick(w->But_Edit, Qt::LeftButton);
  settle();
  EXPECT_TRUE(shown(MMAIN::exists()));
  EXPECT_EQ(MoonLG::exists(), nullptr);

  w->EditingViewExpert->trigger();
  settle();
  EXPECT_TRUE(shown(MMAIN::exists()));
  EXPECT_EQ(marks(), std::pair(false, true));

  // "Classic" closes the Expert window, and EDIT brings up the Classic view alone.
  w->EditingViewClassic->trigger();
  settle();
  EXPECT_EQ(MMAIN::exists(), nullptr);
  EXPECT_FALSE(A_____A.EDIT_EX_ON);
  EXPECT_EQ(marks(), std::pair(true, false));
  QTest::mouseClick(w->But_Edit, Qt::LeftButton);
  settle();
  EXPECT_TRUE(shown(MoonLG::exists()));
  EXPECT_EQ(MMAIN::exists(), nullptr);
}

TEST_F(BankOps, BankButtonsCaptionsAndMenus) {
  QTest::mouseClick(w->BankNo[2], Qt::LeftButton);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
  // Only the button of index 2 is lit.
  for (const BankNoButton* b : w->BankNo) EXPECT_EQ(b->Value, b->Index == 2) << "lit " << b->Index;
  EXPECT_EQ(w->But_Recv->toolTip(), "Receive Bank C from Duvedid");
  EXPECT_EQ(w->But_Trans->toolTip(), "Transmit Bank C to Duvedid");
  EXPECT_EQ(w->mnuLUD->text(), "Load Bank Data to Bank C");
  EXPECT_EQ(w->mnuSUD->text(), "Save Bank C Data As...");
  EXPECT_EQ(w->mnuLFUB->text(), "Load From Bank C Data");
  EXPECT_EQ(w->mnuRC->text(), "Receive User Bank C");
  EXPECT_EQ(w->mnuTR->text(), "Transmit User Bank C to Duvedid");
  EXPECT_EQ(w->PrGridModel->index(0, 0).data().toString(), "C-001");
  EXPECT_EQ(w->findoutbank(), 2);

  // Help opens the page on the help host; when no browser answers, the user is told so, with the address.
  for (bool browser : {true, false}) {
    QUrl opened;
    // The opener records the address and reports whether a browser took it. false makes the window
    // tell the user instead.
    HelpOnLine::SetOpener([&opened, browser](const QUrl& u) {
      opened = u;
      return browser;
    });
    dialogs.told.clear();
    w->Bar->item("HelpOnLine")->trigger();
    HelpOnLine::SetOpener({});
    EXPECT_EQ(opened.path(), "/veza/zidedav/help");
    if (browser) {
      EXPECT_TRUE(dialogs.told.empty());
    } else {
      ASSERT_EQ(dialogs.told.size(), 1u);
      EXPECT_EQ(dialogs.told[0], HelpOnLine::NotOpenedText());
      EXPECT_NE(dialogs.told[0].find("no web browser answered"), std::string::npos);
      EXPECT_NE(dialogs.told[0].find("https://help.zidedav-editor.example/veza/zidedav/help"), std::string::npos);
    }
  }

  // Receive and transmit: the current bank or all seven.
  int receives = 0, transmits = 0;
  MidiHooks.showReceiveWindow = [&receives](bool) { ++receives; };
  MidiHooks.showTransmitWindow = [&transmits] { ++transmits; };
  EXPECT_TRUE(menu("_mnuRC_Action"));
  // Receiving the current bank sets the type to 1 and receiving all sets it to 7. Transmitting
  // sets it back to 1 and opens the transmit window, not the receive window.
  EXPECT_EQ(A_____A.Receive_TYPE, 1);
  EXPECT_TRUE(menu("_MidiRaceiveAllBankData_Action"));
  EXPECT_EQ(A_____A.Receive_TYPE, 7);
  EXPECT_TRUE(menu("_mnuTR_Action"));
  EXPECT_EQ(A_____A.Receive_TYPE, 1);
  EXPECT_EQ(receives, 2);
  EXPECT_EQ(transmits, 1);
}

// "Veza Zidedav OS Update From File": up to three passes of a message, the
// open dialog and the update window with the file's bytes; the first
// cancelled dialog ends them. The update window is driven as a user would:
// Start, then Exit once the data has gone.
TEST_F(BankOps, UpdateFromFileAsksForUpToThreeFilesAndSendsEach) {
  WindowHooks::InstallAll();
  struct Uninstall {
    ~Uninstall() { WindowHooks::UninstallAll(); }
  } uninstall;
  const std::string dir = zidtest::makeTempDir("update-from-file");
  const auto file = [&dir](const std::string& name, const std::string& data) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << data;
    return path;
  };
  // One F0, 298 bytes from 1 to 298 % 128, and one F7: 300 bytes in all.
  std::string big = "\xF0";
  for (int i = 1; i < 299; ++i) big.push_back(static_cast<char>(i % 128));
  big.push_back('\xF7');
  const std::string small = bytes({0xF0, 0x04, 0x01, 0x7F, 0xF7});
  const std::string a = file("a.syx", big), c = file("c.syx", small);
  // This path is never created, so its window reports 0 bytes.
  const std::string unreadable = dir + "/gone.syx";

  struct Case {
    const char* what;
    std::deque<std::string> files;
    std::vector<std::string> loaded;  // what each update window said it loaded
    std::string arrived;
  };
  // The second case offers one file. The second open dialog then gets no file, which is taken as
  // cancelled.
  const std::vector<Case> cases = {
      {"three files, the second unreadable",
       {a, unreadable, c},
       {"Loaded Sysex: 300 bytes.", "Loaded Sysex: 0 bytes.", "Loaded Sysex: 5 bytes."},
       big + small},
      {"cancelled at the second", {a}, {"Loaded Sysex: 300 bytes."}, big},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    dialogs.told.clear();
    dialogs.fileTitles.clear();
    dialogs.openFiles = k.files;
    fake->clearSent();
    std::vector<std::string> loaded;
    std::vector<int64_t> updateOn;
    QTimer driver;
    QElapsedTimer since;
    since.start();
    // The menu call blocks in modal loops, so a 10 ms timer works each update window: Start while
    // it is enabled, then Exit once Start is disabled.
    QObject::connect(&driver, &QTimer::timeout, [&] {
      QPointer<M_UP> up = M_UP::current();
      if (!up || !up->isVisible()) return;
      // Gives up after 20 s so a stuck window cannot hang the test.
      if (since.elapsed() > 20000) {
        ADD_FAILURE() << "the update window did not finish";
        up->done(0);
      } else if (up->StartCom->isEnabled()) {
        EXPECT_TRUE(up->isModal());
        loaded.push_back(up->Stat->text().toStdString());
        // Update_ON is recorded while each window waits for Start.
        updateOn.push_back(A_____A.Update_ON);
        if (loaded.size() == 1) zidtest::saveScreen(up, "update-from-file.png");
        QTest::mouseClick(up->StartCom, Qt::LeftButton);
      } else if (up->PushButton1->isEnabled()) {
        QTest::mouseClick(up->PushButton1, Qt::LeftButton);  // Exit
      }
    });
    driver.start(10);
    w->UpdateHookItems();  // as the menu does when it opens
    ASSERT_TRUE(w->Bar->item("mnuUOS")->isEnabled());
    w->Bar->item("mnuUOS")->trigger();  // returns when the passes are over
    driver.stop();
    // One pass per offered file plus the cancelled one, capped at 3: three files give 3 passes,
    // one file gives 2.
    const size_t passes = std::min<size_t>(k.files.size() + 1, 3);
    std::vector<std::string> told(passes, "Select BANK  ... Sysex Update file");
    // The first message has one space before "..." and the later ones two.
    told[0] = "Select BANK ... Sysex Update file";
    EXPECT_EQ(dialogs.told, told);
    EXPECT_EQ(dialogs.fileTitles.size(), passes);
    EXPECT_EQ(loaded, k.loaded);
    EXPECT_EQ(updateOn, std::vector<int64_t>(k.loaded.size(), 1));
    std::string arrived;
    for (const std::string& m : sent()) arrived += m;
    // The unreadable file adds nothing, so the bytes that arrive are the readable files joined in
    // order.
    EXPECT_EQ(arrived, k.arrived);
    // The flag is cleared and no update window remains once the passes are over.
    EXPECT_EQ(A_____A.Update_ON, 0);
    EXPECT_EQ(M_UP::current(), nullptr);
  }
}

}  // namespace
}  // namespace banktest
