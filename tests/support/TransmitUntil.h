#pragma once
// A bank transmit over a real JACK server, driven as a user drives it.

#include <QString>
#include <QTest>
#include <cstdio>

#include "model/core/A_____A.h"
#include "model/transfer/Transfer_Rules.h"
#include "support/Pump.h"
#include "ui/transfer/M_TRN.h"

namespace zidtest {

// Presses Start and runs the event loop until the transmit says done. A server
// so busy that it keeps dropping out makes the transmit end saying so, before
// anything could be known to have arrived: then Start is pressed again, as a
// user would, five times at most (on a starved machine the server's dropouts
// come so close together that a transmit can be vouched for only in a quiet
// spell). False when done never came.
inline bool TransmitUntil(M_TRN* w, const QString& done, int timeoutMs) {
  const QString droppedOut = QString::fromStdString(Transfer_Rules::TransmitDroppedOut(A_____A.Receive_TYPE));
  for (int attempt = 0; attempt < 6; ++attempt) {
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    if (!pumpUntil([&] { return w->Stat->text() == done || w->Stat->text() == droppedOut; }, timeoutMs)) return false;
    if (w->Stat->text() == done) return true;
    std::printf("[ dropouts ] the server kept dropping out: the transmit said so; Start again\n");
  }
  return false;
}

}  // namespace zidtest
