// The Qt answerer of the dialog seam.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <fstream>

#include "ModalDriver.h"
#include "support/TestEnv.h"
#include "ui/files/QtUserDialogs.h"

using filesuitest::ModalDriver;

namespace {

// Gives the first button among w's descendants whose text matches exactly, or nullptr.
QAbstractButton* ButtonNamed(QWidget* w, const QString& text) {
  for (auto* b : w->findChildren<QAbstractButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

TEST(QtUserDialogs, ExtensionComesFromTheFirstFilter) {
  const QStringList mvr = {QStringLiteral("Veza Zidedav All Data mvr (*.mvr)")};
  // The first filter's extension is appended unless the name already ends with it in any case:
  // ".MVR" stays, ".old" gets ".mvr" added, and an empty name stays empty.
  const std::pair<QString, QString> cases[] = {
      {"/x/bank", "/x/bank.mvr"},
      {"/x/bank.MVR", "/x/bank.MVR"},
      {"/x/bank.old", "/x/bank.old.mvr"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(QtUserDialogs::completeSaveName(in, mvr), out) << in.toStdString();
  // With no filters the name is returned untouched.
  EXPECT_EQ(QtUserDialogs::completeSaveName("/x/b", {}), "/x/b");
  EXPECT_EQ(QtUserDialogs::extensionOf("Veza Zidedav Bank (*.mvbn)"), ".mvbn");
  // A bare * pattern gives no extension.
  EXPECT_EQ(QtUserDialogs::extensionOf("All files (*)"), "");
  // A carriage return in the text is shown as a newline.
  EXPECT_EQ(QtUserDialogs::displayText("Invalid Path\rUse it"), "Invalid Path\nUse it");
}

TEST(QtUserDialogs, AskReturnsTheIndexOfTheButtonChosen) {
  QtUserDialogs d;
  ModalDriver driver;
  driver.then([](QWidget* w) { ButtonNamed(w, "No")->click(); });
  // ask returns the chosen button's index in the list it was given, so "No" gives 2.
  EXPECT_EQ(d.ask("Would you like to save changes to the library?", {"Cancel", "OK", "No"}), 2);
  driver.then([](QWidget* w) { ButtonNamed(w, "OK")->click(); });
  d.tell("Nothing in the Library!");
  EXPECT_TRUE(driver.done());
}

TEST(QtUserDialogs, SaveNameGetsItsExtensionBeforeTheReplaceQuestion) {
  const QString dir = QString::fromStdString(zidtest::makeTempDir("qtdlg"));
  // An existing bank.mvr, so that choosing "bank" leads to the replace question once the extension
  // is added.
  std::ofstream(QtUserDialogs::toPath(dir + "/bank.mvr")) << "old";
  QtUserDialogs d;
  const std::vector<std::string> filters = {"Veza Zidedav All Data mvr (*.mvr)"};
  QString question;
  ModalDriver driver;
  // Selects the name without extension and accepts the file dialog directly.
  auto chooseBank = [dir](QWidget* w) {
    auto* fd = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(fd, nullptr);
    fd->selectFile(dir + "/bank");
    QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
  };
  // Keep the old file: back in the dialog, which is then cancelled.
  driver.then(chooseBank);
  // The question names bank.mvr, so the extension was added before the check for an existing file;
  // Cancel returns to the file dialog, which the next step rejects, and the call gives "".
  driver.then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    question = box->text();
    ButtonNamed(w, "Cancel")->click();
  });
  driver.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  EXPECT_EQ(d.chooseSaveFile("Save Duvedid Data", "", filters), "");
  EXPECT_TRUE(question.contains("bank.mvr")) << question.toStdString();
  // Replace it.
  driver.then(chooseBank);
  driver.then([](QWidget* w) { ButtonNamed(w, "Replace")->click(); });
  // Replace returns the completed path in toPath form.
  EXPECT_EQ(d.chooseSaveFile("Save Duvedid Data", "", filters), QtUserDialogs::toPath(dir + "/bank.mvr"));
  // A new name needs no question.
  driver.then([dir](QWidget* w) {
    auto* fd = qobject_cast<QFileDialog*>(w);
    fd->selectFile(dir + "/fresh");
    QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
  });
  // fresh.mvr does not exist, so no message box comes up and the single queued step is enough.
  EXPECT_EQ(d.chooseSaveFile("Save Duvedid Data", "", filters), QtUserDialogs::toPath(dir + "/fresh.mvr"));
  EXPECT_TRUE(driver.done());
}

}  // namespace
