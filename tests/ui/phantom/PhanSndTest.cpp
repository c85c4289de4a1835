// The phantom-bank window, offscreen, driven with mouse and key events.

#include <gtest/gtest.h>

#include <QPointer>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "support/Screens.h"
#include "support/MidiState.h"
#include "support/RecordingOut.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestPrograms.h"
#include "ui/app/Additions_Module.h"
#include "ui/core/ModelBridge.h"
#include "ui/app/WindowHooks.h"
#include "ui/app/app_module.h"
#include "ui/files/QtUserDialogs.h"
#include "ui/menus/PhanBar.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/tools/RenWin.h"

namespace PM = Phantom_Module;

namespace {

using zidtest::RecordingOut;

// A bank file whose slots 0-9 and 20-39 hold programs, the rest the default program.
std::string Block() {
  // Builds 128 program data blocks, then appends all 128 names.
  std::string data, names;
  for (int p = 0; p < 128; ++p) {
    const bool own = p < 10 || (p >= 20 && p < 40);
    const std::string name = own ? "Phantom " + std::to_string(p + 1) : "Init Program";
    // Each own program is seeded with 4000 + p and gets category p % 32, so slot 4 is "Phantom 5"
    // with category 4.
    data += own ? zidtest::seededProgramData(4000 + p, name, p % 32) : Rodo_Program::DefaultData();
    // NameStr pads each name to 24 characters, so "Phantom 5" becomes the padded text the grid is
    // expected to show.
    names += Plv_FileM_Module::NameStr(name, 24);
  }
  return data + names;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // trunc makes a rewrite replace the older content.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using zidtest::saveScreen;
using zidtest::screensDir;

class PhanSndTest : public ::testing::Test {
 protected:
  zidtest::ScriptedDialogs dialogs;
  RecordingOut out;
  PhanSnd* w = nullptr;
  std::string dir;
  std::string bankPath;

  void SetUp() override {
    // Global stores are reset before any window is built. Output goes to RecordingOut, so each
    // message becomes one entry of out.sent.
    ZZZZA.reset();
    zidtest::resetMidiState();
    Plv_Initial_Module::InitCat();
    A_____A.NL = "\r";
    Midi_Module::SetOutput(&out);
    RODO_Midi_Module::InstallSeams();
    Plv_FileM_Module::reset();
    Files_Hooks::reset();
    PM::reset();
    // The file hooks are installed only after PM::reset.
    PM::InstallFileHooks();
    PhantomHooks.reset();
    ModelBridge::installForwarders();  // the window follows the store through the bridge
    dir = zidtest::makeTempDir("phanui");
    // The file name reappears as the bank list's name column and in the quit question.
    bankPath = dir + "/Phantom One.mvbn";
    WriteBytes(bankPath, Block());
    // Without the list file, open(false) finds no bank and PHANP[0][0] holds no program.
    std::remove(PM::ListFilePath().c_str());
  }
  void TearDown() override {
    PhanSnd::release();
    Midi_Module::SetOutput(nullptr);
    RodoProgramHooks = {};
    PhantomHooks.reset();
    Files_Hooks::reset();
    // One test sets a dark palette for the whole application, so the style's standard palette is
    // put back.
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  // Opens the window, with the bank list file naming the test bank first when asked.
  void open(bool withBank = true) {
    // The list file names one bank path per line.
    if (withBank) WriteBytes(PM::ListFilePath(), bankPath + "\n");
    w = &PhanSnd::instance();
    // The first height uses the menu bar's size hint. After exposure, the real difference between
    // window and Canvas heights is used, so Canvas gets exactly kHeight (465 in the geometry
    // test).
    w->resize(PhanSnd::kWidth, PhanSnd::kHeight + w->menuBar()->sizeHint().height());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->resize(PhanSnd::kWidth, PhanSnd::kHeight + (w->height() - w->Canvas->height()));
    QApplication::processEvents();
    // Messages sent while opening are dropped, so each test sees only its own.
    out.sent.clear();
  }

  QPoint cellCentre(QTableWidget* t, int row, int column) {
    // Scrolling first matters because a row off screen has a visualRect outside the viewport, and
    // a click there would miss.
    t->scrollToItem(t->item(row, column));
    return t->visualRect(t->model()->index(row, column)).center();
  }
  void click(QTableWidget* t, int row, int column, Qt::MouseButton b = Qt::LeftButton,
             Qt::KeyboardModifiers m = Qt::NoModifier) {
    // The table receives mouse events on its viewport, so clicks go there.
    QTest::mouseClick(t->viewport(), b, m, cellCentre(t, row, column));
  }
  // index picks among several menu actions with the same name; -1 leaves the choice to Bar->item.
  QAction* action(const QString& name, int index = -1) { return w->Bar->item(name, index); }
  std::vector<std::string> sentHex() const {
    std::vector<std::string> r;
    for (const auto& s : out.sent) r.push_back(zidtest::hex(s));
    return r;
  }
  static std::vector<std::string> silence() {
    std::vector<std::string> r;
    static const char* d = "0123456789ABCDEF";
    // The hex text of B0…BF 7B 00: one message for each of the 16 channels, the form compared with
    // sentHex().
    for (int c = 0; c < 16; ++c) r.push_back(std::string("B") + d[c] + " 7B 00");
    return r;
  }
};

}  // namespace

TEST_F(PhanSndTest, OpensWithRowsAndGeometry) {
  open(false);
  EXPECT_EQ(w->windowTitle(), "Phantom Program Banks");
  // 100 bank rows and 128 program rows, with labels counted from one.
  ASSERT_EQ(w->pathList->rowCount(), 100);
  EXPECT_EQ(w->pathList->item(0, 0)->text(), "1.");
  EXPECT_EQ(w->pathList->item(99, 0)->text(), "100.");
  ASSERT_EQ(w->LPrGrid->rowCount(), 128);
  EXPECT_EQ(w->LPrGrid->item(0, 0)->text(), "S001");
  EXPECT_EQ(w->LPrGrid->item(127, 0)->text(), "S128");
  EXPECT_EQ(w->pathList->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(w->pathList->selectionModel()->selectedRows()[0].row(), 0);
  EXPECT_EQ(w->TabNo, 0);
  EXPECT_FALSE(PM::PHANP[0][0]->OK());
  EXPECT_EQ(w->FacList->rowCount(), 8);
  EXPECT_EQ(w->FacList->item(2, 1)->text(), "Brask 25");

  // The Canvas is 512 × 465 and the lists keep 10 px on each side, giving 492 wide.
  EXPECT_EQ(w->Canvas->size(), QSize(512, 465));
  EXPECT_EQ(w->pathList->geometry(), QRect(10, 50, 492, 93));
  EXPECT_EQ(w->LPrGrid->geometry(), QRect(10, 155, 492, 286));
  EXPECT_EQ(w->FPrGrid->size(), QSize(492, 286));
  EXPECT_EQ(w->FacList->size(), QSize(492, 106));
  EXPECT_EQ(w->Tab1->geometry(), QRect(0, 3, 108, 20));
  EXPECT_EQ(w->Tab12->geometry(), QRect(112, 3, 110, 20));
  EXPECT_EQ(w->AddBT->geometry(), QRect(276, 3, 140, 20));
  EXPECT_EQ(w->PushButton1->geometry(), QRect(436, 3, 63, 20));
  EXPECT_EQ(w->Stat->geometry(), QRect(14, 29, 219, 16));
  EXPECT_EQ(w->LPrGrid->horizontalHeader()->sectionSize(0), 38);
  EXPECT_EQ(w->LPrGrid->horizontalHeader()->sectionSize(1), 160);
  EXPECT_EQ(w->LPrGrid->horizontalHeader()->sectionSize(3), 55);
  EXPECT_EQ(w->LPrGrid->verticalHeader()->defaultSectionSize(), 18);
  EXPECT_EQ(w->FPrGrid->verticalHeader()->defaultSectionSize(), 22);

  // The light appearance: the window's own dark background.
  const QImage img = w->Canvas->grab().toImage();
  // The canvas pixel at (5,46) shows the window's own fill of 11,11,11 under the default palette.
  EXPECT_EQ(QColor(img.pixel(5, 46)), QColor(11, 11, 11));

  // Narrow: every list follows, the hidden tab's too.
  w->resize(300, w->height());
  QApplication::processEvents();
  // At width 300, 10 px on each side leaves 300 − 20 = 280, and FPrGrid follows even though its
  // tab is hidden.
  EXPECT_EQ(w->pathList->width(), 280);
  EXPECT_EQ(w->LPrGrid->width(), 280);
  EXPECT_EQ(w->FacList->width(), 280);
  EXPECT_EQ(w->FPrGrid->width(), 280);
  saveScreen(w, "phantom-narrow.png");

  // Too short for a grid: it gets no height and is not shown.
  w->resize(300, 150 + (w->height() - w->Canvas->height()));
  // With a Canvas height of 150 the grid gets no height and is hidden. Restoring kHeight brings
  // back 286.
  QApplication::processEvents();
  EXPECT_EQ(w->LPrGrid->height(), 0);
  EXPECT_FALSE(w->LPrGrid->isVisible());
  w->resize(PhanSnd::kWidth, PhanSnd::kHeight + (w->height() - w->Canvas->height()));
  QApplication::processEvents();
  EXPECT_EQ(w->LPrGrid->height(), 286);
  EXPECT_TRUE(w->LPrGrid->isVisible());
}

TEST_F(PhanSndTest, ShowsTheFirstBankAndPaintsLightAndDark) {
  open();
  // Column 1 holds the file name and column 2 the full path.
  EXPECT_EQ(w->pathList->item(0, 1)->text(), "Phantom One.mvbn");
  EXPECT_EQ(w->pathList->item(0, 2)->text().toStdString(), bankPath);
  EXPECT_EQ(w->LPrGrid->item(4, 1)->text(), "Phantom 5               ");
  EXPECT_EQ(w->LPrGrid->item(4, 2)->text().toStdString(), A_____A.CatLabel[4]);
  // Row 2 is selected so that the selected text colour can be checked below.
  w->LPrGrid->selectRow(2);
  saveScreen(w, "phantom-banks.png");

  // The light appearance's fills and text colours, read from the lists' own pictures.
  const QImage bank = w->pathList->viewport()->grab().toImage();
  const QImage grid = w->LPrGrid->viewport()->grab().toImage();
  auto rect = [](QTableWidget* t, int row, int column) { return t->visualRect(t->model()->index(row, column)); };
  // The fill is sampled 6 px inside the right edge at mid height, where the test expects no text.
  auto fillOf = [](const QImage& img, QRect r) { return QColor(img.pixel(r.right() - 6, r.center().y())); };
  // The text colour of a cell: the pixel that stands out most from the cell's fill.
  auto textOf = [&fillOf](const QImage& img, QRect r) {
    const QColor fill = fillOf(img, r);
    QColor best = fill;
    int most = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c(img.pixel(x, y));
        // Distance is the sum of absolute channel differences, and the farthest pixel from the
        // fill is taken as the text colour.
        const int d = std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) + std::abs(c.blue() - fill.blue());
        if (d > most) most = d, best = c;
      }
    return best;
  };
  auto near = [](QColor a, QColor b) {
    // A summed difference under 60 counts as the same colour, which tolerates antialiased edges.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
  };
  const qreal dpr = grid.devicePixelRatio();
  // visualRect is in logical pixels but grabbed images are in device pixels. With dpr 2, for
  // example, x 10 becomes 20.
  auto scaled = [dpr](QRect r) {
    return QRect(QPoint(int(r.left() * dpr), int(r.top() * dpr)), QPoint(int(r.right() * dpr), int(r.bottom() * dpr)));
  };
  EXPECT_EQ(fillOf(bank, scaled(rect(w->pathList, 2, 1))), QColor(36, 36, 36));
  // Rows 10 and 11 check the alternating fills 0x35 and 0x24.
  EXPECT_EQ(fillOf(grid, scaled(rect(w->LPrGrid, 10, 2))), QColor(0x35, 0x35, 0x35));
  EXPECT_EQ(fillOf(grid, scaled(rect(w->LPrGrid, 11, 2))), QColor(0x24, 0x24, 0x24));
  const struct {
    QImage img;
    QRect cell;
    QColor text;
  } texts[] = {
      {grid, rect(w->LPrGrid, 4, 0), QColor(0xEE, 0xC1, 0x39)},
      {grid, rect(w->LPrGrid, 4, 1), Qt::white},
      {grid, rect(w->LPrGrid, 4, 2), QColor(0x60, 0x98, 0xD7)},
      {bank, rect(w->pathList, 1, 0), Qt::white},
      {grid, rect(w->LPrGrid, 2, 0), Qt::black},  // the selected row
      {grid, rect(w->LPrGrid, 2, 1), Qt::black},
  };
  for (const auto& t : texts) {
    const QColor got = textOf(t.img, scaled(t.cell));
    // On failure the message gives the cell's y and x and the colour found.
    EXPECT_TRUE(near(got, t.text)) << t.cell.y() << " " << t.cell.x() << ": " << got.name().toStdString();
  }

  QPalette dark;
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(50, 50, 50));
  dark.setColor(QPalette::ButtonText, Qt::white);
  // The dark palette applies to the whole application; TearDown restores the standard one.
  QApplication::setPalette(dark);
  QApplication::processEvents();
  const QImage img = w->Canvas->grab().toImage();
  EXPECT_NE(QColor(img.pixel(5, 46)), QColor(11, 11, 11));
  // No fills of their own in the lists either.
  const QImage darkGrid = w->LPrGrid->viewport()->grab().toImage();
  for (int row : {10, 11}) {
    const QRect r = w->LPrGrid->visualRect(w->LPrGrid->model()->index(row, 2));
    // Scales this one pixel by the image's device pixel ratio instead of scaling the whole rect.
    const QColor c(darkGrid.pixel(int((r.right() - 6) * darkGrid.devicePixelRatio()),
                                  int(r.center().y() * darkGrid.devicePixelRatio())));
    EXPECT_NE(c, QColor(0x35, 0x35, 0x35)) << row;
    EXPECT_NE(c, QColor(0x24, 0x24, 0x24)) << row;
  }
  saveScreen(w, "phantom-banks-dark.png");
}

