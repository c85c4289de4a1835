#pragma once
// The rules of the Preset Genetics window: its parents, its own 128 children,
// breeding them by Mix, Morph, Mutate or Random, the exclusion marks and
// groups, the single-parameter adjustment over the mother's bank and the
// replacement of a user bank by the children.
//
// Every run works on decoded arrays: the edit buffer (ParV, PresetName,
// CatBit) is never read or written, nothing is sent and no view is redrawn.
// The children belong to this model alone; the generator panel's children
// (A_____A.MW_Kid) are left untouched.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RandomSource;
class Rodo_Program;

class GeneModel {
 public:
  static constexpr int kKids = 128;
  static constexpr int kGroups = 22;
  static constexpr int kGridRows = 112;       // parameters 0-111
  static constexpr int kNameGroup = 16;       // the "Name" group box
  static constexpr int kFirstNameItem = 112;  // chooser items 112-135: name characters 1-24
  static constexpr int kItems = 136;

  enum Method { Mix = 0, Morph = 1, Mutate = 2, Random = 3 };
  enum class Result { Done, NoData };

  GeneModel();

  // --- the parents: program PRrow[0] of bank GemBankM, PRrow[1] of GemBankD
  int64_t GemBankM = 0;
  int64_t GemBankD = 0;
  std::array<int64_t, 2> PRrow{0, 0};
  // The child last chosen in the offspring list and the Top Offspring entry
  // last chosen in its list.
  int64_t KDRow = 0;
  int64_t TOrow = 0;
  // Exclusion by parameter number: entries 0-111 (the grid) and 120-143 (the
  // name characters) are used.
  std::array<bool, 401> ExcFPar{};

  // The record of the mother (which 0) or of the father (1) in the banks (Rodo_Banks);
  // nullptr for a bank or program out of range.
  std::shared_ptr<Rodo_Program> Parent(int which) const;

  // --- the children
  // Child k (0-127): an empty record until the first run.
  const std::shared_ptr<Rodo_Program>& Kid(int64_t k) const;
  // True once a run has filled all 128 children.
  bool HasKids() const { return m_hasKids; }

  // One breeding run (method 0-3) from the two parents, drawing from rng. A
  // parent without data: NoData, nothing changed.
  Result Breed(int method, RandomSource& rng);
  // Child k's value of one parameter under Morph: m + floor((f - m) * k / 128).
  static int64_t MorphValue(int64_t m, int64_t f, int64_t k);

  // --- labels of the lists
  // "C-006": bank letter, "-", program + 1 in three digits.
  static std::string ParentLabel(int64_t bank, int64_t program);
  // index + 1 with at least three digits: "001", "128", "1000".
  static std::string Number(int64_t index);
  // The number a row label ends with ("C-006" -> 6, "017" -> 17); 0 for none.
  static int64_t NumberOf(const std::string& label);

  // --- exclusion
  // Members of group box g (0-21) in ascending order; the "Name" group lists
  // the name characters 120-143.
  static const std::vector<int>& GroupMembers(int g);
  // The four lines of parameter p in a group listing, each ending with nl.
  static std::string FormatPar(int p, const std::string& nl);
  // The listing of group g put on the clipboard: "index g  " and the blocks of
  // its members 0-111.
  static std::string GroupListing(int g, const std::string& nl);
  // Marks (v true) or clears every member of group g.
  void SetGroup(int g, bool v);
  // Clears the marks of all 112 grid rows.
  void ClearRows();

  // --- single-parameter adjustment; item 0-111 a parameter, 112-135 a name character
  struct Range {
    int64_t min = 0;
    int64_t max = 0;
    bool visible = true;  // false for a name character
  };
  // The slider's range for a parameter item (name items: not visible, range 0).
  static Range AdjRange(int item, int64_t bitres);
  // What the value field shows for slider position pos.
  static std::string AdjText(int item, int64_t pos, int64_t bitres);
  // The value "Change" stores for position pos of a parameter item, held within
  // the parameter's range.
  static int64_t AdjValue(int item, int64_t pos, int64_t bitres);
  // The code a name character takes from the field's text in Latin-1: its
  // first byte when printable (32-126, 160-255); nothing otherwise or when empty.
  static std::optional<int64_t> NameCode(const std::string& latin1);
  // The "Change" run: the 128 programs of the mother's bank with the item set.
  // For a parameter item, value is the slider position; for a name item,
  // nameCode (nothing leaves the names as they are). The father's program and
  // every program of the mother's bank must hold data, else NoData and
  // nothing changed.
  Result Adjust(int item, int64_t position, std::optional<int64_t> nameCode, int64_t bitres);

  // --- the children over a bank
  // Puts a record of its own copying child i (data, Name, Cat) into slot i of
  // user bank `bank` (0-6); nothing without children or for another bank.
  bool ReplaceBank(int64_t bank) const;

 private:
  std::array<std::shared_ptr<Rodo_Program>, kKids> m_kids;
  bool m_hasKids = false;
};
