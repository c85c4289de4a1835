#pragma once
// Decoding of program data strings: into the edit buffer, into arrays of
// values, and the name and category fields alone.
//
// Offsets are 0-based positions in the 149-byte program data string; the head
// (0-4) and the tail (148) are never read. A byte past the end of a string reads
// as 0, so no decoder fails on a short or empty string. Data bytes are taken
// with their top bit cleared (a valid dump never sets it), so every decoded
// value fits its field: a category is 0-31, a name code 0-255.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Rodo_UnPack_Module {

// Everything a program data string holds, decoded.
struct Decoded {
  std::array<int64_t, 112> values{};  // parameters 0-111; 73 is offset 99 bit 6
  std::array<int64_t, 24> name{};     // name codes; characters 11 and 23 are 0-127
  int64_t category = 0;               // 0-31
};

// The pure decoder of a whole program data string (offset 5 = d1).
Decoded Decode(std::string_view data);

// Loads a program data string into the edit buffer through its writer
// (Module_New_Module's store functions, telling no one): parameters 0-111, the
// name (A_____A.PresetName, its entries 120-143 and A_____A.MV_Name) and
// A_____A.CatBit. Nothing is sent, redrawn or clamped. Returns the 24-byte name.
std::string UnPackRodo(std::string_view msg);

// The two halves of UnPackRodo. `s` is the program data string without its
// first byte (its 1-based position k is offset k).
// A: parameters 43-101 and the name. B: parameters 0-42, 102-111 and A_____A.CatBit.
void UnPackRodoA(std::string_view s);
void UnPackRodoB(std::string_view s);

// Decodes a program data string into a new array of 257 values (elements
// 0-111 the parameters, all others 0) and the name as two 12-byte halves. The
// edit buffer and A_____A.CatBit are left alone; the category goes to
// *category when given.
std::array<float, 257> UnPackRodoArr(std::string_view data, std::string& name1, std::string& name2,
                                     int64_t* category = nullptr);

// The 24-byte name of a program whose d1 stands at offset 6: a 154-byte
// bank-program message, or a blank followed by a program data string.
std::string GetPresetName(std::string_view message);

// The 24-byte name of a program data string (d1 at offset 5).
std::string NameOf(std::string_view data);
// The same, written into `name` (which becomes 24 bytes long).
void NameInto(std::string_view data, std::string& name);

// The category (0-31) of a program data string.
int64_t GetCategery(std::string_view data);

// A copy of the program data string carrying the category's low 5 bits; only
// bits 3-6 of offset 16 and bit 0 of offset 17 change. An input shorter than 18
// bytes gives its first bytes (up to 16) followed by the two category bytes.
std::string SetCategory(std::string_view data, int64_t category);

}  // namespace Rodo_UnPack_Module
