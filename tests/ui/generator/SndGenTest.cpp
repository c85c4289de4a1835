// The generator window: its two panels, their state files, fitting and keys.

#include <QCloseEvent>
#include <QTableWidget>

#include "GenWindowSupport.h"
#include "model/core/PreferenceFiles.h"
#include "model/generator/GeneratParClass.h"
#include "model/generator/PadPresetClass.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "ui/core/NoteKeys.h"
#include "support/Screens.h"
#include "ui/generator/GenFilters_cont.h"
#include "ui/generator/MorpherCont.h"
#include "ui/generator/OffspringList.h"
#include "ui/generator/PadControl.h"
#include "ui/generator/SndMutCont.h"

namespace {

using gentest::GenWindowTest;

// Checks the SndGen window, which shows either the morpher panel or the genetics panel through
// ShowGen(bool): true picks the morpher, false the generator, and the title follows. Each panel
// reads its file in the preference folder only on its first showing and writes it when the other
// panel takes over; prefPath and exists look those files up. Further tests cover how each panel
// splits its height between lists and filter grid, the close box hiding rather than destroying the
// window, notes played from keys, and pictures in a light and a dark palette.
std::string prefPath(const char* name) { return Additions_Module::Path_Pref_Folder() + name; }
bool exists(const char* name) { return std::filesystem::exists(prefPath(name)); }

class SndGenTest : public GenWindowTest {};

TEST_F(SndGenTest, EachPanelReadsItsStateAtItsFirstShowingAndWritesItWhenLeft) {
  SndGen::ShowGen(true);
  SndGen* w = SndGen::instance();
  EXPECT_EQ(w->windowTitle(), "Program Morpher");
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->MorpherC()->isVisible());
  EXPECT_FALSE(w->SndMut()->isVisible());
  // Showing the morpher first writes no generator file yet.
  EXPECT_FALSE(exists("soundGen.prfn"));

  SndGen::ShowGen(false);
  EXPECT_EQ(w->windowTitle(), "Program Genetics");
  ASSERT_TRUE(exists("soundMorph.prfn"));
  // Switching to the generator writes the morpher's state, which is 2100 bytes.
  EXPECT_EQ(std::filesystem::file_size(prefPath("soundMorph.prfn")), 2100u);
  EXPECT_FALSE(exists("soundGen.prfn"));

  SndGen::ShowGen(true);
  ASSERT_TRUE(exists("soundGen.prfn"));
  EXPECT_EQ(std::filesystem::file_size(prefPath("soundGen.prfn")), 2100u);

  // Back on the generator: its file is not read again (a change on disk is not taken).
  GenFilters_cont* gft = w->SndMut()->GFT();
  // The file is overwritten with 2100 bytes of 0x01. Switching back must not reread it, so Mark(3)
  // must still read false.
  PreferenceFiles::SaveBin("soundGen.prfn", std::string(2100, '\x01'));
  SndGen::ShowGen(false);
  EXPECT_FALSE(gft->Mark(3));
}

TEST_F(SndGenTest, ExclusionsAndPadComeBackNextRunAndAShortFileGivesDefaults) {
  SndGen::ShowGen(false);
  SndMutCont* gen = SndGen::instance()->SndMut();
  QTableWidget* grid = gen->GFT()->PPGrid();
  // Row 26 is scrolled into view first so that its cell rect is on screen for the click, which
  // excludes parameter 26.
  grid->scrollToItem(grid->item(26, 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualItemRect(grid->item(26, 1)).center());
  ASSERT_TRUE(gen->GFT()->GEN_OBJ->Excluded(26));
  gen->PadC()->Set_Preset(5);
  SndGen::ShowGen(true);  // leaving the generator writes its file
  // Destroying the instance makes the next ShowGen build a fresh window, and that window has to
  // load the file.
  SndGen::destroyInstance();

  SndGen::ShowGen(false);
  gen = SndGen::instance()->SndMut();
  EXPECT_TRUE(gen->GFT()->Mark(26));
  EXPECT_TRUE(gen->GFT()->GEN_OBJ->Excluded(26));
  EXPECT_EQ(gen->PadC()->PadPC->get_Pad_Name(), "Filter Cutoff");
  SndGen::destroyInstance();

  // A 999-byte file is shorter than the 2100 bytes written, so loading falls back to defaults: no
  // mark and no exclusion, yet Pref_Loaded is still set.
  PreferenceFiles::SaveBin("soundGen.prfn", std::string(999, '\x01'));
  SndGen::ShowGen(false);
  gen = SndGen::instance()->SndMut();
  EXPECT_FALSE(gen->GFT()->Mark(26));
  EXPECT_FALSE(gen->GFT()->GEN_OBJ->Excluded(26));
  EXPECT_TRUE(gen->GFT()->GEN_OBJ->Pref_Loaded);
}

TEST_F(SndGenTest, TheCloseBoxHidesAndTheNextCommandShowsTheSameWindow) {
  SndGen::ShowGen(false);
  SndGen* w = SndGen::instance();
  // Row is set by hand as a marker that a rebuilt window would lose.
  w->SndMut()->PrGM()->Row = 5;
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(SndGen::instance(), w);
  SndGen::ShowGen(false);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->SndMut()->PrGM()->Row, 5);  // nothing rebuilt
}

