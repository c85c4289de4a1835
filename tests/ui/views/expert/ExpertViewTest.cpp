// The Expert window driven by real mouse and key events on the recording MIDI
// port: its layout, editing every box by typing, list or step, the parameter
// controls, the performance strip, the refresh without echo, the menus, its
// life cycle and its pictures.
#include <gtest/gtest.h>

#include <QPointer>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QFontMetricsF>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/VdrVirClass.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/views/classic/ParLabel.h"
#include "model/views/expert/ExpertRules.h"
#include "port/FakeMidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "model/core/Param_Hooks.h"
#include "support/FakePort.h"
#include "support/HeardRedraws.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "support/Screens.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/core/HelpOnLine.h"
#include "ui/controls/EnvelopSM.h"
#include "ui/core/ModelBridge.h"
#include "ui/app/WindowHooks.h"
#include "ui/menus/MenuEdit.h"
#include "ui/controls/GrandPiano_Class.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/Pictures.h"
#include "ui/resources/ResourceFiles.h"
#include "ui/resources/ResourcePath.h"
#include <QLineEdit>
#include <QPushButton>

#include "ui/tools/WriteSnd.h"
#include "ui/transfer/RenWinE.h"
#include "ui/transfer/SmRodo.h"
#include "ui/views/expert/ExpertControls.h"
#include "ui/views/expert/MMAIN.h"

namespace {

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s.push_back(static_cast<char>(c));
  return s;
}

class ExpertView : public ::testing::Test {
 protected:
  FakeMidiBackend* fake = nullptr;
  zidtest::ScriptedDialogs dialogs;

  void SetUp() override {
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    Plv_Initial_Module::InitCat();
    A_____A.SetSliderZone();
    ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
    A_____A_Pic.FetchPictures();  // the switch pictures, as start-up fetches them
    A_____A.BITRES = 1;
    A_____A.MidiVolume = 100;
    ModelBridge::installForwarders();
    dialogs.install();
    std::filesystem::remove(Midi_Module::SettingsPath());
    zidtest::useFakePort(fake);
    Midi_Module::MIDI_OUT_STRING = "Synth:in";
    Midi_Module::MIDI_IN_STRING = "Synth:out";
    Midi_Module::ReadWriteMidi("W");
    Midi_OSX_Module::Initialize_Midi_OSX();
    Midi_OSX_Module::SetPace(1e8);
  }
  void TearDown() override {
    closeWindow();
    WindowHooks::UninstallAll();
    ParamHooks.reset();
    zidtest::closeFakePort();
    ResourcePath::setFolder(QString());
    A_____A.reset();
  }

