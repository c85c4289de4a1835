/*
 * Kinds outside 0-7 return false before any resource is read or ZZZZA is touched.
 */
#include "ui/resources/FactoryBanks.h"

#include "model/core/ZZZZA.h"
#include "ui/resources/ResourceFiles.h"

namespace FactoryBanks {

bool Load_Rodo_Factory(int64_t kind) {
  if (kind < 0 || kind > 7) return false;
  return ZZZZA.Load_Rodo_Factory(kind, ResourceFiles::factoryBank(static_cast<int>(kind)));
}

}  // namespace FactoryBanks