TEST_F(SndGenTest, GeneratorPanelFitsItsListsAndFilterToTheHeight) {
  SndGen::ShowGen(false);
  SndMutCont* p = SndGen::instance()->SndMut();
  struct Case { int height, lists, filter; };
  // 322: bounds only; 9: nothing at all.
  for (const Case& c : {Case{620, 307, 572}, Case{323, 10, 275}, Case{322, 10, 275}, Case{9, 10, 275}}) {
    // At 620 the lists get 307 and the filter 572; from 323 down the lists are held at 10 and the
    // filter at 275.
    p->ResizeMe(900, c.height);
    // A height under 10 is ignored, and the panel keeps the 322 from the previous case.
    const int panelHeight = c.height < 10 ? 322 : c.height;
    EXPECT_EQ(p->height(), panelHeight) << c.height;
    EXPECT_EQ(p->width(), 900) << c.height;
    for (QWidget* w : {static_cast<QWidget*>(p->Kids()), static_cast<QWidget*>(p->KidsLS()),
                       static_cast<QWidget*>(p->TopList()), static_cast<QWidget*>(p->TopListLS())})
      EXPECT_EQ(w->height(), c.lists) << c.height << " " << w->objectName().toStdString();
    EXPECT_EQ(p->GFT()->height(), c.filter) << c.height;
  }
}

TEST_F(SndGenTest, MorpherPanelFitsItsListsAndFilterToTheHeight) {
  SndGen::ShowGen(true);
  MorpherCont* p = SndGen::instance()->MorpherC();
  struct Case { int height, lists, filter; };
  // In the morpher, at 265 and below, the lists bottom out at 10 and the filter at 241.
  for (const Case& c : {Case{620, 365, 596}, Case{265, 10, 241}, Case{264, 10, 241}}) {
    p->ResizeMe(1113, c.height);
    EXPECT_EQ(p->height(), c.height);
    EXPECT_EQ(p->PrGA()->height(), c.lists) << c.height;
    EXPECT_EQ(p->PrGB()->height(), c.lists) << c.height;
    EXPECT_EQ(p->GFT()->height(), c.filter) << c.height;
  }
  p->ResizeMe(1113, 620);
  // Once showing the generator has parked the morpher at x -200, ResizeMe with height 9 leaves it
  // there at width 100. Height 264 moves it to the origin at 500 by 264 without refitting its
  // lists, which keep the 365 of the 620 fit.
  SndGen::ShowGen(false);  // parks the morpher
  EXPECT_EQ(p->x(), -200);
  p->ResizeMe(500, 9);
  EXPECT_EQ(p->x(), -200);
  EXPECT_EQ(p->width(), 100);
  p->ResizeMe(500, 264);
  EXPECT_EQ(p->geometry(), QRect(0, 0, 500, 264));
  EXPECT_EQ(p->PrGA()->height(), 365);
  EXPECT_FALSE(p->isVisible());
}

TEST_F(SndGenTest, ResizingTheWindowFitsOnlyTheShownPanel) {
  SndGen::ShowGen(true);
  SndGen* w = SndGen::instance();
  w->resize(1000, 500);
  // processEvents delivers the resize before the sizes are read; only the visible morpher takes
  // the new size, and the hidden generator stays 100 by 100.
  QApplication::processEvents();
  EXPECT_EQ(w->MorpherC()->size(), QSize(1000, 500));
  EXPECT_EQ(w->SndMut()->size(), QSize(100, 100));
}

