#include "model/core/UserDialogs.h"

#include <iostream>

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
