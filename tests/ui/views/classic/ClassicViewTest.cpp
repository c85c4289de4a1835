// The Classic window driven by real mouse and key events on the recording MIDI
// port: its size on several screens, edits of switches and the typed-value
// field, the note keys, the refresh without echo, the advanced panel's slide,
// closing, and the pictures.
#include <gtest/gtest.h>

#include <QPointer>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <filesystem>

#include "FrontPanelSupport.h"
#include "model/banks/Rodo_Banks.h"
#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "model/core/Param_Hooks.h"
#include "support/FakePort.h"
#include "support/HeardRedraws.h"
#include "support/Pump.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "ui/app/WindowHooks.h"
#include "ui/core/ModelBridge.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/views/classic/ClassicRules.h"
#include "ui/core/AppBase.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/core/HelpOnLine.h"
#include "ui/menus/MenuEdit.h"
#include "ui/tools/WriteSnd.h"
#include "ui/transfer/SmRodo.h"
#include "ui/views/classic/AdvCont.h"
#include "ui/views/classic/BandC.h"
#include "ui/controls/EnvClass.h"
#include "ui/controls/MIDIIndicator.h"
#include "ui/views/classic/BarMainClass.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/LabelClass.h"
#include "model/views/classic/ParLabel.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/views/classic/Movable.h"
#include "ui/views/classic/RodoBarClass.h"

namespace {

class ClassicView : public ::testing::Test {
 protected:
  FakeMidiBackend* fake = nullptr;

  void SetUp() override {
    frontpaneltest::resetState();
    WindowHooks::InstallModelSeams();
    zidtest::openFakePort(fake);
    if (MidiOutputQueue* q = Midi_OSX_Module::Output()) q->setPace(1e7, 1e6);
    AppBase::ScreenWidth = [this](int) { return screen; };
  }
  void TearDown() override {
    closeWindow();
    AppBase::ScreenWidth = realScreenWidth;
    ClassicViewHooks.reset();
    BankWindowHooks.reset();
    ParamHooks.reset();
    zidtest::closeFakePort();
    ResourcePath::setFolder(QString());
    A_____A.reset();
  }

  int screen = 1920;
  const std::function<int(int)> realScreenWidth = AppBase::ScreenWidth;

