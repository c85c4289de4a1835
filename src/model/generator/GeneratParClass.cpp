/*
 * Builds the fixed generator row table once per instance, and every row-keyed task uses that
 * table, skipping the rows flagged in GF_FILTER. Generate_noog decodes two bank programs and packs
 * 128 children into A_____A.MW_Kid. Morph_Function fills 101 steps of New_Generat_Module::Morphers
 * from MOM_P12 to DAD_P12, and mh_SetLists reads those steps back with both sources to build the
 * scaled per-row lists of the morph graph. The filter, group and pad blocks are saved as one state
 * file. The parent record in GF_MOMDAD is read and written at fixed byte offsets. CatBitGuard puts
 * A_____A.CatBit back after each run that decodes programs.
 */
#include "model/generator/GeneratParClass.h"

#include <algorithm>
#include <cmath>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/PreferenceFiles.h"
#include "model/core/RandomSource.h"
#include "model/generator/GenConstModule.h"
#include "model/generator/New_Generat_Module.h"
#include "model/program/Rodo_Program.h"

namespace {

// One generator row: its label, its program-parameter number and its group number, which indexes
// kGroupNames and GenConstModule::GrpName.
struct Row {
  const char* desc;
  int64_t inx;
  int64_t group;
};

// The 106 sound rows in their fixed order.
const Row kRows[] = {
    {"Osc 1 Wave", 23, 0},          {"Octave Osc 1", 53, 0},        {"Osc 2 Freq", 21, 1},
    {"Osc 2 Wave", 24, 1},          {"Octave Osc 2", 54, 1},        {"Osc 3 Freq", 22, 2},
    {"Osc 3 Wave", 25, 2},          {"Octave Osc 3", 55, 2},        {"Osc 1-2 Sync", 56, 3},
    {"Osc 3-1 FM", 57, 3},          {"Osc 3 KB Ctrl", 58, 3},       {"Osc 3 LofReq", 59, 3},
    {"Bus PGM Shape 1", 98, 4},     {"Shape 1 Fixed V", 99, 4},     {"Bus PGM Shape 2", 100, 4},
    {"Shape 2 Fixed V", 101, 4},    {"External Audio", 27, 5},      {"Osc 1 Level", 28, 5},
    {"Osc 2 Level", 29, 5},         {"Osc 3 Level", 30, 5},         {"Noise Level", 31, 5},
    {"Ext Audio On/Off", 60, 5},    {"Osc 1 On/Off", 61, 5},        {"Osc 2 On/Off", 62, 5},
    {"Osc 3 On/Off", 63, 5},        {"Noise On/Off", 64, 5},        {"Filter Spacing", 26, 6},
    {"Filter Cutoff", 32, 6},       {"Filter Resonance", 33, 6},    {"Filter Kbd Amount", 35, 6},
    {"Filter Mode", 65, 6},         {"Filter A-Pole", 74, 6},       {"Filter B-Pole", 75, 6},
    {"Filter Env. Amount", 34, 7},  {"Filter Attack", 37, 7},       {"Filter Decay", 38, 7},
    {"Filter Sustain", 39, 7},      {"Filter Release", 40, 7},      {"F Gate Source", 96, 7},
    {"Volume Attack", 41, 8},       {"Volume Decay", 42, 8},        {"Volume Sustain", 43, 8},
    {"Volume Release", 44, 8},      {"Env KB Gate", 66, 8},         {"A Gate Source", 97, 8},
    {"LFO Rate", 17, 9},            {"LFO Sync", 46, 9},            {"Pedal Amount", 20, 10},
    {"Pedal Source", 50, 10},       {"Pedal Destination", 51, 10},  {"Pedal Shaping", 52, 10},
    {"Pedal Source PGM", 71, 10},   {"Pedal Dest. PGM", 72, 10},    {"KBD Mode", 76, 11},
    {"Single/Multi", 77, 12},       {"Release On/Off", 67, 13},     {"Glide On/Off", 68, 13},
    {"Glide Rate", 18, 13},         {"Glide Mode", 111, 13},        {"Mod Wheel Amt", 19, 14},
    {"Wheel Source", 47, 14},       {"Wheel Destination", 48, 14},  {"Wheel Shaping", 49, 14},
    {"Wheel Source PGM", 69, 14},   {"Wheel Dest PGM", 70, 14},     {"TS Mod Bus", 78, 15},
    {"TS Global", 79, 15},          {"TS X Dst Number", 80, 15},    {"TS X Amount", 81, 15},
    {"TS X Direction", 82, 15},     {"TS X Ctrl Number", 83, 15},   {"TS Y Dest Number", 84, 15},
    {"TS Y Amount", 85, 15},        {"TS Y Direction", 86, 15},     {"TS Y Control No.", 87, 15},
    {"TS A Destination. No.", 88, 15}, {"TS A Amount", 89, 15},     {"TS A Direction", 90, 15},
    {"TS A Control No.", 91, 15},   {"TS Gate Destination", 92, 15}, {"TS Gate Direction", 93, 15},
    {"TS G Control", 94, 15},       {"TS X LFO S&H", 107, 15},      {"TS Y LFO S&H", 108, 15},
    {"TS A LFO S&H", 109, 15},      {"TS Gate LFO S&H", 110, 15},   {"Pot Map 1 Sourcr", 0, 16},
    {"Pot Map 1 Dest.", 1, 16},     {"Pot Map 1 Direc.", 2, 16},    {"Pot Map 1 Amount", 3, 16},
    {"Pot Map 2 Source", 4, 17},    {"Pot Map 2 Direction", 5, 17}, {"Pot Map 2 Dest.", 6, 17},
    {"Pot Map 2 Amount", 7, 17},    {"Pot Map 3 Src.", 8, 18},      {"Pot Map 3 Dir.", 9, 18},
    {"Pot Map 3 Dest.", 10, 18},    {"Pot Map 3 Amount", 11, 18},   {"Pot Map 4 Src.", 12, 19},
    {"Pot Map 4 Direc", 13, 19},    {"Pot Map 4 Dest.", 14, 19},    {"Pot Map 4 Amount", 15, 19},
    {"Pre Ptcb Up Amount", 16, 20}, {"Ptcb Up Amount", 102, 20},    {"Ptcb Down Amount", 103, 20},
    {"Pre Ptcb Dn Amount", 104, 20},
};

// The 21 group titles, indexed by Row::group 0-20. Init_Generator copies them into the shared
// GenConstModule::GrpName.
const char* const kGroupNames[21] = {
    "OSCILLATOR 1", "OSCILLATOR 2",    "OSCILLATOR 3", "OSC SWITCHES",  "PGM SHAPING", "MIXER",     "FILTERS",
    "FILTER ENVELOPE.", "VOLUME ENVELOPE", "LFO",      "PEDAL / ON",    "KEYBOARD MODE", "TRIGGER MODE",
    "GLIDE/RELEASE", "MOD. WHEEL",     "TOUCH SURFACE", "POT MAP 1",    "POT MAP 2",   "POT MAP 3", "POT MAP 4",
    "PRST PCH AMT",
};

// The groups the X-Y pad menu offers, in menu order.
const int64_t kMenuGroups[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 20};

// The touch surface's gate controller: every child keeps the mother's.
constexpr size_t kGateController = 94;

// Puts A_____A.CatBit back when the scope ends.
struct CatBitGuard {
  // The guard captures CatBit when it is constructed, so it must be declared before the first
  // UnPackMe. Its destructor stores the value back with Program origin on every way out of the
  // scope.
  int64_t saved = A_____A.CatBit;
  ~CatBitGuard() { Module_New_Module::StoreCategory(saved, ParamOrigin::Program, false); }
};

// The maximum is checked first. For example, 300 against a range of 0-255 becomes 255.
float clampToRange(float v, size_t p) {
  if (v > A_____A.SlidMax[p]) v = A_____A.SlidMax[p];
  if (v < A_____A.SlidMin[p]) v = A_____A.SlidMin[p];
  return v;
}

// A record counts only when it is present and OK() is true. Every decode below checks this first.
bool isProgram(const std::shared_ptr<Rodo_Program>& p) { return p && p->OK(); }

}  // namespace

