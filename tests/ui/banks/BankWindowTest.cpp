// The bank window's form as designed and as opened, the librarian's display on
// the real list, the splash on the real event loop, and its pictures.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "support/Screens.h"
#include "ui/core/ModelBridge.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/program/Rodo_Program.h"
#include "support/ScriptedDialogs.h"
#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/CatLabel.h"
#include "ui/banks/IntroCon.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/resources/FactoryBanks.h"
#include "ui/menus/MenuBank.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/Pictures.h"
#include "ui/resources/ResourceFiles.h"
#include "ui/resources/ResourcePath.h"

namespace {

std::shared_ptr<Rodo_Program> Named(const std::string& name) {
  auto p = std::make_shared<Rodo_Program>();
  p->Name = name;
  return p;
}

// Shared by every test here: SetUp points resources at the build's folder and resets each shared
// store and hook set, and TearDown releases the window singleton and deletes the library file, so
// no test sees another's window, library or saved file.
class BankWindow : public ::testing::Test {
 protected:
  // Order matters here: A_____A.NL is assigned only after A_____A.reset(), so the value holds for
  // the test whatever the reset restores.
  void SetUp() override {
    ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
    A_____A.reset();
    A_____A.NL = "\r";
    ZZZZA.reset();
    Rodo_Lib_Module::reset();
    Files_Hooks::reset();
    MidiHooks.reset();
    BankWindowHooks.reset();
    ModelBridge::installForwarders();
    // A screen wide enough for the wide arrangement (the offscreen one is 800 wide).
    AppBase::ScreenWidth = [](int) { return 1920; };
  }
  // The library file is removed because a test (Pictures) saves one at LibraryFilePath, and a
  // leftover file would give the next test a non-empty library.
  void TearDown() override {
    MBANK::release();
    std::filesystem::remove(Rodo_Lib_Module::LibraryFilePath());
    Rodo_Lib_Module::reset();
    A_____A.reset();
    ZZZZA.reset();
    ResourcePath::setFolder(QString());
  }
  // The fixture is built before SetUp runs, so the application object exists before any widget is
  // created.
  App app;
  zidtest::ScriptedDialogs dialogs;
};

// One expected direct child of the canvas: its objectName, its designed geometry, and the caption
// or text it should carry before Open.
struct Place {
  const char* name;
  QRect rect;
  const char* design;  // design caption or text; nullptr: none checked
};

TEST_F(BankWindow, FormAsDesignedThenOpened) {
  // The form is built but Open is not called, so captions are still the designed ones ("BANKS",
  // "-") and no timer runs yet.
  MBANK* w = MBANK::createUnopened();
  // Some designed positions lie off the canvas (EditCat at y -56, IntroPanel at -55, -34), and
  // they are checked as they stand.
  const Place places[] = {
      {"LCan", {665, 246, 325, 397}, nullptr},
      {"BankCap", {7, 30, 69, 15}, "Banks:"},
      {"AutoBLD", {154, 30, 130, 14}, ""},
      {"But_Load", {6, 6, 72, 18}, "BANKS"},
      {"But_Save", {80, 6, 72, 18}, "BANKS"},
      {"But_Trans", {226, 6, 72, 18}, "BANKS"},
      {"But_Recv", {154, 6, 72, 18}, "BANKS"},
      {"But_Edit", {345, 6, 47, 18}, "BANKS"},
      {"PrGrid", {6, 78, 352, 544}, nullptr},
      {"LbGrid", {665, 226, 328, 18}, nullptr},
      {"AutoLAA", {1012, 200, 130, 16}, ""},
      {"SmallRodo", {662, 8, 570, 180}, nullptr},
      {"But_AddCur", {662, 198, 96, 18}, "BANKS"},
      {"But_LibNew", {770, 198, 72, 18}, "BANKS"},
      {"But_LibLoad", {844, 198, 72, 18}, "BANKS"},
      {"But_LibSave", {918, 198, 72, 18}, "BANKS"},
      {"ArrowB_R", {367, 87, 34, 140}, nullptr},
      {"ArrowB_L", {367, 239, 34, 140}, nullptr},
      {"CatArr", {408, 195, 12, 12}, nullptr},
      {"EditCat", {851, -56, 80, 22}, ""},
      {"SSCommand1", {622, 202, 30, 14}, " "},
      {"Stat", {10, 620, 348, 15}, "-"},
      {"IntroPanel", {-55, -34, 33, 52}, nullptr},
  };
  // Only direct children of Canvas are searched, and a missing name ends the test at once through
  // ASSERT_NE.
  for (const Place& p : places) {
    auto* c = w->Canvas->findChild<QWidget*>(p.name, Qt::FindDirectChildrenOnly);
    ASSERT_NE(c, nullptr) << p.name;
    EXPECT_EQ(c->geometry(), p.rect) << p.name;
    if (!p.design) continue;
    // The casts are tried in order and the first match gives the text, so Caption is read for
    // VdrBut and LedCheckClassLb even if a later cast would also match; a widget matching none
    // leaves text empty, so its design must be "".
    QString text;
    if (auto* s = qobject_cast<VdrBut*>(c)) text = s->Caption;
    else if (auto* led = qobject_cast<LedCheckClassLb*>(c)) text = led->Caption;
    else if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
    else if (auto* e = qobject_cast<QLineEdit*>(c)) text = e->text();
    else if (auto* b = qobject_cast<QToolButton*>(c)) text = b->text();
    EXPECT_EQ(text, p.design) << p.name;
  }
  // Bank buttons sit at x = 10 + 50 * i, so bank 3 is at x 160, and all seven must still carry the
  // designed "BANKS" caption.
  int banks = 0;
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(w->BankNo[i]->geometry(), QRect(10 + 50 * i, 50, 48, 18));
    EXPECT_EQ(w->BankNo[i]->Index, i);
    banks += w->BankNo[i]->Caption == "BANKS";
  }
  EXPECT_EQ(banks, 7);
  // Row tops of the 32 category rows: gaps within a group of four are 20 or 21 px, between groups
  // 28 (255 to 283); only CatNu row 0 differs, at 195 instead of 194.
  const int tops[] = {194, 215, 235, 255, 283, 303, 323, 343, 371, 391, 411, 431, 459, 479, 499, 519,
                      547, 567, 587, 607, 635, 655, 675, 697, 725, 745, 765, 785, 813, 833, 853, 873};
  for (int r = 0; r < 32; ++r) {
    EXPECT_EQ(w->CatN[r]->geometry(), QRect(427, tops[r], 155, 15)) << r;
    EXPECT_EQ(w->CatNu[r]->geometry(), QRect(584, r == 0 ? 195 : tops[r], 34, 15)) << r;
    EXPECT_EQ(w->CatN[r]->text(), "-");
    EXPECT_EQ(w->CatNu[r]->text(), "-");
  }
  // Before Open the edit field is hidden and both timers are stopped; Open is what starts
  // TimerIntr, checked below.
  EXPECT_FALSE(w->EditCat->isVisibleTo(w));
  EXPECT_FALSE(w->TimerIntr->isActive());
  EXPECT_FALSE(w->TimerReq->isActive());
  // Stacking: creation order, the splash panel on top, the library list over its drop area.
  const QObjectList kids = w->Canvas->children();
  // The last child is on top of its siblings in Qt's stacking, so the splash panel covers
  // everything.
  EXPECT_EQ(kids.last(), w->IntroPanel);
  EXPECT_GT(kids.indexOf(w->LbGrid), kids.indexOf(w->LCan));

