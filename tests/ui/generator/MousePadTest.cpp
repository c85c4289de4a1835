/*
 * Exercises the X-Y pad window as a single instance: how ShowXYPad opens it, how the state file
 * soundPad.prfn in the preferences folder is read when the pad is first built and written when the
 * event loop quits, how closing only hides it, and that keys send notes through the fake port. A
 * final test opens the real parameter menu through QtUserDialogs, reads its top entries from a
 * timer while Pad_Pop waits, and saves a picture of the FILTERS submenu.
 */
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <fstream>

#include "GeneratorUiSupport.h"
#include "model/generator/GeneratParClass.h"
#include "model/generator/New_Generat_Module.h"
#include "model/program/Rodo_Program.h"
#include "support/ScriptedDialogs.h"
#include "ui/generator/GenControls.h"
#include "ui/generator/MorphGraph.h"
#include "ui/files/QtUserDialogs.h"
#include "ui/generator/MousePad.h"
#include "ui/generator/PadControl.h"

namespace {

class Window : public gentest::WithFakeMidi {
 protected:
  void SetUp() override {
    // Base set-up first and base tear-down last; between them no pad instance or state file
    // survives from another test.
    gentest::WithFakeMidi::SetUp();
    MousePad::destroyInstance();
    std::filesystem::remove(statePath());
  }
  void TearDown() override {
    MousePad::destroyInstance();
    std::filesystem::remove(statePath());
    gentest::WithFakeMidi::TearDown();
  }
  static std::string statePath() { return Additions_Module::Path_Pref_Folder() + "soundPad.prfn"; }
  static void writeState(const std::string& bytes) { std::ofstream(statePath(), std::ios::binary) << bytes; }
  static std::string readState() {
    std::ifstream in(statePath(), std::ios::binary);
    // Reads the whole file as bytes; a missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Runs the event loop once and ends it, as the editor's quit does.
  static void quitRun() {
    // A zero timer fires once exec starts running events, so exec returns after one pass.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
};

TEST_F(Window, FirstRunOpensOnPresetZeroAndQuitWritesThePad) {
  EXPECT_FALSE(GenConstModule::MousePad_ON);
  MousePad::ShowXYPad();
  MousePad* w = MousePad::instance();
  EXPECT_TRUE(GenConstModule::MousePad_ON);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "X-Y Pad");
  EXPECT_EQ(w->size(), QSize(204, 355));
  EXPECT_EQ(w->PadC()->geometry(), QRect(10, 14, 184, 341));
  EXPECT_TRUE(w->windowFlags() & Qt::Tool);
  // With no state file the pad opens on preset 0.
  EXPECT_EQ(w->PadC()->Presets()->tag, 0);
  // Y-B set to 20 shows up later as byte 91 of the saved record.
  w->PadC()->Set_PadY_B(20);
  gentest::press(w->PadC()->P_A_D(), {10, 10});
  gentest::dragTo(w->PadC()->P_A_D(), {60, 40});
  QImage shot(w->size() * w->devicePixelRatioF(), QImage::Format_ARGB32);
  shot.setDevicePixelRatio(w->devicePixelRatioF());
  w->render(&shot);
  shot.save(QString::fromStdString(gentest::screensDir() + "/xypad-window.png"));
  // The corner pixel is the window's own background colour.
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(0x292929));

  quitRun();
  const std::string saved = readState();
  // Quitting wrote a 100-byte record: the preset name first, byte 91 holding Y-B.
  ASSERT_EQ(saved.size(), 100u);
  EXPECT_EQ(saved.substr(0, 18), "Cutoff / Resonance");
  EXPECT_EQ(saved[91], 20);