TEST_F(PhanSndTest, ProgramAndSendClicks) {
  open();
  // Clicking the name column selects program 4 and sends only the 16 channel messages.
  click(w->LPrGrid, 4, 1);
  EXPECT_EQ(PM::PhantomProg, 4);
  EXPECT_TRUE(w->LPrGrid->item(4, 1)->isSelected());
  EXPECT_EQ(sentHex(), silence());

  out.sent.clear();
  // Dev_ID appears as the fourth header byte, 00 here and 03 in the dump request later.
  A_____A.Dev_ID = 0;
  click(w->LPrGrid, 4, 3);
  // Column 3 sends one 149-byte message followed by the 16 channel messages, 17 in all.
  ASSERT_EQ(out.sent.size(), 17u);
  EXPECT_EQ(out.sent[0].size(), 149u);
  EXPECT_EQ(zidtest::hex(out.sent[0].substr(0, 5)), "F0 04 01 00 02");
  // Bytes 5 to 147 equal the same range of slot 4's program data.
  EXPECT_EQ(out.sent[0].substr(5, 143), PM::PHANP[0][4]->getDataStr().substr(5, 143));
  const auto sent = sentHex();
  EXPECT_EQ(std::vector<std::string>(sent.begin() + 1, sent.end()), silence());
  // Stat names the program sent, and the 1000 ms single-shot TimerStat empties it again; the wait
  // allows up to 10 s.
  EXPECT_EQ(w->Stat->text(), "Sent: Phantom 5               ");
  EXPECT_FALSE(A_____A.GONOT);
  EXPECT_EQ(w->TimerStat->interval(), 1000);
  EXPECT_TRUE(w->TimerStat->isSingleShot());
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->Stat->text().isEmpty(); }, 10000)) << w->Stat->text().toStdString();

  // An empty row: nothing happens, not even the selection.
  PM::ClearPhantomBank(0);
  out.sent.clear();
  w->LPrGrid->clearSelection();
  click(w->LPrGrid, 6, 1);
  EXPECT_TRUE(out.sent.empty());
  // PhantomProg stays 4 and the selection stays empty.
  EXPECT_EQ(PM::PhantomProg, 4);
  EXPECT_TRUE(w->LPrGrid->selectionModel()->selectedRows().isEmpty());
}

