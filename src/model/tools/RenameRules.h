#pragma once
// The rename of a program of the current bank: a copy with the new name and
// category is written to its slot of the instrument and taken back into the
// editor as if received (stored, its grid row redrawn, loaded into the edit buffer).

#include <cstdint>
#include <string>

namespace RenameRules {

// The category a bank program opens with in the rename dialog (0 without a program).
int64_t BankProgramCategory(int64_t slot);

// Renames program `slot` (0-127) of the current bank. A slot outside 0-127 or
// without a 149-byte program: nothing happens and the result is false.
bool RenameBankProgram(int64_t slot, const std::string& name, int64_t category);

}  // namespace RenameRules
