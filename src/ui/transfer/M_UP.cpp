#include "ui/transfer/M_UP.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "model/core/A_____A.h"
#include "model/midi/Midi_Module.h"
#include "model/transfer/Transfer_Rules.h"
#include "ui/transfer/TransferSupport.h"

namespace TR = Transfer_Rules;

namespace {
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
  waitSent_->setInterval(10);

  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    PackSize = v;
    StatP->setText(QString("Packet size %1").arg(v));
  });
  connect(StartCom, &QPushButton::clicked, this, [this] { StartCom_Action(); });
  connect(PushButton1, &QPushButton::clicked, this, [this] { close(); });
  connect(waitSent_, &QTimer::timeout, this, [this] {
    if (TransferSupport::LinkFailedSince(link_)) Stat->setText(TR::kSendFailed);
    else if (TransferSupport::OutputPending() > 0) return;
    waitSent_->stop();
    PushButton1->setEnabled(true);  // Done
  });
}

M_UP::~M_UP() {
  if (g_up == this) g_up = nullptr;
}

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
  if (!TransferSupport::OutputConnected()) {
    Stat->setText(TR::kNoOutput);
    return;
  }
  Midi_Module::ClearSendFailure();
  link_ = TransferSupport::MarkLink();
  StartCom->setEnabled(false);
  HScroll1->setEnabled(false);
  PushButton1->setText("Exit");
  if (A_____A.Update_ON > 0) {
    Stat->setText(TR::kUpdateSending);
    A_____A.Update_ON = 0;
  }
  const std::string& data = A_____A.SYSEXSTR;
  const size_t p = static_cast<size_t>(PackSize < 1 ? 256 : PackSize);
  for (size_t i = 0; i < data.size(); i += p) Midi_Module::Send_slice(data.substr(i, p));
  // Exit waits until the last slice has left the output queue.
  PushButton1->setEnabled(false);
  waitSent_->start();
  if (TransferSupport::LinkFailedSince(link_)) {
    waitSent_->stop();
    PushButton1->setEnabled(true);
    Stat->setText(TR::kSendFailed);
  } else if (TransferSupport::OutputPending() == 0) {
    waitSent_->stop();
    PushButton1->setEnabled(true);
  }
}

bool M_UP::MustStay() const {
  // Data still on its way is sent to its end: the window waits for it.
  return waitSent_->isActive();
}

void M_UP::End_Window(int /*r*/) {
  A_____A.Update_ON = 0;
  if (g_up == this) g_up = nullptr;
}
