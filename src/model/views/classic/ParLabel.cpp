#include "model/views/classic/ParLabel.h"

#include "model/core/A_____A.h"
#include "model/core/Label.h"
#include "model/core/Module_New_Module.h"
#include "model/core/VdrVirClass.h"

namespace Rodo_Edit_Module {

namespace {

bool in(int64_t i, std::initializer_list<int64_t> set) {
  for (int64_t k : set)
    if (k == i) return true;
  return false;
}

int64_t valueOf(int64_t index) {
  const auto& p = Module_New_Module::ParV[static_cast<std::size_t>(index)];
  return p ? p->xValue : 0;
}

// A resolution of 0 shows 0 rather than failing.
int64_t byResolution(int64_t v) {
  return A_____A.BITRES == 0 ? 0 : v / A_____A.BITRES;
}

}  // namespace

std::string ParLabel(int64_t i) {
  if (i < 0 || i > 199) return {};
  const auto& a = A_____A;
  if (in(i, {0, 1, 4, 6, 8, 10, 12, 14})) return Label(a.POTSRC, valueOf(i));
  if (in(i, {2, 5, 9, 13})) return Label(a.TSXDIR, valueOf(i));
  if (in(i, {3, 7, 11, 15})) return Label(a.POTAMT, valueOf(i));
  if (i == 16 || i == 104) return std::to_string(valueOf(i) / 256);
  if (in(i, {21, 22, 26, 34})) return std::to_string(byResolution(valueOf(i) - 32768));
  if (i >= 17 && i <= 45) return std::to_string(byResolution(valueOf(i)));
  if (i == 46) return Label(a.LFOsyncLab, valueOf(i));
  if (i == 47 || i == 50) return Label(a.ModSrc, valueOf(i));
  if (i == 48 || i == 51) return Label(a.ModDest, valueOf(i));
  if (i == 49 || i == 52) return Label(a.ShapeMod, valueOf(i));
  if (i >= 53 && i <= 55) return Label(a.OCtaveLab, valueOf(i));
  if (in(i, {56, 57, 60, 61, 62, 63, 64, 67, 68})) return Label(a.ONOFF, valueOf(i));
  if (in(i, {58, 78, 79})) return Label(a.OFFON, valueOf(i));
  if (i == 59) return Label(a.HILO, valueOf(i));
  if (i == 65) return Label(a.FMODE, valueOf(i));
  if (i == 66) return Label(a.ENVGATE, valueOf(i));
  if (i == 69 || i == 71) return Label(a.PGMMWSRC, valueOf(i));
  if (i == 70 || i == 72) return Label(a.PGMMWDST, valueOf(i));
  if (i == 74 || i == 75) return Label(a.FILapoleSEL, valueOf(i));
  if (i == 76) return Label(a.KEYBMODE, valueOf(i));
  if (i == 77) return Label(a.TRIGMODE, valueOf(i));
  if (in(i, {80, 84, 88})) return Label(a.TSXDEST, valueOf(i));
  if (in(i, {81, 85, 89})) return Label(a.TSXAMT, valueOf(i));
  if (in(i, {82, 86, 90, 93})) return Label(a.TSXDIR, valueOf(i));
  if (in(i, {83, 87, 91})) return Label(a.TSXMIDI, valueOf(i));
  if (i == 92) return Label(a.TSXGATEDST, valueOf(i));
  if (i == 94) return Label(a.TSXGATECNT, valueOf(i));
  if (i == 95) return std::to_string(valueOf(i));
  if (i == 96 || i == 97) return Label(a.FVENVGATESEL, valueOf(i));
  if (i == 98 || i == 100) return Label(a.PGMShSRC, valueOf(i));
  if (i == 99 || i == 101) {
    const int64_t v = valueOf(i);
    // A value outside 14 bits has no pair of halves.
    if (v < 0 || v > 16383) return {};
    return Label(a.PGMHiLo, (v / 128) % 128) + "    :    " + Label(a.PGMHiLo, v % 128);
  }
  if (i == 102 || i == 103) return Label(a.PITBNDAMT, valueOf(i));
  if (i >= 107 && i <= 110) return valueOf(i) != 0 ? "ON" : "OFF";
  if (i == 111) return Label(a.GLIDELG, valueOf(i));
  return {};
}

}  // namespace Rodo_Edit_Module
