/*
 * Copies, pastes, randomises and morphs groups of edit-buffer parameters. The section tables list
 * parameter indexes. Copy writes their values as text into A_____A.COPYPAR, and paste parses them
 * back through the edit buffer's writer, then tells once and sends a change. A morph blends the
 * edit buffer (A) toward a stored bank program (B) by a percentage and clamps the result to slider
 * ranges. It sends the blend as a panel dump or as controller messages, then puts A back so the
 * editor keeps A.
 */
#include "model/tools/Rodo_CopyPar.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/RandomSource.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace Rodo_CopyPar {

namespace {

// This shared empty list is returned for out-of-range sections, so the callers' loops run zero
// times.
const std::vector<int64_t> kNone;

// Both ends are included, e.g. range(0, 15) holds 16 indexes.
std::vector<int64_t> range(int64_t from, int64_t to) {
  std::vector<int64_t> v;
  for (int64_t i = from; i <= to; ++i) v.push_back(i);
  return v;
}

const std::array<std::vector<int64_t>, 8>& copySections() {
  // A parameter may sit in more than one section, e.g. 96 in sections 0 and 5, so pasting either
  // section writes it.
  static const std::array<std::vector<int64_t>, 8> s = {
      std::vector<int64_t>{17, 46, 96, 18},
      std::vector<int64_t>{47, 48, 69, 70, 49, 19, 50, 51, 71, 72, 52, 20, 98, 99, 100, 101},
      std::vector<int64_t>{53, 23, 21, 54, 24, 22, 55, 25, 56, 57, 58, 59},
      std::vector<int64_t>{27, 28, 29, 30, 31, 60, 61, 62, 63, 64},
      std::vector<int64_t>{32, 26, 33, 35, 74, 75, 65},
      std::vector<int64_t>{37, 38, 39, 40, 41, 42, 43, 44, 96, 97, 34, 66},
      range(0, 15),
      range(78, 94)};
  return s;
}

const std::array<std::vector<int64_t>, 6>& randomSections() {
  static const std::array<std::vector<int64_t>, 6> s = {
      std::vector<int64_t>{17, 18},
      std::vector<int64_t>{19, 20, 99, 101},
      std::vector<int64_t>{23, 21, 24, 22, 55},
      std::vector<int64_t>{27, 28, 29, 30, 31},
      std::vector<int64_t>{32, 26, 33, 35},
      range(37, 44)};
  return s;
}

VdrVirClass* entry(int64_t index) {
  // Only indexes 0-199 reach the table; anything else gives nullptr, which valueOf reads as 0.
  if (index < 0 || index > 199) return nullptr;
  return Module_New_Module::ParV[static_cast<size_t>(index)].get();
}

int64_t valueOf(int64_t index) {
  VdrVirClass* p = entry(index);
  return p ? p->xValue() : 0;
}

// Through the edit buffer's writer, which keeps the name's home; telling is
// left to the caller.
void store(int64_t index, int64_t value) { Module_New_Module::StoreParam(index, value, ParamOrigin::Editor, false); }

// The parameters a controller morph moves: 17-35 and 37-68.
constexpr int64_t kFirstController = 17, kLastController = 68;
constexpr size_t kControllers = kLastController - kFirstController + 1;
bool inControllerSet(int64_t k) {
  // Parameter 36 is left out, so its blend entry stays equal to A's, and storing the 17-68 span
  // below leaves 36 unchanged.
  return (k >= kFirstController && k <= 35) || (k >= 37 && k <= kLastController);
}

// Switch controllers: the byte sent for value v, or -1 for none.
int64_t switchByte(int64_t index, int64_t v) {
  switch (index) {
    case 46:
    case 49:
    case 52:
      // Values 0, 1, 2 and 3 give 96, 64, 32 and 0.
      return (v >= 0 && v <= 3) ? 96 - 32 * v : -1;
    case 47:
    case 48:
    case 50:
    case 51:
    case 53:
    case 54:
    case 55:
      // Values 2-7 step down by 16, from 80 at 2 to 0 at 7.
      return (v >= 2 && v <= 7) ? 80 - 16 * (v - 2) : -1;
    case 58:
    case 59:
    case 68:
      return v == 0 ? 0 : 127;
    default:  // 56, 57, 60-67
      return v == 0 ? 127 : 0;
  }
}

enum class MorphKind { Panel, Controllers };

std::string morph(int64_t p, int64_t bank, int64_t row, MorphKind kind) {
  const auto& program = Rodo_Banks::Slot(bank, row);
  if (!program || !program->OK()) return {};
  const std::string data = program->getDataStr();
  // A missing, non-OK or wrong-length program gives an empty string and changes nothing.
  if (data.size() != 149) return {};
  const Rodo_UnPack_Module::Decoded b = Rodo_UnPack_Module::Decode(data);

  // A as it stands, kept to be put back.
  std::array<int64_t, 144> rowA{}, rowB{};
  // Entries 0-119 come from the parameter table and entries 120-143 from A_____A.PresetName.
  for (int64_t k = 0; k < 120; ++k) rowA[static_cast<size_t>(k)] = valueOf(k);
  for (size_t n = 0; n < 24; ++n) rowA[120 + n] = A_____A.PresetName[n];
  const std::array<int64_t, 24> savedName = A_____A.PresetName;
  std::array<int64_t, 111> savedValues{};
  for (size_t k = 0; k < 111; ++k) savedValues[k] = rowA[k];

  // rowB starts as a copy of A, so entries 112-119 match and blend to A's values.
  rowB = rowA;
  for (size_t k = 0; k < 112; ++k) rowB[k] = b.values[k];
  for (size_t n = 0; n < 24; ++n) rowB[120 + n] = b.name[n];

  std::array<int64_t, 144> blend = rowA;
  for (size_t k = 0; k < 144; ++k) {
    if (kind == MorphKind::Controllers && !inControllerSet(static_cast<int64_t>(k))) continue;
    // Equal inputs give a unchanged; each result is then clamped to index k's slider range.
    int64_t v = MorphValue(rowA[k], rowB[k], p);
    if (static_cast<float>(v) > A_____A.SlidMax[k]) v = static_cast<int64_t>(A_____A.SlidMax[k]);
    if (A_____A.SlidMin[k] > static_cast<float>(v)) v = static_cast<int64_t>(A_____A.SlidMin[k]);
    blend[k] = v;
  }
  // Parameter 94 keeps A's value in both kinds of morph.
  blend[94] = rowA[94];

  std::array<int64_t, 112> values{};
  for (size_t k = 0; k < 112; ++k) values[k] = blend[k];
  std::array<int64_t, 24> name{};
  // A panel morph sends the blended name and B's category; a controller morph keeps A's name and
  // A_____A.CatBit.
  for (size_t n = 0; n < 24; ++n) name[n] = kind == MorphKind::Panel ? blend[120 + n] : savedName[n];
  const int64_t category = kind == MorphKind::Panel ? b.category : A_____A.CatBit;
  A_____A.nanoMstr = Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, name, category));

  if (kind == MorphKind::Panel) {
    RODO_Midi_Module::Send_Preset(A_____A.nanoMstr);
    // A returns to the edit buffer; the views keep showing the blend that plays.
    Module_New_Module::StoreValues(0, savedValues, ParamOrigin::Editor, false);
    Module_New_Module::StoreName(savedName, ParamOrigin::Editor, false);
  } else {
    // Only the controllers' values differ from A: they are stored for the send
    // and A's are put back after it.
    const std::span<const int64_t> blended(blend.data() + kFirstController, kControllers);
    const std::span<const int64_t> kept(rowA.data() + kFirstController, kControllers);
    Module_New_Module::StoreValues(kFirstController, blended, ParamOrigin::Editor, false);
    // SendAllCCPar reads the edit buffer, so the blend must be stored before the send and A's
    // values restored after it.
    SendAllCCPar();
    Module_New_Module::StoreValues(kFirstController, kept, ParamOrigin::Editor, false);
  }
  return A_____A.nanoMstr;
}

}  // namespace