  static void closeWindow() {
    if (QPointer<MoonLG> w = MoonLG::exists()) {
      w->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  static MoonLG* openSettled() {
    QPointer<MoonLG> w = MoonLG::open();
    QApplication::processEvents();
    return w;
  }
  static std::string cc(int a, int b, int c) {
    return std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
  }
  std::vector<std::string> sent() { return fake ? fake->sent() : std::vector<std::string>{}; }
  void clearSent() {
    if (fake) fake->clearSent();
  }
  static int64_t par(int i) { return Module_New_Module::ParV[static_cast<size_t>(i)]->xValue(); }
  static QPoint centre(const MoonLG& w, int i) {
    const auto& c = *w.MoonC->ParC[static_cast<size_t>(i)];
    return QPoint(static_cast<int>(c.Left + c.Width / 2), static_cast<int>(c.Top + c.Height / 2));
  }
  static QString status(const MoonLG& w) { return w.MoonBarC->Stat->Caption(); }
  // The messages sent once the port has let out everything that waits.
  std::vector<std::string> settled() {
    if (MidiOutputQueue* q = Midi_OSX_Module::Output()) {
      EXPECT_TRUE(q->flush(5000));
    }
    return sent();
  }
  static bool isDump(const std::string& m) { return m.size() == 149; }
  static bool isPanelRequest(const std::string& m) {
    return m.size() == 6 && static_cast<unsigned char>(m[0]) == 0xF0 && m[1] == 0x04 && m[2] == 0x01 && m[4] == 0x05 &&
           static_cast<unsigned char>(m[5]) == 0xF7;
  }
  static void save(QWidget& w, const QString& name) {
    ASSERT_TRUE(w.grab().save(frontpaneltest::screensDir() + "/" + name));
  }
};

TEST_F(ClassicView, OpensAtTheScreenWidthWithThePanelBelowTheBar) {
  // The sizes are the content's, under the menu bar; the window adds the bar.
  const struct {
    int screen, width, height;
  } cases[] = {{1920, 1900, 678}, {1440, 1420, 507}, {1280, 1260, 450}, {1024, 1004, 358}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    screen = c.screen;
    QPointer<MoonLG> w = openSettled();
    EXPECT_EQ(w->x(), 0);
    EXPECT_EQ(w->centralWidget()->size(), QSize(c.width, c.height));
    EXPECT_EQ(w->Central->size(), QSize(c.width, c.height));
    EXPECT_EQ(w->centralWidget()->y(), w->menuBar()->height());
    EXPECT_EQ(w->height(), c.height + w->menuBar()->height());
    EXPECT_FALSE(w->Scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(w->Scroll->horizontalScrollBar()->isVisible());
    EXPECT_EQ(w->MoonC->width(), c.width);
    EXPECT_EQ(w->MoonC->y(), 20);
    if (c.screen == 1920) {
      EXPECT_EQ(w->MoonC->height(), 560);
      EXPECT_EQ(w->Movable2->y(), 590);
    }
    EXPECT_TRUE(A_____A.EDIT_LG_ON);
    EXPECT_FALSE(A_____A.EDIT_QW_ON);
    if (qApp->devicePixelRatio() == 1) {
      if (c.screen != 1024) save(*w, QString("classic-%1.png").arg(c.width));
    } else if (c.screen == 1920) {
      save(*w, "classic-1900@2x.png");
    }
    closeWindow();
  }
}

TEST_F(ClassicView, ResizeFollowsUnlessTheZoomIsFixed) {
  QPointer<MoonLG> w = openSettled();
  for (int width : {700, 2600}) {
    w->resize(width, 400);
    QApplication::processEvents();
    EXPECT_EQ(w->MoonC->width(), width);
  }
  w->MoonC->Custom = 1003;
  w->resize(1500, 400);
  QApplication::processEvents();
  EXPECT_EQ(w->MoonC->width(), 1003);
}

TEST_F(ClassicView, SwitchClicksSendAndWriteTheStatus) {
  QPointer<MoonLG> w = openSettled();
  clearSent();
  const int before = static_cast<int>(par(61));
  QTest::mouseClick(w->MoonC, Qt::LeftButton, Qt::NoModifier, centre(*w, 61));
  EXPECT_NE(par(61), before);
  ASSERT_FALSE(sent().empty());
  EXPECT_TRUE(status(*w).startsWith("Par No. 61: ")) << status(*w).toStdString();
  EXPECT_TRUE(A_____A.EDIT_QW_ON);
  const auto first = sent();
  clearSent();
  QTest::mouseClick(w->MoonC, Qt::LeftButton, Qt::NoModifier, centre(*w, 61));
  EXPECT_EQ(par(61), before);
  ASSERT_EQ(sent().size(), first.size());
  EXPECT_NE(sent(), first);
  // A refresh puts the switch where the user left it, sending nothing.
  clearSent();
  const int64_t pos = w->MoonC->ParC[61]->Value;
  w->DisplayRodo();
  EXPECT_EQ(w->MoonC->ParC[61]->Value, pos);
  EXPECT_TRUE(sent().empty());
}

TEST_F(ClassicView, TypedValueAtEightBit) {
  A_____A.BITRES = 256;
  Module_New_Module::StoreParam(32, 32768, ParamOrigin::Program, false);
  QPointer<MoonLG> w = openSettled();
  clearSent();
  QTest::mouseClick(w->MoonC, Qt::RightButton, Qt::NoModifier, centre(*w, 32));
  ASSERT_TRUE(w->ValText->isVisible());
  EXPECT_EQ(w->ValText->text(), "128");
  EXPECT_EQ(w->ValText->selectedText(), "128");
  EXPECT_TRUE(sent().empty());
  if (qApp->devicePixelRatio() == 1) save(*w, "classic-typed.png");

  w->ValText->setFocus();
  const int64_t expected[] = {256, 2560, 25600};
  const char keys[] = {'1', '0', '0'};
  for (int k = 0; k < 3; ++k) {
    QTest::keyClick(w->ValText, keys[k]);
    EXPECT_EQ(par(32), expected[k]);
  }
  EXPECT_FALSE(sent().empty());
  w->ValText->selectAll();
  QTest::keyClicks(w->ValText, "300");
  EXPECT_EQ(par(32), 65535);
  clearSent();
  QTest::keyClicks(w->ValText, "123");  // "300123", then a seventh character
  QTest::keyClick(w->ValText, '4');
  QTest::keyClick(w->ValText, Qt::Key_Return);
  EXPECT_FALSE(w->ValText->isVisible());
  w->ValText->show();
  QTest::keyClick(w->ValText, 'a');
  EXPECT_FALSE(w->ValText->isVisible());
  // Only the six-character text sent; the seventh, Return and the letter sent nothing.
  const auto afterSix = sent();
  EXPECT_EQ(par(32), 65535);
  QTest::keyClick(w->ValText, '-');
  EXPECT_EQ(sent(), afterSix);
}

TEST_F(ClassicView, KeysPlayNotes) {
  A_____A.MidiVolume = 100;  // the start-up defaults
  A_____A.octave = 60;
  QPointer<MoonLG> w = openSettled();
  clearSent();
  QTest::keyClick(w, 'z');
  EXPECT_EQ(status(*w), "Play Chn: 1 Key: C3 Vel: 100");
  // The key is let go before the octave key, as a hand would.
  MidiHooks.isKeyDown = [](int64_t) { return false; };
  Midi_Duvedid_Module::TimerNote_Action();
  QTest::keyClick(w, 'p');
  QTest::keyClick(w, 'z');
  const auto s = sent();
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.front(), cc(0x90, 0x3C, 0x64));
  EXPECT_EQ(status(*w), "Play Chn: 1 Key: C4 Vel: 100");
  EXPECT_NE(std::find(s.begin(), s.end(), cc(0x90, 72, 0x64)), s.end());
}

TEST_F(ClassicView, RefreshShowsTheEditBufferWithoutEcho) {
  QPointer<MoonLG> w = openSettled();
  clearSent();
  Rodo_Banks::SetCurrentBank(2);
  Rodo_Banks::SetCurrentProgram(9);
  A_____A.MV_Name = {"Bright Lead ", "Second Half "};
  Module_New_Module::StoreParam(46, 0, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(53, 2, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(61, 0, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(17, 40000, ParamOrigin::Program, false);
  MidiHooks.classicDisplayRodo();
  EXPECT_FALSE(A_____A.GONOT);
  EXPECT_EQ(w->MoonBarC->PatchName, "C-010  Bright Lead   Second Half ");
  EXPECT_EQ(w->MoonC->ParC[46]->Value, 3);
  EXPECT_EQ(w->MoonC->ParC[53]->Value, 5);
  EXPECT_EQ(w->MoonC->ParC[61]->Value, 1);
  EXPECT_EQ(w->MoonC->ParC[17]->Value, 40000);
  // A value with no position leaves the control and the refresh completes.
  Module_New_Module::StoreParam(53, 0, ParamOrigin::Program, false);
  MidiHooks.classicDisplayRodo();
  EXPECT_EQ(w->MoonC->ParC[53]->Value, 5);
  EXPECT_FALSE(A_____A.GONOT);
  // One switch from the instrument flips and writes its text.
  Module_New_Module::StoreParam(61, 1, ParamOrigin::Program, false);
  MidiHooks.classicDisplayControl(61);
  EXPECT_EQ(w->MoonC->ParC[61]->Value, 0);
  EXPECT_EQ(status(*w).toStdString(), Rodo_Edit_Module::ParLabel(61));
  MidiHooks.classicDisplayControl(67);
  EXPECT_EQ(status(*w).toStdString(), Rodo_Edit_Module::ParLabel(61));
  EXPECT_TRUE(sent().empty());
}

TEST_F(ClassicView, AdvancedPanelSlidesInAndAResizeClosesIt) {
  screen = 1220;  // a 1200-wide window
  QPointer<MoonLG> w = openSettled();
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
  EXPECT_EQ(w->AdvC->x(), 107);
  EXPECT_EQ(w->AdvC->height(), 10);
  EXPECT_EQ(w->MoonC->y(), 30);
  std::vector<int> heights;
  for (int tick = 0; tick < 10 && !w->AdvC->isVisible(); ++tick) {
    w->tTimer_Action();
    heights.push_back(w->AdvC->height());
  }
  ASSERT_EQ(heights.size(), 10u);
  EXPECT_EQ(heights[8], 460);
  EXPECT_EQ(heights[9], 443);
  EXPECT_TRUE(w->AdvC->isVisible());
  EXPECT_EQ(w->MoonC->y(), 463);
  EXPECT_TRUE(MidiHooks.classicAdvPanelVisible());
  w->resize(1100, 600);
  QApplication::processEvents();
  EXPECT_FALSE(w->AdvC->isVisible());
  EXPECT_EQ(w->MoonC->y(), 20);
  EXPECT_EQ(w->Movable2->y(), w->MoonC->y() + w->MoonC->height() + 10);
}

// Every box of the advanced panel and both envelope editors can be reached by
// the mouse on the screens the editor meets: the window grows to hold the
// panel, and where the screen has no room for that (or the user made the
// window narrow) the content scrolls to them.
TEST_F(ClassicView, EveryAdvancedBoxCanBeReachedOnEveryScreen) {
  // The two preset pairs show only while their selectors hold 10.
  Module_New_Module::StoreParam(102, 10, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(103, 10, ParamOrigin::Program, false);
  enum Place { AsOpened, AtTheScreensBottom, Narrowed };
  const struct {
    int screen;
    Place place;
    bool grows, scrolls;
    const char* picture;
  } cases[] = {
      {1024, AsOpened, true, false, "classic-1024.png"},   {1280, AsOpened, true, false, "classic-1280.png"},
      {1366, AsOpened, false, false, "classic-1366.png"},  {1920, AsOpened, false, false, "classic-1920.png"},
      {1280, AtTheScreensBottom, false, true, nullptr},     {1920, Narrowed, false, true, "classic-narrow.png"},
  };
  zidtest::ScriptedDialogs dialogs;  // a list box's menu is dismissed
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << " " << c.place);
    screen = c.screen;
    QPointer<MoonLG> w = openSettled();
    const QRect avail = w->screen()->availableGeometry();
    if (c.place == AtTheScreensBottom) w->move(0, avail.bottom() + 1 - w->frameGeometry().height());
    if (c.place == Narrowed) w->resize(800, w->height());
    QApplication::processEvents();
    const QSize before = w->size();
    const QSize content = w->centralWidget()->size();

    QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->AdvC->isVisible(); }, 30000));
    QApplication::processEvents();
    const int hostBottom = w->AdvC->y() + w->AdvC->height();
    EXPECT_EQ(hostBottom, 463);
    if (c.grows) {
      // Just enough to hold the panel: the content grows, the width stays.
      EXPECT_EQ(w->centralWidget()->height(), hostBottom);
      EXPECT_EQ(w->width(), before.width());
      EXPECT_EQ(w->height(), before.height() + hostBottom - content.height());
    } else {
      EXPECT_EQ(w->size(), before);
    }
    const bool scrollBars =
        w->Scroll->verticalScrollBar()->isVisible() || w->Scroll->horizontalScrollBar()->isVisible();
    EXPECT_EQ(scrollBars, c.scrolls);
    if (c.picture && qApp->devicePixelRatio() == 1) save(*w, c.picture);

    // What the mouse meets at a point of a control, once it is scrolled into view when it is not in view.
    auto reach = [w](QWidget* control, QPoint at, QSize extent) {
      const QPoint inContent = control->mapTo(w->Central, at);
      const QRect shown(w->Central->mapFrom(w->Scroll->viewport(), QPoint(0, 0)), w->Scroll->viewport()->size());
      if (!shown.contains(inContent))
        w->Scroll->ensureVisible(inContent.x(), inContent.y(), extent.width() / 2 + 2, extent.height() / 2 + 2);
      return w->childAt(control->mapTo(w, at));
    };
    AdvCont& host = *w->AdvC;
    int boxes = 0;
    for (AdvPanel* p : {host.PGMC, host.KEYTSC, host.PotMapC, host.GlideC, host.ENVSC, host.TSURFC}) {
      for (const AdvBox& b : p->boxes) {
        SCOPED_TRACE(b.key);
        ASSERT_TRUE(p->boxShown(b));
        const QPoint centre(b.left + b.width / 2, b.top + b.height / 2);
        EXPECT_EQ(reach(p, centre, QSize(b.width, b.height)), p);
        EXPECT_EQ(p->FindIndex(centre.x(), centre.y()), b.key);
        if (b.type == 3) {
          // A step box steps when it is clicked where it shows.
          const int64_t was = par(static_cast<int>(b.key));
          QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, centre);
          EXPECT_NE(par(static_cast<int>(b.key)), was);
        }
        ++boxes;
      }
    }
    EXPECT_EQ(boxes, 57);
    for (EnvClass* e : {host.EnvF, host.EnvV}) {
      const QPoint corners[] = {QPoint(2, 2), QPoint(e->width() - 3, e->height() - 3)};
      for (const QPoint& at : corners) EXPECT_EQ(reach(e, at, QSize(4, 4)), e);
    }
    closeWindow();
  }
}

// The growth is the panel's: closing the panel gives it back, and a size the
// user chooses while it is open closes the panel and stays.
TEST_F(ClassicView, TheGrowthForTheAdvancedPanelIsGivenBack) {
  screen = 1024;
  QPointer<MoonLG> w = openSettled();
  const QSize designed = w->size();
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->AdvC->isVisible(); }, 30000));
  EXPECT_EQ(w->height(), designed.height() + 463 - 358);
  EXPECT_EQ(w->MoonC->y(), 463);
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
  QApplication::processEvents();
  EXPECT_FALSE(w->AdvC->isVisible());
  EXPECT_EQ(w->size(), designed);
  EXPECT_EQ(w->centralWidget()->height(), 358);
  EXPECT_EQ(w->Central->height(), 358);
  EXPECT_EQ(w->MoonC->y(), 20);

  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->AdvC->isVisible(); }, 30000));
  w->resize(1004, 600);
  QApplication::processEvents();
  EXPECT_FALSE(w->AdvC->isVisible());
  EXPECT_EQ(w->size(), QSize(1004, 600));
  EXPECT_EQ(w->Central->size(), w->centralWidget()->size());
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->AdvC->isVisible(); }, 30000));
  EXPECT_EQ(w->size(), QSize(1004, 600));
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
  EXPECT_EQ(w->size(), QSize(1004, 600));
}

