// The Preset Genetics window, offscreen, driven with mouse and key events.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <iterator>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/Module_New_Module.h"
#include "model/core/RandomSource.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "support/DragDrop.h"
#include "support/MidiState.h"
#include "support/RecordingOut.h"
#include "support/ScriptedDialogs.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestPrograms.h"
#include "model/phantom/Phantom_Hooks.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/app/WindowHooks.h"
#include "ui/menus/MenuEdit.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/views/expert/MMAIN.h"
#include "ui/core/NoteKeys.h"
#include "ui/generator/Gene.h"
#include "ui/core/ProgramDrag.h"
#include "ui/generator/TopOffspringModel.h"
#include "ui/generator/MenuGen.h"

namespace {

using Prog = std::shared_ptr<Rodo_Program>;
using zidtest::saveScreen;

using zidtest::RecordingOut;

using zidtest::decodedOf;
using zidtest::makeProgram;

// Every test gets scripted dialogs, a recording MIDI output, counters in place of the bank-window,
// transmit and display hooks, seven banks of 128 programs, a synced top-offspring model and a
// fixed random seed.
class GeneWindowTest : public ::testing::Test {
 protected:
  // Records the messages and questions shown (told, questions) and supplies the scripted answers
  // (questionAnswers, saveFiles).
  zidtest::ScriptedDialogs dialogs;
  // Collects every message sent, as a byte string in sent.
  RecordingOut out;
  // Stays null until open() runs.
  Gene* w = nullptr;
  int bankDisplays = 0;
  int transmits = 0;
  int smallPanelCloses = 0;
  std::vector<std::string> viewsShown;

  void SetUp() override {
    ZZZZA.reset();
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    Rodo_Functions_Module::reset();
    A_____A.BITRES = 1;
    A_____A.MidiVolume = 100;
    A_____A.octave = 60;
    A_____A.Dev_ID = 0;
    Midi_Module::SetOutput(&out);
    RODO_Midi_Module::InstallSeams();
    Files_Hooks::reset();
    Files_Hooks::hooks().BankDisplayAll = [this] { ++bankDisplays; };
    MidiHooks.showTransmitWindow = [this] { ++transmits; };
    BankWindowHooks.reset();
    BankWindowHooks.showClassicView = [this] { viewsShown.push_back("classic"); };
    BankWindowHooks.showExpertView = [this] { viewsShown.push_back("expert"); };
    // Besides counting, this hook clears EDIT_SM_ON, so a later check sees the small panel closed.
    BankWindowHooks.closeSmallPanel = [this] {
      ++smallPanelCloses;
      A_____A.EDIT_SM_ON = false;
    };
    // Program k of bank b gets parameter 17 = 500k + b, parameter 32 = 1000b, the name "<letter>
    // Prog <k+1>" and category (b+k) % 32. For example, bank C row 10 gets parameter 17 = 5002 and
    // the name "C Prog 11".
    for (int b = 0; b < 7; ++b)
      for (int k = 0; k < 128; ++k)
        Rodo_Banks::Put(b, k, makeProgram({{17, 500 * k + b}, {32, 1000 * b}}, std::string(1, char('A' + b)) + " Prog " + std::to_string(k + 1), (b + k) % 32));
    // Brings the list model in line with the store, which TearDown empties.
    TopOffspringModel::instance().sync();
    // The fixed seed makes the Random, Mix and Mutate breeds repeat from run to run.
    RandomSource::instance().seed(2024);
  }
  // The Gene singleton is released first, while the hooks and output it may use are still
  // installed. The offspring store is emptied and resynced so the next test starts with an empty
  // list.
  void TearDown() override {
    Gene::release();
    BankWindowHooks.closeSmallPanel = nullptr;
    Midi_Module::SetOutput(nullptr);
    RodoProgramHooks = {};
    MidiHooks.reset();
    BankWindowHooks.reset();
    Files_Hooks::reset();
    A_____A.TopKidsCount = 0;
    TopOffspringModel::instance().sync();
  }

  // ShowMe creates or shows the singleton window. The wait for exposure and the event pass let
  // layout finish, and clearing sent drops whatever opening sent.
  void open() {
    Gene::ShowMe();
    w = &Gene::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QApplication::processEvents();
    out.sent.clear();
  }

  // Scrolls the row into view first, so the centre lies inside the viewport even for row 127 or a
  // row moved by sorting.
  QPoint cell(QTreeView* l, int row, int column) {
    const QModelIndex i = l->model()->index(row, column);
    l->scrollTo(i);
    return l->visualRect(i).center();
  }
  void click(QTreeView* l, int row, int column = 1) { QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cell(l, row, column)); }
  // rowOfNumber maps the number shown in column 0 to its current row, so number 17 is found
  // whether it sits at row 16 or has been moved by a sort.
  void clickNumber(GeneList* l, int64_t n, int column = 1) { click(l, l->rowOfNumber(n), column); }
  void clickWidget(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }
  void clickHeading(QTreeView* l, int column) {
    QHeaderView* h = l->header();
    // The click lands 10 pixels into the section, mid-height in the header's viewport. A second
    // click on the same heading reverses the order.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 10, h->height() / 2));
  }
  // Looks up a menu action by its object name.
  QAction* item(const QString& name) { return w->Bar->item(name); }
  // GenQ is indexed by the GeneModel method constants (Morph, Mix, Random, Mutate).
  void breed(int method) { clickWidget(w->GenQ[static_cast<size_t>(method)]); }
  // Starts a drag from a row with the mouse, as a user does.
  void dragFrom(QTreeView* l, int row) {
    const QPoint p = cell(l, row, 1);
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, p);
    // The far point lies 8 pixels beyond the drag distance, so the move there starts a drag.
    const QPoint far = p + QPoint(0, QApplication::startDragDistance() + 8);
    for (const QPoint& at : {p + QPoint(0, 2), far}) {  // the first move arms the drag, the next starts it
      // Built by hand so each move carries the held left button in its buttons field.
      QMouseEvent move(QEvent::MouseMove, at, l->viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(l->viewport(), &move);
    }
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, far);
  }
  // Only the label text comes through the mime data; the programs dropped are whatever
  // A_____A.DragProgram queued beforehand.
  void dropOnTop(const QString& text) {
    std::unique_ptr<QMimeData> data(ProgramDrag::MakeMimeData(text));
    ASSERT_TRUE(zidtest::deliverDrop(w->TopList->viewport(), data.get()).dropAccepted);
  }
};

}  // namespace

