#pragma once
// The parameter table and a few shared flags.

#include <array>
#include <cstdint>
#include <memory>

#include "model/core/Param_Hooks.h"
#include "model/core/VdrVirClass.h"

namespace Module_New_Module {

// Slots 0-199 hold the parameters once ConstructParams has run; slot 200 stays empty.
extern std::array<std::unique_ptr<VdrVirClass>, 201> ParV;
extern bool VPiano_Win;
extern bool Win_GENE;

// The fixed caption and range of one parameter index.
struct ParamDef {
  const char* Caption;
  int64_t Min;
  int64_t Max;
};

// The definition of parameter index (0-199): the 112 named parameters at 0-111,
// the 24 name characters at 120-143 (32 to 255, no caption) and unused slots
// (0 to 0, no caption). Any other index gives an unused slot.
ParamDef ParamDefinition(int64_t index);

// Builds the table from the fixed captions and ranges: every slot 0-199 gets a
// new entry whose value is its minimum. A second call replaces every entry.
void ConstructParams();

// The one writer of the edit buffer's values: stores value as parameter index
// (0-199; any other index, or a table not built, is ignored) and, when tell is
// set, calls ParamHooks.changed(index, origin) once. Writers that load many
// values at once pass tell = false and call TellChanged(kWholeProgram, origin)
// when done. Sends nothing: sending is RODO_Midi_Module::ChangeParam's.
void StoreParam(int64_t index, int64_t value, ParamOrigin origin, bool tell = true);
void TellChanged(int64_t index, ParamOrigin origin);

// Empties the table and clears the flags (tests).
void reset();

}  // namespace Module_New_Module
