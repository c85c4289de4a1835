/*
 * Factory functions that build the bank window's drawn controls and set their starting values.
 * Each control gets no keyboard focus, and all but the miniature panel get a translucent
 * background. Both button kinds share one design-value setter.
 */
#include "ui/banks/BankControls.h"

namespace BankControls {

namespace {

void DesignValues(VdrBut* b) {
  b->Caption = "BANKS";
  b->setAttribute(Qt::WA_TranslucentBackground);
  b->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

VdrButControl* NewVdrBut(QWidget* parent) {
  auto* b = new VdrBut(parent);
  DesignValues(b);
  return b;
}

// The bank button gets the same design values as a plain VdrBut; only its Index differs.
BankNoButton* NewBankNo(QWidget* parent, int index) {
  auto* b = new BankNoButton(index, parent);
  DesignValues(b);
  return b;
}

// Facing takes the caller's value as given, and Arbdowm always starts false.
ArrowButtonControl* NewArrowButton(QWidget* parent, int facing) {
  auto* c = new ArrowButton(parent);
  c->Facing = facing;
  c->Arbdowm = false;
  c->setAttribute(Qt::WA_TranslucentBackground);
  c->setFocusPolicy(Qt::NoFocus);
  return c;
}

SmallRodoControl* NewSmallRodo(QWidget* parent) {
  auto* c = new SmallRodoClass(parent);
  c->setFocusPolicy(Qt::NoFocus);
  c->InstallAsBankPanel();
  return c;
}

LedCheckControl* NewLedCheck(QWidget* parent) {
  auto* c = new LedCheckClassLb(parent);
  c->tSize = 11;
  c->fcolor = 0xFFFFFF;
  c->GroupType = 1;
  c->Value = false;
  c->Caption.clear();
  c->setAttribute(Qt::WA_TranslucentBackground);
  c->setFocusPolicy(Qt::NoFocus);
  return c;
}

}  // namespace BankControls
