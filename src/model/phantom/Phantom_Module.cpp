/*
 * Holds kBanks phantom banks of kSlots program records in memory (PHANP) and mirrors them into the
 * window's bank list and program grid through PhantomHooks. Each bank is tied to a file through
 * BankRows. PhantomBank is the bank shown and PhantomProg the selected slot. mPhantomBank stays -1
 * until the first switch, and PhantomBankChg marks unsaved banks so that switching or quitting
 * asks to save. A bank file is kImageSize bytes: every slot's data string, then every slot's
 * 24-character name from kNameBlockOffset. Menu commands edit the current slot and mark its bank
 * changed.
 */
#include "model/phantom/Phantom_Module.h"

#include <algorithm>

#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/Additions_Module.h"
#include "model/core/FileIO.h"
#include "model/core/Module_New_Module.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/BankBlock.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace Phantom_Module {

namespace {
// The whole store is made at start: every slot holds an empty record.
std::array<std::array<Prog, kSlots>, kBanks> freshStore() {
  std::array<std::array<Prog, kSlots>, kBanks> store;
  for (auto& bank : store)
    for (auto& slot : bank) slot = std::make_shared<Rodo_Program>();
  return store;
}
}  // namespace

std::array<std::array<Prog, kSlots>, kBanks> PHANP = freshStore();
int64_t PhantomBank = 0;
int64_t mPhantomBank = -1;
std::array<bool, kBanks + 1> PhantomBankChg{};
int64_t PhantomProg = 0;
std::string PhantomPath;
std::array<BankRow, kBanks> BankRows;
std::array<GridRow, kSlots> GridRows;

namespace {

// The length of each slot's data string in a bank image.
constexpr size_t kProgramSize = Rodo_Program::kDataSize;
constexpr size_t kNameSize = 24;

bool validBank(int64_t bank) { return bank >= 0 && bank < kBanks; }
bool validSlot(int64_t slot) { return slot >= 0 && slot < kSlots; }

// A null pointer and a record without a valid program both count as an empty slot.
bool holdsProgram(const Prog& p) { return p && p->OK(); }

// Makes sure every slot holds a record (the store is whole from the start).
void allocate() {
  for (auto& bank : PHANP)
    for (auto& slot : bank)
      if (!slot) slot = std::make_shared<Rodo_Program>();
}

void setBankRow(int64_t bank, const std::string& file, const std::string& path) {
  if (!validBank(bank)) return;
  // The row is stored before the hook runs, so the window reads the new texts from BankRows.
  BankRows[bank] = {file, path};
  if (PhantomHooks.bankRowChanged) PhantomHooks.bankRowChanged(bank);
}

void setGridRow(int64_t slot, const std::string& name, const std::string& category) {
  if (!validSlot(slot)) return;
  GridRows[slot] = {name, category};
  if (PhantomHooks.gridRowChanged) PhantomHooks.gridRowChanged(slot);
}

void selectBankRow(int64_t bank) {
  if (PhantomHooks.selectBankRow) PhantomHooks.selectBankRow(bank);
}

// Every grid row from the records of bank: the record's Name and category, or
// empty cells for an empty slot.
void showRecords(int64_t bank) {
  for (int64_t s = 0; s < kSlots; ++s) {
    const Prog& p = PHANP[bank][s];
    if (holdsProgram(p))
      setGridRow(s, p->Name, p->Category());
    else
      setGridRow(s, "", "");
  }
}

// Fills the empty slots of bank with the default program; true when one was filled.
bool fillEmptySlots(int64_t bank) {
  // The grid is hidden during the refill only when the bank is the one shown, and shown again
  // afterwards.
  const bool shown = bank == PhantomBank;
  if (shown && PhantomHooks.setGridVisible) PhantomHooks.setGridVisible(false);
  bool filled = false;
  for (int64_t s = 0; s < kSlots; ++s) {
    if (holdsProgram(PHANP[bank][s])) continue;
    auto p = std::make_shared<Rodo_Program>();
    p->Initialize();
    PHANP[bank][s] = p;
    // Each filled slot marks the bank changed, including a fill made while saving.
    PhantomBankChg[bank] = true;
    filled = true;
    if (shown) PhanAddToList(s, p->Name, p->Category());
  }
  if (shown && PhantomHooks.setGridVisible) PhantomHooks.setGridVisible(true);
  return filled;
}

// The switch to bank n (the end of a selection).
void switchTo(int64_t n) {
  PhantomBank = n;
  // From here on mPhantomBank is 0 or above, so later switches ask to save.
  mPhantomBank = n;
  // The path must be taken from the bank's row before Display_Phantom, which loads from
  // PhantomPath.
  PhantomPath = BankRows[n].Path;
  Display_Phantom(n);
}

// Saves the bank shown before it is left or the editor quits: to its file, or
// through the Save As dialog when it has none. True when it was written.
bool saveShownBank() {
  if (PhantomPath.empty()) return SaveAs();
  const std::string image = Save_Phantom_Bank(PhantomBank);
  // An empty image means the bank holds no program, and Save_Phantom_Bank has already said so.
  // This counts as success, so the switch goes on.
  if (image.empty()) return true;  // nothing in it to lose
  if (!Plv_FileM_Module::Save_FileX(PhantomPath, image)) {
    UserDialogs::current().tell(" Bad file path - changes NOT saved!");
    return false;
  }
  PhantomBankChg[PhantomBank] = false;
  UserDialogs::current().tell("Changes saved");
  return true;
}

// The save question for the bank shown: 0 Yes, 1 No, -1 Cancel.
int askToSave() {
  const int answer = UserDialogs::current().ask("Save changes in the bank " + GetFileName(PhantomPath),
                                                {"Yes", "No", "Cancel"});
  // Any other answer, such as a closed dialog, counts as Cancel.
  return answer == 0 || answer == 1 ? answer : -1;
}

}  // namespace