TEST_F(PhanSndTest, CategoryClickSetsTheCategoryAndMarksTheBank) {
  open();
  dialogs.popUpChoices.push_back(A_____A.CatLabel[4]);
  click(w->LPrGrid, 2, 2);
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  // The category pop-up offers all 32 labels; the scripted choice picks label 4.
  EXPECT_EQ(dialogs.popUps[0].items.size(), 32u);
  EXPECT_EQ(PM::PHANP[0][2]->GetCategory(), 4);
  EXPECT_EQ(w->LPrGrid->item(2, 2)->text().toStdString(), A_____A.CatLabel[4]);
  // Changing a category marks bank 0 as changed and also sends the channel messages.
  EXPECT_TRUE(PM::PhantomBankChg[0]);
  EXPECT_EQ(sentHex(), silence());

  // Leaving the bank asks; Cancel keeps it and puts the row back.
  dialogs.answers.push_back(-1);
  // Clicking row 3 of the bank list asks because bank 0 is marked changed; -1 is the Cancel
  // answer.
  click(w->pathList, 3, 0);
  EXPECT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(PM::PhantomBank, 0);
  EXPECT_EQ(w->pathList->selectionModel()->selectedRows()[0].row(), 0);
  // No: the bank chosen is shown.
  dialogs.answers.push_back(1);
  click(w->pathList, 3, 0);
  EXPECT_EQ(dialogs.asked.size(), 2u);
  // Bank 3 holds nothing, so slot 2 shows an empty name.
  EXPECT_EQ(PM::PhantomBank, 3);
  EXPECT_EQ(w->LPrGrid->item(2, 1)->text(), "");
}