TEST_F(ClassicView, ClosingClearsBothFlagsAndLaterDumpsDoNotReopen) {
  QPointer<MoonLG> w = openSettled();
  QTest::mouseClick(w->MoonC, Qt::LeftButton, Qt::NoModifier, centre(*w, 61));
  EXPECT_TRUE(A_____A.EDIT_QW_ON);
  closeWindow();
  EXPECT_EQ(MoonLG::exists(), nullptr);
  EXPECT_FALSE(A_____A.EDIT_LG_ON);
  EXPECT_FALSE(A_____A.EDIT_QW_ON);
  EXPECT_FALSE(MidiHooks.classicAdvPanelVisible());
  RODO_Midi_Module::ChangeParam(61, 0, true);
  EXPECT_EQ(MoonLG::exists(), nullptr);
}

// The MIDI server goes: the lamps of the bar turn grey and an edit lights
// none; the port layer opens MIDI again by itself once a server runs (the
// fake's at once), and the lamps are lamps again.
TEST_F(ClassicView, TheLampsAreGreyWhileTheMidiServerIsGone) {
  QPointer<MoonLG> w = openSettled();
  MIDIIndicator* lamps = w->MoonBarC->M_INDI;
  fake->loseServer();
  ASSERT_TRUE(zidtest::pumpUntil([lamps] { return lamps->M_OFF; }, 30000));
  RODO_Midi_Module::ChangeParam(61, 0, true);
  EXPECT_FALSE(lamps->M_OUT);
  if (qApp->devicePixelRatio() == 1) save(*w->MoonBarC, "classic-bar-midi-off-line.png");
  ASSERT_TRUE(zidtest::pumpUntil([lamps] { return !lamps->M_OFF; }, 30000));
  RODO_Midi_Module::ChangeParam(61, 1, true);
  EXPECT_TRUE(lamps->M_OUT);
}

