#pragma once
// Programs made for a test from the default program: values changed, a name
// and a category; and what a program holds, decoded.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace zidtest {

// A 149-byte program data string in the panel form (or the bank form), with
// data bytes drawn from the seed (the same seed, the same program), the name
// packed in and the category set.
inline std::string seededProgramData(uint32_t seed, const std::string& name, int64_t cat, bool bankForm = false) {
  std::mt19937 rng(seed);
  std::string d(149, '\0');
  if (bankForm) {
    d[0] = 0x04, d[1] = 0x01, d[2] = 0x00, d[3] = 0x03, d[4] = static_cast<char>(seed & 0x7F);
    d[148] = 0x00;
  } else {
    d[0] = static_cast<char>(0xF0), d[1] = 0x04, d[2] = 0x01, d[3] = 0x00, d[4] = 0x02;
    d[148] = static_cast<char>(0xF7);
  }
  for (size_t i = 5; i < 148; ++i) d[i] = static_cast<char>(rng() & 0x7F);
  d = Rodo_Pack_Module::PutName(d, name);
  return Rodo_UnPack_Module::SetCategory(d, cat);
}

// The default program with the (parameter, value) changes, name (padded or cut
// to 24 characters) and category.
inline std::shared_ptr<Rodo_Program> makeProgram(std::initializer_list<std::pair<int, int64_t>> changes,
                                                 const std::string& name, int64_t cat) {
  auto d = Rodo_UnPack_Module::Decode(Rodo_Program::DefaultData());
  for (auto [p, v] : changes) d.values[static_cast<size_t>(p)] = v;
  const std::string n = Rodo_Program::NameStr(name, 24);
  for (int j = 0; j < 24; ++j) d.name[static_cast<size_t>(j)] = static_cast<unsigned char>(n[static_cast<size_t>(j)]);
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(d.values, d.name, cat)));
  return p;
}

inline Rodo_UnPack_Module::Decoded decodedOf(const std::shared_ptr<Rodo_Program>& p) {
  return Rodo_UnPack_Module::Decode(p->getDataStr());
}

}  // namespace zidtest
