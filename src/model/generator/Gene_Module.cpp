#include "model/generator/Gene_Module.h"

#include <array>

#include "model/core/A_____A.h"

namespace Gene_Module {

namespace {

template <size_t N>
std::string label(const std::array<std::string, N>& table, int64_t value) {
  if (value < 0 || static_cast<uint64_t>(value) >= N) return {};
  return table[static_cast<size_t>(value)];
}

std::string scaled(int64_t value) {
  const int64_t res = A_____A.BITRES;
  return std::to_string(res == 0 ? 0 : value / res);
}

}  // namespace

std::string Get_Param_Val(int64_t index, int64_t value) {
  const A_____A_Globals& a = A_____A;
  switch (index) {
    case 17: case 18: case 19: case 20: case 23: case 24: case 25:
    case 27: case 28: case 29: case 30: case 31: case 32: case 33: case 35:
    case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43:
    case 44: case 45: case 95:
      return scaled(value);
    case 21: case 22: case 26: case 34:
      return scaled(value - 32768);
    case 99: case 101:
      return std::to_string(value / 128 - 64) + " : " + std::to_string(value % 128 - 64);
    case 0: case 1: case 4: case 6: case 8: case 10: case 12: case 14:
      return label(a.POTSRC, value);
    case 2: case 5: case 9: case 13: case 82: case 86: case 90: case 93:
      return label(a.TSXDIR, value);
    case 3: case 7: case 11: case 15:
      return label(a.POTAMT, value);
    case 46:
      return label(a.LFOsyncLab, value);
    case 47: case 50:
      return label(a.ModSrc, value);
    case 48: case 51:
      return label(a.ModDest, value);
    case 49: case 52:
      return label(a.ShapeMod, value);
    case 53: case 54: case 55:
      return label(a.OCtaveLab, value);
    case 56: case 57: case 60: case 61: case 62: case 63: case 64: case 67: case 68:
      return label(a.ONOFF, value);
    case 58: case 78: case 79:
      return label(a.OFFON, value);
    case 59:
      return label(a.HILO, value);
    case 65:
      return label(a.FMODE, value);
    case 66:
      return label(a.ENVGATE, value);
    case 69: case 71:
      return label(a.PGMMWSRC, value);
    case 70: case 72:
      return label(a.PGMMWDST, value);
    case 73: case 102: case 103:
      return label(a.PITBNDAMT, value);
    case 74: case 75:
      return label(a.FILbpoleSEL, value);
    case 76:
      return label(a.KEYBMODE, value);
    case 77:
      return label(a.TRIGMODE, value);
    case 80: case 84: case 88:
      return label(a.TSXDEST, value);
    case 81: case 85: case 89:
      return label(a.TSXAMT, value);
    case 83: case 87: case 91:
      return label(a.TSXMIDI, value);
    case 92:
      // The gate destination has its own texts; the controller table is empty at 0-13.
      return label(a.TSXGATEDST, value);
    case 94:
      return label(a.TSXGATECNT, value);
    case 96: case 97:
      return label(a.FVENVGATESEL, value);
    case 98: case 100:
      return label(a.PGMShSRC, value);
    case 105: case 106:
      return std::to_string(value);
    case 107: case 108: case 109: case 110:
      return value != 0 ? "ON" : "OFF";
    default:  // 16 and 104 (their sliders pass 0-255 unscaled), 111 and above, negatives
      return {};
  }
}

}  // namespace Gene_Module