  // Opened: captions, names, lists, and the splash timer last.
  A_____A.CatLabel[5] = "Pads";
  // CatLabel[5] is set before Open so Open copies it into CatN[5]; row 0 gets the fixed library
  // caption instead.
  w->Open();
  const char* captions[] = {"LOAD", "SAVE", "TRANSMIT", "RECEIVE", "EDIT", "ADD CURRENT", "NEW", "LOAD", "SAVE"};
  // Paired by index with captions; both arrays hold nine entries.
  VdrBut* buttons[] = {w->But_Load,   w->But_Save,   w->But_Trans,   w->But_Recv,   w->But_Edit,
                                   w->But_AddCur, w->But_LibNew, w->But_LibLoad, w->But_LibSave};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(buttons[i]->Caption, captions[i]);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w->BankNo[i]->Caption, QString(QChar('A' + i)));
  EXPECT_EQ(w->AutoBLD->Caption, "Use Loaded Data");
  EXPECT_EQ(w->AutoLAA->Caption, "Auto Audition");
  EXPECT_EQ(w->CatN[0]->text(), "Library (Not Assigned)");
  EXPECT_EQ(w->CatN[5]->text(), "Pads");
  // One row per slot of a bank; column 2 is hidden and column 3 must fit the widest placeholder
  // text.
  EXPECT_EQ(w->PrGrid->model()->rowCount(), 128);
  EXPECT_TRUE(w->PrGrid->isColumnHidden(2));
  EXPECT_GE(w->PrGrid->columnWidth(3), QFontMetrics(w->PrGrid->font()).horizontalAdvance("- Not Assigned -"));
  EXPECT_TRUE(w->LbGrid->isColumnHidden(2));
  EXPECT_EQ(w->LbGrid->columnWidth(1), 270);
  EXPECT_TRUE(w->TimerIntr->isActive());
  EXPECT_FALSE(w->SpeakTmr->isActive());
  EXPECT_EQ(w->Canvas->palette().color(QPalette::Window), QColor(0x28, 0x28, 0x28));
}

