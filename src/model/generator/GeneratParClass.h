#pragma once
// The generator parameter model: the fixed table of the 130 generator rows
// (106 sound rows in 21 named groups, then the 24 name characters), the row and
// group exclusion flags, breeding of children, the 101-step morph with the
// arithmetic of its graph, the panels' state files and the parent record, and
// the grouped parameter menu of the X-Y pad.
//
// Not a global: every exclusion filter panel and every pad preset store owns
// one. Rows are the key everywhere; a row's program-parameter number is its
// GenPar_Inx entry.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/core/UserDialogs.h"

class Rodo_Program;

class GeneratParClass {
 public:
  GeneratParClass();
  virtual ~GeneratParClass() = default;

  // --- the table (built by the constructor, never changed)
  std::vector<int64_t> GenPar_Inx;
  std::vector<std::string> GenPar_Desc;
  std::vector<int64_t> GenPar_Group;
  int64_t GenPar_Count = 0;        // index of the last row: 129
  int64_t GenUsablePar_Count = 0;  // index of the last sound row: 105

  std::array<bool, 2> LAY_F{};
  std::shared_ptr<Rodo_Program> MOM_P12;  // morph source A
  std::shared_ptr<Rodo_Program> DAD_P12;  // morph source B
  bool Pref_Loaded = false;

  // --- blocks (sizes fixed: they are the state file's layout)
  static constexpr size_t kFilterSize = 1000, kButSize = 1000, kPadSize = 100, kMomDadSize = 100;
  std::string GF_BUTSET;  // byte g: group box g ticked
  std::string GF_FILTER;  // byte r: row r excluded (any non-zero byte)
  std::string GF_PADSET;  // the panel's X-Y pad record
  std::string GF_MOMDAD;  // the parent record

  // --- filters (indices outside their blocks are ignored)
  void set_ParFilter(int64_t row, bool excluded);
  void set_ButFilter(int64_t group, bool ticked);
  void set_LayerFilter(int64_t index, bool value);
  bool Excluded(int64_t row) const;

  // True for the parameters the X-Y pad menu may offer: 17-35, 37-44, 46-66.
  static bool Validate(int64_t parameter);

  // --- the X-Y pad's parameter menu
  // Tag of "NONE" inside the menu; Pad_Pop gives -1 for it.
  static constexpr int kNoneTag = 9999;
  // "NONE", then one submenu per offered group holding its rows that pass Validate.
  std::vector<PopUpEntry> Pad_PopItems() const;
  // Shows the menu at the mouse: the chosen row, -1 for "NONE", 10000 when dismissed.
  int64_t Pad_Pop(int64_t x, int64_t y);

  // --- breeding: 128 children of two programs of the banks (Rodo_Banks) into
  // A_____A.MW_Kid (mode 0 Mix, 1 Morph, 2 Mutate, 3 Random; others copy the
  // mother). False, with nothing stored, when a parent is outside the bank
  // array, absent or not a program. A_____A.CatBit is kept.
  bool Generate_noog(int64_t mode, int64_t momBank, int64_t momPrg, int64_t dadBank, int64_t dadPrg);

  // --- morph: steps 0-100 from MOM_P12 to DAD_P12 into New_Generat_Module::Morphers.
  // False, with nothing stored, when either source is absent or not a program.
  bool Morph_Function();

  // --- morph graph arithmetic (the picture is drawn by the UI's MorphGraph)
  int64_t mh_Width = 0, mh_Height = 0;
  std::array<uint32_t, 257> mh_Kolory{};  // 0xRRGGBB by group number
  std::vector<int64_t> mh_Par_G, mh_Par_MA, mh_Par_DA, mh_Par_RA;
  int64_t mh_Par_End = -1;
  float mh_Spacer = 0;
  // Size and colour table.
  void mh_InitializeMe(int64_t width, int64_t height);
  // Rebuilds the lists for step (0-100): one entry per included row, values
  // scaled to 0-127. False, with the lists emptied, when the step has no record
  // or a source is missing. A_____A.CatBit is kept.
  bool mh_SetLists(int64_t step);
  // mh_Par_End and mh_Spacer (width ÷ number of rows) from the lists.
  void mh_SetParams();
  // The scale divisor of parameter p: 1 below 128, 2 below 256 … 512 from 32768.
  static int64_t mh_Divisor(float slidMax);

  // --- state files (77 "soundGen.prfn", 88 "soundMorph.prfn")
  void File_Save_Instance(int64_t code);
  // True when a state was read; a missing file, one under 2100 bytes or another
  // code gives false and changes nothing.
  bool File_Load_Instance(int64_t code);
  static std::string StateFileName(int64_t code);

  // --- parent record (every setter does nothing with code 0)
  void default_MOMDAD(int64_t code);
  int64_t get_MOMDAD_BN_mom() const;
  int64_t get_MOMDAD_PR_mom() const;
  int64_t get_MOMDAD_BN_dad() const;
  int64_t get_MOMDAD_PR_dad() const;
  int64_t get_MOMDAD_fun() const;
  int64_t get_MOMDAD_perc() const;
  std::string get_MOMDAD_name() const;
  void set_MOMDAD(int64_t code, const std::string& name, int64_t momBank, int64_t momPrg, int64_t dadBank,
                  int64_t dadPrg, int64_t fun, int64_t perc);
  void set_MOMDAD_mom(int64_t code, int64_t bank, int64_t program);
  void set_MOMDAD_dad(int64_t code, int64_t bank, int64_t program);
  void set_MOMDAD_fun(int64_t code, int64_t fun);
  void set_MOMDAD_perc(int64_t code, int64_t perc);
  void set_MOMDAD_name(int64_t code, const std::string& name);

 private:
  void Init_Generator();
  void setMomDadByte(size_t at, int64_t value);
};
