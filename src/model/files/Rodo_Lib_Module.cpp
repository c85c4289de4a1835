/*
 * Holds the librarian store as 32 fixed columns of shared program records, with a count per
 * column. It keeps the bank window's library list and count labels in step through Files_Hooks.
 * Adding copies the program and writes the category into both its data and its Cat. Removing
 * shifts later records down, so each column stays packed from 0. Single changes redraw the current
 * category or only relabel another one; the batch variants leave the redraw to the caller.
 */
#include "model/files/Rodo_Lib_Module.h"

#include <algorithm>

#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/Additions_Module.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/BankBlock.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace Rodo_Lib_Module {

std::array<std::array<Prog, 10001>, 32> LIB_RODO{};
std::array<int64_t, 32> LIB_SIZE{};
int64_t DragPosition = 0;
int64_t Cur_InLib = 0;
std::string LibraryFileName;

namespace {

bool ValidCat(int64_t cat) {
  return cat >= 0 && cat < 32;
}

// After a change of category cat: the current category is shown again, any
// other one only gets its count label.
void RefreshAfterChange(int64_t cat) {
  if (cat == A_____A.Cur_Cat) {
    Libra_DisplayCat(cat);
  } else {
    Files_Hooks::SetCountCaption(cat, CountCaption(LIB_SIZE[cat]));
  }
}

bool RemoveAt(int64_t pos, int64_t cat) {
  if (!ValidCat(cat)) return false;
  const int64_t n = LIB_SIZE[cat];
  if (pos < 0 || pos >= n) return false;
  auto& column = LIB_RODO[cat];
  // Shifts the records after pos down one place and drops the last pointer. For example, n = 5 and
  // pos = 1 moves 2-4 to 1-3, clears 4 and leaves a count of 4.
  for (int64_t q = pos; q < n - 1; ++q) column[q] = std::move(column[q + 1]);
  column[n - 1].reset();
  LIB_SIZE[cat] = n - 1;
  return true;
}

}  // namespace

bool AddPresetToLibLg(const Prog& program, int64_t cat) {
  if (!program || !program->OK() || !ValidCat(cat)) return false;
  const int64_t n = LIB_SIZE[cat];
  // A full category refuses the add; it does not overwrite the last record.
  if (n >= static_cast<int64_t>(BankBlock::kCategoryRoom)) return false;
  auto copy = std::make_shared<Rodo_Program>();
  // The category goes into the data bytes as well as into Cat, so both agree when the store is
  // saved.
  copy->setDataStr(Rodo_UnPack_Module::SetCategory(*program->DATA, cat));
  copy->Name = program->Name;
  copy->Cat = cat;
  LIB_RODO[cat][n] = std::move(copy);
  LIB_SIZE[cat] = n + 1;
  return true;
}

bool Libra_AddItem(const Prog& program, int64_t cat) {
  if (!AddPresetToLibLg(program, cat)) return false;
  RefreshAfterChange(cat);
  return true;
}

void Libra_AddCurrent() {
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackRodo()));
  p->Name = Rodo_UnPack_Module::GetPresetName(" " + *p->DATA);
  p->Cat = A_____A.Cur_Cat;
  Libra_AddItem(p, A_____A.Cur_Cat);
}

void Libra_DeleteItem(int64_t pos, int64_t cat) {
  if (RemoveAt(pos, cat)) RefreshAfterChange(cat);
}

void Libra_DeleteItems(int64_t pos, int64_t cat) {
  // Each removal shifts later rows down, so positions taken before a batch of removals change
  // after every removal.
  RemoveAt(pos, cat);
}

void Libra_ClearCat(int64_t cat) {
  if (!ValidCat(cat)) return;
  // The visible list is cleared first. The current category is then redrawn empty; any other
  // category only shows "-".
  Files_Hooks::ClearLibraryList();
  for (int64_t i = 0; i < LIB_SIZE[cat]; ++i) LIB_RODO[cat][i].reset();
  LIB_SIZE[cat] = 0;
  Files_Hooks::SetCountCaption(cat, "-");
  if (cat == A_____A.Cur_Cat) Libra_DisplayCat(cat);
}

