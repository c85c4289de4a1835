#pragma once
// The bank window's drawn controls, made through one factory function each.

#include <QWidget>

#include "ui/controls/ArrowButton.h"
#include "ui/controls/LedCheckClassLb.h"
#include "ui/controls/SmallRodoClass.h"
#include "ui/controls/VdrBut.h"

// A member of the bank-button set: selects bank Index (0-6, A-G).
class BankNoButton : public VdrBut {
  Q_OBJECT

 public:
  BankNoButton(int index, QWidget* parent) : VdrBut(parent), Index(index) {}
  const int Index;
};

using VdrButControl = VdrBut;
using ArrowButtonControl = ArrowButton;
using SmallRodoControl = SmallRodoClass;
using LedCheckControl = LedCheckClassLb;

namespace BankControls {

// Push button with the design values: caption "BANKS", colours 0, no focus.
VdrButControl* NewVdrBut(QWidget* parent);
BankNoButton* NewBankNo(QWidget* parent, int index);
// Arrow button facing right (1) or left (0).
ArrowButtonControl* NewArrowButton(QWidget* parent, int facing);
// The miniature front panel of the edit buffer, drawn for the bank window.
SmallRodoControl* NewSmallRodo(QWidget* parent);
// LED check box with its label: text size 11, white, empty caption.
LedCheckControl* NewLedCheck(QWidget* parent);

}  // namespace BankControls
