#pragma once
// The bank transmit window "Transmit Duvedid Bank": writes the current bank,
// all seven user banks or a phantom bank into the instrument, one program per
// tick. A tick writes only when the previous program has left the output
// queue, so the progress and "Bank Sent!" tell what the instrument received.
// With update data pending it sends that data instead.

#include <QDialog>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;

class M_TRN : public QDialog {
  Q_OBJECT

 public:
  static M_TRN* current();
  // Creates the window afresh when none is open and shows it, not modally.
  static void ShowWindow();

  void ChangeCurBank(int64_t bank);

  int64_t N_PBN = 0;

  QPushButton* StartCom = nullptr;
  QPushButton* PushButton1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QLabel* Stat = nullptr;
  QLabel* SSPanel1 = nullptr;
  QProgressBar* PBar = nullptr;
  QTimer* Timer1 = nullptr;

  ~M_TRN() override;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  M_TRN();
  void Event_Activate();
  void HScroll1_ValueChanged(int v);
  void StartCom_Action();
  void Timer1_Action();
  void sendUpdate();
  void endBank();
  // A send failed: the transmit stops where it is and says so.
  void sendFailed();

  bool transmitting_ = false;
  bool updateSending_ = false;
  QTimer* updateWait_ = nullptr;
};
