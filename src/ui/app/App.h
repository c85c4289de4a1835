#pragma once
// The application object: one per process, reached through App::instance().
// It carries the version record, the application menu bar, the start-up and
// quit handlers and the preference file operations; what the windows ask of it
// (the quit, the double-click detector) is its floor part, AppBase. The Qt
// application itself (ZidApplication) only owns the event loop's exception
// boundary and forwards quit requests here.

#include <QPointer>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/core/AppBase.h"

class QAction;
class MenuBarApp;

class App : public AppBase {
  Q_OBJECT

 public:
  App();
  ~App() override;

  // The application object, or nullptr while none exists.
  static App* instance();

  // --- handlers
  // Writes the error of an exception that no handler caught to standard error;
  // the operation under way ends and the editor keeps running. Returns true.
  static bool Event_UnhandledException(std::exception_ptr error, const char* where = nullptr);
  // The start-up sequence; every step runs on its own (see app_module).
  void Event_Open();
  void Event_Close();
  // Asks before quitting and saves; true cancels the quit.
  bool Event_CancelClose();
  bool _VoiceMenu_Action();
  bool _EditDuvedidBanks_Action();

  // --- preference files (no instance needed)
  static void Preference_File_Save_Bin(const std::string& name, const std::string& block);
  // The bytes of the file in the "Quentara" folder; empty when there is no
  // usable folder or no file; nothing after a read error.
  static std::optional<std::string> Preference_File_Load_Bin(const std::string& name);
  // The whole file, or "" when it is missing or empty (also after a read error).
  static std::string Open_File_Plus(const std::string& path);
  // Writes the file atomically; false (with the reason in *error) when it failed.
  static bool Save_Settings_Plus(const std::string& path, const std::string& data, std::string* error = nullptr);

  void Constructor() {}

  // Shows the Classic editing view; filled in by that view's code.
  static std::function<void()> showClassicView;

  // --- the Qt side
  // The application menu bar, made on first use (at once on macOS, where it is
  // the bar shown while no window with a bar of its own is in front).
  MenuBarApp* menuBar();
  // Late start-up: creates and shows the default window, the bank manager.
  // While this editor holds the preferences folder, a later start on it brings
  // the window to the front (EditorLock).
  void MakeDefaultView();
  // Asks, saves and ends the event loop; does nothing when the user stays.
  void requestQuit() override;
  // A request from the system to end (cause: "SIGTERM", ...): what the quit's
  // Yes does, without asking (Additions_Module::QuitUnasked), then the event
  // loop ends, with 0 when every file was saved and 1 when one was not. Once
  // the editor is quitting, later requests change nothing.
  void endWithoutAsking(const char* cause);
  // What endWithoutAsking ended the event loop with (0 before).
  int endCode() const { return m_endCode; }

  // What the last start-up reported (one text per failed step).
  const std::vector<std::string>& startupProblems() const { return m_problems; }

 private:
  MenuBarApp* m_menuBar = nullptr;
  bool m_inQuit = false;
  int m_endCode = 0;
  std::vector<std::string> m_problems;
};
