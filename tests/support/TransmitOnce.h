#pragma once
// A bank transmit over a real JACK server, driven as a user drives it.

#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <cstdio>
#include <string>

#include "model/core/A_____A.h"
#include "model/transfer/Transfer_Rules.h"
#include "support/Pump.h"
#include "ui/core/OutputPort.h"
#include "ui/transfer/M_TRN.h"

namespace zidtest {

// What TransmitOnce answers for a transmit still writing when the test had
// seen enough of it, and cancelled it.
inline const std::string kTransmitCancelled = "(still writing: cancelled)";

// Presses Start once and runs the event loop until the transmit has ended:
// it says done, that the server dropped out (a server so busy that it kept
// dropping out), or that the send failed. The window's last text; "" when it
// handed nothing more to the output for kTransferStallMs without ending. A
// busy machine may slow it down: after capMs, one still writing is
// cancelled at its next message, as a user tired of waiting would, and
// kTransmitCancelled answered.
inline std::string TransmitOnce(M_TRN* w, const QString& done, int capMs) {
  const QString droppedOut = QString::fromStdString(Transfer_Rules::TransmitDroppedOut(A_____A.Receive_TYPE));
  const QString failed = QString::fromLatin1(Transfer_Rules::kSendFailed);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  auto ended = [&] { return w->Stat->text() == done || w->Stat->text() == droppedOut || w->Stat->text() == failed; };
  switch (pumpWhileGoing(
      ended, [] { return std::to_string(OutputPort::Port().Handed()); }, kTransferStallMs, capMs)) {
    case Went::Done:
      return w->Stat->text().toStdString();
    case Went::Stalled:
      return "";
    case Went::StillOn:
      break;
  }
  std::printf("still writing after %d ms, at \"%s\": cancelled\n", capMs, w->Stat->text().toStdString().c_str());
  QTest::mouseClick(w->PushButton1, Qt::LeftButton);
  QCoreApplication::processEvents();
  return kTransmitCancelled;
}

}  // namespace zidtest