TEST_F(SndGenTest, AKeyTypedInEitherPanelPlaysOneNote) {
  A_____A.octave = 60;
  A_____A.MidiVolume = 100;
  for (bool morpher : {true, false}) {
    Midi_Duvedid_Module::reset();  // the note of the last turn let go
    A_____A.octave = 60;
    A_____A.MidiVolume = 100;
    SndGen::ShowGen(morpher);
    SndGen* w = SndGen::instance();
    // The key goes to a list inside the panel, PrGA in the morpher or PrGM in the generator, so
    // the note comes from a key typed on a child list.
    QWidget* target = morpher ? static_cast<QWidget*>(w->MorpherC()->PrGA()) : w->SndMut()->PrGM();
    sent();
    QTest::keyClick(target, Qt::Key_Z);
    const auto out = sent();
    std::vector<std::string> noteOns;
    // Other messages may go out with the key, so only note-ons, whose high nibble is 0x90, are
    // counted, and exactly one is expected.
    for (const auto& m : out)
      if (!m.empty() && (static_cast<unsigned char>(m[0]) & 0xF0) == 0x90) noteOns.push_back(m);
    ASSERT_EQ(noteOns.size(), 1u) << morpher;
    EXPECT_EQ(noteOns[0], std::string("\x90\x3C\x64", 3));
  }
}

// The two panels as pictures, each checked for what it must show: the
// genetics panel with a bred generation and three kept children, the morpher
// in its place, and the genetics panel again in a dark palette.
TEST_F(SndGenTest, Pictures) {
  SndGen::ShowGen(false);
  SndGen* w = SndGen::instance();
  SndMutCont* gen = w->SndMut();
  QApplication::processEvents();
  // Picks parents, breeds with mode 0, then keeps children 4, 11 and 30 through AButton_Action,
  // each adding one top-offspring row.
  clickGridRow(gen->PrGM(), 2);
  clickGridRow(gen->PrGD(), 9);
  gen->Generate(0);
  const int kept = gen->TopList()->model()->rowCount();
  for (int kid : {4, 11, 30}) {
    clickRow(gen->Kids(), kid);
    gen->AButton_Action();
  }
  clickRow(gen->Kids(), 6);
  EXPECT_EQ(gen->Kids()->model()->rowCount(), 128);
  EXPECT_EQ(gen->TopList()->model()->rowCount(), kept + 3);
  EXPECT_EQ(w->windowTitle(), "Program Genetics");
  const QImage genetics = zidtest::picture(w, "sndgen-genetics.png");
  // The picture is in device pixels, so its size is the window size times the device pixel ratio.
  EXPECT_EQ(genetics.size(), w->size() * w->devicePixelRatioF());
  for (QWidget* part : {static_cast<QWidget*>(gen->Kids()), static_cast<QWidget*>(gen->TopList()),
                        static_cast<QWidget*>(gen->PrGM()), static_cast<QWidget*>(gen->GFT())}) {
    ASSERT_TRUE(part->isVisible()) << part->objectName().toStdString();
    // A part's region with more than two colours is taken as drawn content rather than an empty
    // area.
    EXPECT_GT(zidtest::colours(genetics, zidtest::partOf(genetics, w, part)), 2)
        << part->objectName().toStdString() << " shows nothing";
  }

  SndGen::ShowGen(true);
  EXPECT_EQ(w->windowTitle(), "Program Morpher");
  ASSERT_TRUE(w->MorpherC()->isVisible());
  EXPECT_FALSE(gen->isVisible());
  const QImage morpher = zidtest::picture(w, "sndgen-morpher.png");
  EXPECT_EQ(morpher.size(), w->size() * w->devicePixelRatioF());
  for (QWidget* part : {static_cast<QWidget*>(w->MorpherC()->PrGA()), static_cast<QWidget*>(w->MorpherC()->PrGB()),
                        static_cast<QWidget*>(w->MorpherC()->GFT())})
    EXPECT_GT(zidtest::colours(morpher, zidtest::partOf(morpher, w, part)), 2)
        << part->objectName().toStdString() << " shows nothing";
  // The two pictures must differ, so the switch really repainted the window.
  EXPECT_NE(morpher, genetics);

  QPalette dark;
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, Qt::white);
  // The current palette is kept and restored right after the dark picture, so the light palette
  // comes back for what follows.
  const QPalette light = QApplication::palette();
  QApplication::setPalette(dark);
  SndGen::ShowGen(false);
  const QImage darkGenetics = zidtest::picture(w, "sndgen-genetics-dark.png");
  QApplication::setPalette(light);
  EXPECT_EQ(darkGenetics.size(), genetics.size());
  EXPECT_GT(zidtest::colours(darkGenetics), 2);
  // The dark picture must be darker on average than the light one.
  EXPECT_LT(zidtest::brightness(darkGenetics), zidtest::brightness(genetics)) << "the dark palette was not taken";
}

}  // namespace
