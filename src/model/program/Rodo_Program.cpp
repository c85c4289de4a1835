#include "model/program/Rodo_Program.h"

Rodo_Program_Hooks RodoProgramHooks;

bool Rodo_Program::OK() const {
  return DATA && DATA->size() == kDataSize;
}
void Rodo_Program::SendEdit() {}
void Rodo_Program::CopyFrom(const Rodo_Program*) {}
std::string Rodo_Program::Category() {
  return {};
}
void Rodo_Program::Initialize() {}
void Rodo_Program::Rename(const std::string&) {}
void Rodo_Program::SetCategory(int64_t) {}
int64_t Rodo_Program::GetCategory() {
  return 0;
}
std::string Rodo_Program::GetPresetName() {
  return {};
}
void Rodo_Program::Display() {}
std::string Rodo_Program::getDataStr() const {
  return DATA ? *DATA : std::string();
}
void Rodo_Program::setDataStr(const std::string& data) {
  DATA = data;
}
void Rodo_Program::SetData(const std::optional<std::string>& data) {
  DATA = data;
}
Rodo_Values Rodo_Program::UnPackMe() const {
  return {};
}
void Rodo_Program::PackMe(std::span<const float>) {}
const std::string& Rodo_Program::DefaultData() {
  static const std::string d(149, '\0');
  return d;
}
