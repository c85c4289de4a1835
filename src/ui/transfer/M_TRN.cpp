#include "ui/transfer/M_TRN.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ModelClock.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/midi/Rodo_Updater_Module.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/Transfer_Rules.h"
#include "ui/controls/ControlFonts.h"
#include "ui/core/OutputPort.h"
#include "ui/transfer/TransferSupport.h"

namespace TR = Transfer_Rules;

namespace {
M_TRN* g_trn = nullptr;
}  // namespace

M_TRN* M_TRN::current() {
  return g_trn;
}

void M_TRN::ShowWindow() {
  if (g_trn == nullptr) g_trn = new M_TRN();
  g_trn->show();
  g_trn->raise();
}

M_TRN::M_TRN()
    : TransferProgress({"Transmit Duvedid Bank", {387, 88}, {14, 14, 348, 12}, {13, 28, 316, 15}, {13, 45, 122, 12},
                        {15, 62, 120, 17}, {206, 62, 75, 17}, {298, 62, 75, 17}, 1, "10 mS"}) {
  Timer1->setInterval(TR::kTransmitInitialPeriodMs);

  updateWait_ = new QTimer(this);
  updateWait_->setInterval(10);

  connect(updateWait_, &QTimer::timeout, this, [this] { checkUpdate(); });
}

void M_TRN::checkUpdate() {
  using State = UpdateSend::State;
  const State state = update_.Check(ModelClock::NowMs(), port_);
  if (state == State::Leaving) return;
  updateWait_->stop();
  updateSending_ = false;
  if (state == State::Sent)
    close();
  else
    Stat->setText(state == State::DroppedOut ? TR::kUpdateDroppedOut : TR::kSendFailed);
}

M_TRN::~M_TRN() {
  if (g_trn == this) g_trn = nullptr;
}

void M_TRN::Event_Activate() {
  if (A_____A.Update_ON > 0) {
    HScroll1->hide();
    SSPanel1->hide();
    PBar->hide();
    if (!updateSending_) StartCom->setEnabled(true);
    return;
  }
  HScroll1->show();
  SSPanel1->show();
  PBar->show();
  if (A_____A.TimeIntTP < TR::kTransmitMinStored) A_____A.TimeIntTP = TR::kTransmitMinStored;
  HScroll1->setValue(static_cast<int>(A_____A.TimeIntTP));
}

void M_TRN::HScroll1_ValueChanged(int v) {
  A_____A.TimeIntTP = v;
  SSPanel1->setText(QString::fromStdString(TR::PauseCaption(v)));
  if (Timer1->isActive()) {
    Timer1->stop();
    Timer1->setInterval(TR::PauseMs(v));
    Timer1->start();
  } else {
    Timer1->setInterval(TR::PauseMs(v));
  }
}

void M_TRN::StartCom_Action() {
  if (!OutputPort::OutputConnected()) {
    Stat->setText(TR::kNoOutput);
    return;
  }
  Files_Hooks::ReplaceNoAnswer();  // an old pick's failure is not this transfer's
  if (A_____A.Update_ON > 0) {
    sendUpdate();
    return;
  }
  Midi_Module::ClearSendFailure();
  port_ = OutputPort::Port(OutputPort::MarkLink());
  // The last transmit's final text is not this one's: the first select may
  // wait a while to be vouched for before any program is written.
  Stat->clear();
  A_____A.Transmit_ON = true;
  Rodo_Functions_Module::SaveX = false;
  N_PBN = Rodo_Banks::Cur_PBN();
  PBar->setMaximum(128);
  PBar->setValue(0);
  StartCom->setEnabled(false);
  transmitting_ = true;
  // Any other kind selects nothing and its ticks do nothing.
  const std::vector<int64_t> banks = TR::TransmitBanks(A_____A.Receive_TYPE, Rodo_Functions_Module::TransmitBank());
  // A transmit of all banks leaves the instrument on the bank current at its start.
  run_ = banks.empty() ? nullptr : std::make_unique<BankTransmit>(banks, A_____A.Receive_TYPE == 7 ? N_PBN : -1);
  if (run_) perform(run_->Begin(ModelClock::NowMs(), port_));
  Timer1->setSingleShot(false);
  Timer1->start();
}

void M_TRN::sendUpdate() {
  Midi_Module::ClearSendFailure();
  port_ = OutputPort::Port(OutputPort::MarkLink());
  Stat->setText(TR::kUpdateSending);
  StartCom->setEnabled(false);
  A_____A.Update_ON = 0;
  updateSending_ = true;
  update_.Begin(port_);
  Rodo_Updater_Module::SendBigSysex();
  // The window closes once the last slice has arrived; the wait for the
  // slices to leave is bounded from now.
  updateWait_->start();
  checkUpdate();
}