  static void closeWindow() {
    if (QPointer<MMAIN> w = MMAIN::exists()) {
      w->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  MMAIN* openSettled() {
    QPointer<MMAIN> w = MMAIN::open();
    QApplication::processEvents();
    clearSent();
    return w;
  }
  std::vector<std::string> sent() {
    QCoreApplication::processEvents();
    if (Midi_OSX_Module::Output()) Midi_OSX_Module::Output()->flush(3000);
    return fake ? fake->sent() : std::vector<std::string>{};
  }
  void clearSent() {
    QCoreApplication::processEvents();
    if (Midi_OSX_Module::Output()) Midi_OSX_Module::Output()->flush(3000);
    if (fake) fake->clearSent();
  }
  static int64_t par(int i) { return Module_New_Module::ParV[static_cast<size_t>(i)]->xValue(); }
  static void set(int i, int64_t v) { Module_New_Module::StoreParam(i, v, ParamOrigin::Program, false); }
  static QPoint centre(const MMAIN& w, int64_t box) {
    const auto& b = *w.Boxes.ParVL[static_cast<size_t>(box)];
    return QPoint(static_cast<int>(b.Left + b.Width / 2), static_cast<int>(b.Top + b.Height / 2));
  }
  static void clickBox(MMAIN& w, int64_t box) { QTest::mouseClick(w.Surface, Qt::LeftButton, {}, centre(w, box)); }
  static void clickRow(MMAIN& w, int row) {
    QListWidgetItem* item = w.PopList->item(row);
    ASSERT_NE(item, nullptr);
    w.PopList->scrollToItem(item);
    QTest::mouseClick(w.PopList->viewport(), Qt::LeftButton, {}, w.PopList->visualItemRect(item).center());
  }
  static std::string panelRequest() { return Rodo_Sysex::PanelRequest(A_____A.Dev_ID); }
  static int countOf(const std::vector<std::string>& s, const std::string& m) {
    return static_cast<int>(std::count(s.begin(), s.end(), m));
  }
  // The value of param in a panel dump that was sent.
  static int64_t decoded(const std::string& dump, int64_t param) {
    std::string n1, n2;
    int64_t cat = 0;
    const auto v = Rodo_UnPack_Module::UnPackRodoArr(dump, n1, n2, &cat);
    return static_cast<int64_t>(v[static_cast<size_t>(param)]);
  }
};

TEST_F(ExpertView, LayoutHoldsTheDesignedControls) {
  QPointer<MMAIN> w = openSettled();
  EXPECT_EQ(w->windowTitle(), "Duvedid -Expert- Surface");
  EXPECT_EQ(w->Surface->size(), QSize(1009, 695));
  EXPECT_EQ(w->maximumWidth(), 1009);
  EXPECT_EQ(w->maximumHeight() - w->menuBar()->height(), 695);
  EXPECT_EQ(w->minimumWidth(), 64);
  // 79 controls: 76 widgets on the surface, the two timers and the value list's own... (counted by kind).
  ASSERT_EQ(w->ParC.size(), 54u);
  for (const auto& d : ExpertLayout::Controls()) {
    const MMAIN_ParC* c = w->ParC.at(d.index);
    EXPECT_EQ(c->Index, d.index);
    EXPECT_EQ(c->CntType, d.cntType) << d.index;
    const bool isSwitch = d.cntType >= 20;
    EXPECT_EQ(c->Min, isSwitch ? 0 : d.min) << d.index;
    EXPECT_EQ(c->Max, isSwitch ? 1 : d.max) << d.index;
    EXPECT_EQ(c->pos(), QPoint(static_cast<int>(d.rect.left), static_cast<int>(d.rect.top))) << d.index;
  }
  EXPECT_EQ(w->ParC.at(17)->Max, 65355);
  EXPECT_EQ(w->ParC.at(99)->Max, 16383);
  EXPECT_EQ(w->CurPName.size(), 2u);
  EXPECT_EQ(w->CurPName.at(0)->y() + w->CurPName.at(0)->height() - w->CurPName.at(1)->y(), 5);
  EXPECT_EQ(w->CurPName.at(0)->toolTip(), "Click to rename");
  ASSERT_EQ(w->PopV.size(), 1u);
  EXPECT_EQ(w->PopV.begin()->first, 98);
  ASSERT_EQ(w->Parg.size(), 8u);
  EXPECT_EQ(w->Parg.at(3)->toolTip(), "Mixer Parameters");
  EXPECT_EQ(w->Parg.at(7)->toolTip(), "Touch Surface Parameters");
  EXPECT_TRUE(w->Parg.at(0)->toolTip().isEmpty());
  EXPECT_EQ(w->CurCatLab->toolTip(), "Category");
  EXPECT_EQ(w->Pedal->toolTip(), "Foot Pedal");
  EXPECT_FALSE(w->ValText->isVisible());
  EXPECT_FALSE(w->PopList->isVisible());
  EXPECT_FALSE(w->Timer1->isActive());
  EXPECT_FALSE(w->FlashTM->isActive());
  EXPECT_EQ(w->WheelC->Value, 64);
  const int controls = static_cast<int>(w->ParC.size() + w->CurPName.size() + w->PopV.size() + w->Parg.size()) +
                       13 /* GrandP Pedal FlashTM Timer1 AutoPl CurPNo Canvas1 CurCatLab FLEnv VLEnv ModC WheelC ValText */ +
                       1 /* PopList */;
  EXPECT_EQ(controls, 79);
}

TEST_F(ExpertView, ShrinkingMovesNothingAndRepaintsFromTheCaptions) {
  QPointer<MMAIN> w = openSettled();
  set(17, 1234);
  w->DisplayRodo();
  const QPoint before = w->ParC.at(45)->pos();
  w->resize(300, 200);
  QApplication::processEvents();
  EXPECT_EQ(w->ParC.at(45)->pos(), before);
  QImage img = w->Surface->grab().toImage();
  EXPECT_EQ(w->gwidth, w->Surface->width());
  EXPECT_EQ(w->caption(17), "1234");
  w->resize(2000, 2000);
  QApplication::processEvents();
  EXPECT_LE(w->Surface->width(), 1009);
  EXPECT_LE(w->Surface->height(), 695);
}

// Every box of the window, clicked with the mouse: a typed box opens the field
// and a digit sends, a list box opens its list and a row sends, a step box
// steps and sends, the others open and send nothing.
TEST_F(ExpertView, EveryBoxEditsThroughItsEditor) {
  QPointer<MMAIN> w = openSettled();
  for (int64_t box = 0; box <= 104; ++box) {
    if (box == 16 || box == 73) continue;  // 16 has no box; 73 lies outside the window
    SCOPED_TRACE(box);
    const int64_t p = ExpertLayout::ParamOfBox(box);
    set(static_cast<int>(p), static_cast<int64_t>(A_____A.SlidMin[static_cast<size_t>(p)]));
    w->DisplayRodo();
    clearSent();
    int64_t expected = par(static_cast<int>(p));
    clickBox(*w, box);
    switch (ExpertRules::EditorFor(box)) {
      case ExpertRules::Editor::Typed:
        ASSERT_TRUE(w->ValText->isVisible());
        EXPECT_EQ(w->ValTextIndex, box);
        EXPECT_TRUE(sent().empty());  // opening sends nothing
        QTest::keyClick(w->ValText, '1');
        expected = *ExpertRules::TypedValue(p, "1");
        break;
      case ExpertRules::Editor::List:
        ASSERT_TRUE(w->PopList->isVisible());
        EXPECT_EQ(A_____A.PopTag, box);
        EXPECT_LE(w->PopList->y() + w->PopList->height(), w->Surface->height());
        EXPECT_TRUE(sent().empty());
        clickRow(*w, w->PopList->count() > 1 ? 1 : 0);
        expected = ExpertRules::ListChoice(box, w->PopList->count() > 1 ? 1 : 0).second;
        break;
      case ExpertRules::Editor::Step:
        expected = ExpertRules::StepValue(p, expected);
        break;
      case ExpertRules::Editor::None:
        EXPECT_FALSE(w->ValText->isVisible());
        EXPECT_FALSE(w->PopList->isVisible());
        EXPECT_TRUE(sent().empty());
        continue;
    }
    EXPECT_EQ(par(static_cast<int>(p)), expected);
    const auto s = sent();
    ASSERT_FALSE(s.empty());
    if (Module_New_Module::IsPair(p)) {
      EXPECT_EQ(s.size(), 2u);
    } else if (!Module_New_Module::IsSwitch(p)) {
      ASSERT_EQ(s.size(), 1u);
      ASSERT_EQ(s[0].size(), Rodo_Sysex::kProgramSize);
      EXPECT_EQ(decoded(s[0], p), expected);
    }
    // The box shows the new value at once.
    EXPECT_EQ(w->caption(box), ExpertRules::ParamText(p).value_or(""));
    // A press beside every box closes what was open.
    QTest::mouseClick(w->Surface, Qt::LeftButton, {}, QPoint(1005, 690));
    EXPECT_FALSE(w->ValText->isVisible());
    EXPECT_FALSE(w->PopList->isVisible());
  }
}

// Every edit of the window reaches the edit buffer once, through the model's
// writer, and the windows hear it redrawn once: one control, or the whole
// panel where the edit sends the whole panel. A step, a typed digit, a row of
// box 104's list (the glide mode), a category and a pasted section.
TEST_F(ExpertView, EachEditIsStoredOnceAndToldOnce) {
  QPointer<MMAIN> w = openSettled();
  std::vector<std::pair<int64_t, ParamOrigin>> stored;  // what the writer stored: (index, origin)
  ParamHooks.changed = [&stored](int64_t index, ParamOrigin origin) { stored.emplace_back(index, origin); };
  std::vector<std::string> heard;  // what the windows heard
  zidtest::recordRedraws(w, heard);
  // The bank window's miniature follows every edit, the Expert view while it is open.
  auto control = [](int64_t param) {
    return std::vector<std::string>{"bankSmall " + std::to_string(param), "expert " + std::to_string(param)};
  };
  const std::vector<std::string> whole = {"expertShow"};
  auto closeEditors = [&] { QTest::mouseClick(w->Surface, Qt::LeftButton, {}, QPoint(1005, 690)); };
  const QPoint header = QPoint(w->Parg.at(4)->width() / 2, w->Parg.at(4)->height() / 2);
  struct Case {
    const char* what;
    std::function<void()> edit;
    int64_t index;
    std::function<bool()> isStored;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {"a step box", [&] { set(56, 0); clickBox(*w, 56); }, 56, [] { return par(56) == 1; }, control(56)},
      {"a typed digit",
       [&] {
         clickBox(*w, 17);
         QTest::keyClick(w->ValText, '5');
       },
       17, [] { return par(17) == 5; }, control(17)},
      {"a row of box 104's list",
       [&] {
         set(111, 0);
         clickBox(*w, 104);
         clickRow(*w, 3);
       },
       111, [] { return par(111) == ExpertRules::ListChoice(104, 3).second; }, control(111)},
      {"a category",
       [&] {
         dialogs.popUpChoices.push_back(A_____A.CatLabel[7]);
         QTest::mouseClick(w->CurCatLab, Qt::LeftButton);
       },
       kProgramCategory, [] { return A_____A.CatBit == 7; }, whole},
      {"a pasted section",
       [&] {
         set(32, 4321);
         dialogs.popUpChoices.push_back("Copy ");
         QTest::mouseClick(w->Parg.at(4), Qt::LeftButton, {}, header);
         set(32, 1);
         stored.clear();
         heard.clear();
         dialogs.popUpChoices.push_back("Paste ");
         QTest::mouseClick(w->Parg.at(4), Qt::LeftButton, {}, header);
       },
       kWholeProgram, [] { return par(32) == 4321; }, whole},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    closeEditors();
    clearSent();
    stored.clear();
    heard.clear();
    c.edit();
    EXPECT_TRUE(c.isStored());
    EXPECT_EQ(stored, (std::vector<std::pair<int64_t, ParamOrigin>>{{c.index, ParamOrigin::Editor}}));
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(sent().empty());
  }
}

TEST_F(ExpertView, EditsSendTheirBytes) {
  QPointer<MMAIN> w = openSettled();
  // "1" typed into box 17 at 8 bit: 256 as a controller pair.
  A_____A.BITRES = 256;
  set(17, 65535);
  clickBox(*w, 17);
  EXPECT_EQ(w->ValText->pos(), QPoint(45, 30));
  EXPECT_EQ(w->ValText->text(), "255");
  EXPECT_EQ(w->ValText->selectedText(), "255");
  QTest::keyClick(w->ValText, '1');
  EXPECT_EQ(sent(), (std::vector<std::string>{bytes({0xB0, 0x03, 0x00}), bytes({0xB0, 0x23, 0x40})}));
  A_____A.BITRES = 1;
  // List 47 row 5: NOISE/PGM, value 2.
  clearSent();
  QTest::mouseClick(w->Surface, Qt::LeftButton, {}, QPoint(1005, 690));
  clickBox(*w, 47);
  clickRow(*w, 5);
  EXPECT_EQ(sent(), (std::vector<std::string>{bytes({0xB0, 0x44, 0x50})}));
  EXPECT_EQ(par(47), 2);
  // Box 56 stepped from 0.
  set(56, 0);
  clearSent();
  clickBox(*w, 56);
  EXPECT_EQ(par(56), 1);
  EXPECT_EQ(sent(), (std::vector<std::string>{bytes({0xB0, 0x4D, 0x00})}));
  // Steps: box 3 from 3 wraps to 0, from 1 goes to 2; box 2 from 1 to 0.
  const struct {
    int box, from, to;
  } steps[] = {{3, 3, 0}, {3, 1, 2}, {2, 1, 0}};
  for (const auto& c : steps) {
    set(c.box, c.from);
    clickBox(*w, c.box);
    EXPECT_EQ(par(c.box), c.to) << c.box;
  }
}

TEST_F(ExpertView, TypingSendsEachKeyAndClosingKeysSendNothing) {
  QPointer<MMAIN> w = openSettled();
  RODO_Midi_Module::TurnAutoPanel(1);
  ASSERT_TRUE(w->Timer1->isActive());
  A_____A.BITRES = 256;
  set(17, 65535);
  clickBox(*w, 17);
  EXPECT_FALSE(w->Timer1->isActive());  // opening stops the automatic requests
  EXPECT_EQ(A_____A.AutoPanel, 0);
  EXPECT_TRUE(w->ValText->hasFocus());
  const int64_t expected[] = {768, 7680, 65535};
  const char keys[] = {'3', '0', '0'};
  for (int k = 0; k < 3; ++k) {
    clearSent();
    QTest::keyClick(w->ValText, keys[k]);
    EXPECT_EQ(par(17), expected[k]);
    EXPECT_EQ(sent().size(), 2u);
  }
  zidtest::saveScreen(w, "expert-typing.png");
  QTest::keyClicks(w->ValText, "123");  // six digits
  clearSent();
  QTest::keyClick(w->ValText, '4');  // a seventh
  EXPECT_TRUE(sent().empty());
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_A}) {
    clickBox(*w, 17);
    ASSERT_TRUE(w->ValText->isVisible());
    clearSent();
    QTest::keyClick(w->ValText, key);
    EXPECT_FALSE(w->ValText->isVisible()) << key;
    QTest::keyClick(w->ValText, Qt::Key_Backspace);  // the hidden field takes nothing
    EXPECT_TRUE(sent().empty()) << key;
  }
  // Box 74 at 8 bit: "1" is held to the top of its range.
  clickBox(*w, 74);
  clearSent();
  QTest::keyClick(w->ValText, '1');
  EXPECT_EQ(par(74), 3);
}

