#pragma once
// The order of what a bank transmit hands to the MIDI output, whatever the
// server did meanwhile: each bank's select, then its programs 0 to 127 (a
// select in doubt sent again between them), bank after bank; then, where the
// server's dropouts put writes in doubt, those programs again, each after a
// select of its own bank; a transmit of all banks ends on a select of the
// bank current at its start. A program is never written after a select of
// another bank than its own.

#include <string>
#include <vector>

namespace zidtest {

// A message the transmit handed out: a bank select of bank, or a write of
// the program of bank (as its data say; -1: no program of the editor's) into
// slot.
struct TransmitStep {
  bool select = false;
  int bank = -1;
  int slot = -1;
};

// "" when handed is in a transmit's order for banks, else the first fault.
// complete: the transmit said it was done (its first pass is whole, and one
// with endBank >= 0 ends on endBank's select); else it stopped somewhere.
inline std::string TransmitOrderFault(const std::vector<TransmitStep>& handed, const std::vector<int>& banks,
                                      int endBank, bool complete) {
  const auto name = [](int b) { return std::string(1, static_cast<char>('A' + b)); };
  const auto at = [](size_t i) { return " (message " + std::to_string(i + 1) + ")"; };
  size_t bankIndex = 0;
  int nextSlot = 0;  // of the first pass, in banks[bankIndex]
  int selected = -1;
  bool firstPassOver = banks.empty();
  for (size_t i = 0; i < handed.size(); ++i) {
    const TransmitStep& s = handed[i];
    if (s.select) {
      if (!firstPassOver && s.bank != banks[bankIndex]) {
        // The next bank's select comes once the bank before is whole.
        if (nextSlot != 128 || bankIndex + 1 >= banks.size() || s.bank != banks[bankIndex + 1])
          return "a select of " + name(s.bank) + " in the first pass of " + name(banks[bankIndex]) + " at its program " +
                 std::to_string(nextSlot + 1) + at(i);
        ++bankIndex;
        nextSlot = 0;
      }
      selected = s.bank;
      continue;
    }
    if (selected < 0) return "a program written before any select" + at(i);
    if (s.bank != selected)
      return "a program of " + (s.bank < 0 ? std::string("no bank") : name(s.bank)) + " written after a select of " +
             name(selected) + at(i);
    if (firstPassOver) continue;
    if (s.bank != banks[bankIndex] || s.slot != nextSlot)
      return "the first pass wrote " + name(s.bank) + "-" + std::to_string(s.slot + 1) + " where " +
             name(banks[bankIndex]) + "-" + std::to_string(nextSlot + 1) + " was due" + at(i);
    if (++nextSlot == 128 && bankIndex + 1 == banks.size()) firstPassOver = true;
  }
  if (!complete) return "";
  if (!firstPassOver)
    return "done after " + std::to_string(nextSlot) + " programs of " + name(banks[bankIndex]) + " in the first pass";
  if (endBank >= 0 && (handed.empty() || !handed.back().select || handed.back().bank != endBank))
    return "done without ending on a select of " + name(endBank);
  return "";
}

}  // namespace zidtest
