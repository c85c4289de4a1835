#pragma once
// The start-up sequence and the saves of the quit, one function per step.
//
// Start-up: each step runs on its own. A step that fails (an exception, or a
// problem it reports) is written to standard error and reported to the user once,
// together with the other failures, after the sequence; the later steps still run.
//
// Quit: the librarian, the settings, the editor data and the MIDI settings are
// saved in that order, each on its own; every failure is collected.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/core/Additions_Module.h"

namespace app_module {

// A step reports a problem the user should hear about by throwing this; its
// text is shown as it stands.
class StepProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Step {
  const char* name;
  std::function<void()> run;
};

// Runs the steps in order; returns one text per failed step.
std::vector<std::string> RunSteps(const std::vector<Step>& steps);

// The whole start-up sequence (the application's open handler); the failures
// are reported to the user once, through the dialog seam, and returned.
std::vector<std::string> RunOpenSequence();

// --- the start-up steps, in their order
void CreateKnobQueue();
void SetPlatformFlag();
void CreateAuditionRecord();
void CreateBankRecords();
void ChooseClassicView();
void CreateClipboardRecord();
void SetDefaults();
// Removes the temporary files that saves interrupted by a crash or a kill left
// beside the editor's files: in the preferences folder (of the editor's own
// files only), in its "Quentara" folder and beside each phantom bank's file,
// and, for each of these files that is a link, beside the file it points to
// (where a save through the link writes). Silent; a file that cannot be
// removed stays.
void RemoveSaveLeftovers();
void StartMeUp();  // line end, then the settings file
void BuildParameterTable();
void BuildControllerMaps();
void BuildValueTables();
void LoadEditorData();
// Tells, as a problem of the start, that a second editor on the preferences
// folder could not be kept out, when the start took no lock (EditorLock::Unguarded).
void CheckEditorLock();
void FetchSwitchPictures();
void SetValueListPositions();
void SetSysExHead();
void OpenMidi();
void DrawMiniPanel();

// --- the quit: each returns "" on success, else the reason
std::string SaveLibrarian();     // "rzdlib.ini"
std::string SaveSettings();      // "duvedid3.ini"
std::string SaveEditorData();    // "Quentara/rodozid.dat"
std::string SaveMidiSettings();  // "quenmid.ini"
// Runs the four saves; returns one text per failed save ("file: reason").
std::vector<std::string> RunQuitSaves();
// Hides every window once the quit is certain and its files are saved: the
// editor is gone for the user, whatever its end still waits for.
void HideWindows();
// Closes the MIDI ports once the quit is certain, waiting for the MIDI
// system's server a moment at most (Midi_OSX_Module::EndMidi).
void CloseMidi();
// Stops a transfer under way as the MIDI server's death does: what waits in
// the output queue is dropped, and the output counts as failed, so nothing
// more leaves and a transfer window learns that its transfer failed.
void StopTransfers();

// The text shown when there is no preferences folder.
extern const char* const kNoPreferencesFolder;
// What the user is told about the preferences folder at start-up: nothing when
// it is usable, kNoPreferencesFolder when there is none (or "Quentara" cannot
// be made in it for a reason other than its permissions), which folder's disk
// is full and what will be lost there (one text for both when "Quentara" lies
// on the disk of the preferences folder), and which folder cannot be written,
// and what is therefore not saved, when one of them is read-only.
std::string PreferencesFolderProblem(const Additions_Module::PrefFolderCheck& check);

}  // namespace app_module