TEST_F(ClassicView, AdvancedPanelEditsSendOneDumpEach) {
  screen = 1220;
  QPointer<MoonLG> w = openSettled();
  w->MoonBarC_ShowMenu(10);
  while (!w->AdvC->isVisible()) w->tTimer_Action();
  zidtest::ScriptedDialogs dialogs;
  AdvCont& host = *w->AdvC;
  auto boxCentre = [](const AdvPanel& p, int64_t key) {
    for (const auto& b : p.boxes)
      if (b.key == key) return QPoint(b.left + b.width / 2, b.top + b.height / 2);
    return QPoint(-1, -1);
  };
  auto lastIsDumpWith = [&](int index, int64_t v) {
    // The port paces its output: a dump may wait for its turn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sent().empty(); }, 30000)) << index;
    const auto s = sent();
    ASSERT_EQ(s.size(), 1u) << index;
    EXPECT_EQ(s.back().size(), 149u) << index;
    EXPECT_EQ(par(index), v) << index;
  };

  // The "GLOBAL" step box.
  Module_New_Module::StoreParam(79, 0, ParamOrigin::Program, false);
  host.DisplayCont();
  clearSent();
  QTest::mouseClick(host.KEYTSC, Qt::LeftButton, Qt::NoModifier, boxCentre(*host.KEYTSC, 79));
  lastIsDumpWith(79, 1);
  EXPECT_EQ(host.KEYTSC->boxText(host.KEYTSC->boxes[5]), "ON");

  // The gate controller's first row: 255, "OFF".
  clearSent();
  dialogs.popUpChoices = {"OFF"};
  QTest::mouseClick(host.TSURFC, Qt::LeftButton, Qt::NoModifier, boxCentre(*host.TSURFC, 94));
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  EXPECT_EQ(dialogs.popUps[0].items.size(), 65u);
  lastIsDumpWith(94, 255);
  EXPECT_EQ(Rodo_Edit_Module::ParLabel(94), "OFF");

  // A dismissed menu sends nothing.
  clearSent();
  QTest::mouseClick(host.GlideC, Qt::LeftButton, Qt::NoModifier, boxCentre(*host.GlideC, 111));
  EXPECT_TRUE(sent().empty());

  // Row 10 of the bend-up menu shows the preset pair; drag box 16 moves a step a pixel, sent at the release.
  clearSent();
  dialogs.popUpChoices = {A_____A.PITBNDAMT[10]};
  Module_New_Module::StoreParam(16, 32768, ParamOrigin::Program, false);
  QTest::mouseClick(host.KEYTSC, Qt::LeftButton, Qt::NoModifier, boxCentre(*host.KEYTSC, 102));
  lastIsDumpWith(102, 10);
  EXPECT_EQ(host.KEYTSC->FindIndex(51, 147), 16);
  EXPECT_EQ(host.KEYTSC->FindIndex(50, 147), -1);
  clearSent();
  QTest::mousePress(host.KEYTSC, Qt::LeftButton, Qt::NoModifier, QPoint(60, 147));
  QMouseEvent move(QEvent::MouseMove, QPointF(70, 147), host.KEYTSC->mapToGlobal(QPointF(70, 147)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(host.KEYTSC, &move);
  EXPECT_EQ(host.KEYTSC->boxText(host.KEYTSC->boxes[3]), "138");  // shown, not stored
  EXPECT_EQ(par(16), 32768);
  EXPECT_TRUE(sent().empty());
  QMouseEvent far(QEvent::MouseMove, QPointF(300, 147), host.KEYTSC->mapToGlobal(QPointF(300, 147)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(host.KEYTSC, &far);
  EXPECT_TRUE(sent().empty());
  QTest::mouseRelease(host.KEYTSC, Qt::LeftButton, Qt::NoModifier, QPoint(300, 147));
  lastIsDumpWith(16, 65280);

  // The program panel's offset high half: a drag of two pixels is one step.
  Module_New_Module::StoreParam(99, 8256, ParamOrigin::Program, false);
  clearSent();
  QTest::mousePress(host.PGMC, Qt::LeftButton, Qt::NoModifier, QPoint(40, 182));
  QMouseEvent step(QEvent::MouseMove, QPointF(42, 182), host.PGMC->mapToGlobal(QPointF(42, 182)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(host.PGMC, &step);
  QTest::mouseRelease(host.PGMC, Qt::LeftButton, Qt::NoModifier, QPoint(42, 182));
  lastIsDumpWith(99, 65 * 128 + 64);

  // A panel dump refresh repaints the open panels and sends nothing.
  clearSent();
  w->DisplayRodo();
  EXPECT_TRUE(sent().empty());
  if (qApp->devicePixelRatio() == 1) {
    save(*w, "classic-advanced.png");
    const std::pair<AdvPanel*, const char*> panels[] = {{host.PGMC, "pgm"},       {host.KEYTSC, "keyboard"},
                                                        {host.PotMapC, "potmap"}, {host.GlideC, "glide"},
                                                        {host.ENVSC, "envelope"}, {host.TSURFC, "touch"}};
    for (auto [p, name] : panels) save(*p, QString("classic-adv-%1.png").arg(name));
  }
}


// The advanced panel writes nothing itself: a drag box shows the value it
// drags, and the release stores and sends it once, through the one writer,
// and the windows hear its one control redrawn; a press and release without a
// move reports once too.
TEST_F(ClassicView, AdvancedDragBoxesShowWhatTheyDragAndStoreOnceAtTheRelease) {
  screen = 1220;
  QPointer<MoonLG> w = openSettled();
  w->MoonBarC_ShowMenu(10);
  while (!w->AdvC->isVisible()) w->tTimer_Action();
  AdvCont& host = *w->AdvC;
  std::vector<std::pair<int64_t, ParamOrigin>> stored;  // what the writer stored: (index, origin)
  ParamHooks.changed = [&stored](int64_t index, ParamOrigin origin) { stored.emplace_back(index, origin); };
  std::vector<std::string> heard;  // what the windows heard
  zidtest::recordRedraws(w, heard);
  // The miniature of the bank window follows every edit; the Classic view
  // itself has not edited on its canvas, so it does not follow one.
  auto redrawn = [](int64_t param) { return std::vector<std::string>{"bankSmall " + std::to_string(param)}; };
  using Stored = std::vector<std::pair<int64_t, ParamOrigin>>;
  auto boxOf = [](const AdvPanel& p, int64_t key) -> const AdvBox& {
    for (const auto& b : p.boxes)
      if (b.key == key) return b;
    ADD_FAILURE() << "no box " << key;
    return p.boxes.front();
  };
  auto centreOf = [](const AdvBox& b) { return QPoint(b.left + b.width / 2, b.top + b.height / 2); };
  auto moveTo = [](AdvPanel* p, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), p->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(p, &e);
  };
  // The dumps sent once the port is quiet: the values they carry for index.
  auto dumpedValues = [&](int64_t index) {
    std::vector<int64_t> out;
    for (const auto& m : settled())
      if (isDump(m)) out.push_back(Rodo_UnPack_Module::Decode(m).values[static_cast<size_t>(index)]);
    return out;
  };
  Module_New_Module::StoreParam(102, 10, ParamOrigin::Program, false);  // the preset pairs are shown
  Module_New_Module::StoreParam(103, 10, ParamOrigin::Program, false);
  host.DisplayCont();

  struct Case {
    AdvPanel* panel;
    int64_t key, param, before;
    int dx;  // pixels the pointer moves sideways (0: a click)
    const char* shown;
    int64_t after;
  };
  const Case cases[] = {
      {host.PGMC, 99, 99, 64 * 128 + 64, 10, "Hi: 5", 69 * 128 + 64},     // two pixels a step
      {host.PGMC, 109, 99, 64 * 128 + 64, -10, "Lo: -5", 64 * 128 + 59},  // the low half alone
      {host.PGMC, 101, 101, 10 * 128 + 100, 300, "Hi: 63", 127 * 128 + 100},
      {host.PGMC, 110, 101, 10 * 128 + 100, -300, "Lo: -64", 10 * 128},
      {host.KEYTSC, 16, 16, 32768, 10, "138", 138 * 256},  // a step of 256 a pixel
      {host.KEYTSC, 104, 104, 32768, 300, "255", 255 * 256},
      {host.KEYTSC, 16, 16, 32769, 0, "128", 32769},  // a click: the value as it stands, sent again
      {host.PGMC, 109, 99, 1234, 0, "Lo: +18", 1234},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SCOPED_TRACE(c.dx);
    Module_New_Module::StoreParam(c.param, c.before, ParamOrigin::Program, false);
    c.panel->update();
    settled();
    clearSent();
    stored.clear();
    heard.clear();
    const AdvBox& box = boxOf(*c.panel, c.key);
    const QPoint at = centreOf(box);
    QTest::mousePress(c.panel, Qt::LeftButton, Qt::NoModifier, at);
    if (c.dx != 0) {
      moveTo(c.panel, at + QPoint(c.dx / 2, 0));
      moveTo(c.panel, at + QPoint(c.dx, 0));
    }
    EXPECT_EQ(c.panel->boxText(box), c.shown);
    EXPECT_EQ(par(static_cast<int>(c.param)), c.before) << "shown, not stored";
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(settled().empty());
    QTest::mouseRelease(c.panel, Qt::LeftButton, Qt::NoModifier, at + QPoint(c.dx, 0));
    EXPECT_EQ(par(static_cast<int>(c.param)), c.after);
    EXPECT_EQ(stored, (Stored{{c.param, ParamOrigin::Editor}}));
    EXPECT_EQ(heard, redrawn(c.param));
    EXPECT_EQ(dumpedValues(c.param), std::vector<int64_t>{c.after});
    EXPECT_EQ(c.panel->boxText(box), c.shown);
  }

  // A value that arrives from the instrument during a drag of the high half
  // keeps its low half; the dragged half is what the release stores.
  Module_New_Module::StoreParam(99, 64 * 128 + 64, ParamOrigin::Program, false);
  settled();
  clearSent();
  const QPoint hi = centreOf(boxOf(*host.PGMC, 99));
  QTest::mousePress(host.PGMC, Qt::LeftButton, Qt::NoModifier, hi);
  moveTo(host.PGMC, hi + QPoint(4, 0));
  std::array<int64_t, 112> panel{};
  for (size_t i = 0; i < panel.size(); ++i) panel[i] = par(static_cast<int>(i));
  panel[99] = 20 * 128 + 7;
  std::array<int64_t, 24> name{};
  name.fill(' ');
  fake->inject(MidiBackend::InstrumentIn,
               Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(panel, name, A_____A.CatBit)));
  ASSERT_TRUE(QTest::qWaitFor([] { return par(99) == 20 * 128 + 7; }, 30000));
  EXPECT_EQ(host.PGMC->boxText(boxOf(*host.PGMC, 99)), "Hi: 2");
  EXPECT_EQ(host.PGMC->boxText(boxOf(*host.PGMC, 109)), "Lo: -57");
  stored.clear();
  heard.clear();
  QTest::mouseRelease(host.PGMC, Qt::LeftButton, Qt::NoModifier, hi + QPoint(4, 0));
  EXPECT_EQ(par(99), 66 * 128 + 7);
  EXPECT_EQ(stored, (Stored{{99, ParamOrigin::Editor}}));
  EXPECT_EQ(heard, redrawn(99));
  EXPECT_EQ(dumpedValues(99), std::vector<int64_t>{66 * 128 + 7}) << "the panel dump was not answered";

  // A step box reports once a click, with its next value.
  Module_New_Module::StoreParam(78, 1, ParamOrigin::Program, false);
  settled();
  clearSent();
  stored.clear();
  heard.clear();
  QTest::mouseClick(host.KEYTSC, Qt::LeftButton, Qt::NoModifier, centreOf(boxOf(*host.KEYTSC, 78)));
  EXPECT_EQ(par(78), 0);
  EXPECT_EQ(stored, (Stored{{78, ParamOrigin::Editor}}));
  EXPECT_EQ(heard, redrawn(78));
  EXPECT_EQ(dumpedValues(78), std::vector<int64_t>{0});
}

TEST_F(ClassicView, ProgramBarRenamesCategorisesAndAsksForThePanel) {
  Rodo_Banks::SetCurrentBank(6);
  Rodo_Banks::SetCurrentProgram(127);
  A_____A.CatBit = 2;
  A_____A.MV_Name = {"Warm Pad    ", "Slow Attack "};
  QPointer<MoonLG> w = openSettled();
  BarMainClass& bar = *w->BarMainC;
  zidtest::ScriptedDialogs dialogs;

  // The program field opens the bar under it, filled from the edit buffer; the panel takes no mouse input.
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  ASSERT_TRUE(bar.isVisible());
  EXPECT_EQ(bar.pos(), QPoint(12, 20));
  EXPECT_EQ(bar.ParC[5].Caption, "Preset  G-128");
  EXPECT_EQ(bar.ParC[0].Caption, "Warm Pad    ");
  EXPECT_EQ(bar.ParC[2].Caption, "3 - " + A_____A.CatLabel[2]);
  EXPECT_FALSE(w->MoonC->isEnabled());
  // A second press on the field changes nothing.
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  EXPECT_TRUE(bar.isVisible());

  // A name row opens the editor over it with the trimmed caption; nothing is sent.
  clearSent();
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 100));
  ASSERT_TRUE(w->RenText->isVisible());
  EXPECT_EQ(w->RenText->text(), "Warm Pad");
  EXPECT_EQ(w->RenText->geometry(), QRect(7, 92, 235, 33));
  EXPECT_FALSE(w->RenText->hasFocus());
  if (qApp->devicePixelRatio() == 1) save(*w, "classic-programbar.png");
  EXPECT_TRUE(settled().empty());

  // One typed key: one dump carrying the new name, and no note.
  QTest::mouseClick(w->RenText, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
  w->RenText->end(false);
  QTest::keyClick(w->RenText, 's');
  auto s = settled();
  ASSERT_EQ(s.size(), 1u);
  ASSERT_TRUE(isDump(s[0]));
  std::string decoded;
  for (int64_t c : Rodo_UnPack_Module::Decode(s[0]).name) decoded += static_cast<char>(c);
  EXPECT_EQ(decoded, "Warm Pads   Slow Attack ");
  EXPECT_EQ(A_____A.MV_Name[0], "Warm Pads   ");
  // A character of more than one byte is refused: nothing changes, nothing is sent.
  clearSent();
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u20AC"));
  QApplication::sendEvent(w->RenText, &euro);
  EXPECT_EQ(w->RenText->text(), "Warm Pads");
  EXPECT_TRUE(settled().empty());
  // The editor takes 12 characters: the row shows what is sent.
  QTest::keyClicks(w->RenText, "XYZW");
  EXPECT_EQ(w->RenText->text(), "Warm PadsXYZ");
  EXPECT_EQ(bar.ParC[0].Caption, "Warm PadsXYZ");
  // Return closes the editor and sends nothing more.
  clearSent();
  QTest::keyClick(w->RenText, Qt::Key_Return);
  EXPECT_FALSE(w->RenText->isVisible());
  EXPECT_TRUE(settled().empty());

  // The category menu: a dismissed menu sends nothing; row 4 sends one dump and shows "5 - ".
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 180));
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  EXPECT_EQ(dialogs.popUps[0].items.size(), 32u);
  EXPECT_EQ(A_____A.CatBit, 2);
  EXPECT_TRUE(settled().empty());
  dialogs.popUpChoices = {ClassicRules::categoryText(4)};
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 180));
  s = settled();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(Rodo_UnPack_Module::Decode(s[0]).category, 4);
  EXPECT_EQ(bar.ParC[2].Caption, "5 - " + A_____A.CatLabel[4]);

  // "Receive Preset" asks for the panel; "Write Preset" opens the write window over this one.
  clearSent();
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(130, 215));
  s = settled();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_TRUE(isPanelRequest(s[0]));
  struct Uninstall {
    ~Uninstall() {
      delete WriteSnd::instance();
      WindowHooks::UninstallAll();
    }
  } uninstall;
  WindowHooks::InstallAll();  // the Write Panel opens through the start-up's hook
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(26, 209));
  ASSERT_NE(WriteSnd::instance(), nullptr);
  EXPECT_TRUE(WriteSnd::instance()->isVisible());
  EXPECT_EQ(WriteSnd::instance()->parentWidget(), w);
  QTest::mouseClick(WriteSnd::instance()->cancelButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([] { return WriteSnd::instance() == nullptr; }, 5000));
  // The edges of the button are not on it; the number line is never hit.
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(25, 210));
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(40, 80));
  EXPECT_EQ(WriteSnd::instance(), nullptr);

  // The drag strip moves the bar with the mouse.
  QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(100, 5));
  QMouseEvent drag(QEvent::MouseMove, QPointF(130, 12), bar.mapToGlobal(QPointF(130, 12)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&bar, &drag);
  QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(130, 12));
  EXPECT_EQ(bar.pos(), QPoint(42, 27));

  // Leaving the bar closes it and gives the panel its mouse back.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&bar, &leave);
  EXPECT_FALSE(bar.isVisible());
  EXPECT_TRUE(w->MoonC->isEnabled());
  // Opened again, it is back under the field.
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  EXPECT_EQ(bar.pos(), QPoint(12, 20));
  // "Advanced Settings" closes it.
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
  EXPECT_FALSE(bar.isVisible());
}

