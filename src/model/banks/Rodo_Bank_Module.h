#pragma once
// The bank window's program grid kept in step with the bank array: a whole
// refill from the current bank, or one row after one program changed. The grid
// is the window's; these ask it through the hooks, and do nothing without it.

#include <cstdint>
#include <string>

namespace Rodo_Bank_Module {

// The slot 0-127 of the program last selected in the grid.
extern int64_t Cur_InBank;

// Refills the whole grid from programs 0-127 of the current bank A_____A.Cur_PBN.
void Bank_DisplayAll();
// Refreshes the name and category of the row whose key is slot; a slot no row
// holds changes nothing.
void Bank_DisplayItem(int64_t slot);

// The grid's cells for (bank, slot), as the grid shows them.
// "A-001" … "G-128": the bank letter, "-", slot + 1 in three digits.
std::string RowLabel(int64_t bank, int64_t slot);
// The program's name, all of it as stored; "" without a program.
std::string RowName(int64_t bank, int64_t slot);
// The name of the category held in the program's data (never its Cat); "" without one.
std::string RowCategory(int64_t bank, int64_t slot);

void reset();

}  // namespace Rodo_Bank_Module