// The window is asked for 300 by 200, yet the canvas keeps 600 by 600, the smallest it takes.
TEST_F(BankWindow, ResizeStopsAtTheMinimumContentArea) {
  MBANK* w = MBANK::instance();
  w->show();
  w->resize(300, 200);
  QApplication::processEvents();
  EXPECT_EQ(w->Canvas->size(), QSize(600, 600));
}

TEST_F(BankWindow, LibraryDisplayOnTheRealList) {
  MBANK* w = MBANK::instance();
  // The list heights below hold for a 740-high canvas, so the test stops here if the canvas
  // differs.
  ASSERT_EQ(w->Canvas->height(), 740);
  // Writes into the store arrays and sizes directly, so no label changes until a display call
  // reads them.
  auto fill = [](int cat, int n) {
    for (int i = 0; i < n; ++i) Rodo_Lib_Module::LIB_RODO[cat][i] = Named("Prog " + std::to_string(i));
    Rodo_Lib_Module::LIB_SIZE[cat] = n;
  };
  fill(1, 1);
  fill(2, 120);
  fill(3, 23);
  fill(4, 24);
  fill(7, 1000);
  struct Case {
    int cat;
    int height;
    bool scroll;
    const char* count;
  };
  // Height is 23 plus 20 per row: 0 rows give 23, 1 gives 43, 23 give 483; 24 rows would need 503,
  // so the list stops at 494 and turns its scroll bar on, as 120 rows do too.
  for (Case c : {Case{0, 23, false, "-"}, Case{1, 43, false, "(1)"}, Case{3, 483, false, "(23)"},
                 Case{4, 494, true, "(24)"}, Case{2, 494, true, "(120)"}}) {
    Rodo_Lib_Module::Libra_DisplayCat(c.cat);
    EXPECT_EQ(w->LbGrid->height(), c.height) << c.cat;
    EXPECT_EQ(w->LbGrid->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, c.scroll) << c.cat;
    EXPECT_EQ(w->CatNu[c.cat]->text(), c.count) << c.cat;
    EXPECT_TRUE(w->CatN[c.cat]->font().bold());
    // The arrow follows the shown category, 4 px below its name label's top.
    EXPECT_EQ(w->CatArr->y(), w->CatN[c.cat]->y() + 4);
  }
  // Category 7 then 3: only 3 stays bold.
  Rodo_Lib_Module::Libra_DisplayCat(7);
  // Column 0 is the 1-based number padded to three digits ("007" for row 6) but not cut at four
  // ("1000"); column 2 is the 0-based store index.
  const QAbstractItemModel* m = w->LbGrid->model();
  EXPECT_EQ(m->index(6, 0).data().toString(), "007");
  EXPECT_EQ(m->index(999, 0).data().toString(), "1000");
  EXPECT_EQ(m->index(999, 2).data().toString(), "999");
  Rodo_Lib_Module::Libra_DisplayCat(3);
  EXPECT_FALSE(w->CatN[7]->font().bold());
  EXPECT_TRUE(w->CatN[3]->font().bold());
  EXPECT_EQ(w->CatN[3]->font().pixelSize(), 13);
  EXPECT_EQ(A_____A.Cur_Cat, 3);

  // Zeroes every count, then sets three; only the sizes are read for the labels, where 0 shows "-"
  // and n shows "(n)".
  Rodo_Lib_Module::LIB_SIZE = {};
  Rodo_Lib_Module::LIB_SIZE[0] = 0;
  Rodo_Lib_Module::LIB_SIZE[1] = 1;
  Rodo_Lib_Module::LIB_SIZE[2] = 120;
  Rodo_Lib_Module::Libra_DispNumsInCat();
  EXPECT_EQ(w->CatNu[0]->text(), "-");
  EXPECT_EQ(w->CatNu[1]->text(), "(1)");
  EXPECT_EQ(w->CatNu[2]->text(), "(120)");

  // A click on a name label shows its category.
  QTest::mouseClick(w->CatN[2], Qt::LeftButton);
  EXPECT_EQ(A_____A.Cur_Cat, 2);
  // A click on a count label makes it the move target.
  QTest::mouseClick(w->CatNu[5], Qt::LeftButton);
  EXPECT_EQ(w->Model.Cur_MoveTo, 5);
  EXPECT_EQ(w->SSCommand1->y(), w->CatNu[5]->y() + 2);
  // So does a click in the move button's column beside a count.
  const QPoint beside(w->SSCommand1->x() + w->SSCommand1->width() / 2, w->CatNu[9]->y() + 8);
  ASSERT_EQ(w->Canvas->childAt(beside), nullptr);
  QTest::mouseClick(w->Canvas, Qt::LeftButton, {}, beside);
  EXPECT_EQ(w->Model.Cur_MoveTo, 9);
  EXPECT_EQ(w->SSCommand1->y(), w->CatNu[9]->y() + 2);
}

