#pragma once
// Questions, messages and file choices the model needs from the user. The UI
// installs its Qt implementation at start-up; tests install a scripted answerer
// (tests/support/ScriptedDialogs.h). With nothing installed, questions answer
// Cancel, messages go to standard error and file choices are cancelled.

#include <string>
#include <vector>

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

  static UserDialogs& current();
  static void install(UserDialogs* dialogs);  // not owned; nullptr restores the default
};
