// The Bank Loader window, offscreen.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <fstream>

#include "ModalDriver.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Param_Hooks.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "support/TestEnv.h"
#include "support/TestPrograms.h"
#include "ui/app/WindowHooks.h"
#include "ui/files/PstLoader.h"

using filesuitest::ModalDriver;

namespace {

// Seeded program data whose name is made from the seed, in category cat.
std::string Data(uint32_t seed, int64_t cat) {
  return zidtest::seededProgramData(seed, "Data " + std::to_string(seed), cat);
}

// One bank as the file lays it out: the data of all 128 programs, then their names padded to 24
// characters each. The offsets in the tests follow from this: 149 bytes of data per program, names
// from 128 * 149 = 19072, and a whole bank of 19072 + 128 * 24 = 22144 bytes.
std::string Block(uint32_t seed) {
  std::string data, names;
  for (int p = 0; p < 128; ++p) {
    data += Data(seed * 1000 + p, p % 32);
    names += Plv_FileM_Module::NameStr("Field " + std::to_string(seed) + "-" + std::to_string(p), 24);
  }
  return data + names;
}

class BankLoaderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    A_____A.reset();
    Files_Hooks::reset();
    // Labels Cat0 to Cat31 let the table's category column be checked by its text.
    for (int c = 0; c < 32; ++c) A_____A.CatLabel[c] = "Cat" + std::to_string(c);
    // The seven resident banks get programs that differ from the file's (seeds from 900000,
    // category 1), so any slot the loader changes can be told apart.
    for (int b = 0; b < 7; ++b) {
      for (int p = 0; p < 128; ++p) {
        auto r = std::make_shared<Rodo_Program>();
        r->setDataStr(Data(900000 + b * 1000 + p, 1));
        Rodo_Banks::Put(b, p, r);
      }
    }
    // all is a seven-bank file, banks A to G, made from seeds 10 to 16.
    for (int b = 0; b < 7; ++b) all += Block(10 + b);
  }
  void TearDown() override {
    Files_Hooks::reset();
    MidiHooks.reset();
    ParamHooks.reset();
    UserDialogs::current().reset();
    A_____A.reset();
  }
  std::string all;
};

TEST_F(BankLoaderWindow, OpensWithItsDefaults) {
  BankLoaderModel m;
  m.Event_Open();
  // The banks are loaded into the model before the window is built from it.
  m.Load_Banks(all);
  PstLoader w(m);
  EXPECT_EQ(w.windowTitle(), "Bank Loader");
  EXPECT_EQ(w.size(), QSize(555, 235));
  EXPECT_TRUE(w.PushL[0]->isChecked());
  for (int k = 1; k < 7; ++k) EXPECT_FALSE(w.PushL[k]->isChecked());
  for (int k = 0; k < 7; ++k) {
    EXPECT_FALSE(w.PushA[k]->isChecked());
    // The target buttons are stacked 24 pixels apart, starting at y 23.
    EXPECT_EQ(w.PushA[k]->geometry(), QRect(394, 23 + 24 * k, 81, 18));
  }
  // Apply stays hidden until a target is chosen.
  EXPECT_FALSE(w.ButApp->isVisibleTo(&w));
  for (QWidget* c :
       {static_cast<QWidget*>(w.ButAll), static_cast<QWidget*>(w.ButAll1), static_cast<QWidget*>(w.ButCancel),
        static_cast<QWidget*>(w.ButClose), static_cast<QWidget*>(w.LDbank)}) {
    EXPECT_TRUE(c->isVisibleTo(&w));
    EXPECT_TRUE(c->isEnabled());
  }
  EXPECT_EQ(w.StaticText3->text(), "Load to:");
  EXPECT_EQ(w.ButAll->toolTip(), "Load banks A-G to banks A-G");
  EXPECT_TRUE(w.ButClose->isDefault());
  ASSERT_EQ(w.LDbank->columnCount(), 4);
  EXPECT_EQ(w.LDbank->horizontalHeaderItem(1)->text(), "Preset");
  EXPECT_EQ(w.LDbank->horizontalHeaderItem(3)->text(), "Category");
  EXPECT_TRUE(w.LDbank->isColumnHidden(2));
  EXPECT_FALSE(w.LDbank->isSortingEnabled());
  ASSERT_EQ(w.LDbank->rowCount(), 128);
  EXPECT_EQ(w.LDbank->item(0, 0)->text(), "A-001");
  // Row 5's name is bank A's sixth 24-character name, at 19072 + 24 * 5 = 19192.
  EXPECT_EQ(w.LDbank->item(5, 1)->text().toStdString(), all.substr(19072 + 24 * 5, 24));
  // Program 5 was built with category 5 % 32 = 5.
  EXPECT_EQ(w.LDbank->item(5, 3)->text(), "Cat5");
  EXPECT_EQ(w.LDbank->item(5, 1)->foreground().color(), QColor(10, 210, 245));
  EXPECT_EQ(w.LDbank->palette().color(QPalette::HighlightedText), QColor(Qt::black));
}

