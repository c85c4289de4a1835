#pragma once
// The write of the "Write Panel": one program into one slot of a user bank of
// the instrument under a chosen name and category.

#include <cstdint>
#include <memory>
#include <string>

class Rodo_Program;

namespace WritePanelRules {

// The list row of program `slot` (0-127) of bank `bank`: "A-001  " and the stored name.
std::string RowText(int64_t bank, int64_t slot);

// A new record holding the edit buffer as a 149-byte panel dump.
std::shared_ptr<Rodo_Program> EditBufferProgram();

// Writes a copy of `program` named `name` (fitted to 24 bytes) with category
// `category` into slot `slot` of user bank `bank` (0-6): bank select, program
// change, the program-write message, bank select and program change again; the
// editor's copy of the bank, the current bank and program follow and the bank
// window's grid shows the bank. `program` itself is not changed. A bank outside
// 0-6, a slot outside 0-127 or a program without 149 bytes of data: nothing
// happens and the result is false.
bool Write(const std::shared_ptr<Rodo_Program>& program, int64_t bank, int64_t slot, const std::string& name,
           int64_t category);

}  // namespace WritePanelRules
