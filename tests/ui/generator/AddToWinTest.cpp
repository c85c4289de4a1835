// The add-to-librarian dialog.

#include <QPointer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "GenWindowSupport.h"
#include "model/core/GonotGuard.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Rodo_Lib_Module.h"
#include "support/Screens.h"
#include "ui/controls/NameBlock.h"

namespace {

using gentest::GenWindowTest;
namespace Lib = Rodo_Lib_Module;

// Fixture that empties every library category before and after each test and records in shown each
// category the DisplayCat hook is asked to show. The program has category 4 and a 24-character
// name whose 12-character halves are "Left Half" and "Right Half", space-padded.
class AddToWinTest : public GenWindowTest {
 protected:
  void SetUp() override {
    GenWindowTest::SetUp();
    for (auto& n : Lib::LIB_SIZE) n = 0;
    Files_Hooks::hooks().DisplayCat = [this](int64_t cat) { shown.push_back(cat); };
    program = makeProgram(3, 17, 4);
    program->Rename("Left Half   Right Half  ");
  }
  void TearDown() override {
    Files_Hooks::reset();
    for (auto& n : Lib::LIB_SIZE) n = 0;
    GenWindowTest::TearDown();
  }
  // Processing events lets the window finish opening; callers keep the result in a QPointer, which
  // becomes null once the window is deleted.
  AddToWin* open() {
    QPointer<AddToWin> w = AddToWin::AddToLib(program);
    QApplication::processEvents();
    return w;
  }

  std::shared_ptr<Rodo_Program> program;
  std::vector<int64_t> shown;
};

TEST_F(AddToWinTest, OkFilesARenamedCopyAndShowsItsCategory) {
  const std::string original = program->getDataStr();
  QPointer<AddToWin> w = open();
  // Each half is shown without its trailing spaces.
  EXPECT_EQ(w->Block()->half(0)->text(), "Left Half");
  EXPECT_EQ(w->Block()->half(1)->text(), "Right Half");
  EXPECT_EQ(w->Block()->categoryLabel()->text(), "Category 4");
  zidtest::saveScreen(w, "addtolib.png");

  // PushButton2 files a copy under category 4, with the full padded name, and leaves the program's
  // own data unchanged.
  QTest::mouseClick(w->PushButton2(), Qt::LeftButton);
  ASSERT_EQ(Lib::LIB_SIZE[4], 1);
  EXPECT_EQ(Lib::LIB_RODO[4][0]->Name, "Left Half   Right Half  ");
  EXPECT_EQ(program->getDataStr(), original);
  // The window goes through deferred deletion, so posted deletes must be delivered before
  // instance() reads nullptr.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(AddToWin::instance(), nullptr);  // closed and gone
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 4);
  EXPECT_EQ(A_____A.Cur_Cat, 4);
}

TEST_F(AddToWinTest, TheChosenCategoryAndTypedNameGoToTheNewRecordOnly) {
  const std::string working = New_Generat_Module::EVL_EDIT->DATA.value_or("");
  // Category 9 already holds three records, so the new one lands at index 3.
  Lib::LIB_SIZE[9] = 3;
  for (int i = 0; i < 3; ++i) Lib::LIB_RODO[9][static_cast<size_t>(i)] = makeProgram(0, i, 9);
  QPointer<AddToWin> w = open();
  // The pop-up lists all 32 categories as a 1-based number and a label, so "10 - Category 9" is
  // category 9.
  dialogs->popUpChoices = {"10 - Category 9"};
  QTest::mouseClick(w->Block()->categoryLabel(), Qt::LeftButton);
  ASSERT_EQ(dialogs->popUps.size(), 1u);
  EXPECT_EQ(dialogs->popUps[0].items.size(), 32u);
  EXPECT_EQ(w->Block()->categoryLabel()->text(), "Category 9");

  QLineEdit* half = w->Block()->half(1);
  half->selectAll();
  // Each half takes at most 12 characters.
  QTest::keyClicks(half, "ABCDEFGHIJKLM");  // the 13th is refused
  EXPECT_EQ(half->text(), "ABCDEFGHIJKL");
  half->clear();
  QTest::keyClicks(half, "Bright");
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xE2\x82\xAC"));
  QApplication::sendEvent(half, &euro);  // no euro sign in a name
  EXPECT_EQ(half->text(), "Bright");
  {
    // A GonotGuard held while typing must not discard the typed text.
    GonotGuard stray;  // a stray flag does not drop what was typed
    QTest::keyClicks(half, "er");
    QTest::keyClick(w->Block()->half(0), Qt::Key_Return);  // Return is OK
  }

  ASSERT_EQ(Lib::LIB_SIZE[9], 4);
  const auto& added = Lib::LIB_RODO[9][3];
  // The halves are stored padded to 12 characters each, so "Brighter" becomes "Brighter" followed
  // by four spaces.
  EXPECT_EQ(added->Name, "Left Half   Brighter    ");
  EXPECT_EQ(added->GetCategory(), 9);
  // The chosen category goes only to the new record: the program keeps category 4 and EVL_EDIT's
  // data is unchanged.
  EXPECT_EQ(program->GetCategory(), 4);
  EXPECT_EQ(New_Generat_Module::EVL_EDIT->DATA.value_or(""), working);
  EXPECT_EQ(shown.back(), 9);
}

TEST_F(AddToWinTest, EscapeAndCancelFileNothingAndAFullCategoryIsSaid) {
  QPointer<AddToWin> w = open();
  // Escape does not close the window.
  QTest::keyClick(w->Block()->half(0), Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  // PushButton1 closes and deletes the window without filing anything.
  QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(AddToWin::instance(), nullptr);
  EXPECT_EQ(Lib::LIB_SIZE[4], 0);

  w = open();
  // Setting the size to LIB_RODO[4]'s length makes category 4 full, so OK reports it, keeps the
  // window open and leaves the size unchanged.
  Lib::LIB_SIZE[4] = static_cast<int64_t>(Lib::LIB_RODO[4].size());
  QTest::mouseClick(w->PushButton2(), Qt::LeftButton);
  ASSERT_EQ(dialogs->told.size(), 1u);
  EXPECT_EQ(dialogs->told[0], "Category Category 4 is full!");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Lib::LIB_SIZE[4], static_cast<int64_t>(Lib::LIB_RODO[4].size()));
}

TEST_F(AddToWinTest, ASnapShotKeepsTheLabelButFilesUnderTheProgramsCategory) {
  QPointer<AddToWin> w = AddToWin::AddToSnap(program);
  // The snap-shot window has its own label and shows only "Category" as the category text, yet OK
  // still files under the program's category 4.
  EXPECT_EQ(w->SText()->text(), "Add Program Snap Shot:");
  EXPECT_EQ(w->Block()->categoryLabel()->text(), "Category");
  QTest::mouseClick(w->PushButton2(), Qt::LeftButton);
  EXPECT_EQ(Lib::LIB_SIZE[4], 1);
}

}  // namespace
