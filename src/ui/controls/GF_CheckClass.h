#pragma once
// An on/off box drawn as a lit or unlit LED with an optional caption to its
// right and nothing under them; every press flips it and raises Clicked, also
// the second press of a double click.

#include "ui/controls/LedCheckBase.h"

class GF_CheckClass : public LedCheckBase {
  Q_OBJECT
 public:
  explicit GF_CheckClass(QWidget* parent = nullptr) : LedCheckBase(parent) { fcolor = 0x000000; }

  using LedCheckBase::SetCaption;

 protected:
  // Taken as a press, as a plain widget takes it.
  void mouseDoubleClickEvent(QMouseEvent* event) override { QWidget::mouseDoubleClickEvent(event); }
};