TEST_F(ExpertView, ValueLists) {
  QPointer<MMAIN> w = openSettled();
  const struct {
    int box, row, param;
    int64_t value;
  } cases[] = {{94, 0, 94, 255}, {94, 1, 94, 64}, {94, 64, 94, 127}, {95, 0, 95, 2}, {95, 94, 95, 96}, {104, 3, 111, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    QTest::mouseClick(w->Surface, Qt::LeftButton, {}, QPoint(1005, 690));
    set(104, 9);
    clickBox(*w, c.box);
    clickRow(*w, c.row);
    EXPECT_EQ(par(c.param), c.value);
    EXPECT_EQ(par(104), 9);
  }
  EXPECT_EQ(w->caption(104), A_____A.GLIDESH[3]);

  QTest::mouseClick(w->Surface, Qt::LeftButton, {}, QPoint(1005, 690));
  clickBox(*w, 0);
  EXPECT_EQ(w->PopList->geometry(), QRect(732, 283, 127, 412));
  zidtest::saveScreen(w, "expert-list.png");
  QTest::mouseClick(w->Surface, Qt::LeftButton, {}, QPoint(1005, 690));
  clickBox(*w, 102);
  EXPECT_EQ(w->PopList->geometry(), QRect(static_cast<int>(A_____A.SuvLeft[102] - 4), 476, 127, 180));
  // Row 10 of list 102 blinks the control of parameter 27 for 11 ticks.
  clickRow(*w, 10);
  EXPECT_EQ(par(102), 10);
  EXPECT_TRUE(w->FlashTM->isActive());
  for (int t = 1; t <= 11; ++t) {
    w->FlashTM_Action();
    if (t <= 10) {
      EXPECT_EQ(w->ParC.at(27)->isVisible(), t % 2 == 0) << t;
    }
  }
  EXPECT_TRUE(w->ParC.at(27)->isVisible());
  EXPECT_FALSE(w->FlashTM->isActive());

  // The opener of list 98 toggles it; the list hides the piano, a double-click closes it.
  QTest::mouseClick(w->Surface, Qt::LeftButton, {}, QPoint(1005, 690));
  QTest::mouseClick(w->PopV.at(98), Qt::LeftButton);
  ASSERT_TRUE(w->PopList->isVisible());
  EXPECT_FALSE(w->GrandP->isVisible());
  EXPECT_LE(w->PopList->y() + w->PopList->height(), 695);
  QTest::mouseClick(w->PopV.at(98), Qt::LeftButton);
  EXPECT_FALSE(w->PopList->isVisible());
  EXPECT_TRUE(w->GrandP->isVisible());
  QTest::mouseClick(w->PopV.at(98), Qt::LeftButton);
  clearSent();
  QListWidgetItem* item = w->PopList->item(4);
  QTest::mouseClick(w->PopList->viewport(), Qt::LeftButton, {}, w->PopList->visualItemRect(item).center());
  QTest::mouseDClick(w->PopList->viewport(), Qt::LeftButton, {}, w->PopList->visualItemRect(item).center());
  EXPECT_EQ(par(98), 4);
  EXPECT_FALSE(w->PopList->isVisible());
  EXPECT_TRUE(w->GrandP->isVisible());
  // While GONOT is up, a row sends nothing.
  QTest::mouseClick(w->PopV.at(98), Qt::LeftButton);
  clearSent();
  {
    GonotGuard quiet;
    clickRow(*w, 7);
    EXPECT_TRUE(sent().empty());
  }
}

TEST_F(ExpertView, ParameterControlsSendTheirValues) {
  QPointer<MMAIN> w = openSettled();
  const struct {
    int index;
    int64_t v;
    int64_t shown;
    std::string clickSends;  // a click on a switch
  } switches[] = {{56, 0, 1, bytes({0xB0, 0x4D, 0x00})}, {78, 1, 1, ""}};
  for (const auto& c : switches) {
    set(c.index, c.v);
    w->DisplayControl(c.index);
    EXPECT_EQ(w->ParC.at(c.index)->Value, c.shown);
  }
  clearSent();
  QTest::mouseClick(w->ParC.at(56), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(par(56), 1);
  EXPECT_EQ(w->ParC.at(56)->Value, 0);  // stays where it was clicked
  EXPECT_EQ(w->caption(56), A_____A.ONOFF[1]);
  QTest::mouseClick(w->ParC.at(78), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(par(78), 0);

  // Refresh positions: 46 at 0 shows 3, 53 at 2 shows 7.
  set(46, 0);
  set(53, 2);
  w->DisplayRodo();
  EXPECT_EQ(w->ParC.at(46)->Value, 3);
  EXPECT_EQ(w->ParC.at(53)->Value, 7);
  EXPECT_EQ(w->caption(46), "ENV GATE");

  // A drag of a slider sends at each step, up to 65355 at its right end.
  MMAIN_ParC* s17 = w->ParC.at(17);
  clearSent();
  QTest::mousePress(s17, Qt::LeftButton, {}, QPoint(10, 9));
  QTest::mouseMove(s17, QPoint(40, 9));
  QTest::mouseMove(s17, QPoint(s17->width() + 50, 9));
  QTest::mouseRelease(s17, Qt::LeftButton, {}, QPoint(s17->width() + 50, 9));
  EXPECT_EQ(par(17), 65355);
  EXPECT_GE(sent().size(), 4u);
  EXPECT_EQ(w->caption(17), "65355");
  MMAIN_ParC* s99 = w->ParC.at(99);
  QTest::mousePress(s99, Qt::LeftButton, {}, QPoint(10, 9));
  QTest::mouseMove(s99, QPoint(s99->width() + 50, 9));
  QTest::mouseRelease(s99, Qt::LeftButton, {}, QPoint(s99->width() + 50, 9));
  EXPECT_EQ(par(99), 16383);
  EXPECT_EQ(w->caption(99), Rodo_Edit_Module::ParLabel(99));
  // Four- and six-position sliders dragged to their left end (positions 0 and 2)
  // send the inverted values 3 and 7; the filter poles send their position as it is.
  const struct {
    int index;
    int64_t sent;
  } ends[] = {{46, 3}, {53, 7}, {74, 0}};
  for (const auto& c : ends) {
    MMAIN_ParC* s = w->ParC.at(c.index);
    set(c.index, 1 + c.index % 2);
    w->DisplayControl(c.index);
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(s->width() / 2, 9));
    QTest::mouseMove(s, QPoint(-50, 9));
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(-50, 9));
    EXPECT_EQ(par(c.index), c.sent) << c.index;
    EXPECT_EQ(s->Value, s->Min) << c.index;
  }
}

TEST_F(ExpertView, ChangesFromTheInstrumentShowWithoutEcho) {
  QPointer<MMAIN> w = openSettled();
  // A factory program arrives as a panel dump at the input.
  const std::string program = ResourceFiles::factoryBank(0).substr(149 * 3, 149);
  const std::string dump = Rodo_Sysex::PanelDump(A_____A.Dev_ID, Rodo_Sysex::Data143(program));
  w->LabelPrint(73, "keep");
  fake->inject(MidiBackend::InstrumentIn, dump);
  ASSERT_TRUE(QTest::qWaitFor([] { return Midi_OSX_Module::InputWaitingBytes() == 0 && par(17) != 0; }, 30000));
  std::string n1, n2;
  int64_t cat = 0;
  const auto values = Rodo_UnPack_Module::UnPackRodoArr(program, n1, n2, &cat);
  for (int64_t box : ExpertRules::PanelOrder()) {
    const int64_t p = ExpertLayout::ParamOfBox(box);
    EXPECT_EQ(par(static_cast<int>(p)), static_cast<int64_t>(values[static_cast<size_t>(p)])) << p;
    EXPECT_EQ(w->caption(box), ExpertRules::ParamText(p).value_or("")) << box;
  }
  EXPECT_EQ(w->caption(73), "keep");
  for (const auto& [i, c] : w->ParC) {
    if (auto pos = ExpertRules::ShownPosition(i, par(static_cast<int>(i)))) {
      EXPECT_EQ(c->Value, *pos) << i;
    }
  }
  EXPECT_EQ(w->CurPName.at(0)->text().toStdString(), A_____A.MV_Name[0]);
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(A_____A.GONOT);

  // A switch controller from the instrument repaints its box at once.
  clearSent();
  const int64_t old = par(61);
  const int controller = static_cast<int>(Module_New_Module::ParamDefinition(61).Controller);
  int data = 0;
  for (int d : {0x00, 0x7F}) {
    int64_t index = 0, stored = 0;
    if (Module_New_Module::FromSwitchController(controller, d, index, stored) && stored != old) data = d;
  }
  fake->inject(MidiBackend::InstrumentIn, bytes({0xB0, controller, data}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Midi_OSX_Module::InputWaitingBytes() == 0 && par(61) != old; }, 30000));
  EXPECT_NE(par(61), old);
  EXPECT_EQ(w->caption(61), ExpertRules::ParamText(61).value_or(""));
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(A_____A.GONOT);
}