// The blocks start zero-filled at their state-file sizes, so a fresh instance has no row excluded
// and no group ticked.
GeneratParClass::GeneratParClass()
    : GF_BUTSET(kButSize, '\0'), GF_FILTER(kFilterSize, '\0'), GF_PADSET(kPadSize, '\0'), GF_MOMDAD(kMomDadSize, '\0') {
  Init_Generator();
}

void GeneratParClass::Init_Generator() {
  // Every construction writes the same titles into the shared names.
  for (size_t g = 0; g < 21; ++g) GenConstModule::GrpName[g] = kGroupNames[g];
  for (const Row& r : kRows) {
    GenPar_Desc.emplace_back(r.desc);
    GenPar_Inx.push_back(r.inx);
    GenPar_Group.push_back(r.group);
  }
  // With 106 sound rows, this gives 105.
  GenUsablePar_Count = static_cast<int64_t>(GenPar_Inx.size()) - 1;
  // Name rows map n=1 to parameter 120 and n=24 to parameter 143. Their group 100 is in no menu
  // group, so the pad menu never lists them, but breeding and morphing still treat them as rows.
  for (int64_t n = 1; n <= 24; ++n) {
    GenPar_Desc.push_back("Name Char " + std::to_string(n));
    GenPar_Inx.push_back(119 + n);
    GenPar_Group.push_back(100);
  }
  // With 130 rows, this gives 129, the last valid row index.
  GenPar_Count = static_cast<int64_t>(GenPar_Inx.size()) - 1;
}

