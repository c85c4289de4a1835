#include "model/core/Module_New_Module.h"

#include "model/core/A_____A.h"

Param_Hooks_Set ParamHooks;

namespace Module_New_Module {

std::array<std::unique_ptr<VdrVirClass>, 201> ParV;
bool VPiano_Win = false;
bool Win_GENE = false;

namespace {

constexpr int64_t kGroup = 99999;
constexpr int64_t k16 = 65535;

// Parameters 0-111. Pot map 1 orders its fields source, destination, direction,
// amount; pot maps 2-4 order them source, direction, destination, amount.
constexpr std::array<ParamDef, 112> kNamed{{
    {"Pot Map 1 Src", 0, 39, ParamKind::Value, 0},  // 0
    {"Pot Map 1 Dst", 0, 39, ParamKind::Value, 0},  // 1
    {"Pot Map 1 dir", 0, 1, ParamKind::Value, 0},  // 2
    {"Pot Map 1 amt", 0, 3, ParamKind::Value, 0},  // 3
    {"Pot Map 2 Src", 0, 39, ParamKind::Value, 0},  // 4
    {"Pot Map 2dir", 0, 1, ParamKind::Value, 0},  // 5
    {"Pot Map 2Dst", 0, 39, ParamKind::Value, 0},  // 6
    {"Pot Map 2amt", 0, 3, ParamKind::Value, 0},  // 7
    {"Pot Map 3Src", 0, 39, ParamKind::Value, 0},  // 8
    {"Pot Map 3dir", 0, 1, ParamKind::Value, 0},  // 9
    {"Pot Map 3Dst", 0, 39, ParamKind::Value, 0},  // 10
    {"Pot Map 3amt", 0, 3, ParamKind::Value, 0},  // 11
    {"Pot Map 4Src", 0, 39, ParamKind::Value, 0},  // 12
    {"Pot Map 4dir", 0, 1, ParamKind::Value, 0},  // 13
    {"Pot Map 4Dst", 0, 39, ParamKind::Value, 0},  // 14
    {"Pot Map 4amt", 0, 3, ParamKind::Value, 0},  // 15
    {"Pre Ptcb Up Amt", 0, k16, ParamKind::Value, 0},  // 16
    {"LFO Rate", 0, k16, ParamKind::KnobPair, 3},  // 17
    {"Glide Rate", 0, k16, ParamKind::KnobPair, 5},  // 18
    {"Mod Wheel Amt", 0, k16, ParamKind::KnobPair, 6},  // 19
    {"Pedal Amt", 0, k16, ParamKind::KnobPair, 8},  // 20
    {"Osc 2 Freq", 0, k16, ParamKind::KnobPair, 10},  // 21
    {"Osc 3 Freq", 0, k16, ParamKind::KnobPair, 12},  // 22
    {"Osc 1 Wave", 0, k16, ParamKind::KnobPair, 9},  // 23
    {"Osc 2 Wave", 0, k16, ParamKind::KnobPair, 11},  // 24
    {"Osc 3 Wave", 0, k16, ParamKind::KnobPair, 13},  // 25
    {"Filter Spacing", 0, k16, ParamKind::KnobPair, 20},  // 26
    {"Ext Audio", 0, k16, ParamKind::KnobPair, 14},  // 27
    {"Osc 1 level", 0, k16, ParamKind::KnobPair, 15},  // 28
    {"Osc 2 level", 0, k16, ParamKind::KnobPair, 16},  // 29
    {"Osc 3 level", 0, k16, ParamKind::KnobPair, 17},  // 30
    {"Noise level", 0, k16, ParamKind::KnobPair, 18},  // 31
    {"Filter Cutoff", 0, k16, ParamKind::KnobPair, 19},  // 32
    {"Filter Res", 0, k16, ParamKind::KnobPair, 21},  // 33
    {"Filter Env Amt", 0, k16, ParamKind::KnobPair, 27},  // 34
    {"Filter kb Amt", 0, k16, ParamKind::KnobPair, 22},  // 35
    {"Head Phone Amt", 0, k16, ParamKind::Value, 0},  // 36
    {"Filter Attack", 0, k16, ParamKind::KnobPair, 23},  // 37
    {"Filter Decay", 0, k16, ParamKind::KnobPair, 24},  // 38
    {"Filter Sustain", 0, k16, ParamKind::KnobPair, 25},  // 39
    {"Filter Release", 0, k16, ParamKind::KnobPair, 26},  // 40
    {"Volume Attack", 0, k16, ParamKind::KnobPair, 28},  // 41
    {"Volume Decay", 0, k16, ParamKind::KnobPair, 29},  // 42
    {"Volume Sustain", 0, k16, ParamKind::KnobPair, 30},  // 43
    {"Volume Release", 0, k16, ParamKind::KnobPair, 31},  // 44
    {"Master Volume", 0, k16, ParamKind::KnobPair, 7},  // 45
    {"LFO Sync", 0, 3, ParamKind::Selector4, 67},  // 46
    {"Wheel Src", 2, 7, ParamKind::Selector6, 68},  // 47
    {"Wheel Dst", 2, 7, ParamKind::Selector6, 69},  // 48
    {"Wheel Shaping", 0, 3, ParamKind::Selector4, 70},  // 49
    {"Pedal Src", 2, 7, ParamKind::Selector6, 71},  // 50
    {"Pedal Dst", 2, 7, ParamKind::Selector6, 72},  // 51
    {"Pedal Shaping", 0, 3, ParamKind::Selector4, 73},  // 52
    {"Octave osc 1", 2, 7, ParamKind::Selector6, 74},  // 53
    {"Octave osc 2", 2, 7, ParamKind::Selector6, 75},  // 54
    {"Octave osc3", 2, 7, ParamKind::Selector6, 76},  // 55
    {"Osc 1-2 Sync", 0, 1, ParamKind::InvertedSwitch, 77},  // 56
    {"Osc 3-1 FM", 0, 1, ParamKind::InvertedSwitch, 78},  // 57
    {"Osc 3 KB Ctrl", 0, 1, ParamKind::Switch, 79, 0, true},  // 58
    {"Osc 3 Lof req", 0, 1, ParamKind::Switch, 80, 0, true},  // 59
    {"Ext Audio on/off", 0, 1, ParamKind::InvertedSwitch, 81, 0, true},  // 60
    {"Osc 1 on/off", 0, 1, ParamKind::InvertedSwitch, 82, 0, true},  // 61
    {"Osc 2 on/off", 0, 1, ParamKind::InvertedSwitch, 83, 0, true},  // 62
    {"Osc 3 on/off", 0, 1, ParamKind::InvertedSwitch, 84, 0, true},  // 63
    {"noise on/off", 0, 1, ParamKind::InvertedSwitch, 85, 0, true},  // 64
    {"Filter Mode", 0, 1, ParamKind::InvertedSwitch, 86, 0, true},  // 65
    {"Env KB Gate", 0, 1, ParamKind::InvertedSwitch, 87, 0, true},  // 66
    {"Release on/off", 0, 1, ParamKind::InvertedSwitch, 88},  // 67
    {"Glide on/off", 0, 1, ParamKind::Switch, 89, 65},  // 68
    {"Wheel Src PGM", 0, 7, ParamKind::Value, 0},  // 69
    {"Wheel Dst PGM", 0, 7, ParamKind::Value, 0},  // 70
    {"Pedal Src PGM", 0, 7, ParamKind::Value, 0},  // 71
    {"Pedal Dst PGM", 0, 7, ParamKind::Value, 0},  // 72
    {"- not used -", 0, 10, ParamKind::Value, 0},  // 73
    {"A-Pole", 0, 3, ParamKind::Value, 0},  // 74
    {"B-Pole", 0, 3, ParamKind::Value, 0},  // 75
    {"KBD Mode", 0, 3, ParamKind::Value, 0},  // 76
    {"Single/Multi", 0, 1, ParamKind::Value, 0},  // 77
    {"TS Mod Bus", 0, 1, ParamKind::Value, 0},  // 78
    {"TS Global", 0, 1, ParamKind::Value, 0},  // 79
    {"TS X Dst No", 0, 31, ParamKind::Value, 0},  // 80
    {"TS Xamt", 0, 3, ParamKind::Value, 0},  // 81
    {"TS X Direction", 0, 1, ParamKind::Value, 0},  // 82
    {"TS X Ctrl No", 0, 127, ParamKind::Value, 0},  // 83
    {"TS Y Dst No", 0, 31, ParamKind::Value, 0},  // 84
    {"TS Y Amt", 0, 3, ParamKind::Value, 0},  // 85
    {"TS Y Direction", 0, 1, ParamKind::Value, 0},  // 86
    {"TS Y Ctrl No", 0, 127, ParamKind::Value, 0},  // 87
    {"TS A Dst No", 0, 31, ParamKind::Value, 0},  // 88
    {"TS A Amt", 0, 3, ParamKind::Value, 0},  // 89
    {"TS A Direction", 0, 1, ParamKind::Value, 0},  // 90
    {"TS A Ctrl No", 0, 127, ParamKind::Value, 0},  // 91
    {"TS Gate Dst", 0, 13, ParamKind::Value, 0},  // 92
    {"TS Gate Direction", 0, 1, ParamKind::Value, 0},  // 93
    {"TS G Cnrl", 0, 255, ParamKind::Value, 0},  // 94
    {"Clock Divider", 2, 96, ParamKind::Value, 0},  // 95
    {"F Gate Src", 0, 6, ParamKind::Value, 0},  // 96
    {"A Gate Src", 0, 6, ParamKind::Value, 0},  // 97
    {"Bus PGM Shape 1", 0, 42, ParamKind::Value, 0},  // 98
    {"Shape 1 Fixed v", 0, 16383, ParamKind::Value, 0},  // 99
    {"Bus PGM Shape 2", 0, 42, ParamKind::Value, 0},  // 100
    {"Shape 2 Fixed v", 0, 16383, ParamKind::Value, 0},  // 101
    {"Ptcb Up Amt", 0, 10, ParamKind::Value, 0},  // 102
    {"Ptcb Dn Amt", 0, 10, ParamKind::Value, 0},  // 103
    {"Pre Ptcb Dn Amt", 0, k16, ParamKind::Value, 0},  // 104
    {"Program Cur", 0, 127, ParamKind::Value, 0},  // 105
    {"Global Cur", 0, 1, ParamKind::Value, 0},  // 106
    {"TS X LFO S&H", 0, 1, ParamKind::Value, 0},  // 107
    {"TS Y LFO S&H", 0, 1, ParamKind::Value, 0},  // 108
    {"TS A LFO S&H", 0, 1, ParamKind::Value, 0},  // 109
    {"TS Gate LFO S&H", 0, 1, ParamKind::Value, 0},  // 110
    {"Glide Mode", 0, 7, ParamKind::Value, 0},  // 111
}};

}  // namespace

ParamDef ParamDefinition(int64_t index) {
  if (index >= 0 && index < static_cast<int64_t>(kNamed.size())) return kNamed[static_cast<size_t>(index)];
  if (index >= Param::kNameFirst && index <= Param::kNameLast) return {"", 32, 255, ParamKind::NameChar};
  return {"", 0, 0};
}

bool IsPair(int64_t index) {
  return ParamDefinition(index).Kind == ParamKind::KnobPair;
}

bool IsSwitch(int64_t index) {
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
      return (v >= 0 && v <= 3) ? 96 - 32 * v : -1;
    case ParamKind::Selector6:
      return (v >= 2 && v <= 7) ? 80 - 16 * (v - 2) : -1;
    case ParamKind::Switch:
      return v == 0 ? 0 : 127;
    case ParamKind::InvertedSwitch:
      return v == 0 ? 127 : 0;
    default:
      return -1;
  }
}