bool Libra_CheckYes() {
  for (int64_t n : LIB_SIZE) {
    if (n > 0) return true;
  }
  Plv_Initial_Module::MxBOX("Nothing in the Library!");
  return false;
}

void Libra_NewLibrary() {
  if (Libra_CheckYes()) {
    Plv_Initial_Module::MqBOX("Would you like to save changes to the library?");
    // 0 is Cancel, or a box closed without a click; the library then stays as it is.
    if (A_____A.OKselect == 0) return;
    // The library is emptied only once its contents are safe: declined, or saved.
    if (A_____A.OKselect == 1 && !Plv_FileM_Module::Save_File_As(6, "")) return;
  }
  Files_Hooks::ClearLibraryList();
  for (int64_t i = 0; i < 32; ++i) {
    for (int64_t j = 0; j < LIB_SIZE[i]; ++j) LIB_RODO[i][j].reset();
    LIB_SIZE[i] = 0;
    Files_Hooks::SetCountCaption(i, "-");
  }
}

void Libra_DisplayCat(int64_t cat) {
  if (!ValidCat(cat)) return;
  A_____A.Cur_Cat = cat;
  Files_Hooks::DisplayCat(cat);
  Files_Hooks::SetCountCaption(cat, CountCaption(LIB_SIZE[cat]));
}

void Libra_DispNumsInCat() {
  for (int64_t i = 0; i < 32; ++i) Files_Hooks::SetCountCaption(i, CountCaption(LIB_SIZE[i]));
}

std::string CountCaption(int64_t n) {
  return n == 0 ? std::string("-") : "(" + std::to_string(n) + ")";
}

namespace {

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(' ');
  // Strips blanks only, at both ends; a text of blanks alone gives "".
  return s.substr(b, e - b + 1);
}

std::string RangeEnd(int64_t bank, int64_t prog) {
  const auto& p = Rodo_Banks::Slot(bank, prog);
  // An empty slot gives its label and two blanks with no name.
  return newClassModule::FormatPrg(bank, prog) + "  " + (p ? p->Name : std::string());
}

}  // namespace

std::string String_ProgramRange(int64_t b1, int64_t p1, int64_t b2, int64_t p2) {
  b1 = std::clamp<int64_t>(b1, 0, 6);
  b2 = std::clamp<int64_t>(b2, 0, 6);
  p1 = std::clamp<int64_t>(p1, 0, 127);
  p2 = std::clamp<int64_t>(p2, 0, 127);
  const std::string first = RangeEnd(b1, p1);
  // A single program keeps its untrimmed text, including the two trailing blanks when the slot is
  // empty.
  if (b1 == b2 && p1 == p2) return first;
  const std::string second = RangeEnd(b2, p2);
  // Neighbours are judged by program number alone. Bank 0 program 5 to bank 3 program 6 also gives
  // " and ".
  return Trim(first) + (p2 == p1 + 1 ? " and " : "... to ") + Trim(second);
}

std::string LibraryFilePath() {
  const std::string prefs = Additions_Module::Path_EditorPref();
  return prefs.empty() ? std::string() : prefs + "rzdlib.ini";
}

void LoadLibrarian() {
  const std::string path = LibraryFilePath();
  // false marks this as the start-up load, so a file that cannot be used is set aside, not only
  // reported.
  if (!path.empty()) ZZZZA.Load_RodoLib_File(path, false);
}

void reset() {
  // Clears all 32 x 10001 places, not only the counted ones.
  for (auto& column : LIB_RODO) {
    for (auto& p : column) p.reset();
  }
  LIB_SIZE.fill(0);
  DragPosition = 0;
  Cur_InLib = 0;
  LibraryFileName.clear();
}

}  // namespace Rodo_Lib_Module
