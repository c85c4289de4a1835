/*
 * Sets the two resolution check marks from A_____A.BITRES, so that exactly one of them is on.
 */
#include "ui/menus/MenuEdit.h"

#include "model/core/A_____A.h"

void MenuEdit::BitResCheck() {
  const bool full = A_____A.BITRES == 1;
  setChecked("mnuRes1", full);
  setChecked("mnuRes0", !full);
}
