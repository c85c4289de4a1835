#include "ui/transfer/M_REC.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ModelClock.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/transfer/Transfer_Rules.h"
#include "ui/controls/ControlFonts.h"
#include "ui/core/OutputPort.h"
#include "ui/transfer/TransferSupport.h"

namespace TR = Transfer_Rules;

namespace {
M_REC* g_rec = nullptr;
}

M_REC* M_REC::current() {
  return g_rec;
}

void M_REC::ShowWindow(bool modal) {
  if (g_rec == nullptr) g_rec = new M_REC();
  if (modal) {
    g_rec->exec();
  } else {
    g_rec->show();
    g_rec->raise();
  }
}

M_REC::M_REC()
    : TransferProgress({"Receive Duvedid Bank", {384, 89}, {15, 5, 354, 14}, {15, 27, 333, 15}, {15, 46, 120, 15},
                        {15, 62, 120, 15}, {207, 62, 75, 17}, {294, 62, 75, 17}, 0, "-"}) {
  Timer1->setInterval(20);
  Timer1->start();

  Watchdog = new QTimer(this);
  Watchdog->setSingleShot(true);
  // A lost answer costs the grace, not 5 % more.
  Watchdog->setTimerType(Qt::PreciseTimer);

  connect(Watchdog, &QTimer::timeout, this, [this] { TimedOut(); });

  SelectTimer = new QTimer(this);
  SelectTimer->setInterval(10);
  connect(SelectTimer, &QTimer::timeout, this, [this] { SelectTimer_Action(); });
}

M_REC::~M_REC() {
  if (g_rec == this) g_rec = nullptr;
}

void M_REC::Event_Activate() {
  if (A_____A.TimeIntRP < TR::kReceiveMinStored) A_____A.TimeIntRP = TR::kReceiveMinStored;
  if (HScroll1->value() != A_____A.TimeIntRP)
    HScroll1->setValue(static_cast<int>(A_____A.TimeIntRP));
  else
    HScroll1_ValueChanged(HScroll1->value());
}

void M_REC::HScroll1_ValueChanged(int v) {
  A_____A.TimeIntRP = v;
  SSPanel1->setText(QString::fromStdString(TR::PauseCaption(v)));
  Timer1->setInterval(TR::PauseMs(v));
}

void M_REC::StartCom_Action() {
  Files_Hooks::ReplaceNoAnswer();  // an old pick's failure is not this transfer's
  Midi_Module::ClearSendFailure();
  A_____A.Receive_ON = true;
  PBar->setMaximum(128);
  N_PBN = Rodo_Banks::Cur_PBN();
  Stat->setText(TR::kRequesting);
  // A Start during a receive begins afresh: the old chain's pending request
  // does not go out.
  Timer1->stop();
  // Nor is a select of the last receive still awaited: a select of the same
  // bank now is one of its own, with a doubt of its own.
  watch_.Begin();
  receiving_ = true;
  complete_ = false;
  rules_.Begin(ModelClock::NowMs());
  const int64_t bank = TR::ReceiveStartBank(A_____A.Receive_TYPE, Rodo_Banks::Cur_PBN());
  if (bank >= 0) {
    ChangeCurBank(bank);
    return;
  }
  rules_.Await(0);
  sendRequest(6, 0);
  if (stoppedBySendFailure()) return;
  armWatchdog();
}

void M_REC::Timer1_Action() {
  Timer1->stop();
  sendRequest(FireReq, FireHH);
  stoppedBySendFailure();
}

void M_REC::sendRequest(int64_t req, int64_t program) {
  const uint64_t from = OutputPort::Port().Handed();
  Midi_Duvedid_Module::Dump_Reqest(req, program);
  watch_.RequestSent(from);
  // Its way out of the queue is watched.
  if (receiving_ && !SelectTimer->isActive()) SelectTimer->start();
}

void M_REC::sendSelect(int64_t bank) {
  const uint64_t from = OutputPort::Port().Handed();
  RODO_Midi_Module::SelectBank(bank);
  watch_.SelectSent(bank, from);
}

void M_REC::Fire_Req(int64_t req, int64_t hh, int64_t /*ll*/) {
  FireReq = req;
  FireHH = hh;
  rules_.Await(hh);
  Timer1->setSingleShot(true);
  Timer1->start();
  armWatchdog();
}

void M_REC::ChangeCurBank(int64_t bank) {
  // Each bank of a receive of all banks begins at its program 0, requested
  // after the bank select as soon as the server has vouched for it.
  rules_.AwaitBank(bank);
  if (receiving_) armWatchdog();
  askAfterSelect(bank, 0);
}

void M_REC::askAfterSelect(int64_t bank, int64_t program) {
  perform(watch_.AskAfterSelect(bank, program), true);
}