TEST_F(BankWindow, ListsSortTheViewOnlyAndGiveTheSelectedRows) {
  MBANK* w = MBANK::instance();
  // Store order: 0 "beta", 1 "alpha", 2 "beta", 3 "Alpha".
  for (int i = 0; i < 4; ++i) Rodo_Lib_Module::LIB_RODO[0][i] = Named(i == 1 ? "alpha" : i == 3 ? "Alpha" : "beta");
  Rodo_Lib_Module::LIB_SIZE[0] = 4;
  Rodo_Lib_Module::Libra_DisplayCat(0);
  w->LbGrid->header()->setVisible(true);
  // The signal is emitted directly, sorting by the name column without a mouse click; view order
  // becomes alpha(1), Alpha(3), beta(0), beta(2).
  emit w->LbGrid->header()->sectionClicked(1);
  const QAbstractItemModel* m = w->LbGrid->model();
  // Names ignoring case, ties in store order.
  EXPECT_EQ(m->index(0, 2).data().toString(), "1");
  EXPECT_EQ(m->index(1, 2).data().toString(), "3");
  EXPECT_EQ(m->index(2, 2).data().toString(), "0");
  EXPECT_EQ(Rodo_Lib_Module::LIB_RODO[0][1]->Name, "alpha") << "the store keeps its order";

  // With no selection the range is empty; selecting view rows 0 and 2 (store indexes 1 and 0)
  // gives {0, 1}, store indexes in ascending order, the same for 2 and -1.
  EXPECT_TRUE(MBANK::Get_ProgramRange(w->LbGrid, 2).empty());
  w->LbGrid->selectionModel()->select(m->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  w->LbGrid->selectionModel()->select(m->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(MBANK::Get_ProgramRange(w->LbGrid, 2), (std::vector<int64_t>{0, 1}));
  EXPECT_EQ(MBANK::Get_ProgramRange(w->LbGrid, -1), (std::vector<int64_t>{0, 1}));
}

TEST_F(BankWindow, ProgramRangeTexts) {
  Rodo_Banks::Put(1, 2, Named("Warm Pad      "));
  Rodo_Banks::Put(1, 3, Named("Cold Pad  "));
  Rodo_Banks::Put(1, 9, Named("Bass  "));
  Rodo_Banks::Put(6, 0, Named("Last  "));
  // Bank letter and 1-based padded slot; the first name is trimmed with "...", then " to " and the
  // last trimmed name.
  EXPECT_EQ(Rodo_Lib_Module::String_ProgramRange(1, 2, 1, 9), "B: 003  Warm Pad... to B: 010  Bass");
  EXPECT_EQ(Rodo_Lib_Module::String_ProgramRange(1, 2, 1, 3), "B: 003  Warm Pad and B: 004  Cold Pad");
  // A single slot keeps its name untrimmed, trailing spaces and all.
  EXPECT_EQ(Rodo_Lib_Module::String_ProgramRange(1, 2, 1, 2), "B: 003  Warm Pad      ");
  // Bank 9 and slot -4 come out as G: 001, the program stored at bank 6, slot 0.
  EXPECT_EQ(Rodo_Lib_Module::String_ProgramRange(9, -4, 9, -4), "G: 001  Last  ");
}

TEST_F(BankWindow, GridFollowsTheBankArray) {
  ASSERT_TRUE(FactoryBanks::Load_Rodo_Factory(0));
  MBANK* w = MBANK::instance();
  const QAbstractItemModel* m = w->PrGrid->model();
  EXPECT_EQ(m->index(0, 0).data().toString(), "A-001");
  EXPECT_EQ(m->index(127, 0).data().toString(), "A-128");
  EXPECT_EQ(m->index(127, 2).data().toString(), "127");
  EXPECT_EQ(m->index(5, 1).data().toString().toStdString(), Rodo_Banks::Slot(0, 5)->Name);
  // The grid shows the new name once Bank_DisplayItem refreshes slot 5, trailing spaces kept.
  Rodo_Banks::Put(0, 5, Named("Changed name            "));
  Rodo_Bank_Module::Bank_DisplayItem(5);
  EXPECT_EQ(m->index(5, 1).data().toString(), "Changed name            ");
  Rodo_Banks::SetCurrentBank(2);
  Rodo_Bank_Module::Bank_DisplayAll();
  EXPECT_EQ(m->index(0, 0).data().toString(), "C-001");
}

TEST_F(BankWindow, SplashOnTheEventLoop) {
  QCoreApplication::setApplicationVersion("5.2.0");
  EXPECT_EQ(IntroCon::VersionLine(), "Version. 5.2.0");
  MBANK* w = MBANK::instance();
  w->show();
  EXPECT_FALSE(w->IntroPanel->isVisible());
  // The panel is hidden when shown and appears later from the event loop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->IntroPanel->isVisible(); }, 10000));
  EXPECT_EQ(w->IntroPanel->geometry(), w->Canvas->rect());
  const QImage& pic = w->IntroPanel->Pic;
  ASSERT_FALSE(pic.isNull());
  w->grab().save(zidtest::screensDir() + "/bank-splash.png");
  // Clicks only count.
  QTest::mouseClick(w->IntroPanel, Qt::LeftButton);
  QTest::mouseClick(w->IntroPanel, Qt::LeftButton);
  EXPECT_TRUE(w->IntroPanel->isVisible());
  EXPECT_EQ(w->IntroPanel->DblC, 2);
  // The sixth tick brings the window forward and closes the splash 150 ms later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->IntroPanel->g3 == 6; }, 20000));
  EXPECT_FALSE(w->IntroPanel->TimerStart->isActive());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w->IntroPanel->isVisible(); }, 10000));

  // Offsets, and a resize that parks the panel.
  w->IntroPanel->ShowIntro(pic.width() + 101, pic.height() - 5);
  EXPECT_EQ(w->IntroPanel->Picleft, 50);
  EXPECT_EQ(w->IntroPanel->Pictop, -2);
  EXPECT_EQ(w->IntroPanel->SplImg->geometry(), QRect(50, -2, pic.width(), pic.height()));
  // Any resize while the panel is up hides it and moves it to (-100, -1000, 10, 10).
  w->resize(w->width(), w->height() + 10);
  QApplication::processEvents();
  EXPECT_FALSE(w->IntroPanel->isVisible());
  EXPECT_EQ(w->IntroPanel->geometry(), QRect(-100, -1000, 10, 10));
}

