// The rename dialog, the Write Panel and their name block, offscreen, driven
// with mouse and key events.

#include <gtest/gtest.h>

#include <QPointer>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTest>

#include "model/banks/Banks_Hooks.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/tools/Tools_Hooks.h"
#include "support/Screens.h"
#include "support/MidiState.h"
#include "support/RecordingOut.h"
#include "support/ScriptedDialogs.h"
#include "model/files/Files_Hooks.h"
#include "ui/tools/RenWin.h"
#include "ui/tools/SPA.h"
#include "ui/tools/uBank.h"
#include "ui/tools/WriteSnd.h"
#include "model/controls/uRodo_Module.h"

namespace {

using zidtest::RecordingOut;

using zidtest::saveScreen;
using zidtest::screensDir;

// Types text key by key, characters outside ASCII included.
void typeText(QWidget* w, const QString& text) {
  // Key code 0 with the character as the event text lets characters that have no Qt::Key value
  // still reach the widget; each QChar is sent alone, as a press followed by a release.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

// Builds a packed program record: the 112 values are the current Module_New_Module::ParV values,
// so all generated programs share them and differ only in name and category. The 24 name codes are
// the name cut or padded with spaces to 24.
std::string programData(const std::string& name, int64_t category) {
  std::array<int64_t, 112> values{};
  for (size_t i = 0; i < 112; ++i) values[i] = Module_New_Module::ParV[i]->xValue();
  std::array<int64_t, 24> codes{};
  // The cast to unsigned char keeps bytes of 0x80 and above positive; past the end of the name
  // each code is a space.
  for (size_t i = 0; i < 24; ++i) codes[i] = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
  return Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, codes, category));
}

// Each test starts from a reset MIDI state, with a RecordingOut capturing every sent message and
// scripted dialogs answering pop-ups. Seven banks of 128 generated programs are stored.
class ToolsWindows : public ::testing::Test {
 protected:
  // Every message the code sends lands in out.sent, which the tests compare by size and by hex.
  RecordingOut out;
  // popUpChoices scripts the answers, popUps records each menu shown, and told records each
  // message given.
  zidtest::ScriptedDialogs dialogs;
  // Holds the slots passed to the bankDisplayItem hook, in call order, so a test can see which
  // grid rows were refreshed.
  std::vector<int64_t> gridRows;

  void SetUp() override {
    // The reset runs first, because the steps below install the output and hooks on top of it.
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    // Thirty-two labels "Cat 0" to "Cat 31", which the category pop-up tests match by text.
    for (int i = 0; i < 32; ++i) A_____A.CatLabel[static_cast<size_t>(i)] = "Cat " + std::to_string(i);
    // The default resolution for every test; the slider test sets 256 for one case and puts 1
    // back.
    A_____A.BITRES = 1;
    Midi_Module::SetOutput(&out);
    RODO_Midi_Module::InstallSeams();
    MidiHooks.bankDisplayItem = [this](int64_t slot) { gridRows.push_back(slot); };
    // Banks 0 to 6 get letters A to G. Slot s is named "Bank X s" with category s % 32, so slot 5
    // has category 5 and slot 9 has category 9, as the rename and write tests expect.
    for (int64_t b = 0; b < 7; ++b)
      for (int64_t s = 0; s < 128; ++s) {
        auto p = std::make_shared<Rodo_Program>();
        p->setDataStr(programData("Bank " + std::string(1, static_cast<char>('A' + b)) + " " + std::to_string(s), s % 32));
        p->GetPresetName();
        Rodo_Banks::Put(b, s, p);
      }
  }
  // The singleton windows are deleted first, while hooks, output and banks are still in place.
  // Then every hook is reset and the banks are cleared, so a test that stops early leaks nothing
  // into the next one.
  void TearDown() override {
    if (RenWin::instance()) delete RenWin::instance();
    if (WriteSnd::instance()) delete WriteSnd::instance();
    if (SPA::instance()) delete SPA::instance();
    if (uBank::instance()) delete uBank::instance();
    Files_Hooks::reset();
    BanksHooks.reset();
    Midi_Module::SetOutput(nullptr);
    MidiHooks.reset();
    ToolsHooks.reset();
    Rodo_Banks::Clear();
  }
};