// The argument is a row index into the table, not a parameter number. Rows outside the block are
// ignored.
void GeneratParClass::set_ParFilter(int64_t row, bool excluded) {
  if (row < 0 || row >= static_cast<int64_t>(GF_FILTER.size())) return;
  GF_FILTER[static_cast<size_t>(row)] = excluded ? 1 : 0;
}

void GeneratParClass::set_ButFilter(int64_t group, bool ticked) {
  if (group < 0 || group >= static_cast<int64_t>(GF_BUTSET.size())) return;
  GF_BUTSET[static_cast<size_t>(group)] = ticked ? 1 : 0;
}

void GeneratParClass::set_LayerFilter(int64_t index, bool value) {
  if (index < 0 || index > 1) return;
  LAY_F[static_cast<size_t>(index)] = value;
}

// A row outside the block is never excluded.
bool GeneratParClass::Excluded(int64_t row) const {
  if (row < 0 || row >= static_cast<int64_t>(GF_FILTER.size())) return false;
  return GF_FILTER[static_cast<size_t>(row)] != 0;
}

// The gaps matter: 36 and 45 are rejected, and so is everything above 66.
bool GeneratParClass::Validate(int64_t p) {
  return (p >= 17 && p <= 35) || (p >= 37 && p <= 44) || (p >= 46 && p <= 66);
}

// Each entry tag is a row index, and a submenu header carries -1. A group with no passing row is
// dropped: group 12 holds only parameter 77, and group 20 holds 16, 102, 103 and 104, so neither
// appears. Group 13 keeps only Glide Rate (18).
std::vector<PopUpEntry> GeneratParClass::Pad_PopItems() const {
  std::vector<PopUpEntry> items;
  items.emplace_back("NONE", kNoneTag);
  for (int64_t g : kMenuGroups) {
    PopUpEntry sub{GenConstModule::GrpName[static_cast<size_t>(g)], -1};
    for (int64_t i = 0; i <= GenPar_Count; ++i) {
      const auto r = static_cast<size_t>(i);
      if (GenPar_Group[r] == g && Validate(GenPar_Inx[r])) sub.submenu.emplace_back(GenPar_Desc[r], static_cast<int>(i));
    }
    if (!sub.submenu.empty()) items.push_back(std::move(sub));
  }
  return items;
}

// The coordinates are ignored. Any negative tag, whether a dismissal or a header's -1, maps to
// 10000.
int64_t GeneratParClass::Pad_Pop(int64_t, int64_t) {
  // The menu opens at the mouse, wherever the caller read it.
  const int tag = UserDialogs::current().popUpMenu(Pad_PopItems(), -1, -1);
  if (tag == kNoneTag) return -1;
  if (tag < 0) return 10000;
  return tag;
}

