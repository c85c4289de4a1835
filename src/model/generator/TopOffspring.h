#pragma once
// The store of kept children, A_____A.TopKids with A_____A.TopKidsCount:
// entries 0 to count - 1 in order of addition, each a record of its own holding
// a copy of the program that was added. Clearing resets the count only; later
// appends overwrite the old records from index 0 on. The generator panel and
// the genetics window both keep their children here; the windows change it
// through TopOffspringModel (src/ui/generator), which lists it.

#include <cstdint>
#include <memory>
#include <string>

class Rodo_Program;

namespace TopOffspring {

// Number of entries the store can hold (indices 0-20000).
constexpr int64_t kCapacity = 20001;

// Entries in use: A_____A.TopKidsCount held within 0 and kCapacity.
int64_t Count();

// Appends a new record holding a copy of source's data (its Name read back from
// the data, its Cat 0). The index of the new entry, or -1 with nothing changed
// when source is not a program (Rodo_Program::OK) or the store is full.
int64_t Append(const std::shared_ptr<Rodo_Program>& source);

// Sets the count to 0; the records stay.
void Clear();

// Entry index, or nullptr when index is not in use.
std::shared_ptr<Rodo_Program> Entry(int64_t index);

// The number a list shows for entry index: index + 1 with at least three
// digits ("001" … "999", "1000" …).
std::string Number(int64_t index);

}  // namespace TopOffspring
