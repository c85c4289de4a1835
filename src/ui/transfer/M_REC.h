#pragma once
// The bank receive window "Receive Duvedid Bank": selects a bank on the
// instrument, asks for its programs one at a time and paces the requests. The
// bank-program receiver (RODO_Midi_Module::Bank_Receive) stores each answer and
// drives the window through the rec* hooks. A receive whose answer does not
// come within the pause plus three seconds stops with a message.

#include <QDialog>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;

class M_REC : public QDialog {
  Q_OBJECT

 public:
  // The single instance, or nullptr when none is open.
  static M_REC* current();
  // Creates the window afresh when none is open and shows it: modal waits
  // until it closes (the backup before an update).
  static void ShowWindow(bool modal);

  // Called by the receiver.
  void Fire_Req(int64_t req, int64_t hh, int64_t ll);
  void ChangeCurBank(int64_t bank);
  void SetStatus(const QString& text);
  void SetProgress(int64_t value);
  void Finish();  // the receive is complete: closes the window

  int64_t FireReq = 0, FireHH = 0, N_PBN = 0;

  QPushButton* StartCom = nullptr;
  QPushButton* PushButton1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QLabel* Stat = nullptr;
  QLabel* SSPanel1 = nullptr;
  QProgressBar* PBar = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Watchdog = nullptr;

  ~M_REC() override;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  M_REC();
  void Event_Activate();
  void HScroll1_ValueChanged(int v);
  void StartCom_Action();
  void Timer1_Action();
  void TimedOut();
  void armWatchdog();
  // Stops the receive with text in the status (no answer, a failed send).
  void stopWith(const QString& text);
  // True (and the receive stopped) when the last request could not be sent.
  bool stoppedBySendFailure();

  bool receiving_ = false;  // between Start and the end of the receive
  bool complete_ = false;   // the receiver closed the window after the last program
  int64_t expected_ = 0;    // the program the receive waits for
};