TEST_F(ExpertView, OneParameterRefreshPaintsWhatTheFullRefreshPaints) {
  QPointer<MMAIN> w = openSettled();
  for (int bitres : {1, 256}) {
    A_____A.BITRES = bitres;
    for (int64_t p = 0; p <= 111; ++p) {
      const int64_t box = ExpertLayout::BoxOfParam(p);
      if (box < 0 || p == 73) continue;
      const float mx = A_____A.SlidMax[static_cast<size_t>(p)];
      for (int64_t v : {int64_t{0}, static_cast<int64_t>(mx / 2), static_cast<int64_t>(mx), static_cast<int64_t>(mx) + 1}) {
        set(static_cast<int>(p), v);
        w->DisplayControl(p);
        const std::string one = w->caption(box);
        const int64_t control = w->ParC.count(p) ? w->ParC.at(p)->Value : -1;
        w->LabelPrint(box, "x");
        w->DisplayRodo();
        EXPECT_EQ(w->caption(box), one) << p << " at " << v;
        if (control >= 0) {
          EXPECT_EQ(w->ParC.at(p)->Value, control) << p << " at " << v;
        }
        EXPECT_FALSE(A_____A.GONOT);
      }
    }
  }
  // Box 73 shows the one-parameter refresh's number; the full refresh leaves it.
  A_____A.BITRES = 1;
  set(73, 5);
  w->DisplayControl(73);
  EXPECT_EQ(w->caption(73), "5");
  set(73, 6);
  w->DisplayRodo();
  EXPECT_EQ(w->caption(73), "5");
  // Indices without a box change nothing.
  const auto before = w->caption(104);
  for (int64_t i : {16, 104, 105, 110, 112, 150, -3}) w->DisplayControl(i);
  EXPECT_EQ(w->caption(104), before);
  EXPECT_FALSE(A_____A.GONOT);
  // Header labels.
  A_____A.Cur_PBN = 6;
  A_____A.Cur_PRG = 127;
  A_____A.CatBit = 31;
  w->DisplayRodo();
  EXPECT_EQ(w->CurPNo->text(), "G-128");
  EXPECT_EQ(w->CurCatLab->text().toStdString(), "32 - " + A_____A.CatLabel[31]);
}

