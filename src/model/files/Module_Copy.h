#pragma once
// The program clipboard (A_____A.COPY_RODO with A_____A.COPY_RODO_COUNT) and the
// drag list (A_____A.Drag_Prg with A_____A.Drag_Prg_COUNT, filled by
// A_____A.DragProgram): lists of copies, each a record of its own.

#include <memory>

class Rodo_Program;

namespace Module_Copy {

// Appends a copy of program (its data, Name and Cat) to the clipboard. Callers
// set A_____A.COPY_RODO_COUNT to 0 first. A missing program, one without data,
// or a full clipboard (10,001 entries) changes nothing and gives false.
bool Copy_Program(const std::shared_ptr<Rodo_Program>& program);

}  // namespace Module_Copy
