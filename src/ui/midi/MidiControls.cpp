/*
 * Factory functions that build the MIDI windows' drawn controls and preset their public fields:
 * the tab button gets style 16, size 12 and black caption text; each wheel gets its kind and a 0
 * to 127 range.
 */
#include "ui/midi/MidiControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>


namespace MidiControls {
msCheckClass* makeLedSwitch(QWidget* parent) { return new msCheckClass(parent); }
MChannelClass* makeChannelBox(QWidget* parent) { return new MChannelClass(parent); }
MSButton* makeTabButton(const QString& caption, QWidget* parent) {
  auto* b = new MSButton(parent);
  b->Style = 16;
  b->FontSize = 12;
  b->ForeColor = 0x000000;
  b->SetCaption(caption);
  return b;
}
Parameter* makeWheel(int kind, QWidget* parent) {
  auto* p = new Parameter(parent);
  p->CntType = kind;
  p->Min = 0;
  p->Max = 127;
  return p;
}
}  // namespace MidiControls
