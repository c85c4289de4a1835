#include "model/files/Plv_FileM_Module.h"

namespace Plv_FileM_Module {

std::string NameStr(const std::string& text, int64_t width) {
  if (width <= 0) return std::string();
  std::string out = text;
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

}  // namespace Plv_FileM_Module
