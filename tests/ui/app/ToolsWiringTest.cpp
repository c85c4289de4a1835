// The bank window's and the Classic view's items reach the program tools once
// the start-up hooks are in.

#include <gtest/gtest.h>

#include <QPointer>
#include <QAction>
#include <QApplication>
#include <QTest>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/app/WindowHooks.h"
#include "ui/menus/MenuBank.h"
#include "ui/tools/RenWin.h"
#include "ui/tools/SPA.h"
#include "ui/app/ToolsWiring.h"
#include "ui/tools/WriteSnd.h"
#include "ui/tools/uBank.h"
#include "ui/views/classic/ClassicView_Hooks.h"

namespace {

// Builds a program's data string from the 112 current values in Module_New_Module::ParV and a
// 24-code name. Each code is a name character, or a space once the name runs out; "Prog 1005"
// gives 9 character codes and then 15 spaces. PackValues packs both arrays, and PanelDump turns
// the result into the string that SetUp hands to setDataStr.
std::string programData(const std::string& name) {
  std::array<int64_t, 112> values{};
  for (size_t i = 0; i < 112; ++i) values[i] = Module_New_Module::ParV[i]->xValue();
  std::array<int64_t, 24> codes{};
  // The cast through unsigned char keeps bytes above 127 from becoming negative codes. Characters
  // past the 24th are dropped.
  for (size_t i = 0; i < 24; ++i) codes[i] = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
  return Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, codes, 1));
}

// Each test starts with bank 0 holding 128 programs, named "Prog 1000" to "Prog 1127" in slots 0
// to 127, with bank 0 current and the bank-window and Classic-view hooks empty. TearDown deletes
// every tool window that still exists and removes the hooks and programs, so a window or hook from
// one test cannot reach the next.
class ToolsWiringTest : public ::testing::Test {
 protected:
  zidtest::ScriptedDialogs dialogs;

  void SetUp() override {
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    // The hooks are emptied here, so they are set only once a test calls WindowHooks::InstallAll.
    // The second test asserts that they are set after that call.
    BankWindowHooks.reset();
    ClassicViewHooks.reset();
    for (int64_t s = 0; s < 128; ++s) {
      auto p = std::make_shared<Rodo_Program>();
      p->setDataStr(programData("Prog " + std::to_string(1000 + s)));
      // GetPresetName is called once the data is in, before the program is stored. The tests later
      // read the slot's Name and expect it to start with "Prog ".
      p->GetPresetName();
      Rodo_Banks::Put(0, s, p);
    }
    Rodo_Banks::SetCurrentBank(0);
  }
  void TearDown() override {
    // Each tool window is deleted through its instance() only when one exists. This happens before
    // the hooks that open these windows are uninstalled.
    if (RenWin::instance()) delete RenWin::instance();
    if (WriteSnd::instance()) delete WriteSnd::instance();
    if (SPA::instance()) delete SPA::instance();
    if (uBank::instance()) delete uBank::instance();
    MBANK::release();
    WindowHooks::UninstallAll();
    BankWindowHooks.reset();
    ClassicViewHooks.reset();
    MidiHooks.reset();
    Rodo_Banks::Clear();
  }

  // Clicks view row r of the bank grid, with Ctrl to add it to the selection.
  static void clickRow(BankListView* grid, int r, Qt::KeyboardModifiers mods = {}) {
    // The row is scrolled into view first, because the centre of an off-screen cell would miss the
    // viewport. Column 1 is the column the sort below orders by.
    const QModelIndex index = grid->model()->index(r, 1);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, grid->visualRect(index).center());
  }
};

TEST_F(ToolsWiringTest, TheAdjustmentItemOpensOverTheGridsSelectionSortedOrNot) {
  App app;
  WindowHooks::InstallAll();
  MBANK* bank = MBANK::instance();
  bank->show();
  bank->PrGridModel->displayAll();
  QAction* item = bank->Bar->item("BankSingleParameterAdjustment");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());

  // View rows 2 and 16 are slots 2 and 16, shown 1-based as A-003 and A-017. With Ctrl both stay
  // selected, and the label names the first and last of them.
  clickRow(bank->PrGrid, 2);
  clickRow(bank->PrGrid, 16, Qt::ControlModifier);
  item->trigger();
  ASSERT_NE(SPA::instance(), nullptr);
  EXPECT_EQ(SPA::instance()->selectionLabel()->text(), "Presets: A-003...A-017");
  EXPECT_TRUE(SPA::instance()->windowModality() == Qt::WindowModal);
  QTest::mouseClick(SPA::instance()->cancelButton(), Qt::LeftButton);
  QApplication::processEvents();

  // Sorted by name, highest first: the top row holds slot 127, and Change adjusts that slot.
  bank->PrGrid->sortByColumn(1, Qt::DescendingOrder);
  clickRow(bank->PrGrid, 0);
  const auto rows = ToolsWiring::SelectedRows(bank->PrGrid);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].slot, 127);
  item->trigger();
  QPointer<SPA> w = SPA::instance();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->selectionLabel()->text().toStdString(), "Preset: A-128: " + Rodo_Banks::Slot(0, 127)->Name);
  // Entry 111 is the first name character. Typing "W" there and pressing Change turns "Prog " into
  // "Wrog " in slot 127 only. The unchanged slot 0 shows that the sort did not send the change to
  // the wrong slot.
  w->entries()->setCurrentIndex(111);
  QTest::keyClicks(w->field(), "W");
  QTest::mouseClick(w->changeButton(), Qt::LeftButton);
  EXPECT_EQ(Rodo_Banks::Slot(0, 127)->Name.substr(0, 5), "Wrog ");
  EXPECT_EQ(Rodo_Banks::Slot(0, 0)->Name.substr(0, 5), "Prog ");
}

TEST_F(ToolsWiringTest, TheRenameWriteAndBankSelectHooksOpenTheirWindows) {
  App app;
  WindowHooks::InstallAll();
  ASSERT_TRUE(BankWindowHooks.showRename);
  ASSERT_TRUE(BankWindowHooks.writeEdits);
  ASSERT_TRUE(ClassicViewHooks.showBankSelect);

  QWidget caller;
  caller.show();
  std::string appliedName;
  int64_t appliedCategory = -1;
  // The callback stores whatever OK applies. The name comes back padded with spaces to 24
  // characters: "Prog 1005" has 9 characters, plus 15 spaces. The block's category of 1 is passed
  // through unchanged.
  BankWindowHooks.showRename("MBANKB", "Prog 1005", 5, &caller, [&](const std::string& name, int64_t category) {
    appliedName = name;
    appliedCategory = category;
  });
  QPointer<RenWin> ren = RenWin::instance();
  ASSERT_NE(ren, nullptr);
  EXPECT_TRUE(ren->windowModality() == Qt::WindowModal);
  EXPECT_EQ(ren->block()->Category(), 1);
  QTest::mouseClick(ren->okButton(), Qt::LeftButton);
  EXPECT_EQ(appliedName, "Prog 1005" + std::string(15, ' '));
  EXPECT_EQ(appliedCategory, 1);

  // WriteSnd must open visible and take the caller as its parent widget.
  BankWindowHooks.writeEdits(&caller);
  ASSERT_NE(WriteSnd::instance(), nullptr);
  EXPECT_TRUE(WriteSnd::instance()->isVisible());
  EXPECT_EQ(WriteSnd::instance()->parentWidget(), &caller);

  ClassicViewHooks.showBankSelect();
  ASSERT_NE(uBank::instance(), nullptr);
  EXPECT_TRUE(uBank::instance()->isVisible());
}

}  // namespace
