#pragma once
// The drawn controls the MIDI windows use, each made by one factory function:
// the LED switch, the channel selector, the page tabs of the set-up window and
// the two wheels of the V-Piano.

#include <QString>
#include <QWidget>

#include "ui/controls/MChannelClass.h"
#include "ui/controls/MSButton.h"
#include "ui/controls/Parameter.h"
#include "ui/controls/msCheckClass.h"

namespace MidiControls {
msCheckClass* makeLedSwitch(QWidget* parent);
MChannelClass* makeChannelBox(QWidget* parent);
MSButton* makeTabButton(const QString& caption, QWidget* parent);  // style 16, caption size 12
// A wheel from 0 to 127: kind 30 the modulation wheel, 31 the pitch wheel
// (which shows 64 once open).
Parameter* makeWheel(int kind, QWidget* parent);
}  // namespace MidiControls
