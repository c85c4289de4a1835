/*
 * Each call forwards to its hook in the set when that hook is set, and otherwise gives the cancel
 * answer. Of all the calls, only ask and tell write their text to standard error when no hook is
 * set.
 */
#include "model/core/UserDialogs.h"

#include <iostream>

std::vector<PopUpEntry> PopUpEntry::list(const std::vector<std::string>& texts) {
  std::vector<PopUpEntry> out;
  out.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    PopUpEntry e;
    e.text = texts[i];
    // The tag equals the position, so the tag popUpMenu returns indexes straight back into texts.
    e.tag = static_cast<int>(i);
    out.push_back(std::move(e));
  }
  return out;
}

int UserDialogs::ask(const std::string& text, const std::vector<std::string>& buttons) const {
  if (onAsk) return onAsk(text, buttons);
  std::cerr << text << '\n';
  // Answers like a box closed without a choice.
  return -1;
}

void UserDialogs::tell(const std::string& text) const {
  if (onTell)
    onTell(text);
  else
    std::cerr << text << '\n';
}

std::string UserDialogs::chooseOpenFile(const std::string& title, const std::vector<std::string>& filters) const {
  return onChooseOpenFile ? onChooseOpenFile(title, filters) : std::string();
}

std::string UserDialogs::chooseSaveFile(const std::string& title, const std::string& suggestedName,
                                        const std::vector<std::string>& filters) const {
  return onChooseSaveFile ? onChooseSaveFile(title, suggestedName, filters) : std::string();
}

int UserDialogs::popUpMenu(const std::vector<PopUpEntry>& items, int x, int y) const {
  return onPopUpMenu ? onPopUpMenu(items, x, y) : -1;
}

UserDialogs& UserDialogs::current() {
  static UserDialogs installed;
  return installed;
}