// Labels are one-based: bank 0 is shown as "1.", and slot 0 is numbered from 1.
std::string BankLabel(int64_t bank) { return std::to_string(bank + 1) + "."; }

std::string SlotLabel(int64_t slot) { return "S" + newClassModule::ThreeDigits(slot + 1); }

// --- the store

void ChangePhanBank(int64_t n) {
  if (!validBank(n)) return;
  allocate();
  // On the first selection no bank is shown yet, so nothing is asked.
  if (mPhantomBank < 0) {
    switchTo(n);
    return;
  }
  if (n == mPhantomBank) return;
  if (PhantomBankChg[mPhantomBank]) {
    const int answer = askToSave();
    // On No the switch happens without saving; the old bank's records and change mark stay in
    // memory.
    if (answer < 0 || (answer == 0 && !saveShownBank())) {
      // The bank left stays shown, with its changes.
      selectBankRow(mPhantomBank);
      return;
    }
  }
  switchTo(n);
}

void Display_Phantom(int64_t bank) {
  if (!validBank(bank)) return;
  // A bank with no file is emptied.
  if (PhantomPath.empty()) {
    ClearPhantomBank(bank);
    return;
  }
  Plv_FileM_Module::FILEMANData = ZZZZA.Load_File(PhantomPath);
  if (!Plv_FileM_Module::FILEMANData.empty()) {
    // FILEMANFileName must be set here, because Load_Phantom_Bank rereads the file from that name
    // rather than using FILEMANData.
    Plv_FileM_Module::FILEMANFileName = PhantomPath;
    if (Plv_FileM_Module::FILEMANData.size() != kImageSize) {
      // Refused for its length: the bank keeps its records, and the grid shows them.
      showRecords(bank);
      return;
    }
    Load_Phantom_Bank(Plv_FileM_Module::FILEMANData, bank, PhantomPath);
    return;
  }
  // Empty content, whether unreadable or an empty file, clears the bank.
  UserDialogs::current().tell("Cannot locate file: " + A_____A.NL + PhantomPath);
  ClearPhantomBank(bank);
}

void ClearPhantomBank(int64_t bank) {
  if (!validBank(bank)) return;
  for (int64_t s = 0; s < kSlots; ++s) {
    PHANP[bank][s] = std::make_shared<Rodo_Program>();
    // The grid is cleared only for the shown bank, and only the shown bank loses PhantomPath.
    if (bank == PhantomBank) setGridRow(s, "", "");
  }
  PhantomBankChg[bank] = false;
  setBankRow(bank, "", "");
  if (bank == PhantomBank) PhantomPath.clear();
}

void InstertInitialPrograms() {
  allocate();
  if (validBank(PhantomBank)) fillEmptySlots(PhantomBank);
}

