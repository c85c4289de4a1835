#pragma once
// The bank receive window "Receive Duvedid Bank": selects a bank on the
// instrument, asks for its programs one at a time and paces the requests. The
// bank-program receiver (RODO_Midi_Module::Bank_Receive) stores each answer and
// drives the window through the rec* hooks, asking it first whether an answer
// is the awaited one (ReceiveRules: the window is their shell). When an answer
// does not come within the pause plus three seconds, its request goes out
// again, twice at most; then the receive stops with a message, unless answers
// to earlier requests keep coming (the instrument answers in order, so the
// awaited one is behind them). An answer a receive still owed when it ended is
// dropped, however late it comes, in this receive and the next (AnswerLedger).
// An answer that comes while the server's account puts the bank's select or
// the request in doubt may come from the bank selected before: it is dropped,
// and the request goes out again after its select (kDoubtsAtMost in a row at
// most, then the receive stops). What the receive waits for on the way (a
// select vouched for, its messages leaving the queue) and why it gives up is
// ReceiveWatch's; every wait has its bound, and the text names the cause: the
// instrument ("No answer from Duvedid - ..."), the MIDI server's dropouts
// ("The MIDI server dropped out at ... - receive again") or the output ("MIDI
// Out failed - transfer stopped, see MIDI Setup").

#include <cstdint>

#include "model/transfer/ReceiveRules.h"
#include "model/transfer/ReceiveWatch.h"
#include "ui/transfer/TransferProgress.h"

class M_REC : public TransferProgress {
  Q_OBJECT

 public:
  // The single instance, or nullptr when none is open.
  static M_REC* current();
  // Creates the window afresh when none is open and shows it: modal waits
  // until it closes (the backup before an update).
  static void ShowWindow(bool modal);

  // Called by the receiver.
  void Fire_Req(int64_t req, int64_t hh, int64_t ll);
  // Makes bank current, selects it on the instrument and asks for its first
  // program once the MIDI server has vouched for the select.
  void ChangeCurBank(int64_t bank);
  void SetStatus(const QString& text);
  void SetProgress(int64_t value);
  // True when the answer for slot is the one awaited (it is taken).
  bool TakeAnswer(int64_t slot);
  // True when an answer coming now may come from another bank: the server may
  // have lost the bank's select or the last request.
  bool AnswerInDoubt() const;
  // The answer for slot was dropped for that doubt: while slot is awaited,
  // its request goes out again after the bank's select.
  void AnswerDropped(int64_t slot);
  void Finish();  // the receive is complete: closes the window

  int64_t FireReq = 0, FireHH = 0;

  QTimer* Watchdog = nullptr;
  // Ticks while something of the receive leaves the queue or a request waits
  // for its bank select to be vouched for (ReceiveWatch::busy).
  QTimer* SelectTimer = nullptr;

  ~M_REC() override;

 protected:
  // Every way out (Cancel, Escape, the close button, the receiver's close):
  // the receive ends, and nothing more is asked for.
  void End_Window(int r) override;
  void Event_Activate() override;
  void HScroll1_ValueChanged(int v) override;
  void StartCom_Action() override;
  void Timer1_Action() override;

 private:
  M_REC();
  void TimedOut();
  // The bank select of bank, then the request for program once the server
  // has vouched for the select (SelectWatch): the instrument answers from the
  // bank it was selected last, so a request after a lost select would be
  // answered from the bank before and its answer filed as this bank's.
  void askAfterSelect(int64_t bank, int64_t program);
  void SelectTimer_Action();
  // Sends what the watch says. A request that followed its select is given
  // the pause and the grace afresh; any other request is given them only
  // with armAfterRequest. With tickAfterSelect the watch is ticked once at
  // once after a select.
  void perform(const ReceiveWatch::Step& step, bool armAfterRequest, bool tickAfterSelect = true);
  // The watchdog waits the pause and the grace for the awaited answer.
  void armWatchdog();
  // Stops the receive with text in the status (no answer, a failed send).
  void stopWith(const QString& text);
  // True (and the receive stopped) when the last request could not be sent.
  bool stoppedBySendFailure();
  // Sends a bank select, noting where its messages begin in the server's account.
  void sendSelect(int64_t bank);
  // Sends a request (Midi_Duvedid_Module::Dump_Reqest), noting where its
  // messages begin in the server's account.
  void sendRequest(int64_t req, int64_t program);

  bool receiving_ = false;  // between Start and the end of the receive
  bool complete_ = false;   // the receiver closed the window after the last program
  // What is awaited, retries left, and what is still owed once the receive
  // has ended (the rules outlive the window).
  ReceiveRules& rules_ = ReceiveRules::BankReceive();
  // The selects and requests on their way, the doubts, and the give-ups.
  ReceiveWatch watch_{rules_};
};