TEST_F(PhanSndTest, ContextMenuCopyAndPaste) {
  open();
  // The right click selects program 9 before the menu is built.
  click(w->LPrGrid, 9, 1, Qt::RightButton);
  EXPECT_EQ(PM::PhantomProg, 9);
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  const auto& items = dialogs.popUps[0].items;
  ASSERT_EQ(items.size(), 5u);
  const std::string name = "Phantom 10              ";
  // Entries number the slot from zero with three digits (slot 9 is "009"), followed by the padded
  // name.
  EXPECT_EQ(items[0].text, "Copy 009 " + name);
  EXPECT_EQ(items[1].text, "Paste");
  EXPECT_EQ(items[2].text, "Rename 009 " + name);
  EXPECT_EQ(items[3].text, "-");
  EXPECT_EQ(items[4].text, "Initialize 009 " + name);

  // Rows 3, 10 and 7 selected with the mouse, then Edit > Copy Program.
  click(w->LPrGrid, 3, 1);
  // Ctrl-clicks add rows 9 and then 6 to the selection.
  click(w->LPrGrid, 9, 1, Qt::LeftButton, Qt::ControlModifier);
  click(w->LPrGrid, 6, 1, Qt::LeftButton, Qt::ControlModifier);
  w->activateWindow();
  w->LPrGrid->setFocus();
  // The shortcut reaches Edit > Copy Program only while the window is active and the grid has the
  // focus.
  QTest::keyClick(w->LPrGrid, Qt::Key_C, Qt::ControlModifier);  // Edit > Copy Program
  // Copies follow row order 3, 6, 9, not the click order 3, 9, 6.
  ASSERT_EQ(A_____A.COPY_RODO_COUNT, 3);
  EXPECT_EQ(A_____A.COPY_RODO[0]->getDataStr(), PM::PHANP[0][3]->getDataStr());
  EXPECT_EQ(A_____A.COPY_RODO[1]->getDataStr(), PM::PHANP[0][6]->getDataStr());
  EXPECT_EQ(A_____A.COPY_RODO[2]->getDataStr(), PM::PHANP[0][9]->getDataStr());

  // Paste from the menu at slot 126: two land, one falls off.
  PM::PhantomProg = 126;
  // The scripted entry names the first and last copied programs joined with "...".
  dialogs.popUpChoices.push_back("Paste " + PM::PHANP[0][3]->Name + "..." + PM::PHANP[0][9]->Name);
  click(w->LPrGrid, 126, 1, Qt::RightButton);
  // Pasting three at slot 126 fills 126 and 127; 127 gets the second copy (slot 6), and the third
  // has no slot left.
  EXPECT_EQ(PM::PHANP[0][127]->getDataStr(), PM::PHANP[0][6]->getDataStr());
  EXPECT_EQ(w->LPrGrid->item(127, 1)->text(), QString::fromLatin1(PM::PHANP[0][6]->Name.c_str()));
  EXPECT_TRUE(PM::PhantomBankChg[0]);
}