const std::vector<int64_t>& CopySection(int64_t section) {
  if (section < 0 || section > 7) return kNone;
  return copySections()[static_cast<size_t>(section)];
}

const std::vector<int64_t>& RandomSection(int64_t section) {
  if (section < 0 || section > 5) return kNone;
  return randomSections()[static_cast<size_t>(section)];
}

void CopyPar_FUN(int64_t section) {
  const auto& slots = CopySection(section);
  for (size_t s = 0; s < slots.size(); ++s)
    A_____A.COPYPAR[static_cast<size_t>(section)][s] = std::to_string(valueOf(slots[s]));
}

void PastePar_FUN(int64_t section) {
  const auto& slots = CopySection(section);
  if (slots.empty()) return;
  const auto& row = A_____A.COPYPAR[static_cast<size_t>(section)];
  // An empty first field means the section was never copied, so nothing is pasted.
  if (row[0].empty()) return;
  for (size_t s = 0; s < slots.size(); ++s) {
    int64_t v = 0;
    try {
      // Text that is not a number stores 0; "12.9" stores 12.
      v = static_cast<int64_t>(std::stod(row[s]));
    } catch (...) {
      v = 0;
    }
    store(slots[s], v);
  }
  // One notification follows all the stores instead of one per parameter.
  Module_New_Module::TellChanged(kWholeProgram, ParamOrigin::Editor);
  RODO_Midi_Module::ChangeParam(128, 0, true);
}

