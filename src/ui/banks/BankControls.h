#pragma once
// The bank window's drawn controls, made through one factory function each so
// the window does not depend on how they are drawn. Until the drawn controls
// (push button, arrow button, miniature panel) are in, each of their places
// holds a plain stand-in with the same signals and caption.

#include <QString>
#include <QWidget>

#include "ui/controls/LedCheckClassLb.h"

// A stand-in for a drawn control not in yet (push button, arrow button,
// miniature panel): a caption, an index in its set, and the events the window
// wires.
class BankControlStandIn : public QWidget {
  Q_OBJECT

 public:
  enum class Look { PushButton, Arrow, MiniPanel };
  BankControlStandIn(Look look, QWidget* parent);

  QString Caption;
  int Index = -1;   // member index in a control set; -1 for a single control
  int Facing = 0;   // arrow buttons: 1 right-pointing, 0 left-pointing
  bool Value = false;

  void setCaption(const QString& caption);

 signals:
  void OpenMe();
  void Changed();     // push buttons
  void Action();      // arrow buttons
  void MouseEnter();  // arrow buttons

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  Look m_look;
};

using VdrButControl = BankControlStandIn;
using ArrowButtonControl = BankControlStandIn;
using SmallRodoControl = BankControlStandIn;
using LedCheckControl = LedCheckClassLb;

namespace BankControls {

// Push button with caption "BANKS" (the design caption).
VdrButControl* NewVdrBut(QWidget* parent);
// Arrow button facing right (1) or left (0).
ArrowButtonControl* NewArrowButton(QWidget* parent, int facing);
// The miniature front panel of the edit buffer.
SmallRodoControl* NewSmallRodo(QWidget* parent);
// LED check box with its label: text size 11, white, empty caption.
LedCheckControl* NewLedCheck(QWidget* parent);

}  // namespace BankControls
