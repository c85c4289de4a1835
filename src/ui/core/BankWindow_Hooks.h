#pragma once
// What windows ask of one another: a window opens another window only through
// these hooks, never through its header. The start-up's installer
// (WindowHooks::InstallAll) fills them once; an item whose hook is empty does
// nothing, and the bank window's item that opens it stays disabled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class Rodo_Program;

struct BankWindow_Hooks_Set {
  // --- the editing views
  std::function<void()> showClassicView;
  std::function<void()> showExpertView;
  std::function<void()> closeClassicView;
  std::function<void()> closeExpertView;
  // Hidden, not closed: the window stays open and is refreshed, and shows again when an editing view is opened.
  std::function<void()> hideClassicView;
  std::function<void()> hideExpertView;
  // --- windows the menu items open
  std::function<void()> showPhantomBanks;               // BankPhantomPresetBanks
  std::function<void()> showSingleParameterAdjustment;  // BankSingleParameterAdjustment
  std::function<void()> showMidiSetup;                  // mnuMS
  std::function<void()> showVPiano;                     // OptionsVPiano
  std::function<void()> showXYPad;                      // OptionsXYPad (centred when not yet open)
  std::function<void()> showGeneratorGenetics;          // SoundGeneratorsPresetGeneticsnew
  std::function<void()> showGeneratorMorpher;           // SoundGeneratorsPresetMorpher
  std::function<void()> showNanoM;                      // SoundGeneratorsnanoM, modal
  std::function<void()> showOldGenetics;                // SoundGeneratorsPresetGenetics
  std::function<void()> showAbout;                      // FileAbout, modal
  std::function<void()> showOSUpdate;                   // HelpRodoDuvedidOSUpdate34
  // mnuUOS: the update from SysEx files the user chooses, each sent by the update window.
  std::function<void()> showUpdateFromFile;
  std::function<void()> showPresetListViewer;          // mnuPatcgView ("Preset List Viewer")
  // --- the transfer note over the bank window while librarian programs are written ("Transmitting... 2")
  std::function<void(QWidget* over, const std::string& text)> showTransferNote;
  std::function<void()> closeTransferNote;
  // The small panel window closes when the bank window becomes active.
  std::function<void()> closeSmallPanel;
  // --- what the editing views and the generators open
  // Options "Show Rodo": the small panel window, created on first use.
  std::function<void()> showSmallPanel;
  // The Write Panel for the edit buffer, over window.
  std::function<void(QWidget* window)> writeEdits;
  // The Write Panel for a copy of a program (a valid record), centred on the main screen.
  std::function<void(const std::shared_ptr<Rodo_Program>& program)> writeProgram;
  // The program name box of the editing view that tag names ("MMAIN"), filled
  // with the two halves of the name; OK hands rename the joined 24-byte name.
  std::function<void(const std::string& tag, const std::string& half0, const std::string& half1,
                     const std::function<void(const std::string& name)>& rename)>
      showNameBox;
  // --- the rename dialog
  // RenWin.ShowMe for RenameB ("MBANKB") and RenameL ("MBANKL"); OK hands the joined name and category to apply.
  std::function<void(const std::string& tag, const std::string& name, int64_t index, QWidget* parent,
                     const std::function<void(const std::string&, int64_t)>& apply)>
      showRename;

  void reset() { *this = BankWindow_Hooks_Set{}; }
};

extern BankWindow_Hooks_Set BankWindowHooks;
