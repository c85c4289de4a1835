#include "ui/transfer/M_TRN.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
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

  connect(updateWait_, &QTimer::timeout, this, [this] {
    using TransferSupport::UpdateState;
    const UpdateState state = TransferSupport::UpdateSent(link_, leave_);
    if (state == UpdateState::Leaving) return;
    updateWait_->stop();
    updateSending_ = false;
    if (state == UpdateState::Sent)
      close();
    else
      Stat->setText(state == UpdateState::Failed ? TR::kSendFailed : TR::kUpdateDroppedOut);
  });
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
  if (!TransferSupport::OutputConnected()) {
    Stat->setText(TR::kNoOutput);
    return;
  }
  Files_Hooks::ReplaceNoAnswer();  // an old pick's failure is not this transfer's
  if (A_____A.Update_ON > 0) {
    sendUpdate();
    return;
  }
  Midi_Module::ClearSendFailure();
  link_ = TransferSupport::MarkLink();
  A_____A.Transmit_ON = true;
  Rodo_Functions_Module::SaveX = false;
  N_PBN = Rodo_Banks::Cur_PBN();
  PBar->setMaximum(128);
  PBar->setValue(0);
  phase_ = Phase::Programs;
  steps_.clear();
  rewrites_.clear();
  selected_ = bankBefore_ = -1;
  smallestRound_ = 0;
  roundsWithoutProgress_ = 0;
  const int64_t bank = TR::TransmitStartBank(A_____A.Receive_TYPE, Rodo_Functions_Module::TransmitBank());
  if (bank >= 0) selectBank(bank);
  StartCom->setEnabled(false);
  transmitting_ = true;
  Timer1->setSingleShot(false);
  Timer1->start();
}

void M_TRN::sendUpdate() {
  Midi_Module::ClearSendFailure();
  link_ = TransferSupport::MarkLink();
  Stat->setText(TR::kUpdateSending);
  StartCom->setEnabled(false);
  A_____A.Update_ON = 0;
  updateSending_ = true;
  Rodo_Updater_Module::SendBigSysex();
  // The window closes once the last slice has left.
  leave_.reset();
  updateWait_->start();
}

void M_TRN::Timer1_Action() {
  if (TransferSupport::LinkFailedSince(link_)) {
    sendFailed();
    return;
  }
  if (phase_ == Phase::Settling) {
    settle();
    return;
  }
  // The previous step has not left yet: its tick waits.
  if (TransferSupport::OutputPending() > 0) return;
  if (phase_ == Phase::Rewriting) {
    rewriteNext();
    return;
  }
  const int64_t type = A_____A.Receive_TYPE;
  const int v = PBar->value();
  if (v >= 0 && v < 128) {
    std::shared_ptr<Rodo_Program> p;
    if (type == 1 || type == 7) {
      const int64_t bank = Rodo_Banks::Cur_PBN();
      if (bank < 0 || bank > 6) return;
      p = Rodo_Banks::Slot(bank, v);
    } else if (TR::IsPhantomDump(type)) {
      p = programFor(Rodo_Banks::Cur_PBN(), v);
    } else {
      return;
    }
    if (p && p->OK() && !writeProgram(Rodo_Banks::Cur_PBN(), v, p)) return;
    PBar->setValue(v + 1);
    return;
  }
  if (v == 128) endBank();
}

void M_TRN::selectBank(int64_t bank) {
  steps_.push_back({bank, -1, TransferSupport::Dropouts()});
  selected_ = bank;
  ChangeCurBank(bank);
}

bool M_TRN::writeProgram(int64_t bank, int64_t slot, const std::shared_ptr<Rodo_Program>& p) {
  steps_.push_back({bank, slot, TransferSupport::Dropouts()});
  ZZZZA.Transmit_Preset(p, slot);
  // Counted only once it went out.
  if (TransferSupport::LinkFailedSince(link_)) {
    sendFailed();
    return false;
  }
  ControlFonts::FitLabel(Stat, QString::fromStdString(TR::TransmitStatus(bank, slot, p->Name)), 11,
                         ControlFonts::Owner::User);
  return true;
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

void M_TRN::endBank() {
  const int64_t type = A_____A.Receive_TYPE;
  if (type == 7 && Rodo_Banks::Cur_PBN() < 6) {
    PBar->setValue(0);
    Timer1->stop();
    selectBank(Rodo_Banks::Cur_PBN() + 1);
    Timer1->start();
    return;
  }
  if (type == 1 || type == 7 || TR::IsPhantomDump(type)) {
    phase_ = Phase::Settling;
    leave_.reset();
    settle();
  }
}

void M_TRN::settle() {
  if (!leave_.left()) return;
  std::vector<TR::Rewrite> rewrites = TR::ProgramsToRewrite(steps_, TransferSupport::Dropouts(), bankBefore_);
  if (rewrites.empty()) {
    finish();
    return;
  }
  if (smallestRound_ == 0 || rewrites.size() < smallestRound_) {
    smallestRound_ = rewrites.size();
    roundsWithoutProgress_ = 0;
  } else if (++roundsWithoutProgress_ > TR::kMaxRoundsWithoutProgress) {
    sendFailed();
    return;
  }
  bankBefore_ = selected_;
  steps_.clear();
  rewrites_ = std::move(rewrites);
  nextRewrite_ = 0;
  phase_ = Phase::Rewriting;
}

void M_TRN::rewriteNext() {
  if (nextRewrite_ >= rewrites_.size()) {
    phase_ = Phase::Settling;
    leave_.reset();
    settle();
    return;
  }
  const TR::Rewrite r = rewrites_[nextRewrite_];
  // Each bank's programs follow a select of their own (the select before
  // them may have been what the server dropped).
  if (steps_.empty() || r.bank != selected_) {
    selectBank(r.bank);
    return;
  }
  ++nextRewrite_;
  const std::shared_ptr<Rodo_Program> p = programFor(r.bank, r.slot);
  if (p && p->OK()) writeProgram(r.bank, r.slot, p);
}

void M_TRN::finish() {
  const int64_t type = A_____A.Receive_TYPE;
  PBar->setValue(0);
  Timer1->stop();
  phase_ = Phase::Programs;
  if (type == 7) ChangeCurBank(N_PBN);
  StartCom->setEnabled(true);
  Stat->setText(type == 7 ? TR::kBanksSent : TR::kBankSent);
  transmitting_ = false;
  if (TR::IsPhantomDump(type)) Files_Hooks::BankDisplayAll();
}

void M_TRN::sendFailed() {
  Timer1->stop();
  phase_ = Phase::Programs;
  A_____A.Transmit_ON = false;
  StartCom->setEnabled(true);
  Stat->setText(TR::kSendFailed);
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
