/*
 * Implements the start-up steps and the quit saves as plain functions driven by two loops.
 * RunSteps calls each Step in order and catches everything, so one failure never stops the steps
 * after it. RunQuitSaves does the same over a fixed table of save functions that return a reason
 * instead of throwing. Most steps only fill shared globals (A_____A, ZZZZA, New_Generat_Module)
 * that later steps read, so the order in RunOpenSequence matters: SetDefaults gives BITRES its
 * value before the settings file may overwrite it.
 */
#include "ui/app/app_module.h"

#include <QApplication>
#include <QWidget>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Additions_Module.h"
#include "model/core/FileIO.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/File_Module.h"
#include "model/files/Rodo_File_Load_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/generator/New_Generat_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Program.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "ui/app/EditorLock.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/resources/PictureGlobals.h"

namespace app_module {

const char* const kNoPreferencesFolder =
    "The preferences folder could not be found or made. The banks will be neither loaded from nor saved to the "
    "editor data file.";

namespace {

// The captured exception is rethrown to read its text. StepProblem derives from
// std::runtime_error, so both first branches give what(). A thrown value of any other type falls
// through to "unknown error".
std::string describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const StepProblem& e) {
    return e.what();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown error";
}

}  // namespace

// A StepProblem keeps only its own text, since that text is for the user as it stands. Any other
// exception gets the step's name in front, e.g. std::runtime_error("x") from step "MIDI" gives
// "MIDI failed: x".
std::vector<std::string> RunSteps(const std::vector<Step>& steps) {
  std::vector<std::string> failures;
  for (const Step& step : steps) {
    try {
      step.run();
    } catch (const StepProblem& e) {
      std::cerr << "zidedav-editor: start-up, " << step.name << ": " << e.what() << std::endl;
      failures.emplace_back(e.what());
    } catch (...) {
      const std::string why = describe(std::current_exception());
      std::cerr << "zidedav-editor: start-up, " << step.name << " failed: " << why << std::endl;
      failures.push_back(std::string(step.name) + " failed: " + why);
    }
  }
  return failures;
}

std::vector<std::string> RunOpenSequence() {
  const std::vector<Step> steps = {
      {"knob queue", CreateKnobQueue},
      {"platform flag", SetPlatformFlag},
      {"audition record", CreateAuditionRecord},
      {"bank records", CreateBankRecords},
      {"editing view", ChooseClassicView},
      {"clipboard record", CreateClipboardRecord},
      {"defaults", SetDefaults},
      {"leftovers of interrupted saves", RemoveSaveLeftovers},
      {"settings file", StartMeUp},
      {"parameter table", BuildParameterTable},
      {"controller maps", BuildControllerMaps},
      {"value tables", BuildValueTables},
      {"editor data file", LoadEditorData},
      {"one editor at a time", CheckEditorLock},
      {"switch pictures", FetchSwitchPictures},
      {"value-list positions", SetValueListPositions},
      {"SysEx head", SetSysExHead},
      {"MIDI", OpenMidi},
      {"miniature panel", DrawMiniPanel},
  };
  std::vector<std::string> failures = RunSteps(steps);
  // One failure is shown alone. With two or more, a heading comes first and each failure follows
  // on its own line, e.g. {"a","b"} gives "The editor started with these problems:\na\nb".
  if (!failures.empty()) {
    std::string text = failures.size() == 1 ? failures.front() : "The editor started with these problems:";
    if (failures.size() > 1)
      for (const auto& f : failures) text += "\n" + f;
    UserDialogs::current().tell(text);
  }
  return failures;
}

void CreateKnobQueue() {
  Rodo_Edit_Module::CreateQueue();
}

void SetPlatformFlag() {
#ifdef __APPLE__
  ZZZZA.MacX = true;
#else
  ZZZZA.MacX = false;
#endif
}

void CreateAuditionRecord() {
  New_Generat_Module::EVL_EDIT = std::make_shared<Rodo_Program>();
}

void CreateBankRecords() {
  Rodo_Banks::CreateUserRecords();
}

void ChooseClassicView() {
  A_____A.Edit_Clasic = true;
}

void CreateClipboardRecord() {
  A_____A.COPY_RODO[0] = std::make_shared<Rodo_Program>();
}

void SetDefaults() {
  A_____A.BITRES = 1;
  A_____A.MidiVolume = 100;
  A_____A.octave = 60;
}

