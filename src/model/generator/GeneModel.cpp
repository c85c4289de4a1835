/*
 * Makes a set of child programs from two parents in the user banks and can write them back into a
 * bank. Each program is unpacked into 144 values: 112 parameters, 8 unused and 24 name codes. The
 * values are changed by the chosen method or the adjusted item, clamped to each value's definition
 * range and packed again as a panel program. ExcFPar marks values that breeding leaves at the
 * mother's value, and the group table sets many marks at once. Breed and Adjust each replace the
 * whole kid set and set m_hasKids, which ReplaceBank requires.
 */
#include "model/generator/GeneModel.h"

#include <algorithm>
#include <cmath>

#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/RandomSource.h"
#include "model/generator/Gene_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace {

constexpr int kValues = 144;  // 0-111 parameters, 112-119 none, 120-143 name codes
constexpr int kNameFirst = 120;

using Values = std::array<int64_t, kValues>;

bool Valid(const std::shared_ptr<Rodo_Program>& p) { return p && p->OK(); }

int64_t MinOf(int p) { return Module_New_Module::ParamDefinition(p).Min; }
int64_t MaxOf(int p) { return Module_New_Module::ParamDefinition(p).Max; }

Values Unpack(const Rodo_Program& program, int64_t* category) {
  const auto d = Rodo_UnPack_Module::Decode(program.getDataStr());
  Values v{};
  // Only the 112 parameters and the 24 name codes are copied; values 112-119 stay 0.
  for (int p = 0; p < 112; ++p) v[p] = d.values[p];
  for (int j = 0; j < 24; ++j) v[kNameFirst + j] = d.name[j];
  if (category) *category = d.category;
  return v;
}

// A new record holding the values packed in the panel form, named by the 24
// name codes as they stand (the name field of the data keeps 7 bits of two of
// them; the record's Name keeps all 8).
std::shared_ptr<Rodo_Program> Packed(const Values& v, int64_t category) {
  std::array<int64_t, 112> values{};
  std::array<int64_t, 24> name{};
  for (int p = 0; p < 112; ++p) values[p] = v[p];
  for (int j = 0; j < 24; ++j) name[j] = v[kNameFirst + j];
  auto kid = std::make_shared<Rodo_Program>();
  kid->setDataStr(Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, name, category)));
  std::string text(24, ' ');
  // Each name code's low 8 bits become one character; 0x141 gives 0x41, 'A'.
  for (int j = 0; j < 24; ++j) text[j] = static_cast<char>(static_cast<unsigned char>(name[j] & 0xFF));
  kid->Name = text;
  return kid;
}

// The groups of the exclusion boxes, by box index.
const std::array<std::vector<int>, GeneModel::kGroups>& Groups() {
  // Built once, on first use. Group 16 holds the 24 name codes 120-143; every other group lists
  // parameter numbers.
  static const std::array<std::vector<int>, GeneModel::kGroups> groups = [] {
    std::array<std::vector<int>, GeneModel::kGroups> g;
    g[0] = {17};
    g[1] = {19, 47, 48, 49, 69, 70};
    g[2] = {20, 50, 51, 52, 71, 72};
    g[3] = {98, 99, 100, 101};
    g[4] = {26, 32, 33, 35, 65, 74, 75};
    g[5] = {34, 37, 38, 39, 40, 96};
    g[6] = {41, 42, 43, 44, 66, 97};
    g[7] = {23, 53};
    g[8] = {21, 24, 54};
    g[9] = {22, 25, 55};
    g[10] = {27, 28, 29, 30, 31, 60, 61, 62, 63, 64};
    g[11] = {67, 68, 111};
    g[12] = {0, 1, 2, 3};
    g[13] = {78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 107, 108, 109, 110};
    g[14] = {76};
    g[15] = {77};
    for (int c = 120; c <= 143; ++c) g[16].push_back(c);
    g[17] = {4, 5, 6, 7};
    g[18] = {8, 9, 10, 11};
    g[19] = {12, 13, 14, 15};
    g[20] = {56, 57, 58, 59};
    g[21] = {16, 102, 103, 104};
    return g;
  }();
  return groups;
}

}  // namespace

GeneModel::GeneModel() {
  for (auto& k : m_kids) k = std::make_shared<Rodo_Program>();
}

std::shared_ptr<Rodo_Program> GeneModel::Parent(int which) const {
  // which == 0 is the mother (GemBankM, PRrow[0]); any other value is the father (GemBankD,
  // PRrow[1]).
  const int64_t bank = which == 0 ? GemBankM : GemBankD;
  const int64_t program = PRrow[which == 0 ? 0 : 1];
  if (bank >= Rodo_Banks::kUserBanks) return nullptr;  // the user banks only
  return Rodo_Banks::Slot(bank, program);
}

