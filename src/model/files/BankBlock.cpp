#include "model/files/BankBlock.h"

#include "model/files/Plv_FileM_Module.h"
#include "model/program/Rodo_Program.h"

namespace BankBlock {

bool Valid(const Prog& p) {
  return p && p->OK();
}

bool AppendBlock(std::string& out, const Bank& bank, size_t bankIndex, std::string* error) {
  for (size_t p = 0; p < kSlots; ++p) {
    if (!Valid(bank[p])) {
      if (error) {
        *error = "bank " + std::string(1, static_cast<char>('A' + bankIndex)) + ", program " + std::to_string(p + 1) +
                 " holds no program";
      }
      return false;
    }
  }
  out.reserve(out.size() + kBlockSize);
  for (size_t p = 0; p < kSlots; ++p) out += *bank[p]->DATA;
  for (size_t p = 0; p < kSlots; ++p) out += Plv_FileM_Module::NameStr(bank[p]->Name, kNameSize);
  return true;
}

Prog WithNameField(std::string_view s, size_t dataAt, size_t nameAt) {
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(std::string(s.substr(dataAt, kProgramSize)));
  p->Name = std::string(s.substr(nameAt, kNameSize));
  return p;
}

Prog NamedFromData(std::string_view s, size_t dataAt) {
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(std::string(s.substr(dataAt, kProgramSize)));  // Name decoded from the data
  return p;
}

Prog DefaultProgram() {
  auto p = std::make_shared<Rodo_Program>();
  p->Initialize();
  return p;
}

Prog CopyOf(const Prog& p) {
  if (!p) return nullptr;
  auto c = std::make_shared<Rodo_Program>();
  c->DATA = p->DATA;
  c->Name = p->Name;
  c->Cat = p->Cat;
  return c;
}

void AppendRecord(std::string& out, const Rodo_Program& p) {
  out += *p.DATA;
  out += "xxxxxyyyyyk";
  out += Plv_FileM_Module::NameStr(p.Name, kNameSize);
  out += "nnnnnmmmmmjjjjj";
  out += static_cast<char>(static_cast<unsigned char>(p.Cat & 0xFF));
}

}  // namespace BankBlock
