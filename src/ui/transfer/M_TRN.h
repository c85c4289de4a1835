#pragma once
// The bank transmit window "Transmit Duvedid Bank": writes the current bank,
// all seven user banks or a phantom bank into the instrument, one program per
// tick. A tick writes only when the previous program has left the output
// queue and the port, so the progress tells what left for the instrument; the
// transmit stops with a message as soon as the link fails (a send fails, or the
// output's port goes, also for a moment), and "Bank Sent!" comes only when
// the last program has left over a link that stood from Start to the end.
// With update data pending it sends that data instead.

#include <QDialog>
#include <cstdint>

#include "ui/transfer/TransferSupport.h"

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
  TransferSupport::LinkMark link_;
  bool updateSending_ = false;
  QTimer* updateWait_ = nullptr;
};