TEST_F(PhanSndTest, RenameInPlaceMarksTheBank) {
  open();
  click(w->LPrGrid, 1, 1);
  // The single click selects row 1 first; the double click then opens the editor.
  QTest::mouseDClick(w->LPrGrid->viewport(), Qt::LeftButton, {}, cellCentre(w->LPrGrid, 1, 1));
  auto* editor = w->LPrGrid->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "abc");
  // Each keystroke renames at once with padding to 24, "abc" plus 21 spaces, both in Name and in
  // the packed data.
  EXPECT_EQ(PM::PHANP[0][1]->Name, "abc" + std::string(21, ' '));
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(PM::PHANP[0][1]->getDataStr()), "abc" + std::string(21, ' '));
  EXPECT_TRUE(PM::PhantomBankChg[0]);
  saveScreen(w, "phantom-rename.png");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the editor closes from the event loop
  // After Return the cell is no longer editable.
  EXPECT_FALSE(w->LPrGrid->item(1, 1)->flags() & Qt::ItemIsEditable);

  // An empty slot does not open an editor.
  PM::ClearPhantomBank(0);
  // Slot 5 is empty after the clear.
  QTest::mouseDClick(w->LPrGrid->viewport(), Qt::LeftButton, {}, cellCentre(w->LPrGrid, 5, 1));
  EXPECT_FALSE(w->LPrGrid->item(5, 1)->flags() & Qt::ItemIsEditable);
}