void RandomPar_FUN(int64_t section) {
  for (int64_t i : RandomSection(section)) RandomPar(i);
}

void RandomPar(int64_t index) {
  VdrVirClass* p = entry(index);
  if (!p) return;
  RandomSource& rnd = RandomSource::instance();
  // Whenever the entry exists, both draws are made, and the value is stored only when the coin is
  // 1.
  const int64_t coin = rnd.draw(0, 1);
  const int64_t lo = static_cast<int64_t>(A_____A.SlidMin[static_cast<size_t>(index)]);
  const int64_t hi = static_cast<int64_t>(A_____A.SlidMax[static_cast<size_t>(index)]);
  const int64_t r = rnd.draw(lo, hi);
  if (coin == 1) Module_New_Module::StoreParam(index, r, ParamOrigin::Editor);
}

std::string MorthPar(int64_t p, int64_t bank, int64_t row) { return morph(p, bank, row, MorphKind::Panel); }

std::string MorthCC(int64_t p, int64_t bank, int64_t row) { return morph(p, bank, row, MorphKind::Controllers); }

int64_t MorphValue(int64_t a, int64_t b, int64_t p) {
  // Floor makes the step round down. For a=100, b=200, p=25 the result is 125. For a=0, b=-5,
  // p=30, floor(-1.5) is -2, so the result is -2.
  const double q = static_cast<double>(p) / 100.0;
  const float diff = static_cast<float>(b) - static_cast<float>(a);
  return a + static_cast<int64_t>(std::floor(q * static_cast<double>(diff)));
}

void SendAllCCPar() {
  // The channel's low 4 bits give status bytes 0xB0-0xBF.
  const int64_t status = 0xB0 + (A_____A.Midi_CH & 15);
  for (int64_t i = 0; i <= 100; ++i) {
    const int64_t v = valueOf(i);
    if ((i >= 17 && i <= 35) || (i >= 37 && i <= 45)) {
      const int64_t cc = ZZZZA.KnobMapR[static_cast<size_t>(i)];
      // Parameters whose map entry lies outside 1-31 send nothing.
      if (cc < 1 || cc > 31) continue;
      // The value is split into a coarse and a fine part, e.g. v=40000 sends 78 on cc and (10000 %
      // 128) = 16 on cc+32.
      Midi_Module::Send_CC(true, status, cc, v / 512);
      Midi_Module::Send_CC(true, status, cc + 32, (v / 4) % 128);
    } else if (i >= 46 && i <= 68) {
      const int64_t byte = switchByte(i, v);
      // Switch parameter i goes out on controller i+21, e.g. 46 on 67.
      if (byte >= 0) Midi_Module::Send_CC(true, status, i + 21, byte);
    }
  }
}

}  // namespace Rodo_CopyPar
