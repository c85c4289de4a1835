/*
 * Builds an App and checks the bank window MBANK together with the menu bar. The tests cover the
 * window's title, sizes and status line, what the menu items do when triggered, the quit prompt on
 * closing, and the handler for uncaught exceptions. MBANK stays alive until MBANK::release(), so
 * each test releases it and the next one starts with a fresh window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <stdexcept>

#include "model/core/A_____A.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/app/MenuBarApp.h"

namespace {

TEST(AppWindow, BankWindowFrame) {
  App app;
  MBANK* w = MBANK::instance();
  EXPECT_EQ(MBANK::instance(), w) << "one instance for the run";
  EXPECT_EQ(w->windowTitle(), "Quentara");
  // The design sizes are the content area's; the menu bar is added where it is inside the window.
  EXPECT_EQ(w->Canvas->size(), QSize(1280, 740));
  // A native menu bar takes no room in the window; otherwise its hinted height is added to the 600
  // by 600 minimum.
  const int bar = w->menuBar()->isNativeMenuBar() ? 0 : w->menuBar()->sizeHint().height();
  EXPECT_EQ(w->minimumSize(), QSize(600, 600 + bar));
  ASSERT_NE(w->Stat, nullptr);
  EXPECT_EQ(w->Stat->text(), "-");
  // Opened, the status line sits under the bank list fitted to the height (740: 563 high from 78).
  EXPECT_EQ(w->Stat->geometry(), QRect(10, 78 + 563 + 2, 348, 15));
  EXPECT_EQ(w->Stat->palette().color(QPalette::WindowText), QColor(0xFF, 0xB7, 0xB7));
  EXPECT_TRUE(w->FileMenu->actions().contains(app.quitAction()));
  MBANK::release();
  EXPECT_FALSE(MBANK::exists());
}

TEST(AppWindow, ApplicationMenuItems) {
  App app;
  MenuBarApp* bar = app.menuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->EditMenu->title(), "Edit");
  EXPECT_EQ(bar->VoiceMenu->text(), "Duvedid Editing Panel");
  EXPECT_EQ(bar->EditDuvedidBanks->text(), "Duvedid Banks");
  EXPECT_EQ(bar->VoiceMenu->objectName(), "VoiceMenu");
  EXPECT_EQ(bar->EditDuvedidBanks->objectName(), "EditDuvedidBanks");

  // The editing-panel item shows the Classic view whatever view is chosen.
  A_____A.Edit_Clasic = false;
  int shown = 0;
  // The hook replaces the real display so the test can count calls; it is set back to nullptr
  // afterwards.
  App::showClassicView = [&shown] { ++shown; };
  bar->VoiceMenu->trigger();
  EXPECT_EQ(shown, 1);
  App::showClassicView = nullptr;

  ASSERT_FALSE(MBANK::exists());
  bar->EditDuvedidBanks->trigger();
  ASSERT_TRUE(MBANK::exists());
  EXPECT_TRUE(MBANK::instance()->isVisible());
  MBANK::release();
  // Puts back the shared editor state that Edit_Clasic changed.
  A_____A.reset();
}

TEST(AppWindow, ClosingTheBankWindowAsksToQuit) {
  zidtest::ScriptedDialogs dialogs;
  App app;
  MBANK* w = MBANK::instance();
  w->show();
  // The scripted dialog answers with button 1, so close() returns false and no quit starts.
  dialogs.answers = {1};  // No
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0], "Are you sure you want to exit?");
  EXPECT_FALSE(app.isQuitting());
  MBANK::release();
}

TEST(AppWindow, UnhandledExceptionIsWrittenAndSwallowed) {
  testing::internal::CaptureStderr();
  bool handled = false;
  try {
    throw std::runtime_error("table index out of range");
  } catch (...) {
    // The handler writes the message and the given source name to standard error, and returns true
    // to swallow it.
    handled = App::Event_UnhandledException(std::current_exception(), "MBANK");
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(handled);
  EXPECT_NE(err.find("table index out of range"), std::string::npos);
  EXPECT_NE(err.find("MBANK"), std::string::npos);
}

}  // namespace
