/*
 * Builds the controls that the receive and transmit windows share from a Layout, and routes their
 * signals to the pure virtual handlers each window supplies. Showing the window and each
 * activation call Event_Activate, so a window reacts both to its first appearance and to coming
 * back to the front. Cancel closes it, and the dialog set-up makes it delete itself on close.
 */
#include "ui/transfer/TransferProgress.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "ui/transfer/TransferSupport.h"

TransferProgress::TransferProgress(const Layout& layout) {
  TransferSupport::SetUpDialog(this, layout.size.width(), layout.size.height(), layout.title);

  StartCom = new QPushButton("Start", this);
  StartCom->setGeometry(layout.start);
  // Start is the default button, so Enter triggers it; Cancel is kept from becoming the auto
  // default.
  StartCom->setDefault(true);
  StartCom->setAutoDefault(true);

  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setGeometry(layout.slider);
  // The slider runs from sliderMin to 100 and starts at 1, which the slider raises to sliderMin
  // when sliderMin is above 1.
  HScroll1->setRange(layout.sliderMin, 100);
  HScroll1->setValue(1);
  HScroll1->setSingleStep(1);
  HScroll1->setPageStep(20);
  HScroll1->setTracking(true);

  Stat = new QLabel("-", this);
  Stat->setGeometry(layout.status);
  SSPanel1 = new QLabel(layout.pauseText, this);
  SSPanel1->setGeometry(layout.pause);

  PBar = new QProgressBar(this);
  PBar->setGeometry(layout.bar);
  PBar->setRange(0, 100);
  PBar->setValue(0);
  PBar->setTextVisible(false);

  PushButton1 = new QPushButton("Cancel", this);
  PushButton1->setGeometry(layout.cancel);
  PushButton1->setAutoDefault(false);

  Timer1 = new QTimer(this);
  Timer1->setTimerType(Qt::PreciseTimer);

  connect(StartCom, &QPushButton::clicked, this, [this] { StartCom_Action(); });
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { HScroll1_ValueChanged(v); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
}

bool TransferProgress::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Event_Activate();
  return EndingDialog::event(e);
}

void TransferProgress::showEvent(QShowEvent* e) {
  EndingDialog::showEvent(e);
  Event_Activate();
}

void TransferProgress::PushButton1_Action() { close(); }
