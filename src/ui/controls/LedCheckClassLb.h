#pragma once
// An LED check box that fills itself dark grey in the light appearance and
// lets the host's surface show through in the dark one. Hosts write Caption
// directly (there is no SetCaption); a press flips it and raises Clicked.

#include "ui/controls/LedCheckBase.h"

class LedCheckClassLb : public LedCheckBase {
  Q_OBJECT

 public:
  explicit LedCheckClassLb(QWidget* parent = nullptr);

 protected:
  void paintBackground(QPainter& g) override;
};
