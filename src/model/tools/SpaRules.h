#pragma once
// The rules of the Single Parameter Adjustment window: one parameter, or one
// character of the name, set in many programs of a bank at once. The programs
// are decoded, changed and packed on their own; the edit buffer is not touched.

#include <cstdint>
#include <string>
#include <vector>

#include "model/banks/Rodo_Banks.h"

namespace SpaRules {

// Positions of the parameter list: 0-110 the parameters, 111-134 the name characters.
constexpr int64_t kEntries = 135;
constexpr int64_t kFirstNameChar = 111;

// The list entry at position p: "032 Filter Cutoff" or "Name Character 3".
std::string EntryText(int64_t p);

// The slider's range for position p (a name character: {0, 0}).
struct Range {
  int64_t min = 0;
  int64_t max = 0;
};
Range SliderRange(int64_t p);

// The value written into a program for slider value v at position p.
int64_t WrittenValue(int64_t p, int64_t v);

// The text of slider value v at position p, as the value field shows it.
std::string ValueText(int64_t p, int64_t v);

// The slider value a typed field text stands for: its leading number (0 when
// none), within the slider's range.
int64_t TypedValue(const std::string& text, const Range& range);

// The selection caption: "Preset: A-001: <name>" for one row, "Presets: A-003...A-017"
// for several; empty when `first` is below 0. key0/name0 are the cells of the first row,
// keyLast the key cell of the last.
std::string SelectionText(int64_t first, int64_t last, const std::string& key0, const std::string& name0,
                          const std::string& keyLast);

// Sets position p to slider value v (a name character: the first byte of
// fieldText, nothing when empty) in each listed slot of `bank`, storing the
// program back (a new record) in the panel form with its own category. A slot
// outside the banks or without a 149-byte program is skipped. Returns the
// slots changed.
std::vector<int64_t> Adjust(int64_t bank, const std::vector<int64_t>& slots, int64_t p, int64_t v,
                            const std::string& fieldText);

// What the window keeps when it opens, to put back on Cancel: a copy of every
// record of bank (a record without data for an empty slot).
Rodo_Banks::Bank Keep(int64_t bank);
// Puts the kept records back into bank.
void Restore(int64_t bank, const Rodo_Banks::Bank& kept);

}  // namespace SpaRules
