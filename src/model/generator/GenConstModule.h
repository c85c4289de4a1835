#pragma once
// Names shared by the generator, the morpher and the X-Y pad.

#include <array>
#include <string>

namespace GenConstModule {

// Group names by group number; GeneratParClass writes 0-20, the rest stay empty.
extern std::array<std::string, 100> GrpName;
// Short group names; nothing writes them, so every entry stays empty.
extern std::array<std::string, 100> GrpNameS;
// True once the X-Y pad window has opened in this run.
extern bool MousePad_ON;

// "rodozv.ini"
std::string INI_File_Name();

// Empties the names and clears the flag (tests).
void reset();

}  // namespace GenConstModule
