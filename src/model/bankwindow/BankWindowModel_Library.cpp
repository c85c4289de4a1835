// The bank window's work on the librarian: dragging and dropping programs,
// the moves between bank, library and categories with what did not fit, the
// library's clipboard, renaming programs and categories, and the help texts
// of the arrows and the move button.

#include <algorithm>

#include "model/bankwindow/BankWindowModel.h"
#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace {

using Prog = BankWindowModel::Prog;

// Returns a library record by category and position, or null when the category is outside 0-31 or
// the position is not below that category's count.
Prog LibItem(int64_t cat, int64_t item) {
  if (cat < 0 || cat > 31 || item < 0 || item >= Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(cat)]) return nullptr;
  return Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(cat)][static_cast<size_t>(item)];
}

// A program counts only when it exists and its own OK check passes; the moves below skip or count
// the others by this test.
bool Valid(const Prog& p) { return p && p->OK(); }

// The row length of category 0 serves as the capacity of every category. The count is read anew
// before each add, and callers check that cat is within 0-31 first.
bool CategoryFull(int64_t cat) {
  return Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(cat)] >=
         static_cast<int64_t>(Rodo_Lib_Module::LIB_RODO[0].size());
}

// Removes the items (positions in category cat) without a refresh, highest
// first, so that no position moves before it is taken.
void DeleteItems(int64_t cat, std::vector<int64_t> items) {
  // Removing duplicates means a selection such as {5, 2, 5} deletes only 2 and 5, in the order 5
  // then 2.
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  for (auto it = items.rbegin(); it != items.rend(); ++it) Rodo_Lib_Module::Libra_DeleteItems(*it, cat);
}

// Every program of the drag list into category cat, as long as it has room;
// the number of valid ones it had no room for.
int64_t DraggedIntoCategory(int64_t cat) {
  // A category out of range takes nothing and reports nothing left.
  if (cat < 0 || cat > 31) return 0;
  int64_t left = 0;
  for (int64_t i = 0; i < A_____A.Drag_Prg_COUNT; ++i) {
    const Prog& p = A_____A.Drag_Prg[static_cast<size_t>(i)];
    // Invalid entries are skipped without being counted, so they never appear in the not-fitted
    // message.
    if (!Valid(p)) continue;
    if (CategoryFull(cat)) {
      ++left;
      continue;
    }
    // The dragged program itself is given the target's category before it is added.
    p->Cat = cat;
    Rodo_Lib_Module::Libra_AddItem(p, cat);
  }
  return left;
}

// These are the source tags whose drops add programs to the library; "Lib Panel" drags are handled
// apart as moves.
bool FromBankOrGenerator(const std::string& text) {
  return text == "Bank Preset" || text == "Top Offspring" || text == "The Kid";
}