TEST_F(ExpertView, PerformanceStrip) {
  QPointer<MMAIN> w = openSettled();
  A_____A.Midi_CH = 0;
  // Piano key 7: C3.
  GrandPiano_Class* piano = w->GrandP;
  int x = -1, y = -1;
  for (int yy = 0; yy < piano->height() && x < 0; ++yy)
    for (int xx = 0; xx < piano->width() && x < 0; ++xx)
      if (piano->PianoZone(xx, yy) == 7) {
        x = xx;
        y = yy;
      }
  ASSERT_GE(x, 0);
  clearSent();
  QTest::mousePress(piano, Qt::LeftButton, {}, QPoint(x, y));
  EXPECT_EQ(sent(), (std::vector<std::string>{bytes({0x90, 0x3C, 0x64})}));
  EXPECT_EQ(piano->ParamerStat(), "Play Chn: 1 Key: C3 Vel: 100");
  clearSent();
  QTest::mouseRelease(piano, Qt::LeftButton, {}, QPoint(x, y));
  EXPECT_EQ(sent(), (std::vector<std::string>{bytes({0x80, 0x3C, 0x00})}));

  clearSent();
  QTest::mousePress(w->Pedal, Qt::LeftButton);
  EXPECT_EQ(piano->ParamerStat(), "Foot Pedal ON");
  EXPECT_EQ(w->Pedal->fill(), QColor(0x4C, 0x4C, 0x4C));
  QTest::mouseRelease(w->Pedal, Qt::LeftButton);
  EXPECT_EQ(piano->ParamerStat(), "Foot Pedal OFF");
  EXPECT_EQ(sent(), (std::vector<std::string>{bytes({0xB0, 0x04, 0x7F}), bytes({0xB0, 0x04, 0x00})}));

  // The pitch wheel's release sends the centre, moved or not, and clears the status.
  clearSent();
  QTest::mousePress(w->WheelC, Qt::LeftButton, {}, QPoint(9, 45));
  QTest::mouseRelease(w->WheelC, Qt::LeftButton, {}, QPoint(9, 45));
  const auto s = sent();
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.back(), bytes({0xE0, 0x00, 0x40}));
  EXPECT_EQ(piano->ParamerStat(), "");
  EXPECT_EQ(w->WheelC->Value, 64);

  // The lamp turns the panel request on and off; each tick requests the panel.
  QTest::mouseClick(w->AutoPl, Qt::LeftButton);
  EXPECT_TRUE(w->Timer1->isActive());
  EXPECT_EQ(w->AutoPl->backdrop(), _x_pic110::pic110());
  clearSent();
  w->Timer1_Action();
  EXPECT_EQ(sent(), (std::vector<std::string>{panelRequest()}));
  QTest::mouseClick(w->AutoPl, Qt::LeftButton);
  EXPECT_FALSE(w->Timer1->isActive());
  EXPECT_EQ(w->AutoPl->backdrop(), _x_pic109::pic109());

  // Note keys play while the window has the focus; an upper-case Z does not.
  A_____A.octave = 60;
  w->setFocus();
  clearSent();
  QTest::keyClick(w, 'z');
  EXPECT_EQ(piano->ParamerStat(), "Play Chn: 1 Key: C3 Vel: 100");
  EXPECT_FALSE(sent().empty());
}

