/*
 * Keeps an ordered list of presets, each a name plus four generator rows: six come from Factory
 * and the rest are appended from pad records. Cur_Pad picks the preset the accessors read and
 * write. Every accessor goes through current, so an out-of-range Cur_Pad makes getters answer -1
 * or empty and setters do nothing. Pad_Collect encodes the current preset as a record and
 * ReadRecord decodes one. ParOf turns a row into a parameter number through GPC's GenPar_Inx.
 */
#include "model/generator/PadPresetClass.h"

#include <cstdio>

#include "model/core/Additions_Module.h"
#include "model/core/UserDialogs.h"
#include "model/generator/GenConstModule.h"
#include "model/generator/New_Generat_Module.h"

// GPC exists before Factory runs, and Cur_Pad starts at 0, the first factory preset.
PadPresetClass::PadPresetClass() : GPC(std::make_unique<GeneratParClass>()) { Factory(); }

void PadPresetClass::AddPreset(const std::string& name, int64_t xa, int64_t xb, int64_t ya, int64_t yb) {
  m_presets.push_back({name, xa, xb, ya, yb});
}

// A highest index, not a count: six presets give 5 and none give -1.
int64_t PadPresetClass::Size() const { return static_cast<int64_t>(m_presets.size()) - 1; }

void PadPresetClass::Factory() {
  // Arguments go xa, xb, ya, yb; -1 leaves an axis empty.
  AddPreset("Cutoff / Resonance", 27, -1, 28, -1);
  AddPreset("Oscillator Wave", 0, 3, 6, -1);
  AddPreset("Oscillator Octaves", 1, 4, 7, -1);
  AddPreset("Oscillator Levels", 17, 19, 18, -1);
  AddPreset("Filter Resonance", 34, 35, 28, 25);
  AddPreset("Filter Cutoff", 34, 35, 27, 25);
  // CollectXYPresets writes only the presets after this index.
  PST_Factory_Size = Size();
}

int64_t PadPresetClass::Select_Preset(int64_t x, int64_t y) {
  std::vector<PopUpEntry> items;
  // Each tag is the preset's index.
  for (size_t i = 0; i < m_presets.size(); ++i) items.emplace_back(m_presets[i].name, static_cast<int>(i));
  if (items.empty()) return -1;
  const int tag = UserDialogs::current().popUpMenu(items, static_cast<int>(x), static_cast<int>(y));
  return tag < 0 ? -1 : tag;
}

std::string PadPresetClass::XY_fileName() const {
  return Additions_Module::Path_EditorPref() + "XY_" + GenConstModule::INI_File_Name();
}

// Removes the factory presets too; PST_Factory_Size and Cur_Pad stay, so current() gives nullptr
// until presets are added again.
void PadPresetClass::PST_Clear() { m_presets.clear(); }

std::string PadPresetClass::CollectXYPresets() const {
  std::string out;
  // With PST_Factory_Size 5 and eight presets, indices 6 and 7 are written, 600 bytes in all.
  for (int64_t i = PST_Factory_Size + 1; i <= Size(); ++i) {
    const Preset& p = m_presets[static_cast<size_t>(i)];
    std::string line = New_Generat_Module::AssertString(p.name, 100);
    for (int64_t v : {p.xa, p.xb, p.ya, p.yb}) {
      char buf[32];
      // A sign, then at least four digits of the magnitude: 27 gives "0027" and -1 gives "-0001",
      // so fields are not all the same width.
      std::snprintf(buf, sizeof buf, v < 0 ? "-%04lld" : "%04lld", static_cast<long long>(v < 0 ? -v : v));
      line += buf;
    }
    out += New_Generat_Module::AssertString(line, 300);
  }
  return out;
}

std::string PadPresetClass::Pad_Collect() const {
  // Starts all zero, so padding and unused bytes are zero; with no current preset this all-zero
  // record is returned.
  std::string rec(kRecordSize, '\0');
  const Preset* p = current();
  if (!p) return rec;
  // Names longer than 60 bytes are cut.
  const std::string name = p->name.substr(0, 60);
  rec.replace(0, name.size(), name);
  auto put = [&rec](size_t at, int64_t v) {
    // Any negative row is written as FF FF; 27 gives 00 1B and 300 gives 01 2C.
    const int64_t w = v < 0 ? 0xFFFF : v;
    rec[at] = static_cast<char>((w / 256) & 0xFF);
    rec[at + 1] = static_cast<char>(w % 256);
  };
  put(60, p->xa);
  put(70, p->ya);
  put(80, p->xb);
  put(90, p->yb);
  return rec;
}

