#include "model/files/Plv_Initial_Module.h"

#include <array>

#include "model/core/A_____A.h"

namespace Plv_Initial_Module {

void InitCat() {
  static const std::array<const char*, 32> kNames = {
      "- Not Assigned -", "Piano",    "Organs",   "Strings",   "Clav",  "Pads",        "Soft Lead",
      "Bright Lead",      "Res Lead", "Sync",     "Brass",     "Horn",  "Instruments", "Evolution",
      "Motion",           "Interval", "Synth",    "Vox",       "Bells", "Sequence",    "Percussion",
      "Model D",          "Classic",  "Generic",  "Harmonics", "Ring",  "Noise",       "Soft Bass",
      "Bright Bass",      "Res Bass", "Sub Bass", "Sound FX"};
  for (size_t i = 0; i < kNames.size(); ++i) A_____A.CatLabel[i] = kNames[i];
}

}  // namespace Plv_Initial_Module
