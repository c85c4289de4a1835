#pragma once
// What the file and librarian code needs of the windows: the bank window's
// status line, library list and count labels, its program grid and Paste
// items, the Bank Loader window and the phantom banks. The windows install
// these at start-up; an empty hook does nothing (tests install recorders).

#include <cstdint>
#include <functional>
#include <string>

class BankLoaderModel;

namespace Files_Hooks {

struct Hooks {
  // MBANK.Stat: the status line's caption.
  std::function<void(const std::string& text)> SetStatus;
  // Refills the bank window's library list with category cat and marks it as
  // the current category (A_____A.Cur_Cat is already set).
  std::function<void(int64_t cat)> DisplayCat;
  // MBANK.CatNu(cat): the count label of a category.
  std::function<void(int64_t cat, const std::string& caption)> SetCountCaption;
  // Removes every row of the library list (and fits it to an empty list).
  std::function<void()> ClearLibraryList;
  // Rodo_Bank_Module.Bank_DisplayAll: refills the program grid from the current bank.
  std::function<void()> BankDisplayAll;
  // Enables the bank window's two Paste items (mnuPaste, mnuLPaste).
  std::function<void()> EnablePaste;
  // Brings the bank window to the front.
  std::function<void()> ShowBankWindow;
  // Shows the Bank Loader window for the loaded banks, modally; returns when closed.
  std::function<void(BankLoaderModel& loader)> RunBankLoader;
  // Phantom_Module.Load_Phantom_Bank (content, bank, path).
  std::function<void(const std::string& content, int64_t bank, const std::string& path)> LoadPhantomBank;
  // Phantom_Module.Save_Phantom_Bank (bank): the bank's 22,144-byte image, or "".
  std::function<std::string(int64_t bank)> SavePhantomBank;

  void reset() { *this = Hooks{}; }
};

Hooks& hooks();
// Empties every hook (tests).
void reset();

// Calls of the hooks that do nothing when the hook is empty.
void SetStatus(const std::string& text);
// A pick's failure the status line still shows ("No answer from Duvedid -
// ...", "The MIDI server dropped out - pick ...", "MIDI Out failed - pick
// ...") is old news once a pick is answered or a transfer starts: the line is
// emptied. Any other text stays.
void ReplaceNoAnswer();
void DisplayCat(int64_t cat);
void SetCountCaption(int64_t cat, const std::string& caption);
void ClearLibraryList();
void BankDisplayAll();
void EnablePaste();

}  // namespace Files_Hooks
