#pragma once
// The "Write Panel": writes one program into a chosen slot of a user bank
// A-G under a name and category the user may change. Not modal; one instance,
// destroyed on close.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <memory>

#include "ui/controls/NameBlock.h"

class Rodo_Program;

class WriteSnd : public QDialog {
  Q_OBJECT
 public:
  // The current edits, shown over `parent` (centred on the main screen without one).
  static WriteSnd* WriteEdits(QWidget* parent);
  // A copy of `program` (a valid record), centred on the main screen. The record is not changed.
  static WriteSnd* WriteProgram(const std::shared_ptr<Rodo_Program>& program);
  // The current edits, centred on the main screen.
  static WriteSnd* WritePars();
  // The open panel, or nullptr.
  static WriteSnd* instance();

  // Lists the 128 programs of bank (0-8) and makes it the bank written into; drops the selection.
  void Set_Bank(int64_t bank);
  int64_t bank() const { return m_bank; }

  QListWidget* list() const { return m_list; }
  QPushButton* okButton() const { return m_ok; }
  QPushButton* cancelButton() const { return m_cancel; }
  QPushButton* bankButton(int index) const { return m_bankNo[static_cast<size_t>(index)]; }
  NameBlock* block() const { return m_block; }
  const std::shared_ptr<Rodo_Program>& program() const { return m_atl; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit WriteSnd(QWidget* parent);
  static WriteSnd* obtain(QWidget* parent);
  void fill(std::shared_ptr<Rodo_Program> program);
  void ResizeMe();
  void write();

  QListWidget* m_list;
  QPushButton* m_ok;
  QPushButton* m_cancel;
  std::array<QPushButton*, 7> m_bankNo{};
  NameBlock* m_block;
  int64_t m_bank = 0;
  std::shared_ptr<Rodo_Program> m_atl;
  static QPointer<WriteSnd> s_instance;
};
