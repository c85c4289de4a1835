// Picking programs on the real lists and what the instrument receives; the
// queue of incoming values; the two arrangements of the window and their
// pictures; dragging real rows out of the lists and dropping them.

#include "BankOpsSupport.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

#include "model/banks/Rodo_Banks.h"
#include "model/core/Module_New_Module.h"
#include "model/midi/ColClass.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/transfer/Transfer_Rules.h"
#include "port/MidiBackend.h"
#include "support/DragDrop.h"
#include "support/SkewedClock.h"
#include "support/TestPrograms.h"
#include "ui/app/WindowHooks.h"
#include "ui/banks/CatLabel.h"
#include "ui/banks/IntroCon.h"
#include "ui/core/ProgramDrag.h"

namespace banktest {
namespace {

bool IsDump149(const std::string& m) {
  return m.size() == 149 && static_cast<unsigned char>(m[0]) == 0xF0 && static_cast<unsigned char>(m.back()) == 0xF7;
}

TEST_F(BankOps, PickingBankRowsSelectsThenRequestsTheLastPicked) {
  QTest::mouseClick(w->BankNo[1], Qt::LeftButton);  // bank B
  settle();
  fake->clearSent();
  clickRow(w->PrGrid, 4);
  auto s = sent();
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0], bytes({0xB0, 0, 0}));
  EXPECT_EQ(s[1], bytes({0xB0, 32, 1}));
  EXPECT_EQ(s[2], bytes({0xC0, 4}));
  EXPECT_EQ(s[3], bytes({0xF0, 0x04, 0x01, 0, 0x06, 4, 0xF7}));
  EXPECT_EQ(Rodo_Banks::Cur_PRG(), 4);
  EXPECT_EQ(Rodo_Bank_Module::Cur_InBank, 4);

  // Fast picks: each selects, one request follows for the last.
  fake->clearSent();
  clickRow(w->PrGrid, 7);
  clickRow(w->PrGrid, 8);
  clickRow(w->PrGrid, 9);
  int requests = 0, changes = 0;
  for (const auto& m : sent()) {
    if (m.size() == 7 && static_cast<unsigned char>(m[4]) == 0x06) {
      ++requests;
      EXPECT_EQ(m[5], 9);
    }
    if (m.size() == 2 && static_cast<unsigned char>(m[0]) == 0xC0) ++changes;
  }
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(changes, 3);

  // Channel 6 (5 counted from 0).
  A_____A.Midi_CH = 5;
  fake->clearSent();
  clickRow(w->PrGrid, 2);
  s = sent();
  ASSERT_GE(s.size(), 3u);
  EXPECT_EQ(s[0], bytes({0xB5, 0, 0}));
  EXPECT_EQ(s[2], bytes({0xC5, 2}));
}

