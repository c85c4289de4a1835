#pragma once
// The bank transmit window "Transmit Duvedid Bank": writes the current bank,
// all seven user banks or a phantom bank into the instrument, one step per
// tick. The conversation itself (which step goes next, when the transmit is
// over, the programs written again over a MIDI server that dropped a period)
// is BankTransmit's; the window sends what it is told and shows the progress
// and the final text. A step goes out only when the previous one has left
// the output queue and the port, so the progress tells what left for the
// instrument; the transmit stops with a message as soon as the link fails (a
// send fails, or the output's port goes, also for a moment), and "Bank Sent!"
// comes only when everything has arrived over a link that stood from Start to
// the end. With update data pending it sends that data instead, and says so
// when a slice may have been lost to a dropout (an update cannot be sent
// again in part). Every wait has its bound (BankTransmit, UpdateSend): an
// output that holds what the transmit or the update handed it ends them with
// "MIDI Out failed - transfer stopped, see MIDI Setup", and what still waited
// of them is dropped.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/transfer/BankTransmit.h"
#include "model/transfer/UpdateSend.h"

#include "ui/transfer/TransferProgress.h"
#include "ui/core/OutputPort.h"
#include "ui/transfer/TransferSupport.h"

class Rodo_Program;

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
  // Where the update's slices are: once they have all arrived the window
  // closes; when the output failed, held them past their bound or the server
  // dropped out, it says so.
  void checkUpdate();
  // Sends what the transmit asks for at this tick.
  void perform(const BankTransmit::Action& a);
  // The transmit has ended: says how.
  void ended(BankTransmit::Outcome outcome);
  void finish();
  // The transmit stops where it is and says text.
  void stop(const char* text);
  // What this transmit writes into slot of bank (the bank's program, or the
  // phantom bank's for a phantom dump); nullptr for none.
  std::shared_ptr<Rodo_Program> programFor(int64_t bank, int64_t slot) const;

  std::unique_ptr<BankTransmit> run_;  // the bank transmit under way or ended last
  bool transmitting_ = false;
  OutputPort::Port port_;
  UpdateSend update_;
  bool updateSending_ = false;
  QTimer* updateWait_ = nullptr;
};
