/*
 * Appends to, clears and reads the kept-children store in A_____A through its count. Count clamps
 * the raw TopKidsCount, so every index check here stays within 0 and kCapacity.
 */
#include "model/generator/TopOffspring.h"

#include <algorithm>

#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/program/Rodo_Program.h"

namespace TopOffspring {

int64_t Count() { return std::clamp<int64_t>(A_____A.TopKidsCount, 0, kCapacity); }

int64_t Append(const std::shared_ptr<Rodo_Program>& source) {
  if (!source || !source->OK()) return -1;
  const int64_t index = Count();
  if (index >= kCapacity) return -1;
  auto entry = std::make_shared<Rodo_Program>();
  entry->CopyFrom(source.get());
  // A kept child never carries the source's category.
  entry->Cat = 0;
  A_____A.TopKids[static_cast<size_t>(index)] = std::move(entry);
  // The count is raised only once the record is in place.
  A_____A.TopKidsCount = index + 1;
  return index;
}

void Clear() { A_____A.TopKidsCount = 0; }

std::shared_ptr<Rodo_Program> Entry(int64_t index) {
  if (index < 0 || index >= Count()) return nullptr;
  return A_____A.TopKids[static_cast<size_t>(index)];
}

std::string Number(int64_t index) { return newClassModule::ThreeDigits(index + 1); }

}  // namespace TopOffspring
