// A session with the real bank window, real boxes answered as a user would
// and the preferences in a temporary folder: the work done survives the quit
// and a second start, and the library file saved loads it back.

#include "BankOpsSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/program/Rodo_Program.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/DragDrop.h"
#include "support/TestEnv.h"
#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/CatLabel.h"
#include "ui/banks/MBANK.h"
#include "ui/core/ProgramDrag.h"
#include "ui/app/App.h"
#include "ui/app/WindowHooks.h"
#include "ui/files/ModalDriver.h"
#include "ui/files/QtUserDialogs.h"
#include "ui/menus/MenuBank.h"
#include "ui/resources/ResourcePath.h"

namespace {

using filesuitest::ModalDriver;

QAbstractButton* Button(QWidget* w, const QString& text) {
  for (auto* b : w->findChildren<QAbstractButton*>()) {
    if (b->text().remove('&') == QString(text).remove('&')) return b;
  }
  return nullptr;
}

std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

void ResetAll() {
  MBANK::release();
  A_____A.reset();
  ZZZZA.reset();
  Rodo_Lib_Module::reset();
  Rodo_Bank_Module::reset();
  Files_Hooks::reset();
  MidiHooks.reset();
  BankWindowHooks.reset();
}

MBANK* Start(App& app) {
  app.Event_Open();
  WindowHooks::InstallModelSeams();  // the real boxes, again for a second start
  AppBase::ScreenWidth = [](int) { return 1920; };
  app.MakeDefaultView();
  MBANK* w = MBANK::instance();
  w->TimerIntr->stop();
  w->show();
  w->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  return w;
}

void ClickRow(BankListView* list, int viewRow, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  list->scrollTo(list->model()->index(viewRow, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, list->visualRect(list->model()->index(viewRow, 1)).center());
}

TEST(BankEndToEnd, WorkSurvivesTheQuitAndTheLibraryFileLoadsItBack) {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  const QString dir = QString::fromStdString(zidtest::makeTempDir("bank-e2e"));
  std::string copied, renamed = "Renamed In Test";
  std::vector<std::string> dragged;
  ResetAll();
  // The instrument's ports: a recording fake, so start-up finds a MIDI client.
  Midi_OSX_Module::SetBackendFactory([] {
    auto f = std::make_unique<FakeMidiBackend>();
    f->sourceNames = {"Synth:out"};
    f->destinationNames = {"Synth:in"};
    return f;
  });
  {
    App app;
    MBANK* w = Start(app);
    ModalDriver driver;
    // Bank B holds a factory bank.
    QTest::mouseClick(w->BankNo[1], Qt::LeftButton);
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "_RodoBanksJubileeEdition_Action", Qt::DirectConnection));
    ASSERT_TRUE(Rodo_Banks::Slot(1, 4) && Rodo_Banks::Slot(1, 4)->OK());
    copied = Rodo_Banks::Slot(1, 4)->Name;

    // Row 5, Ctrl+C, row 10, Ctrl+V, "&OK".
    ClickRow(w->PrGrid, 4);
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(w->mnuPaste->isEnabled());
    ClickRow(w->PrGrid, 9);
    driver.then([](QWidget* box) { Button(box, "&OK")->click(); });
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(Rodo_Banks::Slot(1, 9)->Name, copied);

    // Category 7 renamed in place.
    QTest::mouseClick(w->CatN[7], Qt::LeftButton);
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "_mnuRenCat_Action", Qt::DirectConnection));
    w->EditCat->selectAll();
    QTest::keyClicks(w->EditCat, "Bass");
    QTest::mouseClick(w->CatN[0], Qt::LeftButton);
    EXPECT_EQ(A_____A.CatLabel[7], "Bass");

    // A program renamed in its dialog.
    ClickRow(w->PrGrid, 20);
    QTest::mouseDClick(w->PrGrid->viewport(), Qt::LeftButton, Qt::NoModifier,
                       w->PrGrid->visualRect(w->PrGrid->model()->index(20, 1)).center());
    banktest::RenameInDialog(renamed);
    EXPECT_EQ(Trim(Rodo_Banks::Slot(1, 20)->Name), renamed);

    // Two bank rows dragged onto the library drop area (category 0 shown).
    std::unique_ptr<QMimeData> started;
    ProgramDrag::SetStartObserver([&started](const QMimeData& d) {
      started.reset(new QMimeData);
      for (const QString& f : d.formats()) started->setData(f, d.data(f));
    });
    ClickRow(w->PrGrid, 30);
    ClickRow(w->PrGrid, 31, Qt::ControlModifier);
    // The drag leaves from the other selected row (a press where the last click was would be a double click).
    const QPoint from = w->PrGrid->visualRect(w->PrGrid->model()->index(30, 1)).center();
    QTest::mousePress(w->PrGrid->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(w->PrGrid->viewport(), from + QPoint(3, 1));
    QTest::mouseMove(w->PrGrid->viewport(), from + QPoint(QApplication::startDragDistance() + 4, 2));
    QTest::mouseRelease(w->PrGrid->viewport(), Qt::LeftButton, Qt::NoModifier,
                        from + QPoint(QApplication::startDragDistance() + 4, 2));
    ProgramDrag::SetStartObserver({});
    ASSERT_TRUE(started);
    EXPECT_TRUE(zidtest::deliverDrop(w->LCan, started.get()).dropAccepted);
    ASSERT_EQ(Rodo_Lib_Module::LIB_SIZE[0], 2);
    dragged = {Trim(Rodo_Banks::Slot(1, 30)->Name), Trim(Rodo_Banks::Slot(1, 31)->Name)};

    // The library saved as a ".mvl" file.
    driver.then([dir](QWidget* d) {
      auto* fd = qobject_cast<QFileDialog*>(d);
      ASSERT_NE(fd, nullptr);
      fd->selectFile(dir + "/session");
      QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "_mnuLibSave_Action", Qt::DirectConnection));
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(std::filesystem::exists(QtUserDialogs::toPath(dir + "/session.mvl")));

    // Quit, Yes.
    driver.then([](QWidget* box) { Button(box, "Yes")->click(); });
    app.requestQuit();
    EXPECT_TRUE(app.isQuitting());
    ResetAll();
  }
  {
    App app;
    MBANK* w = Start(app);
    EXPECT_EQ(Rodo_Banks::Slot(1, 9)->Name, copied);
    EXPECT_EQ(Trim(Rodo_Banks::Slot(1, 20)->Name), renamed);
    EXPECT_EQ(A_____A.CatLabel[7], "Bass");
    EXPECT_EQ(w->CatN[7]->text(), "Bass");
    ASSERT_EQ(Rodo_Lib_Module::LIB_SIZE[0], 2);
    EXPECT_EQ(Trim(Rodo_Lib_Module::LIB_RODO[0][0]->Name), dragged[0]);
    EXPECT_EQ(Trim(Rodo_Lib_Module::LIB_RODO[0][1]->Name), dragged[1]);

    // The ".mvl" file loads both programs back into an empty library.
    Rodo_Lib_Module::reset();
    // The open choice is answered at the seam: the static open dialog does not
    // come up as a modal widget on the offscreen platform.
    const std::string mvl = QtUserDialogs::toPath(dir + "/session.mvl");
    UserDialogs::current().onChooseOpenFile = [mvl](const std::string&, const std::vector<std::string>&) {
      return mvl;
    };
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "_mnuLibLoad_Action", Qt::DirectConnection));
    int found = 0;
    for (int c = 0; c < 32; ++c)
      for (int i = 0; i < Rodo_Lib_Module::LIB_SIZE[c]; ++i) {
        const std::string n = Trim(Rodo_Lib_Module::LIB_RODO[c][i]->Name);
        if (n == dragged[0] || n == dragged[1]) ++found;
      }
    EXPECT_EQ(found, 2);
    // Nothing of this run is saved again.
    std::filesystem::remove(Rodo_Lib_Module::LibraryFilePath());
    ResetAll();
  }
  Midi_OSX_Module::KillMidi_OSX();
  Midi_OSX_Module::SetBackendFactory(nullptr);
  UserDialogs::current().reset();
  ResourcePath::setFolder(QString());
}

}  // namespace
