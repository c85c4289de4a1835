/*
 * Holds the single hook set the windows install and forwards each call to it; an empty hook makes
 * the call a no-op.
 */
#include "model/files/Files_Hooks.h"

#include "model/transfer/Transfer_Rules.h"

namespace Files_Hooks {

namespace {
Hooks g_hooks;
// The status line's last text is a pick's failure.
bool g_noAnswerShown = false;
}

Hooks& hooks() {
  return g_hooks;
}

void reset() {
  g_hooks.reset();
  g_noAnswerShown = false;
}

void SetStatus(const std::string& text) {
  // The pick-failure flag is updated even when no status hook is installed, so ReplaceNoAnswer
  // follows every text that passes through here.
  g_noAnswerShown = Transfer_Rules::IsPickFailure(text);
  if (g_hooks.SetStatus) g_hooks.SetStatus(text);
}

void ReplaceNoAnswer() {
  if (g_noAnswerShown) SetStatus("");
}

void DisplayCat(int64_t cat) {
  if (g_hooks.DisplayCat) g_hooks.DisplayCat(cat);
}

void SetCountCaption(int64_t cat, const std::string& caption) {
  if (g_hooks.SetCountCaption) g_hooks.SetCountCaption(cat, caption);
}

void ClearLibraryList() {
  if (g_hooks.ClearLibraryList) g_hooks.ClearLibraryList();
}

void BankDisplayAll() {
  if (g_hooks.BankDisplayAll) g_hooks.BankDisplayAll();
}

void EnablePaste() {
  if (g_hooks.EnablePaste) g_hooks.EnablePaste();
}


}  // namespace Files_Hooks
