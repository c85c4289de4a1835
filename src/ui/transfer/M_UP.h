#pragma once
// The update sender "Duvedid OS Update": sends the loaded update data
// (A_____A.SYSEXSTR) in slices of the size on its slider. The slices go to the
// paced output queue, so the event loop runs on; Exit is enabled when the last
// slice has left the queue and the port, or at once when the link fails (a
// send fails or the output's port goes), which the window then says. When a
// slice was written in a cycle that a dropout of the MIDI server can have
// touched, the window says that the update has to be sent again instead of
// leaving its sending text. Until the
// last slice has left, Escape and the close button wait as Exit does; at any
// other time they end the window as Cancel/Exit does, the pending update with it.
// The wait has its bound (UpdateSend): an output that holds the slices past it
// fails the update ("MIDI Out failed - transfer stopped, see MIDI Setup"),
// what still waited of it is dropped, and Exit is enabled.

#include <cstdint>

#include "model/transfer/UpdateSend.h"

#include "ui/core/EndingDialog.h"
#include "ui/core/OutputPort.h"
#include "ui/transfer/TransferSupport.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

class M_UP : public EndingDialog {
  Q_OBJECT

 public:
  static M_UP* current();
  // Creates the window afresh when none is open and shows it modally: returns
  // when it has closed.
  static void ShowModal();
  // The same, without waiting (tests drive the window from outside).
  static M_UP* ShowWindow();

  int64_t PackSize = 0;

  QLabel* Stat = nullptr;
  QLabel* StatP = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QPushButton* PushButton1 = nullptr;
  QPushButton* StartCom = nullptr;

  ~M_UP() override;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Cancel/Exit, Escape, the close button: the update is no longer pending.
  void End_Window(int r) override;
  // The slices still leaving.
  bool MustStay() const override;

 private:
  M_UP();
  void Event_Activate();
  void StartCom_Action();
  // Once the slices have left (or the link failed): says how, enables Exit.
  void checkSent();

  QTimer* waitSent_ = nullptr;
  OutputPort::Port port_;
  UpdateSend send_;
};
