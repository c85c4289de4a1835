/*
 * Turns a raw parameter value into the short text the adjustment windows show. The parameter index
 * picks the rule: a number scaled by A_____A.BITRES, the same number centred on 32768, a split
 * pair, a label table, ON/OFF, the plain value, or the shared value-label lookup.
 */
#include "model/generator/Gene_Module.h"

#include <array>

#include "model/core/A_____A.h"
#include "model/core/Label.h"
#include "model/core/Module_New_Module.h"

namespace Gene_Module {

namespace {

// Integer division truncates, so value 1000 at resolution 4 gives "250". A resolution of 0 gives
// "0" and avoids dividing by zero.
std::string scaled(int64_t value) {
  const int64_t res = A_____A.BITRES;
  return std::to_string(res == 0 ? 0 : value / res);
}

}  // namespace

std::string Get_Param_Val(int64_t index, int64_t value) {
  const A_____A_Globals& a = A_____A;
  switch (index) {
    case 17: case 18: case 19: case 20: case 23: case 24: case 25:
    case 27: case 28: case 29: case 30: case 31: case 32: case 33: case 35:
    case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43:
    case 44: case 45: case 95:
      return scaled(value);
    case 21: case 22: case 26: case 34:
      return scaled(value - 32768);
    case 99: case 101:
      // The value holds two 7-bit halves, each shown offset by 64. For example, 8256 gives
      // 8256/128 = 64 and 8256%128 = 64, so the text is "0 : 0".
      return std::to_string(value / 128 - 64) + " : " + std::to_string(value % 128 - 64);
    case 73: case 102: case 103:
      return Label(a.PITBNDAMT, value);
    case 74: case 75:
      // This list shows both poles with the second pole's texts.
      return Label(a.FILbpoleSEL, value);
    case 111:
      return {};
    case 105: case 106:
      return std::to_string(value);
    case 107: case 108: case 109: case 110:
      return value != 0 ? "ON" : "OFF";
    default:  // the rest by their value-label tables; 16 and 104 (their sliders pass 0-255 unscaled) have none
      return Module_New_Module::ValueLabel(index, value);
  }
}

}  // namespace Gene_Module
