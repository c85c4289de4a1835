#pragma once
// An LED check box over the textured background picture: a press flips it
// and raises Clicked; SetValue and SetCaption store and repaint quietly.

#include "ui/controls/LedCheckBase.h"

class LedCheckClass : public LedCheckBase {
  Q_OBJECT

 public:
  explicit LedCheckClass(QWidget* parent = nullptr);

  using LedCheckBase::SetCaption;

 protected:
  void paintBackground(QPainter& g) override;
};
