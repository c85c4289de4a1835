/*
 * Builds program data strings from values. Either the edit buffer's parameter table or a given
 * array, together with a name and a category, is laid into a Rodo_Layout::Slots array, and
 * Rodo_Layout::Pack turns that array into the data bytes. PanelDump and PutHead wrap those bytes
 * in the head and tail. PutName and RenamePreset rewrite only the name field of an existing data
 * string. Nothing here writes to the edit buffer.
 */
#include "model/program/Rodo_Pack_Module.h"

#include <algorithm>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/program/Rodo_Layout.h"
#include "model/program/Rodo_Program.h"

namespace Rodo_Pack_Module {

namespace {

constexpr int kParams = 112;

// Pack writes straight into the buffer of a zero-filled string of kDataBytes, so the result always
// has exactly that length.
std::string packSlots(const Rodo_Layout::Slots& slots) {
  std::string out(Rodo_Layout::kDataBytes, '\0');
  Rodo_Layout::Pack(slots, reinterpret_cast<uint8_t*>(out.data()));
  return out;
}

}  // namespace

std::string PackRodo() {
  Rodo_Layout::Slots slots{};
  for (int i = 0; i < kParams; ++i) {
    // The kNoField slot keeps the 0 from value-initialisation, and its table entry may be absent
    // without throwing.
    if (i == Module_New_Module::Param::kNoField) continue;
    const auto& entry = Module_New_Module::ParV[i];
    // The throw comes before any packing, and only local slots have been filled, so a missing
    // entry changes nothing outside this call.
    if (!entry) throw NilObjectException("parameter table not built");
    slots[i] = entry->xValue();
  }
  slots[Rodo_Layout::kCategorySlot] = A_____A.CatBit;
  for (int k = 0; k < 24; ++k) slots[Rodo_Layout::kNameSlot + k] = A_____A.PresetName[k];
  return packSlots(slots);
}

std::string PackValues(const std::array<int64_t, 112>& values, const std::array<int64_t, 24>& name, int64_t category) {
  Rodo_Layout::Slots slots{};
  for (int i = 0; i < kParams; ++i) slots[i] = values[i];
  slots[Rodo_Layout::kCategorySlot] = category;
  for (int k = 0; k < 24; ++k) slots[Rodo_Layout::kNameSlot + k] = name[k];
  return packSlots(slots);
}

std::string Head() {
  // A head of any length other than three is ignored in favour of the default, so the device id
  // and the data keep offsets 3 onward.
  if (A_____A.QHEAD.size() == 3) return A_____A.QHEAD;
  return std::string("\xF0\x04\x01", 3);
}

void PutHead(std::string& data) {
  // The one rule of the head: three bytes, so the data keeps its offsets.
  const std::string head = Head();
  data[0] = head[0];
  data[1] = head[1];
  data[2] = head[2];
  // Only the low 7 bits of the device id are kept, e.g. 0x91 becomes 0x11.
  data[3] = static_cast<char>(A_____A.Dev_ID & 0x7F);
  data[4] = '\x02';
  data[148] = '\xF7';
}

std::string PanelDump(const std::string& data143) {
  std::string out(Rodo_Program::kDataSize, '\0');
  PutHead(out);
  // Longer input is cut at kDataBytes; shorter input leaves the zeros from the constructor after
  // it.
  const size_t n = std::min(data143.size(), static_cast<size_t>(Rodo_Layout::kDataBytes));
  std::copy_n(data143.begin(), n, out.begin() + Rodo_Layout::kFirstDataOffset);
  return out;
}

std::string PutName(std::string_view data, const std::string& newName) {
  std::string out(data);
  Rodo_Layout::WriteName(out, Rodo_Program::NameStr(newName, 24));
  return out;
}

std::shared_ptr<Rodo_Program> RenamePreset(const std::shared_ptr<Rodo_Program>& program, const std::string& newName) {
  if (!program) throw NilObjectException("no program to rename");
  const std::string source = program->getDataStr();  // throws without data
  auto r = std::make_shared<Rodo_Program>();
  // setDataStr decodes Name from the new bytes; the next line then replaces it with the fitted
  // text, and Cat stays at its default 0.
  r->setDataStr(PutName(source, newName));
  r->Name = Rodo_Program::NameStr(newName, 24);
  return r;
}

}  // namespace Rodo_Pack_Module
