#pragma once
// The transfer note "-": a small floating window centred over the bank window
// that says which program is being written while several librarian programs
// are copied into a bank. Its opener fills and closes it.

#include <QWidget>

class QLabel;

class MsgTr : public QWidget {
  Q_OBJECT

 public:
  // The open note, or nullptr.
  static MsgTr* current();
  // Puts text into the note (created on first use, centred over parent) and
  // shows it.
  static MsgTr* Show(QWidget* parent, const QString& text);
  // Closes the open note.
  static void CloseNote();

  QLabel* Stat = nullptr;

  ~MsgTr() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  explicit MsgTr(QWidget* parent);
};
