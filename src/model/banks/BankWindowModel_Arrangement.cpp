// The bank window's wide and narrow arrangements and the bank list's rows.

#include <algorithm>

#include "model/banks/BankWindowModel.h"

namespace {

// The miniature panel's place and width in the design; the wide window shows it whole.
constexpr int kPanelLeft = 662, kPanelWidth = 570, kPanelMargin = 17;

}  // namespace

BankWindowModel::Arrangement BankWindowModel::Arrange(int screenWidth, int contentWidth) {
  const bool screenWide = screenWidth >= 1280;
  if (screenWide && contentWidth > 1179) {
    return Arrangement{.narrow = false,
                       .maxWidth = std::max(1200, kPanelLeft + kPanelWidth + kPanelMargin),
                       .libraryListTop = 226,
                       .libraryDropTop = 246,
                       .autoAuditionX = 1012,
                       .autoAuditionY = 200,
                       .panelX = kPanelLeft,
                       .catTop = 6,
                       .catHeight = 17,
                       .catStep = 21};
  }
  // On a wide screen the narrow arrangement leaves room to widen the window
  // back into the wide one.
  return Arrangement{.narrow = true,
                     .maxWidth = screenWide ? 1200 : 1024,
                     .libraryListTop = 239,
                     .libraryDropTop = 266,
                     .autoAuditionX = 844,
                     .autoAuditionY = 222,
                     .panelX = 411,
                     .catTop = 194,
                     .catHeight = 15,
                     .catStep = 16};
}

int BankWindowModel::Arrangement::CategoryRowAt(int y) const {
  for (int i = 0; i < 32; ++i) {
    const int top = catTop + catStep * i;
    if (y > top && y < top + 16) return i;
  }
  return -1;
}

int BankWindowModel::BankListRows(int contentHeight, int listTop, int rowHeight) {
  if (rowHeight <= 0) return 0;
  return std::max(0, (contentHeight - listTop - 100) / rowHeight);
}
