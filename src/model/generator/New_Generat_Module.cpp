/*
 * Holds the generators' shared program records and fills a VdrGridModel's parallel BN and PR
 * vectors, one row per (bank, program) pair, from Rodo_Banks. ProgramAt and SelectedProgram turn a
 * row back into that bank slot's record. The bank, category and children fillers set Rows from
 * what they listed and then call ResetTopIndex. Small clamping, padding, labelling and tiling
 * helpers sit alongside.
 */
#include "model/generator/New_Generat_Module.h"

#include <algorithm>

#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/controls/VdrGridModel.h"
#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/program/Rodo_Program.h"

namespace New_Generat_Module {

std::shared_ptr<Rodo_Program> EVL_EDIT;
std::array<std::shared_ptr<Rodo_Program>, 128> Morphers{};

// Example: 200 within 0-127 gives 127, and -3 gives 0.
int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum) {
  if (value < minimum) return minimum;
  return std::min(value, maximum);
}

// Works in bytes: "ab" with n = 4 gives "ab  " and "abcdef" gives "abcd", so a multi-byte
// character may be split.
std::string AssertString(const std::string& text, size_t n) {
  if (text.size() >= n) return text.substr(0, n);
  return text + std::string(n - text.size(), ' ');
}

namespace {

// Every row names the same bank and row p is program p. assign and resize also cut a longer
// previous list back to 128.
void fillBank(int64_t bank, VdrGridModel& list) {
  list.BN.assign(128, static_cast<int>(bank));
  list.PR.resize(128);
  for (int p = 0; p < 128; ++p) list.PR[static_cast<size_t>(p)] = p;
  list.Rows = 128;
  list.ResetTopIndex();
}

}  // namespace

void Populate_Bank(int64_t bank, VdrGridModel& list) { fillBank(bank, list); }

void Populate_Cat(int64_t category, VdrGridModel& list) {
  list.BN.clear();
  list.PR.clear();
  // Only banks 0-6 are searched, and empty slots are skipped; matches at bank 0 program 5 and bank
  // 2 program 1 become rows 0 and 1.
  for (int b = 0; b <= 6; ++b) {
    for (int p = 0; p < 128; ++p) {
      const auto& prog = Rodo_Banks::Slot(b, p);
      if (prog && prog->Cat == category) {
        list.BN.push_back(b);
        list.PR.push_back(p);
      }
    }
  }
  // Rows is 0 when nothing matches.
  list.Rows = static_cast<int>(list.PR.size());
  list.ResetTopIndex();
}

std::vector<std::string> CategoryMenuItems() {
  // CatLabel must hold at least 26 labels.
  return std::vector<std::string>(A_____A.CatLabel.begin(), A_____A.CatLabel.begin() + 26);
}

void Populate_Cat_Menu(VdrGridModel& list) {
  std::vector<PopUpEntry> items;
  const auto names = CategoryMenuItems();
  for (size_t i = 0; i < names.size(); ++i) items.emplace_back(names[i], static_cast<int>(i));
  const int chosen = UserDialogs::current().popUpMenu(items, -1, -1);
  // Tags are item indices, so a negative (dismissed) or out-of-range tag leaves the list
  // untouched.
  if (chosen < 0 || chosen > 25) return;
  Populate_Cat(chosen, list);
}

void Populate_FromKids(VdrGridModel& list) {
  if (!A_____A.MW_Kid[0]) return;
  for (size_t j = 0; j < 128; ++j) {
    // Each slot gets a new record; a missing child, or one without DATA, leaves an empty record in
    // that slot.
    auto copy = std::make_shared<Rodo_Program>();
    const auto& kid = A_____A.MW_Kid[j];
    if (kid && kid->DATA) copy->CopyFrom(kid.get());
    Rodo_Banks::Put(Rodo_Banks::kChildrenBank, j, std::move(copy));
  }
  fillBank(8, list);
}

void Populate_Factory(VdrGridModel&) {}

std::shared_ptr<Rodo_Program> ProgramAt(const VdrGridModel& list, int row) {
  // The row must fit Rows and both vectors, so a Rows larger than the vectors cannot index past
  // them; Slot may still give nullptr for an empty slot.
  if (row < 0 || row >= list.Rows || row >= static_cast<int>(list.BN.size()) ||
      row >= static_cast<int>(list.PR.size()))
    return nullptr;
  const int bank = list.BN[static_cast<size_t>(row)];
  const int prog = list.PR[static_cast<size_t>(row)];
  return Rodo_Banks::Slot(bank, prog);
}

std::shared_ptr<Rodo_Program> SelectedProgram(const VdrGridModel& list) { return ProgramAt(list, list.Row); }

std::string FormatPrg(int64_t bank, int64_t program) { return newClassModule::FormatPrg(bank, program); }

// Example: width 250 and height 100 give x 0, 100, 200 with y 0, 100, which is six tiles; a
// negative size gives none.
std::vector<std::pair<int, int>> BackGroundTiles(int width, int height) {
  std::vector<std::pair<int, int>> tiles;
  for (int x = 0; x <= width; x += 100)
    for (int y = 0; y <= height; y += 100) tiles.emplace_back(x, y);
  return tiles;
}

}  // namespace New_Generat_Module

namespace MorpherModule {
std::array<int64_t, 11> UseCurMph{};
}  // namespace MorpherModule
