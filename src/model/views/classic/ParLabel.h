#pragma once
// The short text shown for the current value of one parameter: the advanced
// panels' value boxes, the Classic view's status line and the spoken feedback.

#include <cstdint>
#include <string>

namespace Rodo_Edit_Module {

// The text of parameter index's current value, read from the parameter table,
// the display resolution and the value-label tables; "" for an index without a
// displayable value (the table is then not read) and for a value past its table.
std::string ParLabel(int64_t index);

}  // namespace Rodo_Edit_Module
