#include "ui/transfer/TransferWindows.h"

#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "ui/transfer/M_UP.h"

namespace TransferWindows {

void closeAll() {
  if (M_REC* w = M_REC::current()) {
    w->close();
    delete w;
  }
  if (M_TRN* w = M_TRN::current()) {
    w->close();
    delete w;
  }
  delete M_UP::current();
}

}  // namespace TransferWindows