void LoadFromBankToPhantom(int64_t u, int64_t bank) {
  // u is a user bank 0-6 of Rodo_Banks; each slot gets a fresh record, left empty when the source
  // has no data.
  if (u < 0 || u > 6 || !validBank(bank)) return;
  allocate();
  for (int64_t s = 0; s < kSlots; ++s) {
    auto p = std::make_shared<Rodo_Program>();
    const auto& src = Rodo_Banks::Slot(u, s);
    if (src && src->DATA) p->CopyFrom(src.get());
    PHANP[bank][s] = p;
    if (bank == PhantomBank) {
      if (src && src->OK())
        setGridRow(s, src->Name, src->Category());
      else
        setGridRow(s, "", "");
    }
  }
  // The copy is given a file at once through Save As, which works on PhantomBank; a cancelled
  // dialog clears the shown bank.
  if (!SaveAs()) ClearPhantomBank(PhantomBank);
}

void DumpPhantomBank(int64_t u, int64_t /*bank*/) {
  if (u < 0 || u > 6) return;
  // For example, user bank 2 gives 1002, which the transmit window reads as a phantom bank dump.
  A_____A.Receive_TYPE = 1000 + u;
  if (PhantomHooks.showTransmit) PhantomHooks.showTransmit();
}

void PhanList(int64_t bank, int64_t slot) {
  if (!validBank(bank) || !validSlot(slot)) return;
  const Prog& p = PHANP[bank][slot];
  // A slot without data shows empty cells.
  if (!p || !p->DATA) {
    setGridRow(slot, "", "");
    return;
  }
  // The name inside the data; the record's Name is left as it is.
  setGridRow(slot, Rodo_UnPack_Module::NameOf(*p->DATA), p->Category());
}

void PhanAddToList(int64_t slot, const std::string& name, const std::string& category) {
  setGridRow(slot, name, category);
}

int64_t SetCategory() {
  std::vector<PopUpEntry> items;
  // The 32 category labels, each entry's value being its index.
  for (int i = 0; i < 32; ++i) items.emplace_back(A_____A.CatLabel[i], i);
  const int chosen = UserDialogs::current().popUpMenu(items, -1, -1);
  // A cancelled menu, or any value outside 0-31, gives -1.
  return chosen >= 0 && chosen < 32 ? chosen : -1;
}

// --- files

std::string ListFilePath() {
  const std::string folder = Additions_Module::Path_EditorPref();
  if (folder.empty()) return {};
  return folder + "mzidphan.ini";
}

std::optional<std::vector<std::string>> ListedPaths() {
  const std::string path = ListFilePath();
  if (path.empty()) return std::nullopt;
  const auto content = FileIO::readFile(path, 1024 * 1024);
  if (!content) return std::nullopt;
  // One line a bank, in order; any line end. An empty file still gives bank 0
  // an empty line; lines past the 100th have no bank.
  std::vector<std::string> lines;
  size_t at = 0;
  const std::string& s = *content;
  // For example, "a\r\nb\n" gives "a" and "b"; "a\n\nb" gives "a", "" and "b"; an empty file gives
  // one empty line.
  do {
    size_t end = s.find_first_of("\r\n", at);
    if (end == std::string::npos) end = s.size();
    if (lines.size() < static_cast<size_t>(kBanks)) lines.push_back(s.substr(at, end - at));
    at = end;
    if (at < s.size() && s[at] == '\r') ++at;
    if (at < s.size() && s[at] == '\n') ++at;
  } while (at < s.size());
  return lines;
}

bool ReadWritePHAN(const std::string& mode, std::string* error) {
  if (mode == "R") {
    const auto lines = ListedPaths();
    // A missing list file is not an error; the rows keep their texts.
    if (!lines) return true;
    // Line j goes to bank j; an empty line gives that bank empty File and Path texts.
    for (size_t j = 0; j < lines->size(); ++j) LogPhantomPath((*lines)[j], static_cast<int64_t>(j));
    return true;
  }
  if (mode == "W") {
    const std::string path = ListFilePath();
    if (path.empty()) {
      if (error) *error = "there is no preferences folder";
      return false;
    }
    std::string out;
    // Only rows with a path are written, one line each, in bank order.
    for (const auto& row : BankRows)
      if (!row.Path.empty()) out += row.Path + "\n";
    return FileIO::writeFileAtomic(path, out, error);
  }
  return true;
}

