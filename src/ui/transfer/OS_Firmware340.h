#pragma once
// The update chooser "Duvedid OS Firmware 3.5": OS_Firmware340 asks for the
// edition of the instrument, OS_Firmware340K (keyboards) and OS_Firmware340R
// (rack) show the warning and the instructions, offer a backup of the seven
// user banks and send the edition's four update files one at a time through
// the update sender M_UP. All three are application-modal dialogs opened
// without waiting, one instance each, destroyed on close.

#include <array>
#include <string>

#include "ui/core/EndingDialog.h"

class QLabel;
class QPushButton;

class OS_Firmware340 : public EndingDialog {
  Q_OBJECT

 public:
  static OS_Firmware340* current();
  // Creates the chooser when none is open and shows it without waiting.
  static OS_Firmware340* ShowWindow();

  QLabel* StaticText1 = nullptr;
  std::array<QPushButton*, 2> PushB{};  // 0 rack, 1 keyboards
  QPushButton* PushButton1 = nullptr;   // Cancel

  ~OS_Firmware340() override;

 protected:
  // Cancel, Escape, the close button: the next showing creates a fresh one.
  void End_Window(int r) override;

 private:
  OS_Firmware340();
  void PushB_Action(int index);
};

// What the two edition windows share; each edition gives its files and texts.
// Cancel, Escape, the close button and the backup's close end it alike.
class OS_FirmwareEdition : public EndingDialog {
  Q_OBJECT

 public:
  // The open edition window of this tag ("KBD" or "RME"), or nullptr.
  static OS_FirmwareEdition* current(const std::string& tag);
  // Creates the edition window of the tag when none is open and shows it
  // without waiting; nullptr for an unknown tag.
  static OS_FirmwareEdition* ShowWindow(const std::string& tag);
  // Closes the edition window of the tag when it is open.
  static void CloseWindow(const std::string& tag);

  const std::string Tag;

  QLabel* StaticText1 = nullptr;
  QLabel* StaticText3 = nullptr;
  QPushButton* PushBup = nullptr;  // Backup
  QLabel* StaticText2 = nullptr;
  std::array<QPushButton*, 4> PushB{};  // Send Bank A-D
  QPushButton* PushButton1 = nullptr;   // Cancel

  ~OS_FirmwareEdition() override;

 protected:
  struct Design {
    const char* heading;
    int height;
    std::array<int, 4> sendTops;  // of Send Bank A, B, C, D
    int cancelTop;
    std::array<const std::string& (*)(), 4> files;
  };
  OS_FirmwareEdition(std::string tag, const Design& d);
  // Update data left pending would make the next bank transmit send it.
  void End_Window(int r) override;

 private:
  void PushB_Action(int index);
  void PushButton1_Action();
  void PushBup_Action();

  std::array<const std::string& (*)(), 4> files_{};
};

class OS_Firmware340K : public OS_FirmwareEdition {
  Q_OBJECT
 public:
  OS_Firmware340K();
};

class OS_Firmware340R : public OS_FirmwareEdition {
  Q_OBJECT
 public:
  OS_Firmware340R();
};