// "ABCDEFGHIJKL  MNOPQRSTUV" splits into two 12-byte halves. The second half shows without its two
// leading spaces, and joining pads it back at the end: 12 + 10 + 2 = 24 bytes.
TEST_F(ToolsWindows, TheNameBlockSplitsJoinsAndRefusesWhatANameCannotHold) {
  // false selects the plain category list; the next test covers the numbered one.
  NameBlock block(false);
  block.show();
  block.Fill("ABCDEFGHIJKL  MNOPQRSTUV");
  EXPECT_EQ(block.half(0)->text(), "ABCDEFGHIJKL");
  EXPECT_EQ(block.half(1)->text(), "MNOPQRSTUV");
  EXPECT_EQ(block.JoinedName(), "ABCDEFGHIJKLMNOPQRSTUV  ");

  // A 13th key is refused, and so is a character outside Latin-1.
  block.half(0)->setFocus();
  // Moving the cursor to the end without selecting means "Z" would be appended as a 13th character
  // rather than replacing one.
  block.half(0)->end(false);
  QTest::keyClicks(block.half(0), "Z");
  EXPECT_EQ(block.half(0)->text(), "ABCDEFGHIJKL");
  block.half(1)->clear();
  // Only the middle character is outside Latin-1. It is dropped, and the accented last character
  // is kept.
  typeText(block.half(1), QString::fromUtf8("x\xE2\x82\xACy\xC3\xA9"));
  EXPECT_EQ(block.half(1)->text(), QString::fromUtf8("xy\xC3\xA9"));
  // Twelve bytes, then "xy", then the accented letter as its single Latin-1 byte 0xE9, then 9
  // spaces, for 24 bytes.
  EXPECT_EQ(block.JoinedName(), "ABCDEFGHIJKLxy\xE9         ");

  block.half(0)->clear();
  block.half(1)->clear();
  // Two empty halves still join to a full 24 bytes of spaces.
  EXPECT_EQ(block.JoinedName(), std::string(24, ' '));

  // A name of 12 bytes or fewer fills the first half only; a longer one is cut at 24.
  block.Fill("Short");
  EXPECT_EQ(block.half(1)->text(), "");
  EXPECT_EQ(block.JoinedName(), "Short" + std::string(19, ' '));
  // From 27 characters, only the first 24 survive, filling both halves.
  block.Fill("123456789012345678901234567");
  EXPECT_EQ(block.JoinedName(), "123456789012345678901234");
}

// Starting from category 6, choosing the first entry sets category 0. In numbered mode each of the
// 32 items carries a 1-based "n - " prefix, but the label always shows the plain name.
TEST_F(ToolsWindows, TheCategoryPopUpListsPlainOrNumberedNamesAndShowsThePlainOne) {
  for (bool numbered : {false, true}) {
    NameBlock block(numbered);
    block.show();
    block.SetCategory(6);
    // Clears the menus recorded in the previous loop pass, so popUps[0] is this pass's menu.
    dialogs.popUps.clear();
    dialogs.popUpChoices = {numbered ? "1 - Cat 0" : "Cat 0"};
    QTest::mouseClick(block.categoryLabel(), Qt::LeftButton);
    ASSERT_EQ(dialogs.popUps.size(), 1u);
    ASSERT_EQ(dialogs.popUps[0].items.size(), 32u);
    EXPECT_EQ(dialogs.popUps[0].items[0].text, numbered ? "1 - Cat 0" : "Cat 0");
    EXPECT_EQ(dialogs.popUps[0].items[31].text, numbered ? "32 - Cat 31" : "Cat 31");
    EXPECT_EQ(block.Category(), 0);
    EXPECT_EQ(block.categoryLabel()->text(), "Cat 0");

    // Dismissed: nothing changes.
    dialogs.popUpChoices = {""};
    QTest::mouseClick(block.categoryLabel(), Qt::LeftButton);
    EXPECT_EQ(block.Category(), 0);
  }
}

// Slot 5 of bank B opens with category 5. The test picks category 4 and types "New" into the
// second half. OK must send one 154-byte message, store the name and category in bank 1 slot 5,
// refresh only grid row 5, and set CatBit to 4.
TEST_F(ToolsWindows, RenamingABankProgramWritesItAndTheGridAndEditBufferFollow) {
  Rodo_Banks::SetCurrentBank(1);
  // The device ID is fixed because the message header is compared byte for byte.
  A_____A.Dev_ID = 0;
  QPointer<RenWin> w = RenWin::ShowMe("MBANKB", "Bank B 5", 5, nullptr);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->block()->Category(), 5);
  dialogs.popUpChoices = {"Cat 4"};
  QTest::mouseClick(w->block()->categoryLabel(), Qt::LeftButton);
  w->block()->half(1)->setFocus();
  // "Bank B 5" is 8 bytes and is padded to 12 in the first half, so the stored name is "Bank B 5
  // New         ".
  QTest::keyClicks(w->block()->half(1), "New");
  saveScreen(w, "tools-rename-bank.png");
  QTest::mouseClick(w->okButton(), Qt::LeftButton);

  ASSERT_EQ(out.sent.size(), 1u);
  ASSERT_EQ(out.sent[0].size(), 154u);
  EXPECT_EQ(out.sent[0].substr(0, 6), std::string("\xF0\x04\x01\x00\x03\x05", 6));
  const auto& stored = Rodo_Banks::Slot(1, 5);
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(stored->getDataStr()), "Bank B 5    New         ");
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(stored->getDataStr()), 4);
  EXPECT_EQ(gridRows, std::vector<int64_t>{5});
  EXPECT_EQ(A_____A.CatBit, 4);
  // The window is gone only after pending events run, so its deletion is deferred rather than
  // immediate.
  QApplication::processEvents();
  EXPECT_EQ(RenWin::instance(), nullptr);
}

