#pragma once
// The drawn controls the MIDI windows use, each made by one factory function:
// the LED switch, the channel selector, the page tabs of the set-up window and
// the two wheels of the V-Piano. The wheel is a plain stand-in with the
// behaviour the V-Piano relies on, until the shared drawn wheel takes its
// place (one line in its factory).

#include <QString>
#include <QWidget>

#include "ui/controls/MChannelClass.h"
#include "ui/controls/MSButton.h"
#include "ui/controls/msCheckClass.h"

// Wheel (modulation or pitch), Min 0 to Max 127: dragging sets the value from
// the pointer's height and raises ValueChanged; the release raises Released.
class MidiWheel : public QWidget {
  Q_OBJECT
 public:
  enum Kind { Modulation = 30, Pitch = 31 };
  MidiWheel(Kind kind, QWidget* parent);
  int Value() const { return m_value; }
  void SetValue(int v);  // no ValueChanged
  Kind CntType() const { return m_kind; }
 signals:
  void ValueChanged(int value);
  void Released();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void setFromY(int y);
  Kind m_kind;
  int m_value = 0;
};

namespace MidiControls {
msCheckClass* makeLedSwitch(QWidget* parent);
MChannelClass* makeChannelBox(QWidget* parent);
MSButton* makeTabButton(const QString& caption, QWidget* parent);  // style 16, caption size 12
MidiWheel* makeWheel(MidiWheel::Kind kind, QWidget* parent);
}  // namespace MidiControls
