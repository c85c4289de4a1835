#pragma once
// The phantom banks: 100 banks of 128 programs kept on the computer, each tied
// to at most one bank file (a 22,144-byte bank block), the bank list file
// "mzidphan.ini" that says which file belongs to which bank, and the operations
// on the bank shown in the phantom-bank window.
//
// The store keeps the texts of the window's bank list and program grid and
// tells the window through PhantomHooks which rows changed.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/core/UserDialogs.h"

class Rodo_Program;

namespace Phantom_Module {

constexpr int64_t kBanks = 100;
constexpr int64_t kSlots = 128;
constexpr size_t kImageSize = 22144;       // 128 × 149 data bytes + 128 × 24 name bytes
constexpr size_t kNameBlockOffset = 19072;  // 128 × 149

using Prog = std::shared_ptr<Rodo_Program>;

// (bank 0-99, slot 0-127); every element holds a record, an empty slot one without data.
extern std::array<std::array<Prog, kSlots>, kBanks> PHANP;
extern int64_t PhantomBank;   // the bank shown
extern int64_t mPhantomBank;  // the bank last shown; -1 until the first selection
extern std::array<bool, kBanks + 1> PhantomBankChg;  // changed flags
extern int64_t PhantomProg;   // the slot chosen in the grid
extern std::string PhantomPath;  // the file of the bank shown ("" without one)

// One row of the bank list: "File" (16 bytes) and "Path".
struct BankRow {
  std::string File;
  std::string Path;
};
// One row of the program grid: "Program" (empty for an empty slot) and "Category".
struct GridRow {
  std::string Name;
  std::string Category;
};
extern std::array<BankRow, kBanks> BankRows;
extern std::array<GridRow, kSlots> GridRows;

// The bank list's "No." text of a bank: "1." to "100.".
std::string BankLabel(int64_t bank);
// The grid's "No." text of a slot: "S001" to "S128".
std::string SlotLabel(int64_t slot);

// --- the store

// Selects bank n (0-99), asking to save the bank left when it has changes.
void ChangePhanBank(int64_t n);
// Shows bank from PhantomPath: loads its file, or empties it.
void Display_Phantom(int64_t bank);
// Gives every slot of bank a fresh record and drops its file from the bank list.
void ClearPhantomBank(int64_t bank);
// Fills the empty slots of the bank shown with the default program.
void InstertInitialPrograms();
// Copies user bank u (0-6) into bank, then asks for a file to save it in; a
// cancelled dialog empties the bank.
void LoadFromBankToPhantom(int64_t u, int64_t bank);
// Sends the bank shown into user bank u (0-6) through the transmit window.
void DumpPhantomBank(int64_t u, int64_t bank);
// Grid row of slot from the data's own name and category.
void PhanList(int64_t bank, int64_t slot);
void PhanAddToList(int64_t slot, const std::string& name, const std::string& category);
// The category pop-up at the mouse: 0-31, or -1 when dismissed.
int64_t SetCategory();

// --- files

// "R" reads the bank list file, "W" writes it; any other mode does nothing.
// Returns false when a write failed, and then, when error is given, stores a
// short reason there.
bool ReadWritePHAN(const std::string& mode, std::string* error = nullptr);
// The lines of the bank list file, one a bank from bank 0 (at most 100; an
// empty line for a bank without a file); nothing when the file cannot be read.
// Changes nothing.
std::optional<std::vector<std::string>> ListedPaths();
// The bank list file: the preferences folder's "mzidphan.ini".
std::string ListFilePath();
// The 22,144-byte image of bank (empty slots filled first), or "" with
// "Nothing to save." when no slot holds a program. The changed flag is left to
// the caller, which clears it once the image is written.
std::string Save_Phantom_Bank(int64_t bank);
// Saves each of banks that has a file and holds a program to its file, all in
// one go (the images as Save_Phantom_Bank builds them, written together with
// FileIO::writeFilesAtomic); an empty bank or one without a file is skipped
// without a message. Clears the changed flag of each bank written and returns
// how many could not be written.
int64_t SaveBanks(const std::vector<int64_t>& banks);
// Loads the file Plv_FileM_Module::FILEMANFileName names into bank; a file of
// another length than 22,144 bytes changes nothing. content is not read.
void Load_Phantom_Bank(const std::string& content, int64_t bank, const std::string& path);
// Records path as the file of bank in the bank list (and as PhantomPath when
// bank is the one shown).
void LogPhantomPath(const std::string& path, int64_t bank);
// The 16-byte name of a file: its name without a three-letter extension.
std::string GetFileName(const std::string& path);

// --- commands of the window on the bank shown

// Save As: a file dialog, then the image written there; true when written.
bool SaveAs();
// Load Duvedid Bank Data: a file dialog, then the file loaded into the bank shown.
void LoadBankData();
// Marks the bank shown as changed and refreshes the grid row of slot.
void SlotChanged(int64_t slot);
// Asks about unsaved changes of the bank shown before the editor quits; false
// keeps the editor open (Cancel, or a save that failed or was cancelled).
bool ConfirmQuit();

// --- commands on the programs of the bank shown (the grid and its menus)

// "000 " and the Name of slot: the 0-based number in three digits, a blank and the name.
std::string SlotCaption(int64_t slot);
// The grid's contextual menu for the current program: Copy (1), Paste (2),
// Rename (3), a separator, Initialize (4).
std::vector<PopUpEntry> ContextMenu();
// Copy: the programs of the selected rows (in slot order, empty slots skipped)
// onto the program clipboard; nothing when the current program is empty.
void mnuCopy(const std::vector<int64_t>& selectedRows);
// Copies the programs of rows of store onto the program clipboard in row
// order, empty slots skipped; true when the clipboard was replaced.
bool CopyToClipboard(const std::array<Prog, kSlots>& store, std::vector<int64_t> rows);
// Paste: the clipboard into consecutive slots from the current program on;
// programs past slot 127 are dropped.
void mnuPaste();
// Rename: the rename dialog (PhantomHooks.showRename) for the current program;
// the bank is marked changed once it closes.
void mnuRename();
// The rename dialog's OK: name and category of the current program.
void RenamePanel(const std::string& name, int64_t category);
// Initialize: the current program becomes the default program.
void mnuInit();
// A category chosen in the grid's pop-up for the current program.
void CategoryChosen(int64_t category);
// Typing in the grid's name cell of row: the program takes the text as its name.
void RenameInPlace(int64_t row, const std::string& text);
// Genetics Top OffSpring: the kept children into slots from the current
// program on; "Nothing to paste!" when there are none.
void PasteTopOffspring();
// Add Current Program: the edit buffer into the current slot.
void AddCurrentProgram();

// Installs LoadPhantomBank and SavePhantomBank in Files_Hooks.
void InstallFileHooks();

// Back to the start-up state: every slot a fresh record, lists empty (tests).
void reset();

}  // namespace Phantom_Module