// Everything runs inside one try, so an exception from any call, such as listing "Quentara", ends
// the whole removal there, and the groups after it wait for a later start.
void RemoveSaveLeftovers() {
  namespace fs = std::filesystem;
  // A save through a link writes its temporary file beside the file the link
  // points to: there too, the temporary files of that file are removed.
  try {
    // The preferences folder is shared with other programs: only the
    // temporary files of the editor's own files there.
    FileIO::removeSaveLeftoversOf({File_Module::IniPath(), Midi_Module::SettingsPath(),
                                   Rodo_Lib_Module::LibraryFilePath(), Phantom_Module::ListFilePath()});
    // The "Quentara" folder is the editor's own: every temporary file of a save.
    if (const std::string folder = Additions_Module::Path_Pref_Folder(); !folder.empty()) {
      FileIO::removeSaveLeftovers(folder);
      std::vector<std::string> links;
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_symlink()) links.push_back(entry.path().string());
      FileIO::removeSaveLeftoversOf(links);
    }
    // A phantom bank's file lies where the user saved it: beside it only the
    // temporary files of that file.
    std::vector<std::string> banks;
    // When ListedPaths gives nothing, no bank is touched. A line that is relative or has no file
    // name is skipped, so only absolute file paths reach removeSaveLeftoversOf.
    if (const auto listed = Phantom_Module::ListedPaths())
      for (const std::string& line : *listed)
        if (const fs::path path(line); path.is_absolute() && path.has_filename()) banks.push_back(line);
    FileIO::removeSaveLeftoversOf(banks);
  } catch (...) {
    // Whatever is left stays until a later start; never worth a message.
  }
}

// A BITRES of 0 left by the settings file is raised back to 1, the value SetDefaults gave, so this
// step never leaves it at 0.
void StartMeUp() {
  A_____A.NL = std::string(1, '\r');
  File_Module::ReadWriteIni("R");
  if (A_____A.BITRES == 0) A_____A.BITRES = 1;
}

void BuildParameterTable() {
  Module_New_Module::ConstructParams();
}

void BuildControllerMaps() {
  ZZZZA.KnobMapping();
}

void BuildValueTables() {
  Rodo_Functions_Module::LoadStrings();
}

// The checks run in a fixed order: no folder, then a full disk shared by both folders, then each
// full disk on its own, then a missing "Quentara", then read-only folders. The first group that
// yields text wins. Example: folder "/p" not full and not writable, with "Quentara" writable,
// gives only the "/p" cannot-be-written text with the settings sentence.
std::string PreferencesFolderProblem(const Additions_Module::PrefFolderCheck& check) {
  auto cannot = [](const std::string& folder) { return "The preferences folder \"" + folder + "\" cannot be written."; };
  if (check.folder.empty()) return kNoPreferencesFolder;
  // A full disk before the rest: "Quentara" may be missing only for want of room.
  if (check.folderFull && (check.dataFolder.empty() || !check.dataFolderElsewhere))
    return "The disk of the preferences folder \"" + check.folder +
           "\" is full: nothing can be saved. Make room on it before you quit, or the changes to the banks, the "
           "settings, the MIDI settings and the librarian will be lost.";
  // "Quentara" on a disk of its own (a link): each full disk is named with
  // what is saved there.
  auto full = [](const std::string& whose, const std::string& folder, const std::string& lost) {
    return "The disk of the " + whose + " \"" + folder +
           "\" is full: nothing can be saved there. Make room on it before you quit, or the changes to " + lost +
           " will be lost.";
  };
  std::string text;
  // With folderFull set, this point is reached only when "Quentara" exists and dataFolderElsewhere
  // is true, so each disk gets its own sentence. When both are full, the two sentences are joined
  // by a newline.
  if (check.folderFull)
    text = full("preferences folder", check.folder, "the settings, the MIDI settings and the librarian");
  if (check.dataFolderFull) text += (text.empty() ? "" : "\n") + full("banks' folder", check.dataFolder, "the banks");
  if (!text.empty()) return text;
  if (check.dataFolder.empty()) {
    // "Quentara" could not be made: because the folder is read-only, or for another reason.
    if (check.folderWritable) return kNoPreferencesFolder;
    return cannot(check.folder) +
           " The banks will be neither loaded from nor saved to the editor data file, and the settings will not be "
           "saved.";
  }
  if (!check.folderWritable)
    text = cannot(check.folder) + " The settings, the MIDI settings and the librarian will not be saved.";
  if (!check.dataFolderWritable)
    text += (text.empty() ? "" : "\n") + cannot(check.dataFolder) +
            " Changes to the banks will not be saved to the editor data file.";
  // The text is empty when both folders are writable and nothing above applied, which
  // LoadEditorData takes as no problem.
  return text;
}

