#pragma once
// The generators' shared records, the fillers of their program lists and small
// value routines.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Rodo_Program;
struct VdrGridModel;

namespace New_Generat_Module {

// The generators' and the morpher's audition record: the chosen child or
// morph step is copied into it. Start-up stores a new, empty record here.
extern std::shared_ptr<Rodo_Program> EVL_EDIT;

// minimum when value is below minimum, otherwise the smaller of value and
// maximum (so when minimum > maximum, a value of at least minimum gives maximum).
int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum);

// The morph steps: entry j (0-100) is the program j % of the way from A to B;
// 101-127 are not used by the morph.
extern std::array<std::shared_ptr<Rodo_Program>, 128> Morphers;

// text cut to its first n bytes, or blank-padded to exactly n bytes.
std::string AssertString(const std::string& text, size_t n);

// --- program lists: a grid's rows name (bank BN[r], program PR[r]) of
// the banks (Rodo_Banks). Every filler ends with the grid's ResetTopIndex (no row
// selected, row 0 at the top) and raises no selection.

// The 128 programs of bank.
void Populate_Bank(int64_t bank, VdrGridModel& list);
// Every program of banks 0-6 whose Cat is category, bank by bank, in program order.
void Populate_Cat(int64_t category, VdrGridModel& list);
// The 26 category names 0-25 of A_____A.CatLabel, tagged by number, for the category menu.
std::vector<std::string> CategoryMenuItems();
// Asks for a category with the pop-up menu at the mouse, then Populate_Cat;
// dismissed: the list is left as it was.
void Populate_Cat_Menu(VdrGridModel& list);
// Copies the 128 children of A_____A.MW_Kid into bank 8 and lists it; before
// the first breeding (no child 1) nothing changes.
void Populate_FromKids(VdrGridModel& list);
// Does nothing.
void Populate_Factory(VdrGridModel& list);

// The program a list row names, or nullptr (no such row, bank or record).
std::shared_ptr<Rodo_Program> ProgramAt(const VdrGridModel& list, int row);
// The selected row's program, or nullptr (none selected).
std::shared_ptr<Rodo_Program> SelectedProgram(const VdrGridModel& list);

// A program label: banks 0-7 "A: 051" (letter, colon, blank, program + 1 in
// three digits), any other bank the three digits alone.
std::string FormatPrg(int64_t bank, int64_t program);

// Where the panels' 100 × 100 background tiles go over width × height: x = 0,
// 100 … while x <= width (outer), y = 0, 100 … while y <= height (inner).
std::vector<std::pair<int, int>> BackGroundTiles(int width, int height);

}  // namespace New_Generat_Module

namespace MorpherModule {
// Flags flipped by MorpherCont::Q_A_Click; nothing reads them.
extern std::array<int64_t, 11> UseCurMph;
}  // namespace MorpherModule
