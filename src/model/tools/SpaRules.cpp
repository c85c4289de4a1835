/*
 * Each position of the adjustment list gets its caption, its slider range and the scale between
 * slider value and stored value here; typed text is turned into a slider value, and Adjust applies
 * one position to many programs of a bank. Adjust decodes each program, changes one value or one
 * name byte, repacks it as a panel dump and stores it as a new record, so the records captured by
 * Keep stay as they were and Restore can put the whole bank back on Cancel.
 */
#include "model/tools/SpaRules.h"

#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/generator/Gene_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace SpaRules {

namespace {

// A parameter whose stored maximum exceeds 60000, when A_____A.BITRES is above 1, gets a 0-255
// slider; the stored value is the slider value times 256.
bool eightBitWide(int64_t p) {
  return p >= 0 && p < kFirstNameChar && A_____A.BITRES > 1 && A_____A.SlidMax[static_cast<size_t>(p)] > 60000;
}

}  // namespace

std::string EntryText(int64_t p) {
  // Name characters are counted from 1: position 111 gives "Name Character 1", 134 gives "Name
  // Character 24".
  if (p >= kFirstNameChar && p < kEntries) return "Name Character " + std::to_string(p - 110);
  if (p < 0 || p >= kFirstNameChar) return {};
  // A null caption leaves just the three digits and a space.
  const char* caption = Module_New_Module::ParamDefinition(p).Caption;
  return newClassModule::ThreeDigits(p) + " " + (caption ? caption : "");
}

Range SliderRange(int64_t p) {
  if (p < 0 || p >= kFirstNameChar) return {};
  Range r;
  r.min = static_cast<int64_t>(A_____A.SlidMin[static_cast<size_t>(p)]);
  r.max = static_cast<int64_t>(A_____A.SlidMax[static_cast<size_t>(p)]);
  if (eightBitWide(p)) r.max = 255;
  // Positions 16 and 104 always get a 0-255 slider, whatever their stored maximum, and are scaled
  // by 256 in WrittenValue like the wide parameters.
  if (p == 16 || p == 104) r.max = 255;
  return r;
}

int64_t WrittenValue(int64_t p, int64_t v) {
  // For example, slider value 128 at position 16 is written as 32768.
  if (p == 16 || p == 104 || eightBitWide(p)) return v * 256;
  return v;
}

std::string ValueText(int64_t p, int64_t v) {
  if (p < 0 || p >= kFirstNameChar) return {};
  // A wide parameter's text is looked up from its stored value, slider value times 256.
  return Gene_Module::Get_Param_Val(p, eightBitWide(p) ? v * 256 : v);
}

// Parsing stops at the first non-digit, so "  -12x" reads as -12; text with no digits reads as 0.
// Either result is then clamped, so with range {5, 127} both give 5.
int64_t TypedValue(const std::string& text, const Range& range) {
  int64_t v = 0;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    // Stopping past 1000000 keeps v from overflowing on long digit strings; it is clamped below
    // anyway.
    if (v > 1000000) break;
  }
  if (negative) v = -v;
  if (v > range.max) v = range.max;
  if (v < range.min) v = range.min;
  return v;
}

std::string SelectionText(int64_t first, int64_t last, const std::string& key0, const std::string& name0,
                          const std::string& keyLast) {
  if (first < 0) return {};
  if (first == last) return "Preset: " + key0 + ": " + name0;
  return "Presets: " + key0 + "..." + keyLast;
}

std::vector<int64_t> Adjust(int64_t bank, const std::vector<int64_t>& slots, int64_t p, int64_t v,
                            const std::string& fieldText) {
  std::vector<int64_t> changed;
  // Positions outside 0-134 change nothing and return an empty list.
  if (p < 0 || p >= kEntries) return changed;
  for (int64_t slot : slots) {
    const auto& program = Rodo_Banks::Slot(bank, slot);
    // Empty or invalid slots are skipped and left out of the result.
    if (!program || !program->OK()) continue;
    Rodo_UnPack_Module::Decoded d = Rodo_UnPack_Module::Decode(program->getDataStr());
    if (p < kFirstNameChar) {
      d.values[static_cast<size_t>(p)] = WrittenValue(p, v);
    } else if (!fieldText.empty()) {
      // Only the first byte of fieldText is used. With empty text the name stays as it was, but
      // the slot is still repacked and reported as changed.
      d.name[static_cast<size_t>(p - kFirstNameChar)] = static_cast<unsigned char>(fieldText[0]);
    }
    auto adjusted = std::make_shared<Rodo_Program>();
    adjusted->setDataStr(Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(d.values, d.name, d.category)));
    adjusted->Name.clear();
    for (int64_t c : d.name) adjusted->Name += static_cast<char>(c);
    // The record's category is taken from the old record, not from the decoded data.
    adjusted->Cat = program->Cat;
    Rodo_Banks::Put(bank, slot, std::move(adjusted));
    changed.push_back(slot);
  }
  return changed;
}

Rodo_Banks::Bank Keep(int64_t bank) {
  Rodo_Banks::Bank kept;
  // Every slot gets a record, so Restore puts back a full bank with empty records where slots were
  // empty.
  for (int64_t slot = 0; slot < Rodo_Banks::kPrograms; ++slot) {
    const auto& p = Rodo_Banks::Slot(bank, slot);
    auto copy = std::make_shared<Rodo_Program>();
    if (p) {
      copy->SetData(p->DATA);
      copy->Name = p->Name;
      copy->Cat = p->Cat;
    }
    kept[static_cast<size_t>(slot)] = std::move(copy);
  }
  return kept;
}

void Restore(int64_t bank, const Rodo_Banks::Bank& kept) { Rodo_Banks::PutBank(bank, kept); }

}  // namespace SpaRules