TEST_F(PhanSndTest, TheRenameDialogRenamesTheCurrentProgram) {
  WindowHooks::InstallAll();  // the rename dialog is opened through the start-up hooks
  open();
  click(w->LPrGrid, 2, 1);
  // EditRename acts on the program the click selected, slot 2.
  action("EditRename")->trigger();
  QPointer<RenWin> dialog = RenWin::instance();
  ASSERT_NE(dialog, nullptr);
  // The dialog carries tag "MPHAN" and starts with the slot's category.
  EXPECT_EQ(dialog->tag(), "MPHAN");
  EXPECT_EQ(dialog->parentWidget(), w) << "shown over the phantom-bank window";
  EXPECT_EQ(dialog->block()->Category(), PM::PHANP[0][2]->GetCategory());
  dialog->block()->Fill("Renamed");
  dialog->block()->SetCategory(12);
  QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
  // "Renamed" is padded to 24 with 17 spaces; category 12 is stored and the bank is marked
  // changed.
  EXPECT_EQ(PM::PHANP[0][2]->Name, "Renamed" + std::string(17, ' '));
  EXPECT_EQ(PM::PHANP[0][2]->GetCategory(), 12);
  EXPECT_TRUE(PM::PhantomBankChg[0]);
  // Delivers pending deferred deletions before the test ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PhanSndTest, FactoryTabBrowsesAndCopies) {
  open();
  // The factory tab hides the bank list and the Add button.
  QTest::mouseClick(w->Tab12, Qt::LeftButton);
  EXPECT_EQ(w->TabNo, 1);
  EXPECT_TRUE(w->FacList->isVisible());
  EXPECT_FALSE(w->pathList->isVisible());
  EXPECT_FALSE(w->AddBT->isVisible());
  // Clicking factory bank 2 loads 128 programs into FactP and FPrGrid, numbered from 1 without
  // padding.
  click(w->FacList, 2, 1);
  ASSERT_EQ(w->FPrGrid->rowCount(), 128);
  EXPECT_EQ(w->FPrGrid->item(0, 0)->text(), "1");
  EXPECT_EQ(w->FPrGrid->item(127, 0)->text(), "128");
  ASSERT_TRUE(w->FactP[5]->OK());
  // The name column shows the name unpacked from each program's data.
  EXPECT_EQ(w->FPrGrid->item(5, 1)->text(), QString::fromLatin1(Rodo_UnPack_Module::NameOf(w->FactP[5]->getDataStr()).c_str()));

  click(w->FPrGrid, 1, 1);
  // The Ctrl-click adds row 4 to row 1.
  click(w->FPrGrid, 4, 1, Qt::LeftButton, Qt::ControlModifier);
  w->FPrGrid->scrollToTop();
  saveScreen(w, "phantom-factory.png");
  // Only Copy and Close act here.
  action("FileSaveAs")->trigger();
  action("EditClearBank")->trigger();
  action("MIDIDumpBanktoBank", 2)->trigger();
  // Nothing asked for a file, slot 0 of the phantom bank still holds its program, and no receive
  // of type 1002 was set.
  EXPECT_TRUE(dialogs.fileTitles.empty());
  EXPECT_TRUE(PM::PHANP[0][0]->OK());
  EXPECT_NE(A_____A.Receive_TYPE, 1002);
  action("EditCopyX")->trigger();
  // EditCopyX copies the two selected factory programs, and the second is FactP[4].
  ASSERT_EQ(A_____A.COPY_RODO_COUNT, 2);
  EXPECT_EQ(A_____A.COPY_RODO[1]->getDataStr(), w->FactP[4]->getDataStr());

  // Back on the phantom tab the bank is as it was.
  QTest::mouseClick(w->Tab1, Qt::LeftButton);
  EXPECT_EQ(w->TabNo, 0);
  EXPECT_EQ(w->LPrGrid->item(4, 1)->text(), "Phantom 5               ");
  // The phantom grid comes back with the geometry it had at opening.
  EXPECT_EQ(w->LPrGrid->geometry(), QRect(10, 155, 492, 286));
}

