/*
 * Turns one parameter's current value into display text. It tests, in a fixed order, for a
 * value-label table and then for groups of indices with their own number format. The first rule
 * that matches wins, so a parameter with a label table never reaches the numeric rules.
 */
#include "model/views/classic/ParLabel.h"

#include "model/core/A_____A.h"
#include "model/core/Label.h"
#include "model/core/Module_New_Module.h"
#include "model/core/VdrVirClass.h"

namespace Rodo_Edit_Module {

namespace {

bool in(int64_t i, std::initializer_list<int64_t> set) {
  for (int64_t k : set)
    if (k == i) return true;
  return false;
}

// An empty parameter slot reads as 0.
int64_t valueOf(int64_t index) {
  const auto& p = Module_New_Module::ParV[static_cast<std::size_t>(index)];
  return p ? p->xValue() : 0;
}

// A resolution of 0 shows 0 rather than failing.
int64_t byResolution(int64_t v) {
  return A_____A.BITRES == 0 ? 0 : v / A_____A.BITRES;
}

}  // namespace

std::string ParLabel(int64_t i) {
  if (i < 0 || i > 199) return {};
  if (Module_New_Module::ParamDefinition(i).Labels != Module_New_Module::LabelTable::None)
    return Module_New_Module::ValueLabel(i, valueOf(i));
  if (i == 16 || i == 104) return std::to_string(valueOf(i) / 256);
  // These four are centred on 32768: with a BITRES of 4, 32776 shows 2 and 32760 shows -2.
  if (in(i, {21, 22, 26, 34})) return std::to_string(byResolution(valueOf(i) - 32768));
  if (i >= 17 && i <= 45) return std::to_string(byResolution(valueOf(i)));
  if (i == 95) return std::to_string(valueOf(i));
  if (i == 99 || i == 101) {
    const int64_t v = valueOf(i);
    // A value outside 14 bits has no pair of halves.
    if (v < 0 || v > 16383) return {};
    // Splits the 14-bit value into its high and low 7 bits, each looked up in PGMHiLo: 300 gives
    // halves 2 and 44.
    return Label(A_____A.PGMHiLo, (v / 128) % 128) + "    :    " + Label(A_____A.PGMHiLo, v % 128);
  }
  if (i >= 107 && i <= 110) return valueOf(i) != 0 ? "ON" : "OFF";
  return {};
}

}  // namespace Rodo_Edit_Module