TEST_F(GeneWindowTest, OpensWithBankAInBothListsAndEverythingElseEmpty) {
  // Saved so the final check can show that opening leaves MW_Kid untouched.
  const auto mwKid = A_____A.MW_Kid;
  open();
  EXPECT_EQ(w->windowTitle(), "Preset Genetics");
  EXPECT_TRUE(Module_New_Module::Win_GENE);
  for (GeneList* l : w->PrList) {
    ASSERT_EQ(l->rows(), 128);
    EXPECT_EQ(l->text(0, 0), "A-001");
    EXPECT_EQ(l->text(127, 0), "A-128");
    // Names are padded to 24 characters: "A Prog 5" plus 16 spaces.
    EXPECT_EQ(l->text(4, 1), "A Prog 5                ");
    EXPECT_TRUE(l->selectionModel()->selectedRows().isEmpty());
  }
  EXPECT_EQ(w->PrList[0]->model()->headerData(1, Qt::Horizontal).toString(), "Mommy");
  EXPECT_EQ(w->PrList[1]->model()->headerData(1, Qt::Horizontal).toString(), "Daddy");
  EXPECT_EQ(w->Model.PRrow[0], 0);
  EXPECT_EQ(w->Model.PRrow[1], 0);
  ASSERT_EQ(w->PPGrid->model()->rowCount(), 112);
  EXPECT_EQ(w->PPGrid->model()->index(0, 0).data().toString(), "000");
  EXPECT_EQ(w->PPGrid->model()->index(111, 0).data().toString(), "111");
  EXPECT_EQ(w->PPGrid->model()->index(32, 2).data().toString(), "Filter Cutoff");
  for (int r = 0; r < 112; ++r) EXPECT_FALSE(w->rowChecked(r));
  // 136 entries: 112 parameters (000–111) followed by 24 name characters.
  ASSERT_EQ(w->AdjBox->count(), 136);
  EXPECT_EQ(w->AdjBox->itemText(0), "000 Pot Map 1 Src");
  EXPECT_EQ(w->AdjBox->itemText(111), "111 Glide Mode");
  EXPECT_EQ(w->AdjBox->itemText(112), "Name Character 1");
  EXPECT_EQ(w->AdjBox->itemText(135), "Name Character 24");
  EXPECT_EQ(w->AdjBox->currentIndex(), 0);
  EXPECT_TRUE(w->AdjSlid->isVisible());
  EXPECT_EQ(w->AdjSlid->minimum(), 0);
  // Parameter 0 spans 0 to 39, and the field shows its POTSRC text for the current value.
  EXPECT_EQ(w->AdjSlid->maximum(), 39);
  EXPECT_EQ(w->AdjSlid->value(), 0);
  EXPECT_EQ(w->AdjField->text().toStdString(), A_____A.POTSRC[0]);
  EXPECT_FALSE(w->AdjField->text().isEmpty());
  EXPECT_EQ(w->Kids->rows(), 0);
  EXPECT_EQ(w->TopList->rows(), 0);
  // Empty offspring lists are 22 pixels tall, before any row is added.
  EXPECT_EQ(w->Kids->height(), 22);
  EXPECT_EQ(w->TopList->height(), 22);
  EXPECT_FALSE(w->BevelButton2->isVisible());
  EXPECT_FALSE(w->PBar->isVisible());
  EXPECT_FALSE(w->StatA->isVisible());
  EXPECT_FALSE(w->Stat->isVisible());
  EXPECT_TRUE(w->AutoA->isChecked());
  for (QCheckBox* b : w->EXCL) EXPECT_FALSE(b->isChecked());
  EXPECT_EQ(A_____A.MW_Kid, mwKid) << "the generator panel's children stay";

  // The canvas keeps a fixed 848 by 526, and the grid's geometry below is fixed within it.
  EXPECT_EQ(w->Canvas->size(), QSize(848, 526));
  EXPECT_EQ(w->PrList[0]->geometry(), QRect(8, 47, 230, 174));
  EXPECT_EQ(w->PrList[1]->geometry(), QRect(262, 44, 230, 174));
  EXPECT_EQ(w->PPGrid->geometry(), QRect(619, 47, 221, 380));
  EXPECT_EQ(w->EXCL[16]->geometry(), QRect(503, 47, 15, 14));
  EXPECT_EQ(w->EXCL[21]->geometry(), QRect(503, 404, 15, 14));
  EXPECT_EQ(w->PrList[0]->header()->sectionSize(0), 45);
  EXPECT_EQ(w->PrList[0]->header()->sectionSize(1), 170);
  saveScreen(w, "gene-open.png");

  // Narrowed to its least width: the right half lies outside; the height stays.
  w->resize(300, w->height() + 200);
  QApplication::processEvents();
  EXPECT_EQ(w->Canvas->size(), QSize(500, 526));
  EXPECT_EQ(w->PPGrid->geometry(), QRect(619, 47, 221, 380));
  saveScreen(w, "gene-narrow.png");
  // Widening restores the full canvas. A window shorter than 526 still leaves the canvas at 526.
  w->resize(2000, 400);
  QApplication::processEvents();
  EXPECT_EQ(w->Canvas->size(), QSize(848, 526));
}

