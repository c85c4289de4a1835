#pragma once
// Who hears of a change of the edit buffer. Module_New_Module's store
// functions, its one writer, call `changed` after each change; tests install a
// recorder there to see what was stored, once, and from where. No window
// listens: the views are redrawn through the refresh table (ViewRefresh) by
// ChangeParam, a panel load, a received switch and the bank window's spool.
// An empty hook does nothing.

#include <cstdint>
#include <functional>

// Where a change came from.
enum class ParamOrigin : int {
  Editor = 0,      // a control, a menu, a tool of the editor (sent to the instrument)
  Instrument = 1,  // a controller or a panel dump from the instrument (never sent back)
  Program = 2,     // a stored program loaded into the edit buffer
};

// The index `changed` reports when a whole program was loaded at once.
constexpr int64_t kWholeProgram = -1;
// The index `changed` reports when the edit buffer's category changed.
constexpr int64_t kProgramCategory = -2;

struct Param_Hooks_Set {
  // index 0-199, kWholeProgram or kProgramCategory.
  std::function<void(int64_t index, ParamOrigin origin)> changed;

  void reset() { *this = Param_Hooks_Set{}; }
};

extern Param_Hooks_Set ParamHooks;