void M_REC::SelectTimer_Action() {
  if (!receiving_) {
    SelectTimer->stop();
    return;
  }
  // A select sent again here is looked at again at the next tick.
  perform(watch_.Tick(ModelClock::NowMs(), OutputPort::Port()), true, false);
}

void M_REC::perform(const ReceiveWatch::Step& step, bool armAfterRequest, bool tickAfterSelect) {
  using Kind = ReceiveWatch::Step::Kind;
  switch (step.kind) {
    case Kind::Nothing:
      break;
    case Kind::Select:
      sendSelect(step.bank);
      if (stoppedBySendFailure() || !receiving_) return;
      // Where the output tells nothing of the server's cycles the select is
      // vouched for as soon as it has left: the request follows at once. A
      // select found in doubt at once goes out again at once, and is looked at
      // again at the next tick.
      if (tickAfterSelect) {
        perform(watch_.Tick(ModelClock::NowMs(), OutputPort::Port()), true, false);
        return;
      }
      break;
    case Kind::Request:
      sendRequest(6, step.program);
      if (stoppedBySendFailure()) return;
      // Its grace runs from now.
      if (armAfterRequest) armWatchdog();
      break;
    case Kind::GiveUp:
      // Named by its number, as the status named the programs that came (slot 5 is 006).
      stopWith(QString::fromStdString(TR::ReceiveStoppedStatus(step.cause, Rodo_Banks::Cur_PBN(), step.program + 1)));
      return;
  }
  if (!receiving_ || !watch_.busy())
    SelectTimer->stop();
  else if (!SelectTimer->isActive())
    SelectTimer->start();
}

void M_REC::SetStatus(const QString& text) {
  // The status names the program that came: the user's data.
  ControlFonts::FitLabel(Stat, text, 11, ControlFonts::Owner::User);
}

void M_REC::SetProgress(int64_t value) {
  PBar->setValue(static_cast<int>(value));
}

bool M_REC::TakeAnswer(int64_t slot) {
  if (!receiving_ || !rules_.Take(slot)) return false;
  watch_.AnswerTaken();
  return true;
}

bool M_REC::AnswerInDoubt() const {
  return receiving_ && watch_.AnswerInDoubt(OutputPort::Port());
}

void M_REC::AnswerDropped(int64_t slot) {
  if (!receiving_ || !A_____A.Receive_ON || !rules_.awaiting() || slot != rules_.awaited()) return;
  // Asked again at once, after the bank's select once it is vouched for: the grace alone.
  Timer1->stop();
  Watchdog->start(TR::kReceiveAnswerGraceMs);
  perform(watch_.AnswerDropped(Rodo_Banks::Cur_PBN(), slot), true);
}

void M_REC::Finish() {
  rules_.Stop(ModelClock::NowMs());
  complete_ = true;
  receiving_ = false;
  close();
}

void M_REC::armWatchdog() {
  Watchdog->start(TR::ReceiveTimeoutMs(HScroll1->value()));
}

void M_REC::TimedOut() {
  if (!receiving_ || !A_____A.Receive_ON) return;
  // The request or its answer was lost: the same request again, at once, with
  // the bank select where the request needs one; or answers to earlier
  // requests came meanwhile (the awaited one is behind them), or the request
  // still waits for its select, whose own bounds end that wait. The grace
  // runs again unless the receive gives up.
  const ReceiveWatch::Step step = watch_.GraceOver(OutputPort::Port());
  Watchdog->start(TR::kReceiveAnswerGraceMs);
  if (step.kind != ReceiveWatch::Step::Kind::Nothing) Timer1->stop();
  perform(step, false);
}

bool M_REC::stoppedBySendFailure() {
  if (!Midi_Module::SendFailed()) return false;
  if (receiving_) stopWith(TR::kSendFailed);
  return true;
}

void M_REC::stopWith(const QString& text) {
  Timer1->stop();
  Watchdog->stop();
  SelectTimer->stop();
  watch_.Stop();
  rules_.Stop(ModelClock::NowMs());
  A_____A.Receive_ON = false;
  receiving_ = false;
  Rodo_Functions_Module::SaveX = false;
  // The whole line is wider than the status: it runs to the window's right margin.
  Stat->resize(354, Stat->height());
  ControlFonts::FitLabel(Stat, text, 11);
  Files_Hooks::BankDisplayAll();
}

void M_REC::End_Window(int /*r*/) {
  Timer1->stop();
  Watchdog->stop();
  SelectTimer->stop();
  watch_.Stop();
  rules_.Stop(ModelClock::NowMs());
  A_____A.Receive_ON = false;
  A_____A.Receive_TYPE = 0;
  // An early end keeps the bank then current; the grid follows it.
  if (receiving_ && !complete_) Files_Hooks::BankDisplayAll();
  receiving_ = false;
  // A closed window no longer takes calls; the next opening creates a fresh one.
  if (g_rec == this) g_rec = nullptr;
}
