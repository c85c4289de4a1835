// ZZZZA's question box and pop-up value menu, both through the dialog seam.

#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"

void ZZZZA_Globals::MOK_Box(const std::string& text) {
  const int clicked = UserDialogs::current().askQuestion(text, true, true, true, false);
  A_____A.OKselect = (clicked >= 0 && clicked <= 2) ? clicked : 0;
}

int64_t ZZZZA_Globals::Pop_Up_Menu(int64_t x, int64_t y, const std::vector<std::string>& texts) {
  if (texts.empty()) return -1;
  std::vector<PopUpEntry> items;
  items.reserve(texts.size());
  // Every text is an item of its own, "-" included: the index is the answer.
  for (size_t i = 0; i < texts.size(); ++i) {
    items.emplace_back(texts[i] == "-" ? std::string(" -") : texts[i], static_cast<int>(i));
  }
  // Both non-zero: that screen point; otherwise at the mouse (every caller
  // passes 0, 0). The seam places a menu at the mouse for a negative point.
  const bool atPoint = x != 0 && y != 0;
  const int64_t r = UserDialogs::current().popUpMenu(items, atPoint ? static_cast<int>(x) : -1,
                                                      atPoint ? static_cast<int>(y) : -1);
  return (r >= 0 && r < static_cast<int64_t>(texts.size())) ? r : -1;
}