TEST_F(PhanSndTest, AddEditDumpAndClose) {
  open();
  A_____A.MV_Name = {"Edit Buffer ", "From Panel  "};
  // The two MV_Name parts joined become slot 0's 24-character name.
  QTest::mouseClick(w->AddBT, Qt::LeftButton);
  EXPECT_TRUE(PM::PHANP[0][0]->OK());
  EXPECT_EQ(PM::PHANP[0][0]->Name, "Edit Buffer From Panel  ");
  EXPECT_TRUE(PM::PhantomBankChg[0]);

  A_____A.Dev_ID = 3;
  out.sent.clear();
  // PushButton1 and Return in the grid both send the same six-byte request, with Dev_ID 3 as its
  // fourth byte.
  QTest::mouseClick(w->PushButton1, Qt::LeftButton);
  EXPECT_EQ(sentHex(), std::vector<std::string>{"F0 04 01 03 05 F7"});
  out.sent.clear();
  QTest::keyClick(w->LPrGrid, Qt::Key_Return);
  EXPECT_EQ(sentHex(), std::vector<std::string>{"F0 04 01 03 05 F7"});

  int transmits = 0;
  PhantomHooks.showTransmit = [&] { ++transmits; };
  // The MIDIDumpBanktoBank action at index 2 sets Receive_TYPE to 1002 and calls showTransmit
  // once.
  action("MIDIDumpBanktoBank", 2)->trigger();
  EXPECT_EQ(A_____A.Receive_TYPE, 1002);
  EXPECT_EQ(transmits, 1);

  // Closing hides the window but keeps the instance; showing it again keeps bank 0 and the phantom
  // tab.
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(PhanSnd::exists());
  w->show();
  EXPECT_EQ(PM::PhantomBank, 0);
  EXPECT_EQ(w->TabNo, 0);
}

