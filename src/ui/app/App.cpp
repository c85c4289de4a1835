#include "ui/app/App.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "model/core/Additions_Module.h"
#include "model/core/AppVersion.h"
#include "model/core/FileIO.h"
#include "model/core/PreferenceFiles.h"
#include "ui/banks/MBANK.h"
#include "ui/app/Additions_Module.h"
#include "ui/app/EditorLock.h"
#include "ui/app/MenuBarApp.h"
#include "ui/app/WindowHooks.h"
#include "ui/app/app_module.h"
#include "ui/phantom/QtSpeaker.h"
#include "ui/views/classic/MoonLG.h"

namespace {

// The whole file; "" for a missing or empty file; nothing when it exists but
// cannot be read.
std::optional<std::string> readWhole(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return std::string();
  return FileIO::readFile(path);
}

}  // namespace

std::function<void()> App::showClassicView = [] { MoonLG::open(); };

App::App() {
  Constructor();
  QCoreApplication::setApplicationName("Zidedav Editor");
  QCoreApplication::setApplicationVersion(AppVersion::ShortVersion);
  QCoreApplication::setOrganizationName(AppVersion::CompanyName);
#ifdef __APPLE__
  // The bar shown while no window with a bar of its own is in front; other
  // systems give every window its own bar and make it only when asked.
  menuBar();
#endif
  m_quit = new QAction("Quit", this);
  m_quit->setObjectName("Quit");
  m_quit->setShortcut(QKeySequence::Quit);
  m_quit->setMenuRole(QAction::QuitRole);
  connect(m_quit, &QAction::triggered, this, &App::requestQuit, Qt::QueuedConnection);
}

App::~App() {
  delete m_menuBar;
}

App* App::instance() {
  // The one AppBase of the run is the application object.
  return static_cast<App*>(AppBase::instance());
}

MenuBarApp* App::menuBar() {
  if (!m_menuBar) {
    m_menuBar = new MenuBarApp();
    connect(m_menuBar->VoiceMenu, &QAction::triggered, this, [this] { _VoiceMenu_Action(); });
    connect(m_menuBar->EditDuvedidBanks, &QAction::triggered, this, [this] { _EditDuvedidBanks_Action(); });
  }
  return m_menuBar;
}

bool App::Event_UnhandledException(std::exception_ptr error, const char* where) {
  std::string what = "unknown exception";
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::cerr << "zidedav-editor: unhandled exception";
  if (where && *where) std::cerr << " in " << where;
  std::cerr << ": " << what << std::endl;
  return true;
}

void App::Event_Open() {
  m_quitting = false;
  WindowHooks::InstallAll();
  QtSpeaker::install();  // speech stays off until the user switches it on
  m_problems = app_module::RunOpenSequence();
}

void App::Event_Close() {}

bool App::Event_CancelClose() {
  return Additions_Module::QuitApp();
}

bool App::_VoiceMenu_Action() {
  if (showClassicView) showClassicView();
  return true;
}

bool App::_EditDuvedidBanks_Action() {
  MBANK* w = MBANK::instance();
  w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  w->show();
  w->raise();
  w->activateWindow();
  return true;
}

void App::Preference_File_Save_Bin(const std::string& name, const std::string& block) {
  PreferenceFiles::SaveBin(name, block);
}

std::optional<std::string> App::Preference_File_Load_Bin(const std::string& name) {
  return PreferenceFiles::LoadBin(name);
}

std::string App::Open_File_Plus(const std::string& path) {
  return readWhole(path).value_or(std::string());
}

bool App::Save_Settings_Plus(const std::string& path, const std::string& data, std::string* error) {
  return FileIO::writeFileAtomic(path, data, error);
}

void App::MakeDefaultView() {
  MBANK* w = MBANK::instance();
  w->show();
  // A later start on the same preferences folder brings this window to the front.
  if (EditorLock::Held())
    EditorLock::AnswerLaterStarts([this] {
      if (!m_quitting) _EditDuvedidBanks_Action();
    });
}

void App::endWithoutAsking(const char* cause) {
  if (m_quitting) return;
  // From here on the editor only ends: a quit question still open, or a later
  // request, changes nothing.
  m_quitting = true;
  std::cerr << "zidedav-editor: " << (cause ? cause : "a request from the system")
            << ": saving without asking, then ending" << std::endl;
  std::vector<std::string> failures;
  try {
    failures = Additions_Module::QuitUnasked();
  } catch (...) {
    Event_UnhandledException(std::current_exception(), "the saves before ending");
    failures.emplace_back("the saves");
  }
  Event_Close();
  m_endCode = failures.empty() ? 0 : 1;
  QCoreApplication::exit(m_endCode);
}

void App::requestQuit() {
  if (m_quitting || m_inQuit) return;
  m_inQuit = true;
  const bool cancel = Event_CancelClose();
  m_inQuit = false;
  if (cancel) return;
  m_quitting = true;
  Event_Close();
  QCoreApplication::exit(0);
}