const std::shared_ptr<Rodo_Program>& GeneModel::Kid(int64_t k) const {
  // An out-of-range index gets a reference to a static empty pointer, so the reference the caller
  // holds stays valid.
  static const std::shared_ptr<Rodo_Program> none;
  if (k < 0 || k >= kKids) return none;
  return m_kids[static_cast<size_t>(k)];
}

int64_t GeneModel::MorphValue(int64_t m, int64_t f, int64_t k) {
  // Moves k/128 of the way from m to f, rounding down. m = 10, f = 20, k = 64 gives 10 +
  // floor(5.0) = 15. m = 20, f = 10, k = 1 gives 20 + floor(-0.078) = 19.
  return m + static_cast<int64_t>(std::floor(static_cast<double>(f - m) * static_cast<double>(k) / 128.0));
}

GeneModel::Result GeneModel::Breed(int method, RandomSource& rng) {
  const auto mother = Parent(0);
  const auto father = Parent(1);
  if (!Valid(mother) || !Valid(father)) return Result::NoData;

  const Values m = Unpack(*mother, nullptr);
  int64_t category = 0;
  // The children take the father's category; the mother's category is not read.
  const Values f = Unpack(*father, &category);

  std::array<int64_t, kValues> lo{}, hi{};
  // Ranges are read once, before any child is made, for all 144 values including the name codes.
  for (int p = 0; p < kValues; ++p) lo[p] = MinOf(p), hi[p] = MaxOf(p);

  std::array<std::shared_ptr<Rodo_Program>, kKids> kids;
  for (int k = 0; k < kKids; ++k) {
    // Each child starts as a copy of the mother, so excluded values, and every value under an
    // unknown method, keep her values.
    Values c = m;
    for (int p = 0; p < kValues; ++p) {
      if (ExcFPar[static_cast<size_t>(p)]) continue;
      int64_t v = m[p];
      switch (method) {
        case Mix:
        case Mutate:
          // Mix and Mutate act alike here: a coin toss per value between the two parents.
          v = rng.draw(0, 1) == 0 ? m[p] : f[p];
          break;
        case Morph:
          v = MorphValue(m[p], f[p], k);
          break;
        case Random:
          // Random ignores both parents and draws each value from its definition range.
          v = rng.draw(lo[p], hi[p]);
          break;
        default:
          break;
      }
      // Every result is clamped, so a parent's value outside its range is pulled back in as well.
      if (v > hi[p]) v = hi[p];
      if (v < lo[p]) v = lo[p];
      c[p] = v;
    }
    c[94] = m[94];  // every child keeps the mother's touch-surface gate control
    kids[static_cast<size_t>(k)] = Packed(c, category);
  }
  // The kids are built in a local array and replace the old set only once all of them are made.
  m_kids = std::move(kids);
  m_hasKids = true;
  return Result::Done;
}

std::string GeneModel::ParentLabel(int64_t bank, int64_t program) { return newClassModule::SlotLabel(bank, program); }

std::string GeneModel::Number(int64_t index) { return newClassModule::ThreeDigits(index + 1); }

// Reads the trailing digits: "B: 042" gives 42. A label without trailing digits gives 0, and so do
// more than nine digits, which keeps stoll within range.
int64_t GeneModel::NumberOf(const std::string& label) {
  size_t end = label.size();
  size_t start = end;
  while (start > 0 && label[start - 1] >= '0' && label[start - 1] <= '9') --start;
  if (start == end || end - start > 9) return 0;
  return std::stoll(label.substr(start));
}

const std::vector<int>& GeneModel::GroupMembers(int g) {
  static const std::vector<int> none;
  if (g < 0 || g >= kGroups) return none;
  return Groups()[static_cast<size_t>(g)];
}

// Produces a listing snippet for one parameter: its caption, its index and a group line with a
// placeholder, each ended by nl, then one blank line.
std::string GeneModel::FormatPar(int p, const std::string& nl) {
  const char* caption = Module_New_Module::ParamDefinition(p).Caption;
  return "GenPar_Desc.Append(" + std::string(caption ? caption : "") + ")" + nl + "GenPar_Inx.Append(" +
         std::to_string(p) + ")" + nl + "GenPar_Group.Append( xxxxxxxxxx  )" + nl + nl;
}

std::string GeneModel::GroupListing(int g, const std::string& nl) {
  std::string text = "index " + std::to_string(g) + "  " + nl;
  for (int p : GroupMembers(g)) {
    // Members at or past kGridRows are left out of the listing.
    if (p < kGridRows) text += FormatPar(p, nl);
  }
  return text;
}

