#include "model/core/ZZZZA.h"

#include <array>
#include <cstddef>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"

void ZZZZA_Globals::KnobMapping() {
  // Coarse controller and parameter, from the parameter rows; the pairs follow no formula.
  for (int64_t i = 0; i <= Module_New_Module::Param::kLast; ++i) {
    if (!Module_New_Module::IsPair(i)) continue;
    const int64_t cc = Module_New_Module::ParamDefinition(i).Controller;
    A_____A.KnobMap[static_cast<std::size_t>(cc)] = i;
    KnobMapR[static_cast<std::size_t>(i)] = cc;
  }
}