TEST_F(BankWindow, SplashWithoutItsPictureIsNotPlaced) {
  MBANK* w = MBANK::createUnopened();
  ResourcePath::setFolder(QDir::tempPath() + "/no-such-resources");
  // Cached pictures are dropped so the next load reads the missing folder; afterwards the folder
  // is restored and the cache dropped again so later tests reload real pictures.
  Pictures::forgetAll();
  w->IntroPanel->ShowIntro(800, 600);
  EXPECT_FALSE(w->IntroPanel->isVisible());
  EXPECT_FALSE(w->IntroPanel->TimerStart->isActive());
  EXPECT_EQ(w->IntroPanel->geometry(), QRect(-55, -34, 33, 52));
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  Pictures::forgetAll();
}

TEST_F(BankWindow, Pictures) {
  // As the editor starts: a factory bank, a librarian in several categories.
  ZZZZA_Pic.MakeMiniV();
  ASSERT_TRUE(FactoryBanks::Load_Rodo_Factory(0));
  for (int i = 0; i < 40; ++i) {
    // Forty bank programs spread over categories i % 5, so each of categories 0 to 4 gets 8, the
    // "(8)" checked below.
    Rodo_Lib_Module::AddPresetToLibLg(Rodo_Banks::Slot(0, i), i % 5);
  }
  ASSERT_TRUE(ZZZZA.Save_RodoLib(Rodo_Lib_Module::LibraryFilePath()));
  // The stores are reset after saving, so the count checked below is what the window brings back
  // from the file.
  Rodo_Lib_Module::reset();
  MBANK* w = MBANK::instance();
  // TimerIntr starts the splash, so it is stopped to keep the splash out of the picture.
  w->TimerIntr->stop();
  w->show();
  Rodo_Lib_Module::Libra_DisplayCat(1);
  QApplication::processEvents();
  EXPECT_EQ(w->CatNu[1]->text(), "(8)");
  w->grab().save(zidtest::screensDir() + "/bank-window.png");
  // Only actions carrying a titled menu are shot, each saved under the menu's objectName.
  for (QAction* a : w->Bar->actions()) {
    QMenu* m = a->menu();
    if (!m || m->title().isEmpty()) continue;
    m->popup(QPoint(0, 0));
    QApplication::processEvents();
    m->grab().save(zidtest::screensDir() + "/bank-menu-" + m->objectName() + ".png");
    m->close();
  }
  ZZZZA_Pic.reset();
}

}  // namespace