// The typed "x" is dropped by Cancel, and a second window is then shut with its close box. Neither
// sends anything, and the slot's data stays byte-identical.
TEST_F(ToolsWindows, CancelAndTheCloseBoxRenameNothing) {
  Rodo_Banks::SetCurrentBank(1);
  const std::string before = Rodo_Banks::Slot(1, 5)->getDataStr();
  QPointer<RenWin> w = RenWin::ShowMe("MBANKB", "Bank B 5", 5, nullptr);
  QTest::keyClicks(w->block()->half(0), "x");
  QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
  QApplication::processEvents();
  // Reopened after the cancelled window's deferred deletion has had its chance to run.
  w = RenWin::ShowMe("MBANKB", "Bank B 5", 5, nullptr);
  QTest::keyClick(w, Qt::Key_Escape);  // Escape is inert
  EXPECT_TRUE(w->isVisible());
  // The close box must discard like Cancel does.
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(out.sent.empty());
  EXPECT_EQ(Rodo_Banks::Slot(1, 5)->getDataStr(), before);
}

// With an apply callback, the category comes from Cur_Cat and the label is disabled, so a click
// opens no pop-up. OK hands the callback the name padded to 24 and sends no MIDI.
TEST_F(ToolsWindows, ALibrarianProgramShowsItsCategoryGreyedWithoutAPopUp) {
  A_____A.Cur_Cat = 7;
  std::string appliedName;
  QPointer<RenWin> w = RenWin::ShowMe("MBANKL", "Lib", 3, nullptr,
                             [&](const std::string& name, int64_t) { appliedName = name; });
  EXPECT_EQ(w->block()->categoryLabel()->text(), "Cat 7");
  EXPECT_FALSE(w->block()->categoryLabel()->isEnabled());
  QTest::mouseClick(w->block()->categoryLabel(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.popUps.empty());
  saveScreen(w, "tools-rename-library.png");
  // Return on the OK button activates it, just as the click does in the other tests.
  QTest::keyClick(w->okButton(), Qt::Key_Return);
  EXPECT_EQ(appliedName, "Lib" + std::string(21, ' '));
  EXPECT_TRUE(out.sent.empty());
}

// The panel takes its name from PresetName and lists 128 rows as "<bank letter>-<3-digit 1-based
// slot>  <name>". With no row selected, OK sends nothing and the panel stays open.
TEST_F(ToolsWindows, TheWritePanelListsABankAndWritesOnlyASelectedRow) {
  Rodo_Banks::SetCurrentBank(0);
  A_____A.Midi_CH = 0;
  // Exactly 24 characters, filling PresetName completely.
  const std::string editName = "Edit Buffer Name        ";
  for (size_t i = 0; i < 24; ++i) A_____A.PresetName[i] = static_cast<unsigned char>(editName[i]);
  QPointer<WriteSnd> w = WriteSnd::WriteEdits(nullptr);
  ASSERT_TRUE(w);
  // The first 12 bytes are "Edit Buffer " and show without the trailing space.
  EXPECT_EQ(w->block()->half(0)->text(), "Edit Buffer");
  ASSERT_EQ(w->list()->count(), 128);
  EXPECT_TRUE(w->list()->item(0)->text().startsWith("A-001  Bank A 0"));
  saveScreen(w, "tools-write-panel.png");

  QTest::mouseClick(w->bankButton(2), Qt::LeftButton);
  EXPECT_EQ(w->bank(), 2);
  // Row 4 of bank C is labelled "C-005" because the numbers start at 1.
  EXPECT_TRUE(w->list()->item(4)->text().startsWith("C-005  Bank C 4"));
  EXPECT_TRUE(w->list()->selectedItems().isEmpty());
  QTest::mouseClick(w->okButton(), Qt::LeftButton);
  EXPECT_TRUE(out.sent.empty());
  EXPECT_TRUE(w->isVisible());

  w->block()->Fill("Written");
  // Clicking the centre of the item's rectangle selects the row the way a user would.
  const QRect r = w->list()->visualItemRect(w->list()->item(3));
  QTest::mouseClick(w->list()->viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(w->list()->currentRow(), 3);
  QTest::mouseClick(w->okButton(), Qt::LeftButton);
  // The first three messages select the bank and program (see the last write test), so the
  // 154-byte dump is message 3.
  ASSERT_GE(out.sent.size(), 4u);
  EXPECT_EQ(out.sent[3].size(), 154u);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
  EXPECT_EQ(Rodo_Banks::Cur_PRG(), 3);
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(Rodo_Banks::Slot(2, 3)->getDataStr()), "Written" + std::string(17, ' '));
  QApplication::processEvents();
  EXPECT_EQ(WriteSnd::instance(), nullptr);
}

// In every case the OK button's top is the list height plus 41, and Cancel sits 32 above OK. The
// buttons therefore follow the list, not the window edge. Window heights 163, 337 and 700 give
// lists of 80, 240 and 600, leaving 83, 97 and 100 pixels over.
TEST_F(ToolsWindows, TheWritePanelFitsWholeRowsToItsHeight) {
  QPointer<WriteSnd> w = WriteSnd::WritePars();
  struct Case {
    int height, listHeight, okTop;
  };
  for (const Case& c : std::vector<Case>{{163, 80, 121}, {337, 240, 281}, {700, 600, 641}}) {
    w->resize(432, c.height);
    QApplication::processEvents();
    EXPECT_EQ(w->list()->height(), c.listHeight) << c.height;
    EXPECT_EQ(w->okButton()->y(), c.okTop) << c.height;
    EXPECT_EQ(w->cancelButton()->y(), c.okTop - 32) << c.height;
    if (c.height == 163) saveScreen(w, "tools-write-panel-min.png");
    if (c.height == 700) saveScreen(w, "tools-write-panel-max.png");
  }
}

// The panel must work on its own copy. The caller's record keeps its bytes, while bank 0 slot 0
// receives "Generated   Copy        " with category 9, taken from the source.
TEST_F(ToolsWindows, WriteProgramLeavesTheCallersRecordAlone) {
  auto source = std::make_shared<Rodo_Program>();
  source->setDataStr(programData("Generated", 9));
  source->GetPresetName();
  const std::string data = source->getDataStr();
  QPointer<WriteSnd> w = WriteSnd::WriteProgram(source);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->block()->half(0)->text(), "Generated");
  EXPECT_EQ(w->block()->Category(), 9);
  QTest::keyClicks(w->block()->half(1), "Copy");
  w->list()->setCurrentRow(0);
  QTest::mouseClick(w->okButton(), Qt::LeftButton);
  EXPECT_EQ(source->getDataStr(), data);
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(Rodo_Banks::Slot(0, 0)->getDataStr()), "Generated   Copy        ");
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Banks::Slot(0, 0)->getDataStr()), 9);
}

