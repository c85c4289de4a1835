// The editor's entry point: the document types, the application object with
// its menu bar and handlers, the start-up sequence, the default window, then
// the event loop until the user quits.
#include "model/core/UserDialogs.h"
#include "ui/app/App.h"
#include "ui/app/EditorLock.h"
#include "ui/app/EndRequests.h"
#include "ui/app/FileTypes.h"
#include "ui/app/WindowHooks.h"
#include "ui/app/ZidApplication.h"
#include "ui/banks/MBANK.h"

int main(int argc, char** argv) {
  ZidApplication qapp(argc, argv);
  WindowHooks::InstallModelSeams();
  // Where no one sees a window, no one could close a message box: messages go
  // to standard error.
  if (!ZidApplication::showsWindows()) UserDialogs::current().onTell = nullptr;
  // One editor per preferences folder, taken before any file is read or
  // written; a second start says so and ends here.
  if (!EditorLock::Claim()) {
    UserDialogs::current().reset();
    return 1;
  }
  _InitFileTypes();
  App app;
  try {
    app.Event_Open();
  } catch (...) {
    App::Event_UnhandledException(std::current_exception(), "start-up");
  }
  // From here on there is work to keep: a logout, a shutdown, a closed
  // terminal or Ctrl+C saves it as the quit's Yes does. Before, such a
  // request ends the start-up at once, when nothing has changed yet. (Taken
  // before the bank window answers later starts: its socket says the editor is
  // up.)
  EndRequests::Install();
  try {
    app.MakeDefaultView();
  } catch (...) {
    App::Event_UnhandledException(std::current_exception(), "start-up");
  }
  // A request taken in a window's own event loop before this one ran has
  // ended the editor already.
  const int code = app.isQuitting() ? app.endCode() : qapp.exec();
  MBANK::release();
  UserDialogs::current().reset();
  // After the quit's last save.
  EditorLock::Release();
  return code;
}
