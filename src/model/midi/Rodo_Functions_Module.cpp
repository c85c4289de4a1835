#include "model/midi/Rodo_Functions_Module.h"

namespace Rodo_Functions_Module {

bool SaveX = false;

void reset() {
  SaveX = false;
}

}  // namespace Rodo_Functions_Module
