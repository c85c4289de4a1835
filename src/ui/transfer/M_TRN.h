#pragma once
// The bank transmit window "Transmit Duvedid Bank": writes the current bank,
// all seven user banks or a phantom bank into the instrument, one program per
// tick. A tick writes only when the previous program has left the output
// queue and the port, so the progress tells what left for the instrument; the
// transmit stops with a message as soon as the link fails (a send fails, or the
// output's port goes, also for a moment), and "Bank Sent!" comes only when
// the last program has left over a link that stood from Start to the end.
// Over a MIDI server that dropped a period meanwhile (a JACK xrun), the
// programs that were leaving near each dropout are written again after the
// last one (a program write only stores, so a second one does no harm), until
// a round passes without a dropout; only then does it say so. With update
// data pending it sends that data instead, and says so when the server
// dropped out while it left (an update cannot be sent again in part).

#include <cstdint>
#include <memory>
#include <vector>

#include "model/transfer/Transfer_Rules.h"

#include "ui/transfer/TransferProgress.h"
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
  void endBank();
  // The last program (of a round) has left: once the server has had the time
  // to tell of a dropout, the programs near one are written again, or the
  // transmit ends.
  void settle();
  void rewriteNext();
  void finish();
  // A send failed: the transmit stops where it is and says so.
  void sendFailed();
  // Selects bank on the instrument, and writes a program into slot of the
  // bank selected; each notes its step. False when the write failed.
  void selectBank(int64_t bank);
  bool writeProgram(int64_t bank, int64_t slot, const std::shared_ptr<Rodo_Program>& p);
  // What this transmit writes into slot of bank (the bank's program, or the
  // phantom bank's for a phantom dump); nullptr for none.
  std::shared_ptr<Rodo_Program> programFor(int64_t bank, int64_t slot) const;

  enum class Phase { Programs, Settling, Rewriting };
  Phase phase_ = Phase::Programs;
  std::vector<Transfer_Rules::TransmitStep> steps_;  // of this round
  std::vector<Transfer_Rules::Rewrite> rewrites_;    // of this round
  size_t nextRewrite_ = 0;
  int64_t selected_ = -1;    // the bank this transmit selected last
  int64_t bankBefore_ = -1;  // the bank selected when this round began
  size_t smallestRound_ = 0;  // the fewest programs a round of rewrites wrote so far (0: no round yet)
  int roundsWithoutProgress_ = 0;
  TransferSupport::LeaveWatch leave_;

  bool transmitting_ = false;
  TransferSupport::LinkMark link_;
  bool updateSending_ = false;
  QTimer* updateWait_ = nullptr;
};