// Mimics a bank-A grid row: slot 2 becomes "A-003" and slot 16 becomes "A-017". The two-digit
// padding switch happens at slot 9, which is "A-010".
SPA::Row gridRow(int64_t slot) {
  return SPA::Row{"A-" + std::string(slot < 9 ? "00" : "0") + std::to_string(slot + 1),
                  Rodo_Banks::Slot(0, slot)->Name, slot};
}

TEST_F(ToolsWindows, AdjustmentWithoutASelectionTellsAndCloses) {
  // An empty selection makes ShowMe return null after telling the user.
  EXPECT_EQ(SPA::ShowMe(nullptr, [] { return std::vector<SPA::Row>{}; }), nullptr);
  EXPECT_EQ(dialogs.told, std::vector<std::string>{"No Presets selected"});
  // Runs the pending deleteLater calls, so the window's self-deletion shows in instance().
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(SPA::instance(), nullptr);
}

// With rows 2 and 16, the label shows the first and last row. There are 135 entries, with "Name
// Character 1" at index 111. Change writes only the selected slots and sends no MIDI. Cancel puts
// the originals back without refreshing the grid, and a later OK refreshes it once.
TEST_F(ToolsWindows, AdjustmentSetsTheTypedValueInTheSelectedProgramsAndCancelPutsThemBack) {
  Rodo_Banks::SetCurrentBank(0);
  std::vector<SPA::Row> rows = {gridRow(2), gridRow(16)};
  int displayAll = 0;
  Files_Hooks::hooks().BankDisplayAll = [&] { ++displayAll; };
  QPointer<SPA> w = SPA::ShowMe(nullptr, [&] { return rows; });
  ASSERT_TRUE(w);
  EXPECT_EQ(w->selectionLabel()->text(), "Presets: A-003...A-017");
  EXPECT_EQ(w->entries()->count(), 135);
  EXPECT_EQ(w->entries()->itemText(111), "Name Character 1");

  w->entries()->setCurrentIndex(32);
  EXPECT_EQ(w->slider()->maximum(), 65535);
  // Selecting all first makes "123" replace the field's text instead of being inserted into it.
  w->field()->selectAll();
  QTest::keyClicks(w->field(), "123");
  EXPECT_EQ(w->slider()->value(), 123);
  EXPECT_EQ(w->field()->text(), "123");
  saveScreen(w, "tools-spa-range.png");
  QTest::mouseClick(w->changeButton(), Qt::LeftButton);
  EXPECT_EQ(Rodo_UnPack_Module::Decode(Rodo_Banks::Slot(0, 2)->getDataStr()).values[32], 123);
  EXPECT_EQ(Rodo_UnPack_Module::Decode(Rodo_Banks::Slot(0, 16)->getDataStr()).values[32], 123);
  EXPECT_NE(Rodo_UnPack_Module::Decode(Rodo_Banks::Slot(0, 3)->getDataStr()).values[32], 123);
  EXPECT_TRUE(out.sent.empty());

  // The third name character takes the first character typed.
  w->entries()->setCurrentIndex(113);
  EXPECT_FALSE(w->slider()->isVisible());
  QTest::keyClicks(w->field(), "Xy");
  saveScreen(w, "tools-spa-name.png");
  QTest::mouseClick(w->changeButton(), Qt::LeftButton);
  // "Bank A 2" becomes "BaX": only the first typed character, X, is used, and "y" is ignored.
  EXPECT_EQ(Rodo_Banks::Slot(0, 2)->Name.substr(0, 3), "BaX");

  // Keeps the current program pointer so its identity can be compared after Cancel.
  const auto before2 = Rodo_Banks::Slot(0, 2);
  QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
  // Cancel puts a different program object back into the slot rather than editing the one held
  // here.
  EXPECT_NE(Rodo_Banks::Slot(0, 2), before2);
  EXPECT_EQ(Rodo_Banks::Slot(0, 2)->Name.substr(0, 3), "Ban");
  // The generated programs held 0 in value 32, and Cancel restores that.
  EXPECT_EQ(Rodo_UnPack_Module::Decode(Rodo_Banks::Slot(0, 2)->getDataStr()).values[32], 0);
  EXPECT_EQ(displayAll, 0);

  rows = {gridRow(0)};
  // A fresh window opened after Cancel, for a single row, so the label switches to the singular
  // form with the name.
  w = SPA::ShowMe(nullptr, [&] { return rows; });
  ASSERT_TRUE(w);
  EXPECT_EQ(w->selectionLabel()->text().toStdString(), "Preset: A-001: " + Rodo_Banks::Slot(0, 0)->Name);
  saveScreen(w, "tools-spa-one.png");
  QTest::mouseClick(w->okButton(), Qt::LeftButton);
  EXPECT_EQ(displayAll, 1);
}