void GeneModel::SetGroup(int g, bool v) {
  // Sets or clears the exclusion of every member of group g; an unknown g changes nothing.
  for (int p : GroupMembers(g)) ExcFPar[static_cast<size_t>(p)] = v;
}

void GeneModel::ClearRows() {
  // Only the rows below kGridRows are cleared; exclusions of later values stay as they are.
  for (int r = 0; r < kGridRows; ++r) ExcFPar[static_cast<size_t>(r)] = false;
}

GeneModel::Range GeneModel::AdjRange(int item, int64_t bitres) {
  Range r;
  // Items from kFirstNameItem on are name characters; they get an invisible range.
  if (item < 0 || item >= kFirstNameItem) {
    r.visible = false;
    return r;
  }
  r.min = MinOf(item);
  r.max = MaxOf(item);
  // When bitres is above 1, a parameter whose maximum passes 60000 is shown on a 0-255 scale in
  // steps of 256. Items 16 and 104 always use that scale.
  if (bitres > 1 && r.max > 60000) r.max = 255;
  if (item == 16 || item == 104) r.max = 255;
  return r;
}

std::string GeneModel::AdjText(int item, int64_t pos, int64_t bitres) {
  if (item < 0 || item >= kFirstNameItem) return {};
  if (bitres > 1 && MaxOf(item) > 60000) return Gene_Module::Get_Param_Val(item, pos * 256);
  return Gene_Module::Get_Param_Val(item, pos);
}

int64_t GeneModel::AdjValue(int item, int64_t pos, int64_t bitres) {
  if (item < 0 || item >= kFirstNameItem) return 0;
  int64_t v = pos;
  // On those items pos 200 becomes 51200, then the value is clamped to the definition range. Items
  // 16 and 104 are scaled even when bitres is 1.
  if (item == 16 || item == 104 || (bitres > 1 && MaxOf(item) > 60000)) v = pos * 256;
  return std::clamp(v, MinOf(item), MaxOf(item));
}

std::optional<int64_t> GeneModel::NameCode(const std::string& latin1) {
  if (latin1.empty()) return std::nullopt;
  const int64_t c = static_cast<unsigned char>(latin1[0]);
  // Only the first byte counts. Printable ASCII 32-126 and Latin-1 160-255 are accepted; empty
  // text, control codes and 127-159 give no code.
  if ((c >= 32 && c <= 126) || (c >= 160 && c <= 255)) return c;
  return std::nullopt;
}

GeneModel::Result GeneModel::Adjust(int item, int64_t position, std::optional<int64_t> nameCode, int64_t bitres) {
  // The item, the mother's bank, both parents and every program of that bank must be valid. Any
  // failure leaves the current kids untouched.
  if (item < 0 || item >= kItems || GemBankM < 0 || GemBankM > 6) return Result::NoData;
  const auto& bank = Rodo_Banks::RODO_PRG(GemBankM);
  // Every program of the mother's bank is read, so each must hold data.
  if (!Valid(Parent(0)) || !Valid(Parent(1))) return Result::NoData;
  for (const auto& p : bank) {
    if (!Valid(p)) return Result::NoData;
  }

  std::array<std::shared_ptr<Rodo_Program>, kKids> kids;
  for (int k = 0; k < kKids; ++k) {
    int64_t category = 0;
    // Child k is program k of the mother's bank, keeping its own category, with one item changed.
    Values v = Unpack(*bank[static_cast<size_t>(k)], &category);
    if (item < kFirstNameItem) {
      v[item] = AdjValue(item, position, bitres);
    } else if (nameCode) {
      v[kNameFirst + (item - kFirstNameItem)] = *nameCode;
    }
    kids[static_cast<size_t>(k)] = Packed(v, category);
  }
  m_kids = std::move(kids);
  m_hasKids = true;
  return Result::Done;
}

bool GeneModel::ReplaceBank(int64_t bank) const {
  // Nothing is written before Breed or Adjust has made kids. Each kid is copied, so the bank and
  // the kid set never share records.
  if (!m_hasKids || bank < 0 || bank > 6) return false;
  for (int i = 0; i < kKids; ++i) {
    const auto& kid = m_kids[static_cast<size_t>(i)];
    auto copy = std::make_shared<Rodo_Program>();
    copy->setDataStr(kid->getDataStr());
    copy->Name = kid->Name;
    copy->Cat = kid->Cat;
    Rodo_Banks::Put(bank, i, std::move(copy));
  }
  return true;
}