// The window's two pop-up menus as the editor shows them (through the Qt
// dialogs), caught while open: every entry is there, as given and in order,
// the menu is wide enough for its longest entry, and its picture shows them.
TEST_F(PhanSndTest, MenuPictures) {
  open();
  // Opens the items through the Qt dialogs and checks the menu from inside its own event loop.
  auto shown = [](const std::vector<PopUpEntry>& items, const QString& file) {
    QStringList want;
    for (const auto& e : items)
      if (e.text != "-") want << QString::fromLatin1(e.text.c_str());
    QStringList texts;
    int separators = 0;
    // popUpMenu blocks until the menu closes, so a zero-delay timer runs the checks once that loop
    // is running.
    QTimer::singleShot(0, [&] {
      QPointer<QMenu> menu;
      // Polls for up to 10 s until a QMenu becomes the active pop-up.
      if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 10000)) {
        ADD_FAILURE() << "no menu for " << file.toStdString();
        return;
      }
      int widest = 0;
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
          ++separators;
          continue;
        }
        texts << a->text();
        // Each text is measured in the menu's font, and the menu must be at least as wide as the
        // widest.
        widest = std::max(widest, menu->fontMetrics().horizontalAdvance(a->text()));
      }
      EXPECT_GE(menu->width(), widest) << file.toStdString();
      const QImage pic = zidtest::picture(menu, file);
      // The picture is in device pixels, so its size is the menu size times the pixel ratio.
      EXPECT_EQ(pic.size(), menu->size() * menu->devicePixelRatioF());
      // More than two colours means text was drawn and not just the menu's background.
      EXPECT_GT(zidtest::colours(pic), 2) << file.toStdString() << " shows nothing";
      // Closing without a choice makes popUpMenu return -1.
      menu->close();
    });
    QtUserDialogs qt;
    EXPECT_EQ(qt.popUpMenu(items, 100, 100), -1);
    EXPECT_EQ(texts, want) << file.toStdString();
    // Each "-" entry becomes a separator, so separators equal entries minus texts.
    EXPECT_EQ(separators, static_cast<int>(items.size()) - want.size()) << file.toStdString();
  };
  // ContextMenu is built from PhantomProg 9 and the two programs in the copy buffer.
  PM::PhantomProg = 9;
  A_____A.COPY_RODO[0] = PM::PHANP[0][3];
  A_____A.COPY_RODO[1] = PM::PHANP[0][4];
  A_____A.COPY_RODO_COUNT = 2;
  shown(PM::ContextMenu(), "phantom-menu.png");
  std::vector<PopUpEntry> cats;
  // The category menu has 32 entries with values 0 to 31.
  for (int i = 0; i < 32; ++i) cats.emplace_back(A_____A.CatLabel[i], i);
  shown(cats, "phantom-category.png");
}

TEST_F(PhanSndTest, QuitAsksAboutTheBankShownAndWritesTheBankList) {
  open();
  click(w->LPrGrid, 2, 1);
  dialogs.popUpChoices.push_back(A_____A.CatLabel[6]);
  click(w->LPrGrid, 2, 2);
  ASSERT_TRUE(PM::PhantomBankChg[0]);
  dialogs.answers = {0, -1};  // "Are you sure": Yes; the bank: Cancel
  EXPECT_TRUE(Additions_Module::QuitApp());
  ASSERT_EQ(dialogs.asked.size(), 2u);
  // The second question names the bank file whose changes are pending.
  EXPECT_EQ(dialogs.asked[1], "Save changes in the bank Phantom One.mvbn");

  // The list file is removed so its content can only come from RunQuitSaves.
  std::remove(PM::ListFilePath().c_str());
  app_module::RunQuitSaves();
  std::ifstream in(PM::ListFilePath(), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The list holds the one bank path followed by a newline.
  EXPECT_EQ(text, bankPath + "\n");

  // A list that cannot be written says why.
  std::remove(PM::ListFilePath().c_str());
  // A directory with a child at the list path makes writing fail; the failure reads "mzidphan.ini:
  // " followed by strerror(EISDIR).
  std::filesystem::create_directories(PM::ListFilePath() + "/blocker");
  const auto failures = app_module::RunQuitSaves();
  // The directory is removed before the check, so a failing expectation leaves no blocker behind
  // for later tests.
  std::filesystem::remove_all(PM::ListFilePath());
  EXPECT_NE(std::find(failures.begin(), failures.end(), std::string("mzidphan.ini: ") + std::strerror(EISDIR)),
            failures.end());
}
