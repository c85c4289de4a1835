// The one way from the model to the windows: every hook set filled in one
// place, forwarding to the bridge's signals; a window that closes is cut off.

#include <gtest/gtest.h>

#include <QLabel>
#include <QObject>
#include <memory>

#include "model/banks/Banks_Hooks.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/Midi_Hooks.h"
#include "model/tools/Tools_Hooks.h"
#include "ui/app/WindowHooks.h"
#include "ui/banks/BankLists.h"
#include "ui/banks/MBANK.h"
#include "ui/core/ModelBridge.h"

namespace {

struct ModelBridgeTest : ::testing::Test {
  void SetUp() override { WindowHooks::InstallModelSeams(); }
  void TearDown() override {
    MidiHooks.reset();
    Files_Hooks::reset();
    UserDialogs::current().reset();
    ToolsHooks.reset();
    A_____A.reset();
  }
};

TEST_F(ModelBridgeTest, HooksReachConnectedWindowsUntilTheyClose) {
  auto window = std::make_unique<QObject>();
  std::vector<qint64> classic;
  std::vector<std::string> status;
  ModelBridge& b = ModelBridge::instance();
  QObject::connect(&b, &ModelBridge::classicDisplayControl, window.get(), [&](qint64 i) { classic.push_back(i); });
  QObject::connect(&b, &ModelBridge::setStatus, window.get(), [&](const std::string& s) { status.push_back(s); });

  MidiHooks.classicDisplayControl(46);
  Files_Hooks::SetStatus("Loading");
  EXPECT_EQ(classic, std::vector<qint64>{46});
  EXPECT_EQ(status, std::vector<std::string>{"Loading"});

  window.reset();  // the window closes: nothing reaches it any more, nothing breaks
  MidiHooks.classicDisplayControl(47);
  EXPECT_EQ(classic.size(), 1u);
}

TEST_F(ModelBridgeTest, TheBankWindowsStatusLineShowsALoadedPathAsWritten) {
  MBANK* w = MBANK::instance();
  Files_Hooks::SetStatus(" Loaded: /home/b\xC3\xA4r/a.mvbn");
  EXPECT_EQ(w->Stat->text(), QString::fromUtf8(" Loaded: /home/bär/a.mvbn"));
  MBANK::release();
  Files_Hooks::SetStatus("after the window");  // reaches nothing, breaks nothing
}

// The questions the model asks of one window are answered by whichever such
// window exists at the call: before it is built and after it is gone they
// answer "no" and change nothing of the windows, and nothing breaks.
TEST_F(ModelBridgeTest, TheWindowAnswersHoldWithAndWithoutTheirWindow) {
  ASSERT_FALSE(MBANK::exists());
  EXPECT_FALSE(MidiHooks.parMidiTimerRunning());
  EXPECT_FALSE(MidiHooks.classicAdvPanelVisible());
  ToolsHooks.changeBankSelection(5);
  // A bank chosen in the model: the captions' news reaches no window, and the bank changes.
  Rodo_Banks::Change_Current_Bank(3);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 3);

  MBANK* w = MBANK::instance();
  EXPECT_FALSE(MidiHooks.parMidiTimerRunning());
  MidiHooks.startParMidiTimer();
  EXPECT_TRUE(MidiHooks.parMidiTimerRunning());
  ToolsHooks.changeBankSelection(5);
  EXPECT_EQ(w->PrGrid->selectedViewRows(), std::vector<int>{w->PrGrid->viewRowOfKey(5)});
  Rodo_Banks::Change_Current_Bank(4);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 4);
  EXPECT_EQ(w->But_Recv->toolTip(), "Receive Bank E from Duvedid");  // the captions followed
  MBANK::release();
  EXPECT_FALSE(MidiHooks.parMidiTimerRunning());
  ToolsHooks.changeBankSelection(6);
}

TEST_F(ModelBridgeTest, EveryHookThatOnlyTellsIsFilledAndTheDialogsAreQts) {
  const Midi_Hooks_Set& m = MidiHooks;
  for (bool filled : {bool(m.flashIn), bool(m.flashOut), bool(m.flashKbd), bool(m.startParMidiTimer),
                      bool(m.bankSmallDisplayControl), bool(m.bankSmallShowRodo), bool(m.bankDisplayItem),
                      bool(m.bankGridSetRow), bool(m.expertDisplayRodo), bool(m.expertDisplayControl),
                      bool(m.expertAutoPanel), bool(m.smallPanelShowRodo), bool(m.smallPanelDisplayControl),
                      bool(m.classicDisplayRodo), bool(m.classicDisplayControl), bool(m.classicDrawEnvF),
                      bool(m.classicDrawEnvV), bool(m.showStatus), bool(m.parTalk)})
    EXPECT_TRUE(filled);
  EXPECT_TRUE(BanksHooks.UpdateCaptions);
  // Hooks whose presence changes what the model does stay empty until a window answers.
  EXPECT_FALSE(m.recNPBN);
  EXPECT_FALSE(m.recChangeCurBank);
  EXPECT_TRUE(Files_Hooks::hooks().RunBankLoader);
  const UserDialogs& d = UserDialogs::current();
  EXPECT_TRUE(d.onAsk && d.onTell && d.onChooseOpenFile && d.onChooseSaveFile && d.onPopUpMenu);
}

}  // namespace

namespace {

TEST(ModelBridgeText, UtfEightPathsAndLatinOneNamesAreBothShownAsWritten) {
  EXPECT_EQ(ModelBridge::shownText(" Loaded: /home/b\xC3\xA4r/Fl\xC3\xBCgel.mvbn"),
            QString::fromUtf8(" Loaded: /home/bär/Flügel.mvbn"));
  EXPECT_EQ(ModelBridge::shownText("Caf\xE9 Bass"), QString::fromUtf8("Café Bass"));  // a Latin-1 program name
  EXPECT_EQ(ModelBridge::shownText("plain"), "plain");
  EXPECT_EQ(ModelBridge::shownText(""), "");
}

}  // namespace
