#pragma once
// The small panel window: one miniature front panel beside the other windows.
// While it is open A_____A.EDIT_SM_ON and EDIT_SW_ON are set, so the
// instrument's redraws reach its panel; keys typed while it is in front play
// notes. A refresh never creates it: only Show Rodo does.

#include <QWidget>
#include <array>

class QLabel;
class SmallRodoClass;

class SmRodo : public QWidget {
  Q_OBJECT

 public:
  // The open window, or nullptr.
  static SmRodo* current();
  // "Show Rodo": creates the window on first use, shows it and brings it to the front.
  static SmRodo* ShowMe();
  // Closes the window when it is open (the bank and genetics windows becoming active).
  static void CloseIfOpen();

  SmallRodoClass* SmallRodo = nullptr;
  std::array<QLabel*, 2> CPName{};

  ~SmRodo() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;

 private:
  SmRodo();
};
