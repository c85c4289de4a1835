#include "model/core/Module_New_Module.h"

namespace Module_New_Module {

std::array<std::unique_ptr<VdrVirClass>, 201> ParV;
bool VPiano_Win = false;
bool Win_GENE = false;

void ConstructParams() {
  for (int i = 0; i < 200; ++i) {
    ParV[i] = std::make_unique<VdrVirClass>();
    ParV[i]->InitializeMe(i, "", 0, 0, 99999);
  }
}

void reset() {
  for (auto& p : ParV) p.reset();
  VPiano_Win = false;
  Win_GENE = false;
}

}  // namespace Module_New_Module
