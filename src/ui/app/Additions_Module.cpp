#include "ui/app/Additions_Module.h"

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
  app_module::CloseMidi();
  return false;
}

}  // namespace Additions_Module