TEST_F(ClassicView, MenuCommands) {
  QPointer<MoonLG> w = openSettled();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  MenuEdit& menu = *w->Menu;

  // Items whose windows are not built here are unavailable until their hook is filled.
  for (const char* name : {"MidiMidiSetup", "FileShowBanks", "EditWrite", "OptionsShowRodo", "FileAbout"})
    EXPECT_FALSE(menu.item(name)->isEnabled()) << name;
  int setups = 0;
  BankWindowHooks.showMidiSetup = [&] { ++setups; };
  w->UpdateHookItems();
  ASSERT_TRUE(menu.item("MidiMidiSetup")->isEnabled());
  menu.item("MidiMidiSetup")->trigger();
  EXPECT_EQ(setups, 1);

  // Cmd+U asks for the panel.
  clearSent();
  QTest::keyClick(w, Qt::Key_U, Qt::ControlModifier);
  auto s = settled();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_TRUE(isPanelRequest(s[0]));

  // Copy, an edit, then Paste: the copied program goes back to the instrument.
  Module_New_Module::StoreParam(32, 1000, ParamOrigin::Program, false);
  QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(A_____A.COPY_RODO_COUNT, 1);
  Module_New_Module::StoreParam(32, 50000, ParamOrigin::Program, false);
  clearSent();
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  s = settled();
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(Rodo_UnPack_Module::Decode(s.back()).values[32], 1000);

  // The resolution items set BITRES and their marks, also when chosen again.
  for (int round = 0; round < 2; ++round) {
    menu.item("mnuRes0")->trigger();
    EXPECT_EQ(A_____A.BITRES, 256);
    EXPECT_TRUE(menu.item("mnuRes0")->isChecked());
    EXPECT_FALSE(menu.item("mnuRes1")->isChecked());
  }
  menu.item("mnuRes1")->trigger();
  EXPECT_EQ(A_____A.BITRES, 1);
  EXPECT_TRUE(menu.item("mnuRes1")->isChecked());

  // "On-Line" opens the help page; "Rename" opens the program bar.
  QUrl opened;
  HelpOnLine::SetOpener([&](const QUrl& u) {
    opened = u;
    return true;
  });
  menu.item("HelpOnLine")->trigger();
  HelpOnLine::SetOpener(nullptr);
  EXPECT_EQ(opened, HelpOnLine::PageUrl());
  EXPECT_EQ(opened.path(), "/veza/zidedav/help");
  menu.item("EditRename")->trigger();
  EXPECT_TRUE(w->BarMainC->isVisible());

  // "Close" closes this window only.
  menu.item("CloseMenu")->trigger();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(MoonLG::exists(), nullptr);
  EXPECT_FALSE(A_____A.EDIT_LG_ON);
}

