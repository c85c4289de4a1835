#pragma once
// A scripted answerer for the dialog seam: answers come from queues filled by
// the test, and every question, message and file choice is recorded.

#include <deque>
#include <string>
#include <vector>

#include "model/core/UserDialogs.h"

namespace zidtest {

class ScriptedDialogs {
 public:
  std::deque<int> answers;            // for ask(); empty -> -1
  std::deque<std::string> openFiles;  // for chooseOpenFile(); empty -> ""
  std::deque<std::string> saveFiles;  // for chooseSaveFile(); empty -> ""
  // For popUpMenu(): the text of the entry to choose (searched in submenus
  // too); "" or an absent text dismisses the menu; empty queue -> dismissed.
  std::deque<std::string> popUpChoices;

  std::vector<std::string> asked;
  std::vector<std::vector<std::string>> askedButtons;
  std::vector<std::string> told;
  std::vector<std::string> fileTitles;
  struct PopUpShown {
    std::vector<PopUpEntry> items;
    int x, y;
  };
  std::vector<PopUpShown> popUps;

  // Fills the installed dialog hooks with this answerer; the destructor empties them.
  ScriptedDialogs() {
    UserDialogs& d = UserDialogs::current();
    d.onAsk = [this](const std::string& t, const std::vector<std::string>& b) { return ask(t, b); };
    d.onTell = [this](const std::string& t) { tell(t); };
    d.onChooseOpenFile = [this](const std::string& t, const std::vector<std::string>& f) {
      return chooseOpenFile(t, f);
    };
    d.onChooseSaveFile = [this](const std::string& t, const std::string& n, const std::vector<std::string>& f) {
      return chooseSaveFile(t, n, f);
    };
    d.onPopUpMenu = [this](const std::vector<PopUpEntry>& items, int x, int y) { return popUpMenu(items, x, y); };
  }
  ~ScriptedDialogs() { UserDialogs::current().reset(); }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  int ask(const std::string& text, const std::vector<std::string>& buttons) {
    asked.push_back(text);
    askedButtons.push_back(buttons);
    if (answers.empty()) return -1;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  void tell(const std::string& text) { told.push_back(text); }
  std::string chooseOpenFile(const std::string& title, const std::vector<std::string>&) {
    fileTitles.push_back(title);
    return pop(openFiles);
  }
  std::string chooseSaveFile(const std::string& title, const std::string&, const std::vector<std::string>&) {
    fileTitles.push_back(title);
    return pop(saveFiles);
  }
  int popUpMenu(const std::vector<PopUpEntry>& items, int x, int y) {
    popUps.push_back({items, x, y});
    const std::string want = pop(popUpChoices);
    if (want.empty()) return -1;
    return find(items, want);
  }

 private:
  static int find(const std::vector<PopUpEntry>& items, const std::string& text) {
    for (const auto& e : items) {
      if (!e.submenu.empty()) {
        if (int t = find(e.submenu, text); t != -1) return t;
      } else if (e.text == text && e.enabled) {
        return e.tag;
      }
    }
    return -1;
  }
  static std::string pop(std::deque<std::string>& q) {
    if (q.empty()) return {};
    std::string s = q.front();
    q.pop_front();
    return s;
  }
};

}  // namespace zidtest