// Bank C opens with miniature 1 at y 267. Resizing to 200, 800 and 438 gives counts 1, 3 and 1,
// and the scroll bar always matches the window height.
TEST_F(ToolsWindows, BankSelectFillsAColumnOfMiniaturesToItsHeight) {
  Rodo_Banks::SetCurrentBank(2);
  Rodo_Banks::SetCurrentProgram(0);
  QPointer<uBank> w = uBank::showBankSelect();
  QApplication::processEvents();
  EXPECT_EQ(w->uM_Count(), 1);
  EXPECT_EQ(w->miniature(0)->G_Bank, 2);
  EXPECT_EQ(w->miniature(1)->y(), 267);
  saveScreen(w, "tools-bank-select.png");

  struct Case {
    int height, count;
  };
  for (const Case& c : std::vector<Case>{{200, 1}, {800, 3}, {438, 1}}) {
    w->resize(766, c.height);
    QApplication::processEvents();
    EXPECT_EQ(w->uM_Count(), c.count) << c.height;
    EXPECT_EQ(w->scrollBar()->height(), c.height);
  }

  // Programs run from 0 to 127. At 127 only miniature 0 has a program, so miniature 1 is hidden;
  // stepping back to 126 shows it again.
  w->scrollBar()->setValue(127);
  EXPECT_EQ(w->miniature(0)->G_Prog, 127);
  EXPECT_TRUE(w->miniature(0)->isVisible());
  EXPECT_FALSE(w->miniature(1)->isVisible());
  w->scrollBar()->setValue(126);
  EXPECT_TRUE(w->miniature(1)->isVisible());
}

// At scroll 10, a click on miniature 1 calls up program 11 and highlights it. Switching to bank 4
// keeps the scroll, so miniature 0 then shows program 10. The recorded order is: select 11, bank
// 4, displayAll, select 11.
TEST_F(ToolsWindows, BankSelectClicksCallProgramsUpAndButtonsSwitchTheBank) {
  Rodo_Banks::SetCurrentBank(0);
  Rodo_Banks::SetCurrentProgram(0);
  std::vector<std::string> calls;
  ToolsHooks.changeBankSelection = [&](int64_t slot) { calls.push_back("select " + std::to_string(slot)); };
  BanksHooks.UpdateCaptions = [&] { calls.push_back("bank " + std::to_string(Rodo_Banks::Cur_PBN())); };
  Files_Hooks::hooks().BankDisplayAll = [&] { calls.push_back("displayAll"); };
  QPointer<uBank> w = uBank::showBankSelect();
  QApplication::processEvents();
  w->scrollBar()->setValue(10);

  // (100, 100) is a point inside the miniature.
  QTest::mouseClick(w->miniature(1), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(Rodo_Banks::Cur_PRG(), 11);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 0);
  // The highlight is checked only after pending events run, because Sel is updated then and not
  // during the click.
  QApplication::processEvents();
  EXPECT_TRUE(w->miniature(1)->Sel);
  EXPECT_FALSE(w->miniature(0)->Sel);

  QTest::mouseClick(w->bankButton(4), Qt::LeftButton);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 4);
  EXPECT_EQ(w->miniature(0)->G_Bank, 4);
  EXPECT_EQ(w->miniature(0)->G_Prog, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"select 11", "bank 4", "displayAll", "select 11"}));
}

