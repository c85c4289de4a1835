/*
 * Maps a factory-bank kind (0-7) to its menu caption, resource file, status text and name layout,
 * through one fixed table.
 */
#include "model/files/FactoryBank.h"

#include <array>
#include <cstddef>

namespace FactoryBank {

namespace {
const std::array<Item, 8> kItems = {{
    {"Jubilee Edition", "Jubilee_Edition.mvr", " Loaded: Jubilee Edition", true},
    {"Autograph Edition", "AutEdPresets.mvr", " Loaded: AutEdPresets", true},
    {"Brask 25", "brask_25.mvr", " Loaded: Abrask25", true},
    {"Qel 25", "Qel_25.mvr", " Loaded: qel25", true},
    {"Cobalt Glow", "CobaltGlow.mvr", " Loaded: Cobalt Glow", true},
    {"RME", "Rme.mvr", " Loaded: RME", true},
    {"Choice Series", "Choice _Series.mvr", " Loaded: Choice Series", false},
    {"Bank Update 3.5", "BankUpdate_350.mvr", " Loaded: Bank Update 3.5", false},
}};
}  // namespace

const Item* ItemOf(int64_t kind) {
  // Both bounds are checked, so kind -1 and kind 8 both give nullptr, while kind 7 gives the last
  // entry.
  if (kind < 0 || kind >= static_cast<int64_t>(kItems.size())) return nullptr;
  return &kItems[static_cast<std::size_t>(kind)];
}

}  // namespace FactoryBank