void M_TRN::Timer1_Action() {
  if (!run_) {
    if (transmitting_ && port_.LinkFailed()) stop(TR::kSendFailed);
    return;
  }
  perform(run_->Tick(ModelClock::NowMs(), port_));
  if (run_->outcome() != BankTransmit::Outcome::Running) ended(run_->outcome());
}

void M_TRN::perform(const BankTransmit::Action& a) {
  using Kind = BankTransmit::Action::Kind;
  if (a.kind == Kind::SelectBank) {
    ChangeCurBank(a.bank);
    if (!run_->rewriting()) PBar->setValue(static_cast<int>(run_->written()));
    return;
  }
  if (a.kind != Kind::Write) return;
  const std::shared_ptr<Rodo_Program> p = programFor(a.bank, a.slot);
  // An empty phantom program is skipped (its slot keeps what it holds), yet
  // counted.
  if (p && p->OK()) {
    ZZZZA.Transmit_Preset(p, a.slot);
    // A write that failed is not counted; the next tick stops the transmit.
    if (port_.LinkFailed()) return;
    ControlFonts::FitLabel(Stat, QString::fromStdString(TR::TransmitStatus(a.bank, a.slot, p->Name)), 11,
                           ControlFonts::Owner::User);
  }
  if (!run_->rewriting()) PBar->setValue(static_cast<int>(run_->written()));
}

std::shared_ptr<Rodo_Program> M_TRN::programFor(int64_t bank, int64_t slot) const {
  if (slot < 0 || slot > 127) return nullptr;
  const int64_t type = A_____A.Receive_TYPE;
  if (TR::IsPhantomDump(type)) {
    // A phantom dump writes the phantom bank into its one user bank only.
    const int64_t pb = Phantom_Module::PhantomBank;
    if (bank != type - 1000 || pb < 0 || pb >= static_cast<int64_t>(Phantom_Module::PHANP.size())) return nullptr;
    return Phantom_Module::PHANP[static_cast<size_t>(pb)][static_cast<size_t>(slot)];
  }
  if (bank < 0 || bank > 6) return nullptr;
  return Rodo_Banks::Slot(bank, slot);
}

void M_TRN::ended(BankTransmit::Outcome outcome) {
  switch (outcome) {
    case BankTransmit::Outcome::Running:
      return;
    case BankTransmit::Outcome::Sent:
      finish();
      return;
    case BankTransmit::Outcome::LinkFailed:
    case BankTransmit::Outcome::OutputStuck:
      stop(TR::kSendFailed);
      return;
    case BankTransmit::Outcome::DroppedOut: {
      const std::string text = TR::TransmitDroppedOut(A_____A.Receive_TYPE);
      stop(text.c_str());
      return;
    }
  }
}

void M_TRN::finish() {
  const int64_t type = A_____A.Receive_TYPE;
  PBar->setValue(0);
  Timer1->stop();
  // The select back to the start bank went out as the transmit's last step.
  if (type == 7) Rodo_Banks::SetCurrentBank(N_PBN);
  StartCom->setEnabled(true);
  Stat->setText(type == 7 ? TR::kBanksSent : TR::kBankSent);
  transmitting_ = false;
  if (TR::IsPhantomDump(type)) Files_Hooks::BankDisplayAll();
}

void M_TRN::stop(const char* text) {
  Timer1->stop();
  A_____A.Transmit_ON = false;
  StartCom->setEnabled(true);
  Stat->setText(QString::fromUtf8(text));
  // The bank then current stays; the grid follows it.
  if (transmitting_) Files_Hooks::BankDisplayAll();
  transmitting_ = false;
}

void M_TRN::ChangeCurBank(int64_t bank) {
  RODO_Midi_Module::SelectBank(bank);
}

bool M_TRN::MustStay() const {
  return updateSending_;
}

void M_TRN::End_Window(int /*r*/) {
  Timer1->stop();
  updateWait_->stop();
  A_____A.Receive_ON = false;
  A_____A.Transmit_ON = false;
  A_____A.Receive_TYPE = 0;
  A_____A.Update_ON = 0;
  // An early end keeps the bank then current; the grid follows it.
  if (transmitting_) Files_Hooks::BankDisplayAll();
  transmitting_ = false;
  // A closed window no longer takes calls; the next opening creates a fresh one.
  if (g_trn == this) g_trn = nullptr;
}
