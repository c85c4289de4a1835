#pragma once
// The bank transmit window "Transmit Duvedid Bank": writes the current bank,
// all seven user banks or a phantom bank into the instrument, one program per
// tick. A tick writes only when the previous program has left the output
// queue and the port, so the progress tells what left for the instrument; the
// transmit stops with a message as soon as the link fails (a send fails, or the
// output's port goes, also for a moment), and "Bank Sent!" comes only when
// the last program has left over a link that stood from Start to the end.
// With update data pending it sends that data instead.

#include <cstdint>

#include "ui/transfer/TransferProgress.h"
#include "ui/transfer/TransferSupport.h"

class M_TRN : public TransferProgress {
  Q_OBJECT

 public:
  static M_TRN* current();
  // Creates the window afresh when none is open and shows it, not modally.
  static void ShowWindow();

  void ChangeCurBank(int64_t bank);

  ~M_TRN() override;

 protected:
  // Every way out (Cancel, Escape, the close button, the end of an update
  // send): the transmit ends where it is and nothing more is sent.
  void End_Window(int r) override;
  // An update's slices leaving: the window waits for the last, whatever key
  // or button is used meanwhile.
  bool MustStay() const override;
  void Event_Activate() override;
  void HScroll1_ValueChanged(int v) override;
  void StartCom_Action() override;
  void Timer1_Action() override;

 private:
  M_TRN();
  void sendUpdate();
  void endBank();
  // A send failed: the transmit stops where it is and says so.
  void sendFailed();

  bool transmitting_ = false;
  TransferSupport::LinkMark link_;
  bool updateSending_ = false;
  QTimer* updateWait_ = nullptr;
};