// Write and Show Rodo open the same windows as the Expert view's items, through
// the hooks the start-up fills; over this window, with the items available.
TEST_F(ClassicView, WriteAndShowRodoOpenThroughTheStartUpsHooks) {
  struct Cleanup {
    ~Cleanup() {
      delete WriteSnd::instance();
      delete SmRodo::current();
      WindowHooks::UninstallAll();
    }
  } cleanup;
  QPointer<MoonLG> w = openSettled();
  WindowHooks::InstallAll();
  w->UpdateHookItems();
  MenuEdit& menu = *w->Menu;
  ASSERT_TRUE(menu.item("EditWrite")->isEnabled());
  ASSERT_TRUE(menu.item("OptionsShowRodo")->isEnabled());
  menu.item("EditWrite")->trigger();
  ASSERT_NE(WriteSnd::instance(), nullptr);
  EXPECT_EQ(WriteSnd::instance()->parentWidget(), w);
  menu.item("OptionsShowRodo")->trigger();
  ASSERT_NE(SmRodo::current(), nullptr);
  EXPECT_TRUE(SmRodo::current()->isVisible());
}

TEST_F(ClassicView, DisplaySettingsZoom) {
  QPointer<MoonLG> w = openSettled();
  const int opening = w->MoonC->width();
  w->Menu->item("OptionsDisplaySettings")->trigger();
  QPointer<BandC> d = BandC::exists();
  ASSERT_NE(d, nullptr);
  QApplication::processEvents();
  // It opens on "Custom" with the slider at 8 and the panel untouched.
  EXPECT_EQ(d->ComboBox1->currentText(), "Custom");
  EXPECT_EQ(d->Slider1->value(), 8);
  EXPECT_EQ(w->MoonC->width(), opening);
  EXPECT_FALSE(d->MenuB->isHidden());
  if (qApp->devicePixelRatio() == 1) save(*d, "classic-display-settings.png");

  // Down five times to "1 : 3": the panel is 1003 wide and stays so through a resize.
  d->ComboBox1->setFocus();
  for (int k = 0; k < 5; ++k) QTest::keyClick(d->ComboBox1, Qt::Key_Down);
  EXPECT_EQ(d->ComboBox1->currentText(), "1 : 3");
  EXPECT_TRUE(d->Slider1->isHidden());
  EXPECT_EQ(w->MoonC->width(), 1003);
  EXPECT_EQ(w->Movable2->y(), w->MoonC->y() + w->MoonC->height() + 10);
  w->resize(1500, 500);
  QApplication::processEvents();
  EXPECT_EQ(w->MoonC->width(), 1003);

  // Back to "Custom": the slider shows and sets the width at each step.
  QTest::keyClick(d->ComboBox1, Qt::Key_Home);
  EXPECT_EQ(d->ComboBox1->currentText(), "Custom");
  EXPECT_FALSE(d->Slider1->isHidden());
  const struct {
    Qt::Key key;
    int width;
  } slider[] = {{Qt::Key_Right, 3344}, {Qt::Key_Right, 3010}, {Qt::Key_End, 376}, {Qt::Key_Home, 3762}};
  for (const auto& c : slider) {
    QTest::keyClick(d->Slider1, c.key);
    EXPECT_EQ(w->MoonC->width(), c.width);
  }

  // Knob values and the menu bar follow their boxes at once.
  A_____A.PaintLabelON = false;
  QTest::mouseClick(d->PaintLabels, Qt::LeftButton);
  EXPECT_TRUE(A_____A.PaintLabelON);
  QTest::mouseClick(d->MenuB, Qt::LeftButton);
  EXPECT_FALSE(w->menuBar()->isVisible());
  QTest::mouseClick(d->MenuB, Qt::LeftButton);

  // Cancel gives back the opening width and the zoom that gave it: a resize follows the window again.
  QTest::mouseClick(d->PushButton1, Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(BandC::exists(), nullptr);
  EXPECT_EQ(w->MoonC->width(), opening);
  w->resize(1400, 500);
  QApplication::processEvents();
  EXPECT_EQ(w->MoonC->width(), w->centralWidget()->width());

  // "1 : 2" with OK keeps 1505 through resizes.
  w->Menu->item("OptionsDisplaySettings")->trigger();
  d = BandC::exists();
  d->ComboBox1->setFocus();
  for (int k = 0; k < 7; ++k) QTest::keyClick(d->ComboBox1, Qt::Key_Down);
  EXPECT_EQ(d->ComboBox1->currentText(), "1 : 2");
  QTest::mouseClick(d->PushButton2, Qt::LeftButton);
  w->resize(1200, 500);
  QApplication::processEvents();
  EXPECT_EQ(w->MoonC->width(), 1505);
}


TEST_F(ClassicView, WhatTheInstrumentSendsShowsWithoutEcho) {
  screen = 1220;
  QPointer<MoonLG> w = openSettled();
  w->MoonBarC_ShowMenu(10);
  while (!w->AdvC->isVisible()) w->tTimer_Action();
  clearSent();
  // A panel dump at the input: every control, the LCD, the field and the open panels.
  std::array<int64_t, 112> values{};
  for (int i = 0; i < 112; ++i) values[static_cast<size_t>(i)] = static_cast<int64_t>(A_____A.SlidMin[static_cast<size_t>(i)]);
  values[46] = 0;
  values[53] = 2;
  values[61] = 0;
  values[17] = 40000;
  values[111] = 3;
  values[79] = 1;
  std::array<int64_t, 24> name{};
  const std::string text = "Input Lead  Second Half ";
  for (size_t k = 0; k < 24; ++k) name[k] = static_cast<unsigned char>(text[k]);
  Rodo_Banks::SetCurrentBank(2);
  Rodo_Banks::SetCurrentProgram(9);
  fake->inject(MidiBackend::InstrumentIn, Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, name, 5)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->MoonBarC->PatchName.startsWith("C-010  Input Lead"); }, 30000));
  EXPECT_EQ(w->MoonBarC->PatchName, "C-010  Input Lead    Second Half ");
  EXPECT_EQ(w->MoonC->CName[0], "Input Lead  ");
  EXPECT_EQ(w->MoonC->ParC[46]->Value, 3);
  EXPECT_EQ(w->MoonC->ParC[53]->Value, 5);
  EXPECT_EQ(w->MoonC->ParC[61]->Value, 1);
  EXPECT_EQ(w->MoonC->ParC[17]->Value, 40000);
  EXPECT_EQ(status(*w).toStdString(), "6 - " + A_____A.CatLabel[5]);
  const AdvPanel& glide = *w->AdvC->GlideC;
  EXPECT_EQ(glide.boxText(glide.boxes[0]), "4 Legato Glide back to 1st only");
  EXPECT_FALSE(A_____A.GONOT);

  // A switch controller flips its switch and writes its text.
  const auto controller = Module_New_Module::ParamDefinition(61).Controller;
  fake->inject(MidiBackend::InstrumentIn, cc(0xB0, static_cast<int>(controller), 0x00));
  ASSERT_TRUE(QTest::qWaitFor([&] { return par(61) == 1; }, 30000));
  QApplication::processEvents();
  EXPECT_EQ(w->MoonC->ParC[61]->Value, 0);
  EXPECT_EQ(status(*w).toStdString(), Rodo_Edit_Module::ParLabel(61));
  EXPECT_TRUE(settled().empty());
  EXPECT_FALSE(A_____A.GONOT);
}

