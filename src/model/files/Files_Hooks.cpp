#include "model/files/Files_Hooks.h"

namespace Files_Hooks {

namespace {
Hooks g_hooks;
}

Hooks& hooks() {
  return g_hooks;
}

void reset() {
  g_hooks.reset();
}

void SetStatus(const std::string& text) {
  if (g_hooks.SetStatus) g_hooks.SetStatus(text);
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
