#pragma once
// Questions, messages and file choices the model needs from the user. The UI
// installs its Qt implementation at start-up; tests install a scripted answerer
// (tests/support/ScriptedDialogs.h). With nothing installed, questions answer
// Cancel, messages go to standard error and file choices are cancelled.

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

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;

  // Shows text with the given buttons (left to right) and returns the index of
  // the button chosen, or -1 when the box was closed without a choice.
  virtual int ask(const std::string& text, const std::vector<std::string>& buttons) = 0;
  // Shows text with an OK button.
  virtual void tell(const std::string& text) = 0;
  // A file to open; filters as "Bank (*.mvbn)". Returns "" when cancelled.
  virtual std::string chooseOpenFile(const std::string& title, const std::vector<std::string>& filters) = 0;
  // A file to save under; Returns "" when cancelled.
  virtual std::string chooseSaveFile(const std::string& title, const std::string& suggestedName,
                                     const std::vector<std::string>& filters) = 0;

  // A pop-up menu at the global screen point (x, y); x or y below 0: at the
  // mouse. Returns the chosen entry's tag, or -1 when dismissed or empty.
  virtual int popUpMenu(const std::vector<PopUpEntry>& items, int x, int y);

  // The editor's own question box: Cancel (0), OK (1) and NO (2) stand left,
  // right and between, each shown where its flag is true (a hidden button
  // leaves its place empty); OK answers Return, Escape answers nothing.
  // compact: the smaller buttons of the box with buttons the caller hides.
  // Returns the clicked button's index, or -1 when the box ended without a
  // click. Without an implementation: -1.
  virtual int askQuestion(const std::string& text, bool showCancel, bool showOK, bool showNO, bool compact);
  // The editor's own note with an OK button: shown, and returns at once; a
  // further note while one is open replaces its text. Without an
  // implementation: written to standard error.
  virtual void note(const std::string& text);

  static UserDialogs& current();
  static void install(UserDialogs* dialogs);  // not owned; nullptr restores the default
};
