#include "model/files/BankBlock.h"

#include <algorithm>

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
  // The name field replaces the name the data holds, so the data is stored
  // without decoding that name first.
  auto p = std::make_shared<Rodo_Program>();
  p->DATA.emplace(s.substr(dataAt, kProgramSize));
  p->Name.assign(s.substr(nameAt, kNameSize));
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
  out.append("xxxxxyyyyyk", 11);
  // The name field: the name padded with blanks or cut to 24 bytes.
  const size_t n = std::min(p.Name.size(), kNameSize);
  out.append(p.Name, 0, n);
  out.append(kNameSize - n, ' ');
  out.append("nnnnnmmmmmjjjjj", 15);
  out += static_cast<char>(static_cast<unsigned char>(p.Cat & 0xFF));
}

}  // namespace BankBlock