std::string Save_Phantom_Bank(int64_t bank) {
  if (!validBank(bank)) return {};
  allocate();
  const auto& b = PHANP[bank];
  if (std::none_of(b.begin(), b.end(), holdsProgram)) {
    UserDialogs::current().tell("Nothing to save.");
    return {};
  }
  // Empty slots are filled first, so every slot adds a full data string and the names follow at a
  // fixed offset.
  fillEmptySlots(bank);
  std::string image;
  image.reserve(kImageSize);
  for (const auto& p : b) image += p->getDataStr();
  // Each name is brought to 24 characters by NameStr.
  for (const auto& p : b) image += Plv_FileM_Module::NameStr(p->Name, kNameSize);
  return image;
}

int64_t SaveBanks(const std::vector<int64_t>& banks) {
  allocate();
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<int64_t> saved;
  for (int64_t bank : banks) {
    // Banks without a file or without any program are skipped and are not counted as failures.
    if (!validBank(bank) || BankRows[bank].Path.empty()) continue;
    const auto& b = PHANP[bank];
    if (std::none_of(b.begin(), b.end(), holdsProgram)) continue;
    files.emplace_back(BankRows[bank].Path, Save_Phantom_Bank(bank));
    saved.push_back(bank);
  }
  // All files are written in one call; ok[i] answers files[i], which is saved[i]. The result is
  // the number of files that failed.
  const std::vector<bool> ok = FileIO::writeFilesAtomic(files);
  int64_t failed = 0;
  for (size_t i = 0; i < saved.size(); ++i) {
    if (ok[i])
      PhantomBankChg[saved[i]] = false;
    else
      ++failed;
  }
  return failed;
}

void Load_Phantom_Bank(const std::string& /*content*/, int64_t bank, const std::string& path) {
  if (!validBank(bank)) return;
  allocate();
  // The content argument is unused; the image is read again from FILEMANFileName, so callers must
  // set it first.
  const std::string data = Plv_FileM_Module::Open_FileX(Plv_FileM_Module::FILEMANFileName);
  if (data.size() != kImageSize) return;
  for (int64_t s = 0; s < kSlots; ++s) {
    auto p = std::make_shared<Rodo_Program>();
    // Slot s takes its data from offset kProgramSize * s and its name from kNameBlockOffset + 24 *
    // s.
    p->setDataStr(data.substr(kProgramSize * s, kProgramSize));
    p->Name = data.substr(kNameBlockOffset + kNameSize * s, kNameSize);
    PHANP[bank][s] = p;
  }
  if (bank == PhantomBank)
    for (int64_t s = 0; s < kSlots; ++s) setGridRow(s, PHANP[bank][s]->Name, PHANP[bank][s]->Category());
  LogPhantomPath(path, bank);
  // A freshly loaded bank has no unsaved changes.
  PhantomBankChg[bank] = false;
}

void LogPhantomPath(const std::string& path, int64_t bank) {
  if (!validBank(bank)) return;
  setBankRow(bank, GetFileName(path), path);
  // The file of the bank shown follows its row, so a later save goes there.
  if (bank == PhantomBank && mPhantomBank >= 0) PhantomPath = path;
}

std::string GetFileName(const std::string& path) {
  std::string name;
  // Only '/' separates folders; a path with no '/' gives an empty name.
  const size_t sep = path.rfind('/');
  if (sep != std::string::npos) name = path.substr(sep + 1);
  // A 4-character extension is dropped only when a dot sits 4 from the end and something precedes
  // it. For example, "/b/Pads.syx" gives "Pads", padded or cut to 16 characters.
  if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  return Plv_FileM_Module::NameStr(name, 16);
}

// --- commands

bool SaveAs() {
  if (!validBank(PhantomBank)) return false;
  // The name is cleared so that an empty name after F_SAVE means the dialog was cancelled.
  Plv_FileM_Module::FILEMANFileName.clear();
  Plv_FileM_Module::F_SAVE(21, "", PhantomBank, "");
  if (Plv_FileM_Module::FILEMANFileName.empty()) return false;
  PhantomBankChg[PhantomBank] = false;
  LogPhantomPath(Plv_FileM_Module::FILEMANFileName, PhantomBank);
  return true;
}

void LoadBankData() {
  if (!validBank(PhantomBank)) return;
  Plv_FileM_Module::F_LOAD(21, "", PhantomBank, 0);
}