// The data is loaded before the folder is checked, so the banks are filled even when the check
// then throws. RunSteps turns that StepProblem into the user's message.
void LoadEditorData() {
  // Without a folder every bank starts with the default program.
  Rodo_File_Load_Module::PreLoad_Rodo();
  const std::string problem = PreferencesFolderProblem(Additions_Module::CheckPreferencesFolder());
  if (!problem.empty()) throw StepProblem(problem);
}

void CheckEditorLock() {
  const std::string unguarded = EditorLock::Unguarded();
  if (!unguarded.empty()) throw StepProblem(unguarded);
}

void FetchSwitchPictures() {
  A_____A_Pic.FetchPictures();
}

void SetValueListPositions() {
  A_____A.SetSliderZone();
}

void SetSysExHead() {
  A_____A.QHEAD = std::string("\xF0\x04\x01", 3);
}

void OpenMidi() {
  Midi_OSX_Module::Initialize_Midi_OSX();
}

void DrawMiniPanel() {
  ZZZZA_Pic.MakeMiniV();
}

// Each save has the same shape: an empty path means no preferences folder, a false return with no
// reason becomes "could not be written", and an empty result means saved.
std::string SaveLibrarian() {
  const std::string path = Rodo_Lib_Module::LibraryFilePath();
  if (path.empty()) return "there is no preferences folder";
  std::string why;
  if (!ZZZZA.Save_RodoLib(path, &why)) return why.empty() ? "could not be written" : why;
  return {};
}

std::string SaveSettings() {
  if (File_Module::IniPath().empty()) return "there is no preferences folder";
  std::string why;
  if (!File_Module::ReadWriteIni("W", &why)) return why.empty() ? "could not be written" : why;
  return {};
}

std::string SaveEditorData() {
  std::string why;
  if (!Rodo_File_Load_Module::PreSave_Rodo(&why)) return why.empty() ? "could not be written" : why;
  return {};
}

// The phantom bank list, once the phantom-bank window was made in this run.
std::string SavePhantomList() {
  if (!PhanSnd::exists()) return {};
  if (Phantom_Module::ListFilePath().empty()) return "there is no preferences folder";
  std::string why;
  if (!Phantom_Module::ReadWritePHAN("W", &why)) return why.empty() ? "could not be written" : why;
  return {};
}

std::string SaveMidiSettings() {
  if (Midi_Module::SettingsPath().empty()) return "there is no preferences folder";
  std::string why;
  if (!Midi_Module::ReadWriteMidi("W", &why)) return why.empty() ? "could not be written" : why;
  return {};
}

// The static table runs top to bottom, and each save's exception is caught on its own, so one
// failure never stops the next file. A failure reads "file: reason", e.g. "quenmid.ini: there is
// no preferences folder".
std::vector<std::string> RunQuitSaves() {
  struct Save {
    const char* file;
    std::string (*run)();
  };
  static const Save saves[] = {
      {"rzdlib.ini", SaveLibrarian},
      {"duvedid3.ini", SaveSettings},
      {"rodozid.dat", SaveEditorData},
      {"quenmid.ini", SaveMidiSettings},
      {"mzidphan.ini", SavePhantomList},
  };
  std::vector<std::string> failures;
  for (const Save& s : saves) {
    std::string why;
    try {
      why = s.run();
    } catch (...) {
      why = describe(std::current_exception());
    }
    if (!why.empty()) {
      std::cerr << "zidedav-editor: " << s.file << " not saved: " << why << std::endl;
      failures.push_back(std::string(s.file) + ": " + why);
    }
  }
  return failures;
}

// Only visible top-level widgets are hidden. None is closed or deleted here.
void HideWindows() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->hide();
}

void CloseMidi() {
  // The quit has already written "quenmid.ini" with the other files.
  Midi_OSX_Module::EndMidi();
}

void StopTransfers() {
  if (MidiOutputQueue* out = Midi_OSX_Module::Output()) out->LinkLost();
}

}  // namespace app_module