// A pick's request that gets no answer within the receive's grace is asked
// once more, after its bank select and program change again; when that one
// goes unanswered too, the status line says so. A bank select the MIDI server
// lost goes out again before the request does.
TEST_F(BankOps, APickWhoseAnswerIsLostAsksOnceMoreThenSaysSo) {
  // The model's clock, moved on by a grace where the test waits one out.
  zidtest::SkewedClock clock;
  auto passGrace = [&] { clock.skew += Transfer_Rules::kReceiveAnswerGraceMs; };
  // What arrived: "sA" a bank select, "p4" a program change, "r4" a request.
  auto log = [&] {
    std::string out;
    for (const std::string& m : fake->sent()) {
      std::string w;
      if (m.size() == 3 && (m[0] & 0xF0) == 0xB0 && m[1] == 32) w = std::string("s") + static_cast<char>('A' + m[2]);
      if (m.size() == 2 && (m[0] & 0xF0) == 0xC0) w = "p" + std::to_string(m[1] + 1);
      if (m.size() == 7 && m[4] == 0x06) w = "r" + std::to_string(m[5] + 1);
      if (!w.empty()) out += (out.empty() ? "" : " ") + w;
    }
    return out;
  };
  const QString noAnswer = "No answer from Duvedid - A-008";

  // The first answer lost: the second request's answer is filed and loaded,
  // and nothing is said.
  clickRow(w->PrGrid, 3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log() == "sA p4 r4"; }, 30000)) << log();
  passGrace();
  ASSERT_TRUE(QTest::qWaitFor([&] { return log() == "sA p4 r4 sA p4 r4"; }, 30000)) << log();
  const std::string data = zidtest::seededProgramData(77, "Came Second", 4);
  fake->inject(MidiBackend::InstrumentIn, Rodo_Sysex::BankProgram(0, 3, Rodo_Sysex::Data143(data)));
  ASSERT_TRUE(QTest::qWaitFor([] { return Rodo_Banks::Slot(0, 3)->Name.rfind("Came Second", 0) == 0; }, 30000));
  EXPECT_EQ(A_____A.MV_Name[0].rfind("Came Second", 0), 0u);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w->TimerAnswer->isActive() && !w->TimerReq->isActive(); }, 30000));
  EXPECT_EQ(log(), "sA p4 r4 sA p4 r4");
  EXPECT_FALSE(w->Stat->text().startsWith("No answer"));

  // Both lost: asked twice, then the status line names the picked program,
  // as the bank list shows it.
  fake->clearSent();
  clickRow(w->PrGrid, 7);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log() == "sA p8 r8"; }, 30000)) << log();
  passGrace();
  ASSERT_TRUE(QTest::qWaitFor([&] { return log() == "sA p8 r8 sA p8 r8"; }, 30000)) << log();
  passGrace();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->Stat->text() == noAnswer; }, 30000)) << w->Stat->text().toStdString();
  EXPECT_EQ(log(), "sA p8 r8 sA p8 r8");
  EXPECT_FALSE(w->TimerAnswer->isActive());
  EXPECT_EQ(A_____A.MV_Name[0].rfind("Came Second", 0), 0u);  // nothing else loaded
  zidtest::saveScreen(w, "bank-pick-no-answer.png");

  // The failure stays through a pick not yet answered, and the next answered
  // pick replaces it. Its bank select is lost on the way, and the server says
  // so: the select goes out again, and the request only after it (the lost
  // one never arrived).
  fake->clearSent();
  fake->dropMessage(fake->sends() + 1);  // controller 32 of the next select
  clickRow(w->PrGrid, 9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log() == "p10 sA p10 r10"; }, 30000)) << log();
  EXPECT_EQ(fake->lost().size(), 1u);
  EXPECT_EQ(w->Stat->text(), noAnswer);
  const std::string next = zidtest::seededProgramData(78, "Answered", 4);
  fake->inject(MidiBackend::InstrumentIn, Rodo_Sysex::BankProgram(0, 9, Rodo_Sysex::Data143(next)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->Stat->text().isEmpty(); }, 30000)) << w->Stat->text().toStdString();
  EXPECT_EQ(A_____A.MV_Name[0].rfind("Answered", 0), 0u);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w->TimerAnswer->isActive(); }, 30000));
  EXPECT_TRUE(w->Stat->text().isEmpty());
}

TEST_F(BankOps, UseLoadedDataSendsTheStoredProgramInstead) {
  clickRow(w->PrGrid, 3);
  settle();
  QTest::mouseClick(w->AutoBLD, Qt::LeftButton);
  ASSERT_TRUE(w->AutoBLD->Value);
  fake->clearSent();
  clickRow(w->PrGrid, 6);
  const auto s = sent();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0], bytes({0xB0, 0, 0}));
  EXPECT_EQ(s[1], bytes({0xB0, 32, 0}));
  EXPECT_TRUE(IsDump149(s[2]));
  EXPECT_EQ(Rodo_Banks::Cur_PRG(), 3);  // kept

  // A library pick with "Auto Audition": the dump alone; without it, nothing.
  fillLib(5, 3);
  showCat(5);
  fake->clearSent();
  clickRow(w->LbGrid, 1);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(Rodo_Lib_Module::Cur_InLib, 1);
  QTest::mouseClick(w->AutoLAA, Qt::LeftButton);
  clickRow(w->LbGrid, 2);
  const auto l = sent();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_TRUE(IsDump149(l[0]));
}

TEST_F(BankOps, KeysPlayNotesAndTheStatusLineShowsThem) {
  A_____A.StatusStr.clear();
  A_____A.octave = 60;
  A_____A.MidiVolume = 100;
  QTest::keyClick(w, Qt::Key_Z);
  EXPECT_EQ(w->Stat->text().toStdString(), A_____A.StatusStr);
  bool noteSent = false;
  for (const auto& m : sent())
    if (!m.empty() && (static_cast<unsigned char>(m[0]) & 0xF0) == 0x90) noteSent = true;
  EXPECT_TRUE(noteSent);
}

// --- the queue of incoming values

struct Fired {
  std::vector<int64_t> params;  // the miniature's controls redrawn
  std::vector<std::string> shown;  // programs loaded into the edit buffer
};