void SlotChanged(int64_t slot) {
  if (!validBank(PhantomBank) || !validSlot(slot)) return;
  // Any edit of a slot in the shown bank marks the bank changed and refreshes that row.
  PhantomBankChg[PhantomBank] = true;
  PhanList(PhantomBank, slot);
}

bool ConfirmQuit() {
  // Quitting goes ahead without a question when no bank has been shown or the shown bank has no
  // changes.
  if (mPhantomBank < 0 || !validBank(PhantomBank) || !PhantomBankChg[PhantomBank]) return true;
  const int answer = askToSave();
  if (answer < 0) return false;
  if (answer == 1) return true;
  return saveShownBank();
}

// --- commands

std::string SlotCaption(int64_t slot) {
  // An invalid slot or bank gives an empty record, and the caption is just the zero-based number.
  const Prog& p = validSlot(slot) && validBank(PhantomBank) ? PHANP[PhantomBank][slot] : Prog();
  return newClassModule::ThreeDigits(slot) + " " + (p && p->OK() ? p->Name : std::string());
}

namespace {
const Prog& current() {
  // A static empty pointer, so a reference can be returned for an invalid selection.
  static const Prog none;
  if (!validBank(PhantomBank) || !validSlot(PhantomProg)) return none;
  return PHANP[PhantomBank][PhantomProg];
}
std::string pasteCaption() {
  // The clipboard count is held to 0-10001.
  const int64_t n = std::clamp<int64_t>(A_____A.COPY_RODO_COUNT, 0, 10001);
  auto nameOf = [](int64_t i) {
    const auto& p = A_____A.COPY_RODO[i];
    return p ? p->Name : std::string();
  };
  if (n == 0) return "Paste";
  if (n == 1) return "Paste " + nameOf(0);
  // Several programs show as the first and last names, for example "Paste A...C".
  return "Paste " + nameOf(0) + "..." + nameOf(n - 1);
}
}  // namespace

std::vector<PopUpEntry> ContextMenu() {
  const bool valid = holdsProgram(current());
  const std::string l = SlotCaption(PhantomProg);
  return {
      PopUpEntry(valid ? "Copy " + l : "Copy", 1),
      PopUpEntry(pasteCaption(), 2),
      PopUpEntry(valid ? "Rename " + l : "Rename", 3),
      PopUpEntry("-", -1),
      PopUpEntry("Initialize " + l, 4),
  };
}

bool CopyToClipboard(const std::array<Prog, kSlots>& store, std::vector<int64_t> rows) {
  // Sorting and removing duplicates copies each row once, in slot order.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // The clipboard is emptied even when no row is copied, and the result is true in every case.
  A_____A.COPY_RODO_COUNT = 0;
  for (int64_t r : rows) {
    if (!validSlot(r) || !holdsProgram(store[r])) continue;
    const Prog& src = store[r];
    // Each copy is a new record built from the data string, so later edits of the slot do not
    // reach it.
    auto copy = std::make_shared<Rodo_Program>();
    copy->setDataStr(src->getDataStr());
    copy->Name = src->Name;
    copy->Cat = copy->GetCategory();
    A_____A.COPY_RODO[A_____A.COPY_RODO_COUNT++] = copy;
  }
  if (A_____A.COPY_RODO_COUNT > 0) Files_Hooks::EnablePaste();
  return true;
}

void mnuCopy(const std::vector<int64_t>& selectedRows) {
  // Copy needs the current slot to hold a program, even when the selected rows are other slots.
  if (!holdsProgram(current())) return;
  CopyToClipboard(PHANP[PhantomBank], selectedRows);
}

void mnuPaste() {
  if (!validBank(PhantomBank) || !validSlot(PhantomProg)) return;
  const int64_t n = std::clamp<int64_t>(A_____A.COPY_RODO_COUNT, 0, 10001);
  for (int64_t i = 0; i < n; ++i) {
    const int64_t k = PhantomProg + i;
    // Pasting stops at the bank's end; for example, slot 126 with five programs on the clipboard
    // pastes two.
    if (k >= kSlots) break;
    const auto& src = A_____A.COPY_RODO[i];
    // An empty clipboard entry leaves its target slot untouched, and the next entry still goes to
    // the next slot.
    if (!src || !src->DATA) continue;
    auto p = std::make_shared<Rodo_Program>();
    p->CopyFrom(src.get());
    PHANP[PhantomBank][k] = p;
    PhantomBankChg[PhantomBank] = true;
    PhanList(PhantomBank, k);
  }
}