bool FromSwitchController(int64_t controller, int64_t data, int64_t& index, int64_t& value) {
  const double x = static_cast<double>(data);
  for (int64_t i = 0; i < static_cast<int64_t>(kNamed.size()); ++i) {
    const ParamDef& d = kNamed[static_cast<size_t>(i)];
    if (d.AlsoReceivedOn != 0 && d.AlsoReceivedOn == controller) {
      index = i;
      value = static_cast<int64_t>(1.0 - x / 127.0);
      return true;
    }
    if (d.Controller != controller || !IsSwitch(i)) continue;
    double r = 0;
    switch (d.Kind) {
      case ParamKind::Selector4:
        r = 3.0 - x / 32.0;
        break;
      case ParamKind::Selector6:
        r = 7.0 - x / 19.0;
        break;
      case ParamKind::Switch:
        r = x / 127.0;
        break;
      default:  // InvertedSwitch
        r = 1.0 - x / 127.0;
        break;
    }
    index = i;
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
  value = d.PositionFlipped ? (position == 0 ? 1 : 0) : position;
  return true;
}

void ConstructParams() {
  for (int64_t i = 0; i < 200; ++i) ParV[static_cast<size_t>(i)] = std::make_unique<VdrVirClass>();
  for (int64_t i = 0; i < 200; ++i) {
    const ParamDef d = ParamDefinition(i);
    ParV[static_cast<size_t>(i)]->InitializeMe(i, d.Caption, d.Min, d.Max, kGroup);
  }
}

void StoreParam(int64_t index, int64_t value, ParamOrigin origin, bool tell) {
  if (index < 0 || index > 199) return;
  VdrVirClass* p = ParV[static_cast<size_t>(index)].get();
  if (p == nullptr) return;
  p->xValue = value;
  if (index >= Param::kNameFirst && index <= Param::kNameLast) {
    // The name's home: the entry, the code and the two halves shown stay one.
    A_____A.PresetName[static_cast<size_t>(index - Param::kNameFirst)] = value;
    for (size_t h = 0; h < 2; ++h) {
      std::string half(12, '\0');
      for (size_t j = 0; j < 12; ++j) half[j] = static_cast<char>(A_____A.PresetName[h * 12 + j]);
      A_____A.MV_Name[h] = half;
    }
  }
  if (tell) TellChanged(index, origin);
}

void TellChanged(int64_t index, ParamOrigin origin) {
  if (ParamHooks.changed) ParamHooks.changed(index, origin);
}

void reset() {
  for (auto& p : ParV) p.reset();
  VPiano_Win = false;
  Win_GENE = false;
}

}  // namespace Module_New_Module
