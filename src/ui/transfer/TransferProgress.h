#pragma once
// The frame that the bank receive and the bank transmit windows share: the
// progress bar, the status line, the pause slider with its caption, Start and
// Cancel, and the pacing timer Timer1. A window takes its pause afresh each
// time it is shown or activated (Event_Activate). Cancel, Escape and the close
// button end the window alike (EndingDialog).

#include <QRect>
#include <QSize>
#include <cstdint>

#include "ui/core/EndingDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;

class TransferProgress : public EndingDialog {
  Q_OBJECT

 public:
  int64_t N_PBN = 0;  // the bank current at Start

  QPushButton* StartCom = nullptr;
  QPushButton* PushButton1 = nullptr;  // Cancel
  QScrollBar* HScroll1 = nullptr;      // the pause between programs
  QLabel* Stat = nullptr;
  QLabel* SSPanel1 = nullptr;  // the pause's caption
  QProgressBar* PBar = nullptr;
  QTimer* Timer1 = nullptr;  // precise; the window sets its period and starts it

 protected:
  // Where the window places its controls, and what they start with.
  struct Layout {
    const char* title;
    QSize size;
    QRect bar, status, pause, slider, cancel, start;
    int sliderMin;
    const char* pauseText;
  };
  explicit TransferProgress(const Layout& layout);

  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

  virtual void Event_Activate() = 0;
  virtual void HScroll1_ValueChanged(int v) = 0;
  virtual void StartCom_Action() = 0;
  virtual void Timer1_Action() = 0;
  // Cancel: closes the window.
  virtual void PushButton1_Action();
};