void mnuRename() {
  const Prog& p = current();
  if (!holdsProgram(p) || !PhantomHooks.showRename) return;
  std::string name = p->Name;
  const size_t first = name.find_first_not_of(' ');
  // Spaces are trimmed at both ends, so " Pad  " becomes "Pad", and an all-space name becomes "".
  name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
  PhantomHooks.showRename(name);
  // The bank is marked changed once the dialog is shown, whether or not it is confirmed.
  PhantomBankChg[PhantomBank] = true;
}

void RenamePanel(const std::string& name, int64_t category) {
  const Prog& p = current();
  if (!holdsProgram(p)) return;
  // The rename and category are applied before the row is refreshed; the change mark is left to
  // mnuRename.
  p->Rename(name);
  p->SetCategory(category);
  PhanList(PhantomBank, PhantomProg);
}

void mnuInit() {
  if (!validBank(PhantomBank) || !validSlot(PhantomProg)) return;
  auto p = std::make_shared<Rodo_Program>();
  p->Initialize();
  PHANP[PhantomBank][PhantomProg] = p;
  PhanList(PhantomBank, PhantomProg);
  PhantomBankChg[PhantomBank] = true;
}

void CategoryChosen(int64_t category) {
  const Prog& p = current();
  if (category < 0 || category > 31 || !holdsProgram(p)) return;
  p->SetCategory(category);
  PhanList(PhantomBank, PhantomProg);
  PhantomBankChg[PhantomBank] = true;
}

void RenameInPlace(int64_t row, const std::string& text) {
  if (!validBank(PhantomBank) || !validSlot(row) || !holdsProgram(PHANP[PhantomBank][row])) return;
  PHANP[PhantomBank][row]->Rename(text);
  // The cell keeps the text as typed; the row shows the 24 characters when next drawn.
  GridRows[row].Name = PHANP[PhantomBank][row]->Name;
  PhantomBankChg[PhantomBank] = true;
}

void PasteTopOffspring() {
  if (!validBank(PhantomBank) || !validSlot(PhantomProg)) return;
  const int64_t n = std::clamp<int64_t>(A_____A.TopKidsCount, 0, 20001);
  // Nothing is pasted without Win_GENE and at least one offspring.
  if (!Module_New_Module::Win_GENE || n == 0) {
    UserDialogs::current().tell("Nothing to paste!");
    return;
  }
  int64_t k = PhantomProg;
  for (int64_t i = 0; i < n && k < kSlots; ++i) {
    const auto& src = A_____A.TopKids[i];
    if (!src || !src->DATA) continue;
    auto p = std::make_shared<Rodo_Program>();
    p->CopyFrom(src.get());
    PHANP[PhantomBank][k] = p;
    PhanList(PhantomBank, k);
    PhantomBankChg[PhantomBank] = true;
    // Unlike mnuPaste, k advances only for a pasted offspring, so empty entries leave no gaps.
    ++k;
  }
}

void AddCurrentProgram() {
  if (!validBank(PhantomBank) || !validSlot(PhantomProg)) return;
  // The head, the device id, 02, the packed edit buffer, F7: always 149 bytes.
  const std::string data = Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackRodo());
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(data);
  // The record's name joins the two parts of MV_Name.
  p->Name = A_____A.MV_Name[0] + A_____A.MV_Name[1];
  PHANP[PhantomBank][PhantomProg] = p;
  PhanList(PhantomBank, PhantomProg);
  PhantomBankChg[PhantomBank] = true;
}

void InstallFileHooks() {
  auto& h = Files_Hooks::hooks();
  // Lets the file manager load and save phantom banks through this store.
  h.LoadPhantomBank = [](const std::string& content, int64_t bank, const std::string& path) {
    Load_Phantom_Bank(content, bank, path);
  };
  h.SavePhantomBank = [](int64_t bank) { return Save_Phantom_Bank(bank); };
}

void reset() {
  PHANP = freshStore();
  PhantomBank = 0;
  // With mPhantomBank back at -1, the next ChangePhanBank switches without asking.
  mPhantomBank = -1;
  PhantomBankChg.fill(false);
  PhantomProg = 0;
  PhantomPath.clear();
  BankRows.fill({});
  GridRows.fill({});
}

}  // namespace Phantom_Module