bool PadPresetClass::ReadRecord(const std::string& record, Preset& out) {
  if (record.size() < kRecordSize) return false;
  // The name runs to the last non-zero byte of the first 60, so zeros inside it stay; an all-zero
  // field gives an empty name.
  const size_t end = record.find_last_not_of('\0', 59);
  out.name = end == std::string::npos ? std::string() : record.substr(0, end + 1);
  auto get = [&record](size_t at) {
    const int64_t v = 256 * static_cast<unsigned char>(record[at]) + static_cast<unsigned char>(record[at + 1]);
    // FF FF reads 65535, which is above 10000, so it gives -1; 00 1B reads 27.
    return v > 10000 ? -1 : v;
  };
  out.xa = get(60);
  out.ya = get(70);
  out.xb = get(80);
  out.yb = get(90);
  return true;
}

void PadPresetClass::Pad_Apply(const std::string& record, int64_t index) {
  Preset p;
  // The index is checked before the record is read; Cur_Pad is left alone.
  if (index < 0 || index > Size() || !ReadRecord(record, p)) return;
  m_presets[static_cast<size_t>(index)] = p;
}

void PadPresetClass::Pad_Add(const std::string& record) {
  Preset p;
  if (!ReadRecord(record, p)) return;
  m_presets.push_back(p);
  // After the push, Size is the new entry's index.
  Cur_Pad = Size();
}

int64_t PadPresetClass::ParOf(int64_t row) const {
  // Negative rows, such as -1 for none, pass through unchanged.
  if (row < 0) return row;
  // A row equal to GenPar_Count is still read, so GenPar_Inx must hold GenPar_Count + 1 entries.
  if (row > GPC->GenPar_Count) return -1;
  return GPC->GenPar_Inx[static_cast<size_t>(row)];
}

PadPresetClass::Preset* PadPresetClass::current() {
  if (Cur_Pad < 0 || Cur_Pad > Size()) return nullptr;
  return &m_presets[static_cast<size_t>(Cur_Pad)];
}

const PadPresetClass::Preset* PadPresetClass::current() const {
  if (Cur_Pad < 0 || Cur_Pad > Size()) return nullptr;
  return &m_presets[static_cast<size_t>(Cur_Pad)];
}

int64_t PadPresetClass::Par_Pad_XA() const { return current() ? ParOf(current()->xa) : -1; }
int64_t PadPresetClass::Par_Pad_XB() const { return current() ? ParOf(current()->xb) : -1; }
int64_t PadPresetClass::Par_Pad_YA() const { return current() ? ParOf(current()->ya) : -1; }
int64_t PadPresetClass::Par_Pad_YB() const { return current() ? ParOf(current()->yb) : -1; }

std::string PadPresetClass::get_Pad_Name() const { return current() ? current()->name : std::string(); }

void PadPresetClass::set_Pad_XA(int64_t row) {
  if (auto* p = current()) p->xa = row;
}
void PadPresetClass::set_Pad_XB(int64_t row) {
  if (auto* p = current()) p->xb = row;
}
void PadPresetClass::set_Pad_YA(int64_t row) {
  if (auto* p = current()) p->ya = row;
}
void PadPresetClass::set_Pad_YB(int64_t row) {
  if (auto* p = current()) p->yb = row;
}
// No range check here; a bad index makes the accessors answer -1 or empty until it is set again.
void PadPresetClass::set_CurPad(int64_t index) { Cur_Pad = index; }

int64_t PadPresetClass::get_Pad_XA() const { return current() ? current()->xa : -1; }
int64_t PadPresetClass::get_Pad_XB() const { return current() ? current()->xb : -1; }
int64_t PadPresetClass::get_Pad_YA() const { return current() ? current()->ya : -1; }
int64_t PadPresetClass::get_Pad_YB() const { return current() ? current()->yb : -1; }

namespace PadMath {

// parameter only decides between -1 and a scale; max 127 gives 127 ÷ 170, about 0.747.
float Scale(int64_t parameter, int64_t max) {
  if (parameter < 0) return -1.0f;
  return static_cast<float>(static_cast<double>(max) / static_cast<double>(kPadSize));
}

// The product is formed in double, rounded to float, then truncated: distance 100 at scale 127 ÷
// 170 gives 74.7, so 74, and -100 gives -74.
int64_t Value(int64_t distance, float scale) {
  return static_cast<int64_t>(static_cast<float>(static_cast<double>(distance) * static_cast<double>(scale)));
}

}  // namespace PadMath
