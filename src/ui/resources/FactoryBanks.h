#pragma once
// Loading a factory bank from the resources folder into the current bank.

#include <cstdint>

namespace FactoryBanks {

// ZZZZA.Load_Rodo_Factory with the bytes of factory bank kind 0-7, read once
// per run from the resources folder. False when the bank was not changed.
bool Load_Rodo_Factory(int64_t kind);

}  // namespace FactoryBanks
