#include "model/core/UserDialogs.h"

#include <iostream>

std::vector<PopUpEntry> PopUpEntry::list(const std::vector<std::string>& texts) {
  std::vector<PopUpEntry> out;
  out.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    PopUpEntry e;
    e.text = texts[i];
    e.tag = static_cast<int>(i);
    out.push_back(std::move(e));
  }
  return out;
}

int UserDialogs::popUpMenu(const std::vector<PopUpEntry>&, int, int) { return -1; }

int UserDialogs::askQuestion(const std::string& text, bool, bool, bool, bool) {
  std::cerr << text << '\n';
  return -1;
}

void UserDialogs::note(const std::string& text) { std::cerr << text << '\n'; }

namespace {

class NoDialogs : public UserDialogs {
 public:
  int ask(const std::string& text, const std::vector<std::string>&) override {
    std::cerr << text << '\n';
    return -1;
  }
  void tell(const std::string& text) override { std::cerr << text << '\n'; }
  std::string chooseOpenFile(const std::string&, const std::vector<std::string>&) override { return {}; }
  std::string chooseSaveFile(const std::string&, const std::string&, const std::vector<std::string>&) override {
    return {};
  }
};

NoDialogs g_none;
UserDialogs* g_current = &g_none;

}  // namespace

UserDialogs& UserDialogs::current() { return *g_current; }

void UserDialogs::install(UserDialogs* dialogs) { g_current = dialogs ? dialogs : &g_none; }
