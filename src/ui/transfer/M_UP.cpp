/*
 * Drives the update sender window. The slider sets the slice size, Start hands the loaded update
 * data to the updater in slices, and a 10 ms timer polls UpdateSend until the slices have left,
 * the link has failed or a dropout has caught them. One window at a time is kept in g_up, which
 * the destructor and End_Window clear. The running timer is the single sign that slices are still
 * leaving: it keeps Exit disabled, keeps Event_Activate from replacing the warning, and is what
 * MustStay reports.
 */
#include "ui/transfer/M_UP.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "model/core/A_____A.h"
#include "model/core/ModelClock.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Updater_Module.h"
#include "model/transfer/Transfer_Rules.h"
#include "ui/core/OutputPort.h"
#include "ui/transfer/TransferSupport.h"

namespace TR = Transfer_Rules;

namespace {
// The open window, or nullptr. Because the destructor and End_Window clear it, the next ShowWindow
// or ShowModal builds a fresh window.
M_UP* g_up = nullptr;
}

M_UP* M_UP::current() {
  return g_up;
}

M_UP* M_UP::ShowWindow() {
  if (g_up == nullptr) g_up = new M_UP();
  g_up->show();
  g_up->raise();
  return g_up;
}

void M_UP::ShowModal() {
  if (g_up == nullptr) g_up = new M_UP();
  g_up->exec();
}

M_UP::M_UP() {
  TransferSupport::SetUpDialog(this, 416, 92, "Duvedid OS Update");

  Stat = new QLabel("-", this);
  Stat->setGeometry(29, 14, 316, 15);
  StatP = new QLabel("-", this);
  StatP->setGeometry(29, 45, 222, 15);

  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setGeometry(20, 67, 120, 17);
  // PackSize follows this slider through valueChanged, so a slice is 16 to 320 bytes and 256 until
  // the slider moves.
  HScroll1->setRange(16, 320);
  HScroll1->setValue(256);
  HScroll1->setSingleStep(1);
  HScroll1->setPageStep(20);
  HScroll1->setTracking(true);

  PushButton1 = new QPushButton("Cancel", this);
  PushButton1->setGeometry(211, 64, 75, 17);
  PushButton1->setAutoDefault(false);
  StartCom = new QPushButton("Start", this);
  StartCom->setGeometry(303, 64, 75, 17);
  StartCom->setDefault(true);
  StartCom->setAutoDefault(true);

  waitSent_ = new QTimer(this);
  // Poll period for checkSent while slices are leaving.
  waitSent_->setInterval(10);

  // With tracking on, each step of a drag updates PackSize and the label, not only the release.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    PackSize = v;
    StatP->setText(QString("Packet size %1").arg(v));
  });
  connect(StartCom, &QPushButton::clicked, this, [this] { StartCom_Action(); });
  connect(PushButton1, &QPushButton::clicked, this, [this] { close(); });
  connect(waitSent_, &QTimer::timeout, this, [this] { checkSent(); });
}

M_UP::~M_UP() {
  if (g_up == this) g_up = nullptr;
}

// Activation refreshes the texts as a fresh show does. The base class still handles the event
// afterwards.
bool M_UP::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Event_Activate();
  return EndingDialog::event(e);
}

void M_UP::showEvent(QShowEvent* e) {
  EndingDialog::showEvent(e);
  Event_Activate();
}

void M_UP::Event_Activate() {
  // While slices are on their way the warning stays.
  if (waitSent_->isActive()) return;
  Stat->setText(QString("Loaded Sysex: %1 bytes.").arg(static_cast<qulonglong>(A_____A.SYSEXSTR.size())));
  PackSize = 256;
  StatP->setText(QString("Packet size %1").arg(PackSize));
}

void M_UP::StartCom_Action() {
  if (!OutputPort::OutputConnected()) {
    Stat->setText(TR::kNoOutput);
    return;
  }
  // Old failures are cleared before the link is marked, so the checks below only see what happens
  // from this Start on.
  Files_Hooks::ReplaceNoAnswer();  // an old pick's failure is not this transfer's
  Midi_Module::ClearSendFailure();
  // Passed to Begin and to every Check, so they judge the link against its state at Start.
  port_ = OutputPort::Port(OutputPort::MarkLink());
  StartCom->setEnabled(false);
  HScroll1->setEnabled(false);
  PushButton1->setText("Exit");
  // Consumes the pending mark set by an edition window, so the bank transmit will not send the
  // same data again.
  if (A_____A.Update_ON > 0) {
    Stat->setText(TR::kUpdateSending);
    A_____A.Update_ON = 0;
  }
  send_.Begin(port_);
  // A PackSize under 1 falls back to the updater's own slice size. With 256, data of 1,000 bytes
  // goes out as 256, 256, 256 and 232.
  Rodo_Updater_Module::SendBigSysex(PackSize < 1 ? Rodo_Updater_Module::kUpdateSlice : static_cast<size_t>(PackSize));
  // Exit waits until the last slice has arrived.
  PushButton1->setEnabled(false);
  waitSent_->start();
  // Checked at once, so a send that fails immediately enables Exit without waiting for the first
  // tick.
  checkSent();
}

void M_UP::checkSent() {
  using State = UpdateSend::State;
  // Only Leaving keeps the timer running. Every other state stops it and enables Exit.
  switch (send_.Check(ModelClock::NowMs(), port_)) {
    case State::Leaving:
      return;
    case State::Failed:
    case State::Stuck:
      Stat->setText(TR::kSendFailed);
      break;
    case State::DroppedOut:
      Stat->setText(TR::kUpdateDroppedOut);
      break;
    // A full send leaves the sending text in place.
    case State::Sent:
      break;
  }
  waitSent_->stop();
  PushButton1->setEnabled(true);  // Exit
}

bool M_UP::MustStay() const {
  // Data still on its way is sent to its end: the window waits for it.
  return waitSent_->isActive();
}

void M_UP::End_Window(int /*r*/) {
  // The pending mark goes whichever way the window ends, so a later bank transmit will not send
  // the update.
  A_____A.Update_ON = 0;
  if (g_up == this) g_up = nullptr;
}
