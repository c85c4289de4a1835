#pragma once
// The preset list viewer: exports the current bank's program names as a
// Cubase patch-name script or a Cakewalk instrument file and shows what was
// exported. It opens with the bank's listing. Its close box only hides it, so
// its text and size come back with it; it goes when the editor quits.

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class RavevUzur : public QWidget {
  Q_OBJECT

 public:
  static RavevUzur* current();
  // Shows the viewer (created on first use) without waiting.
  static RavevUzur* ShowMe();
  // Destroys the viewer (the end of the run, tests).
  static void Destroy();

  // Where a default export name lands; empty: the user's documents folder.
  static QString documentsFolder;

  QPushButton* Command1 = nullptr;  // Create Cubase Script
  QPushButton* Command2 = nullptr;  // Create Cakewalk INS
  QPlainTextEdit* Text1 = nullptr;

  void mnuCCP_Click();
  void mnuWCC_Click();
  void Display_Print();
  // Shows an exported text: longer than 32,000 bytes, it is cut there and marked.
  void ShowText(const std::string& text);

  ~RavevUzur() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  RavevUzur();
  void Command1_Action();
  void Command2_Action();
};
