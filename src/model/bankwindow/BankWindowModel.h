#pragma once
// What the bank window (ui/banks/MBANK) does apart from its widgets: picking
// and auditioning programs, draining the queue of values that came from the
// instrument, and the operations on the bank, the librarian and its
// categories, with their questions and the texts they show. The window reads
// its lists' selections and hands them here as plain numbers (slots of a
// bank, positions in a category, a bank number); what is to be redrawn is
// told through the model's hooks (Files_Hooks, MidiHooks, the bank grid of
// Rodo_Bank_Module), and every question goes through UserDialogs.
//
// Nothing is lost: wherever a store would be overwritten the question comes
// first, and a move takes from its source only what its target took.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/transfer/ProgramPick.h"

class ColClass;
class Rodo_Program;

class BankWindowModel {
 public:
  using Prog = std::shared_ptr<Rodo_Program>;

  // The category the move button (SSCommand1) moves library programs into.
  int64_t Cur_MoveTo = 0;

  // --- selection and audition

  // The bank row of slot picked, as the list shows it from bank shownBank:
  // speaks the row, remembers the slot (Rodo_Bank_Module::Cur_InBank),
  // selects the current bank on the instrument and auditions the program.
  // With useLoadedData the stored program goes out as a panel dump after the
  // bank select (and a pick under way ends); otherwise the bank select and the
  // program change go out and a pick begins (ProgramPick, over port): the
  // answer is true, and the window ticks PickTick until the pick is over.
  bool Change_BankSelection(int64_t shownBank, int64_t slot, bool useLoadedData, const TransferPort& port);
  // One tick of the pick under way: sends what it says (its select and
  // program change again, or its request, noted in the ledger of requests in
  // flight) and returns its phase. Its answer, a program message for that
  // slot, is filed in the bank it was asked from and loaded. When the pick
  // gives up, the status line says why ("No answer from Duvedid - A-008",
  // "The MIDI server dropped out - pick A-008 again", ...: see ProgramPick)
  // until the next pick is answered or a transfer starts
  // (Files_Hooks::ReplaceNoAnswer). A bank transfer under way ends the pick
  // without a word.
  static ProgramPick::Phase PickTick(const TransferPort& port);
  // The library row of item picked: remembered (Rodo_Lib_Module::Cur_InLib);
  // with autoAudition a valid program goes out as a panel dump.
  static void Change_LibSelection(int64_t item, bool autoAudition);
  // What is spoken for a picked bank row: its label, name and category.
  static std::string SpokenRow(int64_t bank, int64_t slot);

  // --- incoming values

  // Drains the queue of incoming (key, value) pairs: runs of one key give
  // their last pair, every other pair is applied in order (FirePar). The echo
  // flag A_____A.GONOT is held while the views are redrawn.
  void Spool(ColClass& queue);
  // Applies one pair: Rodo_Edit_Module::kProgramChangeKey a program change,
  // kBankChangeKey a bank change (user banks 0-6 only; the bank list then shows
  // the new bank, as after its bank button, without a word to the instrument),
  // 0 and up a parameter whose value is already stored: its views are redrawn
  // through the refresh table.
  void FirePar(int64_t key, int64_t value);

  // --- banks

  // A bank button, or a bank change from the instrument: bank becomes the
  // current bank and the bank list shows it (its button lit). Sends nothing.
  static void SelectBank(int64_t bank);

  // The texts that name the current bank X ("Bank C").
  struct Captions {
    std::string receiveTip;    // "Receive " X " from Duvedid"
    std::string transmitTip;   // "Transmit " X " to Duvedid"
    std::string loadData;      // mnuLUD
    std::string saveData;      // mnuSUD
    std::string loadFromBank;  // mnuLFUB
    std::string receiveUser;   // mnuRC
    std::string transmitUser;  // mnuTR
  };
  static Captions BankCaptions(int64_t bank);
  // The bank a list row's label ("C-017") names: its letter a to g in either
  // case; 0 for an empty label or any other letter.
  static int64_t BankOfLabel(const std::string& label);

  // --- the window's two arrangements

  // Where the controls that move with the window's width go: wide, the
  // library list beside the category names under the miniature panel and the
  // names spaced from the top; narrow, the panel moved left over the library
  // and the names packed below it.
  struct Arrangement {
    bool narrow = false;
    int maxWidth = 0;  // of the content area
    int libraryListTop = 0, libraryDropTop = 0;
    int autoAuditionX = 0, autoAuditionY = 0;
    int panelX = 0;  // the miniature panel
    int catTop = 0, catHeight = 0, catStep = 0;  // category row i's top is catTop + catStep * i
    // The category whose count label a click at height y falls on; -1 for none.
    int CategoryRowAt(int y) const;
  };
  // Wide from a content width of 1180 on a screen at least 1280 wide, narrow
  // otherwise (on a narrower screen no wider than 1024).
  static Arrangement Arrange(int screenWidth, int contentWidth);
  // The whole rows of the bank list that fit from its top in a content area
  // of that height, 100 pixels left below for the status line and the logo.
  static int BankListRows(int contentHeight, int listTop, int rowHeight);

