#pragma once
// Texts of raw parameter values for the single-parameter adjustment windows.

#include <cstdint>
#include <string>

namespace Gene_Module {

// The short text of raw value `value` of parameter `index` at the display
// resolution A_____A.BITRES: a number, or an entry of the parameter's label
// table. Indices without a text (16, 104, 111 and above, negative ones) and
// values outside their label table give the empty text. Never throws.
std::string Get_Param_Val(int64_t index, int64_t value);

}  // namespace Gene_Module
