#pragma once
// The parameter table and a few shared flags.

#include <array>
#include <memory>

#include "model/core/VdrVirClass.h"

namespace Module_New_Module {

// Slots 0-199 hold the parameters once ConstructParams has run; slot 200 stays empty.
extern std::array<std::unique_ptr<VdrVirClass>, 201> ParV;
extern bool VPiano_Win;
extern bool Win_GENE;

// Builds the table from the fixed captions and ranges.
void ConstructParams();

// Empties the table and clears the flags (tests).
void reset();

}  // namespace Module_New_Module
