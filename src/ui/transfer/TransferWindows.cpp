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
  // An update still leaving keeps its window open: it goes all the same.
  if (M_UP* w = M_UP::current()) {
    w->close();
    delete w;
  }
}

}  // namespace TransferWindows