// OK sends seven messages in order. First come control changes 0 and 32 on channel 1 and program
// change 9, selecting bank 2 slot 9. Then comes the 154-byte SysEx dump, and then the same three
// selection messages again.
TEST_F(ToolsWindows, AWritePanelOkSendsTheWriteBetweenTwoSelectionsAndCallsTheSlotUp) {
  Rodo_Banks::SetCurrentBank(0);
  A_____A.Midi_CH = 0;
  A_____A.Dev_ID = 0;
  // The bank window's selection of a slot, as the instrument sees it with "Use Loaded Data" off.
  std::vector<std::string> calls;
  BanksHooks.UpdateCaptions = [&] { calls.push_back("bank " + std::to_string(Rodo_Banks::Cur_PBN())); };
  ToolsHooks.changeBankSelection = [&](int64_t slot) { calls.push_back("select " + std::to_string(slot)); };
  Files_Hooks::hooks().BankDisplayAll = [&] { calls.push_back("displayAll " + std::to_string(Rodo_Banks::Cur_PBN())); };

  QPointer<WriteSnd> w = WriteSnd::WriteEdits(nullptr);
  QTest::mouseClick(w->bankButton(2), Qt::LeftButton);
  // Scrolls row 9 into view so that its rectangle lies inside the viewport before the click.
  w->list()->scrollToItem(w->list()->item(9));
  QTest::mouseClick(w->list()->viewport(), Qt::LeftButton, {}, w->list()->visualItemRect(w->list()->item(9)).center());
  ASSERT_EQ(w->list()->currentRow(), 9);

  // Another entry call keeps the bank and the row and takes the new program.
  const std::string editName = "Bass                    ";
  for (size_t i = 0; i < 24; ++i) A_____A.PresetName[i] = static_cast<unsigned char>(editName[i]);
  // A second WriteEdits call must return the same window rather than a new one.
  ASSERT_EQ(WriteSnd::WriteEdits(nullptr), w);
  EXPECT_EQ(w->bank(), 2);
  EXPECT_EQ(w->list()->currentRow(), 9);
  EXPECT_EQ(w->block()->half(0)->text(), "Bass");

  // The numbered list's "5 - Cat 4" maps to category 4.
  dialogs.popUpChoices = {"5 - Cat 4"};
  QTest::mouseClick(w->block()->categoryLabel(), Qt::LeftButton);
  EXPECT_EQ(w->block()->Category(), 4);
  w->okButton()->setFocus();
  QTest::keyClick(w->okButton(), Qt::Key_Return);

  std::vector<std::string> sent;
  for (const auto& m : out.sent) sent.push_back(zidtest::hex(m));
  ASSERT_EQ(sent.size(), 7u);
  EXPECT_EQ(sent[0], "B0 00 00");
  EXPECT_EQ(sent[1], "B0 20 02");
  EXPECT_EQ(sent[2], "C0 09");
  ASSERT_EQ(out.sent[3].size(), 154u);
  // Six hex bytes written as "XX" with single spaces between them make 17 characters.
  EXPECT_EQ(sent[3].substr(0, 17), "F0 04 01 00 03 09");
  // F7 is the end-of-SysEx byte.
  EXPECT_EQ(sent[3].substr(sent[3].size() - 2), "F7");
  EXPECT_EQ((std::vector<std::string>(sent.begin() + 4, sent.end())),
            (std::vector<std::string>{"B0 00 00", "B0 20 02", "C0 09"}));
  // Each hook fires once, in this order. DisplayAll already sees bank 2 as current.
  EXPECT_EQ(calls, (std::vector<std::string>{"bank 2", "displayAll 2", "select 9"}));

  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
  EXPECT_EQ(Rodo_Banks::Cur_PRG(), 9);
  const auto& stored = Rodo_Banks::Slot(2, 9);
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(stored->getDataStr()), editName);
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(stored->getDataStr()), 4);
  EXPECT_EQ(A_____A.CatBit, 4);  // the edit buffer holds the written program
  QApplication::processEvents();
  EXPECT_EQ(WriteSnd::instance(), nullptr);
}

