#pragma once
// The LED check box: a lit or unlit LED with an optional caption to its right.
// A press flips Value and raises Clicked; SetValue stores and repaints and
// raises nothing. Hosts read and write the fields directly; a direct write
// shows at the next repaint. The boxes differ only in what lies under the LED.

#include <QString>
#include <cstdint>

#include "ui/controls/LampControl.h"

class LedCheckBase : public LampControl {
  Q_OBJECT

 public:
  bool Value = false;
  int64_t GroupType = 0;  // kept for the host; the box never reads it
  QString Caption;
  uint32_t fcolor = 0xFFFFFF;
  int64_t tSize = 11;

  virtual void SetValue(bool value);
  // The background, then the LED at (0, h), h = (height - 12) / 2, and the
  // caption at x 24 on the baseline h + tSize, fitted to the rest of the width;
  // an empty caption puts the LED at (0, 0) alone.
  void PaintMe(QPainter& g);

 signals:
  void Clicked();

 protected:
  explicit LedCheckBase(QWidget* parent) : LampControl(parent) {}
  // Stores the caption and repaints; the boxes that offer it make it public.
  void SetCaption(const QString& text);
  // What lies under the LED and the caption: nothing by default.
  virtual void paintBackground(QPainter& /*g*/) {}
  void paintControl(QPainter& g) override { PaintMe(g); }
  void pressed() override;
};