TEST_F(GeneWindowTest, ChoosingParentsAuditionsThemAndBankMenusRefillTheLists) {
  open();
  // Banks A to G map to 0 to 6, so Daddy's Bank B sets GemBankD to 1.
  item("DaddyBankB")->trigger();
  EXPECT_EQ(w->Model.GemBankD, 1);
  EXPECT_EQ(w->PrList[1]->text(16, 0), "B-017");
  // Number 17 is row 16. With Auto Audition on, a single 149-byte dump is sent, and only its 143
  // bytes from offset 5 are compared with the bank program.
  clickNumber(w->PrList[1], 17);
  EXPECT_EQ(w->Model.PRrow[1], 16);
  ASSERT_EQ(out.sent.size(), 1u);
  EXPECT_EQ(out.sent[0].size(), 149u);
  EXPECT_EQ(out.sent[0].substr(5, 143), Rodo_Banks::Slot(1, 16)->getDataStr().substr(5, 143));
  EXPECT_TRUE(w->StatA->isVisible());
  EXPECT_TRUE(w->Stat->isVisible());
  EXPECT_EQ(w->Stat->text(), "B Prog 17               ");

  // Auto Audition off: the parent is taken, nothing sent, the labels hidden.
  clickWidget(w->AutoA);
  ASSERT_FALSE(w->AutoA->isChecked());
  out.sent.clear();
  clickNumber(w->PrList[1], 20);
  EXPECT_EQ(w->Model.PRrow[1], 19);
  EXPECT_TRUE(out.sent.empty());
  EXPECT_FALSE(w->StatA->isVisible());
  EXPECT_EQ(w->Stat->text(), "B Prog 20               ");

  // A choice made while code holds the skip flag is swallowed and leaves the
  // flag to its holder, which puts it down.
  {
    GonotGuard hold;
    clickNumber(w->PrList[1], 30);
    // The click is swallowed, so PRrow keeps the 19 from the previous pick.
    EXPECT_EQ(w->Model.PRrow[1], 19);
    EXPECT_TRUE(A_____A.GONOT);
  }
  EXPECT_FALSE(A_____A.GONOT);

  clickNumber(w->PrList[0], 10);
  EXPECT_EQ(w->Model.PRrow[0], 9);
  // Changing Mommy's bank refills the list and clears its selection but keeps PRrow at 9, so
  // Parent(0) becomes row 9 of bank E (4) while Daddy's bank stays B.
  item("MommyBankE")->trigger();
  EXPECT_EQ(w->Model.GemBankM, 4);
  EXPECT_EQ(w->PrList[0]->text(0, 0), "E-001");
  EXPECT_EQ(w->PrList[0]->text(127, 0), "E-128");
  EXPECT_TRUE(w->PrList[0]->selectionModel()->selectedRows().isEmpty());
  EXPECT_EQ(w->Model.PRrow[0], 9);
  EXPECT_EQ(w->Model.Parent(0), Rodo_Banks::Slot(4, 9));
  EXPECT_EQ(w->Model.GemBankD, 1);

  // Each Mommy and Daddy entry passes its own bank.
  const char* letters = "ABCDEFG";
  for (int b = 0; b < 7; ++b) {
    item(QString("MommyBank") + letters[b])->trigger();
    item(QString("DaddyBank") + letters[b])->trigger();
    EXPECT_EQ(w->Model.GemBankM, b);
    EXPECT_EQ(w->Model.GemBankD, b);
  }

  // A heading click sorts; the next pick still takes the row's own program.
  item("MommyBankC")->trigger();
  clickHeading(w->PrList[0], 1);
  clickHeading(w->PrList[0], 1);  // descending by name
  // Names compare as text, so in descending order "C Prog 99" comes before "C Prog 128" and "C
  // Prog 100" and heads the list.
  EXPECT_EQ(w->PrList[0]->text(0, 0), "C-099");
  // Turns Auto Audition back on after it was turned off above, so the pick below sends one dump.
  clickWidget(w->AutoA);
  out.sent.clear();
  click(w->PrList[0], 0);
  // The first row in view holds program 99, so PRrow becomes 98.
  EXPECT_EQ(w->Model.PRrow[0], 98);
  EXPECT_EQ(w->Stat->text(), "C Prog 99               ");
  EXPECT_EQ(out.sent.size(), 1u);
}

TEST_F(GeneWindowTest, BreedingListsTheChildrenAndSendsNothing) {
  open();
  item("MommyBankC")->trigger();
  item("DaddyBankC")->trigger();
  clickWidget(w->AutoA);  // no audition while the parents are picked
  // Mommy is bank C number 1 (row 0) and Daddy is bank C number 2 (row 1).
  clickNumber(w->PrList[0], 1);
  clickNumber(w->PrList[1], 2);
  // Every ParV is set to 3 first, so the check below shows that breeding leaves them alone.
  for (int i = 0; i < 112; ++i) Module_New_Module::StoreParam(i, 3, ParamOrigin::Program, false);
  out.sent.clear();
  breed(GeneModel::Morph);
  ASSERT_EQ(w->Kids->rows(), 128);
  EXPECT_EQ(w->Kids->text(0, 0), "001");
  EXPECT_EQ(w->Kids->text(127, 0), "128");
  EXPECT_TRUE(out.sent.empty());
  for (int i = 0; i < 112; ++i) EXPECT_EQ(Module_New_Module::ParV[i]->xValue(), 3);
  // Morph child 64 of 128: mother 500·0 + 2 = 2, father 500·1 + 2 = 502, so 2 + 500·64/128 = 252.
  EXPECT_EQ(decodedOf(w->Model.Kid(64)).values[17], (500 * 0 + 2) + (500 * 1 - 500 * 0) * 64 / 128);
  EXPECT_TRUE(w->BevelButton2->isVisible());
  EXPECT_FALSE(w->PBar->isVisible());
  // 128 rows show at the 282-pixel cap.
  EXPECT_EQ(w->Kids->height(), 282);
  EXPECT_TRUE(w->Kids->hasFocus());
  saveScreen(w, "gene-bred.png");

  // A second run numbers its rows afresh.
  breed(GeneModel::Mix);
  EXPECT_EQ(w->Kids->rows(), 128);
  EXPECT_EQ(w->Kids->text(127, 0), "128");

  // A parent without data: one message, nothing changed.
  const Prog kid5 = w->Model.Kid(5);
  // Empties bank C row 1, Daddy's program. Random then reports the one message and keeps the same
  // Kid(5) pointer, so the children are unchanged.
  Rodo_Banks::Put(2, 1, std::make_shared<Rodo_Program>());
  breed(GeneModel::Random);
  EXPECT_EQ(dialogs.told, std::vector<std::string>{"No Data, Receive the bank first!"});
  EXPECT_EQ(w->Model.Kid(5), kid5);
}