  // --- help texts of the arrows and the move button, by what is selected
  static std::string ArrowRightTip(bool anySelected);
  static std::string ArrowLeftTip(int64_t shownBank, bool anySelected);
  std::string MoveButtonTip(bool anySelected) const;

  // --- dragging and dropping; the texts name the drag's source
  // ("Bank Preset", "Lib Panel", "Top Offspring", "The Kid").

  // The bank list as drag source: copies of the programs of the current bank
  // at slots go into the drag list. False refuses the drag (nothing to drag).
  static bool DragBankRows(const std::vector<int64_t>& slots);
  // The library list as drag source: the program at item of the current
  // category. False refuses the drag.
  static bool DragLibraryRow(int64_t item);

  // The note shown over the bank window while several programs are written.
  struct TransferNote {
    std::function<void(const std::string& text)> show;
    std::function<void()> close;
  };
  // A drop on the bank list; libraryItems are the library rows selected then.
  static void DropOnBank(const std::string& text, const std::vector<int64_t>& libraryItems, const TransferNote& note);
  // A drop on the library list or the library drop area.
  static void DropOnLibrary(const std::string& text);
  // A drop on the label of category cat: a copy from the bank or a generator,
  // or a move of libraryItems out of the current category.
  static void DropOnCategory(int64_t cat, const std::string& text, const std::vector<int64_t>& libraryItems);

  // --- moves between bank, library and categories

  // The right arrow: copies of the programs at slots of bank to the end of the current category.
  static void Move_To_Library(int64_t bank, const std::vector<int64_t>& slots);
  // The left arrow: after one question, the library items (in the order
  // given) written into bank from firstSlot on, up to slot 127.
  static void MoveFromLibToBank(int64_t bank, const std::vector<int64_t>& items, int64_t firstSlot);
  // The move button: the items of the current category moved into Cur_MoveTo.
  void Move_To_Category(const std::vector<int64_t>& items) const;
  // Copies the items of the current category to the end of category cat, in
  // the order given; with deleteMoved removes from the current category
  // exactly those that cat took. Tells how many did not fit; returns how many moved.
  static int64_t MovedToCategory(int64_t cat, const std::vector<int64_t>& items, bool deleteMoved);
  // "1 preset did not fit …" / "n presets did not fit …"; "" for none.
  static std::string NotFittedText(int64_t n);
  static void TellNotFitted(int64_t n);

  // --- the library's clipboard and deletion

  // Copy: the items of the current category replace the clipboard. False
  // (nothing changed) without items.
  static bool mnuLCopyAction(const std::vector<int64_t>& items);
  // Delete: removes exactly the items from the current category.
  static bool mnuLDelAction(const std::vector<int64_t>& items);
  // Paste: the clipboard's programs to the end of the current category.
  static void mnuLPaste();

  // --- the bank menu

  // Copy: the programs of the current bank at slots replace the clipboard,
  // each carrying the category its data holds.
  static void mnuCopy(const std::vector<int64_t>& slots);
  // Paste: after one question, the clipboard into bank at targets (the slots
  // of the list's rows from the first selected one down, as shown): OK
  // stores and sends each, NO only stores. False when there is nothing to
  // paste or nowhere to paste it.
  static bool mnuPaste(int64_t bank, const std::vector<int64_t>& targets);
  // Initialize: the default program into the slot picked last, sent.
  static void mnuIni();
  // New Bank: after the offer to save it, the current bank filled with 128
  // default programs. Nothing changes when the user cancels or the save fails.
  static void BankNewBank();
  // Load From Bank Data: the programs of the current bank filed into the
  // library, by the category their data holds (OK) or into the current one
  // (NO). False when the user cancels.
  static bool mnuLFUB();

  // --- categories and renaming

  // Rename Category: the name field edits the current category (newClassModule::RenTxTNo).
  static void StartCategoryRename();
  // The field's text stored as the name of the category it edits; the
  // category, or -1 when none is edited.
  static int64_t RenameCategory(const std::string& name);
  // The program at slot of the current bank, or at item of the current
  // category; null outside the bank or past the category's end.
  static Prog BankRecord(int64_t slot);
  static Prog LibraryRecord(int64_t item);
  // The name a rename dialog opens with: the record's Name without the
  // blanks around it; "" without a record.
  static std::string RenameStartName(const Prog& record);
  // Applies a rename: kind 0 bank slot index of the current bank (the name
  // and the category into its data, then sent), kind 1 library item index
  // of the current category (its Cat kept). record is the program the
  // dialog was opened for: nothing changes unless it still stands there.
  static void RenamePanel(const std::string& name, int64_t kind, int64_t index, int64_t category,
                          const Prog& record = nullptr);

  // --- the editing view

  // Makes the Classic (true) or Expert view the one EDIT opens. False when it
  // already is.
  static bool ChooseEditingView(bool classic);
};
