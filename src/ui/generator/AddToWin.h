#pragma once
// The add-to-librarian dialog of the generator panels: the program's name in
// two 12-character halves, its category on a label that opens the category
// pop-up; OK files a renamed copy in that category of the librarian and has the
// bank window show the category. Floating, not modal, one at a time; it works
// on its own copy, so the program handed in never changes.

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>

class NameBlock;
class QLabel;
class QPushButton;
class Rodo_Program;

class AddToWin : public QDialog {
  Q_OBJECT
 public:
  // Fills the dialog (made on first use) from a copy of a valid program and
  // shows it centred; the caller goes on at once.
  static AddToWin* AddToLib(const std::shared_ptr<Rodo_Program>& program);
  // The same under the heading "Add Program Snap Shot:", the category label
  // left as it is.
  static AddToWin* AddToSnap(const std::shared_ptr<Rodo_Program>& program);
  // The open dialog, or nullptr.
  static AddToWin* instance();

  int64_t ren_cat = 0;
  std::shared_ptr<Rodo_Program> ATL;
  int64_t TypeX = 0;

  QPushButton* PushButton1() const { return m_cancel; }
  QPushButton* PushButton2() const { return m_ok; }
  QLabel* SText() const { return m_heading; }
  NameBlock* Block() const { return m_block; }

  // OK: files the copy; a full category keeps the dialog open and says so.
  void PushButton2_Action();
  // Cancel: closes.
  void PushButton1_Action();
  // The name OK applies: both halves, each fitted to 12 bytes.
  std::string RenName() const;

  // Escape does not close the dialog.
  void reject() override {}

 private:
  explicit AddToWin(QWidget* parent = nullptr);
  void fill(const std::shared_ptr<Rodo_Program>& program, bool snap);
  void finish();

  QPushButton* m_cancel = nullptr;
  QPushButton* m_ok = nullptr;
  QLabel* m_heading = nullptr;
  NameBlock* m_block = nullptr;
};
