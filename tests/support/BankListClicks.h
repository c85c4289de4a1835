#pragma once
// A click on a row of a bank or librarian list, as the user makes it: the row
// is scrolled into view and clicked in its name column.

#include <QTest>

#include "ui/banks/BankLists.h"

namespace zidtest {

inline void clickBankRow(BankListView* list, int viewRow, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  list->scrollTo(list->model()->index(viewRow, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, mods,
                    list->visualRect(list->model()->index(viewRow, 1)).center());
}

}  // namespace zidtest
