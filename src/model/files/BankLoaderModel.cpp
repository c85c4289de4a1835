/*
 * Backs the Bank Loader window. A file's contents, checked by length, are loaded into RODO_LOAD
 * (seven banks of 128 records), while RODO_BCK keeps copies of the editor's banks taken at
 * Event_Open. Sel_PBN picks the loaded bank shown, and Dest_PBN picks the editor bank that
 * ButApp_Action writes. ButAll_Action writes each complete loaded bank to the editor bank of the
 * same number, and ButCancel_Action puts the saved copies back. Event_Open has to run before
 * ButCancel_Action, or the restore writes whatever RODO_BCK held before.
 */
#include "model/files/BankLoaderModel.h"

#include <algorithm>

#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/files/BankBlock.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Module_Copy.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

using namespace BankBlock;

namespace {

// A new record holding a copy of the source's data, named from that data, Cat 0.
Prog ProgramCopy(const Prog& source) {
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(*source->DATA);
  // The name comes from the data with a blank put in front, not from the source's Name, so a
  // separate name field read from the file does not reach the editor.
  p->Name = Rodo_UnPack_Module::GetPresetName(" " + *p->DATA);
  return p;
}

bool ValidBank(int64_t b) {
  return b >= 0 && b < static_cast<int64_t>(kBanks);
}

}  // namespace

std::optional<std::string> BankLoaderModel::ParsedPart(const std::string& content) {
  const size_t n = content.size();
  // The length alone decides the kind: 22,144 bytes is one bank block.
  if (n == kBlockSize || n == kAllDataSize || n == kDataOnlySize) return content;
  // A single extra byte is dropped from the front, so 22,145 bytes yields the last 22,144. Any
  // other length gives nullopt.
  if (n == kBlockSize + 1 || n == kAllDataSize + 1 || n == kDataOnlySize + 1) return content.substr(1);
  return std::nullopt;
}

void BankLoaderModel::Event_Open() {
  Dest_PBN = -1;
  Sel_PBN = 0;
  ApplyVisible = false;
  for (size_t b = 0; b < kBanks; ++b) {
    for (size_t i = 0; i < kSlots; ++i) RODO_BCK[b][i] = CopyOf(Rodo_Banks::Slot(b, i));
  }
}

void BankLoaderModel::Load_Banks(const std::string& data) {
  // A single block fills only bank 0 and leaves the other banks as they were. A length matching no
  // layout changes nothing. Traced for slot 5: data at 745 and name at 19,072 + 120 = 19,192.
  if (data.size() == kBlockSize) {
    for (size_t i = 0; i < kSlots; ++i) {
      RODO_LOAD[0][i] = WithNameField(data, kProgramSize * i, kDataPart + kNameSize * i);
    }
  } else if (data.size() == kAllDataSize) {
    for (size_t b = 0; b < kBanks; ++b) {
      // Bank 2's block starts at 2 × 22,144 = 44,288.
      const size_t at = kBlockSize * b;
      for (size_t i = 0; i < kSlots; ++i) {
        RODO_LOAD[b][i] = WithNameField(data, at + kProgramSize * i, at + kDataPart + kNameSize * i);
      }
    }
  } else if (data.size() == kDataOnlySize) {
    for (size_t b = 0; b < kBanks; ++b) {
      // In the data-only layout the name fields after the seven data parts are not read, and each
      // name is decoded from its data.
      for (size_t i = 0; i < kSlots; ++i) RODO_LOAD[b][i] = NamedFromData(data, kDataPart * b + kProgramSize * i);
    }
  }
}

bool BankLoaderModel::BankAvailable(int64_t b) const {
  if (!ValidBank(b)) return false;
  // A bank counts as available only when all 128 slots are valid, so ButAll_Action skips a partly
  // loaded bank and ButApp_Action refuses one.
  return std::all_of(RODO_LOAD[b].begin(), RODO_LOAD[b].end(), [](const Prog& p) { return Valid(p); });
}

std::array<std::string, 4> BankLoaderModel::RowTexts(int64_t slot) const {
  std::array<std::string, 4> cells;
  // An out-of-range bank or slot gives four empty cells.
  if (!ValidBank(Sel_PBN) || slot < 0 || slot >= static_cast<int64_t>(kSlots)) return cells;
  cells[0] = newClassModule::SlotLabel(Sel_PBN, slot);
  cells[2] = std::to_string(slot);
  const Prog& p = RODO_LOAD[Sel_PBN][slot];
  // An invalid slot leaves the name and category cells empty.
  if (Valid(p)) {
    cells[1] = p->Name;
    cells[3] = A_____A.CatLabel[Rodo_UnPack_Module::GetCategery(*p->DATA)];
  }
  return cells;
}

void BankLoaderModel::PushL_Action(int64_t k) {
  if (!ValidBank(k)) return;
  Sel_PBN = k;
  // The apply button appears once both banks are picked. Because Event_Open sets Sel_PBN to 0, a
  // PushA_Action alone is enough to show it.
  if (Dest_PBN >= 0) ApplyVisible = true;
}

void BankLoaderModel::PushA_Action(int64_t k) {
  if (!ValidBank(k)) return;
  Dest_PBN = k;
  if (Sel_PBN >= 0) ApplyVisible = true;
}

void BankLoaderModel::ButApp_Action() {
  // Nothing changes when either bank is out of range or the source bank is incomplete.
  if (!ValidBank(Sel_PBN) || !ValidBank(Dest_PBN) || !BankAvailable(Sel_PBN)) return;
  for (size_t i = 0; i < kSlots; ++i) Rodo_Banks::Put(Dest_PBN, i, ProgramCopy(RODO_LOAD[Sel_PBN][i]));
}

void BankLoaderModel::ButAll_Action() {
  for (size_t b = 0; b < kBanks; ++b) {
    if (!BankAvailable(static_cast<int64_t>(b))) continue;
    for (size_t i = 0; i < kSlots; ++i) Rodo_Banks::Put(b, i, ProgramCopy(RODO_LOAD[b][i]));
  }
}

void BankLoaderModel::ButAll1_Action(const std::vector<int64_t>& selectedRows) {
  // The copy counter is reset before copying starts.
  A_____A.COPY_RODO_COUNT = 0;
  if (ValidBank(Sel_PBN)) {
    std::vector<int64_t> rows = selectedRows;
    // Sorting and removing duplicates copies each row once, in slot order.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int64_t r : rows) {
      if (r < 0 || r >= static_cast<int64_t>(kSlots)) continue;
      const Prog& p = RODO_LOAD[Sel_PBN][r];
      if (Valid(p)) Module_Copy::Copy_Program(p);
    }
  }
  // Paste is enabled even when no row was copied.
  Files_Hooks::EnablePaste();
}

void BankLoaderModel::ButCancel_Action() {
  for (size_t b = 0; b < kBanks; ++b) {
    // Every slot is overwritten with a fresh copy of its Event_Open snapshot.
    for (size_t i = 0; i < kSlots; ++i) Rodo_Banks::Put(b, i, CopyOf(RODO_BCK[b][i]));
  }
}
