/*
 * Holds the fixed definition of every parameter index, the live entries built from it, and the
 * only code that writes values into the edit buffer. Every rule here (label lookup, kind tests,
 * switch byte encoding and decoding, Classic control positions) is derived from a ParamDefinition
 * row. ConstructParams must run before the value and name stores can write anything; until then,
 * and after reset, they find null entries and do nothing. Name characters 120-143 are kept in
 * three places at once: their entries, A_____A.PresetName and the two 12-character halves of
 * A_____A.MV_Name. Store functions report through TellChanged to ParamHooks.changed.
 */
#include "model/core/Module_New_Module.h"

#include <algorithm>

#include "model/core/A_____A.h"

// The single definition of the hook set that TellChanged calls; it starts empty.
Param_Hooks_Set ParamHooks;

namespace Module_New_Module {

// Each unique_ptr owns its entry; a slot is null before ConstructParams and again after reset, and
// the store functions check for that.
std::array<std::unique_ptr<VdrVirClass>, 201> ParV;
bool VPiano_Win = false;
bool Win_GENE = false;

namespace {

// Passed as the last InitializeMe argument for every one of the 200 entries.
constexpr int64_t kGroup = 99999;
// The top of a 16-bit range: the maximum of every knob pair and of parameters 16, 36 and 104.
constexpr int64_t k16 = 65535;

// Parameters 0-111. Pot map 1 orders its fields source, destination, direction,
// amount; pot maps 2-4 order them source, direction, destination, amount.
constexpr std::array<ParamDef, 112> kNamed{{
    {"Pot Map 1 Src", 0, 39, ParamKind::Value, 0, 0, false, LabelTable::POTSRC},  // 0
    {"Pot Map 1 Dst", 0, 39, ParamKind::Value, 0, 0, false, LabelTable::POTSRC},  // 1
    {"Pot Map 1 dir", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::TSXDIR},  // 2
    {"Pot Map 1 amt", 0, 3, ParamKind::Value, 0, 0, false, LabelTable::POTAMT},  // 3
    {"Pot Map 2 Src", 0, 39, ParamKind::Value, 0, 0, false, LabelTable::POTSRC},  // 4
    {"Pot Map 2dir", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::TSXDIR},  // 5
    {"Pot Map 2Dst", 0, 39, ParamKind::Value, 0, 0, false, LabelTable::POTSRC},  // 6
    {"Pot Map 2amt", 0, 3, ParamKind::Value, 0, 0, false, LabelTable::POTAMT},  // 7
    {"Pot Map 3Src", 0, 39, ParamKind::Value, 0, 0, false, LabelTable::POTSRC},  // 8
    {"Pot Map 3dir", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::TSXDIR},  // 9
    {"Pot Map 3Dst", 0, 39, ParamKind::Value, 0, 0, false, LabelTable::POTSRC},  // 10
    {"Pot Map 3amt", 0, 3, ParamKind::Value, 0, 0, false, LabelTable::POTAMT},  // 11
    {"Pot Map 4Src", 0, 39, ParamKind::Value, 0, 0, false, LabelTable::POTSRC},  // 12
    {"Pot Map 4dir", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::TSXDIR},  // 13
    {"Pot Map 4Dst", 0, 39, ParamKind::Value, 0, 0, false, LabelTable::POTSRC},  // 14
    {"Pot Map 4amt", 0, 3, ParamKind::Value, 0, 0, false, LabelTable::POTAMT},  // 15
    {"Pre Ptcb Up Amt", 0, k16, ParamKind::Value, 0, 0, false, LabelTable::None},  // 16
    {"LFO Rate", 0, k16, ParamKind::KnobPair, 3, 0, false, LabelTable::None},  // 17
    {"Glide Rate", 0, k16, ParamKind::KnobPair, 5, 0, false, LabelTable::None},  // 18
    {"Mod Wheel Amt", 0, k16, ParamKind::KnobPair, 6, 0, false, LabelTable::None},  // 19
    {"Pedal Amt", 0, k16, ParamKind::KnobPair, 8, 0, false, LabelTable::None},  // 20
    {"Osc 2 Freq", 0, k16, ParamKind::KnobPair, 10, 0, false, LabelTable::None},  // 21
    {"Osc 3 Freq", 0, k16, ParamKind::KnobPair, 12, 0, false, LabelTable::None},  // 22
    {"Osc 1 Wave", 0, k16, ParamKind::KnobPair, 9, 0, false, LabelTable::None},  // 23
    {"Osc 2 Wave", 0, k16, ParamKind::KnobPair, 11, 0, false, LabelTable::None},  // 24
    {"Osc 3 Wave", 0, k16, ParamKind::KnobPair, 13, 0, false, LabelTable::None},  // 25
    {"Filter Spacing", 0, k16, ParamKind::KnobPair, 20, 0, false, LabelTable::None},  // 26
    {"Ext Audio", 0, k16, ParamKind::KnobPair, 14, 0, false, LabelTable::None},  // 27
    {"Osc 1 level", 0, k16, ParamKind::KnobPair, 15, 0, false, LabelTable::None},  // 28
    {"Osc 2 level", 0, k16, ParamKind::KnobPair, 16, 0, false, LabelTable::None},  // 29
    {"Osc 3 level", 0, k16, ParamKind::KnobPair, 17, 0, false, LabelTable::None},  // 30
    {"Noise level", 0, k16, ParamKind::KnobPair, 18, 0, false, LabelTable::None},  // 31
    {"Filter Cutoff", 0, k16, ParamKind::KnobPair, 19, 0, false, LabelTable::None},  // 32
    {"Filter Res", 0, k16, ParamKind::KnobPair, 21, 0, false, LabelTable::None},  // 33
    {"Filter Env Amt", 0, k16, ParamKind::KnobPair, 27, 0, false, LabelTable::None},  // 34
    {"Filter kb Amt", 0, k16, ParamKind::KnobPair, 22, 0, false, LabelTable::None},  // 35
    {"Head Phone Amt", 0, k16, ParamKind::Value, 0, 0, false, LabelTable::None},  // 36
    {"Filter Attack", 0, k16, ParamKind::KnobPair, 23, 0, false, LabelTable::None},  // 37
    {"Filter Decay", 0, k16, ParamKind::KnobPair, 24, 0, false, LabelTable::None},  // 38
    {"Filter Sustain", 0, k16, ParamKind::KnobPair, 25, 0, false, LabelTable::None},  // 39
    {"Filter Release", 0, k16, ParamKind::KnobPair, 26, 0, false, LabelTable::None},  // 40
    {"Volume Attack", 0, k16, ParamKind::KnobPair, 28, 0, false, LabelTable::None},  // 41
    {"Volume Decay", 0, k16, ParamKind::KnobPair, 29, 0, false, LabelTable::None},  // 42
    {"Volume Sustain", 0, k16, ParamKind::KnobPair, 30, 0, false, LabelTable::None},  // 43
    {"Volume Release", 0, k16, ParamKind::KnobPair, 31, 0, false, LabelTable::None},  // 44
    {"Master Volume", 0, k16, ParamKind::KnobPair, 7, 0, false, LabelTable::None},  // 45
    {"LFO Sync", 0, 3, ParamKind::Selector4, 67, 0, false, LabelTable::LFOsyncLab},  // 46
    {"Wheel Src", 2, 7, ParamKind::Selector6, 68, 0, false, LabelTable::ModSrc},  // 47
    {"Wheel Dst", 2, 7, ParamKind::Selector6, 69, 0, false, LabelTable::ModDest},  // 48
    {"Wheel Shaping", 0, 3, ParamKind::Selector4, 70, 0, false, LabelTable::ShapeMod},  // 49
    {"Pedal Src", 2, 7, ParamKind::Selector6, 71, 0, false, LabelTable::ModSrc},  // 50
    {"Pedal Dst", 2, 7, ParamKind::Selector6, 72, 0, false, LabelTable::ModDest},  // 51
    {"Pedal Shaping", 0, 3, ParamKind::Selector4, 73, 0, false, LabelTable::ShapeMod},  // 52
    {"Octave osc 1", 2, 7, ParamKind::Selector6, 74, 0, false, LabelTable::OCtaveLab},  // 53
    {"Octave osc 2", 2, 7, ParamKind::Selector6, 75, 0, false, LabelTable::OCtaveLab},  // 54
    {"Octave osc3", 2, 7, ParamKind::Selector6, 76, 0, false, LabelTable::OCtaveLab},  // 55
    {"Osc 1-2 Sync", 0, 1, ParamKind::InvertedSwitch, 77, 0, false, LabelTable::ONOFF},  // 56
    {"Osc 3-1 FM", 0, 1, ParamKind::InvertedSwitch, 78, 0, false, LabelTable::ONOFF},  // 57
    {"Osc 3 KB Ctrl", 0, 1, ParamKind::Switch, 79, 0, true, LabelTable::OFFON},  // 58
    {"Osc 3 Lof req", 0, 1, ParamKind::Switch, 80, 0, true, LabelTable::HILO},  // 59
    {"Ext Audio on/off", 0, 1, ParamKind::InvertedSwitch, 81, 0, true, LabelTable::ONOFF},  // 60
    {"Osc 1 on/off", 0, 1, ParamKind::InvertedSwitch, 82, 0, true, LabelTable::ONOFF},  // 61
    {"Osc 2 on/off", 0, 1, ParamKind::InvertedSwitch, 83, 0, true, LabelTable::ONOFF},  // 62
    {"Osc 3 on/off", 0, 1, ParamKind::InvertedSwitch, 84, 0, true, LabelTable::ONOFF},  // 63
    {"noise on/off", 0, 1, ParamKind::InvertedSwitch, 85, 0, true, LabelTable::ONOFF},  // 64
    {"Filter Mode", 0, 1, ParamKind::InvertedSwitch, 86, 0, true, LabelTable::FMODE},  // 65
    {"Env KB Gate", 0, 1, ParamKind::InvertedSwitch, 87, 0, true, LabelTable::ENVGATE},  // 66
    {"Release on/off", 0, 1, ParamKind::InvertedSwitch, 88, 0, false, LabelTable::ONOFF},  // 67
    {"Glide on/off", 0, 1, ParamKind::Switch, 89, 65, false, LabelTable::ONOFF},  // 68
    {"Wheel Src PGM", 0, 7, ParamKind::Value, 0, 0, false, LabelTable::PGMMWSRC},  // 69
    {"Wheel Dst PGM", 0, 7, ParamKind::Value, 0, 0, false, LabelTable::PGMMWDST},  // 70
    {"Pedal Src PGM", 0, 7, ParamKind::Value, 0, 0, false, LabelTable::PGMMWSRC},  // 71
    {"Pedal Dst PGM", 0, 7, ParamKind::Value, 0, 0, false, LabelTable::PGMMWDST},  // 72
    {"- not used -", 0, 10, ParamKind::Value, 0, 0, false, LabelTable::None},  // 73
    {"A-Pole", 0, 3, ParamKind::Value, 0, 0, false, LabelTable::FILapoleSEL},  // 74
    {"B-Pole", 0, 3, ParamKind::Value, 0, 0, false, LabelTable::FILapoleSEL},  // 75
    {"KBD Mode", 0, 3, ParamKind::Value, 0, 0, false, LabelTable::KEYBMODE},  // 76
    {"Single/Multi", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::TRIGMODE},  // 77
    {"TS Mod Bus", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::OFFON},  // 78
    {"TS Global", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::OFFON},  // 79
    {"TS X Dst No", 0, 31, ParamKind::Value, 0, 0, false, LabelTable::TSXDEST},  // 80
    {"TS Xamt", 0, 3, ParamKind::Value, 0, 0, false, LabelTable::TSXAMT},  // 81
    {"TS X Direction", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::TSXDIR},  // 82
    {"TS X Ctrl No", 0, 127, ParamKind::Value, 0, 0, false, LabelTable::TSXMIDI},  // 83
    {"TS Y Dst No", 0, 31, ParamKind::Value, 0, 0, false, LabelTable::TSXDEST},  // 84
    {"TS Y Amt", 0, 3, ParamKind::Value, 0, 0, false, LabelTable::TSXAMT},  // 85
    {"TS Y Direction", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::TSXDIR},  // 86
    {"TS Y Ctrl No", 0, 127, ParamKind::Value, 0, 0, false, LabelTable::TSXMIDI},  // 87
    {"TS A Dst No", 0, 31, ParamKind::Value, 0, 0, false, LabelTable::TSXDEST},  // 88
    {"TS A Amt", 0, 3, ParamKind::Value, 0, 0, false, LabelTable::TSXAMT},  // 89
    {"TS A Direction", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::TSXDIR},  // 90
    {"TS A Ctrl No", 0, 127, ParamKind::Value, 0, 0, false, LabelTable::TSXMIDI},  // 91
    {"TS Gate Dst", 0, 13, ParamKind::Value, 0, 0, false, LabelTable::TSXGATEDST},  // 92
    {"TS Gate Direction", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::TSXDIR},  // 93
    {"TS G Cnrl", 0, 255, ParamKind::Value, 0, 0, false, LabelTable::TSXGATECNT},  // 94
    {"Clock Divider", 2, 96, ParamKind::Value, 0, 0, false, LabelTable::None},  // 95
    {"F Gate Src", 0, 6, ParamKind::Value, 0, 0, false, LabelTable::FVENVGATESEL},  // 96
    {"A Gate Src", 0, 6, ParamKind::Value, 0, 0, false, LabelTable::FVENVGATESEL},  // 97
    {"Bus PGM Shape 1", 0, 42, ParamKind::Value, 0, 0, false, LabelTable::PGMShSRC},  // 98
    {"Shape 1 Fixed v", 0, 16383, ParamKind::Value, 0, 0, false, LabelTable::None},  // 99
    {"Bus PGM Shape 2", 0, 42, ParamKind::Value, 0, 0, false, LabelTable::PGMShSRC},  // 100
    {"Shape 2 Fixed v", 0, 16383, ParamKind::Value, 0, 0, false, LabelTable::None},  // 101
    {"Ptcb Up Amt", 0, 10, ParamKind::Value, 0, 0, false, LabelTable::PITBNDAMT},  // 102
    {"Ptcb Dn Amt", 0, 10, ParamKind::Value, 0, 0, false, LabelTable::PITBNDAMT},  // 103
    {"Pre Ptcb Dn Amt", 0, k16, ParamKind::Value, 0, 0, false, LabelTable::None},  // 104
    {"Program Cur", 0, 127, ParamKind::Value, 0, 0, false, LabelTable::None},  // 105
    {"Global Cur", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::None},  // 106
    {"TS X LFO S&H", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::None},  // 107
    {"TS Y LFO S&H", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::None},  // 108
    {"TS A LFO S&H", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::None},  // 109
    {"TS Gate LFO S&H", 0, 1, ParamKind::Value, 0, 0, false, LabelTable::None},  // 110
    {"Glide Mode", 0, 7, ParamKind::Value, 0, 0, false, LabelTable::GLIDELG},  // 111
}};

}  // namespace

// Returns the row by value, so a caller may keep it past any later call.
ParamDef ParamDefinition(int64_t index) {
  if (index >= 0 && index < static_cast<int64_t>(kNamed.size())) return kNamed[static_cast<size_t>(index)];
  // Name characters get range 32-255 and kind NameChar; the remaining fields keep their defaults
  // (controller 0, no second controller, not flipped, no label table).
  if (index >= Param::kNameFirst && index <= Param::kNameLast) return {"", 32, 255, ParamKind::NameChar};
  // Slots 112-119 and 144-199, and any index outside 0-199, end up here as Unused with an empty
  // caption and range 0 to 0.
  return {"", 0, 0};
}

std::span<const std::string> LabelTexts(LabelTable table) {
  // Binding a reference, not a copy, makes the returned spans view the arrays inside A_____A
  // itself rather than a temporary that would die on return.
  const A_____A_Globals& a = A_____A;
  switch (table) {
    case LabelTable::None: return {};
    case LabelTable::ONOFF: return a.ONOFF;
    case LabelTable::OFFON: return a.OFFON;
    case LabelTable::HILO: return a.HILO;
    case LabelTable::FMODE: return a.FMODE;
    case LabelTable::ENVGATE: return a.ENVGATE;
    case LabelTable::TRIGMODE: return a.TRIGMODE;
    case LabelTable::TSXDIR: return a.TSXDIR;
    case LabelTable::LFOsyncLab: return a.LFOsyncLab;
    case LabelTable::POTAMT: return a.POTAMT;
    case LabelTable::ModSrc: return a.ModSrc;
    case LabelTable::ModDest: return a.ModDest;
    case LabelTable::ShapeMod: return a.ShapeMod;
    case LabelTable::OCtaveLab: return a.OCtaveLab;
    case LabelTable::PGMMWSRC: return a.PGMMWSRC;
    case LabelTable::PGMMWDST: return a.PGMMWDST;
    case LabelTable::KEYBMODE: return a.KEYBMODE;
    case LabelTable::FVENVGATESEL: return a.FVENVGATESEL;
    case LabelTable::FILapoleSEL: return a.FILapoleSEL;
    case LabelTable::TSXAMT: return a.TSXAMT;
    case LabelTable::PITBNDAMT: return a.PITBNDAMT;
    case LabelTable::TSXDEST: return a.TSXDEST;
    case LabelTable::PGMShSRC: return a.PGMShSRC;
    case LabelTable::POTSRC: return a.POTSRC;
    case LabelTable::TSXGATEDST: return a.TSXGATEDST;
    case LabelTable::GLIDELG: return a.GLIDELG;
    case LabelTable::TSXMIDI: return a.TSXMIDI;
    case LabelTable::TSXGATECNT: return a.TSXGATECNT;
  }
  // Reached only for a LabelTable value that no case names, such as one made by a cast; it gives
  // an empty list.
  return {};
}

std::span<const std::string> ValueLabels(int64_t index) {
  // Indices with no table, including name characters and unused slots, give an empty span.
  return LabelTexts(ParamDefinition(index).Labels);
}

std::string ValueLabel(int64_t index, int64_t value) {
  const std::span<const std::string> texts = ValueLabels(index);
  // Example: ValueLabel(2, 1) reads entry 1 of A_____A.TSXDIR when that array has at least two
  // entries; value -1, or any value of a parameter with no table, gives an empty string.
  if (value < 0 || static_cast<uint64_t>(value) >= texts.size()) return {};
  return texts[static_cast<size_t>(value)];
}

bool IsPair(int64_t index) {
  // Rows 17-35 and 37-45 are knob pairs; rows 16 and 36 share the 0-65535 range but are plain
  // values.
  return ParamDefinition(index).Kind == ParamKind::KnobPair;
}

bool IsSwitch(int64_t index) {
  // Only the kind decides; in the table, rows 46-68 are the switches and selectors.
  switch (ParamDefinition(index).Kind) {
    case ParamKind::Switch:
    case ParamKind::InvertedSwitch:
    case ParamKind::Selector4:
    case ParamKind::Selector6:
      return true;
    default:
      return false;
  }
}

int64_t SwitchByte(int64_t index, int64_t v) {
  switch (ParamDefinition(index).Kind) {
    case ParamKind::Selector4:
      // Example: value 0 sends 96, 1 sends 64, 2 sends 32 and 3 sends 0; any other value gives -1.
      return (v >= 0 && v <= 3) ? 96 - 32 * v : -1;
    case ParamKind::Selector6:
      // Values 2 to 7 send 80, 64, 48, 32, 16 and 0.
      return (v >= 2 && v <= 7) ? 80 - 16 * (v - 2) : -1;
    case ParamKind::Switch:
      // Any nonzero value counts as on: 1 and 5 both send 127.
      return v == 0 ? 0 : 127;
    case ParamKind::InvertedSwitch:
      // Mirror of Switch: 0 sends 127 and any nonzero value sends 0.
      return v == 0 ? 127 : 0;
    default:
      // Knob pairs, plain values, name characters and unused slots have no single byte.
      return -1;
  }
}

bool FromSwitchController(int64_t controller, int64_t data, int64_t& index, int64_t& value) {
  const double x = static_cast<double>(data);
  // Rows are scanned in index order and the first match wins, so a controller claimed by two rows
  // is read as the lower index.
  for (int64_t i = 0; i < static_cast<int64_t>(kNamed.size()); ++i) {
    const ParamDef& d = kNamed[static_cast<size_t>(i)];
    // A row's second controller is tested before its main one, and the AlsoReceivedOn != 0 test
    // keeps controller 0 from matching every row that has no second controller.
    if (d.AlsoReceivedOn != 0 && d.AlsoReceivedOn == controller) {
      index = i;
      // Read as an inverted switch whatever the row's kind: data 0 gives 1, and data 1 to 127
      // gives a result below 1 that truncates to 0; in the table only row 68 has one, on
      // controller 65.
      value = static_cast<int64_t>(1.0 - x / 127.0);
      return true;
    }
    // Knob-pair rows also carry controller numbers, and plain rows carry 0; the IsSwitch test
    // keeps a knob's coarse controller, or controller 0, from being read as a switch.
    if (d.Controller != controller || !IsSwitch(i)) continue;
    double r = 0;
    switch (d.Kind) {
      case ParamKind::Selector4:
        // Example: data 64 gives 3 - 2 = 1, the value SwitchByte sends as 64; data 50 gives
        // 1.4375, stored as 1.
        r = 3.0 - x / 32.0;
        break;
      case ParamKind::Selector6:
        // Dividing by 19 rather than 16 brings every byte SwitchByte sends back to its value: 48
        // gives 4.47, stored as 4; 80 gives 2.79, stored as 2; 0 gives 7.
        r = 7.0 - x / 19.0;
        break;
      case ParamKind::Switch:
        // Only data 127 reads as 1; 126 gives 0.99, which truncates to 0.
        r = x / 127.0;
        break;
      default:  // InvertedSwitch
        // Only InvertedSwitch reaches this branch, since IsSwitch passed just the four switch
        // kinds; only data 0 reads as 1.
        r = 1.0 - x / 127.0;
        break;
    }
    index = i;
    // Example: Selector4 data 127 gives 3 - 3.97 = -0.97, which truncates to 0, not -1.
    value = static_cast<int64_t>(r);  // toward zero
    return true;
  }
  return false;
}

bool ValueFromPosition(int64_t index, int64_t position, int64_t& value) {
  const ParamDef d = ParamDefinition(index);
  switch (d.Kind) {
    case ParamKind::Selector4: {
      const auto& map = A_____A.SwitchMap3;
      // The position indexes SwitchMap3 directly, so negative and past-the-end positions are
      // refused before the read.
      if (position < 0 || position >= static_cast<int64_t>(map.size())) return false;
      value = static_cast<int64_t>(map[static_cast<size_t>(position)]);
      return true;
    }
    case ParamKind::Selector6:
      // 7 - position with wrapping arithmetic: a wild value from outside must not overflow.
      value = static_cast<int64_t>(uint64_t{7} - static_cast<uint64_t>(position));
      return true;
    default:
      break;
  }
  // Flipped rows (58-66) turn position 0 into 1 and every other position into 0; unflipped rows
  // keep the position as the value.
  value = d.PositionFlipped ? (position == 0 ? 1 : 0) : position;
  return true;
}

void ConstructParams() {
  // All 200 entries are created before any is initialized, and slot 200 is never filled. Assigning
  // new unique_ptrs destroys the earlier entries, so pointers taken from ParV before a second call
  // no longer point at live entries.
  for (int64_t i = 0; i < 200; ++i) ParV[static_cast<size_t>(i)] = std::make_unique<VdrVirClass>();
  for (int64_t i = 0; i < 200; ++i) {
    const ParamDef d = ParamDefinition(i);
    // Name slots 120-143 get an empty caption and range 32-255; unused slots get 0 to 0.
    ParV[static_cast<size_t>(i)]->InitializeMe(i, d.Caption, d.Min, d.Max, kGroup);
  }
}

// The only code that writes an entry's value: the store functions below.
struct ValueWriter {
  // Stores the value as given: neither this nor the store functions compare it with the entry's
  // Min or Max.
  static void set(VdrVirClass& entry, int64_t value) { entry.value_ = value; }
};

namespace {

// The two halves shown, from the name's codes.
void renewNameHalves() {
  // Half h takes codes h*12 to h*12+11, so half 0 shows codes 0-11 and half 1 codes 12-23;
  // resize(12) first makes every index written valid whatever the string held before.
  for (size_t h = 0; h < 2; ++h) {
    std::string& half = A_____A.MV_Name[h];
    half.resize(12);
    for (size_t j = 0; j < 12; ++j) half[j] = static_cast<char>(A_____A.PresetName[h * 12 + j]);
  }
}

// Stores a name character's code in its entry and in the name's home, without
// renewing the halves. False when the table holds no entry for it.
bool storeNameCode(size_t k, int64_t code) {
  // Character k lives in slot 120 + k; every caller passes k from 0 to 23.
  VdrVirClass* p = ParV[static_cast<size_t>(Param::kNameFirst) + k].get();
  // With no entry, PresetName is left untouched as well, so this function never writes one without
  // the other.
  if (p == nullptr) return false;
  ValueWriter::set(*p, code);
  A_____A.PresetName[k] = code;
  return true;
}

}  // namespace

void StoreParam(int64_t index, int64_t value, ParamOrigin origin, bool tell) {
  // Index 200 counts as outside too, although ParV has a slot for it.
  if (index < 0 || index > Param::kLast) return;
  if (index >= Param::kNameFirst && index <= Param::kNameLast) {
    // The name's home: the entry, the code and the two halves shown stay one.
    if (!storeNameCode(static_cast<size_t>(index - Param::kNameFirst), value)) return;
    // Renewed after every single character, so the shown halves match PresetName after each call;
    // a failed store has already returned without a report.
    renewNameHalves();
  } else {
    VdrVirClass* p = ParV[static_cast<size_t>(index)].get();
    // With the table not built, the value is dropped and no change is reported.
    if (p == nullptr) return;
    ValueWriter::set(*p, value);
  }
  // The report names the parameter's own index, where StoreValues and StoreName report
  // kWholeProgram.
  if (tell) TellChanged(index, origin);
}

void StoreValues(int64_t first, std::span<const int64_t> values, ParamOrigin origin, bool tell) {
  // The part of the run inside 0-199 in three stretches (values, name,
  // values), with no test per value.
  const int64_t from = std::max<int64_t>(first, 0);
  const int64_t to = std::min<int64_t>(first + static_cast<int64_t>(values.size()), Param::kLast + 1);
  // valueAt shifts back by first, so a clipped-off front of values is skipped, not stored at lower
  // indices.
  auto valueAt = [&](int64_t index) { return values[static_cast<size_t>(index - first)]; };
  auto storeStretch = [&](int64_t a, int64_t b) {
    for (int64_t index = a; index < b; ++index)
      if (VdrVirClass* p = ParV[static_cast<size_t>(index)].get()) ValueWriter::set(*p, valueAt(index));
  };
  // Example: first = 118 with 30 values stores 118-119 as values, 120-143 as name codes and
  // 144-147 as values; a stretch with a >= b stores nothing, which covers runs lying wholly
  // before, inside or after the name.
  storeStretch(from, std::min(to, Param::kNameFirst));
  bool nameStored = false;
  // The store call comes before || so it runs for every character, even after an earlier one has
  // succeeded.
  for (int64_t index = std::max(from, Param::kNameFirst); index < std::min(to, Param::kNameLast + 1); ++index)
    nameStored = storeNameCode(static_cast<size_t>(index - Param::kNameFirst), valueAt(index)) || nameStored;
  storeStretch(std::max(from, Param::kNameLast + 1), to);
  // The halves are rebuilt once for the whole run, and only when some character reached its entry.
  if (nameStored) renewNameHalves();
  // The report goes out whenever tell is set, even if the run lay wholly outside 0-199 and nothing
  // was stored.
  if (tell) TellChanged(kWholeProgram, origin);
}

void StoreName(const std::array<int64_t, 24>& codes, ParamOrigin origin, bool tell) {
  bool stored = false;
  // As in StoreValues, calling storeNameCode before || stores every character, not just those up
  // to the first success.
  for (size_t k = 0; k < codes.size(); ++k) stored = storeNameCode(k, codes[k]) || stored;
  // When no entry took a character (table not built), nothing is renewed or reported.
  if (!stored) return;
  renewNameHalves();
  if (tell) TellChanged(kWholeProgram, origin);
}

void StoreCategory(int64_t category, ParamOrigin origin, bool tell) {
  // Written exactly as given, with no range test, and whether the table is built makes no
  // difference.
  A_____A.CatBit = category;
  if (tell) TellChanged(kProgramCategory, origin);
}

void TellChanged(int64_t index, ParamOrigin origin) {
  // An empty hook turns every report into a no-op, so the stores work with no listener installed.
  if (ParamHooks.changed) ParamHooks.changed(index, origin);
}

void reset() {
  // Entries are destroyed, not reset to their minimum; until ConstructParams runs again, the value
  // and name stores find null entries and do nothing. ParamHooks is left as it is.
  for (auto& p : ParV) p.reset();
  VPiano_Win = false;
  Win_GENE = false;
}

}  // namespace Module_New_Module
