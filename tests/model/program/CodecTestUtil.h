#pragma once
// Small helpers shared by the program codec tests.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"

namespace codectest {

// "F0 04 01" -> the bytes.
inline std::string hex(const std::string& text) {
  std::istringstream in(text);
  std::string out, tok;
  while (in >> tok) out += static_cast<char>(std::stoi(tok, nullptr, 16));
  return out;
}

inline int at(const std::string& s, size_t offset) {
  return static_cast<uint8_t>(s.at(offset));
}

// A panel-form string around 143 data bytes, device id 0.
inline std::string panel(const std::string& data143) {
  return hex("F0 04 01 00 02") + data143 + hex("F7");
}

// The values the built-in default program decodes to (parameters 0-111).
inline std::vector<int64_t> defaultValues() {
  return {3,     38,    0,     0,     7,     1,    27,    0,     1,     0,     26,    0,     5,     0,
          25,    0,     0,     39680, 26624, 5632, 0,     32768, 32768, 45056, 45056, 45056, 32768, 32768,
          32768, 32768, 32768, 32768, 32768, 0,    49152, 65520, 32768, 0,     0,     65520, 40960, 0,
          0,     65520, 40960, 49152, 3,     7,    7,     3,     2,     2,     3,     5,     5,     5,
          1,     1,     1,     1,     1,     0,    1,     1,     1,     1,     1,     1,     1,     0,
          0,     0,     0,     0,     3,     3,    0,     0,     0,     0,     17,    1,     0,     0,
          18,    1,     0,     0,     19,    1,    0,     0,     0,     0,     255,   24,    0,     0,
          0,     8256,  0,     8256,  1,     8,    0,     48,    1,     1,     0,     0,     0,     0};
}

inline const std::string kDefaultName = std::string("Preset      Default PROG");

// Fresh shared state with a built parameter table.
inline void freshState() {
  A_____A.reset();
  A_____A.QHEAD = hex("F0 04 01");
  Module_New_Module::reset();
  Module_New_Module::ConstructParams();
}

}  // namespace codectest
