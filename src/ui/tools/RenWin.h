#pragma once
// The rename dialog: a new name and category for one stored program. It
// changes nothing itself; OK hands the joined name and the category to the
// opener's apply function.

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <cstdint>
#include <functional>
#include <string>

#include "ui/controls/NameBlock.h"

class RenWin : public QDialog {
  Q_OBJECT
 public:
  using Apply = std::function<void(const std::string& name, int64_t category)>;

  // Opens (or refills) the single dialog for the program that tag and index address:
  //  "MBANKB" program `index` of the current bank; its category is offered;
  //          without `apply` OK renames and writes it (RenameRules::RenameBankProgram);
  //  "MBANKL" a librarian program: the librarian's current category is shown greyed;
  //  "MPHAN"  the current phantom program; without `apply` OK calls Phantom_Module::RenamePanel.
  // Window-modal over `parent` when one is given.
  static RenWin* ShowMe(const std::string& tag, const std::string& name, int64_t index, QWidget* parent,
                        Apply apply = {});
  // The open dialog, or nullptr.
  static RenWin* instance();

  NameBlock* block() const { return m_block; }
  QPushButton* okButton() const { return m_ok; }
  QPushButton* cancelButton() const { return m_cancel; }
  const std::string& tag() const { return m_tag; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit RenWin(QWidget* parent);
  void accepted();

  NameBlock* m_block;
  QPushButton* m_ok;
  QPushButton* m_cancel;
  std::string m_tag;
  int64_t m_index = 0;
  Apply m_apply;
  static QPointer<RenWin> s_instance;
};
