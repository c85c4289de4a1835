#pragma once
// The program name box of the editing views: the edit buffer's name as two
// fields of 12 characters on a green plate. The fields are joined into the
// 24-character RenName as they change; OK hands it to the view's rename
// (stores the name and sends the whole panel), Cancel and the close box leave
// everything as it was. An application-modal dialog opened without waiting.

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

class RenWinE : public QDialog {
  Q_OBJECT

 public:
  using RenameFn = std::function<void(const std::string& name)>;

  static RenWinE* current();
  // Opens the box (created afresh when none is open). With the tag "MMAIN" the
  // fields get the two halves shown by the view, each trimmed of blanks, and
  // OK calls renamePanel with the joined 24-byte name (Latin-1).
  static RenWinE* ShowMe(const std::string& tag, const std::string& half0, const std::string& half1,
                         RenameFn renamePanel);

  std::string RenType;
  std::array<QLineEdit*, 2> CurPName{};
  QLineEdit* RenName = nullptr;  // hidden: the joined name
  QPushButton* PushOK = nullptr;
  QPushButton* PushButton1 = nullptr;  // Cancel

  // The joined name as bytes.
  std::string Name() const;

  ~RenWinE() override;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  RenWinE();
  void CurPName_TextChange();
  void PushOK_Action();

  RenameFn renamePanel_;
};
