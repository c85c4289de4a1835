#pragma once
// A bank transmit over a real JACK server, driven as a user drives it.

#include <QString>
#include <QTest>
#include <string>

#include "model/core/A_____A.h"
#include "model/transfer/Transfer_Rules.h"
#include "support/Pump.h"
#include "ui/transfer/M_TRN.h"

namespace zidtest {

// Presses Start once and runs the event loop until the transmit has ended:
// it says done, that the server dropped out (a server so busy that it kept
// dropping out), or that the send failed. The window's last text; "" when
// none of them came within timeoutMs.
inline std::string TransmitOnce(M_TRN* w, const QString& done, int timeoutMs) {
  const QString droppedOut = QString::fromStdString(Transfer_Rules::TransmitDroppedOut(A_____A.Receive_TYPE));
  const QString failed = QString::fromLatin1(Transfer_Rules::kSendFailed);
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  auto ended = [&] { return w->Stat->text() == done || w->Stat->text() == droppedOut || w->Stat->text() == failed; };
  if (!pumpUntil(ended, timeoutMs)) return "";
  return w->Stat->text().toStdString();
}

}  // namespace zidtest
