#pragma once
// The preset store of one X-Y pad: six factory presets, then the user presets
// made from pad records, one of them current. A preset names the generator
// rows on the pad's four axes (X-A, X-B, Y-A, Y-B), -1 for none.
//
// The pad record (100 bytes): 0-59 the name (zero-padded), 60-61 X-A,
// 70-71 Y-A, 80-81 X-B, 90-91 Y-B, each 16 bits high byte first, FF FF for
// none; a stored value above 10000 reads as none. The rest is zero.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/generator/GeneratParClass.h"

class PadPresetClass {
 public:
  PadPresetClass();  // builds GPC and the factory presets
  virtual ~PadPresetClass() = default;

  static constexpr size_t kRecordSize = 100;

  int64_t PST_Factory_Size = 0;  // highest factory index: 5
  std::unique_ptr<GeneratParClass> GPC;

  void AddPreset(const std::string& name, int64_t xa, int64_t xb, int64_t ya, int64_t yb);
  // The highest preset index; -1 without presets.
  int64_t Size() const;
  void Factory();
  // The presets as a pop-up menu; the chosen index, or -1 when dismissed.
  int64_t Select_Preset(int64_t x, int64_t y);
  std::string XY_fileName() const;
  void PST_Clear();
  // The user presets as text: per preset the name in 100 bytes, then the four
  // rows as "0000" (X-A, X-B, Y-A, Y-B), blank-padded to 300 bytes.
  std::string CollectXYPresets() const;

  // The current preset as a new pad record.
  std::string Pad_Collect() const;
  // Overwrites preset index with the record's; records under 100 bytes and
  // indices outside the store change nothing.
  void Pad_Apply(const std::string& record, int64_t index);
  // Appends the record's preset and makes it current; under 100 bytes: nothing.
  void Pad_Add(const std::string& record);

  // The parameter number behind an axis: the row's GenPar_Inx entry; -1 for
  // none and for a row beyond the table.
  int64_t Par_Pad_XA() const;
  int64_t Par_Pad_XB() const;
  int64_t Par_Pad_YA() const;
  int64_t Par_Pad_YB() const;

  std::string get_Pad_Name() const;
  void set_Pad_XA(int64_t row);
  void set_Pad_XB(int64_t row);
  void set_Pad_YA(int64_t row);
  void set_Pad_YB(int64_t row);
  void set_CurPad(int64_t index);
  int64_t get_Pad_XA() const;
  int64_t get_Pad_XB() const;
  int64_t get_Pad_YA() const;
  int64_t get_Pad_YB() const;
  int64_t CurPad() const { return Cur_Pad; }

 private:
  struct Preset {
    std::string name;
    int64_t xa = -1, xb = -1, ya = -1, yb = -1;
  };
  static bool ReadRecord(const std::string& record, Preset& out);
  int64_t ParOf(int64_t row) const;
  Preset* current();
  const Preset* current() const;

  std::vector<Preset> m_presets;
  int64_t Cur_Pad = 0;
};

// The X-Y pad's drag arithmetic: the scale of an axis driving a parameter of
// highest value max (max ÷ 170 held in single precision; -1 for no parameter),
// and the value at a pixel distance (truncated toward zero).
namespace PadMath {
constexpr int64_t kPadSize = 170;
float Scale(int64_t parameter, int64_t max);
int64_t Value(int64_t distance, float scale);
}  // namespace PadMath