// Appends one character (a code point below 0x800) to a UTF-8 text.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else {
    // A code point becomes two bytes, its top bits after 110 and its low six bits after 10: é
    // (0xE9) becomes C3 A9.
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// A category's name (Latin-1, a byte a character) in capitals, as UTF-8: the
// capitals of ß, µ and ÿ lie outside Latin-1 ("SS", U+039C, U+0178).
std::string UpperName(const std::string& latin1) {
  std::string out;
  out.reserve(latin1.size());
  // ASCII letters and the Latin-1 letters 0xE0-0xFE shift down by 0x20, except ÷ (0xF7), so é 0xE9
  // becomes É 0xC9; every other byte is re-encoded unchanged.
  for (unsigned char c : latin1) {
    if (c >= 'a' && c <= 'z') {
      out.push_back(static_cast<char>(c - 0x20));
    } else if (c == 0xDF) {
      out += "SS";
    } else if (c == 0xB5) {
      AppendUtf8(out, 0x39C);
    } else if (c == 0xFF) {
      AppendUtf8(out, 0x178);
    } else if (c >= 0xE0 && c != 0xF7) {
      AppendUtf8(out, c - 0x20u);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

std::string CategoryName(int64_t cat) {
  // An index outside the label table gives an empty name, which UpperName leaves empty.
  if (cat < 0 || cat >= static_cast<int64_t>(A_____A.CatLabel.size())) return {};
  return A_____A.CatLabel[static_cast<size_t>(cat)];
}

// Without the blanks (and the other white space of Latin-1) around it.
std::string Trimmed(const std::string& s) {
  // Space, tab through carriage return, NEL and no-break space count as blanks; a text of blanks
  // only gives an empty result.
  auto space = [](unsigned char c) { return c == ' ' || (c >= 9 && c <= 13) || c == 0x85 || c == 0xA0; };
  size_t b = 0, e = s.size();
  while (b < e && space(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && space(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

}  // namespace

// --- help texts

std::string BankWindowModel::ArrowRightTip(bool anySelected) {
  if (!anySelected) return "Copy Presets from Bank to Library. No presets selected.";
  // The target named is the current category, in capitals.
  return "Copy selected Presets from Bank to " + UpperName(CategoryName(A_____A.Cur_Cat)) + " category.";
}

std::string BankWindowModel::ArrowLeftTip(int64_t shownBank, bool anySelected) {
  const std::string bank = newClassModule::FormatBank(shownBank);
  if (!anySelected) return "Copy selected Library Presets to " + bank + " - no Presets selected.";
  return "Copy selected Library Presets to " + bank + " category.";
}

std::string BankWindowModel::MoveButtonTip(bool anySelected) const {
  // When the move target equals the current category no target is named, whether or not anything
  // is selected.
  if (Cur_MoveTo == A_____A.Cur_Cat) return "Move selected Library presets to another category.";
  if (!anySelected) return "Move selected Library presets to another category - no Presets selected.";
  return "Move selected Library presets to " + UpperName(CategoryName(Cur_MoveTo)) + " category.";
}

// --- dragging and dropping

bool BankWindowModel::DragBankRows(const std::vector<int64_t>& slots) {
  // The drag list is rebuilt from scratch, and Bull ends true when at least one program was taken.
  A_____A.Drag_Prg_COUNT = 0;
  A_____A.Bull = false;
  for (int64_t slot : slots) {
    const Prog p = Rodo_Banks::CurrentBankSlot(slot);
    // DragProgram comes first so the or never skips it once Bull is true; slots without a program
    // or data are passed over.
    if (p && p->DATA) A_____A.Bull = A_____A.DragProgram(p) || A_____A.Bull;
  }
  return A_____A.Bull;
}

bool BankWindowModel::DragLibraryRow(int64_t item) {
  A_____A.Drag_Prg_COUNT = 0;
  const int64_t cat = A_____A.Cur_Cat;
  if (cat < 0 || cat > 31 || item < 0 || item >= Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(cat)]) return false;
  const Prog& p = Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(cat)][static_cast<size_t>(item)];
  A_____A.Bull = p && p->DATA && A_____A.DragProgram(p);
  if (!A_____A.Bull) return false;
  // The dragged position is recorded only after a successful drag.
  Rodo_Lib_Module::DragPosition = item;
  return true;
}

void BankWindowModel::DropOnBank(const std::string& text, const std::vector<int64_t>& libraryItems,
                                 const TransferNote& note) {
  // An empty first drag entry means nothing was dragged.
  if (!A_____A.Drag_Prg[0]) return;
  const int64_t s = Rodo_Bank_Module::Cur_InBank;
  // A generator output is a single program, written to the selected slot behind its own question.
  if (text == "Top Offspring" || text == "The Kid") {
    Rodo_Bank_Module::Bank_PasteWrite(A_____A.Drag_Prg[0], s);
    return;
  }
  // Any other source, the bank list included, writes nothing here.
  if (text != "Lib Panel") return;
  const int64_t n = static_cast<int64_t>(libraryItems.size());
  if (n == 0) return;
  if (n == 1) {
    Rodo_Bank_Module::Bank_PasteWrite(A_____A.Drag_Prg[0], s);
    return;
  }
  // The last slot named is s + n, shown 1-based and capped at 128: s 5 with n 3 asks for 006 to
  // 008, and s 126 with n 5 asks for 127 to 128.
  const std::string to = (s + n + 1 <= 128) ? newClassModule::ThreeDigits(s + n) : std::string("128");
  ZZZZA.MOK_Box("Write/Replace Presets: " + A_____A.NL + newClassModule::ThreeDigits(s + 1) + " to " + to +
                A_____A.NL + " in the Duvedid Bank?");
  // Only OK goes on; Bank_PasteWriteMulti then reads the same OKselect of 1, so it both stores and
  // sends each program.
  if (A_____A.OKselect != 1) return;
  if (note.show) note.show("Transmitting...");
  int64_t o = s;
  // Each item is dragged anew so that Drag_Prg[0] holds it. The slot o advances even for a missing
  // item, so every item keeps the slot of its place in the selection.
  for (int64_t item : libraryItems) {
    const Prog p = LibItem(A_____A.Cur_Cat, item);
    if (p) {
      A_____A.Drag_Prg_COUNT = 0;
      A_____A.Bull = A_____A.DragProgram(p);
      Rodo_Bank_Module::Bank_PasteWriteMulti(A_____A.Drag_Prg[0], o);
    }
    if (note.show) note.show("Transmitting... " + std::to_string(o));
    ++o;
  }
  if (note.close) note.close();
}

void BankWindowModel::DropOnLibrary(const std::string& text) {
  // Library-panel drags onto the library change nothing; bank and generator programs are added to
  // the current category.
  if (!A_____A.Drag_Prg[0] || !FromBankOrGenerator(text)) return;
  TellNotFitted(DraggedIntoCategory(A_____A.Cur_Cat));
}

void BankWindowModel::DropOnCategory(int64_t cat, const std::string& text, const std::vector<int64_t>& libraryItems) {
  if (cat < 0 || cat > 31 || !A_____A.Drag_Prg[0]) return;
  if (FromBankOrGenerator(text)) {
    const int64_t left = DraggedIntoCategory(cat);
    // The drag list is cleared once its programs have been added.
    A_____A.Drag_Prg_COUNT = 0;
    TellNotFitted(left);
    return;
  }
  // A library drag onto its own category, or with nothing selected, does nothing; any other
  // library drag moves the items out of the current category.
  if (text != "Lib Panel" || cat == A_____A.Cur_Cat || libraryItems.empty()) return;
  A_____A.Drag_Prg_COUNT = 0;
  MovedToCategory(cat, libraryItems, true);
  Rodo_Lib_Module::Libra_DisplayCat(A_____A.Cur_Cat);
}

// --- moves between bank, library and categories

void BankWindowModel::Move_To_Library(int64_t bank, const std::vector<int64_t>& slots) {
  if (slots.empty()) return;
  const int64_t cat = A_____A.Cur_Cat;
  // Bank programs are copied into the current category; a category out of range takes nothing.
  if (cat < 0 || cat > 31) return;
  int64_t left = 0;
  for (int64_t slot : slots) {
    const Prog src = Rodo_Banks::Slot(bank, slot);
    if (!Valid(src)) continue;
    if (CategoryFull(cat)) {
      ++left;
      continue;
    }
    // A fresh record takes only the source's data and name, not its Cat.
    auto work = std::make_shared<Rodo_Program>();
    work->setDataStr(src->getDataStr());
    work->Name = src->Name;
    Rodo_Lib_Module::AddPresetToLibLg(work, cat);
  }
  Rodo_Lib_Module::Libra_DisplayCat(cat);
  TellNotFitted(left);
}

void BankWindowModel::MoveFromLibToBank(int64_t bank, const std::vector<int64_t>& items, int64_t firstSlot) {
  // firstSlot must be 0-127, and items past slot 127 are dropped: firstSlot 126 with four items
  // writes only two, into 126 and 127.
  if (items.empty() || firstSlot < 0 || firstSlot > 127) return;
  const int64_t n = static_cast<int64_t>(items.size());
  const int64_t last = std::min<int64_t>(firstSlot + n - 1, 127);
  Plv_Initial_Module::MOKBox("Write/Replace Program: " + A_____A.NL +
                                 Rodo_Lib_Module::String_ProgramRange(bank, firstSlot, bank, last) + A_____A.NL +
                                 " in the " + newClassModule::FormatBank(bank) + " ?",
                             true, true, false);
  if (A_____A.OKselect != 1) return;
  for (int64_t k = 0; k < n && firstSlot + k <= last; ++k) {
    const int64_t slot = firstSlot + k;
    const Prog p = LibItem(A_____A.Cur_Cat, items[static_cast<size_t>(k)]);
    if (!Valid(p)) continue;  // a short record is neither filed nor sent
    auto work = std::make_shared<Rodo_Program>();
    // Cat is set again after CopyFrom, so the written record keeps the library record's category.
    work->CopyFrom(p);
    work->Cat = p->Cat;
    Rodo_Bank_Module::Send_Write_Program(work, bank, slot);
    Rodo_Bank_Module::Bank_DisplayItem(slot);
  }
}

void BankWindowModel::Move_To_Category(const std::vector<int64_t>& items) const {
  if (Cur_MoveTo == A_____A.Cur_Cat || items.empty()) return;
  MovedToCategory(Cur_MoveTo, items, true);
  Rodo_Lib_Module::Libra_DisplayCat(A_____A.Cur_Cat);
}

// Adds each item to cat, then, with deleteMoved, deletes the added ones from the current category;
// it returns how many were added.
int64_t BankWindowModel::MovedToCategory(int64_t cat, const std::vector<int64_t>& items, bool deleteMoved) {
  if (cat < 0 || cat > 31) return 0;
  const int64_t from = A_____A.Cur_Cat;
  std::vector<int64_t> taken;
  int64_t left = 0;
  for (int64_t item : items) {
    const Prog p = LibItem(from, item);
    // A position with no record is neither moved nor counted as left.
    if (!p) continue;
    // An invalid record, a full target or a failed add each count as left, and that record stays
    // where it was.
    if (!Valid(p) || CategoryFull(cat) || !Rodo_Lib_Module::AddPresetToLibLg(p, cat)) {
      ++left;
      continue;
    }
    taken.push_back(item);
  }
  Files_Hooks::SetCountCaption(cat, Rodo_Lib_Module::CountCaption(Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(cat)]));
  // Deletion waits until every add is done, because removing items during the loop would shift the
  // positions that later items refer to.
  if (deleteMoved) DeleteItems(from, taken);
  TellNotFitted(left);
  return static_cast<int64_t>(taken.size());
}

std::string BankWindowModel::NotFittedText(int64_t n) {
  if (n <= 0) return {};
  if (n == 1) return "1 preset did not fit into the category and was left where it was.";
  return std::to_string(n) + " presets did not fit into the category and were left where they were.";
}

void BankWindowModel::TellNotFitted(int64_t n) {
  if (n > 0) UserDialogs::current().tell(NotFittedText(n));
}

// --- the library's clipboard and deletion

bool BankWindowModel::mnuLCopyAction(const std::vector<int64_t>& items) {
  if (items.empty()) return false;
  // The clipboard is replaced, not added to.
  A_____A.COPY_RODO_COUNT = 0;
  for (int64_t item : items) {
    const Prog p = LibItem(A_____A.Cur_Cat, item);
    if (!p || !p->DATA) continue;
    auto c = std::make_shared<Rodo_Program>();
    // Each copy carries the record's Cat written into its data.
    c->setDataStr(Rodo_UnPack_Module::SetCategory(p->getDataStr(), p->Cat));
    c->Cat = p->Cat;
    c->Name = p->Name;
    A_____A.COPY_RODO[static_cast<size_t>(A_____A.COPY_RODO_COUNT++)] = c;
  }
  // Paste is enabled and true is returned even when no item had data.
  Files_Hooks::EnablePaste();
  return true;
}

bool BankWindowModel::mnuLDelAction(const std::vector<int64_t>& items) {
  if (items.empty()) return false;
  DeleteItems(A_____A.Cur_Cat, items);
  Rodo_Lib_Module::Libra_DisplayCat(A_____A.Cur_Cat);
  return true;
}

void BankWindowModel::mnuLPaste() {
  const int64_t cat = A_____A.Cur_Cat;
  if (cat < 0 || cat > 31) return;
  int64_t left = 0;
  // The clipboard is left as it is, so the same programs can be pasted again into other
  // categories.
  for (int64_t i = 0; i < A_____A.COPY_RODO_COUNT; ++i) {
    const Prog& p = A_____A.COPY_RODO[static_cast<size_t>(i)];
    if (!Valid(p)) continue;
    if (CategoryFull(cat)) {
      ++left;
      continue;
    }
    Rodo_Lib_Module::AddPresetToLibLg(p, cat);
  }
  Rodo_Lib_Module::Libra_DisplayCat(cat);
  TellNotFitted(left);
}

// --- categories and renaming

void BankWindowModel::StartCategoryRename() {
  // Remembers the category that is current when the rename starts, so RenameCategory renames that
  // one even if another is selected meanwhile.
  newClassModule::RenTxTNo = A_____A.Cur_Cat;
}

int64_t BankWindowModel::RenameCategory(const std::string& name) {
  const int64_t n = newClassModule::RenTxTNo;
  // Returns -1 when no category 0-31 was remembered, and the renamed index otherwise.
  if (n < 0 || n > 31) return -1;
  A_____A.CatLabel[static_cast<size_t>(n)] = name;
  return n;
}

BankWindowModel::Prog BankWindowModel::LibraryRecord(int64_t item) { return LibItem(A_____A.Cur_Cat, item); }

std::string BankWindowModel::RenameStartName(const Prog& record) {
  // The editor starts from the name without blanks around it; no record gives an empty name.
  return record ? Trimmed(record->Name) : std::string();
}

void BankWindowModel::RenamePanel(const std::string& name, int64_t kind, int64_t index, int64_t category,
                                  const Prog& record) {
  const std::string padded = Rodo_Program::NameStr(name, 24);
  // Kind 0 renames a slot of the current bank and kind 1 a record of the current library category;
  // any other kind does nothing.
  if (kind == 0) {
    const Prog& at = Rodo_Banks::CurrentBankSlot(index);
    // The dialog renames the program it was opened for, only while it is still there.
    if (record && at != record) return;
    if (!Valid(at)) return;
    Prog renamed = Rodo_Pack_Module::RenamePreset(at, padded);
    // The renamed program's data gets the category passed in before it replaces the slot and is
    // sent.
    renamed->setDataStr(Rodo_UnPack_Module::SetCategory(renamed->getDataStr(), category));
    Rodo_Banks::Put(Rodo_Banks::Cur_PBN(), index, renamed);
    // The bank select goes out before the first transmit of a run.
    Rodo_Bank_Module::EnsureBankSelected();
    ZZZZA.Transmit_Preset(renamed, index);
    Rodo_Bank_Module::Bank_DisplayItem(index);
    return;
  }
  if (kind != 1) return;
  const int64_t cat = A_____A.Cur_Cat;
  if (cat < 0 || cat > 31 || index < 0 || index >= Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(cat)]) return;
  Prog& at = Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(cat)][static_cast<size_t>(index)];
  if (record && at != record) return;
  if (!at || !at->DATA) return;
  // The record's Cat is kept across RenamePreset and set on the result, which then replaces the
  // record in place through the reference; library renames are not sent to the instrument.
  const int64_t keep = at->Cat;
  Prog renamed = Rodo_Pack_Module::RenamePreset(at, padded);
  renamed->Cat = keep;
  at = renamed;
  Rodo_Lib_Module::Libra_DisplayCat(cat);
}