// Both parents are checked before anything changes. The child array starts as the mother's values
// and is reused for every kid, so excluded rows keep the mother's value in all 128 children.
bool GeneratParClass::Generate_noog(int64_t mode, int64_t momBank, int64_t momPrg, int64_t dadBank, int64_t dadPrg) {
  const auto& mom = Rodo_Banks::Slot(momBank, momPrg);
  const auto& dad = Rodo_Banks::Slot(dadBank, dadPrg);
  if (!isProgram(mom) || !isProgram(dad)) return false;

  CatBitGuard guard;
  RandomSource& rnd = RandomSource::instance();
  const Rodo_Values M = mom->UnPackMe();
  const Rodo_Values F = dad->UnPackMe();  // decoded last: children carry the father's category
  const Rodo_Values* parents[2] = {&M, &F};
  Rodo_Values child = M;
  // The gate value is taken once and written into every child after its rows, replacing any bred
  // value even when row 94 is included.
  const float gate = M[kGateController];

  std::array<std::shared_ptr<Rodo_Program>, 128> kids;
  for (int64_t k = 0; k < 128; ++k) {
    for (int64_t r = 0; r <= GenPar_Count; ++r) {
      if (Excluded(r)) continue;
      const auto p = static_cast<size_t>(GenPar_Inx[static_cast<size_t>(r)]);
      const float m = M[p], f = F[p];
      switch (mode) {
        case 0:
          // Mix: each parameter comes on its own from the mother or the father, chosen by a 0/1
          // draw.
          child[p] = (*parents[rnd.draw(0, 1)])[p];
          break;
        case 1: {
          const float diff = f - m;
          // Morph uses the fraction k/127, so kid 0 is the mother. floor rounds toward minus
          // infinity: m=10, f=20, k=64 gives 10+floor(5.04) = 15, while m=20, f=10 gives
          // 20+floor(-5.04) = 14.
          child[p] = static_cast<float>(m + std::floor(static_cast<double>(diff) * (static_cast<double>(k) / 127.0)));
          break;
        }
        case 2: {
          // One parent is picked per parameter, and its value is kept, rounded down when it is not
          // whole.
          const float pick = (*parents[rnd.draw(0, 1)])[p];
          const float diff = pick - m;
          child[p] = static_cast<float>(m + std::floor(static_cast<double>(diff)));
          break;
        }
        case 3: {
          // The slider bounds are truncated to whole numbers before the draw.
          const auto lo = static_cast<int64_t>(A_____A.SlidMin[p]);
          const auto hi = static_cast<int64_t>(A_____A.SlidMax[p]);
          child[p] = static_cast<float>(rnd.draw(lo, hi));
          break;
        }
        default:
          break;
      }
      // Every mode, the default one included, ends in the clamp.
      child[p] = clampToRange(child[p], p);
    }
    child[kGateController] = gate;
    auto kid = std::make_shared<Rodo_Program>();
    kid->PackMe(child);
    kids[static_cast<size_t>(k)] = std::move(kid);
  }
  // MW_Kid is replaced in one assignment after all 128 records exist. On the early false return it
  // is untouched.
  A_____A.MW_Kid = kids;
  return true;
}

// Step j is A + (B−A)·j/100 with no rounding, then clamped. For example, A=0, B=200 and j=25 give
// 50. Excluded rows keep A's value in every step.
bool GeneratParClass::Morph_Function() {
  if (!isProgram(MOM_P12) || !isProgram(DAD_P12)) return false;
  CatBitGuard guard;
  const Rodo_Values A = MOM_P12->UnPackMe();
  const Rodo_Values B = DAD_P12->UnPackMe();  // decoded last: every step carries B's category
  Rodo_Values step = A;
  std::array<std::shared_ptr<Rodo_Program>, 101> steps;
  for (int64_t j = 0; j <= 100; ++j) {
    for (int64_t r = 0; r <= GenPar_Count; ++r) {
      if (Excluded(r)) continue;
      const auto p = static_cast<size_t>(GenPar_Inx[static_cast<size_t>(r)]);
      const float diff = B[p] - A[p];
      step[p] = clampToRange(static_cast<float>(A[p] + static_cast<double>(diff) * (static_cast<double>(j) / 100.0)), p);
    }
    auto rec = std::make_shared<Rodo_Program>();
    rec->PackMe(step);
    steps[static_cast<size_t>(j)] = std::move(rec);
  }
  // The steps are copied only after all 101 have been built.
  for (size_t j = 0; j <= 100; ++j) New_Generat_Module::Morphers[j] = steps[j];
  return true;
}

