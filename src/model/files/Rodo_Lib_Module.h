#pragma once
// The librarian: programs apart from the banks, sorted into 32 categories of
// up to 10,001 programs each, and the operations that change it. Every change
// but the batch variants also brings the bank window's library display up to
// date through Files_Hooks.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Rodo_Program;

namespace Rodo_Lib_Module {

using Prog = std::shared_ptr<Rodo_Program>;

// Category c holds its programs at positions 0 to LIB_SIZE[c] - 1, in the order
// they were added. Every position holds a record of its own.
extern std::array<std::array<Prog, 10001>, 32> LIB_RODO;
extern std::array<int64_t, 32> LIB_SIZE;
// The store position, in the current category, of the library row a drag left from.
extern int64_t DragPosition;
// The store position of the library row picked last in the bank window.
extern int64_t Cur_InLib;
// A text only the settings file keeps.
extern std::string LibraryFileName;

// Adds a copy of a valid program to category cat (its data carrying cat, its
// Cat cat, the source's Name), then refreshes the display. An invalid program,
// a category outside 0-31 or a full category changes nothing; false then.
bool Libra_AddItem(const Prog& program, int64_t cat);
// The same without the refresh (batches refresh once at the end).
bool AddPresetToLibLg(const Prog& program, int64_t cat);
// Adds the edit buffer, packed as a panel program, to the current category.
void Libra_AddCurrent();
// Removes the program at position pos of category cat (later ones move down
// one place), then refreshes the display. A position outside the category's
// programs changes nothing.
void Libra_DeleteItem(int64_t pos, int64_t cat);
// The same without the refresh.
void Libra_DeleteItems(int64_t pos, int64_t cat);
// Empties one category.
void Libra_ClearCat(int64_t cat);
// True when some category holds a program; otherwise says "Nothing in the Library!".
bool Libra_CheckYes();
// Offers to save the library, then empties it when its contents are safe.
void Libra_NewLibrary();

// Makes cat the current category (A_____A.Cur_Cat) and has the bank window show it.
void Libra_DisplayCat(int64_t cat);
// Sets every category's count label.
void Libra_DispNumsInCat();
// The count label's caption: "(" n ")", or "-" for 0.
std::string CountCaption(int64_t n);

// The text naming bank programs (b1, p1) to (b2, p2) in a question: the
// label ("B: 003"), two blanks and the name of each end; one end alone
// untrimmed, neighbours joined by " and ", others by "... to ". Banks are
// clamped to 0-6, programs to 0-127.
std::string String_ProgramRange(int64_t b1, int64_t p1, int64_t b2, int64_t p2);

// The librarian file "rzdlib.ini" in the preferences folder; "" without one.
std::string LibraryFilePath();
// Loads that file into the store (at the bank window's opening); nothing without a folder.
void LoadLibrarian();

// Empties the store and its counters (tests).
void reset();

}  // namespace Rodo_Lib_Module
