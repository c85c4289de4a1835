#pragma once
// The "Single Parameter Adjustment" window: one parameter, or one character of
// the name, set in every program selected in the bank window's grid. Works on
// the stored programs only; nothing is sent. Cancel, Escape and the close
// button put the bank back as it was when the window opened. Window-modal over
// its caller; one instance.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/EndingDialog.h"

class Rodo_Program;

class SPA : public EndingDialog {
  Q_OBJECT
 public:
  // One selected row of the bank grid: its number cell ("A-001"), its name cell and the slot its key holds.
  struct Row {
    std::string number;
    std::string name;
    int64_t slot = 0;
  };
  // The rows selected in the bank grid now, top to bottom.
  using Selection = std::function<std::vector<Row>()>;

  // Keeps copies of the current bank, shows the selection and the window; with
  // no selection tells "No Presets selected" and closes.
  static SPA* ShowMe(QWidget* parent, Selection selection);
  static SPA* instance();

  QComboBox* entries() const { return m_box; }
  QScrollBar* slider() const { return m_slider; }
  QLineEdit* field() const { return m_field; }
  QLabel* selectionLabel() const { return m_selected; }
  QPushButton* changeButton() const { return m_change; }
  QPushButton* okButton() const { return m_ok; }
  QPushButton* cancelButton() const { return m_cancel; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // OK keeps the changes; every other way out puts the bank back.
  void End_Window(int r) override;

 private:
  explicit SPA(QWidget* parent);
  void entryChosen(int p);
  void showValue(int v);
  void adjust();

  QComboBox* m_box;
  QScrollBar* m_slider;
  QLineEdit* m_field;
  QLabel* m_selected;
  QPushButton* m_change;
  QPushButton* m_ok;
  QPushButton* m_cancel;
  Selection m_selection;
  int64_t m_bank = 0;
  bool m_typing = false;
  std::array<std::shared_ptr<Rodo_Program>, 128> m_kept{};
  static QPointer<SPA> s_instance;
};