TEST_F(ExpertView, RenameCategoryAndSections) {
  WindowHooks::InstallAll();  // the name halves open the name box through the start-up's hook
  QPointer<MMAIN> w = openSettled();
  clearSent();
  w->RenamePanel("A name that is much longer than twenty-four");
  auto s = sent();
  ASSERT_EQ(s.size(), 1u);
  std::string n1, n2;
  int64_t cat = 0;
  Rodo_UnPack_Module::UnPackRodoArr(s[0], n1, n2, &cat);
  EXPECT_EQ(n1 + n2, std::string("A name that is much long"));
  EXPECT_EQ(w->CurPName.at(0)->text(), "A name that ");

  // A click on a name half opens the rename box with the current name; OK sends the new one once.
  QTest::mouseClick(w->CurPName.at(1), Qt::LeftButton);
  QPointer<RenWinE> box = RenWinE::current();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->CurPName[0]->text(), "A name that");
  box->CurPName[0]->selectAll();
  QTest::keyClicks(box->CurPName[0], "Brass Swell");
  clearSent();
  QTest::mouseClick(box->PushOK, Qt::LeftButton);
  s = sent();
  ASSERT_EQ(s.size(), 1u);
  Rodo_UnPack_Module::UnPackRodoArr(s[0], n1, n2, &cat);
  EXPECT_EQ(n1.substr(0, 11), "Brass Swell");
  EXPECT_EQ(w->CurPName.at(0)->text().left(11), "Brass Swell");

  // A dismissed category menu changes nothing; a chosen one sends one dump.
  clearSent();
  A_____A.CatBit = 2;
  QTest::mouseClick(w->CurCatLab, Qt::LeftButton);
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  EXPECT_EQ(dialogs.popUps[0].items.size(), 32u);
  EXPECT_EQ(A_____A.CatBit, 2);
  EXPECT_TRUE(sent().empty());
  dialogs.popUpChoices.push_back(A_____A.CatLabel[5]);
  QTest::mouseClick(w->CurCatLab, Qt::LeftButton);
  EXPECT_EQ(A_____A.CatBit, 5);
  EXPECT_EQ(sent().size(), 1u);
  EXPECT_EQ(w->CurCatLab->text().toStdString(), "6 - " + A_____A.CatLabel[5]);

  // A header offers "Copy " only until a copy; then paste sends one dump of the section.
  dialogs.popUps.clear();
  dialogs.popUpChoices.push_back("Copy ");
  set(32, 12345);
  QTest::mouseClick(w->Parg.at(4), Qt::LeftButton);
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  ASSERT_EQ(dialogs.popUps[0].items.size(), 1u);
  EXPECT_EQ(dialogs.popUps[0].items[0].text, "Copy ");
  EXPECT_EQ(A_____A.COPYPARTYPE, 4);
  set(32, 1);
  clearSent();
  dialogs.popUpChoices.push_back("Paste ");
  QTest::mouseClick(w->Parg.at(4), Qt::LeftButton);
  ASSERT_EQ(dialogs.popUps.size(), 2u);
  EXPECT_EQ(dialogs.popUps[1].items.size(), 2u);
  s = sent();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(decoded(s[0], 32), 12345);
  EXPECT_EQ(w->caption(32), "12345");
}

