#include "ui/app/Additions_Module.h"

#include <iostream>
#include <string>
#include <vector>

#include "model/core/UserDialogs.h"
#include "model/phantom/Phantom_Module.h"
#include "ui/app/app_module.h"
#include "ui/phantom/PhanSnd.h"

namespace Additions_Module {

bool QuitApp() {
  UserDialogs& dialogs = UserDialogs::current();
  if (dialogs.ask("Are you sure you want to exit?", {"Yes", "No"}) != 0) return true;
  // Unsaved changes of the phantom bank shown are asked about as on leaving it.
  if (PhanSnd::exists() && !Phantom_Module::ConfirmQuit()) return true;

  const std::vector<std::string> failures = app_module::RunQuitSaves();
  if (!failures.empty()) {
    std::string text = "Some files could not be saved:";
    for (const auto& f : failures) text += "\n" + f;
    text += "\n\nQuit anyway, or stay in the editor?";
    if (dialogs.ask(text, {"Quit Anyway", "Stay"}) != 0) return true;
  }
  app_module::HideWindows();
  app_module::CloseMidi();
  return false;
}

std::vector<std::string> QuitUnasked() {
  app_module::StopTransfers();
  std::vector<std::string> failures = app_module::RunQuitSaves();
  // The phantom bank's file is the user's: without the answer to its own
  // question it stays as it was.
  using namespace Phantom_Module;
  if (PhanSnd::exists() && mPhantomBank >= 0 && PhantomBank >= 0 && PhantomBank < kBanks &&
      PhantomBankChg[static_cast<size_t>(PhantomBank)])
    std::cerr << "zidedav-editor: the changes to the phantom bank shown"
              << (PhantomPath.empty() ? std::string() : " (\"" + PhantomPath + "\")") << " were not saved"
              << std::endl;
  app_module::HideWindows();
  app_module::CloseMidi();
  return failures;
}

}  // namespace Additions_Module
