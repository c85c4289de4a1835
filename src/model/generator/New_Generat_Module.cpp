#include "model/generator/New_Generat_Module.h"

#include <algorithm>

#include "model/program/Rodo_Program.h"

namespace New_Generat_Module {

std::shared_ptr<Rodo_Program> EVL_EDIT;

int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum) {
  if (value < minimum) return minimum;
  return std::min(value, maximum);
}

}  // namespace New_Generat_Module
