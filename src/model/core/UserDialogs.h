#pragma once
// Questions, messages, file choices and pop-up menus the model needs from the
// user. The UI installs its Qt answers at start-up; tests install a scripted
// answerer (tests/support/ScriptedDialogs.h). With nothing installed, questions
// answer Cancel, messages go to standard error and file choices are cancelled.

#include <functional>
#include <string>
#include <utility>
#include <vector>

// One entry of a pop-up menu. A text of "-" is a separator; an entry with a
// submenu opens it (one level) and is not chosen itself.
struct PopUpEntry {
  PopUpEntry() = default;
  PopUpEntry(std::string text_, int tag_, bool checked_ = false, bool enabled_ = true,
             std::vector<PopUpEntry> submenu_ = {})
      : text(std::move(text_)), tag(tag_), checked(checked_), enabled(enabled_), submenu(std::move(submenu_)) {}

  std::string text;
  int tag = -1;  // what popUpMenu returns when this entry is chosen
  bool checked = false;
  bool enabled = true;
  std::vector<PopUpEntry> submenu;

  // Entries for the texts, tagged 0, 1, 2 … in order (separators included).
  static std::vector<PopUpEntry> list(const std::vector<std::string>& texts);
};

// The dialog seam in the form of every model-to-window seam: a struct of named
// hooks. The installed set is UserDialogs::current(); the UI fills it once at
// start-up (src/ui/core), tests with zidtest::ScriptedDialogs. A set built by
// default (or after reset()) answers as if the user cancelled: questions give
// -1, messages go to standard error, file choices give "" and pop-up menus -1.
// A hook set to nullptr behaves the same way.
struct UserDialogs {
  // Shows text with the given buttons (left to right) and returns the index of
  // the button chosen, or -1 when the box was closed without a choice.
  std::function<int(const std::string& text, const std::vector<std::string>& buttons)> onAsk;
  // Shows text with an OK button.
  std::function<void(const std::string& text)> onTell;
  // A file to open; filters as "Bank (*.mvbn)". Returns "" when cancelled.
  std::function<std::string(const std::string& title, const std::vector<std::string>& filters)> onChooseOpenFile;
  // A file to save under; returns "" when cancelled.
  std::function<std::string(const std::string& title, const std::string& suggestedName,
                            const std::vector<std::string>& filters)>
      onChooseSaveFile;
  // A pop-up menu at the global screen point (x, y); x or y below 0: at the
  // mouse. Returns the chosen entry's tag, or -1 when dismissed or empty.
  std::function<int(const std::vector<PopUpEntry>& items, int x, int y)> onPopUpMenu;
  // (Further kinds of box are added here as hooks of their own, each with its
  // call below.)

  void reset() { *this = UserDialogs{}; }

  // The calls: each goes to its hook, or answers Cancel when it is empty.
  int ask(const std::string& text, const std::vector<std::string>& buttons) const;
  void tell(const std::string& text) const;
  std::string chooseOpenFile(const std::string& title, const std::vector<std::string>& filters) const;
  std::string chooseSaveFile(const std::string& title, const std::string& suggestedName,
                             const std::vector<std::string>& filters) const;
  int popUpMenu(const std::vector<PopUpEntry>& items, int x, int y) const;

  // The installed set.
  static UserDialogs& current();
};