TEST_F(GeneWindowTest, ChildrenAreAuditionedDraggedAndWrittenOverTheMothersBank) {
  open();
  breed(GeneModel::Random);
  // Sorted by name, row "017" still leads to child 16.
  clickHeading(w->Kids, 1);
  // Asserts that the sort really moved the row, so the click below tests the number lookup.
  ASSERT_NE(w->Kids->rowOfNumber(17), 16);
  out.sent.clear();
  clickNumber(w->Kids, 17);
  EXPECT_EQ(w->Model.KDRow, 16);
  ASSERT_EQ(out.sent.size(), 1u);
  // Child audition sends the child's whole data string, all of it compared.
  EXPECT_EQ(out.sent[0], w->Model.Kid(16)->getDataStr());
  EXPECT_EQ(w->Stat->text().toLatin1().toStdString(), w->Model.Kid(16)->Name);
  EXPECT_TRUE(w->Stat->isVisible());

  dragFrom(w->Kids, w->Kids->rowOfNumber(17));
  // The drag queues one program whose data equals child 16's.
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 1);
  ASSERT_TRUE(A_____A.Drag_Prg[0]);
  EXPECT_EQ(A_____A.Drag_Prg[0]->getDataStr(), w->Model.Kid(16)->getDataStr());

  // Return on the window presses "Edit": the chosen view, the small panel closed.
  A_____A.EDIT_SM_ON = true;
  A_____A.Edit_Clasic = true;
  w->Canvas->setFocus();
  QTest::keyClick(w->Canvas, Qt::Key_Return);
  // Return presses Edit, which closes the small panel once and shows the classic view because
  // Edit_Clasic is set.
  EXPECT_EQ(smallPanelCloses, 1);
  A_____A.Edit_Clasic = false;
  // With Edit_Clasic now false, the same button shows the expert view.
  clickWidget(w->PushButton1);
  EXPECT_EQ(viewsShown, (std::vector<std::string>{"classic", "expert"}));
}

TEST_F(GeneWindowTest, ReplaceWritesTheChildrenOverTheMothersBank) {
  open();
  // Before any run: nothing asked.
  item("FileReplaceDuvedidBankwithKids")->trigger();
  EXPECT_TRUE(dialogs.questions.empty());

  item("MommyBankC")->trigger();
  // Bank A is made current, so the last check shows that Replace leaves the bank window on it.
  Rodo_Banks::SetCurrentBank(0);
  breed(GeneModel::Mutate);
  // Snapshot of bank C, used to show that Cancel and a dismissed dialog change nothing.
  const auto before = Rodo_Banks::RODO_PRG(2);

  dialogs.questionAnswers = {0};  // Cancel
  item("FileReplaceDuvedidBankwithKids")->trigger();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  // The question names bank C, the Mommy bank picked above.
  EXPECT_EQ(dialogs.questions[0].text, "Send Modified Preset Bank C to Duvedid?");
  EXPECT_EQ(Rodo_Banks::RODO_PRG(2), before);

  dialogs.questionAnswers = {-1};  // closed without a button
  item("FileReplaceDuvedidBankwithKids")->trigger();
  EXPECT_EQ(Rodo_Banks::RODO_PRG(2), before);
  EXPECT_EQ(bankDisplays, 0);

  dialogs.questionAnswers = {1};  // OK
  item("FileReplaceDuvedidBankwithKids")->trigger();
  for (int i = 0; i < 128; ++i) {
    // Each slot gets its own program, not the child's pointer, but with equal data.
    ASSERT_NE(Rodo_Banks::Slot(2, i), w->Model.Kid(i));
    EXPECT_EQ(Rodo_Banks::Slot(2, i)->getDataStr(), w->Model.Kid(i)->getDataStr());
  }
  EXPECT_EQ(w->PrList[0]->text(3, 1).toLatin1().toStdString(), w->Model.Kid(3)->Name);
  EXPECT_EQ(bankDisplays, 1);
  EXPECT_EQ(transmits, 1);
  // Receive_TYPE 1 and TransmitBank 2 are set before the transmit window is shown.
  EXPECT_EQ(A_____A.Receive_TYPE, 1);
  EXPECT_EQ(Rodo_Functions_Module::TransmitBank(), 2);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 0) << "the bank window stays on its bank";

  // NO writes without sending.
  item("MommyBankD")->trigger();
  // Answer 2 writes bank D and refreshes the display but opens no transmit window.
  dialogs.questionAnswers = {2};
  item("FileReplaceDuvedidBankwithKids")->trigger();
  EXPECT_EQ(Rodo_Banks::Slot(3, 4)->getDataStr(), w->Model.Kid(4)->getDataStr());
  EXPECT_EQ(transmits, 1);
  EXPECT_EQ(bankDisplays, 2);
}