// With a dark palette, the panel's corner must be dark and the "Destination:" label light. Once
// the palette is restored, the corner must be exactly 0xC0C0C0.
TEST_F(ToolsWindows, TheWritePanelLeavesTheGreyToTheSystemInDarkMode) {
  const QPalette saved = QApplication::palette();
  QPalette dark = saved;
  dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::WindowText, Qt::white);
  QApplication::setPalette(dark);
  QPointer<WriteSnd> w = WriteSnd::WritePars();
  QApplication::processEvents();
  saveScreen(w, "tools-write-panel-dark.png");
  const QImage img = w->grab().toImage();
  // Sampled 3 pixels in from the bottom-right corner to stay clear of any border.
  const QColor corner = img.pixelColor(img.width() - 3, img.height() - 3);
  EXPECT_LT(corner.lightness(), 128);
  // The labels stay readable on the system's dark background.
  const auto labels = w->findChildren<QLabel*>();
  for (QLabel* l : labels) {
    if (l->text() == "Destination:") {
      EXPECT_GT(l->palette().color(l->foregroundRole()).lightness(), 128);
    }
  }
  QApplication::setPalette(saved);
  // Repaints with the restored palette before grabbing again.
  w->update();
  const QImage light = w->grab().toImage();
  EXPECT_EQ(light.pixelColor(light.width() - 3, light.height() - 3), QColor(0xC0, 0xC0, 0xC0));
}

// Entry 16 at resolution 1 gives 0 to 255 with an empty field. Entry 32 at resolution 256 gives 0
// to 255 with "0", where it gave 0 to 65535 at resolution 1. Entry 47 gives 2 to 7 with
// "NOISE/PGM". Each slider starts at its minimum.
TEST_F(ToolsWindows, AdjustmentSlidersFollowTheEntryAndTheResolution) {
  Rodo_Banks::SetCurrentBank(0);
  std::vector<SPA::Row> rows = {gridRow(1)};
  QPointer<SPA> w = SPA::ShowMe(nullptr, [&] { return rows; });
  ASSERT_TRUE(w);
  struct Case {
    int entry;
    int64_t bitres;
    int min, max;
    QString text;
  };
  for (const Case& c : std::vector<Case>{{16, 1, 0, 255, ""}, {32, 256, 0, 255, "0"}, {47, 1, 2, 7, "NOISE/PGM"}}) {
    A_____A.BITRES = c.bitres;
    // Going through entry 0 first makes the target a real change of entry, so the slider is set up
    // afresh even when the entry repeats.
    w->entries()->setCurrentIndex(0);
    w->entries()->setCurrentIndex(c.entry);
    EXPECT_EQ(w->slider()->minimum(), c.min) << c.entry;
    EXPECT_EQ(w->slider()->maximum(), c.max) << c.entry;
    EXPECT_EQ(w->slider()->value(), c.min) << c.entry;
    EXPECT_EQ(w->field()->text(), c.text) << c.entry;
  }
  // The pitch-bend amount moves in steps of 256: the slider's end writes 65280.
  A_____A.BITRES = 1;
  w->entries()->setCurrentIndex(16);
  w->slider()->setFocus();
  // End moves the slider to its maximum, 255, and 255 × 256 = 65280.
  QTest::keyClick(w->slider(), Qt::Key_End);
  EXPECT_EQ(w->slider()->value(), 255);
  QTest::mouseClick(w->changeButton(), Qt::LeftButton);
  EXPECT_EQ(Rodo_UnPack_Module::Decode(Rodo_Banks::Slot(0, 1)->getDataStr()).values[16], 65280);
  EXPECT_TRUE(out.sent.empty());
}

// Change alone never refreshes the grid. OK refreshes it once and keeps "Q". The close box
// restores the first character recorded at opening and, like Cancel, refreshes nothing, so the
// running count stays at 1.
TEST_F(ToolsWindows, AdjustmentOkShowsTheNewNamesAndTheCloseBoxPutsThemBack) {
  Rodo_Banks::SetCurrentBank(0);
  int displayAll = 0;
  Files_Hooks::hooks().BankDisplayAll = [&] { ++displayAll; };
  std::vector<SPA::Row> rows = {gridRow(4)};
  for (bool ok : {true, false}) {
    // Recorded at each opening: on the second pass this is already "Q", left by the first pass's
    // OK.
    const std::string opened = Rodo_Banks::Slot(0, 4)->Name.substr(0, 1);
    QPointer<SPA> w = SPA::ShowMe(nullptr, [&] { return rows; });
    ASSERT_TRUE(w);
    w->entries()->setCurrentIndex(111);
    QTest::keyClicks(w->field(), ok ? "Q" : "Z");
    const int before = displayAll;
    QTest::mouseClick(w->changeButton(), Qt::LeftButton);
    EXPECT_EQ(displayAll, before);  // Change alone refreshes nothing
    EXPECT_EQ(Rodo_Banks::Slot(0, 4)->Name.substr(0, 1), ok ? "Q" : "Z");
    if (ok)
      QTest::mouseClick(w->okButton(), Qt::LeftButton);
    else
      w->close();
    QApplication::processEvents();
    EXPECT_EQ(SPA::instance(), nullptr);
    // OK refreshes the grid; the close button, as Cancel, leaves it showing the names put back.
    EXPECT_EQ(displayAll, 1);
    EXPECT_EQ(Rodo_Banks::Slot(0, 4)->Name.substr(0, 1), ok ? "Q" : opened) << (ok ? "OK" : "close button");
  }
}

