#include "model/files/Module_Copy.h"

#include "model/core/A_____A.h"
#include "model/program/Rodo_Program.h"

namespace {

// A new record holding a copy of the program's data, its Name and its Cat;
// nullptr when there is no program or it holds no data.
std::shared_ptr<Rodo_Program> CopyForList(const std::shared_ptr<Rodo_Program>& program) {
  if (!program || !program->DATA) return nullptr;
  auto copy = std::make_shared<Rodo_Program>();
  copy->Cat = program->Cat;
  copy->setDataStr(*program->DATA);
  copy->Name = program->Name;
  return copy;
}

}  // namespace

namespace Module_Copy {

bool Copy_Program(const std::shared_ptr<Rodo_Program>& program) {
  const int64_t i = A_____A.COPY_RODO_COUNT;
  if (i < 0 || i >= static_cast<int64_t>(A_____A.COPY_RODO.size())) return false;
  auto copy = CopyForList(program);
  if (!copy) return false;
  A_____A.COPY_RODO[i] = std::move(copy);
  A_____A.COPY_RODO_COUNT = i + 1;
  return true;
}

}  // namespace Module_Copy

bool A_____A_Globals::DragProgram(const Prog& program) {
  const int64_t i = Drag_Prg_COUNT;
  if (i < 0 || i >= static_cast<int64_t>(Drag_Prg.size())) return false;
  auto copy = CopyForList(program);
  if (!copy) return false;
  Drag_Prg[i] = std::move(copy);
  Drag_Prg_COUNT = i + 1;
  return true;
}