  // The next run opens on the saved preset, behind the six factory presets.
  MousePad::destroyInstance();
  GenConstModule::MousePad_ON = false;
  MousePad::ShowXYPad();
  PadControl* pad = MousePad::instance()->PadC();
  // The saved preset is added behind the six factory presets at tag 6, so the menu lists seven
  // items.
  EXPECT_EQ(pad->Presets()->tag, 6);
  EXPECT_EQ(pad->PadPC->get_Pad_YB(), 20);
  zidtest::ScriptedDialogs dialogs;
  gentest::click(pad->Presets(), {20, 5});
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  ASSERT_EQ(dialogs.popUps[0].items.size(), 7u);
  EXPECT_EQ(dialogs.popUps[0].items[6].text, "Cutoff / Resonance");
}

TEST_F(Window, ShortStateFilesAreIgnoredAndLongOnesCut) {
  // A 99-byte file is ignored: preset 0 and no stored record.
  writeState(std::string(99, 'a'));
  MousePad::ShowXYPad();
  EXPECT_EQ(MousePad::instance()->PadC()->Presets()->tag, 0);
  EXPECT_FALSE(MousePad::instance()->GF_PADSET.has_value());
  MousePad::destroyInstance();

  // A 130-byte file keeps its first 100 bytes; byte 61 set to 17 shows as the X-A caption ": Osc 1
  // Level".
  std::string rec(130, '\0');
  rec.replace(0, 3, "abc");
  rec[61] = 17;
  writeState(rec);
  MousePad::ShowXYPad();
  MousePad* w = MousePad::instance();
  EXPECT_EQ(w->GF_PADSET->size(), 100u);
  EXPECT_EQ(w->PadC()->Presets()->Caption, "abc");
  EXPECT_EQ(w->PadC()->Pad_X_assign_A()->Caption, ": Osc 1 Level");
}

TEST_F(Window, TheCloseBoxHidesAndTheMenuShowsTheSamePadAgain) {
  MousePad::ShowXYPad();
  MousePad* w = MousePad::instance();
  w->move(40, 50);
  w->PadC()->Set_Preset(3);
  w->PadC()->Set_PadX_A(45);
  // Closing only hides: the instance stays and no file is written.
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(MousePad::instance(), w);
  EXPECT_FALSE(std::filesystem::exists(statePath()));  // nothing written on hiding

  std::string rec(100, '\0');
  rec.replace(0, 5, "other");
  writeState(rec);  // not read again
  // The pad is not rebuilt, so its position and preset 3 with X-A ": LFO Rate" survive and the new
  // file is not read.
  MousePad::ShowXYPad();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->pos(), QPoint(40, 50));
  EXPECT_EQ(w->PadC()->Presets()->Caption, "Oscillator Levels");
  EXPECT_EQ(w->PadC()->Pad_X_assign_A()->Caption, ": LFO Rate");
  EXPECT_EQ(w->PadC()->PadPC->Size(), 5);
}

TEST_F(Window, KeysPlayNotes) {
  MousePad::ShowXYPad();
  MousePad* w = MousePad::instance();
  // With volume 100 and octave 60, Z sends note-on 90 3C 64: note 60 (0x3C) at velocity 100
  // (0x64).
  A_____A.MidiVolume = 100;  // as start-up sets them
  A_____A.octave = 60;
  QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
  QApplication::sendEvent(w, &z);
  EXPECT_TRUE(z.isAccepted());
  const auto sent = sentHex();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], "90 3C 64");
  QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
  QApplication::sendEvent(w, &q);
  EXPECT_TRUE(q.isAccepted());
}

QMenu* openMenu() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible() && m->parent() == nullptr) return m;
  return nullptr;
}

TEST(ParameterMenu, RealMenuShowsTheGroupsAndEscapeGivesTenThousand) {
  QtUserDialogs::fill(UserDialogs::current());
  GeneratParClass g;
  QStringList roots;
  // The 50 ms timer fires inside the menu's own event loop run by Pad_Pop; it records the root
  // entries, renders the FILTERS submenu beside the menu and closes both, so Pad_Pop returns
  // without a choice.
  QTimer::singleShot(50, [&] {
    QMenu* menu = openMenu();
    if (!menu) return;
    QAction* filters = nullptr;
    for (QAction* a : menu->actions()) {
      roots << a->text();
      if (a->text() == "FILTERS") filters = a;
    }
    if (filters && filters->menu()) {
      QMenu* sub = filters->menu();
      const QRect at = menu->actionGeometry(filters);
      // The submenu opens 4 pixels inside the menu's right edge, level with the FILTERS entry.
      sub->popup(menu->mapToGlobal(QPoint(menu->width() - 4, at.top())));
      const qreal dpr = menu->devicePixelRatioF();
      // Wide enough for both menus side by side and as tall as the lower of their bottoms.
      QImage shot(QSize(menu->width() + sub->width(), std::max(menu->height(), at.top() + sub->height())) * dpr,
                  QImage::Format_ARGB32);
      shot.setDevicePixelRatio(dpr);
      shot.fill(QColor(0x292929));
      menu->render(&shot, QPoint(0, 0));
      sub->render(&shot, QPoint(menu->width() - 4, at.top()));
      shot.save(QString::fromStdString(gentest::screensDir() + "/xypad-parmenu.png"));
      sub->close();
    }
    menu->close();
  });
  // Closing the menu without a choice gives 10000.
  EXPECT_EQ(g.Pad_Pop(0, 0), 10000);
  UserDialogs::current().reset();
  // Eleven root entries, from NONE to GLIDE/RELEASE.
  ASSERT_EQ(roots.size(), 11);
  EXPECT_EQ(roots[0], "NONE");
  EXPECT_EQ(roots[10], "GLIDE/RELEASE");
}

}  // namespace