TEST_F(BankOps, SpoolingReducesRunsOfOneKey) {
  Fired f;
  QObject::connect(&ModelBridge::instance(), &ModelBridge::bankSmallDisplayControl, w,
                   [&f](qint64 k) { f.params.push_back(k); });
  auto previous = RodoProgramHooks.PanelDump;
  RodoProgramHooks.PanelDump = [&f, previous](const std::string& data) {
    f.shown.push_back(Rodo_UnPack_Module::NameOf(data));
    if (previous) previous(data);
  };
  struct Case {
    const char* what;
    std::vector<std::pair<int64_t, int64_t>> queue;
    int64_t bank, program;
    std::vector<int64_t> params;
    std::vector<std::string> shown;
    int64_t bankAfter, programAfter;
  };
  constexpr int64_t kProgram = Rodo_Edit_Module::kProgramChangeKey, kBank = Rodo_Edit_Module::kBankChangeKey;
  const std::vector<Case> cases = {
      {"one knob", {{27, 1000}, {27, 2000}, {27, 3000}}, 0, 0, {27}, {}, 0, 0},
      {"alternating", {{27, 1000}, {28, 500}, {27, 2000}}, 0, 0, {27, 28, 27}, {}, 0, 0},
      {"bank then program", {{kBank, 1}, {kProgram, 5}}, 0, 5, {}, {"B-6"}, 1, 5},
      {"two programs", {{kProgram, 3}, {kProgram, 9}}, 0, 0, {}, {"A-10"}, 0, 9},
      {"a bank outside A-G", {{kBank, 9}}, 0, 0, {}, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f = Fired{};
    Rodo_Banks::SetCurrentBank(c.bank);
    Rodo_Banks::SetCurrentProgram(c.program);
    for (auto [k, v] : c.queue) Rodo_Edit_Module::QueuePair(k, v, false);
    EXPECT_TRUE(w->PArMIDITimer->isActive());
    EXPECT_TRUE(zidtest::pumpUntil(
        [&] { return !w->PArMIDITimer->isActive() && Rodo_Edit_Module::PRMCR->Count == 0; }, 10000));
    EXPECT_FALSE(A_____A.GONOT);
    EXPECT_EQ(f.params, c.params);
    std::vector<std::string> shown;
    for (auto n : f.shown) {
      while (!n.empty() && n.back() == ' ') n.pop_back();
      shown.push_back(n);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(Rodo_Banks::Cur_PBN(), c.bankAfter);
    EXPECT_EQ(Rodo_Banks::Cur_PRG(), c.programAfter);
  }
  RodoProgramHooks.PanelDump = previous;
  // The bank change from the instrument renamed the texts that name the bank.
  EXPECT_EQ(w->But_Recv->toolTip(), "Receive Bank B from Duvedid");
  EXPECT_EQ(w->mnuTR->text(), "Transmit User Bank B to Duvedid");
  EXPECT_TRUE(writtenSlots().empty());
}

// A bank select from the instrument shows its bank as the bank button would,
// so the row the user picks, renames and writes to is the one the
// instrument plays; showing it sends nothing back.
TEST_F(BankOps, ABankSelectFromTheInstrumentIsWhatPicksRenamesAndWritesActOn) {
  fillLib(2, 1);
  showCat(2);
  const auto lit = [this] {
    std::vector<int> on;
    for (const BankNoButton* b : w->BankNo)
      if (b->Value) on.push_back(b->Index);
    return on;
  };
  EXPECT_EQ(lit(), std::vector<int>{0});
  fake->inject(MidiBackend::InstrumentIn, bytes({0xB0, 0, 0}));
  fake->inject(MidiBackend::InstrumentIn, bytes({0xB0, 32, 2}));
  ASSERT_TRUE(QTest::qWaitFor([this] {
    return w->PrGrid->cellText(0, 0) == "C-001" && Rodo_Edit_Module::PRMCR->Count == 0 &&
           !w->PArMIDITimer->isActive();
  }, 5000));
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
  EXPECT_EQ(lit(), std::vector<int>{2});
  EXPECT_EQ(w->mnuTR->text(), "Transmit User Bank C to Duvedid");
  EXPECT_EQ(w->findoutbank(), 2);
  EXPECT_TRUE(w->PrGrid->selectedKeys().empty());
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(A_____A.GONOT);
  w->grab().save(screensDir() + "/bank-after-instrument-bank-select.png");

  // The pick plays the program its row names.
  clickRow(w->PrGrid, 4);
  EXPECT_EQ(w->PrGrid->cellText(4, 0), "C-005");
  auto s = sent();
  ASSERT_GE(s.size(), 3u);
  EXPECT_EQ(s[0], bytes({0xB0, 0, 0}));
  EXPECT_EQ(s[1], bytes({0xB0, 32, 2}));
  EXPECT_EQ(s[2], bytes({0xC0, 4}));
  fake->clearSent();

  // The rename opens on that program (its dialog is the start-up's) and renames it alone.
  {
    WindowHooks::InstallAll();
    struct Uninstall {
      ~Uninstall() { WindowHooks::UninstallAll(); }
    } uninstall;
    ASSERT_TRUE(menu("_mnuRen_Action"));
    ASSERT_NE(RenWin::instance(), nullptr);
    EXPECT_EQ(RenWin::instance()->block()->half(0)->text(), "C-5");
    RenameInDialog("Renamed");
  }
  EXPECT_EQ(Rodo_Banks::Slot(2, 4)->Name.substr(0, 7), "Renamed");
  EXPECT_EQ(Rodo_Banks::Slot(0, 4)->Name.substr(0, 4), "A-5 ");
  EXPECT_EQ(writtenSlots(), std::vector<int>{4});
  fake->clearSent();

  // The left arrow asks about that bank and writes into it, without a bank select of its own.
  pickRows(w->LbGrid, {0});
  dialogs.questions.clear();
  dialogs.questionAnswers = {1};
  const Prog a5 = Rodo_Banks::Slot(0, 4);
  const std::string renamed = Rodo_Banks::Slot(2, 4)->Name;
  QTest::mouseClick(w->ArrowB_L, Qt::LeftButton);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "Write/Replace Program: \rC: 005  " + renamed + "\r in the Bank C ?");
  s = sent();
  EXPECT_EQ(writtenSlots(), std::vector<int>{4});
  for (const auto& m : s) EXPECT_NE(static_cast<unsigned char>(m[0]), 0xB0) << "a bank select before the write";
  EXPECT_EQ(Rodo_Banks::Slot(2, 4)->Name.substr(0, 5), "L2-1 ");
  EXPECT_EQ(Rodo_Banks::Slot(0, 4), a5);
  EXPECT_EQ(w->PrGrid->cellText(4, 1).left(4), "L2-1");
}

// --- the two arrangements

void ResizeCanvas(MBANK* w, int width, int height) {
  const int bar = w->height() - w->Canvas->height();
  w->resize(width, height + bar);
  QApplication::processEvents();
}

// The bank list's category column shows "- Not Assigned -" whole, and no
// column reaches past the list's right edge.
void ExpectCategoryColumnRoomy(MBANK* w) {
  const BankListView* l = w->PrGrid;
  const int row = l->viewRowOfKey(0);
  ASSERT_EQ(l->cellText(row, 3), "- Not Assigned -");
  const QRect cell = l->visualRect(l->model()->index(row, 3));
  EXPECT_GE(cell.width(), QFontMetrics(l->font()).horizontalAdvance("- Not Assigned -") + 6);
  EXPECT_LE(cell.right(), l->viewport()->width() - 1);
  EXPECT_GE(l->columnWidth(1), 170);  // the name as wide as before
}

// A click in the move button's column beside a count chooses that category
// as the move button's target.
void ClickCountColumn(MBANK* w, int row) {
  const QPoint at(w->SSCommand1->x() + w->SSCommand1->width() / 2, w->CatNu[row]->y() + 8);
  QTest::mouseClick(w->Canvas, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(w->Model.Cur_MoveTo, row);
  EXPECT_EQ(w->SSCommand1->y(), w->CatNu[row]->y() + 2);
}

void ExpectRows(MBANK* w, int base, int height, int step) {
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(w->CatN[i]->y(), base + step * i) << i;
    EXPECT_EQ(w->CatN[i]->height(), height) << i;
    EXPECT_EQ(w->CatNu[i]->y(), base + step * i) << i;
  }
}

TEST_F(BankOps, ResizingFitsTheListAndPicksTheArrangement) {
  fillLib(0, 30);
  showCat(0);
  Rodo_Banks::Put(0, 0, MakeProg("No category", 0));
  ResizeCanvas(w, 1280, 740);
  EXPECT_FALSE(w->Narrow());
  ExpectCategoryColumnRoomy(w);
  ResizeCanvas(w, 1200, 740);
  EXPECT_EQ(w->PrGrid->height(), 563);
  EXPECT_EQ(w->Stat->y(), 643);
  EXPECT_FALSE(w->Narrow());
  ExpectRows(w, 6, 17, 21);
  EXPECT_EQ(w->LbGrid->y(), 226);
  EXPECT_EQ(w->SmallRodo->x(), w->But_AddCur->x());
  ClickCountColumn(w, 9);
  ClickCountColumn(w, 5);
  pickRows(w->PrGrid, {4, 6});
  pickRows(w->LbGrid, {2});
  ExpectCategoryColumnRoomy(w);
  w->grab().save(screensDir() + "/bank-wide.png");

  ResizeCanvas(w, 1200, 600);
  EXPECT_EQ(w->PrGrid->height(), 21 * 20 + 3);

  // A wide screen: 1180 is wide, 1179 narrow, and back.
  ResizeCanvas(w, 1179, 740);
  EXPECT_TRUE(w->Narrow());
  ExpectRows(w, 194, 15, 16);
  EXPECT_EQ(w->SSCommand1->y(), w->CatNu[5]->y() + 2);
  ClickCountColumn(w, 31);
  ClickCountColumn(w, 5);
  EXPECT_EQ(w->LbGrid->y(), 239);
  EXPECT_EQ(w->AutoLAA->pos(), QPoint(844, 222));
  EXPECT_EQ(w->SmallRodo->x(), 411);
  EXPECT_LE(w->LbGrid->geometry().bottom(), w->Canvas->height());
  ExpectCategoryColumnRoomy(w);
  w->grab().save(screensDir() + "/bank-narrow.png");
  ResizeCanvas(w, 1180, 700);
  EXPECT_FALSE(w->Narrow());
  EXPECT_EQ(w->Canvas->width(), 1180);

  // A screen narrower than 1280: narrow whatever the window's width, and no wider than 1024.
  AppBase::ScreenWidth = [](int) { return 1279; };
  ResizeCanvas(w, 1180, 710);
  EXPECT_TRUE(w->Narrow());
  EXPECT_LE(w->Canvas->width(), 1024);

  // A resize while the splash shows puts it away.
  w->IntroPanel->ShowIntro(w->Canvas->width(), w->Canvas->height());
  ASSERT_TRUE(w->IntroPanel->isVisible());
  ResizeCanvas(w, 1000, 650);
  EXPECT_FALSE(w->IntroPanel->isVisible());
}

// --- dragging real rows

TEST_F(BankOps, DraggingRealRowsStartsAProgramDrag) {
  std::unique_ptr<QMimeData> started;
  ProgramDrag::SetStartObserver([&started](const QMimeData& d) {
    started.reset(new QMimeData);
    for (const QString& f : d.formats()) started->setData(f, d.data(f));
  });
  auto drag = [](BankListView* list, int fromRow) {
    const QRect r = list->visualRect(list->model()->index(fromRow, 1));
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    const int d = QApplication::startDragDistance() + 5;
    QTest::mouseMove(list->viewport(), r.center() + QPoint(d / 2, 1));
    QTest::mouseMove(list->viewport(), r.center() + QPoint(d, 2));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center() + QPoint(d, 2));
  };

  // Three bank rows dragged onto the library drop area land in the category shown.
  showCat(11);
  pickRows(w->PrGrid, {2, 5, 6});
  drag(w->PrGrid, 5);
  ASSERT_TRUE(started);
  EXPECT_EQ(ProgramDrag::DragText(started.get()).value_or(""), "Bank Preset");
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 3);
  EXPECT_TRUE(zidtest::deliverDrop(w->LCan, started.get()).dropAccepted);
  EXPECT_EQ(Names(11), (std::vector<std::string>{"A-3", "A-6", "A-7"}));

  // A library row dragged onto another category's label moves the selected rows there.
  started.reset();
  pickRows(w->LbGrid, {0, 2});
  drag(w->LbGrid, 2);
  ASSERT_TRUE(started);
  EXPECT_EQ(ProgramDrag::DragText(started.get()).value_or(""), "Lib Panel");
  EXPECT_EQ(Rodo_Lib_Module::DragPosition, 2);
  EXPECT_TRUE(zidtest::deliverDrop(w->CatN[14], started.get()).dropAccepted);
  EXPECT_EQ(Names(14), (std::vector<std::string>{"A-3", "A-7"}));
  EXPECT_EQ(Names(11), (std::vector<std::string>{"A-6"}));
  ProgramDrag::SetStartObserver({});
}

}  // namespace
}  // namespace banktest