// Entries 0-31 come from the fixed table, 32-127 are computed, and 128-256 stay 0.
void GeneratParClass::mh_InitializeMe(int64_t width, int64_t height) {
  mh_Width = width;
  mh_Height = height;
  static const uint32_t first[32] = {
      0xFFFFFF, 0x11EEE9, 0xEDCE96, 0xFF8000, 0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB,
      0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A, 0x35FF35, 0xFF9DCE, 0x9F9FFF, 0xC2BFF0,
      0xF0F000, 0xCCCCFF, 0xDDEEEA, 0xC0C0C0, 0xC0C0C0, 0x11EEE9, 0xEDCE96, 0xFF8000,
      0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB, 0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A,
  };
  mh_Kolory.fill(0);
  for (size_t i = 0; i < 32; ++i) mh_Kolory[i] = first[i];
  // Red and green are both 2i, and blue is min(256−2i, 255). For example, i=32 gives 0x4040C0, and
  // i=127 gives 0xFEFE02.
  for (uint32_t i = 32; i < 128; ++i) {
    const uint32_t blue = std::min<uint32_t>(256 - 2 * i, 255);
    mh_Kolory[i] = ((2 * i) << 16) | ((2 * i) << 8) | blue;
  }
}

// The divisor doubles at each power-of-two threshold from 128 and stops at 512. For example, 127
// gives 1, 255 gives 2 (so 255 plots as 127), 256 gives 4, and 32768 or more gives 512.
int64_t GeneratParClass::mh_Divisor(float slidMax) {
  int64_t d = 1;
  for (float limit = 128; d < 512 && slidMax >= limit; limit *= 2) d *= 2;
  return d;
}

// The lists are cleared first, and the step is range-checked before Morphers is indexed. On
// failure the lists stay empty, and mh_SetParams still runs, leaving mh_Par_End at -1 and
// mh_Spacer at 0.
bool GeneratParClass::mh_SetLists(int64_t step) {
  mh_Par_G.clear();
  mh_Par_MA.clear();
  mh_Par_DA.clear();
  mh_Par_RA.clear();
  bool ok = step >= 0 && step <= 100 && isProgram(MOM_P12) && isProgram(DAD_P12) &&
            isProgram(New_Generat_Module::Morphers[static_cast<size_t>(step)]);
  if (ok) {
    CatBitGuard guard;
    const Rodo_Values A = MOM_P12->UnPackMe();
    const Rodo_Values B = DAD_P12->UnPackMe();
    const Rodo_Values S = New_Generat_Module::Morphers[static_cast<size_t>(step)]->UnPackMe();
    for (int64_t r = 0; r <= GenPar_Count; ++r) {
      if (Excluded(r)) continue;
      const auto p = static_cast<size_t>(GenPar_Inx[static_cast<size_t>(r)]);
      mh_Par_G.push_back(GenPar_Group[static_cast<size_t>(r)]);
      // Each row has its own divisor taken from its slider maximum. The casts truncate toward
      // zero.
      const auto d = static_cast<double>(mh_Divisor(A_____A.SlidMax[p]));
      mh_Par_MA.push_back(static_cast<int64_t>(static_cast<double>(A[p]) / d));
      mh_Par_DA.push_back(static_cast<int64_t>(static_cast<double>(B[p]) / d));
      mh_Par_RA.push_back(static_cast<int64_t>(static_cast<double>(S[p]) / d));
    }
  }
  mh_SetParams();
  return ok;
}

void GeneratParClass::mh_SetParams() {
  // For example, a width of 530 over 106 rows gives a spacer of 5.0.
  const auto rows = static_cast<int64_t>(mh_Par_MA.size());
  mh_Par_End = rows - 1;
  // Width ÷ rows, so the last row's marks lie inside the picture.
  mh_Spacer = rows > 0 ? static_cast<float>(static_cast<double>(mh_Width) / static_cast<double>(rows)) : 0.0f;
}

// Any other code gives the empty name, which both save and load treat as "no file".
std::string GeneratParClass::StateFileName(int64_t code) {
  if (code == 77) return "soundGen.prfn";
  if (code == 88) return "soundMorph.prfn";
  return {};
}

void GeneratParClass::File_Save_Instance(int64_t code) {
  const std::string name = StateFileName(code);
  if (name.empty()) return;
  // The file layout is filter bytes 0-999, group bytes 1000-1999 and pad bytes 2000-2099, 2100
  // bytes in all. GF_MOMDAD is not written here.
  PreferenceFiles::SaveBin(name, GF_FILTER + GF_BUTSET + GF_PADSET);
}

