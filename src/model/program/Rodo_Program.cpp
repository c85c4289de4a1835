/*
 * Implements the program record. DATA holds the bytes, and Name and Cat are values read back from
 * them. Every writer (CopyFrom, Initialize, Rename, SetCategory, SetData) passes through
 * setDataStr, which stores the bytes and re-reads Name. Sending and showing go out only through
 * RodoProgramHooks and only for OK records. UnPackMe and PackMe convert between DATA and a float
 * array through Rodo_Layout slots, and UnPackMe also writes the category into the edit buffer.
 */
#include "model/program/Rodo_Program.h"

#include <cmath>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/program/Rodo_Layout.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_UnPack_Module.h"

// This is the only hook set; while its functions are empty, SendEdit and Display do nothing.
Rodo_Program_Hooks RodoProgramHooks;

namespace {

// A value of a values array as a whole number: truncated toward zero over the
// whole 64-bit range (-2^63 <= v < 2^63); a value that is not a number gives 0
// and one beyond 64 bits is held at the end of the range.
inline int64_t truncated(float v) {
  // 2^63 is exactly representable as a float, so the range test is exact, and a cast outside it
  // would be undefined.
  constexpr float k2p63 = 9223372036854775808.0f;
  // Casting truncates toward zero: -3.7f gives -3. A value of 1e19f fails the test and gives
  // INT64_MAX.
  if (v >= -k2p63 && v < k2p63) return static_cast<int64_t>(v);  // false for NaN
  if (std::isnan(v)) return 0;
  return v > 0 ? INT64_MAX : INT64_MIN;
}

}  // namespace

bool Rodo_Program::OK() const {
  return DATA.has_value() && DATA->size() == kDataSize;
}

