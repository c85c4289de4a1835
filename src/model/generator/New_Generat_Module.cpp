#include "model/generator/New_Generat_Module.h"

#include <algorithm>

#include "model/program/Rodo_Program.h"

namespace New_Generat_Module {

std::shared_ptr<Rodo_Program> EVL_EDIT;
std::array<std::shared_ptr<Rodo_Program>, 128> Morphers{};

int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum) {
  if (value < minimum) return minimum;
  return std::min(value, maximum);
}

std::string AssertString(const std::string& text, size_t n) {
  if (text.size() >= n) return text.substr(0, n);
  return text + std::string(n - text.size(), ' ');
}

}  // namespace New_Generat_Module