TEST_F(ClassicView, AnEnvelopePointSendsItsPair) {
  screen = 1220;
  Module_New_Module::StoreParam(37, 20000, ParamOrigin::Program, false);
  QPointer<MoonLG> w = openSettled();
  w->MoonBarC_ShowMenu(10);
  while (!w->AdvC->isVisible()) w->tTimer_Action();
  QApplication::processEvents();
  EnvClass& env = *w->AdvC->EnvF;
  clearSent();
  const QPoint handle(env.Eleft + env.XX[1], env.ETop + env.YY[1]);
  QTest::mousePress(&env, Qt::LeftButton, Qt::NoModifier, handle);
  QMouseEvent move(QEvent::MouseMove, QPointF(handle + QPoint(12, 0)), env.mapToGlobal(QPointF(handle + QPoint(12, 0))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&env, &move);
  QTest::mouseRelease(&env, Qt::LeftButton, Qt::NoModifier, handle + QPoint(12, 0));
  const auto s = settled();
  ASSERT_GE(s.size(), 2u);
  EXPECT_NE(par(37), 20000);
  // The two controller messages of the attack, high then low.
  const int high = static_cast<unsigned char>(s[s.size() - 2][1]);
  EXPECT_EQ(static_cast<unsigned char>(s[s.size() - 2][0]), 0xB0);
  EXPECT_EQ(static_cast<unsigned char>(s.back()[1]), high + 32);
  EXPECT_EQ(static_cast<unsigned char>(s[s.size() - 2][2]), par(37) / 512);
  if (qApp->devicePixelRatio() == 1) save(*w->AdvC->ENVSC, "classic-adv-envelope.png");
}


TEST_F(ClassicView, WithoutPicturesEverythingStillPaints) {
  ResourcePath::setFolder(QString::fromStdString(zidtest::makeTempDir("nopics")));
  Pictures::forgetAll();
  screen = 1220;
  QPointer<MoonLG> w = openSettled();
  QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  ASSERT_TRUE(w->BarMainC->isVisible());
  const QImage bar = w->BarMainC->grab(QRect(0, 0, BarMainClass::kWidth, BarMainClass::kHeight)).toImage();
  EXPECT_EQ(bar.pixelColor(3, 50), QColor(0x2A2A2A));
  w->MoonBarC_ShowMenu(10);
  while (!w->AdvC->isVisible()) w->tTimer_Action();
  w->Menu->item("OptionsDisplaySettings")->trigger();
  ASSERT_NE(BandC::exists(), nullptr);
  EXPECT_FALSE(w->grab().isNull());
  EXPECT_FALSE(BandC::exists()->grab().isNull());
  Pictures::forgetAll();
}

}  // namespace
