#include "model/program/Rodo_UnPack_Module.h"

namespace Rodo_UnPack_Module {
Decoded Decode(std::string_view) {
  return {};
}
std::string UnPackRodo(std::string_view) {
  return std::string(24, '\0');
}
void UnPackRodoA(std::string_view) {}
void UnPackRodoB(std::string_view) {}
std::array<float, 257> UnPackRodoArr(std::string_view, std::string& name1, std::string& name2, int64_t*) {
  name1.assign(12, '\0');
  name2.assign(12, '\0');
  return {};
}
std::string GetPresetName(std::string_view) {
  return std::string(24, '\0');
}
std::string NameOf(std::string_view) {
  return std::string(24, '\0');
}
int64_t GetCategery(std::string_view) {
  return 0;
}
std::string SetCategory(std::string_view data, int64_t) {
  return std::string(data);
}
}  // namespace Rodo_UnPack_Module
