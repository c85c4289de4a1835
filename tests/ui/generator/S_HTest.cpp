// The compact morph window, driven while it runs modally.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include "GenWindowSupport.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/VdrVirClass.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "support/Screens.h"
#include "ui/controls/LscrollClass.h"
#include "ui/controls/SliderN.h"
#include "ui/files/ModalDriver.h"

namespace {

using gentest::GenWindowTest;

// Drives the S_H window through a modal run and checks what it lists, what it sends and what it
// leaves in the edit buffer. Each test starts from the fixture with slot 20 of bank 0 displayed
// and the send log drained, so later sent() or dumps() calls see only what the window caused.
// run() queues one step on a ModalDriver before Show_rivoV enters the modal loop. Every step here
// ends by pressing Command1 (Keep) or Command2 (Cancel), and driver.done() confirms the step ran.
// editBuffer() snapshots the 112 parameter values so a test can compare them before and after.
class S_HTest : public GenWindowTest {
 protected:
  void SetUp() override {
    GenWindowTest::SetUp();
    Rodo_Banks::Slot(0, 20)->Display();  // the edit buffer
    // Draining the log here drops the messages the display produced, so tests count only the
    // window's own output.
    sent();
  }
  // Runs the window modally with step as its only user action.
  void run(const std::function<void(S_H*)>& step) {
    filesuitest::ModalDriver driver;
    // The step is registered before Show_rivoV because that call blocks in the modal loop; the
    // driver hands the step the shown widget, cast back to S_H.
    driver.then([step](QWidget* w) { step(static_cast<S_H*>(w)); });
    S_H::Show_rivoV();
    // done() shows the step actually ran and the modal call came back.
    EXPECT_TRUE(driver.done());
  }
  static std::array<int64_t, 112> editBuffer() {
    std::array<int64_t, 112> v{};
    // Reads xValue of each of the 112 ParV entries, so one comparison covers the whole parameter
    // set.
    for (size_t i = 0; i < 112; ++i) v[i] = Module_New_Module::ParV[i]->xValue();
    return v;
  }
};

TEST_F(S_HTest, ListsTheBankAndAnotherBankKeepsTheRow) {
  run([&](S_H* w) {
    // The list holds 128 rows, one for each program of the bank, with the first row's text padded
    // to a fixed width; the morph starts at 0 %.
    ASSERT_EQ(w->Combo1()->count(), 128);
    EXPECT_EQ(w->Combo1()->itemText(0), "001 B0 Prog 0               ");
    EXPECT_EQ(w->Combo1()->currentIndex(), 0);
    EXPECT_EQ(w->SCR()->GetCaption(), "0 %");
    w->Combo1()->setCurrentIndex(4);
    // popUpChoices answers the pop-up that BevelBank opens. Picking Bank C sets Mphbank to 2 and
    // relists that bank, while the selected row 4 stays and now shows program 4 of bank 2.
    dialogs->popUpChoices = {"Bank C"};
    QTest::mouseClick(w->BevelBank(), Qt::LeftButton);
    EXPECT_EQ(w->Mphbank, 2);
    EXPECT_EQ(w->BevelBank()->text(), "C");
    EXPECT_EQ(w->Combo1()->currentIndex(), 4);
    EXPECT_TRUE(w->Combo1()->currentText().startsWith("005 B2 Prog 4"));
    dialogs->popUpChoices = {""};
    QTest::mouseClick(w->BevelBank(), Qt::LeftButton);
    EXPECT_EQ(w->Mphbank, 2);
    QTest::mouseClick(w->Command1(), Qt::LeftButton);  // Keep with nothing made: only hides
  });
  // Nothing was sent: browsing rows and banks reaches no synth, and Keep with no morph made sends
  // no result.
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(S_H::instance()->isVisible());
}

TEST_F(S_HTest, ASliderStepRandomisesItsGroupAndSendsThePanel) {
  const auto before = editBuffer();
  run([&](S_H* w) {
    // Wheeling slider 4 by 120 makes one random step, and the test then cancels.
    gentest::wheel(w->SliderV(4), 0, 120);
    QTest::mouseClick(w->Command2(), Qt::LeftButton);
  });
  const auto out = dumps();
  ASSERT_EQ(out.size(), 2u);  // the step, then Cancel's panel
  const Rodo_Values step = valuesOf(out[0]);
  std::set<int> changed;
  for (int i = 0; i < 112; ++i)
    if (static_cast<int64_t>(step[static_cast<size_t>(i)]) != before[static_cast<size_t>(i)]) changed.insert(i);
  EXPECT_FALSE(changed.empty());
  // Only parameters 26, 32, 33 and 35 may differ, the group that slider 4 randomises.
  for (int i : changed) EXPECT_TRUE(i == 26 || i == 32 || i == 33 || i == 35) << i;
  EXPECT_EQ(editBuffer(), before);  // Cancel put it back
}

TEST_F(S_HTest, TheMorphGoesAllTheWayToTheChosenProgramButTheGate) {
  const auto before = editBuffer();
  run([&](S_H* w) {
    w->Combo1()->setCurrentIndex(9);
    struct Case { int64_t value; const char* caption; };
    // Positions are in tenths of a percent: 555 shows 55.5 %, while 1000 shows 100 % with no
    // decimal.
    for (const Case& c : {Case{1, "0.1 %"}, Case{555, "55.5 %"}, Case{995, "99.5 %"}, Case{1000, "100 %"}}) {
      w->SCR()->SetPosition(c.value);
      EXPECT_EQ(w->SCR()->GetCaption(), c.caption);
    }
    QTest::mouseClick(w->Command1(), Qt::LeftButton);
  });
  const auto out = dumps();
  ASSERT_EQ(out.size(), 5u);  // four steps, then Keep's result
  // Keep resends the last morph step unchanged.
  EXPECT_EQ(out[4], out[3]);
  const Rodo_Values b = valuesOf(Rodo_Banks::Slot(0, 9)->getDataStr());
  const Rodo_Values at100 = valuesOf(out[3]);
  const Rodo_Values at99 = valuesOf(out[2]);
  // At 100 % every parameter equals the target, slot 9 of bank 0, except parameter 94, which keeps
  // the edit buffer's value.
  for (int i = 0; i < 112; ++i) {
    if (i == 94) {
      EXPECT_EQ(static_cast<int64_t>(at100[94]), before[94]);
    } else {
      EXPECT_EQ(at100[i], b[i]) << i;
    }
  }
  // The step at 99.5 % must still differ from the full morph, so the end is not reached early.
  EXPECT_NE(at99, at100);
}

TEST_F(S_HTest, TickedTheMorphSendsControllersOnly) {
  run([&](S_H* w) {
    // With CheckCC ticked, each message of a morph step must be a controller change: the status
    // byte masked with 0xF0 gives 0xB0.
    QTest::mouseClick(w->CheckCC(), Qt::LeftButton);
    ASSERT_TRUE(w->CheckCC()->isChecked());
    w->Combo1()->setCurrentIndex(3);
    w->SCR()->SetPosition(500);
    const auto out = sent();
    EXPECT_FALSE(out.empty());
    for (const auto& m : out) EXPECT_EQ(static_cast<unsigned char>(m[0]) & 0xF0, 0xB0);
    QTest::mouseClick(w->Command1(), Qt::LeftButton);
  });
}

TEST_F(S_HTest, KeepSendsOnlyAResultOfThisShowing) {
  run([&](S_H* w) {
    w->SCR()->SetPosition(300);
    QTest::mouseClick(w->Command1(), Qt::LeftButton);
  });
  // The morph step and Keep's result make the two dumps.
  ASSERT_EQ(dumps().size(), 2u);
  // A new showing: Keep at once sends nothing, not the earlier result.
  run([&](S_H* w) { QTest::mouseClick(w->Command1(), Qt::LeftButton); });
  EXPECT_TRUE(sent().empty());
}

TEST_F(S_HTest, CancelPutsBackThePanelOfTheShowing) {
  const auto before = editBuffer();
  // Name and category are saved as well, because Cancel must restore them along with the
  // parameters.
  const auto name = A_____A.PresetName;
  const int64_t cat = A_____A.CatBit;
  QWidget other;
  run([&](S_H* w) {
    w->Combo1()->setCurrentIndex(60);
    w->SCR()->SetPosition(700);
    // Away and back: the panel to go back to stays the one of the showing.
    other.show();
    other.activateWindow();
    w->activateWindow();
    QApplication::processEvents();
    // Event_Activate is also called directly, so the activation handler runs even if the window
    // system delivered no event.
    w->Event_Activate();
    QTest::mouseClick(w->Command2(), Qt::LeftButton);
  });
  EXPECT_EQ(editBuffer(), before);
  EXPECT_EQ(A_____A.PresetName, name);
  EXPECT_EQ(A_____A.CatBit, cat);
  const auto out = dumps();
  ASSERT_EQ(out.size(), 2u);
  // Cancel's dump carries the values of slot 20, the program shown in SetUp, not the morph at 70
  // %.
  EXPECT_EQ(valuesOf(out[1]), valuesOf(dumpOf(Rodo_Banks::Slot(0, 20))));
}

TEST_F(S_HTest, MovedByItsTopStripAndKeysPlayNotes) {
  A_____A.octave = 60;
  A_____A.MidiVolume = 100;
  run([&](S_H* w) {
    const QPoint start = w->pos();
    // A press at y 15 lies below the top strip and must not move the window; one pixel higher, at
    // y 14, it drags, and the window follows the 40 by 30 move.
    gentest::press(w, QPoint(100, 15));
    gentest::dragTo(w, QPoint(140, 45));
    gentest::release(w, QPoint(140, 45));
    EXPECT_EQ(w->pos(), start);
    gentest::press(w, QPoint(100, 14));
    gentest::dragTo(w, QPoint(140, 44));
    gentest::release(w, QPoint(140, 44));
    EXPECT_EQ(w->pos(), start + QPoint(40, 30));

    sent();
    QTest::keyClick(w, Qt::Key_Z);
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    // Key Z plays note 0x3C (60) at velocity 0x64 (100) with status 0x90, matching the octave and
    // volume set above.
    EXPECT_EQ(out[0], std::string("\x90\x3C\x64", 3));
    // Saves a screenshot of the window as it stands.
    zidtest::saveScreen(w, "nanom.png");
    QTest::mouseClick(w->Command1(), Qt::LeftButton);
  });
}

}  // namespace