TEST_F(ExpertView, ResolutionMenuRedrawsAndMovesTheMark) {
  QPointer<MMAIN> w = openSettled();
  set(17, 65535);
  w->DisplayRodo();
  QAction* res0 = w->Menu->item("mnuRes0");
  QAction* res1 = w->Menu->item("mnuRes1");
  ASSERT_TRUE(res0 && res1);
  res0->trigger();
  EXPECT_EQ(A_____A.BITRES, 256);
  EXPECT_EQ(w->caption(17), "255");
  EXPECT_TRUE(res0->isChecked());
  EXPECT_FALSE(res1->isChecked());
  zidtest::saveScreen(w, "expert-8bit.png");
  res1->trigger();
  EXPECT_EQ(w->caption(17), "65535");
  EXPECT_TRUE(res1->isChecked());
  EXPECT_FALSE(res0->isChecked());
  // Receive Current Panel sends the request each time.
  clearSent();
  w->Menu->item("MidiReceiveCurrentPanel")->trigger();
  w->Menu->item("MidiReceiveCurrentPanel")->trigger();
  EXPECT_EQ(countOf(sent(), panelRequest()), 2);
  // On-Line opens the help page through the browser seam.
  std::vector<QUrl> opened;
  HelpOnLine::SetOpener([&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  w->Menu->item("HelpOnLine")->trigger();
  HelpOnLine::SetOpener({});
  EXPECT_EQ(opened, (std::vector<QUrl>{HelpOnLine::PageUrl()}));
  // Items whose window this build lacks are unavailable.
  EXPECT_FALSE(w->Menu->item("EditAdvanced")->isEnabled());
  EXPECT_TRUE(w->Menu->item("EditCopy")->isEnabled());
}

// The view opens the Write Panel, the small panel and the name box through the
// hooks the start-up fills; without them its items do nothing.
TEST_F(ExpertView, WriteShowRodoAndTheNameBoxOpenThroughTheStartUpsHooks) {
  struct Cleanup {
    ~Cleanup() {
      delete WriteSnd::instance();
      delete SmRodo::current();
      delete RenWinE::current();
    }
  } cleanup;
  QPointer<MMAIN> w = openSettled();
  w->Menu->item("EditWrite")->trigger();
  w->Menu->item("OptionsShowRodo")->trigger();
  QTest::mouseClick(w->CurPName.at(1), Qt::LeftButton);
  EXPECT_EQ(WriteSnd::instance(), nullptr);
  EXPECT_EQ(SmRodo::current(), nullptr);
  EXPECT_EQ(RenWinE::current(), nullptr);

  WindowHooks::InstallAll();
  w->Menu->item("EditWrite")->trigger();
  ASSERT_NE(WriteSnd::instance(), nullptr);
  EXPECT_EQ(WriteSnd::instance()->parentWidget(), w);
  w->Menu->item("OptionsShowRodo")->trigger();
  ASSERT_NE(SmRodo::current(), nullptr);
  EXPECT_TRUE(SmRodo::current()->isVisible());
  QTest::mouseClick(w->CurPName.at(1), Qt::LeftButton);
  ASSERT_NE(RenWinE::current(), nullptr);
  EXPECT_EQ(RenWinE::current()->RenType, "MMAIN");
}

TEST_F(ExpertView, LifeCycle) {
  WindowHooks::InstallAll();
  ASSERT_TRUE(BankWindowHooks.showExpertView);
  clearSent();
  // The bank window's Edit button: the hook, then the opener's own request.
  BankWindowHooks.showExpertView();
  Midi_Duvedid_Module::Dump_Reqest(5, 0);
  QApplication::processEvents();
  QPointer<MMAIN> w = MMAIN::exists();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(countOf(sent(), panelRequest()), 2);
  EXPECT_TRUE(A_____A.EDIT_MW_ON);
  EXPECT_TRUE(A_____A.EDIT_EX_ON);
  set(17, 40000);
  w->DisplayRodo();
  zidtest::saveScreen(w, "expert-lifecycle.png");
  // The close box closes it.
  QTest::mouseClick(w->Canvas1, Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(MMAIN::exists(), nullptr);
  EXPECT_FALSE(A_____A.EDIT_MW_ON);
  EXPECT_FALSE(A_____A.EDIT_EX_ON);
  // Later edits and dumps do not create it again.
  RODO_Midi_Module::ChangeParam(17, 100, false);
  RODO_Midi_Module::Panel_Dump(Rodo_Sysex::PanelDump(A_____A.Dev_ID, Rodo_Sysex::Data143(ResourceFiles::factoryBank(0).substr(0, 149))));
  QApplication::processEvents();
  EXPECT_EQ(MMAIN::exists(), nullptr);
  BankWindowHooks.closeExpertView();
  EXPECT_EQ(MMAIN::exists(), nullptr);
  // Closed and opened again at once: the new window keeps its flags when the old one goes.
  QPointer<MMAIN> a = MMAIN::open();
  a->close();
  EXPECT_EQ(MMAIN::exists(), nullptr);
  QPointer<MMAIN> b = MMAIN::open();
  EXPECT_NE(a, b);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(MMAIN::exists(), b);
  EXPECT_TRUE(A_____A.EDIT_EX_ON);
  EXPECT_TRUE(A_____A.EDIT_MW_ON);
}

// The names painted on the surface, checked against the window's real widgets
// and value boxes: every box and control is named by a caption near it, each
// caption's text fits its line in the surface's font, and no caption touches
// a box, a control, a section's title band or another caption.
TEST_F(ExpertView, EveryControlHasItsOwnReadableCaption) {
  QPointer<MMAIN> w = openSettled();
  using ExpertLayout::CaptionDef;
  auto rectOf = [](const ExpertLayout::Rect& r) {
    return QRect(static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width),
                 static_cast<int>(r.height));
  };
  // What a caption may not touch, and where each named thing stands.
  std::vector<std::pair<QString, QRect>> taken;
  std::map<int64_t, std::vector<QRect>> places;
  for (int64_t box = 0; box <= ExpertLayout::kLastBox; ++box) {
    const auto& b = w->Boxes.ParVL[static_cast<size_t>(box)];
    if (!b || b->Left < 0) continue;  // box 73 stands outside the window
    const QRect r(static_cast<int>(b->Left), static_cast<int>(b->Top), static_cast<int>(b->Width),
                  static_cast<int>(b->Height));
    taken.emplace_back(QString("box %1").arg(box), r);
    places[ExpertLayout::ParamOfBox(box)].push_back(r);
  }
  std::set<QWidget*> controls;
  for (const auto& [index, c] : w->ParC) {
    places[index].push_back(c->geometry());
    taken.emplace_back(QString("control %1").arg(index), c->geometry());
    controls.insert(c);
  }
  for (QWidget* c : w->Surface->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (c->isVisible() && !controls.count(c))
      taken.emplace_back(c->objectName().isEmpty() ? c->metaObject()->className() : c->objectName(), c->geometry());
  places[ExpertLayout::kPitchWheel].push_back(w->WheelC->geometry());
  places[ExpertLayout::kModWheel].push_back(w->ModC->geometry());
  places[ExpertLayout::kFootPedal].push_back(w->Pedal->geometry());
  for (const auto& s : ExpertLayout::Sections())
    if (s.title[0]) taken.emplace_back(QString("band of ") + s.title, rectOf(ExpertLayout::TitleBand(s)));
  ASSERT_EQ(places.size(), 103u + 3u)
      << "103 boxes shown, of which the 54 controls share their parameter; wheels and pedal";

  std::map<int64_t, int> named;
  for (const CaptionDef& c : ExpertLayout::Captions()) {
    const QString text = QString::fromStdString(ExpertLayout::CaptionText(c));
    const QRect r = rectOf(c.rect);
    SCOPED_TRACE(text.toStdString());
    ASSERT_FALSE(text.isEmpty());
    // The text fits its line: as wide as the line at most, its tallest letter
    // below the line's top when the baseline sits one pixel above the bottom.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(c.pixelSize));
    font.setBold(c.legend);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF fm(font);
    EXPECT_LE(fm.horizontalAdvance(text), r.width());
    EXPECT_GE(r.bottom() + fm.tightBoundingRect(text).top(), r.top());
    EXPECT_GE(c.pixelSize, 8);
    // Inside one section, clear of its frame.
    bool inside = false;
    for (const auto& s : ExpertLayout::Sections()) inside |= rectOf(s.rect).adjusted(1, 1, -1, -1).contains(r);
    EXPECT_TRUE(inside);
    for (const auto& [what, t] : taken) EXPECT_FALSE(r.intersects(t)) << "touches " << what.toStdString();
    taken.emplace_back("caption " + text, r);
    // Near what it names.
    for (int64_t name : c.names) {
      if (name == -1) continue;
      ++named[name];
      ASSERT_TRUE(places.count(name)) << name;
      int nearest = 1 << 20;
      for (const QRect& p : places[name]) {
        const int dx = std::max({0, p.left() - r.right(), r.left() - p.right()});
        const int dy = std::max({0, p.top() - r.bottom(), r.top() - p.bottom()});
        nearest = std::min(nearest, std::max(dx, dy));
      }
      EXPECT_LE(nearest, 20) << name;
    }
  }
  for (const auto& [name, rects] : places) EXPECT_EQ(named[name], 1) << "named once: " << name;
  // Box 104 shows the glide mode, and its caption says so.
  const auto glide = std::find_if(ExpertLayout::Captions().begin(), ExpertLayout::Captions().end(),
                                  [](const CaptionDef& c) { return c.names[0] == ExpertLayout::ParamOfBox(104); });
  ASSERT_NE(glide, ExpertLayout::Captions().end());
  EXPECT_EQ(ExpertLayout::CaptionText(*glide), "Glide Mode");
  const auto& box104 = *w->Boxes.ParVL[104];
  const QRect over = rectOf(glide->rect);
  EXPECT_TRUE(over.bottom() < box104.Top && over.bottom() >= box104.Top - 2) << "right over the box";
  EXPECT_TRUE(over.left() >= box104.Left && over.right() < box104.Left + box104.Width);
}

TEST_F(ExpertView, FactoryProgramPicture) {
  const std::string program = ResourceFiles::factoryBank(0).substr(149 * 5, 149);
  RODO_Midi_Module::Panel_Dump(Rodo_Sysex::PanelDump(A_____A.Dev_ID, Rodo_Sysex::Data143(program)));
  A_____A.Cur_PBN = 0;
  A_____A.Cur_PRG = 5;
  QPointer<MMAIN> w = openSettled();
  QApplication::processEvents();
  for (int64_t box : ExpertRules::PanelOrder()) EXPECT_EQ(w->caption(box), ExpertRules::ParamText(ExpertLayout::ParamOfBox(box)).value_or(""));
  zidtest::saveScreen(w, w->devicePixelRatioF() == 1 ? "expert.png" : "expert@2x.png");
}

}  // namespace
