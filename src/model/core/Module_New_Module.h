#pragma once
// The parameter table and a few shared flags.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "model/core/Param_Hooks.h"
#include "model/core/VdrVirClass.h"

namespace Module_New_Module {

// Slots 0-199 hold the parameters once ConstructParams has run; slot 200 stays empty.
extern std::array<std::unique_ptr<VdrVirClass>, 201> ParV;
extern bool VPiano_Win;
extern bool Win_GENE;

// How a parameter travels to and from the instrument.
enum class ParamKind {
  Unused,          // no parameter (112-119, 144-199)
  Value,           // sent within the whole-panel dump only
  KnobPair,        // 0-65535: coarse controller = value / 512, fine (controller + 32) = (value / 4) % 128
  Switch,          // 0/1: data 0 for 0, 127 for 1; received as data / 127
  InvertedSwitch,  // 0/1: data 127 for 0, 0 for 1; received as 1 - data / 127
  Selector4,       // 0-3: data 96 - 32 * value; received as 3 - data / 32
  Selector6,       // 2-7: data 80 - 16 * (value - 2); received as 7 - data / 19
  NameChar,        // 120-143: one character of the program name (32-255), sent within the dump
};

// The value-label table a parameter's values are shown with (the arrays of
// A_____A of the same names), or None for a parameter shown as a number.
enum class LabelTable {
  None, ONOFF, OFFON, HILO, FMODE, ENVGATE, TRIGMODE, TSXDIR, LFOsyncLab, POTAMT, ModSrc, ModDest, ShapeMod,
  OCtaveLab, PGMMWSRC, PGMMWDST, KEYBMODE, FVENVGATESEL, FILapoleSEL, TSXAMT, PITBNDAMT, TSXDEST, PGMShSRC, POTSRC,
  TSXGATEDST, GLIDELG, TSXMIDI, TSXGATECNT,
};

// The definition row of one parameter index.
struct ParamDef {
  const char* Caption;
  int64_t Min;
  int64_t Max;
  ParamKind Kind = ParamKind::Unused;
  // The controller it is sent and received on: a knob pair's coarse controller
  // (the fine part on the controller 32 above), a switch's or selector's one.
  int64_t Controller = 0;
  // A second controller received for it, always read as an inverted switch.
  int64_t AlsoReceivedOn = 0;
  // Its Classic control's position 1 is value 0 and position 0 value 1.
  bool PositionFlipped = false;
  LabelTable Labels = LabelTable::None;
};

// The definition of parameter index (0-199): the 112 named parameters at 0-111,
// the 24 name characters at 120-143 (32 to 255, no caption) and unused slots
// (0 to 0, no caption). Any other index gives an unused slot.
ParamDef ParamDefinition(int64_t index);

// Indices the code names.
namespace Param {
constexpr int64_t kFilterAttack = 37, kFilterRelease = 40;  // the filter envelope graph
constexpr int64_t kVolumeAttack = 41, kVolumeRelease = 44;  // the volume envelope graph
constexpr int64_t kWholePanel = 128;                         // ChangeParam(128, _, true): send and redraw all
constexpr int64_t kNameFirst = 120, kNameLast = 143;         // the 24 characters of the program name
constexpr int64_t kNoField = 73;                             // "- not used -": no field in the dump
constexpr int64_t kLast = 199;
}  // namespace Param

// Rules read from the rows.
// The texts of a table, in value order (empty for None).
std::span<const std::string> LabelTexts(LabelTable table);
// The texts parameter index's values are shown with (empty when it is shown as a number).
std::span<const std::string> ValueLabels(int64_t index);
// The text of value on parameter index's table, or "" when the parameter has no
// table or value lies outside it.
std::string ValueLabel(int64_t index, int64_t value);
bool IsPair(int64_t index);    // sent as a controller pair
bool IsSwitch(int64_t index);  // a switch or selector, sent on one controller
// The data byte a switch or selector sends for value, or -1 for none (a value
// outside its positions, or not a switch).
int64_t SwitchByte(int64_t index, int64_t value);
// A switch or selector controller received: the parameter it sets and the
// value it stores (truncated toward zero). False for any other controller.
bool FromSwitchController(int64_t controller, int64_t data, int64_t& index, int64_t& value);
// The value a Classic control's position stands for, or false when the
// position has none (a four-position selector outside A_____A.SwitchMap3).
bool ValueFromPosition(int64_t index, int64_t position, int64_t& value);

// Builds the table from the fixed captions and ranges: every slot 0-199 gets a
// new entry whose value is its minimum. A second call replaces every entry.
void ConstructParams();

// The one writer of the edit buffer: every value, name character and the
// category go through these functions, and nothing else writes them.
//
// StoreParam stores value as parameter index (0-199; any other index, or a
// table not built, is ignored) and, when tell is set, calls
// ParamHooks.changed(index, origin) once. Writers that load many values at once
// pass tell = false and call TellChanged(kWholeProgram, origin) when done.
// Sends nothing: sending is RODO_Midi_Module::ChangeParam's.
// The program name's home is A_____A.PresetName: storing a name character
// (120-143) writes it there and into A_____A.MV_Name as well.
void StoreParam(int64_t index, int64_t value, ParamOrigin origin, bool tell = true);
// values[i] stored as parameter first + i, as StoreParam stores each, with the
// name's halves renewed once; with tell, ParamHooks.changed(kWholeProgram,
// origin) once.
void StoreValues(int64_t first, std::span<const int64_t> values, ParamOrigin origin, bool tell = true);
// The 24 name characters at once (codes as StoreParam takes them for 120-143);
// with tell, ParamHooks.changed(kWholeProgram, origin) once.
void StoreName(const std::array<int64_t, 24>& codes, ParamOrigin origin, bool tell = true);
// The edit buffer's category (A_____A.CatBit, 0-31 as the windows offer it;
// stored as given); with tell, ParamHooks.changed(kProgramCategory, origin).
void StoreCategory(int64_t category, ParamOrigin origin, bool tell = true);
void TellChanged(int64_t index, ParamOrigin origin);

// Empties the table and clears the flags (tests).
void reset();

}  // namespace Module_New_Module
