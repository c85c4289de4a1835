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
  // An update still leaving refuses the close, so the window is still open;
  // the delete destroys it all the same, and the slices already queued go
  // on leaving.
  if (M_UP* w = M_UP::current()) {
    w->close();
    delete w;
  }
}

}  // namespace TransferWindows