TEST_F(BankLoaderWindow, SourceTargetApplyAndCopySelected) {
  BankLoaderModel m;
  m.Event_Open();
  m.Load_Banks(all);
  PstLoader w(m);
  // Choosing target F (index 5) brings up Apply.
  w.PushA[5]->click();
  EXPECT_TRUE(w.ButApp->isVisibleTo(&w));
  w.LDbank->selectRow(4);
  // Switching the source to C clears the selection and relabels the rows for bank C.
  w.PushL[2]->click();
  EXPECT_TRUE(w.PushL[2]->isChecked());
  EXPECT_FALSE(w.PushL[0]->isChecked());
  EXPECT_TRUE(w.LDbank->selectionModel()->selectedRows().isEmpty());
  EXPECT_EQ(w.LDbank->item(0, 0)->text(), "C-001");
  w.ButApp->click();
  // Apply copies the whole source bank into the target, so slot 9 of F now holds C's program 9,
  // which starts at 22144 * 2 + 149 * 9 = 45629 in the file.
  EXPECT_EQ(*Rodo_Banks::Slot(5, 9)->DATA, all.substr(22144 * 2 + 149 * 9, 149));
  // Copy Selected: rows 3 and 10, slot order.
  w.LDbank->setSelectionMode(QAbstractItemView::MultiSelection);
  // Row 10 is selected before row 3, yet the copies come out in slot order; the paste hook fires
  // once and the selection stays.
  w.LDbank->selectRow(10);
  w.LDbank->selectRow(3);
  int enabled = 0;
  Files_Hooks::hooks().EnablePaste = [&] { ++enabled; };
  w.ButAll1->click();
  ASSERT_EQ(A_____A.COPY_RODO_COUNT, 2);
  EXPECT_EQ(*A_____A.COPY_RODO[0]->DATA, all.substr(22144 * 2 + 149 * 3, 149));
  EXPECT_EQ(*A_____A.COPY_RODO[1]->DATA, all.substr(22144 * 2 + 149 * 10, 149));
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(w.LDbank->selectionModel()->selectedRows().size(), 2);
}

TEST_F(BankLoaderWindow, OneBankFileDisablesTheOtherSources) {
  BankLoaderModel m;
  m.Event_Open();
  // A file of exactly one bank (22144 bytes) leaves only source A enabled, while every target
  // stays enabled.
  m.Load_Banks(all.substr(0, 22144));
  PstLoader w(m);
  EXPECT_TRUE(w.PushL[0]->isEnabled());
  for (int k = 1; k < 7; ++k) EXPECT_FALSE(w.PushL[k]->isEnabled());
  for (int k = 0; k < 7; ++k) EXPECT_TRUE(w.PushA[k]->isEnabled());
}

TEST_F(BankLoaderWindow, EscapeAnswersNoButtonAndReturnCloses) {
  BankLoaderModel m;
  m.Event_Open();
  m.Load_Banks(all);
  PstLoader w(m);
  w.show();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Escape does not close the window, and the result stays 0.
  QApplication::sendEvent(&w, &esc);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.result(), 0);
  // Return answers Close.
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // Return triggers the default Close button, which accepts the dialog.
  QApplication::sendEvent(&w, &ret);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(BankLoaderWindow, LoadingAFileRunsTheWindowModally) {
  const std::string dir = zidtest::makeTempDir("loader");
  const std::string path = dir + "/all.mvr";
  std::ofstream(path, std::ios::binary) << all;
  WindowHooks::InstallModelSeams();  // the Bank Loader window is the one the start-up installs
  std::vector<std::string> status;
  Files_Hooks::hooks().SetStatus = [&](const std::string& s) { status.push_back(s); };
  std::vector<std::string> before;
  // Bank D before loading, to show that Cancel undoes a copy already applied.
  for (int p = 0; p < 128; ++p) before.push_back(*Rodo_Banks::Slot(3, p)->DATA);

  // The driver and its steps must be in place before Load_Rodo_Loader_File, which blocks while the
  // loader runs modally; each step runs once the loader is the modal widget on top.
  ModalDriver driver;
  // Apply D -> D, then Cancel: everything as before.
  driver.then([](QWidget* w) {
    auto* loader = qobject_cast<PstLoader*>(w);
    ASSERT_NE(loader, nullptr);
    loader->PushL[3]->click();
    loader->PushA[3]->click();
    loader->ButApp->click();
    loader->ButCancel->click();
  });
  ASSERT_TRUE(ZZZZA.Load_Rodo_Loader_File(path));
  // Cancel after Apply leaves bank D as it was, though the status line still reports the file as
  // loaded.
  for (int p = 0; p < 128; ++p) EXPECT_EQ(*Rodo_Banks::Slot(3, p)->DATA, before[p]);
  EXPECT_EQ(status.back(), " Loaded: " + path);

  // Load All.
  driver.then([](QWidget* w) { qobject_cast<PstLoader*>(w)->ButAll->click(); });
  ASSERT_TRUE(ZZZZA.Load_Rodo_Loader_File(path));
  // Load All puts file bank b into resident bank b for all seven banks.
  for (int b = 0; b < 7; ++b) EXPECT_EQ(*Rodo_Banks::Slot(b, 100)->DATA, all.substr(22144 * b + 149 * 100, 149));
  EXPECT_TRUE(driver.done());
}

}  // namespace
