/*
 * Decodes program data strings by running Rodo_Layout::Unpack into Slots. The slots are then
 * either returned (Decode, UnPackRodoArr, and the name and category readers) or written into the
 * edit buffer through Module_New_Module's store functions, with origin Program and notification
 * off. Each edit-buffer loader first checks the table entries it will write, so a missing entry
 * throws before any store. GetCategery and SetCategory work directly on offsets 16 and 17.
 */
#include "model/program/Rodo_UnPack_Module.h"

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/program/Rodo_Layout.h"
#include "model/program/Rodo_Program.h"

namespace Rodo_UnPack_Module {

namespace {

constexpr int kParams = 112;

// The byte at `offset`, top bit cleared; 0 past the end.
inline int64_t byteAt(std::string_view s, size_t offset) {
  // The top bit is cleared, so a stray 0xC8 reads as 0x48.
  return offset < s.size() ? (static_cast<uint8_t>(s[offset]) & 0x7F) : 0;
}

std::string nameBytes(const Rodo_Layout::Slots& slots) {
  std::string name(24, '\0');
  for (int k = 0; k < 24; ++k) name[k] = static_cast<char>(slots[Rodo_Layout::kNameSlot + k]);
  return name;
}

// The string that holds a program data string's bytes at their offsets, given
// a string whose first byte was dropped.
std::string restoreFirstByte(std::string_view s) {
  // Putting a zero byte in front moves every byte back to its own offset; the restored byte 0 is
  // head and is never read.
  std::string data(1, '\0');
  data.append(s);
  return data;
}

void checkTable(int first, int last) {
  // Every check runs before any store, so a throw leaves the edit buffer untouched.
  for (int i = first; i <= last; ++i)
    if (!Module_New_Module::ParV[i]) throw NilObjectException("parameter table not built");
}

void storeParams(const Rodo_Layout::Slots& slots, int first, int last) {
  // The range is inclusive, e.g. 43..101 passes 59 values starting at parameter 43.
  const std::span<const int64_t> values(slots.data() + first, static_cast<size_t>(last - first + 1));
  Module_New_Module::StoreValues(first, values, ParamOrigin::Program, false);
}

// The name through the edit buffer's writer, which keeps its home, its table
// entries and the two halves shown as one.
void storeName(const Rodo_Layout::Slots& slots) {
  std::array<int64_t, 24> codes{};
  for (int k = 0; k < 24; ++k) codes[static_cast<size_t>(k)] = slots[Rodo_Layout::kNameSlot + k];
  Module_New_Module::StoreName(codes, ParamOrigin::Program, false);
}

void storeCategory(const Rodo_Layout::Slots& slots) {
  Module_New_Module::StoreCategory(slots[Rodo_Layout::kCategorySlot], ParamOrigin::Program, false);
}

}  // namespace

Decoded Decode(std::string_view data) {
  Rodo_Layout::Slots slots;
  Rodo_Layout::Unpack(data, slots);
  Decoded d;
  for (int i = 0; i < kParams; ++i) d.values[i] = slots[i];
  for (int k = 0; k < 24; ++k) d.name[k] = slots[Rodo_Layout::kNameSlot + k];
  d.category = slots[Rodo_Layout::kCategorySlot];
  return d;
}

void UnPackRodoA(std::string_view s) {
  checkTable(43, 101);
  Rodo_Layout::Slots slots;
  // Each half decodes the whole string but stores only its own parameters; together A and B cover
  // 0-111, the name and the category.
  Rodo_Layout::Unpack(restoreFirstByte(s), slots);
  storeParams(slots, 43, 101);
  storeName(slots);
}

void UnPackRodoB(std::string_view s) {
  checkTable(0, 42);
  checkTable(102, 111);
  Rodo_Layout::Slots slots;
  Rodo_Layout::Unpack(restoreFirstByte(s), slots);
  storeParams(slots, 0, 42);
  storeParams(slots, 102, 111);
  storeCategory(slots);
}

std::string UnPackRodo(std::string_view msg) {
  // One decode serves both halves.
  checkTable(0, kParams - 1);
  Rodo_Layout::Slots slots;
  Rodo_Layout::Unpack(msg, slots);
  // All 112 parameters go in one store call, after the whole table has been checked.
  storeParams(slots, 0, kParams - 1);
  storeName(slots);
  storeCategory(slots);
  // The name returned comes from the same decoded slots that were stored.
  return nameBytes(slots);
}

std::array<float, 257> UnPackRodoArr(std::string_view data, std::string& name1, std::string& name2, int64_t* category) {
  Rodo_Layout::Slots slots;
  Rodo_Layout::Unpack(data, slots);
  std::array<float, 257> values{};
  // Elements 112-256 keep the 0 from value-initialisation.
  for (int i = 0; i < kParams; ++i) values[i] = static_cast<float>(slots[i]);
  const std::string name = nameBytes(slots);
  // Bytes 0-11 of the name go to name1 and bytes 12-23 to name2.
  name1 = name.substr(0, 12);
  name2 = name.substr(12, 12);
  if (category) *category = slots[Rodo_Layout::kCategorySlot];
  return values;
}

std::string NameOf(std::string_view data) {
  std::string name;
  NameInto(data, name);
  return name;
}

void NameInto(std::string_view data, std::string& name) {
  Rodo_Layout::ReadName(data, name);
}

std::string GetPresetName(std::string_view message) {
  // Dropping the first byte puts d1 at offset 5, where NameOf expects it; an empty message stays
  // empty.
  return NameOf(message.empty() ? message : message.substr(1));
}

int64_t GetCategery(std::string_view data) {
  // Bits 3-6 of offset 16 give the low four bits and bit 0 of offset 17 gives bit 4. For example,
  // 0x28 and 0x01 give 5 + 16 = 21.
  return (byteAt(data, 16) >> 3) + (byteAt(data, 17) & 1) * 16;
}

std::string SetCategory(std::string_view data, int64_t category) {
  // The mask keeps the low 5 bits: -1 becomes 31 and 37 becomes 5.
  const uint64_t c = static_cast<uint64_t>(category) & 31u;
  const auto raw = [&](size_t off) -> unsigned { return off < data.size() ? static_cast<uint8_t>(data[off]) : 0u; };
  // Only the category's own bits change; the others (a stray top bit too) stay.
  const char new16 = static_cast<char>((raw(16) & ~0x78u) | ((c & 15u) << 3));
  const char new17 = static_cast<char>((raw(17) & ~1u) | (c >> 4));
  std::string out(data.substr(0, 16));
  out += new16;
  out += new17;
  // Bytes from offset 18 on are copied unchanged; shorter inputs end after the two new bytes.
  if (data.size() > 18) out.append(data.substr(18));
  return out;
}

}  // namespace Rodo_UnPack_Module
