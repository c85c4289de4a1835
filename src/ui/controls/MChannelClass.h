#pragma once
// The MIDI channel field of the MIDI set-up window: "Channel 1" to "Channel 16"
// on black, and a pop-up menu of the 16 channels. Channels are 0-15 in its
// interface.

#include <QString>

#include "ui/controls/LampControl.h"

class MChannelClass : public LampControl {
  Q_OBJECT

 public:
  explicit MChannelClass(QWidget* parent = nullptr);

  QString Cap;  // empty until the first SetChannel

  void SetChannel(int channel);
  void PopChan();
  void DrawArrDown(QPainter& g, int x, int y);
  void Paintme(QPainter& g);

 signals:
  void Changed(int channel);

 protected:
  void opened() override;
  void paintControl(QPainter& g) override { Paintme(g); }
  // Nothing follows the press: the field has no drag or release handling.
  void pressed() override { PopChan(); }
};