std::string Rodo_Program::NameStr(const std::string& text, int64_t width) {
  if (width <= 0) return std::string();
  std::string out = text;
  // Pads or cuts by bytes, e.g. "Pad" at width 5 gives "Pad  ", and a 30-byte text at 24 loses its
  // last 6 bytes.
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

void Rodo_Program::SendEdit() {
  if (!OK()) return;
  if (RodoProgramHooks.SendPreset) RodoProgramHooks.SendPreset(getDataStr());
}

void Rodo_Program::Display() {
  if (!OK()) return;
  if (RodoProgramHooks.PanelDump) RodoProgramHooks.PanelDump(getDataStr());
}

void Rodo_Program::CopyFrom(const Rodo_Program* source) {
  if (!source) throw NilObjectException("no program to copy from");
  setDataStr(source->getDataStr());
}

std::string Rodo_Program::Category() {
  const int64_t c = GetCategory();
  // A category outside the label table gives an empty label instead of an out-of-range read.
  return (c >= 0 && c < static_cast<int64_t>(A_____A.CatLabel.size())) ? A_____A.CatLabel[c] : std::string();
}

void Rodo_Program::Initialize() {
  setDataStr(DefaultData());
}

void Rodo_Program::Rename(const std::string& newName) {
  // getDataStr throws before anything changes when there is no data; Name is set last so it holds
  // the fitted text rather than what setDataStr decoded.
  const std::string data = Rodo_Pack_Module::PutName(getDataStr(), newName);
  setDataStr(data);
  Name = NameStr(newName, 24);
}

void Rodo_Program::SetCategory(int64_t category) {
  setDataStr(Rodo_UnPack_Module::SetCategory(getDataStr(), category));
}

int64_t Rodo_Program::GetCategory() {
  if (!OK()) return 0;
  // Cat is refreshed only for OK records; otherwise it keeps its old value.
  Cat = Rodo_UnPack_Module::GetCategery(*DATA);
  return Cat;
}

std::string Rodo_Program::GetPresetName() {
  if (!DATA) throw NilObjectException("program has no data");
  Rodo_UnPack_Module::NameInto(*DATA, Name);
  return Name;
}

std::string Rodo_Program::getDataStr() const {
  if (!DATA) throw NilObjectException("program has no data");
  return *DATA;
}

void Rodo_Program::setDataStr(const std::string& data) {
  // Bytes of any length are accepted, so OK can be false afterward; NameInto reads bytes past the
  // end as 0.
  DATA = data;
  Rodo_UnPack_Module::NameInto(*DATA, Name);
}

void Rodo_Program::SetData(const std::optional<std::string>& data) {
  if (!data) throw NilObjectException("no data to store");
  setDataStr(*data);
}

Rodo_Values Rodo_Program::UnPackMe() const {
  if (!DATA) throw NilObjectException("program has no data");
  Rodo_Layout::Slots slots;
  Rodo_Layout::Unpack(*DATA, slots);
  Rodo_Values values{};
  for (int i = 0; i < 112; ++i) values[i] = static_cast<float>(slots[i]);
  // Slots 112-119 are skipped, so values 112-119 stay 0.
  for (int i = Rodo_Layout::kNameSlot; i < Rodo_Layout::kSlots; ++i) values[i] = static_cast<float>(slots[i]);
  // Although the method is const, this call changes the edit buffer's category.
  Module_New_Module::StoreCategory(slots[Rodo_Layout::kCategorySlot], ParamOrigin::Program, false);
  return values;
}

void Rodo_Program::PackMe(std::span<const float> values) {
  // The size check comes before any write, so a short span leaves DATA and Name as they were.
  if (values.size() < 144) throw std::out_of_range("values array shorter than 144 elements");
  Rodo_Layout::Slots slots{};
  for (int i = 0; i < 112; ++i) slots[i] = truncated(values[i]);
  for (int i = Rodo_Layout::kNameSlot; i < Rodo_Layout::kSlots; ++i) slots[i] = truncated(values[i]);
  // The category comes from A_____A.CatBit and never from the values array.
  slots[Rodo_Layout::kCategorySlot] = A_____A.CatBit;
  // The record's own buffer is reused; nothing else ever holds it.
  if (!DATA) DATA.emplace();
  std::string& data = *DATA;
  // assign fixes the length at 149 zeros, so PutHead's writes at offsets 0-4 and 148 stay in
  // range.
  data.assign(kDataSize, '\0');
  Rodo_Pack_Module::PutHead(data);
  Rodo_Layout::Pack(slots, reinterpret_cast<uint8_t*>(data.data()) + Rodo_Layout::kFirstDataOffset);
  Rodo_UnPack_Module::NameInto(data, Name);
}

const std::string& Rodo_Program::DefaultData() {
  // The explicit length kDataSize is needed because the literal contains zero bytes, which would
  // end a constructor that reads a plain C string.
  static const std::string kDefault(
      "\xF0\x04\x01\x00\x02\x03\x4C\x1C\x5C\x11\x40\x46\x02\x19\x00\x00"  // 0
      "\x00\x10\x10\x00\x00\x30\x03\x00\x3F\x03\x60\x26\x00\x68\x00\x58"  // 16
      "\x00\x00\x00\x00\x40\x00\x00\x02\x00\x0B\x00\x2C\x00\x30\x01\x00"  // 32
      "\x04\x00\x10\x00\x40\x00\x00\x02\x00\x08\x00\x20\x00\x00\x01\x00"  // 48
      "\x00\x00\x18\x7C\x7F\x00\x00\x02\x00\x00\x00\x00\x78\x7F\x01\x00"  // 64
      "\x05\x00\x00\x00\x00\x70\x7F\x03\x00\x0A\x00\x70\x7F\x4B\x6E\x76"  // 80
      "\x6F\x3F\x00\x00\x3A\x50\x64\x15\x1B\x57\x0C\x1D\x10\x20\x40\x00"  // 96
      "\x01\x02\x04\x51\x32\x66\x42\x55\x63\x46\x0E\x08\x28\x52\x1E\x1D"  // 112
      "\x02\x10\x06\x00\x19\x00\x66\x00\x00\x70\x1F\x06\x00\x00\x00\x04"  // 128
      "\x04\x00\x20\x20\xF7"                                              // 144
      ,
      kDataSize);
  return kDefault;
}