// The adjustment works on the bank it copied at opening. Once bank C becomes current, Change
// leaves bank C alone, and Cancel still restores bank A's slot 7.
TEST_F(ToolsWindows, AdjustmentKeepsToTheBankItCopied) {
  Rodo_Banks::SetCurrentBank(0);
  const std::string a7 = Rodo_Banks::Slot(0, 7)->getDataStr();
  const std::string c7 = Rodo_Banks::Slot(2, 7)->getDataStr();
  std::vector<SPA::Row> rows = {gridRow(7)};
  QPointer<SPA> w = SPA::ShowMe(nullptr, [&] { return rows; });
  ASSERT_TRUE(w);
  w->entries()->setCurrentIndex(111);
  QTest::keyClicks(w->field(), "K");
  QTest::mouseClick(w->changeButton(), Qt::LeftButton);
  ASSERT_NE(Rodo_Banks::Slot(0, 7)->getDataStr(), a7);

  // The instrument switches to bank C meanwhile: Change touches nothing, Cancel restores bank A.
  Rodo_Banks::SetCurrentBank(2);
  QTest::mouseClick(w->changeButton(), Qt::LeftButton);
  EXPECT_EQ(Rodo_Banks::Slot(2, 7)->getDataStr(), c7);
  QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
  EXPECT_EQ(Rodo_Banks::Slot(0, 7)->getDataStr(), a7);
  EXPECT_EQ(Rodo_Banks::Slot(2, 7)->getDataStr(), c7);
}

TEST_F(ToolsWindows, BankSelectShowsTheBankAtEveryHeightAndShrinksFromTheEnd) {
  Rodo_Banks::SetCurrentBank(2);
  Rodo_Banks::SetCurrentProgram(0);
  QPointer<uBank> w = uBank::showBankSelect();
  QApplication::processEvents();
  uRodoClass* first = w->miniature(0);
  // The first miniature shows bank C program 0, so its title starts with the letter and the
  // 1-based number, "C:001".
  EXPECT_EQ(uRodo_Module::ThumbTitle(first->G_Bank, first->G_Prog, first->U_name1.toStdString(),
                                     first->U_name2.toStdString())
                .substr(0, 8),
            "C:001   ");
  w->resize(766, 800);
  QApplication::processEvents();
  ASSERT_EQ(w->uM_Count(), 3);
  std::vector<int> tops;
  for (int i = 0; i <= 3; ++i) tops.push_back(w->miniature(i)->y());
  // The miniature tops step by 233 pixels from 34.
  EXPECT_EQ(tops, (std::vector<int>{34, 267, 500, 733}));
  // A guarded pointer, so the test can see whether the third miniature is deleted when the window
  // shrinks.
  const QPointer<uRodoClass> third = w->miniature(2);
  saveScreen(w, "tools-bank-select-800.png");
  // The scroll is set before shrinking, so the remaining miniatures show programs 5 and 6.
  w->scrollBar()->setValue(5);
  w->resize(766, 438);
  QApplication::processEvents();
  EXPECT_EQ(w->uM_Count(), 1);
  EXPECT_TRUE(third.isNull());
  EXPECT_EQ(w->miniature(0)->G_Prog, 5);
  EXPECT_EQ(w->miniature(1)->G_Prog, 6);
}

TEST_F(ToolsWindows, ActivationLeavesTheFocusWithTheWindowItself) {
  std::vector<SPA::Row> rows = {gridRow(0)};
  // Storing each opener as a function returning QWidget* lets three different window types run
  // through one loop.
  const std::vector<std::function<QWidget*()>> opens = {
      [] { return WriteSnd::WritePars(); }, [&] { return SPA::ShowMe(nullptr, [&] { return rows; }); },
      [] { return uBank::showBankSelect(); }};
  for (const auto& open : opens) {
    QWidget* w = open();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    // Activates the window explicitly, so the focus is checked after activation and not merely
    // after showing.
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    // The failure message names the window class and the widget that took the focus instead.
    EXPECT_EQ(focus, w) << w->metaObject()->className() << " gave it to "
                        << (focus ? focus->metaObject()->className() : "none");
    w->close();
    QApplication::processEvents();
  }
}

}  // namespace