TEST_F(GeneWindowTest, TopOffspringAddsNumbersGrowsAndScrolls) {
  open();
  breed(GeneModel::Mix);
  // "<" before any pick adds the first child; the same child twice gives two rows.
  clickWidget(w->BevelButton2);
  clickWidget(w->BevelButton2);
  ASSERT_EQ(w->TopList->rows(), 2);
  EXPECT_EQ(w->TopList->text(0, 0), "001");
  EXPECT_EQ(w->TopList->text(1, 0), "002");
  EXPECT_EQ(w->TopList->text(1, 1).toLatin1().toStdString(), w->Model.Kid(0)->Name);
  EXPECT_EQ(A_____A.TopKidsCount, 2);
  // The store holds a copy of the child, with category 0.
  EXPECT_NE(A_____A.TopKids[0], w->Model.Kid(0));
  EXPECT_EQ(A_____A.TopKids[0]->Cat, 0);
  // Height is 22 plus 13 per row: 22 + 2·13 = 48.
  EXPECT_EQ(w->TopList->height(), 22 + 26);

  struct Step {
    int rows, height;
    bool bar;
  } steps[] = {{19, 269, false}, {20, 282, true}, {25, 282, true}};
  for (const auto& s : steps) {
    while (w->TopList->rows() < s.rows) clickWidget(w->BevelButton2);
    EXPECT_EQ(w->TopList->height(), s.height) << s.rows;
    EXPECT_EQ(w->TopList->verticalScrollBarPolicy(), s.bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }

  // Clear keeps the height until the next add, which is "001" in slot 0.
  item("mnuCT")->trigger();
  EXPECT_EQ(w->TopList->rows(), 0);
  EXPECT_EQ(A_____A.TopKidsCount, 0);
  EXPECT_EQ(w->TopList->height(), 282);
  clickNumber(w->Kids, 5);
  clickWidget(w->BevelButton2);
  EXPECT_EQ(w->TopList->text(0, 0), "001");
  EXPECT_EQ(A_____A.TopKids[0]->getDataStr(), w->Model.Kid(4)->getDataStr());
  // One row: 22 + 13 = 35, so the next add recomputes the height kept after Clear.
  EXPECT_EQ(w->TopList->height(), 35);
  EXPECT_EQ(w->TopList->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  // Drops: three bank programs in order; an own drag adds nothing.
  A_____A.Drag_Prg_COUNT = 0;
  // Slots 7, 3 and 9 are queued in that order and appended after the one existing row, so rows 1
  // to 3 read "A Prog 8", "A Prog 4" and "A Prog 10".
  for (int i : {7, 3, 9}) A_____A.DragProgram(Rodo_Banks::Slot(0, i));
  dropOnTop("Bank Preset");
  ASSERT_EQ(w->TopList->rows(), 4);
  EXPECT_EQ(w->TopList->text(1, 1), "A Prog 8                ");
  EXPECT_EQ(w->TopList->text(3, 1), "A Prog 10               ");
  // An accepted drop empties the drag queue.
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 0);
  A_____A.Drag_Prg_COUNT = 0;
  // An entry of the store dragged back with the "Top Offspring" label adds no row.
  A_____A.DragProgram(A_____A.TopKids[0]);
  dropOnTop("Top Offspring");
  EXPECT_EQ(w->TopList->rows(), 4);

  // A drag from the list carries the dragged row's entry.
  dragFrom(w->TopList, 2);
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 1);
  EXPECT_EQ(A_____A.Drag_Prg[0]->getDataStr(), A_____A.TopKids[2]->getDataStr());

  // A full store adds nothing, silently.
  for (int64_t i = A_____A.TopKidsCount; i < 20001; ++i) A_____A.TopKids[static_cast<size_t>(i)] = A_____A.TopKids[0];
  A_____A.TopKidsCount = 20001;
  TopOffspringModel::instance().sync();
  clickWidget(w->BevelButton2);
  EXPECT_EQ(A_____A.TopKidsCount, 20001);
  EXPECT_EQ(w->TopList->rows(), 20001);
  EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(GeneWindowTest, TopOffspringRowsAuditionByTheirNumber) {
  // The store is filled before open(), pointing straight at bank slots.
  for (int i = 0; i < 1000; ++i) A_____A.TopKids[static_cast<size_t>(i)] = Rodo_Banks::Slot(i % 7, i % 128);
  A_____A.TopKidsCount = 1000;
  open();
  TopOffspringModel::instance().sync();
  // Number 1000 is entry 999, whatever row it shows on.
  const int row = w->TopList->rowOfNumber(1000);
  ASSERT_EQ(w->TopList->text(row, 0), "1000");
  click(w->TopList, row);
  EXPECT_EQ(w->Model.TOrow, 999);
  ASSERT_EQ(out.sent.size(), 1u);
  EXPECT_EQ(out.sent[0].substr(5, 143), A_____A.TopKids[999]->getDataStr().substr(5, 143));
  clickHeading(w->TopList, 0);
  clickHeading(w->TopList, 0);  // descending: "1000" first
  EXPECT_EQ(w->TopList->text(0, 0), "1000");
  // In descending order rows 0, 1 and 2 hold 1000, 999 and 998, so row 2 gives TOrow 997.
  click(w->TopList, 2);
  EXPECT_EQ(w->Model.TOrow, 997);
}

TEST_F(GeneWindowTest, TopOffspringSavesAndPastes) {
  open();
  // Both commands with an empty store only show their messages.
  item("mnuST")->trigger();
  item("mnuPasteLib")->trigger();
  EXPECT_EQ(dialogs.told, (std::vector<std::string>{"Nothing to save!", "Nothing to paste!"}));

  breed(GeneModel::Morph);
  // Children 1 to 3 (kids 0 to 2) become the store's three entries.
  for (int n : {1, 2, 3}) {
    clickNumber(w->Kids, n);
    clickWidget(w->BevelButton2);
  }
  const std::string dir = zidtest::makeTempDir("gene");
  // The path is given without an extension; the file is written as kept.mvl.
  dialogs.saveFiles = {dir + "/kept"};
  item("mnuST")->trigger();
  std::ifstream in(dir + "/kept.mvl", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Three entries in 600 bytes, so 200 per entry. Entry 1 starts at offset 200 with its 149 data
  // bytes, and byte 199, the last of entry 0, is 0 here.
  ASSERT_EQ(bytes.size(), 600u);
  EXPECT_EQ(bytes.substr(200, 149), w->Model.Kid(1)->getDataStr());
  EXPECT_EQ(bytes[199], 0);

  A_____A.Cur_Cat = 5;
  item("mnuPasteLib")->trigger();
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[5], 3);
  // An upper-case ".MVL" is kept as given, and the file opens under that name.
  dialogs.saveFiles = {dir + "/again.MVL"};
  item("mnuST")->trigger();
  std::ifstream again(dir + "/again.MVL", std::ios::binary);
  const std::string b2((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  ASSERT_EQ(b2.size(), 600u);
  // Byte 399, the last of entry 1, holds 5 after pasting into category 5.
  EXPECT_EQ(b2[399], 5);
}

TEST_F(GeneWindowTest, ExclusionGroupsMarkRowsAndListThemOnTheClipboard) {
  open();
  QClipboard* clip = QGuiApplication::clipboard();
  clickWidget(w->EXCL[7]);  // Oscillator 1
  EXPECT_TRUE(w->rowChecked(23) && w->rowChecked(53));
  EXPECT_TRUE(w->Model.ExcFPar[23] && w->Model.ExcFPar[53]);
  // Each member gives a description, an index and a group line, then a blank line, after the
  // group's index line.
  EXPECT_EQ(clip->text(),
            "index 7  \nGenPar_Desc.Append(Osc 1 Wave)\nGenPar_Inx.Append(23)\nGenPar_Group.Append( xxxxxxxxxx  )\n\n"
            "GenPar_Desc.Append(Octave osc 1)\nGenPar_Inx.Append(53)\nGenPar_Group.Append( xxxxxxxxxx  )\n\n");
  // Only the group's two rows are marked among the 112.
  int marked = 0;
  for (int r = 0; r < 112; ++r) marked += w->rowChecked(r);
  EXPECT_EQ(marked, 2);

  // Unticking clears the members, a hand mark included.
  clickWidget(w->EXCL[7]);
  click(w->PPGrid, 23, 2);
  EXPECT_TRUE(w->Model.ExcFPar[23]);
  clickWidget(w->EXCL[7]);
  clickWidget(w->EXCL[7]);
  EXPECT_FALSE(w->rowChecked(23) || w->Model.ExcFPar[23] || w->Model.ExcFPar[53]);

  // Filters, then a click on row 32's name clears only it.
  clickWidget(w->EXCL[4]);
  // The Filters group marks these seven parameters.
  for (int p : {26, 32, 33, 35, 65, 74, 75}) EXPECT_TRUE(w->Model.ExcFPar[p]) << p;
  click(w->PPGrid, 32, 2);
  EXPECT_FALSE(w->Model.ExcFPar[32]);
  EXPECT_FALSE(w->rowChecked(32));
  EXPECT_TRUE(w->EXCL[4]->isChecked());
  for (int p : {26, 33, 35, 65, 74, 75}) EXPECT_TRUE(w->rowChecked(p)) << p;
  // Its number toggles it back; the "E" box toggles exactly once.
  click(w->PPGrid, 32, 0);
  EXPECT_TRUE(w->Model.ExcFPar[32]);
  // The check indicator's rect comes from the style so the click hits row 18's box in column 1
  // rather than the cell centre, and toggles it exactly once.
  const QRect eCell = w->PPGrid->visualRect(w->PPGrid->model()->index(18, 1));
  QStyleOptionViewItem opt;
  opt.initFrom(w->PPGrid);
  opt.rect = eCell;
  opt.features = QStyleOptionViewItem::HasCheckIndicator;
  const QRect box = w->PPGrid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w->PPGrid);
  QTest::mouseClick(w->PPGrid->viewport(), Qt::LeftButton, {}, box.center());
  EXPECT_TRUE(w->Model.ExcFPar[18]);
  EXPECT_TRUE(w->rowChecked(18));

  // Name marks the 24 characters and lists only its index line.
  clickWidget(w->EXCL[16]);
  // The name characters are parameters 120 to 143, past the 112 grid rows.
  for (int c = 120; c <= 143; ++c) EXPECT_TRUE(w->Model.ExcFPar[c]);
  EXPECT_EQ(clip->text(), "index 16  \n");

  // Reset with Filters and Touch Surface: no marks, box 13's listing left.
  clickWidget(w->EXCL[16]);
  clickWidget(w->EXCL[13]);
  click(w->PPGrid, 105, 2);
  ASSERT_TRUE(w->EXCL[4]->isChecked());
  // GeneRT clears every mark and box, the Filters group and the hand mark on row 105 included.
  clickWidget(w->GeneRT);
  for (int r = 0; r < 112; ++r) EXPECT_FALSE(w->rowChecked(r) || w->Model.ExcFPar[r]) << r;
  for (QCheckBox* b : w->EXCL) EXPECT_FALSE(b->isChecked());
  EXPECT_FALSE(w->Model.ExcFPar[120]);
  EXPECT_TRUE(clip->text().startsWith("index 13  \n"));
  // With no box ticked the clipboard keeps what it holds.
  click(w->PPGrid, 46, 2);
  clip->setText("kept");
  clickWidget(w->GeneRT);
  EXPECT_EQ(clip->text(), "kept");
  EXPECT_FALSE(w->rowChecked(46));

  // Excluded rows keep the mother's value in every child.
  click(w->PPGrid, 17, 2);
  clickNumber(w->PrList[0], 11);
  clickNumber(w->PrList[1], 50);
  breed(GeneModel::Random);
  for (int k : {0, 127}) EXPECT_EQ(decodedOf(w->Model.Kid(k)).values[17], 5000);
}

TEST_F(GeneWindowTest, AdjustmentSetsOneParameterAcrossTheMothersBank) {
  open();
  item("MommyBankB")->trigger();
  w->AdjBox->setCurrentIndex(16);
  // Parameter 16's slider spans 0 to 255, and the field shows no text for it.
  EXPECT_EQ(w->AdjSlid->maximum(), 255);
  EXPECT_EQ(w->AdjField->text(), "");
  w->AdjSlid->setValue(200);
  EXPECT_EQ(w->AdjField->text(), "");
  clickWidget(w->PushButton2);
  ASSERT_EQ(w->Kids->rows(), 128);
  // 200 on the slider is stored as 200·256 = 51200 in every child of bank B.
  for (int k : {0, 127}) EXPECT_EQ(decodedOf(w->Model.Kid(k)).values[16], 51200);

  // Parameter 17 in steps of 256: typed positions move the slider, Return rewrites.
  A_____A.BITRES = 256;
  w->AdjBox->setCurrentIndex(17);
  EXPECT_EQ(w->AdjSlid->maximum(), 255);
  w->AdjField->setFocus();
  w->AdjField->selectAll();
  QTest::keyClicks(w->AdjField, "100");
  // Typed text moves the slider, and Return leaves the field as typed.
  EXPECT_EQ(w->AdjSlid->value(), 100);
  EXPECT_EQ(w->AdjField->text(), "100");
  QTest::keyClick(w->AdjField, Qt::Key_Return);
  EXPECT_EQ(w->AdjField->text(), "100");
  EXPECT_TRUE(viewsShown.empty()) << "Return in the field does not press Edit";
  clickWidget(w->PushButton2);
  // 100 in steps of 256 stores 100·256 = 25600.
  EXPECT_EQ(decodedOf(w->Model.Kid(9)).values[17], 25600);

  // One step at a time: "1000" typed stores 1000.
  A_____A.BITRES = 1;
  // Switching away and back rereads BITRES, so the range becomes 0 to 65535.
  w->AdjBox->setCurrentIndex(18);
  w->AdjBox->setCurrentIndex(17);
  EXPECT_EQ(w->AdjSlid->maximum(), 65535);
  w->AdjField->setFocus();
  w->AdjField->selectAll();
  QTest::keyClicks(w->AdjField, "1000");
  EXPECT_EQ(w->AdjField->text(), "1000");
  clickWidget(w->PushButton2);
  EXPECT_EQ(w->AdjField->text(), "1000");
  for (int k : {0, 55}) {
    auto v = decodedOf(w->Model.Kid(k));
    EXPECT_EQ(v.values[17], 1000);
    v.values[17] = decodedOf(Rodo_Banks::Slot(1, k)).values[17];
    // Apart from parameter 17, every value equals the bank B program's.
    EXPECT_EQ(v.values, decodedOf(Rodo_Banks::Slot(1, k)).values);
  }

  // A range made in one-step mode keeps the stored value in range.
  w->AdjSlid->setValue(65535);
  A_____A.BITRES = 256;
  clickWidget(w->PushButton2);
  // The slider sits at 65535. With BITRES now 256 the stored value stays 65535, not 65535·256.
  EXPECT_EQ(decodedOf(w->Model.Kid(3)).values[17], 65535);
  A_____A.BITRES = 1;

  // Centred parameter 21 shows 0 at its middle.
  w->AdjBox->setCurrentIndex(21);
  // 32768 is the middle of parameter 21's range and shows as 0.
  w->AdjSlid->setValue(32768);
  EXPECT_EQ(w->AdjField->text(), "0");
  w->AdjBox->setCurrentIndex(111);
  EXPECT_EQ(w->AdjSlid->maximum(), 7);
  EXPECT_EQ(w->AdjField->text(), "");

  // Name Character 1: the slider hides, the typed text stays.
  w->AdjBox->setCurrentIndex(0);
  // Moving through index 0 first clears the field before the name item is chosen.
  w->AdjBox->setCurrentIndex(GeneModel::kFirstNameItem);
  EXPECT_FALSE(w->AdjSlid->isVisible());
  EXPECT_EQ(w->AdjField->text(), "");
  w->AdjField->setFocus();
  QTest::keyClicks(w->AdjField, "56");
  EXPECT_EQ(w->AdjField->text(), "56");
  w->AdjField->clear();
  QTest::keyClicks(w->AdjField, "Z");
  // "Z" replaces the first name character of every child, the rest of the bank name kept.
  clickWidget(w->PushButton2);
  for (int k : {0, 100}) {
    std::string want = Rodo_Banks::Slot(1, k)->Name;
    want[0] = 'Z';
    EXPECT_EQ(w->Model.Kid(k)->Name, want);
  }
  saveScreen(w, "gene-adjust-name.png");
  w->AdjBox->setCurrentIndex(3);
  EXPECT_TRUE(w->AdjSlid->isVisible());

  // A program of the bank without data: the message, nothing changed.
  const Prog kid = w->Model.Kid(0);
  // Empties bank B row 77, so the adjustment reports the message and keeps the same Kid(0).
  Rodo_Banks::Put(1, 77, std::make_shared<Rodo_Program>());
  clickWidget(w->PushButton2);
  EXPECT_EQ(dialogs.told, std::vector<std::string>{"No Data, Dump the Preset first!"});
  EXPECT_EQ(w->Model.Kid(0), kid);
}

TEST_F(GeneWindowTest, MenuBarKeysAndClosing) {
  open();
  std::vector<std::string> texts;
  for (QAction* a : w->Bar->entries()) texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  // Includes two separators and both seven-bank menus, in menu-bar order.
  EXPECT_EQ(texts, (std::vector<std::string>{"&File", "Save Top OffSpring As Library File",
                                             "Paste Top Offspring To Library", "-", "Clear Top Offspring",
                                             "Refresh Parent Banks", "Replace Duvedid Bank with The Kids Bank", "-",
                                             "Close", "Mommy", "Bank A", "Bank B", "Bank C", "Bank D", "Bank E",
                                             "Bank F", "Bank G", "Daddy", "Bank A", "Bank B", "Bank C", "Bank D",
                                             "Bank E", "Bank F", "Bank G"}));
  std::vector<QString> keys;
  for (QAction* a : w->Bar->entries())
    if (!a->shortcut().isEmpty()) keys.push_back(a->objectName() + " " + a->shortcut().toString());
  // Only these three actions carry shortcuts.
  EXPECT_EQ(keys, (std::vector<QString>{"mnuST Ctrl+S", "mnuPasteLib Ctrl+Alt+V", "FileClose Ctrl+W"}));
  for (QAction* a : w->Bar->entries()) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

  // Refresh fills both lists from their banks as they now stand.
  item("MommyBankC")->trigger();
  item("DaddyBankF")->trigger();
  Rodo_Banks::Slot(2, 0)->Rename("Fresh C");
  Rodo_Banks::Slot(5, 1)->Rename("Fresh F");
  // A rename does not reach the list until Refresh.
  EXPECT_EQ(w->PrList[0]->text(0, 1), "C Prog 1                ");
  item("FileRefreshParentBanks")->trigger();
  EXPECT_EQ(w->PrList[0]->text(0, 1).trimmed(), "Fresh C");
  EXPECT_EQ(w->PrList[1]->text(1, 1).trimmed(), "Fresh F");

  // Each menu is shown offscreen for its screenshot and hidden again.
  for (const char* m : {"FileMenu", "MommyMenu", "DaddyMenu"}) {
    QMenu* menu = w->Bar->menu(m);
    ASSERT_TRUE(menu);
    menu->adjustSize();
    menu->show();
    saveScreen(menu, QString("gene-menu-%1.png").arg(QString(m).remove("Menu").toLower()));
    menu->hide();
  }

  // A note key on the window plays and shows its status.
  w->activateWindow();
  QApplication::processEvents();
  out.sent.clear();
  w->Canvas->setFocus();
  // The 10 ms delay lets the key be handled. With octave 60 and MidiVolume 100 the note-on reads
  // 90 3C 64: channel 1, key 0x3C = 60, velocity 0x64 = 100.
  QTest::keyClick(w->Canvas, Qt::Key_Z, {}, 10);
  ASSERT_FALSE(out.sent.empty());
  EXPECT_EQ(zidtest::hex(out.sent[0]), "90 3C 64");
  EXPECT_EQ(w->Stat2->text(), "Play Chn: 1 Key: C3 Vel: 100");

  // Ctrl+S with an empty list, then Ctrl+W hides; a new show finds every state.
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.told, std::vector<std::string>{"Nothing to save!"});
  breed(GeneModel::Mix);
  clickWidget(w->EXCL[7]);
  QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(w->isVisible());
  // ShowMe reuses the same instance, so the children, Mommy bank and group mark set before hiding
  // are still there.
  Gene::ShowMe();
  EXPECT_EQ(&Gene::instance(), w);
  EXPECT_EQ(w->Kids->rows(), 128);
  EXPECT_EQ(w->Model.GemBankM, 2);
  EXPECT_TRUE(w->rowChecked(23));
  w->close();  // the close box
  EXPECT_FALSE(w->isVisible());
  // Closing only hides the window; the singleton still exists.
  EXPECT_TRUE(Gene::exists());

  // Activation with the small panel open closes it.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // The flag is raised while another window is active, so activating the genetics window closes
  // the small panel once.
  A_____A.EDIT_SM_ON = true;
  Gene::ShowMe();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(smallPanelCloses, 1);
}

// The genetics command of each editing view, with the windows the editor
// installs: the view makes way for the genetics window, hidden but still open,
// and "Edit" brings the same window back.
TEST_F(GeneWindowTest, TheGeneticsCommandHidesTheEditingViews) {
  // Installs the editor's real window hooks. Cleanup's destructor runs even when an ASSERT returns
  // early: it closes any open view, flushes deferred deletes and uninstalls the hooks.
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
  for (bool classic : {true, false}) {
    SCOPED_TRACE(classic ? "Classic" : "Expert");
    A_____A.Edit_Clasic = classic;
    QMainWindow* view = classic ? static_cast<QMainWindow*>(MoonLG::open()) : MMAIN::open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    // Bound by reference, so the check after the genetics command reads the view's live open flag.
    const bool& open = classic ? A_____A.EDIT_LG_ON : A_____A.EDIT_MW_ON;
    QAction* genetics = classic ? MoonLG::exists()->Menu->item("GeneratorPatchGenetics")
                                : MMAIN::exists()->Menu->item("GeneratorPatchGenetics");
    ASSERT_TRUE(genetics && genetics->isEnabled());
    genetics->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Gene::exists());
    EXPECT_TRUE(Gene::instance().isVisible());
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(open);
    // The view is hidden, not replaced, and stays open.
    EXPECT_EQ(classic ? static_cast<QMainWindow*>(MoonLG::exists()) : MMAIN::exists(), view);

    // Edit brings back the same hidden view rather than a new one.
    clickWidget(Gene::instance().PushButton1);
    QApplication::processEvents();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(classic ? static_cast<QMainWindow*>(MoonLG::exists()) : MMAIN::exists(), view);
    view->close();
    // Flushes the deleteLater calls posted by close before the next view opens.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
