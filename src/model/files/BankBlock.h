#pragma once
// The stored forms of programs shared by the data files: the bank block (128
// program data strings of 149 bytes, then 128 name fields of 24 bytes), the
// all-data file of seven bank blocks, the data-only layout, and the 200-byte
// library record. Files carry no header: a reader tells a file's kind by its
// length alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Rodo_Program;

namespace BankBlock {

using Prog = std::shared_ptr<Rodo_Program>;
using Bank = std::array<Prog, 128>;

constexpr size_t kSlots = 128;
constexpr size_t kBanks = 7;
constexpr size_t kProgramSize = 149;
constexpr size_t kNameSize = 24;
constexpr size_t kDataPart = kSlots * kProgramSize;               // 19,072
constexpr size_t kNamePart = kSlots * kNameSize;                  // 3,072
constexpr size_t kBlockSize = kDataPart + kNamePart;              // 22,144
constexpr size_t kAllDataSize = kBanks * kBlockSize;              // 155,008
constexpr size_t kDataOnlySize = kBanks * kDataPart + kNamePart;  // 136,576
constexpr size_t kRecordSize = 200;                               // library record
constexpr size_t kCategories = 32;
constexpr size_t kCategoryRoom = 10001;  // programs per librarian category

// Offsets inside a library record.
constexpr size_t kRecordNameAt = 160;
constexpr size_t kRecordCatAt = 199;

// True when the record holds a valid program (a 149-byte data string).
bool Valid(const Prog& p);

// Appends the bank block of bank (data strings, then name fields made 24 bytes
// wide from each Name). When a slot holds no valid program nothing is appended,
// false is returned and *error names the slot.
bool AppendBlock(std::string& out, const Bank& bank, size_t bankIndex, std::string* error);

// A new record holding the 149 bytes at dataAt, named by the 24 bytes at nameAt
// exactly as stored. Cat stays 0.
Prog WithNameField(std::string_view s, size_t dataAt, size_t nameAt);

// A new record holding the 149 bytes at dataAt, named from its own data. Cat stays 0.
Prog NamedFromData(std::string_view s, size_t dataAt);

// A new record holding the built-in default program.
Prog DefaultProgram();

// A new record with a copy of p's data (when it has any), its Name and its Cat;
// nullptr for nullptr.
Prog CopyOf(const Prog& p);

// The 200-byte library record of a valid program: data string, "xxxxxyyyyyk",
// name field, "nnnnnmmmmmjjjjj", the category byte (Cat & 0xFF).
void AppendRecord(std::string& out, const Rodo_Program& p);

}  // namespace BankBlock
