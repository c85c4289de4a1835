/*
 * Gives the edit buffer Copy, Paste and Initialize. Copy packs the panel into clipboard slot 0,
 * sets the clipboard count to 1 and enables Paste. Paste sends slot 0 back when it holds a valid
 * program, and Initialize sends a freshly initialized program.
 */
#include "model/files/Rodo_Functions_Module.h"

#include <memory>

#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"

namespace Rodo_Functions_Module {

void COPYPANELFUN() {
  const std::string name = A_____A.MV_Name[0] + A_____A.MV_Name[1];
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackRodo()));
  p->Cat = 0;
  p->Name = name;
  A_____A.COPY_RODO[0] = std::move(p);
  A_____A.COPY_RODO_COUNT = 1;
  Files_Hooks::EnablePaste();
}

void PASTEPANELFUN() {
  const auto& p = A_____A.COPY_RODO[0];
  if (p && p->OK()) p->SendEdit();
}

void INITIALPANELFUN() {
  Rodo_Program p;
  p.Initialize();
  p.SendEdit();
}

}  // namespace Rodo_Functions_Module
