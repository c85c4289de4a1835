#include "model/core/Module_New_Module.h"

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
    {"Pot Map 1 Src", 0, 39},       // 0
    {"Pot Map 1 Dst", 0, 39},       // 1
    {"Pot Map 1 dir", 0, 1},        // 2
    {"Pot Map 1 amt", 0, 3},        // 3
    {"Pot Map 2 Src", 0, 39},       // 4
    {"Pot Map 2dir", 0, 1},         // 5
    {"Pot Map 2Dst", 0, 39},        // 6
    {"Pot Map 2amt", 0, 3},         // 7
    {"Pot Map 3Src", 0, 39},        // 8
    {"Pot Map 3dir", 0, 1},         // 9
    {"Pot Map 3Dst", 0, 39},        // 10
    {"Pot Map 3amt", 0, 3},         // 11
    {"Pot Map 4Src", 0, 39},        // 12
    {"Pot Map 4dir", 0, 1},         // 13
    {"Pot Map 4Dst", 0, 39},        // 14
    {"Pot Map 4amt", 0, 3},         // 15
    {"Pre Ptcb Up Amt", 0, k16},    // 16
    {"LFO Rate", 0, k16},           // 17
    {"Glide Rate", 0, k16},         // 18
    {"Mod Wheel Amt", 0, k16},      // 19
    {"Pedal Amt", 0, k16},          // 20
    {"Osc 2 Freq", 0, k16},         // 21
    {"Osc 3 Freq", 0, k16},         // 22
    {"Osc 1 Wave", 0, k16},         // 23
    {"Osc 2 Wave", 0, k16},         // 24
    {"Osc 3 Wave", 0, k16},         // 25
    {"Filter Spacing", 0, k16},     // 26
    {"Ext Audio", 0, k16},          // 27
    {"Osc 1 level", 0, k16},        // 28
    {"Osc 2 level", 0, k16},        // 29
    {"Osc 3 level", 0, k16},        // 30
    {"Noise level", 0, k16},        // 31
    {"Filter Cutoff", 0, k16},      // 32
    {"Filter Res", 0, k16},         // 33
    {"Filter Env Amt", 0, k16},     // 34
    {"Filter kb Amt", 0, k16},      // 35
    {"Head Phone Amt", 0, k16},     // 36
    {"Filter Attack", 0, k16},      // 37
    {"Filter Decay", 0, k16},       // 38
    {"Filter Sustain", 0, k16},     // 39
    {"Filter Release", 0, k16},     // 40
    {"Volume Attack", 0, k16},      // 41
    {"Volume Decay", 0, k16},       // 42
    {"Volume Sustain", 0, k16},     // 43
    {"Volume Release", 0, k16},     // 44
    {"Master Volume", 0, k16},      // 45
    {"LFO Sync", 0, 3},             // 46
    {"Wheel Src", 2, 7},            // 47
    {"Wheel Dst", 2, 7},            // 48
    {"Wheel Shaping", 0, 3},        // 49
    {"Pedal Src", 2, 7},            // 50
    {"Pedal Dst", 2, 7},            // 51
    {"Pedal Shaping", 0, 3},        // 52
    {"Octave osc 1", 2, 7},         // 53
    {"Octave osc 2", 2, 7},         // 54
    {"Octave osc3", 2, 7},          // 55
    {"Osc 1-2 Sync", 0, 1},         // 56
    {"Osc 3-1 FM", 0, 1},           // 57
    {"Osc 3 KB Ctrl", 0, 1},        // 58
    {"Osc 3 Lof req", 0, 1},        // 59
    {"Ext Audio on/off", 0, 1},     // 60
    {"Osc 1 on/off", 0, 1},         // 61
    {"Osc 2 on/off", 0, 1},         // 62
    {"Osc 3 on/off", 0, 1},         // 63
    {"noise on/off", 0, 1},         // 64
    {"Filter Mode", 0, 1},          // 65
    {"Env KB Gate", 0, 1},          // 66
    {"Release on/off", 0, 1},       // 67
    {"Glide on/off", 0, 1},         // 68
    {"Wheel Src PGM", 0, 7},        // 69
    {"Wheel Dst PGM", 0, 7},        // 70
    {"Pedal Src PGM", 0, 7},        // 71
    {"Pedal Dst PGM", 0, 7},        // 72
    {"- not used -", 0, 10},        // 73
    {"A-Pole", 0, 3},               // 74
    {"B-Pole", 0, 3},               // 75
    {"KBD Mode", 0, 3},             // 76
    {"Single/Multi", 0, 1},         // 77
    {"TS Mod Bus", 0, 1},           // 78
    {"TS Global", 0, 1},            // 79
    {"TS X Dst No", 0, 31},         // 80
    {"TS Xamt", 0, 3},              // 81
    {"TS X Direction", 0, 1},       // 82
    {"TS X Ctrl No", 0, 127},       // 83
    {"TS Y Dst No", 0, 31},         // 84
    {"TS Y Amt", 0, 3},             // 85
    {"TS Y Direction", 0, 1},       // 86
    {"TS Y Ctrl No", 0, 127},       // 87
    {"TS A Dst No", 0, 31},         // 88
    {"TS A Amt", 0, 3},             // 89
    {"TS A Direction", 0, 1},       // 90
    {"TS A Ctrl No", 0, 127},       // 91
    {"TS Gate Dst", 0, 13},         // 92
    {"TS Gate Direction", 0, 1},    // 93
    {"TS G Cnrl", 0, 255},          // 94
    {"Clock Divider", 2, 96},       // 95
    {"F Gate Src", 0, 6},           // 96
    {"A Gate Src", 0, 6},           // 97
    {"Bus PGM Shape 1", 0, 42},     // 98
    {"Shape 1 Fixed v", 0, 16383},  // 99
    {"Bus PGM Shape 2", 0, 42},     // 100
    {"Shape 2 Fixed v", 0, 16383},  // 101
    {"Ptcb Up Amt", 0, 10},         // 102
    {"Ptcb Dn Amt", 0, 10},         // 103
    {"Pre Ptcb Dn Amt", 0, k16},    // 104
    {"Program Cur", 0, 127},        // 105
    {"Global Cur", 0, 1},           // 106
    {"TS X LFO S&H", 0, 1},         // 107
    {"TS Y LFO S&H", 0, 1},         // 108
    {"TS A LFO S&H", 0, 1},         // 109
    {"TS Gate LFO S&H", 0, 1},      // 110
    {"Glide Mode", 0, 7},           // 111
}};

}  // namespace

ParamDef ParamDefinition(int64_t index) {
  if (index >= 0 && index < static_cast<int64_t>(kNamed.size())) return kNamed[static_cast<size_t>(index)];
  if (index >= 120 && index <= 143) return {"", 32, 255};  // the 24 characters of the program name
  return {"", 0, 0};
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
