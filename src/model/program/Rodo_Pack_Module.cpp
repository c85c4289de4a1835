#include "model/program/Rodo_Pack_Module.h"

#include "model/program/Rodo_Program.h"

namespace Rodo_Pack_Module {
std::string PackRodo() {
  return std::string(143, '\0');
}
std::string PackValues(const std::array<int64_t, 112>&, const std::array<int64_t, 24>&, int64_t) {
  return std::string(143, '\0');
}
std::string PanelDump(const std::string& data143) {
  return data143;
}
std::string PutName(std::string_view data, const std::string&) {
  return std::string(data);
}
std::shared_ptr<Rodo_Program> RenamePreset(const std::shared_ptr<Rodo_Program>&, const std::string&) {
  return std::make_shared<Rodo_Program>();
}
}  // namespace Rodo_Pack_Module
