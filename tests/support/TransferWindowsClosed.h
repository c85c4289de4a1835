#pragma once
// Closes whatever transfer window a test left open, through the window's own
// close (its End_Window, as Cancel or the close button run it), then destroys
// it, so that the next test opens a fresh one. An update still leaving refuses
// the close and is destroyed all the same; the slices already queued go on
// leaving.

#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "ui/transfer/M_UP.h"

namespace zidtest {

inline void closeTransferWindows() {
  if (M_REC* w = M_REC::current()) {
    w->close();
    delete w;
  }
  if (M_TRN* w = M_TRN::current()) {
    w->close();
    delete w;
  }
  if (M_UP* w = M_UP::current()) {
    w->close();
    delete w;
  }
}

}  // namespace zidtest
