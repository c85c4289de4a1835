// The program decoders on strings of any length, and the codec's round trip:
// decode, pack, decode gives the same values, name and category.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zidfuzz::usePrivatePrefs();
  zidfuzz::freshState();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view s(reinterpret_cast<const char*>(data), size);

  // Every decoder takes any length.
  const auto d = Rodo_UnPack_Module::Decode(s);
  ZID_FUZZ_CHECK(d.category >= 0 && d.category <= 31);
  for (int64_t c : d.name) ZID_FUZZ_CHECK(c >= 0 && c <= 255);
  std::string n1, n2;
  int64_t cat = -1;
  const auto arr = Rodo_UnPack_Module::UnPackRodoArr(s, n1, n2, &cat);
  ZID_FUZZ_CHECK(cat == d.category);
  for (int i = 0; i < 112; ++i) ZID_FUZZ_CHECK(static_cast<int64_t>(arr[static_cast<size_t>(i)]) == d.values[static_cast<size_t>(i)]);
  ZID_FUZZ_CHECK(Rodo_UnPack_Module::NameOf(s).size() == 24);
  ZID_FUZZ_CHECK(Rodo_UnPack_Module::GetPresetName(s).size() == 24);
  ZID_FUZZ_CHECK(Rodo_UnPack_Module::GetCategery(s) == d.category);
  const std::string withCat = Rodo_UnPack_Module::SetCategory(s, size % 32);
  // (A string shorter than 18 bytes gets the two category bytes right after
  // its first bytes, as the format's rule says, so they are not read back.)
  if (size >= 18) ZID_FUZZ_CHECK(Rodo_UnPack_Module::GetCategery(withCat) == static_cast<int64_t>(size % 32));
  const std::string name = Rodo_UnPack_Module::UnPackRodo(s);
  ZID_FUZZ_CHECK(name.size() == 24);

  // Round trip: what was decoded packs to data that decodes to the same.
  const std::string packed = Rodo_Pack_Module::PackValues(d.values, d.name, d.category);
  std::string again(5, '\0');
  again += packed;
  again += '\xF7';
  const auto d2 = Rodo_UnPack_Module::Decode(again);
  // The packer always sets the fixed bits of the layout; parameter 73 is one.
  auto expected = d.values;
  expected[73] = 1;
  ZID_FUZZ_CHECK(d2.values == expected);
  ZID_FUZZ_CHECK(d2.name == d.name);
  ZID_FUZZ_CHECK(d2.category == d.category);

  // And through a program record with a new name.
  if (size >= 149) {
    auto p = std::make_shared<Rodo_Program>();
    p->setDataStr(std::string(s.substr(0, 149)));
    auto r = Rodo_Pack_Module::RenamePreset(p, std::string(s.substr(0, 24)));
    const std::string& rd = r->getDataStr();
    for (size_t off = 101; off <= 127; ++off) ZID_FUZZ_CHECK(static_cast<unsigned char>(rd[off]) < 0x80);
    const auto d3 = Rodo_UnPack_Module::Decode(rd);
    ZID_FUZZ_CHECK(d3.category == d.category);
  }
  return 0;
}