bool GeneratParClass::File_Load_Instance(int64_t code) {
  const std::string name = StateFileName(code);
  if (name.empty()) return false;
  const std::optional<std::string> file = PreferenceFiles::LoadBin(name);
  // A state file is 2100 bytes, or 2200 with a parent record.
  if (!file || file->size() < kFilterSize + kButSize + kPadSize) return false;
  const std::string& b = *file;
  // Only rows 0-GenPar_Count and groups 0-120 are read; the remaining block bytes keep their
  // current values.
  for (size_t r = 0; r <= static_cast<size_t>(GenPar_Count); ++r) GF_FILTER[r] = b[r];
  for (size_t g = 0; g <= 120; ++g) GF_BUTSET[g] = b[1000 + g];
  GF_PADSET = b.substr(2000, kPadSize);
  // A file of 2100-2199 bytes goes to default_MOMDAD. A longer file supplies the parent record
  // from bytes 2100-2199.
  if (b.size() < 2200) {
    default_MOMDAD(code);
  } else {
    GF_MOMDAD = b.substr(2100, kMomDadSize);
  }
  return true;
}

void GeneratParClass::default_MOMDAD(int64_t) {}

namespace {
// Reading through unsigned char keeps bytes 128-255 positive.
int64_t byteAt(const std::string& s, size_t i) { return static_cast<unsigned char>(s[i]); }
}  // namespace

// The record layout is the name in bytes 0-59, the mother's bank and program at 60/61, the
// father's at 70/71, fun at 80, perc at 90 and the code at 99.
int64_t GeneratParClass::get_MOMDAD_BN_mom() const { return byteAt(GF_MOMDAD, 60); }
int64_t GeneratParClass::get_MOMDAD_PR_mom() const { return byteAt(GF_MOMDAD, 61); }
int64_t GeneratParClass::get_MOMDAD_BN_dad() const { return byteAt(GF_MOMDAD, 70); }
int64_t GeneratParClass::get_MOMDAD_PR_dad() const { return byteAt(GF_MOMDAD, 71); }
int64_t GeneratParClass::get_MOMDAD_fun() const { return byteAt(GF_MOMDAD, 80); }
int64_t GeneratParClass::get_MOMDAD_perc() const { return byteAt(GF_MOMDAD, 90); }

// Trailing NULs in bytes 0-59 are trimmed, and an all-NUL name gives the empty text.
std::string GeneratParClass::get_MOMDAD_name() const {
  const size_t end = GF_MOMDAD.find_last_not_of('\0', 59);
  if (end == std::string::npos) return {};
  return GF_MOMDAD.substr(0, end + 1);
}

// Only the low 8 bits are kept, so 300 is stored as 44.
void GeneratParClass::setMomDadByte(size_t at, int64_t value) {
  GF_MOMDAD[at] = static_cast<char>(static_cast<unsigned char>(value & 0xFF));
}

// Like every setter, this stamps the code into byte 99 before writing its fields.
void GeneratParClass::set_MOMDAD_mom(int64_t code, int64_t bank, int64_t program) {
  if (code == 0) return;
  setMomDadByte(99, code);
  setMomDadByte(60, bank);
  setMomDadByte(61, program);
}

void GeneratParClass::set_MOMDAD_dad(int64_t code, int64_t bank, int64_t program) {
  if (code == 0) return;
  setMomDadByte(99, code);
  setMomDadByte(70, bank);
  setMomDadByte(71, program);
}

void GeneratParClass::set_MOMDAD_fun(int64_t code, int64_t fun) {
  if (code == 0) return;
  setMomDadByte(99, code);
  setMomDadByte(80, fun);
}

void GeneratParClass::set_MOMDAD_perc(int64_t code, int64_t perc) {
  if (code == 0) return;
  setMomDadByte(99, code);
  setMomDadByte(90, perc);
}

void GeneratParClass::set_MOMDAD_name(int64_t code, const std::string& name) {
  if (code == 0) return;
  setMomDadByte(99, code);
  // The name is cut to 60 bytes and padded with NULs, so bytes 60 and up and the record size stay
  // unchanged.
  const std::string cut = name.substr(0, 60);
  GF_MOMDAD.replace(0, 60, cut + std::string(60 - cut.size(), '\0'));
}

// Writes every field in one call, with the name going through set_MOMDAD_name.
void GeneratParClass::set_MOMDAD(int64_t code, const std::string& name, int64_t momBank, int64_t momPrg,
                                 int64_t dadBank, int64_t dadPrg, int64_t fun, int64_t perc) {
  if (code == 0) return;
  setMomDadByte(99, code);
  set_MOMDAD_name(code, name);
  setMomDadByte(60, momBank);
  setMomDadByte(61, momPrg);
  setMomDadByte(70, dadBank);
  setMomDadByte(71, dadPrg);
  setMomDadByte(80, fun);
  setMomDadByte(90, perc);
}
